/*
 * Turns the form's events into one record for an exercise. Showing an exercise opens a record, a
 * check adds to it, and finishing it or showing the next one hands it out and closes it, so at
 * most one is open at a time. The owner has to call Einde before the object goes, or the exercise
 * still open is not recorded, since the destructor only lets go of the form.
 */
#include "results/Recorder.h"

#include "window/Solutions.h"

#include <QRandomGenerator>

namespace {

// The fields of the window in the order of the record.
constexpr design::AnswerField kVeldVan[kVelden] = {
    design::kAnswerFields[1],  // Term2Invul1: the first part of the split
    design::kAnswerFields[2],  // Term2Invul2: the rest
    design::kAnswerFields[3],  // Invul3: the loop value
    design::kAnswerFields[4],  // Invul4: the rest in the worked row
    design::kAnswerFields[0],  // Som: the result
};

QString Bewerkingen(const TForm1& f)
{
    if (f.Aftrekken->Checked())
        return QStringLiteral("aftrekken");
    if (f.OptellenEnAftrekken->Checked())
        return QStringLiteral("optellen en aftrekken");
    return QStringLiteral("optellen");
}

// A run is known by a random number, so that ids from thirty computers at
// once never meet.
QString RunId()
{
    const quint64 getal = QRandomGenerator::system()->generate64();
    // Sixteen hex digits with zeros in front, so 255 gives r00000000000000ff. The r keeps the id
    // clear of the formula signs, and LeesRegel reads that cell without looking for an apostrophe.
    return QStringLiteral("r%1").arg(getal, 16, 16, QLatin1Char('0'));
}

}  // namespace

Oordeel Beoordeel(bool getoond, const QString& getypt, const QString& oplossing)
{
    if (!getoond)
        return Oordeel::NietVanToepassing;
    // Blanks alone count as empty, but the comparison below takes the text as typed, so " 7"
    // against "7" is Fout.
    if (getypt.trimmed().isEmpty())
        return Oordeel::Leeg;
    return getypt == oplossing ? Oordeel::Goed : Oordeel::Fout;
}

Oefeningvolger::Oefeningvolger(TForm1& form, QString leerling, QString computer, Uitvoer uitvoer)
    : form_(&form), leerling_(std::move(leerling)), computer_(std::move(computer)), uitvoer_(std::move(uitvoer)),
      run_(RunId())
{
    form.OpOefening = [this](TForm1::Gebeurtenis g) { Gebeurd(g); };
}

Oefeningvolger::~Oefeningvolger()
{
    if (form_)
        form_->OpOefening = nullptr;
}

void Oefeningvolger::Einde()
{
    Verlaat();
}

Moment Oefeningvolger::Velden() const
{
    Moment m;
    m.gezien = true;
    for (int v = 0; v < kVelden; ++v) {
        const TEdit* veld = (*form_).*kVeldVan[v].field;
        const TLabel* oplossing = (*form_).*kVeldVan[v].solution;
        m.velden[v] = {veld->Visible() ? veld->Text() : QString(),
                       Beoordeel(veld->Visible(), veld->Text(), oplossing->Caption())};
    }
    return m;
}

void Oefeningvolger::Gebeurd(TForm1::Gebeurtenis gebeurtenis)
{
    using G = TForm1::Gebeurtenis;
    if (gebeurtenis == G::Getoond) {
        // The old record goes first: Lever reads getoond_, which is started again below, and open_
        // is about to be overwritten.
        Verlaat();
        Oefenregel r;
        const TForm1& f = *form_;
        r.instelling = {f.Max->Text().toInt(),   f.Max1->Text().toInt(),      f.Term1AlleenTientallen->Checked(),
                        f.Term2AlleenTientallen->Checked(), Bewerkingen(f), f.Model1->Checked() ? 1 : 2};
        open_ = r;
        LeesTermen();
        getoond_.start();
        return;
    }
    if (!open_)
        return;
    // The swapper may have exchanged the terms since.
    LeesTermen();
    if (gebeurtenis == G::Gecontroleerd) {
        ++open_->keerVraag;
        if (!open_->eersteVraag.gezien)
            open_->eersteVraag = Velden();
        return;
    }
    open_->afgemaakt = true;
    open_->afronden = Velden();
    open_->punt = form_->Oefening.OefeningGoed;
    Lever(*open_);
    open_.reset();
}

void Oefeningvolger::LeesTermen()
{
    open_->term1 = form_->Oefening.Term1;
    open_->term2 = form_->Oefening.Term2;
    open_->min = form_->Label5->Caption() == QLatin1String("-");
}

// The terms are not read again here, because at Getoond the form already holds the next exercise.
// The record leaves with those of the last event and without `afronden`.
void Oefeningvolger::Verlaat()
{
    if (!open_)
        return;
    Lever(*open_);
    open_.reset();
}

void Oefeningvolger::Lever(Oefenregel& r)
{
    // The clock is read once, so date and time agree around midnight.
    const QDateTime nu = Nu();
    r.id = run_ + u'-' + QString::number(++volgnummer_);
    r.datum = nu.date();
    r.tijd = nu.time();
    r.leerling = leerling_;
    r.computer = computer_;
    r.seconden = int(getoond_.elapsed() / 1000);
    uitvoer_(r);
}
