// The application object and the form: creation and activation events,
// the window frame, and the keyboard rules of the window (Enter goes to
// the default buttons, Tab walks the tab stops).
#pragma once

#include "Controls.h"

#include <QHash>
#include <QString>
#include <exception>
#include <functional>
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

    // Builds the window from its tables: the frame, then each table of
    // controls, whose rows are in stacking order within their parent.
    void LoadFrame(const FormRow& form);
    void LoadControls(std::span<const ControlRow> rows);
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

class TApplication
{
public:
    // How long a tooltip stays up before it hides itself, in milliseconds.
    int HintHidePause = 2500;

    void Initialize();
    template <class T>
    void CreateForm(T*& form)
    {
        form = new T();
        mainForm_ = form;
        forgetMainForm_ = [&form] { form = nullptr; };
        form->ShowCentred();
    }
    // Runs the message loop until the program is told to end; then the main
    // form and its controls are destroyed.
    int Run();
    void Terminate();

    // An error that escapes an event handler: shown in a message box with
    // its text, after which the message loop goes on.
    void HandleException(const std::exception& e);
    // Replaces the message box (tests watch with it); empty restores it.
    std::function<void(const QString& message)> OnShowException;

    template <class F>
    void Guard(F&& handler)
    {
        try {
            handler();
        } catch (const std::exception& e) {
            HandleException(e);
        }
    }

private:
    TForm* mainForm_ = nullptr;
    std::function<void()> forgetMainForm_;
};

extern TApplication* const Application;
