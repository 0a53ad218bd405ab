// Rekenbrug: the command line chooses the way of running, the child's
// window, a worksheet, the overview of the results or the teacher's window,
// and the program says at the terminal what became of it.
#include "childwindow/ChildWindow.h"
#include "overview/OverviewMode.h"
#include "overview/OverviewRemoval.h"
#include "paper/OffscreenApplication.h"
#include "program/CommandLine.h"
#include "program/NoDisplay.h"
#include "program/QtDutch.h"
#include "program/Terminal.h"
#include "teacher/TeacherMode.h"
#include "worksheet/SheetMode.h"

#include <QApplication>
#include <optional>

namespace {

void SchrijfRegels(const QStringList& regels)
{
    for (const QString& regel : regels)
        SchrijfNaar(stderr, regel);
}

int Werkblad(const Opdracht& opdracht, int argc, char* argv[])
{
    const Werkbladafloop afloop = SchrijfWerkblad(opdracht.werkblad, opdracht.instellingen, argc, argv);
    if (!afloop.geschreven) {
        SchrijfNaar(stderr, Meldregel(afloop.regel) + u'\n');
        return kVerkeerdeOpdracht;
    }
    SchrijfRegels(opdracht.verbeteringen);
    SchrijfNaar(stdout, afloop.regel + u'\n');
    return kGelukt;
}

// The overview and the removals read MAP and write to the terminal; the
// pages of a PDF are drawn off screen, with no display needed.
int BekijkResultaten(const Opdracht& opdracht, int argc, char* argv[])
{
    const ToepassingZonderScherm app(argc, argv);
    const QDate vandaag = QDate::currentDate();
    Uitkomst uitkomst;
    switch (opdracht.wijze) {
    case Opdracht::Wijze::VerwijderLeerling: {
        VerwijderVraag vraag = opdracht.verwijderen;
        vraag.vandaag = vandaag;
        uitkomst = VerwijderLeerling(vraag);
        break;
    }
    case Opdracht::Wijze::RuimOp: {
        OpruimVraag vraag = opdracht.opruimen;
        vraag.vandaag = vandaag;
        uitkomst = RuimOp(vraag);
        break;
    }
    default: {
        OverzichtVraag vraag = opdracht.overzicht;
        vraag.vandaag = vandaag;
        uitkomst = Overzicht(vraag);
    }
    }
    SchrijfNaar(stdout, uitkomst.uit);
    for (const QString& fout : uitkomst.fouten)
        SchrijfNaar(stderr, Meldregel(fout) + u'\n');
    return uitkomst.status == 0 ? kGelukt : kVerkeerdeOpdracht;
}

// A way of running with a window, in an application on the display; one
// Dutch line in the place of Qt's abort when there is none.
template <class Start>
int MetVenster(const Opdracht& opdracht, int argc, char* argv[], Start start)
{
    std::optional<ZonderSchermMelding> zonderScherm(std::in_place, opdracht.platform, opdracht.beeldscherm);
    QApplication app(argc, argv);
    zonderScherm.reset();
    InstallQtDutch();
    return start();
}

int Venster(const Opdracht& opdracht, int argc, char* argv[])
{
    SchrijfRegels(opdracht.verbeteringen);
    return MetVenster(opdracht, argc, argv, [&opdracht] {
        const Vensterafloop afloop = StartVenster(opdracht.instellingen, opdracht.vergrendeld, opdracht.resultaten);
        if (!afloop.regel.isEmpty())
            SchrijfNaar(stderr, Meldregel(afloop.regel) + u'\n');
        if (!afloop.geopend)
            return afloop.regel.isEmpty() ? kGelukt : kVerkeerdeOpdracht;
        return afloop.status;
    });
}

// "Nu proberen" starts this same program for the child's window.
int Leerkracht(const Opdracht& opdracht, int argc, char* argv[])
{
    return MetVenster(opdracht, argc, argv, [] {
        Leerkrachtomgeving omgeving;
        omgeving.programma = QCoreApplication::applicationFilePath();
        return StartLeerkracht(omgeving);
    });
}

}  // namespace

int main(int argc, char* argv[])
{
    const Opdracht opdracht = LeesOpdrachtregel(argc, argv);
    switch (opdracht.wijze) {
    case Opdracht::Wijze::Antwoord:
        SchrijfNaar(stdout, opdracht.uitvoer);
        SchrijfNaar(stderr, opdracht.fout);
        return opdracht.status;
    case Opdracht::Wijze::Werkblad:
        return Werkblad(opdracht, argc, argv);
    case Opdracht::Wijze::Leerkracht:
        return Leerkracht(opdracht, argc, argv);
    case Opdracht::Wijze::Overzicht:
    case Opdracht::Wijze::VerwijderLeerling:
    case Opdracht::Wijze::RuimOp:
        return BekijkResultaten(opdracht, argc, argv);
    case Opdracht::Wijze::Venster:
        break;
    }
    return Venster(opdracht, argc, argv);
}
