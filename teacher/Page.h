// What the three pages of the teacher's window have in common: the
// teacher's surroundings and remembered choices, a line under the page that
// says what was just done (the window repeats it in its status bar), a
// warning that the teacher must close, and a PDF saved where the last one
// went.
#pragma once

#include "teacher/Remembered.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
struct Leerkrachtomgeving;

class Pagina : public QWidget
{
    Q_OBJECT

public:
    Pagina(const Leerkrachtomgeving& omgeving, Onthouden& onthouden, QWidget* parent = nullptr);

signals:
    void Gemeld(const QString& tekst);

protected:
    // A push button and a wrapping, selectable line of plain text, by their
    // object names.
    static QPushButton* Knop(const QString& naam, const QString& tekst);
    static QLabel* Tekstvak(const QString& naam);
    // A row of a field with its label (whose mnemonic goes to the field),
    // the field taking the room, and the buttons that act on it.
    static QHBoxLayout* Rij(const QString& label, QWidget* veld, const QList<QWidget*>& knoppen);

    // The page's line that says what was done; made once, by the page that
    // places it.
    QLabel* MaakMelding(const QString& naam);
    void Meld(const QString& tekst);
    // Says it in the line and in a message that the teacher closes.
    void Waarschuw(const QString& tekst);

    // Where to save a PDF: asked in the desktop's dialog, starting with
    // `naam` in the folder remembered as `plek`, which then becomes the
    // chosen folder. Empty when the teacher cancelled.
    QString KiesPdf(herinnering::Tekst plek, const QString& titel, const QString& naam);

    const Leerkrachtomgeving& omgeving_;
    Onthouden& onthouden_;

private:
    QLabel* melding_ = nullptr;
};
