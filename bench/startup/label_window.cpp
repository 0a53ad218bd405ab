// The second yardstick for the program's start-up: the bare window with one
// label of text. Drawing any text starts the font system (fontconfig, a
// font engine, the glyph cache), which every program that shows text pays
// for and a window without text never does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Label window"));
    window.setFixedSize(800, 646);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(212, 208, 199));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    QLabel label(QStringLiteral("Rekenbrug"), &window);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(19);
    font.setBold(true);
    label.setFont(font);
    label.move(67, 236);
    window.show();
    return app.exec();
}
