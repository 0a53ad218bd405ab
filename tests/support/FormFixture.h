// A main window as the program makes it, for tests that drive it with real
// input events.
#pragma once

#include "app/Unit1.h"
#include "toolkit/System.h"

#include <QApplication>
#include <QTest>
#include <memory>

// Reaches the operations that the handlers of the form share.
struct FormProbe
{
    static void NieuweOefening(TForm1& f) { f.NieuweOefening(); }
    static void MaakOptelling(TForm1& f) { f.MaakOptelling(); }
    static void BerekenSplitsing(TForm1& f) { f.BerekenSplitsing(); }
    static void MaakAftrekking(TForm1& f) { f.MaakAftrekking(); }
    static void Controleer(TForm1& f) { f.Controleer(); }
    static void ToonPunten(TForm1& f) { f.ToonPunten(); }
    static void NieuweReeks(TForm1& f) { f.NieuweReeks(); }
    static void PasModelToe(TForm1& f) { f.PasModelToe(); }
};

// Fails the running test when the program would show an error box.
class NoMessageBoxes
{
public:
    NoMessageBoxes()
    {
        Application->OnShowException = [](const QString& message) {
            QTest::qFail(qPrintable(QStringLiteral("message box: ") + message), __FILE__, __LINE__);
        };
    }
    ~NoMessageBoxes() { Application->OnShowException = nullptr; }
};

class FormFixture
{
public:
    // Creates the window as the program does: created, shown centred and
    // activated, so that the first exercise is on screen.
    FormFixture()
    {
        Application->Initialize();
        Application->HintHidePause = 5000;
        form_ = std::make_unique<TForm1>();
        form_->ShowCentred();
        form_->activateWindow();
        QApplication::setActiveWindow(form_.get());
        if (!QTest::qWaitForWindowActive(form_.get()))
            qWarning("the test window did not become active");
    }

    TForm1& form() const { return *form_; }
    TForm1* operator->() const { return form_.get(); }

    template <class T>
    T* find(const char* name) const
    {
        T* control = form_->Find<T>(QString::fromLatin1(name));
        if (!control)
            qFatal("no control named %s", name);
        return control;
    }

    // A point of a control in the window's coordinates, for QTest's window
    // overloads, which hit-test and grab as real input does.
    QPoint at(const QWidget* w, QPoint local = QPoint(-1, -1)) const
    {
        if (local == QPoint(-1, -1))
            local = w->rect().center();
        return w->mapTo(form_.get(), local);
    }
    QWindow* window() const { return form_->windowHandle(); }

private:
    std::unique_ptr<TForm1> form_;
};
