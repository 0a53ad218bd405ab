/*
 * Asks the child for a name in a modal dialog. MaakKeuzevenster builds the dialog and returns it
 * unshown; KiesLeerling runs it and reads the choice back from the selection in the list. The two
 * share no variable: Lijst finds the list by its object name, so that name must stay the same in
 * both places.
 */
#include "childwindow/PupilChooser.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {

// Room for a class of thirty without scrolling far, and for long names.
constexpr int kZichtbareNamen = 12;
constexpr int kBreedteInTekens = 32;

QListWidget* Lijst(QDialog& venster)
{
    return venster.findChild<QListWidget*>(QStringLiteral("Namen"));
}

}  // namespace

QDialog* MaakKeuzevenster(const QList<Klasgenoot>& klas)
{
    // Without a parent the dialog belongs to the caller, who must delete it; the widgets made
    // below are its children and go with it.
    auto* venster = new QDialog;
    venster->setWindowTitle(QStringLiteral("Rekenbrug"));
    venster->setObjectName(QStringLiteral("KiesLeerling"));

    auto* vraag = new QLabel(QStringLiteral("Wie ben jij? Kies je &naam:"), venster);
    auto* namen = new QListWidget(venster);
    namen->setObjectName(QStringLiteral("Namen"));
    vraag->setBuddy(namen);
    namen->setAccessibleName(QStringLiteral("Wie ben jij? Kies je naam"));
    namen->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const Klasgenoot& kind : klas)
        namen->addItem(kind.naam);
    const QFontMetrics maat(namen->font());
    // The height follows the class up to the limit: 5 names give 5 rows, 30 names give 12 rows and
    // a scroll bar. The frame counts twice, for top and bottom.
    namen->setMinimumSize(maat.averageCharWidth() * kBreedteInTekens,
                          maat.height() * std::min<qsizetype>(klas.size(), kZichtbareNamen) + 2 * namen->frameWidth() + 4);

    auto* knoppen = new QDialogButtonBox(venster);
    QPushButton* beginnen = knoppen->addButton(QStringLiteral("&Beginnen"), QDialogButtonBox::AcceptRole);
    QPushButton* stoppen = knoppen->addButton(QStringLiteral("&Stoppen"), QDialogButtonBox::RejectRole);
    beginnen->setObjectName(QStringLiteral("Beginnen"));
    stoppen->setObjectName(QStringLiteral("Stoppen"));
    beginnen->setDefault(true);
    // Only a name that the child chose starts: a stray Enter does not start
    // under the first name of the list.
    beginnen->setEnabled(false);
    // Runs on every change of the selection, so the button is disabled again when the selection is
    // cleared.
    QObject::connect(namen, &QListWidget::itemSelectionChanged, beginnen,
                     [namen, beginnen] { beginnen->setEnabled(!namen->selectedItems().isEmpty()); });
    // Enter reaches "Beginnen", which takes it only when a name is chosen.
    QObject::connect(namen, &QListWidget::itemDoubleClicked, venster, &QDialog::accept);
    QObject::connect(knoppen, &QDialogButtonBox::accepted, venster, &QDialog::accept);
    QObject::connect(knoppen, &QDialogButtonBox::rejected, venster, &QDialog::reject);

    auto* indeling = new QVBoxLayout(venster);
    indeling->addWidget(vraag);
    indeling->addWidget(namen);
    indeling->addWidget(knoppen);
    namen->setFocus();
    return venster;
}

std::optional<QString> KiesLeerling(const QList<Klasgenoot>& klas)
{
    const std::unique_ptr<QDialog> venster(MaakKeuzevenster(klas));
    if (venster->exec() != QDialog::Accepted)
        return std::nullopt;
    const QList<QListWidgetItem*> gekozen = Lijst(*venster)->selectedItems();
    // A double click accepts the dialog without passing the button, so acceptance alone does not
    // prove that a name is selected. An empty selection counts as stopping.
    if (gekozen.isEmpty())
        return std::nullopt;
    return gekozen.front()->text();
}
