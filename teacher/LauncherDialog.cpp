/*
 * A dialog in which the teacher sets up the launcher and sees the result at once, as a command and
 * as a desktop entry. The fields hold the state: Gekozen() reads them into a Starter, Toon()
 * writes both texts from it after each change, and SlaOp() reads them again for the file. The path
 * of the series is fixed when the dialog is made. Choosing files and showing messages goes through
 * the Dialogen that were passed in, and the folder last saved to is kept in Onthouden.
 */
#include "teacher/LauncherDialog.h"

#include "paper/SafeFile.h"
#include "teacher/Remembered.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

StarterDialoog::StarterDialoog(const QString& reeks, const QString& resultaten, const Dialogen& dialogen,
                               Onthouden& onthouden, QWidget* parent)
    : QDialog(parent), dialogen_(dialogen), onthouden_(onthouden), reeks_(reeks)
{
    setObjectName(QStringLiteral("starterDialoog"));
    setWindowTitle(tr("Starter voor de leerlingcomputers"));
    auto* kolom = new QVBoxLayout(this);
    auto* uitleg = new QLabel(
        tr("Deze starter zet de ICT-coördinator één keer op elke leerlingcomputer, in het menu van alle "
           "leerlingen. Daarna verander je de reeks alleen hier, met Opslaan voor de klas; de starter blijft "
           "dezelfde."));
    uitleg->setWordWrap(true);
    kolom->addWidget(uitleg);

    auto* vorm = new QFormLayout;
    naam_ = new QLineEdit(tr("Rekenbrug"));
    naam_->setObjectName(QStringLiteral("starterNaam"));
    vorm->addRow(tr("&Naam in het menu:"), naam_);
    // For show only: the launcher is made from `reeks_`, so this field needs no member and no
    // connection.
    auto* reeksVeld = new QLineEdit(reeks);
    reeksVeld->setObjectName(QStringLiteral("starterReeks"));
    reeksVeld->setReadOnly(true);
    vorm->addRow(tr("Reeksbestand:"), reeksVeld);
    metResultaten_ = new QCheckBox(tr("&Resultaten bewaren in de map:"));
    metResultaten_->setObjectName(QStringLiteral("metResultaten"));
    // Ticked from the start only when a results folder is already known; the teacher can still
    // tick it and fill in a folder here.
    metResultaten_->setChecked(!resultaten.isEmpty());
    auto* resultatenRij = new QHBoxLayout;
    resultaten_ = new QLineEdit(resultaten);
    resultaten_->setObjectName(QStringLiteral("starterResultaten"));
    resultaten_->setAccessibleName(tr("Map met resultaten"));
    auto* kies = new QPushButton(tr("Map kiezen…"));
    resultatenRij->addWidget(resultaten_, 1);
    resultatenRij->addWidget(kies);
    vorm->addRow(metResultaten_, resultatenRij);
    kiesLeerling_ = new QCheckBox(tr("Het kind &kiest zijn naam uit de klaslijst klas.txt in die map"));
    kiesLeerling_->setObjectName(QStringLiteral("kiesLeerling"));
    kiesLeerling_->setChecked(true);
    vorm->addRow(QString(), kiesLeerling_);
    vergrendeld_ = new QCheckBox(tr("De instellingen altijd op &slot, ook als de reeks dat niet vraagt"));
    vergrendeld_->setObjectName(QStringLiteral("altijdOpSlot"));
    vergrendeld_->setChecked(true);
    vorm->addRow(QString(), vergrendeld_);
    kolom->addLayout(vorm);

    opdracht_ = new QLineEdit;
    opdracht_->setObjectName(QStringLiteral("opdracht"));
    opdracht_->setReadOnly(true);
    auto* opdrachtLabel = new QLabel(tr("De &opdracht, voor een terminal of het beheerprogramma van de school:"));
    opdrachtLabel->setBuddy(opdracht_);
    kolom->addWidget(opdrachtLabel);
    kolom->addWidget(opdracht_);
    bestand_ = new QPlainTextEdit;
    bestand_->setObjectName(QStringLiteral("desktopbestand"));
    bestand_->setReadOnly(true);
    bestand_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* bestandLabel = new QLabel(tr("De starter als &bestand (.desktop):"));
    bestandLabel->setBuddy(bestand_);
    kolom->addWidget(bestandLabel);
    kolom->addWidget(bestand_, 1);

    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Close);
    // An action button leaves the dialog open, so the teacher can copy the command and save the
    // file in one visit. Only Close ends it, through rejected().
    auto* kopieer = knoppen->addButton(tr("Opdracht &kopiëren"), QDialogButtonBox::ActionRole);
    kopieer->setObjectName(QStringLiteral("kopieer"));
    auto* opslaan = knoppen->addButton(tr("Opslaan als s&tarter…"), QDialogButtonBox::ActionRole);
    opslaan->setObjectName(QStringLiteral("slaStarterOp"));
    kolom->addWidget(knoppen);

    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(kopieer, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(opdracht_->text()); });
    connect(opslaan, &QPushButton::clicked, this, &StarterDialoog::SlaOp);
    connect(kies, &QPushButton::clicked, this, &StarterDialoog::KiesResultaten);
    // Connected after all the widgets exist and have their first values. Toon() uses the boxes,
    // the fields and both texts, so a signal during the building above would reach members not yet
    // set. The call at the end of the constructor fills the texts for the first time.
    for (QCheckBox* vak : {metResultaten_, kiesLeerling_, vergrendeld_})
        connect(vak, &QCheckBox::toggled, this, &StarterDialoog::Toon);
    for (QLineEdit* veld : {naam_, resultaten_})
        connect(veld, &QLineEdit::textChanged, this, &StarterDialoog::Toon);
    // Without a series file there is no launcher to give: a command or an
    // entry with an empty --reeks would only start a window that says so.
    const bool zonderReeks = reeks_.isEmpty();
    // SlaOp() does not look at `reeks_` itself; the disabled button is what keeps it from running
    // without a series.
    kopieer->setEnabled(!zonderReeks);
    opslaan->setEnabled(!zonderReeks);
    const QString eerst = tr("Kies eerst het reeksbestand op de pagina De reeks van deze week.");
    opdracht_->setPlaceholderText(eerst);
    bestand_->setPlaceholderText(eerst);
    resize(720, 520);
    Toon();
}

