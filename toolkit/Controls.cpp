#include "Controls.h"

#include "Application.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>

namespace {

// The control whose enter handler ran last and whose exit handler has not
// run since: one for the application, as its keyboard focus is.
QPointer<QWidget> entered;

TShiftState ShiftOf(const QMouseEvent* e, bool doubleClick)
{
    return TShiftState{e->modifiers(), e->buttons(), doubleClick};
}

TMouseButton ButtonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return mbLeft;
    }
}

// Focus that comes and goes with the window's activation, or with a popup,
// is no entering or leaving of a control.
bool MovesWithinWindow(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

void SetRole(QWidget* w, QPalette::ColorRole role, TColor color)
{
    QPalette p = w->palette();
    p.setColor(role, color.ToQColor());
    w->setPalette(p);
}

// Edit boxes and text views draw their text on their base, in the text
// colour, rather than on the window colour.
bool IsTextBox(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

}  // namespace

QString TControl::Name() const
{
    return self_->objectName();
}

bool TControl::Visible() const
{
    return !self_->isHidden();
}

void TControl::SetVisible(bool visible)
{
    // A hidden control cannot keep the focus: the window keeps it itself,
    // with no control focused.
    if (!visible) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && (focus == self_ || self_->isAncestorOf(focus)))
            focus->clearFocus();
    }
    self_->setVisible(visible);
}

int TControl::Left() const
{
    return self_->x();
}

int TControl::Top() const
{
    return self_->y();
}

void TControl::SetLeft(int left)
{
    self_->move(left, self_->y());
}

void TControl::SetTop(int top)
{
    self_->move(self_->x(), top);
}

void TControl::SetColor(TColor color)
{
    color_ = color;
    SetRole(self_, QPalette::Window, color);
    if (IsTextBox(self_))
        SetRole(self_, QPalette::Base, color);
    self_->setAutoFillBackground(true);
}

bool TControl::Focused() const
{
    return self_->hasFocus();
}

void TControl::SetFocus()
{
    self_->setFocus(Qt::OtherFocusReason);
}

void TControl::SetFont(const TFont& font)
{
    self_->setFont(font.ToQFont());
    SetRole(self_, QPalette::WindowText, font.color);
    SetRole(self_, QPalette::ButtonText, font.color);
    // Text boxes draw their text in the Text role; for other controls it
    // would also colour the marks of radio buttons and check boxes.
    if (IsTextBox(self_))
        SetRole(self_, QPalette::Text, font.color);
}

void TControl::Load(const ControlRow& row)
{
    self_->setObjectName(QString::fromLatin1(row.name));
    self_->setGeometry(row.left, row.top, row.width, row.height);
    if (row.font.IsSet())
        SetFont(row.font);
    if (row.color.IsSet())
        SetColor(row.color);
    if (row.cursor != crDefault)
        self_->setCursor(ToCursorShape(row.cursor));
    else if (IsWindowed() && !IsTextBox(self_))
        // A windowed control without a cursor of its own shows the arrow,
        // not its parent's cursor.
        self_->setCursor(Qt::ArrowCursor);
    if (row.hint)
        self_->setToolTip(QString::fromUtf8(row.hint));
    TabOrder = row.tabOrder;
    TabStop = IsWindowed() && !IsContainer() && !(row.options & coNoTabStop);
    if (!IsWindowed() || IsContainer())
        self_->setFocusPolicy(Qt::NoFocus);
    else
        self_->setFocusPolicy(TabStop ? Qt::StrongFocus : Qt::ClickFocus);
    if (row.options & coHidden)
        self_->setVisible(false);
}

void TControl::Fire(const TNotifyEvent& event)
{
    if (event)
        Application->Guard([&] { event(self_); });
}

void TControl::HandleMouseMove(QMouseEvent* e)
{
    e->accept();
    if (OnMouseMove) {
        const QPoint p = e->position().toPoint();
        Application->Guard([&] { OnMouseMove(self_, ShiftOf(e, false), p.x(), p.y()); });
    }
}

void TControl::HandleMousePress(QMouseEvent* e, bool doubleClick)
{
    e->accept();
    pressed_ = !doubleClick && e->button() == Qt::LeftButton;
    if (OnMouseDown) {
        const QPoint p = e->position().toPoint();
        Application->Guard([&] { OnMouseDown(self_, ButtonOf(e->button()), ShiftOf(e, doubleClick), p.x(), p.y()); });
    }
}

bool TControl::HiddenByItsOwnPress(QMouseEvent* e) const
{
    if (self_->isVisible())
        return false;
    e->accept();
    return true;
}

void TControl::HandleMouseRelease(QMouseEvent* e)
{
    e->accept();
    const bool click = pressed_ && e->button() == Qt::LeftButton && self_->rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton)
        pressed_ = false;
    if (OnMouseUp) {
        const QPoint p = e->position().toPoint();
        Application->Guard([&] { OnMouseUp(self_, ButtonOf(e->button()), ShiftOf(e, false), p.x(), p.y()); });
    }
    if (click && ClicksOnRelease())
        Fire(OnClick);
}

TControl::KeyOutcome TControl::HandleKeyPress(QKeyEvent* e, QChar& key)
{
    if (!OnKeyPress || e->text().isEmpty())
        return KeyOutcome::Unchanged;
    const QChar typed = e->text().at(0);
    key = typed;
    Application->Guard([&] { OnKeyPress(self_, key); });
    if (key.isNull()) {
        e->accept();
        return KeyOutcome::Taken;
    }
    return key == typed ? KeyOutcome::Unchanged : KeyOutcome::Replaced;
}

// A control is left only after it was entered, and once. Qt makes the
// pressed control the focus widget before it tells the old one that it lost
// the focus; when the old one's exit handler moves the focus on, the pressed
// control is told that it lost a focus it never had. So the control that
// was entered is kept, and that one alone runs its exit handler. The focus
// that a window finds in a control when it becomes active counts as
// entered, though no handler runs for it.
void TControl::HandleFocusIn(QFocusEvent* e)
{
    if (entered == self_)
        return;
    entered = self_;
    if (MovesWithinWindow(e->reason()))
        Fire(OnEnter);
}

void TControl::HandleFocusOut(QFocusEvent* e)
{
    if (!MovesWithinWindow(e->reason()) || entered != self_)
        return;
    entered = nullptr;
    Fire(OnExit);
}

bool TControl::HandleToolTip(QEvent* e)
{
    if (e->type() != QEvent::ToolTip)
        return false;
    // A control without a tooltip shows none, not its parent's.
    if (self_->toolTip().isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    const auto* help = static_cast<QHelpEvent*>(e);
    QToolTip::showText(help->globalPos(), self_->toolTip(), self_, QRect(), Application->HintHidePause);
    return true;
}
