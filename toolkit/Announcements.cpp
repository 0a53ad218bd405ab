/*
 * Keeps three lists of text sources, for names, descriptions and announcements, each entry tied to
 * a widget by a guarded pointer. Describe, Name and AnnounceOnChange add to them. Update drops the
 * entries of destroyed widgets, calls the sources, writes names and descriptions to the widgets
 * and lets the window's herald say which subjects changed.
 */
#include "Announcements.h"

#include "AccessibleInterfaces.h"
#include "Herald.h"
#include "ShownToReaders.h"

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

struct Naming
{
    QPointer<QWidget> control;
    TextSource source;
};

std::vector<Naming>& Names()
{
    static std::vector<Naming> names;
    return names;
}

struct Announcement
{
    QPointer<QWidget> owner;
    TextSource subject;
    TextSource words;
    QString last;  // the subject as it was
};

std::vector<Announcement>& Announcements()
{
    static std::vector<Announcement> announcements;
    return announcements;
}

// Whether the application had the focus after the last handler.
bool hadFocus = false;

// Empty parts leave no gap: "Wrong", "" and "Try again" become "Wrong. Try again".
QString Joined(const std::vector<TextSource>& parts)
{
    QStringList texts;
    for (const TextSource& part : parts)
        if (QString text = part(); !text.isEmpty())
            texts << text;
    return texts.join(QStringLiteral(". "));
}

// Sets the name only when it differs, so an unchanged one causes no event. The control must still
// exist; UpdateNames sees to that.
void UpdateName(const Naming& n)
{
    if (const QString name = n.source(); n.control->accessibleName() != name)
        n.control->setAccessibleName(name);
}

void UpdateNames()
{
    auto& names = Names();
    std::erase_if(names, [](const Naming& n) { return n.control.isNull(); });
    for (const Naming& n : names)
        UpdateName(n);
}

void UpdateDescriptions()
{
    auto& descriptions = Descriptions();
    // Done before any source is called, so the source of a destroyed control does not run.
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
    // One entry for each control: a further call adds a part after the earlier ones, which gives
    // the reading order.
    for (Description& d : descriptions) {
        if (d.control == control) {
            d.parts.push_back(std::move(source));
            return;
        }
    }
    descriptions.push_back({control, {std::move(source)}});
}

void Name(QWidget* control, TextSource source)
{
    Names().push_back({control, std::move(source)});
    UpdateName(Names().back());
}

void AnnounceOnChange(QWidget* owner, TextSource subject, TextSource words)
{
    // Taken before the source is moved into the list. The present state counts as known, so only a
    // later change is said.
    QString now = subject();
    if (!words)
        words = subject;
    Announcements().push_back({owner, std::move(subject), std::move(words), std::move(now)});
}

void Update()
{
    // Kept up to date whether a reader listens or not, so that one that
    // comes later finds them so; what is said meanwhile is heard by none.
    UpdateNames();
    UpdateDescriptions();
    AnnounceLabelNames();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (THerald::Of(window))
            TellShown(window);

    // Must be worked out before hadFocus is overwritten on the next line.
    const bool focusArrived = !hadFocus && QApplication::focusWidget();
    hadFocus = QApplication::focusWidget();

    auto& announcements = Announcements();
    std::erase_if(announcements, [](const Announcement& a) { return a.owner.isNull(); });
    QStringList said;
    THerald* herald = nullptr;
    for (Announcement& a : announcements) {
        QString now = a.subject();
        if (now == a.last)
            continue;
        // Recorded even if nothing is said, because the text is empty or the focus has just
        // arrived. So "A", then "", then "A" again is said anew, and a change that was held back
        // is not repeated later.
        a.last = std::move(now);
        if (!a.last.isEmpty()) {
            said << a.words();
            herald = THerald::Of(a.owner->window());
        }
    }
    if (!said.isEmpty() && herald && !focusArrived)
        herald->Say(said.join(QStringLiteral(". ")));
}

}  // namespace accessible
