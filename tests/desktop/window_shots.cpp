// Screenshots of the program's window as the X server shows it, made as
// the program makes the window, with the draws taken from a fixed seed so
// that every run shows the same exercises: as it opens, with "?" held over
// a half-answered exercise, finished with "?!", and with the info panel
// open. same_on_every_desktop.sh takes them under two desktop themes and
// compares them.
//
// usage: window_shots OUTPUT_DIR
// prints the colour of the desktop's own window background, which tells
// whether the desktop's palette was in force at all.
#include "support/WindowTest.h"

#include <QDir>
#include <QPalette>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

namespace {

QString outputDir;

[[noreturn]] void Fail(const QString& what)
{
    std::fprintf(stderr, "window_shots: %s\n", qPrintable(what));
    std::exit(1);
}

void Shoot(const WindowFixture& f, const char* name)
{
    QTest::qWait(250);  // the window drawn and the X server showing it
    const QImage shot = f->screen()->grabWindow(f->winId()).toImage();
    const QString path = QDir(outputDir).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    if (shot.isNull() || !shot.save(path, "PNG"))
        Fail(QStringLiteral("could not write %1").arg(path));
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        Fail(QStringLiteral("usage: window_shots OUTPUT_DIR"));
    outputDir = QString::fromLocal8Bit(argv[1]);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        Fail(QStringLiteral("needs an X server with a window manager"));
    std::printf("desktop window colour %s\n", qPrintable(QGuiApplication::palette().color(QPalette::Window).name()));

    // The pointer away from the window, the caret shown and not blinking.
    QCursor::setPos(0, 0);
    QApplication::setCursorFlashTime(0);
    SeededRun draws(18);
    WindowFixture f;
    Shoot(f, "1-open");
    f.type("1");
    f.enter();
    f.type("7");
    f.press(f->Label3);
    Shoot(f, "2-checking");
    f.release(f->Label3);
    f.finish();
    Shoot(f, "3-finished");
    f.click(f->Image1);
    Shoot(f, "4-info");
    return 0;
}
