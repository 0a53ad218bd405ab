/*
 * Lets the teacher put a series together, see what it gives, and save it, try it or make a starter
 * for it. The choices live in keuze_, and its signal Gewijzigd runs Bekijk, which remembers them
 * and renews the sentence, the examples and the pictures. LeesBestaandeReeks runs at the start and
 * after a folder is chosen, so that a series that can be read takes the place of the remembered
 * settings. SlaOp writes the file and reads it back, Probeer starts the child's window with the
 * same choices, and Controleer looks for today's results in the background.
 */
#include "teacher/SeriesPage.h"

#include "paper/SafeFile.h"
#include "settings/SeriesFile.h"
#include "teacher/Arrivals.h"
#include "teacher/Background.h"
#include "teacher/LauncherDialog.h"
#include "teacher/Remembered.h"
#include "teacher/SeriesPreview.h"
#include "teacher/SettingsEditor.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The width at which the two layouts are shown side by side.
constexpr int kBeeldbreedte = 300;

// Keeps the proportions: a picture of 600 by 400 becomes 300 by 200. A narrower one is enlarged,
// so that both layouts end up equally wide.
QImage Verkleind(const QImage& beeld)
{
    return beeld.scaledToWidth(kBeeldbreedte, Qt::SmoothTransformation);
}

}  // namespace

// The results folder comes as a function and not as a text, so that each use asks for the folder
// as it is at that moment. The remembered choices are put in last, once the widgets that they fill
// and the line for messages exist.
ReeksPagina::ReeksPagina(const Leerkrachtomgeving& omgeving, Onthouden& onthouden,
                         std::function<QString()> resultatenMap, QWidget* parent)
    : Pagina(omgeving, onthouden, parent),
      resultatenMap_(std::move(resultatenMap)),
      achtergrond_(new Achtergrond(this))
{
    auto* kolom = new QVBoxLayout(this);

    reeksbestand_ = new QLineEdit;
    reeksbestand_->setObjectName(QStringLiteral("reeksbestand"));
    reeksbestand_->setPlaceholderText(tr("bijvoorbeeld /klas/reeks.txt, in de map van de klas op de schoolserver"));
    auto* kies = Knop(QStringLiteral("kiesReeksbestand"), tr("Map kiezen…"));
    kies->setToolTip(tr("Kies de map van de klas; de reeks komt daarin als reeks.txt"));
    kolom->addLayout(Rij(tr("&Reeksbestand:"), reeksbestand_, {kies}));

    auto* midden = new QHBoxLayout;
    keuze_ = new InstellingenKeuze(InstellingenKeuze::Voor::Reeks);
    keuze_->setObjectName(QStringLiteral("instellingen"));
    midden->addWidget(keuze_, 0, Qt::AlignTop);

    auto* wat = new QGroupBox(tr("Wat het kind oefent"));
    auto* watKolom = new QVBoxLayout(wat);
    oefent_ = Tekstvak(QStringLiteral("oefent"));
    watKolom->addWidget(oefent_);
    auto* voorbeeldRij = new QHBoxLayout;
    voorbeelden_ = Tekstvak(QStringLiteral("voorbeelden"));
    auto* andere = Knop(QStringLiteral("andereVoorbeelden"), tr("Andere &voorbeelden"));
    voorbeeldRij->addWidget(voorbeelden_, 1);
    voorbeeldRij->addWidget(andere, 0, Qt::AlignTop);
    watKolom->addLayout(voorbeeldRij);
    // The icon and the text share a widget of their own, so that Bekijk can hide both at once when
    // there is nothing to say.
    verbeterVak_ = new QWidget;
    auto* verbeterRij = new QHBoxLayout(verbeterVak_);
    verbeterRij->setContentsMargins({});
    auto* teken = new QLabel;
    const int grootte = style()->pixelMetric(QStyle::PM_SmallIconSize);
    teken->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(grootte, grootte));
    verbetering_ = Tekstvak(QStringLiteral("verbetering"));
    verbeterRij->addWidget(teken, 0, Qt::AlignTop);
    verbeterRij->addWidget(verbetering_, 1);
    watKolom->addWidget(verbeterVak_);
    watKolom->addStretch();
    midden->addWidget(wat, 1);
    kolom->addLayout(midden, 1);

    auto* knoppen = new QHBoxLayout;
    // Its key is Ctrl+S and no mnemonic: a button has one shortcut, so an
    // underlined letter would not work, and Alt+S is the lock's.
    auto* opslaan = Knop(QStringLiteral("opslaan"), tr("Opslaan voor de klas"));
    opslaan->setShortcut(QKeySequence::Save);
    opslaan->setToolTip(tr("Schrijft de reeks in het reeksbestand (Ctrl+S)"));
    opslaan->setDefault(true);
    auto* proberen = Knop(QStringLiteral("proberen"), tr("Nu &proberen"));
    proberen->setToolTip(tr("Opent het venster van het kind met deze instellingen, zonder resultaten te bewaren"));
    auto* starter = Knop(QStringLiteral("starter"), tr("Starter voor de leerli&ngcomputers…"));
    controleren_ = Knop(QStringLiteral("controleren"), tr("&Controleren"));
    controleren_->setToolTip(tr("Kijkt of er vandaag resultaten van de leerlingcomputers zijn binnengekomen"));
    for (QPushButton* knop : {opslaan, proberen, starter, controleren_})
        knoppen->addWidget(knop);
    knoppen->addStretch();
    kolom->addLayout(knoppen);
    kolom->addWidget(MaakMelding(QStringLiteral("melding")));

    connect(kies, &QPushButton::clicked, this, &ReeksPagina::KiesReeksbestand);
    // editingFinished follows on typing, not on setText; that is why KiesReeksbestand remembers
    // its path itself.
    connect(reeksbestand_, &QLineEdit::editingFinished, this,
            [this] { onthouden_.Zet(herinnering::kReeksbestand, reeksbestand_->text().trimmed()); });
    connect(keuze_, &InstellingenKeuze::Gewijzigd, this, &ReeksPagina::Bekijk);
    // The settings stay the same and zaad_ alone moves on, so that BekijkReeks is asked for other
    // examples. Later changes of the settings go on with this new zaad_.
    connect(andere, &QPushButton::clicked, this, [this] {
        ++zaad_;
        Bekijk();
    });
    connect(opslaan, &QPushButton::clicked, this, &ReeksPagina::SlaOp);
    connect(proberen, &QPushButton::clicked, this, &ReeksPagina::Probeer);
    connect(starter, &QPushButton::clicked, this, &ReeksPagina::MaakStarter);
    connect(controleren_, &QPushButton::clicked, this, &ReeksPagina::Controleer);

    // First the remembered path and settings, then the file: when there is no file or it cannot be
    // read, the remembered settings are what stays on the page.
    reeksbestand_->setText(onthouden_.Lees(herinnering::kReeksbestand));
    keuze_->Zet(onthouden_.Lees(herinnering::kReeksinstellingen), onthouden_.Lees(herinnering::kReeksVergrendeld));
    LeesBestaandeReeks();
}

