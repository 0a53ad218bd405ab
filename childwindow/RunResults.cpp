/*
 * Joins the three parts of a kept run: the child's name, the writer and the recorder. Begin
 * settles the name first, because the writer is opened with it; Volg then attaches a recorder
 * whose lines go straight to that writer, and Einde closes both. The calls belong in that order.
 */
#include "childwindow/RunResults.h"

#include "childwindow/PupilChooser.h"
#include "results/ClassList.h"
#include "results/LineFormat.h"
#include "results/Names.h"

#include <QStandardPaths>

namespace {

// The child's name, or the line that says why there is none; nothing and
// no line when the child stopped at the list.
std::optional<QString> Naam(const ResultatenVraag& vraag, QString& fout)
{
    // A name given outright wins over the class list, even when both are asked for.
    if (!vraag.leerling.isEmpty())
        return vraag.leerling;
    if (vraag.kiezen) {
        const Klaslijst klas = LeesKlas(vraag.map);
        if (!klas.fout.isEmpty()) {
            fout = klas.fout;
            return std::nullopt;
        }
        // A name that cannot be a folder's is left out of the list.
        QList<Klasgenoot> kinderen = klas.kinderen;
        kinderen.removeIf([](const Klasgenoot& k) { return VeiligeNaam(k.naam).isEmpty(); });
        return KiesLeerling(kinderen);
    }
    const QString naam = Inlognaam();
    if (VeiligeNaam(naam).isEmpty()) {
        fout = QStringLiteral("deze gebruiker heeft geen naam die een map kan worden; geef --leerling NAAM.");
        return std::nullopt;
    }
    return naam;
}

}  // namespace

QString Bewaarmap()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/rekenbrug");
}

std::unique_ptr<Resultatenrun> Resultatenrun::Begin(const ResultatenVraag& vraag, std::chrono::milliseconds wachttijd,
                                                    QString& fout)
{
    // No name means an error or a child who stopped; only the text in fout tells the caller which.
    const std::optional<QString> naam = Naam(vraag, fout);
    if (!naam)
        return nullptr;
    const Schrijfplek plek{vraag.map, *naam, DezeComputer(), QDateTime::currentDateTime(), Bewaarmap()};
    std::unique_ptr<Resultatenschrijver> schrijver = Resultatenschrijver::Open(plek, wachttijd, fout);
    if (!schrijver)
        return nullptr;
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<Resultatenrun>(new Resultatenrun(*naam, std::move(schrijver)));
}

Resultatenrun::Resultatenrun(QString leerling, std::unique_ptr<Resultatenschrijver> schrijver)
    : leerling_(std::move(leerling)), schrijver_(std::move(schrijver))
{
}

void Resultatenrun::Volg(TForm1& form)
{
    // The callback holds this, so the run must outlive its recorder and stay at the same address.
    volger_.emplace(form, leerling_, DezeComputer(),
                    [this](const Oefenregel& r) { schrijver_->Schrijf(r.id, AlsRegel(r)); });
}

QString Resultatenrun::Einde(std::chrono::milliseconds wachttijd)
{
    // The recorder ends first, since its last line still goes through the writer; it is empty when
    // Volg was never called.
    if (volger_)
        volger_->Einde();
    volger_.reset();
    return schrijver_->Sluit(wachttijd);
}
