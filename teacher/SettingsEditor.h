// The settings of the child's settings bar in the teacher's words: the kind
// of exercises, how large each number may be, whole tens, the layout of the
// child's window with a picture of each, and the lock. Standard widgets,
// each with its label, so that a screen reader and the keys find them.
#pragma once

#include "settings/SettingValues.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

class InstellingenKeuze final : public QWidget
{
    Q_OBJECT

public:
    // Without the layout and the lock for a worksheet, which has neither.
    enum class Voor { Reeks, Werkblad };
    explicit InstellingenKeuze(Voor voor, QWidget* parent = nullptr);

    StartInstellingen Instellingen() const;
    bool Vergrendeld() const;
    void Zet(const StartInstellingen& instellingen, bool vergrendeld = false);

    // The pictures of the two layouts, of an exercise the child could get.
    void ZetModelbeelden(const QImage& model1, const QImage& model2);

signals:
    void Gewijzigd();

private:
    QComboBox* Grens(const QString& naam);

    QButtonGroup* bewerking_ = nullptr;
    QComboBox* term1Grens_ = nullptr;
    QComboBox* term2Grens_ = nullptr;
    QCheckBox* term1Tientallen_ = nullptr;
    QCheckBox* term2Tientallen_ = nullptr;
    QButtonGroup* model_ = nullptr;
    QLabel* model1Beeld_ = nullptr;
    QLabel* model2Beeld_ = nullptr;
    QCheckBox* vergrendeld_ = nullptr;
};