StartInstellingen ReeksPagina::Instellingen() const
{
    return keuze_->Instellingen();
}

void ReeksPagina::Bekijk()
{
    const StartInstellingen s = keuze_->Instellingen();
    // Remembered at every change and not just on saving, so that choices that were never saved for
    // the class are back the next time.
    onthouden_.Zet(herinnering::kReeksinstellingen, s);
    onthouden_.Zet(herinnering::kReeksVergrendeld, keuze_->Vergrendeld());
    const Reeksbeeld beeld = BekijkReeks(s, zaad_);
    oefent_->setText(beeld.zin);
    // One exercise a line: wrapped in a narrow column, a line of them
    // would break an exercise in two.
    voorbeelden_->setText(tr("Bijvoorbeeld:") + u'\n' + beeld.voorbeelden.join(u'\n'));
    verbetering_->setText(beeld.verbetering);
    verbeterVak_->setVisible(!beeld.verbetering.isEmpty());
    // Two copies that differ in `model` alone, drawn with the same zaad_, so that the teacher
    // compares the layouts and nothing else.
    StartInstellingen model1 = s, model2 = s;
    model1.model = 1;
    model2.model = 2;
    keuze_->ZetModelbeelden(Verkleind(Oefenbeeld(model1, zaad_)), Verkleind(Oefenbeeld(model2, zaad_)));
}

void ReeksPagina::KiesReeksbestand()
{
    const QString nu = reeksbestand_->text().trimmed();
    // The dialog starts in the folder of the present path: /klas/reeks.txt gives /klas. Choosing
    // /klas/3a there makes the path /klas/3a/reeks.txt. A cancelled dialog changes nothing.
    const QString map = omgeving_.dialogen.kiesBestand(
        this, {Bestandsvraag::Soort::Map, tr("De map van de klas op de schoolserver"),
               nu.isEmpty() ? QDir::homePath() : QFileInfo(nu).absolutePath(), {}, {}});
    if (map.isEmpty())
        return;
    reeksbestand_->setText(QDir(map).filePath(QStringLiteral("reeks.txt")));
    onthouden_.Zet(herinnering::kReeksbestand, reeksbestand_->text());
    LeesBestaandeReeks();
}

