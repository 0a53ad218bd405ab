// A form of the toolkit shown as the program shows its window: the
// application prepared as at start-up, the form centred on the screen and
// active, its controls found by their names, and their points given in the
// window's coordinates for QTest's window overloads, which hit-test and
// grab as real input does. The program's window (WindowTest.h) and the
// toolkit's own test form (toolkit/TestForm.h) are both shown so.
#pragma once

#include "toolkit/Application.h"
#include "toolkit/Forms.h"

#include <QApplication>
#include <QTest>
#include <memory>

template <class Form>
class ShownForm
{
public:
    static constexpr QPoint kCentre{-1, -1};

    Form& form() const { return *form_; }
    Form* operator->() const { return form_.get(); }
    QWindow* window() const { return form_->windowHandle(); }

    // A control by its name; the test program stops when there is none.
    template <class T = TControl>
    T* find(const QString& name) const
    {
        T* control = form_->template Find<T>(name);
        if (!control)
            qFatal("no control named %s", qPrintable(name));
        return control;
    }
    QWidget* widget(const QString& name) const { return find(name)->Widget(); }

    // A point of a control in the window's coordinates, its centre unless
    // told.
    QPoint at(const QWidget* w, QPoint local = kCentre) const
    {
        return w->mapTo(form_.get(), local == kCentre ? w->rect().center() : local);
    }
    QPoint at(const QString& name, QPoint local = kCentre) const { return at(widget(name), local); }

protected:
    // The application as the program prepares it before it makes its window.
    ShownForm()
    {
        Application->Initialize();
        Application->HintHidePause = 5000;
    }

    // Shows the form made meanwhile centred on the screen and gives it the
    // focus, as the window system does with a new window.
    void ShowAndActivate()
    {
        form_->ShowCentred();
        form_->activateWindow();
        QApplication::setActiveWindow(form_.get());
        if (!QTest::qWaitForWindowActive(form_.get()))
            qWarning("the test window did not become active");
    }

    std::unique_ptr<Form> form_;
};
