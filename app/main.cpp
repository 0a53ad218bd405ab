#include "app/QtDutch.h"
#include "app/Unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    InstallQtDutch();
    Application->Initialize();
    Application->HintHidePause = 5000;
    Application->CreateForm(Form1);
    return Application->Run();
}
