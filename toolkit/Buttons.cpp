#include "Buttons.h"

#include <QButtonGroup>
#include <QPainter>
#include <QStyleOptionButton>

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
    setText(row.Text());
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
    setText(row.Text());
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
    const QRect caption(0, 0, indicator.left() - 2, height());
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = painter.boundingRect(caption, Qt::AlignLeft | Qt::AlignVCenter, text());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

TBitBtn::TBitBtn(QWidget* parent) : TControlOf<QPushButton>(parent)
{
    connect(this, &QAbstractButton::clicked, this, [this] { Fire(OnClick); });
}

void TBitBtn::Load(const ControlRow& row)
{
    TControl::Load(row);
    setText(row.Text());
    if (row.picture) {
        setIcon(DrawnIcon(row.picture, {18}));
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
