#include "AccessibleInterfaces.h"

#include "Herald.h"
#include "Labels.h"
#include "MouseStandIn.h"
#include "Panels.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <set>
#include <vector>

namespace accessible {

namespace {

const QString kPress = QAccessibleActionInterface::pressAction();
const QString kRelease = QStringLiteral("Release");

// Interfaces read the words at each question, so words set later also hold for interfaces made
// earlier. Until SetActionWords runs, all of them are empty.
ActionWords& Words()
{
    static ActionWords words;
    return words;
}

// A click is reported on release; a control without a click handler that
// answers the button itself is held: what it shows lasts until release.
bool IsClicked(const TControl& c)
{
    return bool(c.OnClick);
}

// Never true together with IsClicked: a control with both a mouse-down and a click handler counts
// as clicked, so its press is followed by a release. With none of the three handlers it is
// neither, and keeps its plain role.
bool IsHeld(const TControl& c)
{
    return !c.OnClick && (c.OnMouseDown || c.OnMouseUp);
}

class ControlInterface;
// Holds the interfaces without owning them: the constructor enters each one and the destructor
// takes it out.
std::set<ControlInterface*>& LiveInterfaces()
{
    static std::set<ControlInterface*> live;
    return live;
}

// A label or picture of the toolkit.
class ControlInterface : public QAccessibleWidget
{
public:
    // Records the name and caption of this moment, so that AnnounceName reports only what changes
    // afterwards. The call of text() runs this class's own version, even during construction.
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
        // Worked out anew each time, because a handler may be set or removed while the interface
        // lives.
        return IsClicked(*control_) || IsHeld(*control_) ? QAccessible::Button : plainRole_;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        // A name set on the widget wins over the caption and is given even while the widget is
        // hidden. Only the caption depends on visibility.
        const QString own = widget()->accessibleName();
        if (!own.isEmpty())
            return own;
        // What is not shown is not read: a hidden solution stays unknown.
        return widget()->isVisible() ? Caption().simplified() : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (standin::Held() == widget())
            s.pressed = true;
        return s;
    }

    QStringList actionNames() const override
    {
        if (IsClicked(*control_))
            return {kPress};
        if (IsHeld(*control_))
            return {kPress, kRelease};
        return {};
    }

    QString localizedActionName(const QString& action) const override
    {
        // The same action has two wordings: for a held control it only starts something that
        // "Release" ends, for a clicked one it is the whole click.
        if (action == kPress)
            return IsHeld(*control_) ? Words().press : Words().click;
        if (action == kRelease)
            return Words().release;
        return QAccessibleWidget::localizedActionName(action);
    }

