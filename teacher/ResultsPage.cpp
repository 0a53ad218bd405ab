/*
 * Shows the results of the class from one set of read pages, paginas_, which the tree, the list of
 * children, the preview, the printing and the PDF share. Lees starts a reading in the background;
 * its result comes back to Toon, which replaces paginas_ and refills the widgets. The index in the
 * list of children is also the index in paginas_.kinderen, so the two must keep the same order.
 * Both removals go through Verwijder, which calls one function first for the plan and, after a
 * yes, again to carry it out, and then starts a new reading.
 */
#include "teacher/ResultsPage.h"

#include "exercise/CountWords.h"
#include "overview/OverviewPdf.h"
#include "overview/OverviewRemoval.h"
#include "teacher/Background.h"
#include "teacher/Paper.h"
#include "teacher/Remembered.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

ResultatenPagina::ResultatenPagina(const Leerkrachtomgeving& omgeving, Onthouden& onthouden, QWidget* parent)
    : Pagina(omgeving, onthouden, parent), achtergrond_(new Achtergrond(this))
{
    auto* kolom = new QVBoxLayout(this);
    map_ = new QLineEdit(onthouden_.Lees(herinnering::kResultatenmap));
    map_->setObjectName(QStringLiteral("resultatenMap"));
    map_->setPlaceholderText(tr("de map die de starter van de leerlingcomputers bij --resultaten noemt"));
    auto* kies = Knop(QStringLiteral("kiesResultatenMap"), tr("Map kiezen…"));
    auto* vernieuw = Knop(QStringLiteral("vernieuwen"), tr("Vernieuwen"));
    vernieuw->setShortcut(QKeySequence::Refresh);
    vernieuw->setToolTip(tr("Leest de resultaten opnieuw (F5)"));
    kolom->addLayout(Rij(tr("Map met &resultaten:"), map_, {kies, vernieuw}));

    voortgang_ = new QProgressBar;
    voortgang_->setObjectName(QStringLiteral("voortgang"));
    voortgang_->setFormat(tr("%v van %m bestanden gelezen"));
    voortgang_->setAccessibleName(tr("Resultaten lezen"));
    voortgang_->hide();
    kolom->addWidget(voortgang_);

    auto* splitser = new QSplitter;
    auto* klasVak = new QGroupBox(tr("De klas"));
    auto* klasKolom = new QVBoxLayout(klasVak);
    periode_ = new QLabel;
    periode_->setObjectName(QStringLiteral("periode"));
    periode_->setWordWrap(true);
    klasKolom->addWidget(periode_);
    klas_ = new QTreeWidget;
    klas_->setObjectName(QStringLiteral("klaspagina"));
    klas_->setAccessibleName(tr("De klas: wie waar vastloopt en wie te weinig oefende"));
    klas_->setHeaderLabels({tr("Leerling"), tr("Deze week"), tr("Vorige week")});
    klas_->setRootIsDecorated(true);
    klas_->setWordWrap(true);
    klas_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    klasKolom->addWidget(klas_);
    splitser->addWidget(klasVak);

    auto* kindVak = new QGroupBox(tr("De pagina van een kind, voor de ouderavond"));
    auto* kindKolom = new QVBoxLayout(kindVak);
    leerling_ = new QComboBox;
    leerling_->setObjectName(QStringLiteral("leerling"));
    auto* drukAf = Knop(QStringLiteral("drukKindAf"), tr("Pagina af&drukken…"));
    auto* verwijder = Knop(QStringLiteral("verwijderLeerling"), tr("Leerling verw&ijderen…"));
    kindKolom->addLayout(Rij(tr("&Leerling:"), leerling_, {drukAf, verwijder}));
    kind_ = new QPrintPreviewWidget;
    kind_->setObjectName(QStringLiteral("kindpagina"));
    kind_->setAccessibleName(tr("De pagina van het kind"));
    kind_->setViewMode(QPrintPreviewWidget::SinglePageView);
    kind_->setZoomMode(QPrintPreviewWidget::FitInView);
    kindKolom->addWidget(kind_, 1);
    splitser->addWidget(kindVak);
    splitser->setStretchFactor(0, 1);
    splitser->setStretchFactor(1, 1);
    kolom->addWidget(splitser, 1);

    auto* knoppen = new QHBoxLayout;
    auto* pdf = Knop(QStringLiteral("overzichtPdf"), tr("Overzicht als &PDF…"));
    opruimDatum_ = new QDateEdit(BeginSchooljaar(omgeving_.vandaag()));
    opruimDatum_->setObjectName(QStringLiteral("opruimDatum"));
    opruimDatum_->setDisplayFormat(QStringLiteral("d-M-yyyy"));
    opruimDatum_->setCalendarPopup(true);
    opruimDatum_->setToolTip(tr("Standaard het einde van het vorige schooljaar"));
    auto* datumLabel = new QLabel(tr("Oefeningen van &vóór:"));
    datumLabel->setBuddy(opruimDatum_);
    auto* ruimOp = Knop(QStringLiteral("opruimen"), tr("&Opruimen…"));
    knoppen->addWidget(pdf);
    knoppen->addStretch();
    knoppen->addWidget(datumLabel);
    knoppen->addWidget(opruimDatum_);
    knoppen->addWidget(ruimOp);
    kolom->addLayout(knoppen);
    kolom->addWidget(MaakMelding(QStringLiteral("resultatenMelding")));
    // Filled before the closing call of Toon, which switches these three off as long as there are
    // no children. The button Opruimen is not among them: it works from the folder and a date, not
    // from the pages.
    alsGelezen_ = {drukAf, verwijder, pdf};

    connect(kies, &QPushButton::clicked, this, &ResultatenPagina::KiesMap);
    connect(vernieuw, &QPushButton::clicked, this, &ResultatenPagina::Lees);
    connect(map_, &QLineEdit::returnPressed, this, &ResultatenPagina::Lees);
    // Another child leads to updatePreview, which emits paintRequested, which calls TekenKind. The
    // preview is so redrawn from the pages in memory, without reading the folder.
    connect(leerling_, &QComboBox::currentIndexChanged, kind_, &QPrintPreviewWidget::updatePreview);
    connect(kind_, &QPrintPreviewWidget::paintRequested, this, &ResultatenPagina::TekenKind);
    connect(drukAf, &QPushButton::clicked, this, &ResultatenPagina::DrukKindAf);
    connect(pdf, &QPushButton::clicked, this, &ResultatenPagina::SlaPdfOp);
    connect(verwijder, &QPushButton::clicked, this, &ResultatenPagina::VerwijderLeerling);
    connect(ruimOp, &QPushButton::clicked, this, &ResultatenPagina::RuimOp);
    // Empty pages put the widgets and buttons in the state of nothing read. The folder itself is
    // not read until Lees is called.
    Toon({});
}

