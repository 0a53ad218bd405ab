/*
 * Carries out the three requests of Dialogen with Qt's modal dialogs: each function waits for the
 * teacher and returns the answer as a plain value. StandaardDialogen() bundles them for the
 * window.
 */
#include "teacher/Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

QString KiesBestand(QWidget* ouder, const Bestandsvraag& vraag)
{
    QFileDialog dialoog(ouder, vraag.titel, vraag.begin, vraag.filter);
    switch (vraag.soort) {
    case Bestandsvraag::Soort::Openen:
        dialoog.setFileMode(QFileDialog::ExistingFile);
        break;
    case Bestandsvraag::Soort::Opslaan:
        dialoog.setAcceptMode(QFileDialog::AcceptSave);
        dialoog.setFileMode(QFileDialog::AnyFile);
        // Added only to a name typed without a suffix: "klas" with "pdf" becomes "klas.pdf".
        dialoog.setDefaultSuffix(vraag.achtervoegsel);
        break;
    case Bestandsvraag::Soort::Map:
        dialoog.setFileMode(QFileDialog::Directory);
        dialoog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty())
        return {};
    return dialoog.selectedFiles().first();
}

// The dialog writes the choices into the caller's `printer`, which is therefore ready to print on
// after true.
bool KiesPrinter(QWidget* ouder, QPrinter& printer)
{
    QPrintDialog dialoog(&printer, ouder);
    return dialoog.exec() == QDialog::Accepted;
}

bool Toon(QWidget* ouder, const Bericht& bericht)
{
    switch (bericht.soort) {
    case Bericht::Soort::Informatie:
        QMessageBox::information(ouder, bericht.titel, bericht.tekst);
        return true;
    case Bericht::Soort::Waarschuwing:
        QMessageBox::warning(ouder, bericht.titel, bericht.tekst);
        return true;
    case Bericht::Soort::Over:
        QMessageBox::about(ouder, bericht.titel, bericht.tekst);
        return true;
    case Bericht::Soort::Vraag:
        break;
    }
    // Built by hand because the buttons get words of their own. Escape or closing the box counts
    // as No, so only a deliberate Yes returns true.
    QMessageBox vraag(QMessageBox::Question, bericht.titel, bericht.tekst, QMessageBox::Yes | QMessageBox::No, ouder);
    vraag.button(QMessageBox::Yes)->setText(bericht.ja);
    vraag.button(QMessageBox::No)->setText(bericht.nee);
    vraag.setDefaultButton(QMessageBox::No);
    return vraag.exec() == QMessageBox::Yes;
}

}  // namespace

Dialogen StandaardDialogen()
{
    // The order must be that of the members of Dialogen, which are filled by position.
    return {KiesBestand, KiesPrinter, Toon};
}
