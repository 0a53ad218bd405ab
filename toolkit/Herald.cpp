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
    Appear(true);
    emit Said(text);
}

void THerald::Appear(bool speaking)
{
    speaking_ = speaking;
    QAccessibleEvent event(this, speaking ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
}