Starter StarterDialoog::Gekozen() const
{
    Starter s;
    s.naam = naam_->text();
    s.reeks = reeks_;
    // An unticked box gives an empty folder, which means that no results are kept, while the typed
    // path stays in its field for when the box is ticked again. `kiesLeerling` may then still be
    // true; StarterArgumenten() passes it over when the folder is empty.
    s.resultaten = metResultaten_->isChecked() ? resultaten_->text().trimmed() : QString();
    s.kiesLeerling = kiesLeerling_->isChecked();
    s.vergrendeld = vergrendeld_->isChecked();
    return s;
}

void StarterDialoog::Toon()
{
    // Done before the return below, so that the boxes respond to each other without a series too.
    // In that case both texts stay empty, which is what keeps their placeholder visible.
    resultaten_->setEnabled(metResultaten_->isChecked());
    kiesLeerling_->setEnabled(metResultaten_->isChecked());
    if (reeks_.isEmpty())
        return;
    const Starter s = Gekozen();
    opdracht_->setText(AlsOpdracht(s));
    // Setting the text leaves the cursor at the end, and a long command would then show only its
    // last part.
    opdracht_->setCursorPosition(0);
    // The same bytes that SlaOp() writes, read back as text, so what is shown is what the file
    // will hold.
    bestand_->setPlainText(QString::fromUtf8(AlsDesktopbestand(s)));
}

void StarterDialoog::KiesResultaten()
{
    const QString map = dialogen_.kiesBestand(
        this, {Bestandsvraag::Soort::Map, tr("De map met resultaten op de schoolserver"), resultaten_->text(), {}, {}});
    // An empty answer means cancelled and leaves the typed folder alone. A new one reaches the
    // texts through textChanged, which calls Toon().
    if (!map.isEmpty())
        resultaten_->setText(map);
}

void StarterDialoog::SlaOp()
{
    // Nothing is remembered before the first save, and then the home folder is the start.
    const QString map = onthouden_.Lees(herinnering::kStartermap);
    const QString begin = map.isEmpty() ? QDir::homePath() : map;
    const QString pad = dialogen_.kiesBestand(
        this, {Bestandsvraag::Soort::Opslaan, tr("Starter opslaan"),
               QDir(begin).filePath(QStringLiteral("rekenbrug-klas.desktop")), tr("Starters (*.desktop)"),
               QStringLiteral("desktop")});
    if (pad.isEmpty())
        return;
    // Remembered before the writing, so the next attempt starts in the chosen folder even when
    // this one fails.
    onthouden_.Zet(herinnering::kStartermap, QFileInfo(pad).absolutePath());
    // The error counts as true when the writing failed; the teacher then gets the reason and not
    // the message that the launcher was saved. The dialog stays open either way, so another place
    // can be tried.
    if (const Schrijffout fout = SchrijfHeel(pad, AlsDesktopbestand(Gekozen()))) {
        dialogen_.toon(this, Bericht::Waarschuwing(windowTitle(), AlsZin(fout, tr("De starter"))));
        return;
    }
    dialogen_.toon(this, Bericht::Informatie(windowTitle(),
                                             tr("De starter is bewaard als %1. Geef dit bestand aan de "
                                                "ICT-coördinator: in de map /usr/local/share/applications/ van een "
                                                "leerlingcomputer staat hij in het menu van elke leerling.")
                                                 .arg(pad)));
}
