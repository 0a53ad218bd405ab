// The page "De reeks van deze week": the settings of the child's window in
// the teacher's words, what the child will practise with examples drawn by
// the program itself, and what to do with them: save them for the class on
// the share, try them in the child's window, make the launcher for the
// pupil computers, and check that their results arrive.
#pragma once

#include "settings/SettingValues.h"
#include "teacher/Page.h"
#include "teacher/TeacherMode.h"

#include <cstdint>

class Achtergrond;
class InstellingenKeuze;
class QLabel;
class QLineEdit;
class QPushButton;

class ReeksPagina final : public Pagina
{
    Q_OBJECT

public:
    ReeksPagina(const Leerkrachtomgeving& omgeving, Onthouden& onthouden, std::function<QString()> resultatenMap,
                QWidget* parent = nullptr);

    StartInstellingen Instellingen() const;
    // The child's window last started by "Nu proberen", 0 before.
    qint64 Proefproces() const { return proefproces_; }

private:
    void Bekijk();
    void KiesReeksbestand();
    void LeesBestaandeReeks();
    void SlaOp();
    void Probeer();
    void MaakStarter();
    void Controleer();

    std::function<QString()> resultatenMap_;
    Achtergrond* achtergrond_ = nullptr;
    QLineEdit* reeksbestand_ = nullptr;
    InstellingenKeuze* keuze_ = nullptr;
    QLabel* oefent_ = nullptr;
    QLabel* voorbeelden_ = nullptr;
    QWidget* verbeterVak_ = nullptr;
    QLabel* verbetering_ = nullptr;
    QPushButton* controleren_ = nullptr;
    std::uint32_t zaad_ = 1;
    qint64 proefproces_ = 0;
};
