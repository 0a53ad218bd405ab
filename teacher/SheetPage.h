// The page "Werkblad maken": a worksheet with the same settings as the
// child's window, the number of exercises, with or without the answers,
// its number shown so that the same sheet can be made again; a preview of
// its pages, saved as a PDF or printed, both from the one drawing that
// rekenbrug --werkblad makes.
#pragma once

#include "teacher/Page.h"
#include "teacher/TeacherMode.h"
#include "worksheet/SheetExercises.h"

class InstellingenKeuze;
class QCheckBox;
class QPrintPreviewWidget;
class QPrinter;
class QSpinBox;

class WerkbladPagina final : public Pagina
{
    Q_OBJECT

public:
    WerkbladPagina(const Leerkrachtomgeving& omgeving, Onthouden& onthouden,
                   std::function<StartInstellingen()> reeks, QWidget* parent = nullptr);

    // The sheet as the page shows it.
    Werkblad Blad() const;
    bool MetAntwoorden() const;

private:
    void Gewijzigd();
    void Teken(QPrinter* printer);
    void SlaOp();
    void DrukAf();

    InstellingenKeuze* keuze_ = nullptr;
    QSpinBox* aantal_ = nullptr;
    QCheckBox* antwoorden_ = nullptr;
    QSpinBox* nummer_ = nullptr;
    QPrintPreviewWidget* voorbeeld_ = nullptr;
    Werkblad blad_;
};
