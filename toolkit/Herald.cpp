#include "Herald.h"

#include <QAccessible>
#include <QWidget>

THerald::THerald(QWidget* window) : QObject(window)
{
    setObjectName(QStringLiteral("herald"));
}

THerald* THerald::Of(const QWidget* window)
{
    return window ? window->findChild<THerald*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void THerald::Say(const QString& text)
{
    text_ = text;
    Appear(false);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A reader keeps the name that it read or was told, and Orca 48 speaks
    // that one as the notification appears: it is told the new one. Qt 6.8
    // sends the new name with the change; Qt 6.4 sent a reference to the
    // object in its place, which a reader would take for the name.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
#endif
    Appear(true);
    emit Said(text);
}

void THerald::Appear(bool speaking)
{
    speaking_ = speaking;
    QAccessibleEvent event(this, speaking ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
}
