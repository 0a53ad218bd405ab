// The application object: start-up, the tooltip pause, the main form, the
// message loop, and the default handling of an error that escapes an event
// handler.
#pragma once

#include <QString>
#include <exception>
#include <functional>

class QWidget;

class TApplication
{
public:
    // How long a tooltip stays up before it hides itself, in milliseconds.
    int HintHidePause = 2500;

    void Initialize();
    // Creates the main form and shows it centred on the screen.
    template <class T>
    void CreateForm(T*& form)
    {
        CreateForm(form, [](T&) {});
    }
    // The same, with a step that prepares the form between its creation and
    // its showing.
    template <class T, class Prepare>
    void CreateForm(T*& form, Prepare&& prepare)
    {
        form = new T();
        SetMainForm(form, [&form] { form = nullptr; });
        prepare(*form);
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

    // Runs after the outermost handler has run: what a handler changed is
    // then complete (the screen-reader support announces it).
    std::function<void()> OnHandlersDone;

    template <class F>
    void Guard(F&& handler)
    {
        {
            const Nesting nesting(handling_);
            try {
                handler();
            } catch (const std::exception& e) {
                HandleException(e);
            }
        }
        if (handling_ == 0 && OnHandlersDone)
            OnHandlersDone();
    }

private:
    void SetMainForm(QWidget* form, std::function<void()> forget);

    struct Nesting
    {
        explicit Nesting(int& depth) : depth_(++depth) {}
        ~Nesting() { --depth_; }
        int& depth_;
    };
    int handling_ = 0;  // handlers running, one inside another

    QWidget* mainForm_ = nullptr;
    std::function<void()> forgetMainForm_;
};

extern TApplication* const Application;
