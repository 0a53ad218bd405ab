#include "teacher/Dialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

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

bool KiesPrinter(QWidget* ouder, QPrinter& printer)
{
    QPrintDialog dialoog(&printer, ouder);
    return dialoog.exec() == QDialog::Accepted;
}

}  // namespace

Dialogen StandaardDialogen()
{
    return {KiesBestand, KiesPrinter};
}
