/*
 * Shows the settings as standard widgets and turns them into a StartInstellingen and back. The
 * widgets are the only store: Instellingen and Vergrendeld read them at the moment of asking, and
 * Zet writes them. A change by the teacher and a call of Zet both end in the signal Gewijzigd,
 * after which the owner reads the settings again. The form for a worksheet has no layout choice,
 * pictures or lock, so those pointers stay null there and the methods allow for it.
 */
#include "teacher/SettingsEditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The limits that the child's boxes take: whole tens from 10 to 90.
constexpr int kGrenzen[] = {10, 20, 30, 40, 50, 60, 70, 80, 90};

// The id is the value the button stands for, a Bewerking or a layout number, so checkedId can be
// turned back into the setting without a table. The group does not own the button; the layout it
// is added to gives it a parent.
QRadioButton* Keuze(const QString& naam, const QString& tekst, QButtonGroup* groep, int id)
{
    auto* knop = new QRadioButton(tekst);
    knop->setObjectName(naam);
    groep->addButton(knop, id);
    return knop;
}

// A label with just a picture has nothing for a screen reader to say, so the explanation is its
// accessible name as well as its tooltip.
QLabel* Beeld(const QString& naam, const QString& uitleg)
{
    auto* beeld = new QLabel;
    beeld->setObjectName(naam);
    beeld->setAccessibleName(uitleg);
    beeld->setToolTip(uitleg);
    beeld->setFrameShape(QFrame::StyledPanel);
    return beeld;
}

}  // namespace

InstellingenKeuze::InstellingenKeuze(Voor voor, QWidget* parent) : QWidget(parent)
{
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins({});

    auto* soort = new QGroupBox(tr("Soort sommen"));
    auto* soortLijst = new QVBoxLayout(soort);
    bewerking_ = new QButtonGroup(this);
    soortLijst->addWidget(Keuze(QStringLiteral("optellen"), tr("&Optellen"), bewerking_, int(Bewerking::Optellen)));
    soortLijst->addWidget(Keuze(QStringLiteral("aftrekken"), tr("&Aftrekken"), bewerking_, int(Bewerking::Aftrekken)));
    soortLijst->addWidget(Keuze(QStringLiteral("beide"), tr("Optellen &en aftrekken door elkaar"), bewerking_,
                                int(Bewerking::OptellenEnAftrekken)));
    kolom->addWidget(soort);

    auto* getallen = new QGroupBox(tr("Getallen"));
    auto* rooster = new QGridLayout(getallen);
    term1Grens_ = Grens(QStringLiteral("term1Grens"));
    term2Grens_ = Grens(QStringLiteral("term2Grens"));
    term1Tientallen_ = new QCheckBox(tr("alleen &tientallen (10, 20, 30 …)"));
    term1Tientallen_->setObjectName(QStringLiteral("term1Tientallen"));
    term2Tientallen_ = new QCheckBox(tr("alleen t&ientallen (10, 20, 30 …)"));
    term2Tientallen_->setObjectName(QStringLiteral("term2Tientallen"));
    auto* term1Label = new QLabel(tr("Eerste getal &kleiner dan:"));
    term1Label->setBuddy(term1Grens_);
    auto* term2Label = new QLabel(tr("Tweede &getal kleiner dan:"));
    term2Label->setBuddy(term2Grens_);
    term1Tientallen_->setAccessibleName(tr("Eerste getal alleen tientallen"));
    term2Tientallen_->setAccessibleName(tr("Tweede getal alleen tientallen"));
    rooster->addWidget(term1Label, 0, 0);
    rooster->addWidget(term1Grens_, 0, 1);
    rooster->addWidget(term1Tientallen_, 0, 2);
    rooster->addWidget(term2Label, 1, 0);
    rooster->addWidget(term2Grens_, 1, 1);
    rooster->addWidget(term2Tientallen_, 1, 2);
    rooster->setColumnStretch(3, 1);
    kolom->addWidget(getallen);

    for (QCheckBox* vak : {term1Tientallen_, term2Tientallen_})
        connect(vak, &QCheckBox::toggled, this, &InstellingenKeuze::Gewijzigd);
    // Choosing another button toggles two: the old one off and the new one on. Passing on just the
    // second gives one Gewijzigd for one choice.
    connect(bewerking_, &QButtonGroup::idToggled, this, [this](int, bool aan) {
        if (aan)
            emit Gewijzigd();
    });

    // Made for a worksheet too, where it stays without buttons. Instellingen and Zet can then use
    // the group without a null check.
    model_ = new QButtonGroup(this);
    if (voor == Voor::Reeks) {
        auto* scherm = new QGroupBox(tr("Scherm van het kind"));
        auto* schermRooster = new QGridLayout(scherm);
        schermRooster->addWidget(Keuze(QStringLiteral("model1"), tr("Model &1: de luswaarde in de lus"), model_, 1), 0, 0);
        schermRooster->addWidget(Keuze(QStringLiteral("model2"), tr("Model &2: de uitwerking op één rij"), model_, 2),
                                 0, 1);
        model1Beeld_ = Beeld(QStringLiteral("model1Beeld"), tr("Zo ziet het kind een oefening bij Model 1"));
        model2Beeld_ = Beeld(QStringLiteral("model2Beeld"), tr("Zo ziet het kind een oefening bij Model 2"));
        schermRooster->addWidget(model1Beeld_, 1, 0, Qt::AlignTop | Qt::AlignLeft);
        schermRooster->addWidget(model2Beeld_, 1, 1, Qt::AlignTop | Qt::AlignLeft);
        schermRooster->setColumnStretch(2, 1);
        kolom->addWidget(scherm);
        connect(model_, &QButtonGroup::idToggled, this, [this](int, bool aan) {
            if (aan)
                emit Gewijzigd();
        });

        vergrendeld_ = new QCheckBox(tr("Op &slot: het kind kan de instellingen niet veranderen"));
        vergrendeld_->setObjectName(QStringLiteral("vergrendeld"));
        connect(vergrendeld_, &QCheckBox::toggled, this, &InstellingenKeuze::Gewijzigd);
        kolom->addWidget(vergrendeld_);
    }
    // Needs every widget above to exist. It also checks a kind of exercise, so that checkedId has
    // a real kind to return from the start.
    Zet({});
}

