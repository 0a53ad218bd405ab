/*
 * Builds the small widgets that the pages share and carries their messages. A page first makes and
 * places its line with MaakMelding; after that Meld fills the line and passes the text on as a
 * signal, and Waarschuw does both before it opens a message. The widgets are made without a
 * parent, so the caller must put them in a layout that sits on a widget.
 */
#include "teacher/Page.h"

#include "teacher/Remembered.h"
#include "teacher/TeacherMode.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

Pagina::Pagina(const Leerkrachtomgeving& omgeving, Onthouden& onthouden, QWidget* parent)
    : QWidget(parent), omgeving_(omgeving), onthouden_(onthouden)
{
}

QPushButton* Pagina::Knop(const QString& naam, const QString& tekst)
{
    auto* knop = new QPushButton(tekst);
    knop->setObjectName(naam);
    return knop;
}

QLabel* Pagina::Tekstvak(const QString& naam)
{
    auto* vak = new QLabel;
    vak->setObjectName(naam);
    vak->setWordWrap(true);
    vak->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Plain, so that a < in a folder's name is shown as it is and not taken for markup.
    vak->setTextFormat(Qt::PlainText);
    return vak;
}

QHBoxLayout* Pagina::Rij(const QString& label, QWidget* veld, const QList<QWidget*>& knoppen)
{
    auto* rij = new QHBoxLayout;
    auto* naam = new QLabel(label);
    naam->setBuddy(veld);
    rij->addWidget(naam);
    rij->addWidget(veld, 1);
    for (QWidget* knop : knoppen)
        rij->addWidget(knop);
    return rij;
}

QLabel* Pagina::MaakMelding(const QString& naam)
{
    melding_ = Tekstvak(naam);
    return melding_;
}

// Needs MaakMelding first: melding_ is null until then.
void Pagina::Meld(const QString& tekst)
{
    melding_->setText(tekst);
    emit Gemeld(tekst);
}

void Pagina::Waarschuw(const QString& tekst)
{
    Meld(tekst);
    omgeving_.dialogen.toon(this, Bericht::Waarschuwing(tr("Rekenbrug voor de leerkracht"), tekst));
}

QString Pagina::KiesPdf(herinnering::Tekst plek, const QString& titel, const QString& naam)
{
    // With /klas/pdf remembered, `naam` overzicht.pdf starts the dialog at
    // /klas/pdf/overzicht.pdf; choosing /ouders/juni.pdf then keeps /ouders.
    const QString map = onthouden_.Lees(plek);
    const QString pad = omgeving_.dialogen.kiesBestand(
        this, {Bestandsvraag::Soort::Opslaan, titel, QDir(map.isEmpty() ? QDir::homePath() : map).filePath(naam),
               tr("PDF (*.pdf)"), QStringLiteral("pdf")});
    if (!pad.isEmpty())
        onthouden_.Zet(plek, QFileInfo(pad).absolutePath());
    return pad;
}
