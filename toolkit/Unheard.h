// For a form that is made, worked and thrown away off screen in one go,
// such as the window that draws a worksheet's exercises or a series'
// examples. While an Unheard lives, nothing that happens to any widget is
// told to screen readers. Otherwise a reader hears of every change to
// that form's controls, asks after each of them when they are already
// gone, and is kept busy with thousands of such questions instead of the
// window that its user works in. Nothing runs the event loop meanwhile,
// so no change to a window on the screen can fall in between.
#pragma once

#include <QAccessible>

namespace accessible {

class Unheard
{
public:
    Unheard() : previous_(QAccessible::installUpdateHandler(&Drop)) {}
    ~Unheard() { QAccessible::installUpdateHandler(previous_); }
    Unheard(const Unheard&) = delete;
    Unheard& operator=(const Unheard&) = delete;

private:
    static void Drop(QAccessibleEvent*) {}

    QAccessible::UpdateHandler previous_;
};

}  // namespace accessible
