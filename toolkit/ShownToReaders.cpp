#include "ShownToReaders.h"

#include "Controls.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>
#include <unordered_map>

namespace accessible {

namespace {

// Qt's bridge to the accessibility bus: its connection, and the paths it
// gives the objects that it publishes there.
const QString kBridge = QStringLiteral("a11y");
const QString kObjectPath = QStringLiteral("/org/a11y/atspi/accessible/");

// A reference to an object on the bus, as the bus's events carry it.
struct ObjectReference
{
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ObjectReference& reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ObjectReference& reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

}  // namespace

}  // namespace accessible

Q_DECLARE_METATYPE(accessible::ObjectReference)

namespace accessible {

namespace {

// What each control showed when it was last looked at.
std::unordered_map<const QWidget*, bool>& Told()
{
    static std::unordered_map<const QWidget*, bool> told;
    return told;
}

void SendState(QDBusConnection& bus, QWidget* control, const char* state, bool on)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!iface)
        return;
    const QString path = kObjectPath + QString::number(QAccessible::uniqueId(iface));
    QDBusMessage event = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                    QStringLiteral("StateChanged"));
    const ObjectReference application{bus.baseService(), QDBusObjectPath(kObjectPath + QStringLiteral("root"))};
    event << QString::fromLatin1(state) << int(on) << 0 << QVariant::fromValue(QDBusVariant(0))
          << QVariant::fromValue(application);
    bus.send(event);
}

// A reader that comes asks for the states itself: what the controls show
// then is what it was told.
class Baseline : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (dynamic_cast<TControl*>(window))
                TellShown(window);
    }
};

}  // namespace

void TellShown(QWidget* window)
{
    static Baseline baseline;
    static const bool observing = [] {
        QAccessible::installActivationObserver(&baseline);
        return true;
    }();
    Q_UNUSED(observing);

    auto& told = Told();
    // Until a reader listens nothing is kept (and nothing looked up: this
    // runs after every handler).
    if (!QAccessible::isActive()) {
        told.clear();
        return;
    }
    QDBusConnection bus(kBridge);
    if (!bus.isConnected()) {
        told.clear();
        return;
    }
    static const bool registered = [] {
        qDBusRegisterMetaType<ObjectReference>();
        return true;
    }();
    Q_UNUSED(registered);

    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!dynamic_cast<TControl*>(w))
            continue;
        const bool shown = w->isVisible();
        const auto [place, first] = told.try_emplace(w, shown);
        if (first) {
            QObject::connect(w, &QObject::destroyed, [w] { Told().erase(w); });
            continue;
        }
        if (place->second == shown)
            continue;
        place->second = shown;
        SendState(bus, w, "visible", shown);
        SendState(bus, w, "showing", shown);
    }
}

}  // namespace accessible
