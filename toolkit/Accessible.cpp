#include "Accessible.h"

#include "Application.h"
#include "Labels.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <set>
#include <vector>

namespace accessible {

namespace {

const QString kRelease = QStringLiteral("Release");

// A label or picture held down by a reader's "Press", until its "Release".
QPointer<QWidget> held;

// A click is reported on release; a control without a click handler that
// answers the button itself is held: what it shows lasts until release.
bool IsClicked(const TControl& c)
{
    return bool(c.OnClick);
}

bool IsHeld(const TControl& c)
{
    return !c.OnClick && (c.OnMouseDown || c.OnMouseUp);
}

// The left button pressed or released in the middle of the control, sent
// through the application as the mouse's own events are, so that the
// control's mouse handling runs the handlers.
void SendButton(QWidget* w, QEvent::Type type)
{
    const QPointF local = QRectF(w->rect()).center();
    const QPointF inWindow = w->mapTo(w->window(), local);
    const QPointF global = w->mapToGlobal(local);
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(type, local, inWindow, global, Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// A mouse holds one control at a time: whatever is held is let go before
// anything else is pressed.
void ReleaseHeld()
{
    QPointer<QWidget> w = held;
    held = nullptr;
    if (w)
        SendButton(w, QEvent::MouseButtonRelease);
}

// A real press of a mouse button lets go of what a reader holds first, as
// one mouse cannot hold two controls.
class LetGoOnPress : public QObject
{
protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (held && e->spontaneous() &&
            (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick))
            ReleaseHeld();
        return false;
    }
};

// A reader that comes finds the texts up to date: Qt's bridge becomes
// active some time after start-up, when it has found the accessibility bus.
class CatchUp : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            Update();
    }
};

class ControlInterface;
std::set<ControlInterface*>& LiveInterfaces()
{
    static std::set<ControlInterface*> live;
    return live;
}

// A label or picture of the toolkit.
class ControlInterface : public QAccessibleWidget
{
public:
    ControlInterface(QWidget* w, TControl* control, QLabel* caption, QAccessible::Role plainRole)
        : QAccessibleWidget(w, plainRole), control_(control), caption_(caption), plainRole_(plainRole)
    {
        announcedName_ = text(QAccessible::Name);
        seenCaption_ = Caption();
        LiveInterfaces().insert(this);
    }
    ~ControlInterface() override { LiveInterfaces().erase(this); }

    QAccessible::Role role() const override
    {
        return IsClicked(*control_) || IsHeld(*control_) ? QAccessible::Button : plainRole_;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString own = widget()->accessibleName();
        if (!own.isEmpty())
            return own;
        // What is not shown is not read: a hidden solution stays unknown.
        return widget()->isVisible() ? Caption().simplified() : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (held == widget())
            s.pressed = true;
        return s;
    }

    QStringList actionNames() const override
    {
        if (IsClicked(*control_))
            return {pressAction()};
        if (IsHeld(*control_))
            return {pressAction(), kRelease};
        return {};
    }

    QString localizedActionName(const QString& action) const override
    {
        if (action == pressAction())
            return IsHeld(*control_) ? QStringLiteral("Indrukken") : QStringLiteral("Klikken");
        if (action == kRelease)
            return QStringLiteral("Loslaten");
        return QAccessibleWidget::localizedActionName(action);
    }

    QString localizedActionDescription(const QString& action) const override
    {
        if (action == pressAction())
            return IsHeld(*control_) ? QStringLiteral("De muisknop indrukken en ingedrukt houden")
                                     : QStringLiteral("Met de muis aanklikken");
        if (action == kRelease)
            return QStringLiteral("De ingedrukte muisknop loslaten");
        return QAccessibleWidget::localizedActionDescription(action);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void doAction(const QString& action) override
    {
        QPointer<QWidget> w = widget();
        if (action == pressAction() && (IsClicked(*control_) || IsHeld(*control_))) {
            // The mouse reaches only what is shown.
            if (!w->isVisible() || !w->isEnabled())
                return;
            ReleaseHeld();
            if (!w)
                return;
            SendButton(w, QEvent::MouseButtonPress);
            if (IsHeld(*control_))
                held = w;
            else if (w)
                SendButton(w, QEvent::MouseButtonRelease);
        } else if (action == kRelease && held == w) {
            ReleaseHeld();
        }
    }

    // Tells a reader of a name that changed other than by a new caption:
    // a label shown or hidden. A new caption Qt announces itself.
    void AnnounceName()
    {
        const QString name = text(QAccessible::Name);
        const QString caption = Caption();
        if (name != announcedName_ && caption == seenCaption_) {
            QAccessibleEvent event(object(), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
        announcedName_ = name;
        seenCaption_ = caption;
    }

private:
    QString Caption() const { return caption_ ? caption_->text() : QString(); }

    TControl* control_;
    QLabel* caption_;  // nullptr for a picture
    QAccessible::Role plainRole_;
    QString announcedName_;
    QString seenCaption_;
};

QAccessibleInterface* MakeInterface(const QString&, QObject* object)
{
    // Only whole controls: while a control is being made or destroyed it is
    // no label or picture of this toolkit yet, or any more.
    if (auto* label = dynamic_cast<TLabel*>(object))
        return new ControlInterface(label, label, label, QAccessible::StaticText);
    if (auto* picture = dynamic_cast<TImage*>(object))
        return new ControlInterface(picture, picture, nullptr, QAccessible::Graphic);
    return nullptr;
}

struct Description
{
    QPointer<QWidget> control;
    TextSource source;
};

std::vector<Description>& Descriptions()
{
    static std::vector<Description> descriptions;
    return descriptions;
}

struct Refocus
{
    QPointer<QWidget> owner;
    TextSource source;
    QString last;
};

std::vector<Refocus>& Refocuses()
{
    static std::vector<Refocus> refocuses;
    return refocuses;
}

}  // namespace

void Install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&MakeInterface);
    static CatchUp catchUp;
    QAccessible::installActivationObserver(&catchUp);
    static LetGoOnPress letGo;
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(&letGo);
    Application->OnHandlersDone = &Update;
}

void Describe(QWidget* control, TextSource source)
{
    Descriptions().push_back({control, std::move(source)});
}

void RefocusOnChange(QWidget* owner, TextSource source)
{
    QString now = source();
    Refocuses().push_back({owner, std::move(source), std::move(now)});
}

void Update()
{
    // Without a reader nothing is kept: the texts are brought up to date
    // when one comes.
    if (!QAccessible::isActive())
        return;
    auto& descriptions = Descriptions();
    std::erase_if(descriptions, [](const Description& d) { return d.control.isNull(); });
    for (const Description& d : descriptions) {
        // Qt announces a new description itself.
        if (const QString text = d.source(); d.control->accessibleDescription() != text)
            d.control->setAccessibleDescription(text);
    }
    bool refocus = false;
    auto& refocuses = Refocuses();
    std::erase_if(refocuses, [](const Refocus& r) { return r.owner.isNull(); });
    for (Refocus& r : refocuses) {
        QString now = r.source();
        if (now != r.last) {
            r.last = std::move(now);
            refocus = true;
        }
    }
    for (ControlInterface* iface : std::vector<ControlInterface*>(LiveInterfaces().begin(), LiveInterfaces().end()))
        iface->AnnounceName();
    if (refocus) {
        if (QWidget* focus = QApplication::focusWidget()) {
            QAccessibleEvent event(focus, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    }
}

}  // namespace accessible
