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
#include <utility>

namespace accessible {

namespace {

// Qt has no event for the "visible" state, so that state is sent as Qt's
// bridge to the accessibility bus sends the others, on its own connection,
// with what neither Qt nor the bus makes public (read in the sources of Qt
// 6.4.2 and 6.8.2, and alike in both):
//  - the connection's name, "a11y" (QAtSpiDBusConnection::connectA11yBus);
//  - the path of each object, its accessible id after kObjectPath, and
//    "root" there for the application (AtSpiAdaptor::pathForInterface);
//  - the layout of the message (AtSpiAdaptor::notifyStateChange): a signal
//    StateChanged of org.a11y.atspi.Event.Object from the object's path,
//    with the state's name, 1 or 0, 0, a variant holding the reference to
//    the object, and the reference to the application.
// Should a Qt update rename the connection, the program warns once on
// standard error, and the test screen_reader fails.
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

// Tells readers the state "visible" of a control, which Qt leaves out.
void SendVisible(QDBusConnection& bus, QWidget* control, bool visible)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!iface)
        return;
    const QString path = kObjectPath + QString::number(QAccessible::uniqueId(iface));
    QDBusMessage event = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                    QStringLiteral("StateChanged"));
    const ObjectReference object{bus.baseService(), QDBusObjectPath(path)};
    const ObjectReference application{bus.baseService(), QDBusObjectPath(kObjectPath + QStringLiteral("root"))};
    event << QStringLiteral("visible") << int(visible) << 0 << QVariant::fromValue(QDBusVariant(QVariant::fromValue(object)))
          << QVariant::fromValue(application);
    bus.send(event);
}

// Tells readers the state "showing" of a control, which Qt tells of a
// control that is shown or hidden itself, but not of the controls on it.
void SendShowing(QWidget* control, bool showing)
{
    QAccessibleEvent event(control, showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
}

// Qt's connection to the accessibility bus; not connected, with a warning
// the first time, when Qt keeps it under another name.
QDBusConnection Bridge()
{
    QDBusConnection bus(kBridge);
    static bool warned = false;
    if (bus.name().isEmpty() && !std::exchange(warned, true))
        qWarning("Qt's connection to the accessibility bus (\"%s\") was not found: screen readers are not told "
                 "which controls became visible",
                 qPrintable(kBridge));
    return bus;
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
    QDBusConnection bus = Bridge();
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
        SendVisible(bus, w, shown);
        SendShowing(w, shown);
    }
}

}  // namespace accessible
