#include "MouseStandIn.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace standin {

namespace {

QPointer<QWidget> held;
QPoint heldAt;  // where the button went down, in the held control

// The stand-in is a mouse of its own. Qt keeps the place of each mouse's
// pointer as its events pass; a stand-in's event that borrowed the real
// mouse would move that mouse's pointer under an event of the real mouse
// that is on its way, which then lands elsewhere (a real press that lets go
// of what the stand-in holds gave the focus to no control).
const QPointingDevice* StandInMouse()
{
    static const QPointingDevice mouse(QStringLiteral("stand-in mouse"), 1, QInputDevice::DeviceType::Mouse,
                                       QPointingDevice::PointerType::Generic,
                                       QInputDevice::Capability::Position, 1, 3);
    return &mouse;
}

// The button pressed or released at a point of the control, sent as the
// mouse's own events are.
void SendButton(QWidget* w, QEvent::Type type, QPointF local)
{
    const QPointF inWindow = w->mapTo(w->window(), local);
    const QPointF global = w->mapToGlobal(local);
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(type, local, inWindow, global, Qt::LeftButton, buttons, Qt::NoModifier, StandInMouse());
    QCoreApplication::sendEvent(w, &e);
}

// Where the mouse reaches a control: where it can be seen, not where a
// panel that lies over it (the info panel) covers it; its middle if the
// mouse reaches that, else the first point of it that it reaches.
std::optional<QPoint> Reachable(QWidget* w)
{
    if (!w->isVisible() || !w->isEnabled())
        return std::nullopt;
    QWidget* window = w->window();
    const auto seen = [w, window](QPoint p) { return window->childAt(w->mapTo(window, p)) == w; };
    if (seen(w->rect().center()))
        return w->rect().center();
    for (int y = 0; y < w->height(); y += 2)
        for (int x = 0; x < w->width(); x += 2)
            if (seen({x, y}))
                return QPoint(x, y);
    return std::nullopt;
}

// What ends a hold from outside, as it ends the mouse's. A real press of a
// mouse button lets go of what is held first, as one mouse cannot hold two
// controls. A held control that is hidden, itself or with the panel that
// holds it, is gone from under the button: Qt gives a control hidden under
// the mouse's button no release, and neither does the stand-in, so that
// letting go clicks nothing, not even a control shown again in its place.
class HoldWatcher : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (!held)
            return false;
        if (e->spontaneous() && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick))
            LetGo();
        else if (e->type() == QEvent::Hide && watched == held)
            held = nullptr;
        return false;
    }
};

void WatchHolds()
{
    static HoldWatcher watcher;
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
    const std::optional<QPoint> at = w ? Reachable(w) : std::nullopt;
    if (!at)
        return false;
    WatchHolds();
    held = w;
    heldAt = *at;
    SendButton(w, QEvent::MouseButtonPress, heldAt);
    return true;
}

void Release(QWidget* control)
{
    if (!control || held != control)
        return;
    held = nullptr;
    SendButton(control, QEvent::MouseButtonRelease, heldAt);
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
