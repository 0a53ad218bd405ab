// The program's own start-up, followed by the learner's way out: a click on
// the STOP picture once the first exercise is on screen. Run under valgrind
// to show that start-up and exit leave nothing behind.
#include "app/Unit1.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Application->Initialize();
    Application->HintHidePause = 5000;
    Application->CreateForm(Form1);
    QTimer::singleShot(0, [] {
        auto* stop = Form1->Find<TImage>(QStringLiteral("Image3"));
        QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, stop->mapTo(Form1, stop->rect().center()));
    });
    return Application->Run();
}