// The series that the pupil computers have now, when there is one: that is
// what the teacher changes.
void ReeksPagina::LeesBestaandeReeks()
{
    const QString pad = reeksbestand_->text().trimmed();
    // isFile is false for a missing file and for a folder alike. In both cases keuze_ keeps what
    // it has, and the preview is made from that.
    if (pad.isEmpty() || !QFileInfo(pad).isFile()) {
        Bekijk();
        return;
    }
    const GelezenReeks reeks = LeesReeks(pad);
    if (!reeks.fout.isEmpty()) {
        Bekijk();
        Meld(tr("De reeks in %1 kan niet gelezen worden: %2 Hierboven staan je laatste instellingen; met Opslaan "
                "voor de klas komen die ervoor in de plaats.")
                 .arg(pad, reeks.fout));
        return;
    }
    keuze_->Zet(reeks.instellingen, reeks.vergrendeld);
    QString melding = tr("Dit is de reeks die nu in %1 staat, bewaard op %2.")
                          .arg(pad, QLocale(QLocale::Dutch).toString(QFileInfo(pad).lastModified(),
                                                                     QStringLiteral("d MMMM 'om' HH:mm")));
    // Saved by a newer Rekenbrug: what this one passed over would be gone
    // after Opslaan.
    if (!reeks.overgeslagen.isEmpty())
        melding += u' ' + tr("Ze is bewaard met een nieuwere Rekenbrug; wat deze Rekenbrug daarin niet kent, staat "
                             "hier niet, en Opslaan voor de klas laat het weg.");
    Meld(melding);
}

// The settings and the lock are taken once, into `s` and `slot`, so that the text that is written
// and the check afterwards are about the same choice. The path is remembered before the writing,
// and so also when that fails.
void ReeksPagina::SlaOp()
{
    const QString pad = reeksbestand_->text().trimmed();
    onthouden_.Zet(herinnering::kReeksbestand, pad);
    const StartInstellingen s = keuze_->Instellingen();
    const bool slot = keuze_->Vergrendeld();
    const QString nu = QLocale(QLocale::Dutch).toString(QDateTime::currentDateTime(), QStringLiteral("d-M-yyyy 'om' HH:mm"));
    const QByteArray tekst =
        ReeksTekst(s, slot,
                   {tr("De reeks van deze week, bewaard met Rekenbrug voor de leerkracht op %1.").arg(nu),
                    tr("Wat het kind oefent: %1").arg(BekijkReeks(s, zaad_).zin),
                    tr("Elke leerlingcomputer leest dit bestand bij de start: rekenbrug --%1 %2").arg(optie::kReeks, pad)});
    if (const Schrijffout fout = SchrijfHeel(pad, tekst)) {
        Waarschuw(AlsZin(fout, tr("De reeks")));
        return;
    }
    // Read back as a pupil computer reads it.
    const GelezenReeks terug = LeesReeks(pad);
    // The file has already been written here. It counts as saved only if it reads without an error
    // and gives both the same settings and the same lock.
    if (!terug.fout.isEmpty() || !(terug.instellingen == s) || terug.vergrendeld != slot) {
        Waarschuw(tr("De reeks is geschreven in %1, maar daar staat niet wat je koos (%2). Sla haar nog eens op.")
                      .arg(pad, terug.fout.isEmpty() ? tr("andere instellingen") : terug.fout));
        return;
    }
    Meld(tr("De reeks is bewaard in %1. Elke leerlingcomputer met de starter krijgt haar bij de volgende start.")
             .arg(pad));
}

// The choices go along as arguments, made from the page as it is now, so the teacher can try them
// before saving; the series file is neither read nor written.
void ReeksPagina::Probeer()
{
    // The window as the series would start it.
    const QStringList argumenten = AlsArgumenten(ReeksWaarden(keuze_->Instellingen(), keuze_->Vergrendeld()));
    qint64 proces = 0;
    // Started detached, so that the child's window stays open when the teacher's is closed. Its
    // process number is kept only after a start that succeeded.
    if (!QProcess::startDetached(omgeving_.programma, argumenten, QString(), &proces)) {
        Waarschuw(tr("Het venster van het kind kon niet gestart worden: %1 is niet te vinden of start niet.")
                      .arg(omgeving_.programma));
        return;
    }
    proefproces_ = proces;
    Meld(tr("Het venster van het kind is geopend met deze instellingen, om te laten zien. Het bewaart geen "
            "resultaten."));
}

// exec() returns only when the dialog is closed, so the dialog can live on the stack, and the
// references that it keeps stay valid for as long as it needs them. It gets the path as it stands
// in the field, saved or not.
void ReeksPagina::MaakStarter()
{
    StarterDialoog dialoog(reeksbestand_->text().trimmed(), resultatenMap_(), omgeving_.dialogen, onthouden_, this);
    dialoog.exec();
}

// The folder and the day are copied into both functions. The worker therefore touches no widget,
// and the sentence at the end names the folder that was looked in, even if another one has been
// filled in meanwhile.
void ReeksPagina::Controleer()
{
    const QString map = resultatenMap_();
    // Off until the answer is there, so that a second click cannot start another look beside this
    // one.
    controleren_->setEnabled(false);
    Meld(tr("Bezig met kijken in %1 …").arg(map));
    const QDate vandaag = omgeving_.vandaag();
    achtergrond_->Start<Aankomst>(
        this, [map, vandaag](QPromise<Aankomst>&) { return KijkVandaag(map, vandaag); },
        [this, map, vandaag](Aankomst a) {
            controleren_->setEnabled(true);
            Meld(a.Zin(map, vandaag));
        });
}