QString ResultatenPagina::Map() const
{
    return map_->text().trimmed();
}

bool ResultatenPagina::Bezig() const
{
    return voortgang_->isVisible();
}

void ResultatenPagina::KiesMap()
{
    const QString map = omgeving_.dialogen.kiesBestand(
        this, {Bestandsvraag::Soort::Map, tr("De map met resultaten op de schoolserver"),
               Map().isEmpty() ? QDir::homePath() : Map(), {}, {}});
    if (map.isEmpty())
        return;
    map_->setText(map);
    // setText does not emit returnPressed, so the reading has to be started here.
    Lees();
}

// The folder and the day are taken here, on the window's thread, and go to the worker as its own
// copy in `vraag`, so that it touches no widget. The folder is remembered before it is tested, so
// a field that was emptied is remembered as empty too.
void ResultatenPagina::Lees()
{
    const QString map = Map();
    onthouden_.Zet(herinnering::kResultatenmap, map);
    if (map.isEmpty()) {
        Meld(tr("Kies de map met resultaten: de map die de starter van de leerlingcomputers bij --resultaten noemt."));
        return;
    }
    // A reading that is under way is for a folder or a moment that is past.
    achtergrond_->StopAlles();
    // A range from 0 to 0 makes the bar show that it is busy, until the number of files is known.
    voortgang_->setRange(0, 0);
    voortgang_->show();
    Meld(tr("De resultaten in %1 worden gelezen …").arg(map));
    OverzichtVraag vraag;
    vraag.map = map;
    vraag.vandaag = omgeving_.vandaag();
    auto* lezing = achtergrond_->Start<Overzichtpaginas>(
        this,
        [vraag](QPromise<Overzichtpaginas>& belofte) {
            // Told of every file: the future passes it on to the bar a few
            // times a second, not thousands of times, which would keep the
            // window's thread from everything else.
            qsizetype bekend = -1;
            return MaakOverzicht(vraag, [&belofte, &bekend](qsizetype klaar, qsizetype bestanden) {
                // Setting a range puts the progress back to its start, so it is done only when the
                // number of files changes. As bekend begins at -1, the first call sets the range
                // even for 0 files. With 40 files of which 12 are done, the bar says "12 van 40
                // bestanden gelezen".
                if (bestanden != bekend) {
                    belofte.setProgressRange(0, int(bestanden));
                    bekend = bestanden;
                }
                belofte.setProgressValue(int(klaar));
                // Turns false once the future is cancelled, so that a reading that was stopped
                // need not go through the remaining files.
                return !belofte.isCanceled();
            });
        },
        [this](Overzichtpaginas paginas) {
            voortgang_->hide();
            Toon(std::move(paginas));
            emit Gelezen();
        });
    connect(lezing, &QFutureWatcherBase::progressRangeChanged, voortgang_, &QProgressBar::setRange);
    connect(lezing, &QFutureWatcherBase::progressValueChanged, voortgang_, &QProgressBar::setValue);
}

