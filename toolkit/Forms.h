// The form: its creation and activation events, the window frame, the
// keyboard rules of the window (Enter goes to the default buttons, Tab
// walks the tab stops, a few keys stand for the mouse on a control, one
// shows the help of the focused control), and what a screen reader is told
// of it.
#pragma once

#include "Application.h"
#include "Buttons.h"
#include "Controls.h"
#include "Labels.h"
#include "Panels.h"
#include "TextBoxes.h"

#include <QHash>
#include <QPointer>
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

    // A key that stands for the left mouse button over a control, for
    // whoever works without the mouse: the control is pressed with the key
    // and released with it, and the key's repeats while it is held change
    // nothing. The key goes no further, whatever has the focus. With Ctrl
    // or Alt it is another key, unless they belong to it.
    void AddMouseKey(QKeyCombination keys, QWidget* control);

    // A key that puts the help of the focused control into the help pane,
    // as the pointer over that control does, and has the window say it (or
    // `none` when the pane stays empty). A control without help of its own
    // gives that of `helpOf` in its place where one is given, else that of
    // the nearest panel around it that has help.
    void SetHelpKey(Qt::Key key, TRichEdit* pane, QString none);
    void HelpOf(QWidget* control, TControl* helpOf);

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

    struct MouseKeyRow
    {
        QKeyCombination keys;
        QPointer<QWidget> control;
    };
    bool MouseKey(const QKeyEvent& key, const MouseKeyRow& row);
    void HelpForFocus(QWidget* focus);
    bool ClickDefaultButton();
    bool TakesEnterFromDefaultButton(QWidget* focus) const;
    void CollectTabOrder(QWidget* parent, std::vector<TabPlace>& order) const;
    bool ShownInForm(const QWidget* w) const;

    QHash<QString, TControl*> controls_;
    std::vector<TBitBtn*> defaultButtons_;
    std::vector<MouseKeyRow> mouseKeys_;
    int keyHolding_ = 0;  // the mouse key that holds its control down
    Qt::Key helpKey_ = Qt::Key_unknown;
    QPointer<TRichEdit> helpPane_;
    QString noHelp_;
    QHash<QWidget*, TControl*> helpOf_;
};
