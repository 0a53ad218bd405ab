#include "MouseStandIn.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace standin {

namespace {

QPointer<QWidget> held;

// The button pressed or released at a point of the control, sent as the
// mouse's own events are.
void SendButton(QWidget* w, QEvent::Type type, QPointF local)
{
    const QPointF inWindow = w->mapTo(w->window(), local);
    const QPointF global = w->mapToGlobal(local);
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(type, local, inWindow, global, Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

QPointF Middle(const QWidget* w)
{
    return QRectF(w->rect()).center();
}

// The mouse reaches a control where it can be seen: not where a panel that
// lies over it (the info panel) covers it.
bool Reachable(QWidget* w)
{
    if (!w->isVisible() || !w->isEnabled())
        return false;
    QWidget* window = w->window();
    const QPoint middle = w->mapTo(window, w->rect().center());
    return window->childAt(middle) == w;
}

// A real press of a mouse button lets go of what is held first, as one
// mouse cannot hold two controls.
class LetGoOnRealPress : public QObject
{
protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (held && e->spontaneous() &&
            (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick))
            LetGo();
        return false;
    }
};

void WatchRealPresses()
{
    static LetGoOnRealPress watcher;
    static bool watching = false;
    if (!watching && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(&watcher);
        watching = true;
    }
}

}  // namespace

bool Press(QWidget* control)
{
    QPointer<QWidget> w = control;
    LetGo();
    if (!w || !Reachable(w))
        return false;
    WatchRealPresses();
    held = w;
    SendButton(w, QEvent::MouseButtonPress, Middle(w));
    return true;
}

void Release(QWidget* control)
{
    if (!control || held != control)
        return;
    held = nullptr;
    SendButton(control, QEvent::MouseButtonRelease, Middle(control));
}

void LetGo()
{
    QPointer<QWidget> w = held;
    held = nullptr;
    // Just outside the control's top left corner: the control hears its
    // button come up, but no click.
    if (w)
        SendButton(w, QEvent::MouseButtonRelease, QPointF(-1, -1));
}

QWidget* Held()
{
    return held;
}

}  // namespace standin
