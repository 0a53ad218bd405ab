// The page "Resultaten": the results folder on the share read off the
// window's thread, with how far it is; the class page's lists to act on
// (who is stuck on which step, who practised too little, this week beside
// last week); a child's page as the overview draws it, to print for the
// parents' evening; the whole overview as a PDF; and the removals, each
// after saying what it will remove.
#pragma once

#include "overview/OverviewMode.h"
#include "teacher/Page.h"
#include "teacher/TeacherMode.h"

class Achtergrond;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QPrinter;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class ResultatenPagina final : public Pagina
{
    Q_OBJECT

public:
    ResultatenPagina(const Leerkrachtomgeving& omgeving, Onthouden& onthouden, QWidget* parent = nullptr);

    QString Map() const;
    // Reads the folder again.
    void Lees();
    // Whether a reading is under way.
    bool Bezig() const;

signals:
    // A reading is done, its pages shown.
    void Gelezen();

private:
    void KiesMap();
    void Toon(Overzichtpaginas paginas);
    void TekenKind(QPrinter* printer);
    void DrukKindAf();
    void SlaPdfOp();
    void VerwijderLeerling();
    void RuimOp();
    // A removal: first what it would remove, asked, then done.
    void Verwijder(const QString& titel, std::function<Uitkomst(bool ja)> verwijdering);

    Achtergrond* achtergrond_ = nullptr;
    QLineEdit* map_ = nullptr;
    QProgressBar* voortgang_ = nullptr;
    QLabel* periode_ = nullptr;
    QTreeWidget* klas_ = nullptr;
    QComboBox* leerling_ = nullptr;
    QPrintPreviewWidget* kind_ = nullptr;
    QDateEdit* opruimDatum_ = nullptr;
    QList<QWidget*> alsGelezen_;  // what needs the pages
    Overzichtpaginas paginas_;
    int lezingen_ = 0;
};
