// "Starter voor de leerlingcomputers": the one launcher for every pupil
// computer, its command to copy for the ICT contact, or saved as a desktop
// entry to put in the menus of those computers once.
#pragma once

#include "teacher/Dialogs.h"
#include "teacher/Launcher.h"

#include <QDialog>

class Onthouden;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

class StarterDialoog final : public QDialog
{
    Q_OBJECT

public:
    StarterDialoog(const QString& reeks, const QString& resultaten, const Dialogen& dialogen, Onthouden& onthouden,
                   QWidget* parent = nullptr);

    Starter Gekozen() const;

private:
    void Toon();
    void KiesResultaten();
    void SlaOp();

    const Dialogen& dialogen_;
    Onthouden& onthouden_;
    QString reeks_;
    QLineEdit* naam_ = nullptr;
    QCheckBox* metResultaten_ = nullptr;
    QLineEdit* resultaten_ = nullptr;
    QCheckBox* kiesLeerling_ = nullptr;
    QCheckBox* vergrendeld_ = nullptr;
    QLineEdit* opdracht_ = nullptr;
    QPlainTextEdit* bestand_ = nullptr;
};
