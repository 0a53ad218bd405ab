// The yardsticks for the program's start-up: a bare Qt window of the same
// client size and background, with nothing in it (bare_window), and the
// same window with one label of text (label_window). Drawing any text
// starts the font system (fontconfig, a font engine, the glyph cache),
// which every program that shows text pays for and a window without text
// never does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Yardstick"));
    window.setFixedSize(800, 646);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(212, 208, 199));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
#ifdef WITH_LABEL
    // Where the program draws its first term.
    QLabel label(QStringLiteral("Rekenbrug"), &window);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(19);
    font.setBold(true);
    label.setFont(font);
    label.move(67, 236);
#endif
    window.show();
    return app.exec();
}
