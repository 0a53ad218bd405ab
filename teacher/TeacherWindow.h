// The teacher's window: an ordinary window of the desktop, in Dutch, with a
// page for each task (the week's series, a worksheet, the results), a menu
// with its keys, and a status bar that repeats what was last done.
#pragma once

#include "teacher/TeacherMode.h"

#include <QMainWindow>
#include <memory>

class Onthouden;
class ReeksPagina;
class ResultatenPagina;
class WerkbladPagina;
class QTabWidget;

class LeerkrachtVenster final : public QMainWindow
{
    Q_OBJECT

public:
    explicit LeerkrachtVenster(Leerkrachtomgeving omgeving, QWidget* parent = nullptr);
    ~LeerkrachtVenster() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void MaakMenu();
    void OpenHandleiding();
    void OverHetProgramma();

    Leerkrachtomgeving omgeving_;
    std::unique_ptr<Onthouden> onthouden_;
    QTabWidget* paginas_ = nullptr;
    ReeksPagina* reeks_ = nullptr;
    WerkbladPagina* werkblad_ = nullptr;
    ResultatenPagina* resultaten_ = nullptr;
};
