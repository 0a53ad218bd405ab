// What every control of the window shares, whatever its kind: each control
// is the Qt widget of its kind underneath (Labels.h, TextBoxes.h, Buttons.h,
// Panels.h), with the events and rules that the form relies on:
//  - pointer movement is reported to the topmost visible control under the
//    pointer only, never passed on to its parent;
//  - a press captures the pointer, a click is a left press and release over
//    the same control, and a double click reports one click; a control that
//    a press hides before it arrives takes none of it;
//  - leaving a control for another control of the window runs its exit
//    handler, once, and only after its enter handler; switching to another
//    program and back runs neither;
//  - every handler runs under the application's error handling.
#pragma once

#include "Design.h"
#include "Graphics.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <type_traits>

using TObject = QObject;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

struct TShiftState
{
    Qt::KeyboardModifiers keys;
    Qt::MouseButtons buttons;
    bool doubleClick = false;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyPressEvent = std::function<void(TObject* Sender, QChar& Key)>;

class TControl
{
public:
    explicit TControl(QWidget* self) : self_(self) {}
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    QWidget* Widget() const { return self_; }
    QString Name() const;

    TNotifyEvent OnClick;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TKeyPressEvent OnKeyPress;

    int TabOrder = 0;
    bool TabStop = false;

    // Labels and pictures are drawn on their parent; everything else is a
    // windowed control, always above them.
    virtual bool IsWindowed() const { return true; }
    // Panels and group boxes hold controls but never the focus themselves.
    virtual bool IsContainer() const { return false; }

    bool Visible() const;
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    int Left() const;
    int Top() const;
    void SetLeft(int left);
    void SetTop(int top);

    // The background; a text box draws its text on it too.
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    bool Focused() const;
    void SetFocus();

    // The typeface of the control's text and its colour.
    void SetFont(const TFont& font);

    virtual void Load(const ControlRow& row);

protected:
    void HandleMouseMove(QMouseEvent* e);
    void HandleMousePress(QMouseEvent* e, bool doubleClick);
    // A press takes the focus before it arrives, and the exit handler of
    // the control that had it may hide the pressed control meanwhile. The
    // press then goes nowhere: a button that took it would be held down,
    // unseen, until some later release over it clicked it.
    bool HiddenByItsOwnPress(QMouseEvent* e) const;
    void HandleMouseRelease(QMouseEvent* e);
    // What the key-press handler made of a typed character.
    enum class KeyOutcome { Unchanged, Taken, Replaced };
    KeyOutcome HandleKeyPress(QKeyEvent* e, QChar& key);
    void HandleFocusIn(QFocusEvent* e);
    void HandleFocusOut(QFocusEvent* e);
    bool HandleToolTip(QEvent* e);
    void Fire(const TNotifyEvent& event);

    // Buttons report clicks through Qt's own signals instead.
    virtual bool ClicksOnRelease() const { return true; }

private:
    QWidget* self_;
    TColor color_{};
    bool pressed_ = false;
};

template <class Base>
class TControlOf : public Base, public TControl
{
public:
    explicit TControlOf(QWidget* parent) : Base(parent), TControl(this) { this->setMouseTracking(true); }

protected:
    static constexpr bool kTextWidget =
        std::is_base_of_v<QLineEdit, Base> || std::is_base_of_v<QAbstractScrollArea, Base>;

    bool event(QEvent* e) override { return HandleToolTip(e) || Base::event(e); }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        Base::mouseMoveEvent(e);
        HandleMouseMove(e);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (HiddenByItsOwnPress(e))
            return;
        Base::mousePressEvent(e);
        HandleMousePress(e, false);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (HiddenByItsOwnPress(e))
            return;
        // Qt's default turns the second press into another press; here it
        // reports a mouse-down but no second click.
        if constexpr (kTextWidget)
            Base::mouseDoubleClickEvent(e);
        HandleMousePress(e, true);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        Base::mouseReleaseEvent(e);
        HandleMouseRelease(e);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        QChar key;
        switch (HandleKeyPress(e, key)) {
        case KeyOutcome::Unchanged:
            Base::keyPressEvent(e);
            break;
        case KeyOutcome::Taken:
            break;
        case KeyOutcome::Replaced: {
            // The handler typed another character in place of this one.
            QKeyEvent replaced(QEvent::KeyPress, 0, e->modifiers(), QString(key));
            Base::keyPressEvent(&replaced);
            e->setAccepted(replaced.isAccepted());
            break;
        }
        }
    }
    void focusInEvent(QFocusEvent* e) override
    {
        Base::focusInEvent(e);
        HandleFocusIn(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        Base::focusOutEvent(e);
        HandleFocusOut(e);
    }
};
