#include "Announcements.h"

#include "AccessibleInterfaces.h"
#include "Herald.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace accessible {

namespace {

struct Description
{
    QPointer<QWidget> control;
    std::vector<TextSource> parts;
};

std::vector<Description>& Descriptions()
{
    static std::vector<Description> descriptions;
    return descriptions;
}

struct Announcement
{
    QPointer<QWidget> owner;
    TextSource source;
    QString last;
};

std::vector<Announcement>& Announcements()
{
    static std::vector<Announcement> announcements;
    return announcements;
}

// The focus as a reader last heard of it.
QPointer<QWidget> lastFocus;

// A reader that comes later finds the texts up to date; what changed before
// it came is not said.
bool catchingUp = false;

class CatchUp : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        catchingUp = true;
        Update();
        catchingUp = false;
    }
};

QString Joined(const std::vector<TextSource>& parts)
{
    QStringList texts;
    for (const TextSource& part : parts)
        if (QString text = part(); !text.isEmpty())
            texts << text;
    return texts.join(QStringLiteral(". "));
}

void UpdateDescriptions()
{
    auto& descriptions = Descriptions();
    std::erase_if(descriptions, [](const Description& d) { return d.control.isNull(); });
    for (const Description& d : descriptions) {
        if (const QString text = Joined(d.parts); d.control->accessibleDescription() != text)
            d.control->setAccessibleDescription(text);
    }
}

}  // namespace

void Describe(QWidget* control, TextSource source)
{
    auto& descriptions = Descriptions();
    for (Description& d : descriptions) {
        if (d.control == control) {
            d.parts.push_back(std::move(source));
            return;
        }
    }
    descriptions.push_back({control, {std::move(source)}});
}

void AnnounceOnChange(QWidget* owner, TextSource source)
{
    QString now = source();
    Announcements().push_back({owner, std::move(source), std::move(now)});
}

void Update()
{
    static CatchUp catchUp;
    static bool observing = false;
    if (!observing) {
        QAccessible::installActivationObserver(&catchUp);
        observing = true;
    }
    // Without a reader nothing is kept: the texts are brought up to date
    // when one comes.
    if (!QAccessible::isActive())
        return;
    UpdateDescriptions();
    AnnounceLabelNames();

    QWidget* focus = QApplication::focusWidget();
    const bool focusMoved = focus != lastFocus;
    lastFocus = focus;

    auto& announcements = Announcements();
    std::erase_if(announcements, [](const Announcement& a) { return a.owner.isNull(); });
    QStringList changed;
    THerald* herald = nullptr;
    for (Announcement& a : announcements) {
        QString now = a.source();
        if (now == a.last)
            continue;
        a.last = std::move(now);
        if (!a.last.isEmpty()) {
            changed << a.last;
            herald = THerald::Of(a.owner->window());
        }
    }
    if (!changed.isEmpty() && herald && !focusMoved && !catchingUp)
        herald->Say(changed.join(QStringLiteral(". ")));
}

}  // namespace accessible
