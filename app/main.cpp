/*
 * Lets the parsed command line choose the route: help, version and errors print and return, a
 * worksheet request goes to SchrijfWerkblad, and otherwise the window opens. On that last route
 * the same parse result also configures the form, and the exit status is what Run returns.
 */
#include "app/NoDisplay.h"
#include "app/QtDutch.h"
#include "app/Unit1.h"
#include "settings/StartOptions.h"
#include "worksheet/SheetMode.h"

#include <QApplication>
#include <array>
#include <optional>

int main(int argc, char* argv[])
{
    // The command line is read before the application exists: help, the
    // version and a wrong option need no display, and no window opens for
    // them.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // One array feeds both the parser and the help text, so the options accepted and those listed
    // stay the same.
    const std::array wijzen{VensterOpties(), WerkbladOpties()};
    const Opdrachtregel opdracht = LeesOpdrachtregel(arguments, wijzen);
    switch (opdracht.vraag) {
    case Opdrachtregel::Vraag::Hulp:
        SchrijfNaar(stdout, Hulptekst(wijzen));
        return 0;
    case Opdrachtregel::Vraag::Versie:
        SchrijfNaar(stdout, Versietekst());
        return 0;
    case Opdrachtregel::Vraag::Fout:
        SchrijfNaar(stderr, opdracht.fout + u'\n');
        return kVerkeerdeOpdracht;
    case Opdrachtregel::Vraag::Starten:
        break;
    }
    if (opdracht.Gegeven(kWerkblad))
        return SchrijfWerkblad(opdracht, argc, argv);
    for (const QString& melding : opdracht.meldingen)
        SchrijfNaar(stderr, melding + u'\n');

    // An optional, so that the guard can end as soon as QApplication is made; the messages it held
    // come out at the reset, and later ones are no longer queued.
    std::optional<ZonderSchermMelding> zonderScherm(std::in_place);
    QApplication app(argc, argv);
    zonderScherm.reset();
    InstallQtDutch();
    Application->Initialize();
    Application->HintHidePause = 5000;
    Application->CreateForm(Form1, [&opdracht](TForm1& form) {
        form.ZetStartInstellingen(opdracht.instellingen);
        if (opdracht.Gegeven(kVergrendeld))
            form.VergrendelInstellingen();
    });
    return Application->Run();
}