    QString localizedActionDescription(const QString& action) const override
    {
        if (action == kPress)
            return IsHeld(*control_) ? Words().pressHelp : Words().clickHelp;
        if (action == kRelease)
            return Words().releaseHelp;
        return QAccessibleWidget::localizedActionDescription(action);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void doAction(const QString& action) override
    {
        QWidget* w = widget();
        if (action == kPress && (IsClicked(*control_) || IsHeld(*control_))) {
            if (standin::Press(w) && !IsHeld(*control_))
                standin::Release(w);
        } else if (action == kRelease) {
            standin::Release(w);
        }
    }

    // Sends a name change only when the caption is the same as last time. A label with caption
    // "12" that becomes visible goes from the name "" to "12" and is announced; one whose caption
    // goes from "12" to "15" is not, since Qt reports that itself. Both values are recorded either
    // way, so no change is reported late.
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

// The form: the one window, with its herald after its controls.
class WindowInterface : public QAccessibleWidget
{
public:
    explicit WindowInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}

    // The herald counts as one child more than Qt finds. With 4 ordinary children the count is 5,
    // they keep the indexes 0 to 3 and the herald has index 4. child() and indexOfChild() must
    // keep to the same numbering.
    int childCount() const override { return QAccessibleWidget::childCount() + (Herald() ? 1 : 0); }

    QAccessibleInterface* child(int index) const override
    {
        if (THerald* herald = Herald(); herald && index == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(herald);
        return QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Compared by object, not by interface pointer, so any interface of the herald is
        // recognised.
        if (THerald* herald = Herald(); herald && child && child->object() == herald)
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    THerald* Herald() const { return THerald::Of(widget()); }
};

// The herald: a notification that a reader speaks as it appears. It has no
// place on the screen.
class HeraldInterface : public QAccessibleObject
{
public:
    explicit HeraldInterface(THerald* herald) : QAccessibleObject(herald) {}

    QAccessibleInterface* parent() const override
    {
        // Names the window as parent, matching the window's own list of children, so that a reader
        // can walk the tree both ways.
        return QAccessible::queryAccessibleInterface(Herald()->parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? Herald()->Text() : QString(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        // Invisible except while the herald speaks.
        s.invisible = !Herald()->Speaking();
        return s;
    }

private:
    THerald* Herald() const { return static_cast<THerald*>(object()); }
};

// Marks a control that a reader may read but not work.
constexpr char kLocked[] = "lockedForReaders";

// A locked check box or radio button: its name and whether it is checked,
// and no action.
class LockedChoiceInterface : public QAccessibleWidget
{
public:
    // The role is settled once, here: a button that is autoExclusive at this moment is a radio
    // button, any other a check box.
    explicit LockedChoiceInterface(QAbstractButton* b)
        : QAccessibleWidget(b, b->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        // Without a name from Qt's interface the button's own text serves, less its shortcut mark:
        // "&Yes" is read as "Yes".
        if (t == QAccessible::Name && text.isEmpty())
            text = Button()->text().remove(u'&');
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->isChecked();
        return s;
    }

    QStringList actionNames() const override { return {}; }
    // Empty as well as unlisted, because a reader can ask for an action by name without looking at
    // the list first.
    void doAction(const QString&) override {}

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A locked edit box: its name and its text to read, and no editing.
class LockedBoxInterface : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit LockedBoxInterface(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    // Offers the text interface but no editable one. The cast is needed because the class has two
    // bases, and the caller expects the address of the text part.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? Box()->text() : QAccessibleWidget::text(t);
    }
    // Without this the base class would decide what a reader's new text does; here it is dropped.
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = true;
        return s;
    }

    QStringList actionNames() const override { return {}; }
    void doAction(const QString&) override {}

    // The text, to read; the caret and the selection stay as they are.
    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive: for "abcd", offsets 1 and 3 give mid(1, 2), which is "bc".
        return Box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Box()->text().size()); }
    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int) override {}
    // Reports an empty range, in keeping with the selection count of 0.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // A limit is a word of a few characters: each of them is placed at the
    // box as a whole.
    QRect characterRect(int offset) const override
    {
        // For a text of 3 characters the offsets 0 to 2 give the box's rectangle, and 3 or a
        // negative one gives an empty rectangle.
        return offset >= 0 && offset < characterCount() ? rect() : QRect();
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        // The point comes in screen coordinates, while the box looks up positions in its own.
        return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        // The whole text is one run without attributes, so a reader has no further run to ask for.
        return QString();
    }

private:
    QLineEdit* Box() const { return static_cast<QLineEdit*>(widget()); }
};

// Only buttons and line edits have a locked form. For anything else the null result leaves the
// object to Qt's own interfaces.
QAccessibleInterface* MakeLockedInterface(QObject* object)
{
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        return new LockedChoiceInterface(button);
    if (auto* box = qobject_cast<QLineEdit*>(object))
        return new LockedBoxInterface(box);
    return nullptr;
}

bool IsLockedInterface(QAccessibleInterface* iface)
{
    return dynamic_cast<LockedChoiceInterface*>(iface) || dynamic_cast<LockedBoxInterface*>(iface);
}

// The order of the tests matters. The lock comes before the types, so a locked control cannot get
// a working interface, and panels come before the general TControl test, which takes only windows.
// Null means that Qt makes its own interface.
QAccessibleInterface* MakeInterface(const QString&, QObject* object)
{
    if (auto* herald = qobject_cast<THerald*>(object))
        return new HeraldInterface(herald);
    if (object->property(kLocked).toBool())
        return MakeLockedInterface(object);
    // Only whole controls: while a control is being made or destroyed it is
    // no control of this toolkit yet, or any more.
    if (auto* label = dynamic_cast<TLabel*>(object))
        return new ControlInterface(label, label, label, QAccessible::StaticText);
    if (auto* picture = dynamic_cast<TImage*>(object))
        return new ControlInterface(picture, picture, nullptr, QAccessible::Graphic);
    if (auto* panel = dynamic_cast<TPanel*>(object))
        return new QAccessibleWidget(panel, QAccessible::Pane);
    if (auto* control = dynamic_cast<TControl*>(object); control && control->Widget()->isWindow())
        return new WindowInterface(control->Widget());
    return nullptr;
}

}  // namespace

void InstallInterfaces()
{
    // A second call must not add the factory again.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&MakeInterface);
}

void SetActionWords(ActionWords words)
{
    Words() = std::move(words);
}

void Lock(QWidget* control)
{
    // Set before the query below, which may itself create the interface: MakeInterface then
    // already sees the lock and returns the locked kind, and nothing has to be deleted.
    control->setProperty(kLocked, true);
    // Qt may have made its own interface for the control already, which
    // would then stay: it goes, and the next one asked for is the locked one.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (iface && !IsLockedInterface(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void AnnounceLabelNames()
{
    // Walks a copy, so an interface that is made while an event is handled enters the set without
    // joining this round. It has just recorded its name and has nothing to announce.
    for (ControlInterface* iface : std::vector<ControlInterface*>(LiveInterfaces().begin(), LiveInterfaces().end()))
        iface->AnnounceName();
}

}  // namespace accessible
