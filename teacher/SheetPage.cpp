/*
 * Lets the teacher put together a worksheet, see it, and save it as a PDF or print it. Any change
 * in the fields leads to Gewijzigd, which remembers the choices, makes the worksheet anew in blad_
 * and has the preview drawn again. The preview, SlaOp and DrukAf all draw that same blad_, so what
 * comes out has the exercises that were on the screen. The constructor fills the fields with their
 * signals blocked and then calls Gewijzigd once, so blad_ is made before a button can be used.
 */
#include "teacher/SheetPage.h"

#include "teacher/Paper.h"
#include "teacher/Remembered.h"
#include "teacher/SettingsEditor.h"
#include "worksheet/SheetFile.h"
#include "worksheet/SheetOptions.h"
#include "worksheet/SheetPages.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// One page setup for the preview and the printer, so that both start from the same A4 page. The
// number also goes into the title.
void ZetBladzijde(QPrinter& printer, std::uint32_t nummer)
{
    ZetA4(printer, QStringLiteral("Werkblad nr. %1").arg(nummer));
}

}  // namespace

WerkbladPagina::WerkbladPagina(const Leerkrachtomgeving& omgeving, Onthouden& onthouden,
                               std::function<StartInstellingen()> reeks, QWidget* parent)
    : Pagina(omgeving, onthouden, parent)
{
    auto* rij = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    keuze_ = new InstellingenKeuze(InstellingenKeuze::Voor::Werkblad);
    keuze_->setObjectName(QStringLiteral("werkbladInstellingen"));
    links->addWidget(keuze_);
    auto* overnemen = new QPushButton(tr("Instellingen van de reeks o&vernemen"));
    overnemen->setObjectName(QStringLiteral("overnemen"));
    links->addWidget(overnemen, 0, Qt::AlignLeft);

    auto* blad = new QGroupBox(tr("Werkblad"));
    auto* vorm = new QFormLayout(blad);
    aantal_ = new QSpinBox;
    aantal_->setObjectName(QStringLiteral("aantal"));
    aantal_->setRange(1, kHoogsteAantal);
    aantal_->setSuffix(tr(" oefeningen"));
    aantal_->setToolTip(tr("Er passen %1 oefeningen op een bladzijde").arg(kStandaardAantal));
    vorm->addRow(tr("Aantal oe&feningen:"), aantal_);
    antwoorden_ = new QCheckBox(tr("Met de antwoordb&ladzijde erachter"));
    antwoorden_->setObjectName(QStringLiteral("antwoorden"));
    vorm->addRow(QString(), antwoorden_);
    auto* nummerRij = new QHBoxLayout;
    nummer_ = new QSpinBox;
    nummer_->setObjectName(QStringLiteral("bladnummer"));
    // The spin box works with int, hence the cast. The lower end of 0 makes the cast back to an
    // unsigned number in Gewijzigd keep its value.
    nummer_->setRange(0, int(kHoogsteBladnummer));
    nummer_->setToolTip(tr("Het nummer staat onderaan het blad; met hetzelfde nummer maak je later precies hetzelfde "
                           "blad opnieuw"));
    auto* nieuw = new QPushButton(tr("Nieuw numme&r"));
    nieuw->setObjectName(QStringLiteral("nieuwNummer"));
    nummerRij->addWidget(nummer_, 1);
    nummerRij->addWidget(nieuw);
    auto* nummerLabel = new QLabel(tr("Blad&nummer:"));
    nummerLabel->setBuddy(nummer_);
    vorm->addRow(nummerLabel, nummerRij);
    links->addWidget(blad);

    auto* knoppen = new QHBoxLayout;
    auto* opslaan = new QPushButton(tr("Opslaan als &PDF…"));
    opslaan->setObjectName(QStringLiteral("opslaanPdf"));
    auto* afdrukken = new QPushButton(tr("Af&drukken…"));
    afdrukken->setObjectName(QStringLiteral("afdrukken"));
    afdrukken->setShortcut(QKeySequence::Print);
    knoppen->addWidget(opslaan);
    knoppen->addWidget(afdrukken);
    knoppen->addStretch();
    links->addLayout(knoppen);
    links->addWidget(MaakMelding(QStringLiteral("werkbladMelding")));
    links->addStretch();
    rij->addLayout(links);

    voorbeeld_ = new QPrintPreviewWidget;
    voorbeeld_->setObjectName(QStringLiteral("bladvoorbeeld"));
    voorbeeld_->setAccessibleName(tr("Voorbeeld van het werkblad"));
    voorbeeld_->setViewMode(QPrintPreviewWidget::SinglePageView);
    voorbeeld_->setZoomMode(QPrintPreviewWidget::FitInView);
    voorbeeld_->setMinimumWidth(280);
    rij->addWidget(voorbeeld_, 1);

    // The preview asks for its pages through this signal, both after updatePreview and when it
    // needs them for itself.
    connect(voorbeeld_, &QPrintPreviewWidget::paintRequested, this, &WerkbladPagina::Teken);
    connect(keuze_, &InstellingenKeuze::Gewijzigd, this, &WerkbladPagina::Gewijzigd);
    connect(aantal_, &QSpinBox::valueChanged, this, &WerkbladPagina::Gewijzigd);
    connect(antwoorden_, &QCheckBox::toggled, this, &WerkbladPagina::Gewijzigd);
    connect(nummer_, &QSpinBox::valueChanged, this, &WerkbladPagina::Gewijzigd);
    connect(nieuw, &QPushButton::clicked, this, [this] { nummer_->setValue(int(NieuwBladnummer())); });
    // The function is kept and called at each click, so the settings are those of the series at
    // that moment. Zet reports once, which makes one new worksheet instead of one for each field.
    connect(overnemen, &QPushButton::clicked, this, [this, reeks = std::move(reeks)] { keuze_->Zet(reeks()); });
    connect(opslaan, &QPushButton::clicked, this, &WerkbladPagina::SlaOp);
    connect(afdrukken, &QPushButton::clicked, this, &WerkbladPagina::DrukAf);

    {
        // Not just to save work: Gewijzigd writes all the fields to onthouden_. Run after the
        // first setValue, it would replace the remembered answer choice and settings with the
        // widgets' starting values before they are read below.
        const QSignalBlocker stil1(aantal_), stil2(antwoorden_), stil3(nummer_), stil4(keuze_);
        // With nothing remembered, the standard number is used. The spin box brings a value
        // outside its range back to the nearest end.
        aantal_->setValue(onthouden_.Lees(herinnering::kWerkbladAantal).value_or(kStandaardAantal));
        antwoorden_->setChecked(onthouden_.Lees(herinnering::kWerkbladAntwoorden));
        // The number is not remembered: the page starts with a new one, and an old worksheet comes
        // back by typing its number.
        nummer_->setValue(int(NieuwBladnummer()));
        keuze_->Zet(onthouden_.Lees(herinnering::kWerkbladinstellingen));
    }
    Gewijzigd();
}

