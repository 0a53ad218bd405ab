#include "Forms.h"

#include "AccessibleInterfaces.h"
#include "Announcements.h"
#include "Herald.h"
#include "MouseStandIn.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>

namespace {

// The form that has the application's focus; it stays when the user
// switches to another program, so coming back is no new activation.
TForm* activeForm = nullptr;

// Modifiers that make a key another key; Shift does not.
constexpr Qt::KeyboardModifiers kCommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

}  // namespace

TForm::TForm() : TControlOf<QWidget>(nullptr)
{
    // Before the first control is made, so that Qt asks this toolkit for
    // their interfaces when a screen reader looks.
    accessible::InstallInterfaces();
    new THerald(this);
    // What a handler changed is complete when the outermost handler is
    // done: then a screen reader is told.
    Application->OnHandlersDone = &accessible::Update;
    qApp->installEventFilter(this);
}

TForm::~TForm()
{
    if (activeForm == this)
        activeForm = nullptr;
}

TControl* TForm::FindControl(const QString& name) const
{
    if (name == objectName())
        return const_cast<TForm*>(this);
    return controls_.value(name, nullptr);
}

void TForm::LoadFrame(const FormRow& form)
{
    setObjectName(QString::fromLatin1(form.name));
    // A tool window with a close button only, of a size that cannot change.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose);
    setWindowTitle(QString::fromUtf8(form.caption));
    setFixedSize(form.clientWidth, form.clientHeight);
    setFont(form.font.ToQFont());
    // Every colour of the window is fixed, whatever the desktop's scheme.
    QPalette p = PlainDesktopPalette();
    p.setColor(QPalette::WindowText, form.font.color.ToQColor());
    setPalette(p);
    SetColor(form.color);
    setCursor(ToCursorShape(form.cursor));
    if (form.icon)
        setWindowIcon(DrawnIcon(form.icon, {16, 32, 48}));
}

void TForm::LoadControls(QWidget* parent, std::span<const ControlRow> rows)
{
    std::vector<TControl*> loaded;
    for (const ControlRow& row : rows) {
        TControl* control = row.make(*this, parent);
        control->Load(row);
        controls_.insert(control->Name(), control);
        loaded.push_back(control);
        if (auto* button = dynamic_cast<TBitBtn*>(control); button && button->Default)
            defaultButtons_.push_back(button);
    }
    // Windowed controls lie above the labels and pictures of their parent,
    // in their own order.
    for (TControl* control : loaded)
        if (control->IsWindowed())
            control->Widget()->raise();
}

void TForm::ShowCentred()
{
    // The client area is centred before the window is shown. The frame that
    // the window manager puts around it is not known until then, and moving
    // the window while it is being framed is not reliable, so the frame's
    // own margins may leave it a few pixels off centre.
    QRect client = geometry();
    client.moveCenter(screen()->availableGeometry().center());
    setGeometry(client);
    show();
}

bool TForm::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && activeForm != this) {
        activeForm = this;
        Fire(OnActivate);
    }
    // A key released in another window is never seen here: what the key
    // holds is let go when the window loses the keyboard.
    if (e->type() == QEvent::WindowDeactivate && keyHolding_) {
        keyHolding_ = 0;
        standin::LetGo();
    }
    return TControlOf<QWidget>::event(e);
}

void TForm::AddMouseKey(QKeyCombination keys, QWidget* control)
{
    mouseKeys_.push_back({keys, control});
}

bool TForm::MouseKey(const QKeyEvent& key, const MouseKeyRow& row)
{
    const bool ownModifiers = (key.modifiers() & kCommandModifiers) == (row.keys.keyboardModifiers() & kCommandModifiers);
    if (key.isAutoRepeat())
        // A held key repeats as releases and presses: the control stays down.
        return keyHolding_ == key.key() || ownModifiers;
    if (key.type() == QEvent::KeyRelease) {
        // Only the key that holds its control lets it go, whatever is held
        // with it by then: one pressed where the mouse could not reach holds
        // nothing, and a later press of another has taken over.
        if (keyHolding_ == key.key()) {
            keyHolding_ = 0;
            standin::Release(row.control);
            return true;
        }
        return ownModifiers;
    }
    // With other modifiers it is another key (Alt+F4 closes the window).
    if (!ownModifiers)
        return false;
    if (row.control && standin::Press(row.control))
        keyHolding_ = key.key();
    return true;
}