// paginas_ is replaced before the list and the preview are touched, because TekenKind draws from
// it by the index in the list. The message at the end goes by the first case that holds: an error,
// no folder, no exercises, or the count with the files that were passed over.
void ResultatenPagina::Toon(Overzichtpaginas paginas)
{
    paginas_ = std::move(paginas);
    klas_->clear();
    const QString gekozen = leerling_->currentText();
    {
        // Emptying and filling the list changes its current index, and each change would redraw
        // the preview from a list that is half filled. The updatePreview further on does it once.
        const QSignalBlocker stil(leerling_);
        leerling_->clear();
        for (const Kindpagina& k : paginas_.kinderen)
            leerling_->addItem(k.naam);
        // Stays with the child that was chosen, found by name. When that child is gone findText
        // gives -1, which becomes 0, the first child; in an empty list no index is current and it
        // stays -1.
        leerling_->setCurrentIndex(std::max(0, leerling_->findText(gekozen)));
    }
    periode_->setText(paginas_.klas ? paginas_.klas->periode : QString());
    if (paginas_.klas) {
        for (const Klaspagina::Groep& groep : paginas_.klas->groepen) {
            auto* kop = new QTreeWidgetItem(klas_, {QStringLiteral("%1 (%2)").arg(groep.kop).arg(groep.kinderen.size())});
            kop->setFirstColumnSpanned(true);
            kop->setToolTip(0, groep.uitleg);
            QFont vet = kop->font(0);
            vet.setBold(true);
            kop->setFont(0, vet);
            if (!groep.uitleg.isEmpty()) {
                auto* uitleg = new QTreeWidgetItem(kop, {groep.uitleg});
                uitleg->setFirstColumnSpanned(true);
                // Enabled but not selectable: this line explains the group and is no child.
                uitleg->setFlags(Qt::ItemIsEnabled);
            }
            for (const Klaspagina::Kind& k : groep.kinderen)
                new QTreeWidgetItem(kop, {k.naam, k.nu, k.vorig});
        }
        klas_->expandAll();
    }
    for (QWidget* w : alsGelezen_)
        w->setEnabled(!paginas_.kinderen.isEmpty());
    // Called here because the list was silent while it was filled, and because the page may have
    // changed even when the same child is still chosen.
    kind_->updatePreview();
    if (!paginas_.fout.isEmpty())
        Meld(paginas_.fout[0].toUpper() + paginas_.fout.mid(1));
    else if (Map().isEmpty())
        Meld({});
    else if (paginas_.gelezen == 0)
        Meld(tr("Er zijn nog geen resultaten in %1.").arg(Map()));
    else
        Meld(tr("%1 gelezen uit %2.").arg(Oefeningen(paginas_.gelezen), Map()) +
             (paginas_.overgeslagen.isEmpty()
                  ? QString()
                  : tr(" Overgeslagen: %1").arg(paginas_.overgeslagen.join(QStringLiteral(" ")))));
}

// Called by the preview whenever it needs its page. While there are no children the index is -1,
// and the preview gets nothing drawn.
void ResultatenPagina::TekenKind(QPrinter* printer)
{
    const int i = leerling_->currentIndex();
    if (i < 0 || i >= paginas_.kinderen.size())
        return;
    ZetA4(*printer, paginas_.kinderen[i].naam);
    TekenOverzicht(*printer, std::nullopt, {paginas_.kinderen[i]});
}

