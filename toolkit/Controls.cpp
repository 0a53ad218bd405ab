#include "Controls.h"

#include "Forms.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QToolTip>

namespace {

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

bool IsTextBox(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

// A scrolling control shows its own cursor over its text; its scroll bars,
// like every scroll bar, show the arrow.
void SetScrollingCursor(QAbstractScrollArea* area, TCursor cursor)
{
    if (cursor != crDefault)
        area->viewport()->setCursor(ToCursorShape(cursor));
    area->verticalScrollBar()->setCursor(Qt::ArrowCursor);
    area->horizontalScrollBar()->setCursor(Qt::ArrowCursor);
}

Qt::Alignment HorizontalAlignment(unsigned options)
{
    if (options & coCentred)
        return Qt::AlignHCenter;
    if (options & coRightAligned)
        return Qt::AlignRight;
    return Qt::AlignLeft;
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

void TControl::Load(const ControlRow& row)
{
    self_->setObjectName(QString::fromLatin1(row.name));
    self_->setGeometry(row.left, row.top, row.width, row.height);
    if (row.font.IsSet()) {
        self_->setFont(row.font.ToQFont());
        SetRole(self_, QPalette::WindowText, row.font.color);
        SetRole(self_, QPalette::ButtonText, row.font.color);
        // Text boxes draw their text in the Text role; for other controls
        // it would also colour the marks of radio buttons and check boxes.
        if (IsTextBox(self_))
            SetRole(self_, QPalette::Text, row.font.color);
    }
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

void TControl::HandleFocusIn(QFocusEvent* e)
{
    if (MovesWithinWindow(e->reason()))
        Fire(OnEnter);
}

void TControl::HandleFocusOut(QFocusEvent* e)
{
    if (MovesWithinWindow(e->reason()))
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

// --- TLabel ---------------------------------------------------------------

TLabel::TLabel(QWidget* parent) : TControlOf<QLabel>(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // Labels are opaque: they fill their box with their own colour, which is
    // the parent's unless a colour of their own is set.
    setAutoFillBackground(true);
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    if (!autoSize_)
        return;
    const QSize size = sizeHint();
    const int right = x() + width();
    resize(size.width(), size.height());
    if (keepRightEdge_)
        move(right - size.width(), y());
}

void TLabel::Load(const ControlRow& row)
{
    TControl::Load(row);
    autoSize_ = !(row.options & coFixed);
    keepRightEdge_ = row.options & coRightAligned;
    setAlignment(HorizontalAlignment(row.options) | Qt::AlignTop);
    SetCaption(QString::fromUtf8(row.text ? row.text : ""));
}

// --- TImage ---------------------------------------------------------------

TImage::TImage(QWidget* parent) : TControlOf<QLabel>(parent) {}

TImage::~TImage() = default;

void TImage::Load(const ControlRow& row)
{
    TControl::Load(row);
    picture_ = QString::fromLatin1(row.picture ? row.picture : "");
    icon_ = row.options & coIcon;
}

void TImage::paintEvent(QPaintEvent*)
{
    if (picture_.isEmpty())
        return;
    // An icon keeps its standard size, with the parent showing through around
    // it; a picture is stretched to its box. The drawing is rendered when it
    // is first shown and kept, so that a new exercise, which shows and hides
    // pictures, does not render them again.
    const QSize box = icon_ ? QSize(32, 32) : size();
    const qreal ratio = devicePixelRatioF();
    if (drawn_.isNull() || drawn_.deviceIndependentSize().toSize() != box || drawn_.devicePixelRatio() != ratio)
        drawn_ = RenderPicture(picture_, box, ratio);
    QPainter(this).drawPixmap(0, 0, drawn_);
}

// --- TEdit ----------------------------------------------------------------

TEdit::TEdit(QWidget* parent) : TControlOf<QLineEdit>(parent)
{
    setFrame(true);
}

void TEdit::SetColor(TColor color)
{
    TControl::SetColor(color);
    SetRole(this, QPalette::Base, color);
}

void TEdit::Load(const ControlRow& row)
{
    // QLineEdit::setReadOnly puts its own cursor back, so it comes before
    // the cursor of the row.
    setReadOnly(row.options & coReadOnly);
    TControl::Load(row);
    if (row.maxLength > 0)
        setMaxLength(row.maxLength);
    keepSelection_ = row.options & coKeepSelection;
    setAlignment(HorizontalAlignment(row.options) | Qt::AlignVCenter);
    setText(QString::fromUtf8(row.text ? row.text : ""));
}

void TEdit::focusInEvent(QFocusEvent* e)
{
    TControlOf<QLineEdit>::focusInEvent(e);
    // Focus that arrives other than by a click of the mouse selects the
    // whole text, so that typing replaces it.
    if (e->reason() != Qt::MouseFocusReason && e->reason() != Qt::ActiveWindowFocusReason &&
        e->reason() != Qt::PopupFocusReason)
        selectAll();
}

void TEdit::focusOutEvent(QFocusEvent* e)
{
    const int start = selectionStart();
    const int length = selectedText().size();
    TControlOf<QLineEdit>::focusOutEvent(e);
    // The exit handler may have changed the text meanwhile.
    if (keepSelection_ && start >= 0 && start + length <= text().size())
        setSelection(start, length);
}

// --- TPanel ---------------------------------------------------------------

TPanel::TPanel(QWidget* parent) : TControlOf<QFrame>(parent)
{
    setFrameShape(QFrame::NoFrame);
}

void TPanel::Load(const ControlRow& row)
{
    TControl::Load(row);
    outer_ = row.bevelOuter;
    inner_ = row.bevelInner;
    bevelWidth_ = row.bevelWidth;
    borderWidth_ = row.borderWidth;
    borderSingle_ = row.options & coBorderSingle;
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect r = rect();
    const QColor light(255, 255, 255);
    const QColor shadow = clBtnShadow.ToQColor();
    auto line = [&](int width, TBevel bevel) {
        for (int i = 0; i < width; ++i) {
            painter.setPen(bevel == bvRaised ? light : shadow);
            painter.drawLine(r.topLeft(), r.topRight());
            painter.drawLine(r.topLeft(), r.bottomLeft());
            painter.setPen(bevel == bvRaised ? shadow : light);
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            painter.drawLine(r.topRight(), r.bottomRight());
            r.adjust(1, 1, -1, -1);
        }
    };
    if (borderSingle_) {
        painter.setPen(Qt::black);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    if (outer_ != bvNone)
        line(bevelWidth_, outer_);
    r.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    if (inner_ != bvNone)
        line(bevelWidth_, inner_);
}

// --- TGroupBox ------------------------------------------------------------

TGroupBox::TGroupBox(QWidget* parent) : TControlOf<QGroupBox>(parent) {}

void TGroupBox::Load(const ControlRow& row)
{
    TControl::Load(row);
    setTitle(QString::fromUtf8(row.text ? row.text : ""));
}

// --- TRadioButton, TCheckBox ----------------------------------------------

namespace {

// The radio buttons of one parent form one group. Qt's own grouping takes
// in the buttons of nested boxes as well, so each parent gets a group of
// its own that holds its direct radio buttons only.
QButtonGroup* RadioGroupOf(QWidget* parent)
{
    auto* group = parent->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    if (!group)
        group = new QButtonGroup(parent);
    return group;
}

}  // namespace

TRadioButton::TRadioButton(QWidget* parent) : TControlOf<QRadioButton>(parent)
{
    RadioGroupOf(parent)->addButton(this);
    // A radio button reports a click only when it becomes checked.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            Fire(OnClick);
    });
}

void TRadioButton::SetChecked(bool checked)
{
    // The group refuses to leave itself without a checked button; the
    // program may still uncheck one.
    QButtonGroup* group = this->group();
    const bool exclusive = group->exclusive();
    if (!checked)
        group->setExclusive(false);
    setChecked(checked);
    group->setExclusive(exclusive);
}

void TRadioButton::Load(const ControlRow& row)
{
    TControl::Load(row);
    setText(QString::fromUtf8(row.text ? row.text : ""));
    setChecked(row.options & coChecked);
}

TCheckBox::TCheckBox(QWidget* parent) : TControlOf<QCheckBox>(parent)
{
    // A check box reports a click on every change, ticking and unticking.
    connect(this, &QAbstractButton::toggled, this, [this](bool) { Fire(OnClick); });
}

void TCheckBox::Load(const ControlRow& row)
{
    TControl::Load(row);
    setText(QString::fromUtf8(row.text ? row.text : ""));
    setChecked(row.options & coChecked);
}

void TCheckBox::paintEvent(QPaintEvent*)
{
    // The caption stands at the left and the box at the right end.
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int box = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
    const QRect indicator(width() - box - 1, (height() - box) / 2, box, box);
    QStyleOptionButton boxOption = option;
    boxOption.rect = indicator;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &boxOption, &painter, this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(0, 0, indicator.left() - 2, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = painter.boundingRect(QRect(0, 0, indicator.left() - 2, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// --- TBitBtn --------------------------------------------------------------

TBitBtn::TBitBtn(QWidget* parent) : TControlOf<QPushButton>(parent)
{
    connect(this, &QAbstractButton::clicked, this, [this] { Fire(OnClick); });
}

void TBitBtn::Load(const ControlRow& row)
{
    TControl::Load(row);
    setText(QString::fromUtf8(row.text ? row.text : ""));
    if (row.picture) {
        setIcon(RenderIcon(QString::fromLatin1(row.picture), {18}));
        setIconSize(QSize(18, 18));
    }
    Default = row.options & coDefault;
    setDefault(Default);
}

void TBitBtn::keyPressEvent(QKeyEvent* e)
{
    // A focused button takes Enter as a click.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        click();
        return;
    }
    TControlOf<QPushButton>::keyPressEvent(e);
}

// --- TRichEdit, TMemo -----------------------------------------------------

TRichEdit::TRichEdit(QWidget* parent) : TControlOf<QTextEdit>(parent)
{
    viewport()->setMouseTracking(true);
    setAcceptRichText(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

QString TRichEdit::Text() const
{
    return toPlainText().replace(u'\n', u'\r');
}

void TRichEdit::SetText(const QString& text)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    setPlainText(plain);
}

void TRichEdit::SetColor(TColor color)
{
    TControl::SetColor(color);
    SetRole(this, QPalette::Base, color);
}

void TRichEdit::Load(const ControlRow& row)
{
    TControl::Load(row);
    setReadOnly(row.options & coReadOnly);
    setFrameStyle(row.options & coBorderSingle ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
    SetScrollingCursor(this, row.cursor);
    SetText(QString::fromUtf8(row.text ? row.text : ""));
}

TMemo::TMemo(QWidget* parent) : TControlOf<QPlainTextEdit>(parent)
{
    viewport()->setMouseTracking(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
}

QStringList TMemo::Lines() const
{
    return toPlainText().split(u'\n');
}

void TMemo::SetColor(TColor color)
{
    TControl::SetColor(color);
    SetRole(this, QPalette::Base, color);
}

void TMemo::Load(const ControlRow& row)
{
    TControl::Load(row);
    setReadOnly(row.options & coReadOnly);
    SetScrollingCursor(this, row.cursor);
    setPlainText(QString::fromUtf8(row.text ? row.text : ""));
}
