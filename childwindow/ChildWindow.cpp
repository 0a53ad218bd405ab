#include "childwindow/ChildWindow.h"

#include "app/Unit1.h"
#include "toolkit/Application.h"

int StartVenster(const StartInstellingen& instellingen, bool vergrendeld)
{
    Application->Initialize();
    Application->HintHidePause = 5000;
    Application->CreateForm(Form1, [&](TForm1& form) { ZetKlaar(form, instellingen, vergrendeld); });
    return Application->Run();
}

void ZetKlaar(TForm1& form, const StartInstellingen& instellingen, bool vergrendeld)
{
    form.ZetStartInstellingen(instellingen);
    if (vergrendeld)
        VergrendelInstellingen(form);
}
