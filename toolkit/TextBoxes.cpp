#include "TextBoxes.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <utility>

namespace {

// A scrolling control shows its own cursor over its text; its scroll bars,
// like every scroll bar, show the arrow.
void SetScrollingCursor(QAbstractScrollArea* area, TCursor cursor)
{
    if (cursor != crDefault)
        area->viewport()->setCursor(ToCursorShape(cursor));
    area->verticalScrollBar()->setCursor(Qt::ArrowCursor);
    area->horizontalScrollBar()->setCursor(Qt::ArrowCursor);
}

}  // namespace

TEdit::TEdit(QWidget* parent) : TControlOf<QLineEdit>(parent)
{
    setFrame(true);
    connect(this, &QLineEdit::textChanged, this, [this] { KeepTextInSight(); });
}

void TEdit::KeepTextInSight()
{
    // Qt keeps a margin of two pixels inside the frame on either side, more
    // than the boxes were designed with: a text as long as a box takes
    // ("100" in the result field) would lose its first column. Such a text
    // uses the margins; a shorter one keeps them, and is drawn as ever.
    // A new exercise empties every field: that needs no measuring.
    constexpr int kMargin = 2;
    int borrow = 0;
    if (!text().isEmpty()) {
        QStyleOptionFrame frame;
        initStyleOption(&frame);
        const int room = style()->subElementRect(QStyle::SE_LineEditContents, &frame, this).width() - 2 * kMargin;
        const int need = fontMetrics().horizontalAdvance(text()) + style()->pixelMetric(QStyle::PM_TextCursorWidth);
        borrow = need > room ? std::min(kMargin, (need - room + 1) / 2) : 0;
    }
    if (textMargins().left() != -borrow)
        setTextMargins(-borrow, 0, -borrow, 0);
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
    setAlignment(row.HorizontalAlignment() | Qt::AlignVCenter);
    setText(row.Text());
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

void TRichEdit::Load(const ControlRow& row)
{
    TControl::Load(row);
    setReadOnly(row.options & coReadOnly);
    setFrameStyle(row.options & coBorderSingle ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
    SetScrollingCursor(this, row.cursor);
    SetText(row.Text());
}

TMemo::TMemo(QWidget* parent) : TControlOf<QPlainTextEdit>(parent)
{
    viewport()->setMouseTracking(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
}

void TMemo::Load(const ControlRow& row)
{
    // A memo that cannot be seen takes its font and lays its text out when
    // it is first shown: a font given to a memo lays out its text at once,
    // if only an empty one, which loads the font, and the info panel need
    // not be laid out before it is opened.
    const bool seen = isVisibleTo(window());
    ControlRow now = row;
    if (!seen)
        pendingFont_ = std::exchange(now.font, TFont{});
    TControl::Load(now);
    setReadOnly(row.options & coReadOnly);
    SetScrollingCursor(this, row.cursor);
    if (seen)
        setPlainText(row.Text());
    else
        pendingText_ = row.Text();
}

void TMemo::showEvent(QShowEvent* e)
{
    if (pendingFont_.IsSet())
        SetFont(std::exchange(pendingFont_, TFont{}));
    if (!pendingText_.isNull())
        setPlainText(std::exchange(pendingText_, QString()));
    TControlOf<QPlainTextEdit>::showEvent(e);
}