QComboBox* InstellingenKeuze::Grens(const QString& naam)
{
    auto* grens = new QComboBox;
    grens->setObjectName(naam);
    for (int g : kGrenzen)
        grens->addItem(QString::number(g), g);
    // Connected after the filling, because the first item added to an empty box becomes the
    // current one and would be told as a change.
    connect(grens, &QComboBox::currentIndexChanged, this, &InstellingenKeuze::Gewijzigd);
    return grens;
}

StartInstellingen InstellingenKeuze::Instellingen() const
{
    StartInstellingen s;
    // The number comes from the item's data, not from its text. With nothing selected the data is
    // empty and the limit becomes 0.
    s.term1Grens = term1Grens_->currentData().toInt();
    s.term2Grens = term2Grens_->currentData().toInt();
    s.term1Tientallen = term1Tientallen_->isChecked();
    s.term2Tientallen = term2Tientallen_->isChecked();
    s.bewerking = static_cast<Bewerking>(bewerking_->checkedId());
    // A worksheet's group has no button checked and returns -1, which gives layout 1.
    s.model = model_->checkedId() == 2 ? 2 : 1;
    return s;
}

bool InstellingenKeuze::Vergrendeld() const
{
    return vergrendeld_ && vergrendeld_->isChecked();
}

void InstellingenKeuze::Zet(const StartInstellingen& s, bool vergrendeld)
{
    // One change to tell, not one for each field.
    {
        // The fields still send their own signals, but these are connected to Gewijzigd of this
        // widget, which is silent until the end of the block.
        const QSignalBlocker stil(this);
        // 30 is found at index 2. A limit that is not in the list gives -1, which leaves the box
        // without a selection.
        term1Grens_->setCurrentIndex(term1Grens_->findData(s.term1Grens));
        term2Grens_->setCurrentIndex(term2Grens_->findData(s.term2Grens));
        term1Tientallen_->setChecked(s.term1Tientallen);
        term2Tientallen_->setChecked(s.term2Tientallen);
        // Bewerking has to be one of the three kinds with a button, since the result is used
        // unchecked. The layout below is tested, because a worksheet has no button for it.
        bewerking_->button(int(s.bewerking))->setChecked(true);
        if (QAbstractButton* model = model_->button(s.model))
            model->setChecked(true);
        if (vergrendeld_)
            vergrendeld_->setChecked(vergrendeld);
    }
    // Sent even when nothing differs from before, and after the blocker is gone. A caller that
    // blocked this widget itself still hears nothing, because the blocker restores the state it
    // found.
    emit Gewijzigd();
}

void InstellingenKeuze::ZetModelbeelden(const QImage& model1, const QImage& model2)
{
    // Both labels are made together, so testing one is enough. For a worksheet the pictures are
    // ignored.
    if (!model1Beeld_)
        return;
    model1Beeld_->setPixmap(QPixmap::fromImage(model1));
    model2Beeld_->setPixmap(QPixmap::fromImage(model2));
}