Werkblad WerkbladPagina::Blad() const
{
    return blad_;
}

bool WerkbladPagina::MetAntwoorden() const
{
    return antwoorden_->isChecked();
}

// The one place where blad_ is made. It has to be replaced before updatePreview, because the
// drawing that follows reads it.
void WerkbladPagina::Gewijzigd()
{
    const StartInstellingen s = keuze_->Instellingen();
    onthouden_.Zet(herinnering::kWerkbladinstellingen, s);
    onthouden_.Zet(herinnering::kWerkbladAantal, aantal_->value());
    onthouden_.Zet(herinnering::kWerkbladAntwoorden, antwoorden_->isChecked());
    blad_ = MaakWerkblad(s, aantal_->value(), std::uint32_t(nummer_->value()));
    voorbeeld_->updatePreview();
}

// Draws the stored worksheet and makes no new one, so zooming or repainting cannot change the
// exercises. The page is set up first, since the drawing depends on its size.
void WerkbladPagina::Teken(QPrinter* printer)
{
    ZetBladzijde(*printer, blad_.nummer);
    TekenWerkblad(*printer, blad_, antwoorden_->isChecked());
}

void WerkbladPagina::SlaOp()
{
    // The proposed name carries the number, so worksheet 12 becomes "werkblad-12.pdf" and can be
    // made again from its file name.
    const QString pad = KiesPdf(herinnering::kWerkbladmap, tr("Werkblad opslaan als PDF"),
                                QStringLiteral("werkblad-%1.pdf").arg(blad_.nummer));
    // No path means no file was chosen; the page leaves without a message.
    if (pad.isEmpty())
        return;
    // The dialog asked before an existing file is replaced.
    if (const Schrijffout fout = SchrijfPdf(pad, blad_, antwoorden_->isChecked())) {
        Waarschuw(AlsZin(fout, tr("Het werkblad")));
        return;
    }
    // The path is filled in last, so a "%1" or "%2" that happens to be in a folder name is not
    // taken for a place to fill.
    Meld(tr("Werkblad nr. %1 staat in %2.").arg(blad_.nummer).arg(pad));
}

void WerkbladPagina::DrukAf()
{
    QPrinter printer(QPrinter::HighResolution);
    // Before the dialog, so that it opens with this page setup, and what the teacher changes there
    // is not overwritten afterwards.
    ZetBladzijde(printer, blad_.nummer);
    // Stopping in the dialog is no error, so nothing is reported.
    if (!omgeving_.dialogen.kiesPrinter(this, printer))
        return;
    if (!TekenWerkblad(printer, blad_, antwoorden_->isChecked())) {
        Waarschuw(tr("Het werkblad kon niet afgedrukt worden. Kijk of de printer aan staat en verbonden is."));
        return;
    }
    // Says "sent" because that is all that is known here: the drawing was handed over, not that
    // paper came out.
    Meld(tr("Werkblad nr. %1 is naar de printer gestuurd.").arg(blad_.nummer));
}
