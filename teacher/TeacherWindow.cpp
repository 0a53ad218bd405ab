/*
 * Builds the teacher's main window around three pages in a tab widget and keeps its shape and its
 * last tab from one run to the next. The pages share one environment and one store of remembered
 * values, both held by the window, and fetch what they need from each other through callbacks: the
 * series page from the results page, the worksheet page from the series page. What a page reports
 * goes to the status bar. The constructor restores the stored values last, once tabs and
 * connections exist; tab changes and closing write them back.
 */
#include "teacher/TeacherWindow.h"

#include "teacher/Remembered.h"
#include "teacher/ResultsPage.h"
#include "teacher/SeriesPage.h"
#include "teacher/SheetPage.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QUrl>

namespace {

// Where the package puts the guide; from the source, it lies in docs/.
const QString kHandleiding = QStringLiteral("/usr/share/doc/rekenbrug/handleiding.md");

// A page that scrolls rather than be cut off in a small window. The scroll
// area takes no focus of its own (it scrolls to the field that has it): Tab
// goes from the tabs straight to the page's first field, with no stop
// between that a screen reader could only call a nameless pane.
QScrollArea* Rolbaar(QWidget* pagina)
{
    auto* rol = new QScrollArea;
    rol->setFocusPolicy(Qt::NoFocus);
    // The scroll area takes ownership of the page here, and addTab() in turn takes the scroll
    // area, so neither is deleted by hand.
    rol->setWidget(pagina);
    // Without this the page would keep its own size instead of growing with the window.
    rol->setWidgetResizable(true);
    rol->setFrameShape(QFrame::NoFrame);
    return rol;
}

}  // namespace

LeerkrachtVenster::LeerkrachtVenster(Leerkrachtomgeving omgeving, QWidget* parent)
    : QMainWindow(parent), omgeving_(std::move(omgeving)), onthouden_(std::make_unique<Onthouden>())
{
    setObjectName(QStringLiteral("leerkrachtVenster"));
    setWindowTitle(tr("Rekenbrug voor de leerkracht"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("rekenbrug")));

    paginas_ = new QTabWidget;
    paginas_->setObjectName(QStringLiteral("paginas"));
    paginas_->setDocumentMode(true);
    // Made first, although it is the last tab, because the series page reads resultaten_ through
    // its callback and the worksheet page reads reeks_ in the same way. In this order each pointer
    // is set before a page exists that could use it.
    resultaten_ = new ResultatenPagina(omgeving_, *onthouden_);
    resultaten_->setObjectName(QStringLiteral("resultatenPagina"));
    reeks_ = new ReeksPagina(omgeving_, *onthouden_, [this] { return resultaten_->Map(); });
    reeks_->setObjectName(QStringLiteral("reeksPagina"));
    werkblad_ = new WerkbladPagina(omgeving_, *onthouden_, [this] { return reeks_->Instellingen(); });
    werkblad_->setObjectName(QStringLiteral("werkbladPagina"));
    // The first addTab() makes its page current and emits currentChanged. The slot that stores the
    // page number is connected further down, so that this signal does not overwrite the remembered
    // number with 0.
    paginas_->addTab(Rolbaar(reeks_), tr("De reeks van deze &week"));
    paginas_->addTab(Rolbaar(werkblad_), tr("Werkblad &maken"));
    // Added without Rolbaar(): the slot below compares the tab's widget with resultaten_, and for
    // a wrapped page that widget would be the scroll area, so the test would not match.
    paginas_->addTab(resultaten_, tr("Res&ultaten"));
    setCentralWidget(paginas_);

    // No timeout is given, so a message stays until the next one replaces it.
    const auto toon = [this](const QString& tekst) { statusBar()->showMessage(tekst); };
    connect(reeks_, &ReeksPagina::Gemeld, this, toon);
    connect(werkblad_, &WerkbladPagina::Gemeld, this, toon);
    connect(resultaten_, &ResultatenPagina::Gemeld, this, toon);
    // The results are read when their page is first opened.
    connect(paginas_, &QTabWidget::currentChanged, this, [this](int pagina) {
        onthouden_->Zet(herinnering::kVensterpagina, pagina);
        // Runs at every switch to the results page, so coming back to it reads again, except while
        // Bezig() holds or when Map() is empty.
        if (paginas_->widget(pagina) == resultaten_ && !resultaten_->Bezig() && !resultaten_->Map().isEmpty())
            resultaten_->Lees();
    });

    MaakMenu();
    // The size for a first start: restoreGeometry() changes nothing when it is given no usable
    // geometry.
    resize(1000, 720);
    restoreGeometry(onthouden_->Lees(herinnering::kVenstervorm));
    // After the connection above, so that a remembered results page also starts its reading.
    // Without a stored number the first tab stays.
    paginas_->setCurrentIndex(onthouden_->Lees(herinnering::kVensterpagina).value_or(0));
}

// Defined here and not in the header, where Onthouden is only declared: the unique_ptr needs the
// full type to delete it. The members go before the child widgets do, so a page's destructor must
// not use omgeving_ or onthouden_.
LeerkrachtVenster::~LeerkrachtVenster() = default;

void LeerkrachtVenster::MaakMenu()
{
    QMenu* bestand = menuBar()->addMenu(tr("&Bestand"));
    // Closes the window rather than quitting the application, so that closeEvent() runs and the
    // geometry is stored.
    QAction* afsluiten = bestand->addAction(tr("&Afsluiten"), this, &QWidget::close);
    afsluiten->setShortcut(QKeySequence::Quit);
    QMenu* hulp = menuBar()->addMenu(tr("&Help"));
    QAction* handleiding = hulp->addAction(tr("&Handleiding"), this, &LeerkrachtVenster::OpenHandleiding);
    handleiding->setShortcut(QKeySequence::HelpContents);
    hulp->addAction(tr("&Over Rekenbrug"), this, &LeerkrachtVenster::OverHetProgramma);
}

void LeerkrachtVenster::OpenHandleiding()
{
    // Opening is tried only when the file exists; if it is absent or the desktop cannot open it,
    // the message tells where the guide belongs.
    if (!QFileInfo::exists(kHandleiding) || !QDesktopServices::openUrl(QUrl::fromLocalFile(kHandleiding)))
        omgeving_.dialogen.toon(this, Bericht::Informatie(tr("Handleiding"),
                                                          tr("De handleiding staat in %1 (hoofdstukken Een reeks "
                                                             "klaarzetten voor de klas, Een werkblad afdrukken en "
                                                             "Resultaten bekijken).")
                                                              .arg(kHandleiding)));
}

void LeerkrachtVenster::OverHetProgramma()
{
    omgeving_.dialogen.toon(this, Bericht::Over(tr("Over Rekenbrug"),
                                                tr("Rekenbrug %1 voor de leerkracht: de reeks van deze week voor elke "
                                                   "leerlingcomputer, werkbladen en de resultaten van de klas.\n\n"
                                                   "Vrije software onder de GNU General Public License, versie 3 of "
                                                   "later.")
                                                    .arg(QStringLiteral(REKENBRUG_VERSION))));
}

// Stores only the geometry; the page number was already stored when the tab changed.
void LeerkrachtVenster::closeEvent(QCloseEvent* event)
{
    onthouden_->Zet(herinnering::kVenstervorm, saveGeometry());
    QMainWindow::closeEvent(event);
}
