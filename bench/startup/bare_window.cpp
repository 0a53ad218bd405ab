// The yardstick for the program's start-up: a bare Qt window of the same
// client size and background, with nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(800, 646);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(212, 208, 199));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.show();
    return app.exec();
}
