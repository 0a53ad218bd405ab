// The form: its creation and activation events, the window frame, and the
// keyboard rules of the window (Enter goes to the default buttons, Tab
// walks the tab stops).
#pragma once

#include "Application.h"
#include "Buttons.h"
#include "Controls.h"
#include "Labels.h"
#include "Panels.h"
#include "TextBoxes.h"

#include <QHash>
#include <QString>
#include <span>
#include <vector>

class TForm : public TControlOf<QWidget>
{
public:
    TForm();
    ~TForm() override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnActivate;

    QString Caption() const { return windowTitle(); }
    TControl* FindControl(const QString& name) const;
    template <class T>
    T* Find(const QString& name) const { return dynamic_cast<T*>(FindControl(name)); }

    // Builds the window from its design: the frame, then the controls of
    // each parent, whose rows are in stacking order.
    void LoadFrame(const FormRow& form);
    void LoadControls(QWidget* parent, std::span<const ControlRow> rows);
    void DoCreate() { Fire(OnCreate); }
    // Shows the window centred on the screen.
    void ShowCentred();

    // The control that Tab would reach next (nullptr when there is none).
    QWidget* NextTabStop(QWidget* from, bool forward) const;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // A control that can hold the focus, in its place in the tab order.
    struct TabPlace
    {
        QWidget* widget;
        bool stop;  // Tab stops at it
    };

    bool ClickDefaultButton();
    bool TakesEnterFromDefaultButton(QWidget* focus) const;
    void CollectTabOrder(QWidget* parent, std::vector<TabPlace>& order) const;
    bool ShownInForm(const QWidget* w) const;

    QHash<QString, TControl*> controls_;
    std::vector<TBitBtn*> defaultButtons_;
};