void ResultatenPagina::DrukKindAf()
{
    const int i = leerling_->currentIndex();
    if (i < 0 || i >= paginas_.kinderen.size())
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so that it starts from A4 portrait and the teacher's own
    // choices come after it.
    ZetA4(printer, paginas_.kinderen[i].naam);
    if (!omgeving_.dialogen.kiesPrinter(this, printer))
        return;
    // No class page and a list of one child, as in TekenKind, so that the paper gets the page that
    // the preview draws.
    if (!TekenOverzicht(printer, std::nullopt, {paginas_.kinderen[i]}))
        Waarschuw(tr("De pagina kon niet afgedrukt worden. Kijk of de printer aan staat en verbonden is."));
    else
        Meld(tr("De pagina van %1 is naar de printer gestuurd.").arg(paginas_.kinderen[i].naam));
}

// Writes the class page and the pages of the children as they were last read; the folder is not
// read again for it.
void ResultatenPagina::SlaPdfOp()
{
    const QString pad =
        KiesPdf(herinnering::kOverzichtmap, tr("Overzicht opslaan als PDF"), QStringLiteral("overzicht.pdf"));
    if (pad.isEmpty())
        return;
    // The dialog asked before an existing file is replaced.
    if (const Schrijffout fout = SchrijfOverzichtPdf(pad, paginas_.klas, paginas_.kinderen)) {
        Waarschuw(AlsZin(fout, tr("Het overzicht")));
        return;
    }
    Meld(tr("Het overzicht staat in %1.").arg(pad));
}

void ResultatenPagina::VerwijderLeerling()
{
    const QString naam = leerling_->currentText();
    if (naam.isEmpty())
        return;
    const QString map = Map();
    const QDate vandaag = omgeving_.vandaag();
    // The folder, the name and the day are copied into the function, so that the plan and the
    // removal are asked with the same values. Between the two calls `ja` alone differs.
    Verwijder(tr("Leerling verwijderen"), [map, naam, vandaag](bool ja) {
        VerwijderVraag vraag;
        vraag.vandaag = vandaag;
        vraag.map = map;
        vraag.leerling = naam;
        vraag.ja = ja;
        // The :: picks the free function; without it the name would mean this method, which takes
        // no argument.
        return ::VerwijderLeerling(vraag);
    });
}

void ResultatenPagina::RuimOp()
{
    const QString map = Map();
    const QString tot = DatumTekst(opruimDatum_->date());
    const QDate vandaag = omgeving_.vandaag();
    Verwijder(tr("Opruimen"), [map, tot, vandaag](bool ja) {
        OpruimVraag vraag;
        vraag.vandaag = vandaag;
        vraag.map = map;
        vraag.tot = tot;
        vraag.ja = ja;
        return ::RuimOp(vraag);
    });
}

// Calls `verwijdering` with false for the plan and, after a yes, with true for the removal. The
// plan has three outcomes: a status other than 0 without text is an error and ends in a warning;
// status 0 gives a text to show and nothing to ask; another status with text says what would go,
// and the teacher must agree to it. A function passed in here must therefore remove nothing when
// it gets false.
void ResultatenPagina::Verwijder(const QString& titel, std::function<Uitkomst(bool ja)> verwijdering)
{
    const Uitkomst plan = verwijdering(false);
    // Status 2 with a text is what would go; without one, what is wrong.
    if (plan.status != 0 && plan.uit.isEmpty()) {
        Waarschuw(plan.fouten.isEmpty() ? tr("Er is niets verwijderd.") : plan.fouten.first());
        return;
    }
    if (plan.status == 0) {
        Meld(plan.uit.trimmed());
        return;
    }
    const Bericht vraag = Bericht::Vraag(
        titel, plan.uit.trimmed() + tr("\n\nDit kan niet ongedaan gemaakt worden. Wil je dit verwijderen?"),
        tr("&Verwijderen"), tr("&Niet verwijderen"));
    // A no ends here, before the call with true.
    if (!omgeving_.dialogen.toon(this, vraag)) {
        Meld(tr("Er is niets verwijderd."));
        return;
    }
    const Uitkomst gedaan = verwijdering(true);
    if (gedaan.status != 0)
        Waarschuw(gedaan.fouten.isEmpty() ? gedaan.uit.trimmed() : gedaan.fouten.first());
    else
        Meld(gedaan.uit.trimmed());
    Lees();
}