void TForm::SetHelpKey(Qt::Key key, TRichEdit* pane, QString none)
{
    helpKey_ = key;
    helpPane_ = pane;
    noHelp_ = std::move(none);
}

void TForm::HelpOf(QWidget* control, TControl* helpOf)
{
    helpOf_.insert(control, helpOf);
}

void TForm::HelpForFocus(QWidget* focus)
{
    if (!helpPane_)
        return;
    // The control that answers the pointer with help, as the pointer
    // resting on the focused control would find it.
    TControl* control = helpOf_.value(focus, nullptr);
    for (QWidget* w = focus ? focus : this; !control && w; w = w->parentWidget())
        if (auto* c = dynamic_cast<TControl*>(w); c && c->OnMouseMove)
            control = c;
    if (control) {
        QWidget* w = control->Widget();
        const QPoint middle = w->rect().center();
        Application->Guard([&] { control->OnMouseMove(w, TShiftState{}, middle.x(), middle.y()); });
    }
    const QString help = helpPane_->Text().simplified();
    if (THerald* herald = THerald::Of(this))
        herald->Say(help.isEmpty() ? noHelp_ : help);
}

bool TForm::ShownInForm(const QWidget* w) const
{
    for (; w && w != this; w = w->parentWidget())
        if (w->isHidden())
            return false;
    return w == this;
}

bool TForm::TakesEnterFromDefaultButton(QWidget* focus) const
{
    return focus == nullptr || focus == this || qobject_cast<QLineEdit*>(focus) ||
           qobject_cast<QCheckBox*>(focus) || qobject_cast<QRadioButton*>(focus);
}

bool TForm::ClickDefaultButton()
{
    for (TBitBtn* button : defaultButtons_) {
        if (ShownInForm(button)) {
            button->click();
            return true;
        }
    }
    return false;
}

void TForm::CollectTabOrder(QWidget* parent, std::vector<TabPlace>& order) const
{
    std::vector<TControl*> children;
    for (QObject* child : parent->children())
        if (auto* control = dynamic_cast<TControl*>(child); control && control->IsWindowed())
            children.push_back(control);
    std::stable_sort(children.begin(), children.end(),
                     [](const TControl* a, const TControl* b) { return a->TabOrder < b->TabOrder; });
    for (TControl* control : children) {
        QWidget* w = control->Widget();
        if (w->isHidden() || !w->isEnabled())
            continue;
        if (!control->IsContainer()) {
            // Of a group of radio buttons only the checked one is a tab stop.
            const auto* radio = qobject_cast<QRadioButton*>(w);
            order.push_back({w, control->TabStop && (!radio || radio->isChecked())});
        }
        CollectTabOrder(w, order);
    }
}

QWidget* TForm::NextTabStop(QWidget* from, bool forward) const
{
    std::vector<TabPlace> order;
    CollectTabOrder(const_cast<TForm*>(this), order);
    const std::size_t n = order.size();
    const auto at = std::find_if(order.begin(), order.end(), [from](const TabPlace& p) { return p.widget == from; });
    // Tab goes on from the focused control's place in the tab order, also
    // when that control is no tab stop itself (the help pane, a limit box);
    // without a focused control it starts at one end.
    std::size_t place = forward ? n - 1 : 0;
    if (at != order.end())
        place = static_cast<std::size_t>(at - order.begin());
    for (std::size_t step = 1; step <= n; ++step) {
        const std::size_t i = forward ? (place + step) % n : (place + n - step) % n;
        if (order[i].stop)
            return order[i].widget;
    }
    return nullptr;
}

bool TForm::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
        return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != this)
        return false;
    // A key that the focused control lets through climbs to its parents, and
    // this filter sees it again there: only its first delivery counts.
    QWidget* focus = QApplication::focusWidget();
    if (target != (focus ? focus : this))
        return false;
    const auto* key = static_cast<QKeyEvent*>(e);
    for (const MouseKeyRow& row : mouseKeys_)
        if (row.keys.key() == key->key() && MouseKey(*key, row))
            return true;
    if (e->type() != QEvent::KeyPress || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (key->key() == helpKey_) {
        if (!key->isAutoRepeat())
            HelpForFocus(focus);
        return true;
    }
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        if (QWidget* next = NextTabStop(focus, forward))
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && TakesEnterFromDefaultButton(focus))
        return ClickDefaultButton();
    return false;
}
