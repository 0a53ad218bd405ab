// The designed window. Every row of every design table is held to the rules
// that all rows keep: the control of the row stands under its name in the
// parent of its table, inside that parent, as large as the row or its text
// says, with nothing of its text cut off, stacked and ordered for Tab as
// the rules say, and with the font, colours, cursor, tooltip and state of
// its row. A few values of the design are checked as they stand, where a
// wrong row would show a fault at once: texts whose blanks matter, the
// frame, the colour of the exercise panel, and the geometry that the
// drawing of an exercise relies on.
#include "support/WindowTest.h"
#include "window/Design.h"
#include "window/Events.h"

#include <QAbstractScrollArea>
#include <QFontDatabase>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTextOption>
#include <algorithm>

namespace {

// Each design table with the control that its rows are loaded into.
struct Table
{
    const char* parent;
    std::span<const ControlRow> rows;
};

const Table kTables[] = {
    {"Form1", design::Window},         {"Panel1", design::ExercisePanel}, {"GroupBox1", design::SettingsBar},
    {"Panel3", design::Term2Panel},    {"Scherm", design::LayoutChoice},  {"Panel2", design::ScorePanel},
    {"Info", design::InfoPanel},
};

// Labels and pictures are drawn on their parent; every other control is a
// windowed control.
bool IsLabelOrPicture(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w);
}

bool IsTextBox(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

// Text boxes draw on their base and show their pointer over the viewport.
QWidget* Surface(QWidget* w)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        return area->viewport();
    return w;
}

QColor Background(const QWidget* w)
{
    return w->palette().color(IsTextBox(w) ? QPalette::Base : QPalette::Window);
}

QColor TextColour(const QWidget* w)
{
    return w->palette().color(IsTextBox(w) ? QPalette::Text : QPalette::WindowText);
}

QString TextOf(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* box = qobject_cast<const QGroupBox*>(w))
        return box->title();
    if (auto* text = qobject_cast<const QTextEdit*>(w))
        return text->toPlainText();
    if (auto* text = qobject_cast<const QPlainTextEdit*>(w))
        return text->toPlainText();
    return {};
}

Qt::CursorShape ShapeOf(TCursor cursor)
{
    return cursor == crNoDrop ? Qt::ForbiddenCursor : Qt::ArrowCursor;
}

QColor ColourOf(TColor c)
{
    return QColor(c.r, c.g, c.b);
}

// The typeface that draws a family of the design: the family itself where
// it is installed, else Liberation Sans, whose widths are close to it.
QString Drawn(const char* family)
{
    const QString name = QString::fromLatin1(family);
    return QFontDatabase::hasFamily(name) ? name : QStringLiteral("Liberation Sans");
}

// The number of columns from the first to the last that hold ink on the
// paper.
int InkWidth(const QImage& image, QColor paper)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - paper.red()) + qAbs(c.green() - paper.green()) + qAbs(c.blue() - paper.blue()) > 60) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

// Whether an edit box shows its longest number whole: typed to its maximum
// length, with the cursor after it, the digits inside its frame have as
// much ink as when they are drawn on free paper.
bool ShowsItsLongestNumber(QLineEdit* edit)
{
    const QString kept = edit->text();
    const QString longest(edit->maxLength(), u'8');
    const QColor paper = edit->palette().color(QPalette::Base);
    edit->setText(longest);
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect inside = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QImage shown = edit->grab(inside).toImage();
    edit->setText(kept);

    QImage free(inside.width() * 3, inside.height() * 2, QImage::Format_RGB32);
    free.fill(paper);
    QPainter painter(&free);
    painter.setFont(edit->font());
    painter.setPen(edit->palette().color(QPalette::Text));
    // At a whole pixel, as the box draws it.
    painter.drawText(QPoint(inside.width(), inside.height()), longest);
    return InkWidth(shown, paper) == InkWidth(free, paper);
}

// What of a control's text does not fit its box; empty when all of it
// fits. The letters are measured by their ink in height, since some labels
// are designed lower than a full line of their font.
QString CutOff(QWidget* w)
{
    const QString text = TextOf(w);
    const QFontMetrics fm(w->font());
    const int ink = text.trimmed().isEmpty() ? 0 : fm.tightBoundingRect(text).height();
    QSize need, room = w->size();
    if (qobject_cast<QLabel*>(w)) {
        need = QSize(fm.horizontalAdvance(text), ink);
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        const int mark = w->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, w);
        need = QSize(w->sizeHint().width(), std::max(ink, mark));
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        room = w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w).size();
        const int glyph = button->icon().isNull() ? 0 : button->iconSize().width();
        need = QSize(glyph + (text.isEmpty() ? 0 : 4 + fm.horizontalAdvance(text)),
                     std::max(ink, button->icon().isNull() ? 0 : button->iconSize().height()));
    } else if (auto* box = qobject_cast<QGroupBox*>(w); box && !text.isEmpty()) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = text;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title = w->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, w);
        if (!w->rect().contains(title))
            return QStringLiteral("the title needs %1 and the box is %2 wide").arg(title.right() + 1).arg(w->width());
        return {};
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        return ShowsItsLongestNumber(edit)
                   ? QString()
                   : QStringLiteral("%1 digits are cut in %2 pixels").arg(edit->maxLength()).arg(w->width());
    } else {
        return {};
    }
    if (need.width() > room.width() || need.height() > room.height())
        return QStringLiteral("\"%1\" needs %2x%3 and has %4x%5")
            .arg(text).arg(need.width()).arg(need.height()).arg(room.width()).arg(room.height());
    return {};
}

}  // namespace

class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // The rules of every row.
    void placeAndSize_data() { Rows(); }
    void placeAndSize();
    void nothingIsCutOff_data() { Rows(); }
    void nothingIsCutOff();
    void fontAndColours_data() { Rows(); }
    void fontAndColours();
    void cursorAndTooltip_data() { Rows(); }
    void cursorAndTooltip();
    void stateAsTheRowSays_data() { Rows(); }
    void stateAsTheRowSays();
    void focusAndTabOrder_data() { Rows(); }
    void focusAndTabOrder();
    void selfSizingLabelsRunIntoNoNeighbour_data() { Rows(SelfSizingLabels); }
    void selfSizingLabelsRunIntoNoNeighbour();

    // The rules of every table and of the whole window.
    void stackingOrder_data() { Parents(); }
    void stackingOrder();
    void tabOrdersNumberTheControlsOfAParent_data() { Parents(); }
    void tabOrdersNumberTheControlsOfAParent();
    void everyControlHasOneRow();
    void everyWiredHandlerIsInPlace();
    void tabWalksEveryShownTabStopInOrder();
    void textsThatAnExerciseWritesFit_data();
    void textsThatAnExerciseWritesFit();

    // Values of the design that show a wrong row at once.
    void textsWhoseBlanksMatter_data();
    void textsWhoseBlanksMatter();
    void tooltipsNameTheTermOfTheirControl_data();
    void tooltipsNameTheTermOfTheirControl();
    void headingsAreUnderlined();
    void frame();
    void exercisePanelTakesItsColourAtCreation();
    void selfSizingLabelsFollowTheirText();
    void theLoopEnclosesWhatMakesTheTen();
    void whereTheDrawingPutsThePictures();
    void captionsSolutionsAndSignsLineUpWithTheirFields_data();
    void captionsSolutionsAndSignsLineUpWithTheirFields();
    void textBoxes();
    void memo();
    void hiddenLabelsFitWhenShown();

private:
    enum Which { Every, SelfSizingLabels };
    void Rows(Which which = Every) const;
    static void Parents();
    // The row under test, its parent, and the control that was built from it.
    struct Built
    {
        const ControlRow& row;
        QWidget* parent;
        TControl* control;
        QWidget* w;
    };
    Built Fetch() const;
    QWidget* Parent(const QString& name) const { return built_->FindControl(name)->Widget(); }

    // The window as its tables build it, without the program's handlers,
    // with the info panel opened once.
    TForm1Controls* built_ = nullptr;
    // The program's window right after its creation, not yet shown.
    TForm1* created_ = nullptr;
};

void LayoutTest::initTestCase()
{
    Application->Initialize();
    built_ = new TForm1Controls();
    // The labels and the memo of the info panel are measured and laid out
    // when the panel is first shown (hiddenLabelsFitWhenShown).
    built_->show();
    QVERIFY(QTest::qWaitForWindowExposed(built_));
    built_->Info->Show();
    built_->Info->Hide();
    built_->hide();
    created_ = new TForm1();
}

void LayoutTest::cleanupTestCase()
{
    delete created_;
    delete built_;
}

void LayoutTest::Rows(Which which) const
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("index");
    for (int t = 0; t < int(std::size(kTables)); ++t) {
        for (int i = 0; i < int(kTables[t].rows.size()); ++i) {
            const ControlRow& row = kTables[t].rows[i];
            const bool selfSizing =
                dynamic_cast<TLabel*>(built_->FindControl(QString::fromLatin1(row.name))) && !(row.options & coFixed);
            if (which == Every || selfSizing)
                QTest::addRow("%s/%s", kTables[t].parent, row.name) << t << i;
        }
    }
}

void LayoutTest::Parents()
{
    QTest::addColumn<int>("table");
    for (int t = 0; t < int(std::size(kTables)); ++t)
        QTest::newRow(kTables[t].parent) << t;
}

LayoutTest::Built LayoutTest::Fetch() const
{
    const int table = *static_cast<const int*>(QTest::qData("table", qMetaTypeId<int>()));
    const int index = *static_cast<const int*>(QTest::qData("index", qMetaTypeId<int>()));
    const ControlRow& row = kTables[table].rows[index];
    TControl* control = built_->FindControl(QString::fromLatin1(row.name));
    if (!control)
        qFatal("no control for the row %s", row.name);
    return {row, Parent(QString::fromLatin1(kTables[table].parent)), control, control->Widget()};
}

// Under its name, in the parent of its table and inside it; a fixed control
// keeps the box of its row, a self-sizing label is as large as its text and
// keeps its left edge, or its right edge when it is right-aligned.
void LayoutTest::placeAndSize()
{
    const auto [row, parent, control, w] = Fetch();
    QCOMPARE(w->objectName(), QString::fromLatin1(row.name));
    QCOMPARE(w->parentWidget(), parent);
    QVERIFY2(parent->rect().contains(w->geometry()),
             qPrintable(QStringLiteral("%1 sticks out of %2").arg(row.name, parent->objectName())));
    const bool selfSizing = dynamic_cast<TLabel*>(w) && !(row.options & coFixed);
    if (!selfSizing) {
        QCOMPARE(w->geometry(), QRect(row.left, row.top, row.width, row.height));
        return;
    }
    QCOMPARE(w->size(), w->sizeHint());
    QCOMPARE(w->y(), row.top);
    if (row.options & coRightAligned)
        QCOMPARE(w->x() + w->width(), row.left + row.width);
    else
        QCOMPARE(w->x(), row.left);
}

// The text of every label, check box, radio button and button, and the
// title of a group box, fit their box in their font; an edit box shows as
// many digits as it takes.
void LayoutTest::nothingIsCutOff()
{
    const auto [row, parent, control, w] = Fetch();
    QCOMPARE(TextOf(w), row.Text());
    QCOMPARE(CutOff(w), QString());
}

// The font of the row, or the parent's when the row names none; the
// background of the row, or the parent's. Every font is one of the two
// typefaces of the design (or the substitute that draws it) at one of its
// seven heights.
void LayoutTest::fontAndColours()
{
    const auto [row, parent, control, w] = Fetch();
    const QFont font = w->font();
    if (row.font.IsSet()) {
        QCOMPARE(font.family(), Drawn(row.font.name));
        QCOMPARE(font.pixelSize(), row.font.height);
        QCOMPARE(font.bold(), bool(row.font.style & fsBold));
        QCOMPARE(font.italic(), bool(row.font.style & fsItalic));
        QCOMPARE(font.underline(), bool(row.font.style & fsUnderline));
        QCOMPARE(TextColour(w), ColourOf(row.font.color));
    } else {
        QCOMPARE(font, parent->font());
        QCOMPARE(TextColour(w), parent->palette().color(QPalette::WindowText));
    }
    QVERIFY2(QStringList({Drawn("MS Sans Serif"), Drawn("Arial")}).contains(font.family()),
             qPrintable(font.family()));
    QVERIFY2(QList<int>({11, 13, 16, 19, 24, 27, 32}).contains(font.pixelSize()),
             qPrintable(QString::number(font.pixelSize())));

    QCOMPARE(Background(w), row.color.IsSet() ? ColourOf(row.color) : parent->palette().color(QPalette::Window));
    // Labels are opaque; an icon lets its parent show through.
    if (dynamic_cast<TLabel*>(w))
        QVERIFY(w->autoFillBackground());
    if (row.options & coIcon)
        QVERIFY(!w->autoFillBackground());
}

// The cursor of the row; without one, a windowed control shows the arrow
// and a label or picture its parent's cursor. The tooltip is the row's
// hint, written as a sentence.
void LayoutTest::cursorAndTooltip()
{
    const auto [row, parent, control, w] = Fetch();
    const Qt::CursorShape shown = Surface(w)->cursor().shape();
    if (row.cursor != crDefault) {
        QCOMPARE(shown, ShapeOf(row.cursor));
    } else if (!IsLabelOrPicture(w)) {
        QCOMPARE(shown, Qt::ArrowCursor);
    } else {
        QVERIFY(!w->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(shown, parent->cursor().shape());
    }

    const QString tip = w->toolTip();
    QCOMPARE(tip, QString::fromUtf8(row.hint ? row.hint : ""));
    if (!tip.isEmpty()) {
        QVERIFY2(tip.at(0).isUpper() && (tip.endsWith(u'.') || tip.endsWith(u'?')), qPrintable(tip));
        QVERIFY2(tip == tip.simplified(), qPrintable(tip));
    }
}

// Shown or hidden at start, length limit, read-only, checked, default
// button and alignment as the row says; no label wraps.
void LayoutTest::stateAsTheRowSays()
{
    const auto [row, parent, control, w] = Fetch();
    QCOMPARE(w->isHidden(), bool(row.options & coHidden));
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        QCOMPARE(edit->maxLength(), row.maxLength);
        QCOMPARE(edit->isReadOnly(), bool(row.options & coReadOnly));
    }
    if (auto* text = qobject_cast<QTextEdit*>(w))
        QCOMPARE(text->isReadOnly(), bool(row.options & coReadOnly));
    if (auto* text = qobject_cast<QPlainTextEdit*>(w))
        QCOMPARE(text->isReadOnly(), bool(row.options & coReadOnly));
    if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable())
        QCOMPARE(button->isChecked(), bool(row.options & coChecked));
    if (auto* button = dynamic_cast<TBitBtn*>(control))
        QCOMPARE(button->Default, bool(row.options & coDefault));
    if (auto* label = dynamic_cast<TLabel*>(w)) {
        const Qt::Alignment expected = row.options & coCentred        ? Qt::AlignHCenter
                                       : row.options & coRightAligned ? Qt::AlignRight
                                                                      : Qt::AlignLeft;
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, expected);
        QVERIFY(!label->wordWrap());
    }
}

// Labels and pictures take no focus; panels and group boxes hold controls
// but are never tab stops themselves; every other control has the tab
// order of its row and is a tab stop unless the row says otherwise.
void LayoutTest::focusAndTabOrder()
{
    const auto [row, parent, control, w] = Fetch();
    QCOMPARE(control->IsWindowed(), !IsLabelOrPicture(w));
    if (IsLabelOrPicture(w)) {
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        QVERIFY(!control->TabStop);
        return;
    }
    QCOMPARE(control->TabOrder, row.tabOrder);
    if (dynamic_cast<TPanel*>(control) || dynamic_cast<TGroupBox*>(control)) {
        QVERIFY(!control->TabStop);
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    } else {
        QCOMPARE(control->TabStop, !(row.options & coNoTabStop));
    }
}

// A label that sizes itself to its text comes out narrower or wider than
// designed in another typeface; it still must not run into a control of its
// parent that its designed box kept clear of.
void LayoutTest::selfSizingLabelsRunIntoNoNeighbour()
{
    const auto [row, parent, control, w] = Fetch();
    const QRect designed(row.left, row.top, row.width, row.height);
    for (const Table& table : kTables) {
        if (Parent(QString::fromLatin1(table.parent)) != parent)
            continue;
        for (const ControlRow& other : table.rows) {
            if (&other == &row || designed.intersects(QRect(other.left, other.top, other.width, other.height)))
                continue;
            QWidget* neighbour = built_->FindControl(QString::fromLatin1(other.name))->Widget();
            QVERIFY2(!w->geometry().intersects(neighbour->geometry()),
                     qPrintable(QStringLiteral("%1 runs into %2").arg(row.name, other.name)));
        }
    }
}

// Later rows lie above earlier ones, and windowed controls above the
// labels and pictures of their parent.
void LayoutTest::stackingOrder()
{
    QFETCH(int, table);
    QStringList labels, windowed;
    for (const ControlRow& row : kTables[table].rows) {
        QWidget* w = built_->FindControl(QString::fromLatin1(row.name))->Widget();
        (IsLabelOrPicture(w) ? labels : windowed) << QString::fromLatin1(row.name);
    }
    QStringList stacked;  // from the bottom up
    for (QObject* child : Parent(QString::fromLatin1(kTables[table].parent))->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && dynamic_cast<TControl*>(w))
            stacked << w->objectName();
    QCOMPARE(stacked, labels + windowed);
}

// The windowed controls of one parent are numbered 0, 1, 2 ... in their
// tab order, each number once.
void LayoutTest::tabOrdersNumberTheControlsOfAParent()
{
    QFETCH(int, table);
    QList<int> orders;
    for (const ControlRow& row : kTables[table].rows) {
        const TControl* control = built_->FindControl(QString::fromLatin1(row.name));
        if (control->IsWindowed())
            orders << control->TabOrder;
    }
    std::sort(orders.begin(), orders.end());
    for (int i = 0; i < orders.size(); ++i)
        QCOMPARE(orders[i], i);
}

void LayoutTest::everyControlHasOneRow()
{
    QStringList designed;
    for (const Table& table : kTables)
        for (const ControlRow& row : table.rows)
            designed << QString::fromLatin1(row.name);
    QStringList built;
    for (QWidget* w : built_->findChildren<QWidget*>())
        if (dynamic_cast<TControl*>(w))
            built << w->objectName();
    const qsizetype rows = designed.size();
    designed.removeDuplicates();
    QCOMPARE(designed.size(), rows);
    QCOMPARE(Sorted(built), Sorted(designed));
}

namespace {

const design::TEvent kEventKinds[] = {design::OnClick,     design::OnEnter,     design::OnExit,
                                      design::OnMouseDown, design::OnMouseUp,   design::OnMouseMove,
                                      design::OnKeyPress};

// Whether the event of a control has a handler.
bool Wired(TForm& form, TControl& control, design::TEvent event)
{
    // In the order of the events of the wiring.
    const bool wired[] = {bool(form.OnCreate),        bool(form.OnActivate),       bool(control.OnClick),
                          bool(control.OnEnter),      bool(control.OnExit),        bool(control.OnMouseDown),
                          bool(control.OnMouseUp),    bool(control.OnMouseMove),   bool(control.OnKeyPress)};
    static_assert(sizeof(wired) / sizeof(bool) == design::OnKeyPress + 1 && design::OnClick == 2);
    return wired[event];
}

}  // namespace

// Every row of the wiring names a handler, once per event of a control, and
// the form wires it; no event of any control has a handler without a row.
void LayoutTest::everyWiredHandlerIsInPlace()
{
    QSet<QString> wired;
    for (const auto& row : design::kEvents<TForm1>) {
        TControl& control = row.control(*created_);
        const QString what = control.Name() + QStringLiteral(" event ") + QString::number(row.event);
        QVERIFY2(std::visit([](auto handler) { return handler != nullptr; }, row.handler), qPrintable(what));
        QVERIFY2(!wired.contains(what), qPrintable(what + QStringLiteral(" has two rows")));
        wired.insert(what);
        QVERIFY2(Wired(*created_, control, row.event), qPrintable(what + QStringLiteral(" is not wired")));
    }
    QList<TControl*> controls{created_};
    for (QWidget* w : created_->findChildren<QWidget*>())
        if (auto* control = dynamic_cast<TControl*>(w))
            controls << control;
    for (TControl* control : controls) {
        for (design::TEvent event : kEventKinds) {
            const QString what = control->Name() + QStringLiteral(" event ") + QString::number(event);
            QVERIFY2(!Wired(*created_, *control, event) || wired.contains(what),
                     qPrintable(what + QStringLiteral(" has a handler without a row")));
        }
    }
}

// Tab goes round every shown tab stop once (of a group of radio buttons the
// checked one), and through the controls of one parent in their tab order.
void LayoutTest::tabWalksEveryShownTabStopInOrder()
{
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.chooseLayout(2);
    f.makeExercise({6, 4});  // 7 + 5: every answer field shown
    f->Info->Show();
    QStringList stops;
    for (QWidget* w : f->findChildren<QWidget*>()) {
        const auto* control = dynamic_cast<TControl*>(w);
        const auto* radio = qobject_cast<QRadioButton*>(w);
        if (control && control->TabStop && w->isVisibleTo(&f.form()) && (!radio || radio->isChecked()))
            stops << w->objectName();
    }
    QStringList walk;
    for (int i = 0; i < 2 * stops.size() && (walk.isEmpty() || walk.constLast() != QLatin1String("Som")); ++i) {
        f.tab();
        walk << f.focusName();
    }
    QCOMPARE(Sorted(walk), Sorted(stops));
    const auto orderOf = [&f](const QString& name) { return f.find(name)->TabOrder; };
    for (int i = 1; i < walk.size(); ++i) {
        const QWidget* before = f.widget(walk[i - 1]);
        const QWidget* after = f.widget(walk[i]);
        if (before->parentWidget() == after->parentWidget())
            QVERIFY2(orderOf(walk[i - 1]) < orderOf(walk[i]), qPrintable(walk.join(u' ')));
    }
}

void LayoutTest::textsThatAnExerciseWritesFit_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QList<int>>("draws");
    // Limits 90 and 90: 83 - 9 and 43 - 17 write two digits wherever they
    // can, and "Verschil"; 7 + 25 and 89 + 9 write "Som" and the sum.
    QTest::newRow("83 - 9") << "Aftrekken" << QList<int>{82, 8};
    QTest::newRow("43 - 17") << "Aftrekken" << QList<int>{42, 16};
    QTest::newRow("7 + 25") << "Optellen" << QList<int>{6, 24};
    QTest::newRow("89 + 9") << "Optellen" << QList<int>{88, 8};
}

// What the exercise makers and the score write fits the boxes of a
// finished exercise, in both layouts.
void LayoutTest::textsThatAnExerciseWritesFit()
{
    QFETCH(QString, operation);
    QFETCH(QList<int>, draws);
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.choose(operation);
    for (int layout : {1, 2}) {
        f.chooseLayout(layout);
        f.rememberLimits(90, 90);
        f.makeExercise(draws);
        f.finishRight();
        int checked = 0;
        for (QWidget* w : f->findChildren<QWidget*>()) {
            if (!dynamic_cast<TLabel*>(w) || !w->isVisible() || TextOf(w).isEmpty())
                continue;
            ++checked;
            QVERIFY2(CutOff(w).isEmpty(), qPrintable(w->objectName() + QStringLiteral(": ") + CutOff(w)));
        }
        QVERIFY(checked > 20);
    }
}

void LayoutTest::textsWhoseBlanksMatter_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    // Two blanks before the colon before Max, one before Max1.
    QTest::newRow("Label1") << "Label1" << "Kleiner dan  : ";
    QTest::newRow("Label13") << "Label13" << "Kleiner dan : ";
    // Four blanks before Term1, eighteen between the headings.
    QTest::newRow("Label38") << "Label38" << "    Term1                  Term2";
}

void LayoutTest::textsWhoseBlanksMatter()
{
    QFETCH(QString, control);
    QTEST(TextOf(built_->FindControl(control)->Widget()), "text");
}

void LayoutTest::tooltipsNameTheTermOfTheirControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("other");
    for (const char* control : {"lblTerm1", "Label1", "Max", "Term1AlleenTientallen"})
        QTest::newRow(control) << control << "Term1" << "Term2";
    for (const char* control : {"lblTerm2", "Label13", "Term2AlleenTientallen"})
        QTest::newRow(control) << control << "Term2" << "Term1";
}

// The tooltips of the terms and of the settings of one term speak of that
// term, not of the other ("Term 1." or "Term1").
void LayoutTest::tooltipsNameTheTermOfTheirControl()
{
    QFETCH(QString, control);
    QFETCH(QString, term);
    QFETCH(QString, other);
    const QString tip = built_->FindControl(control)->Widget()->toolTip().remove(u' ');
    QVERIFY2(tip.contains(term) && !tip.contains(other), qPrintable(tip));
}

void LayoutTest::headingsAreUnderlined()
{
    for (const TLabel* heading : {built_->Label12, built_->Label11, built_->Label18, built_->Label19})
        QVERIFY2(heading->font().underline(), qPrintable(heading->Caption()));
}

void LayoutTest::frame()
{
    const FormRow& form = design::Form1;
    QCOMPARE(built_->objectName(), QString::fromLatin1(form.name));
    QCOMPARE(built_->windowTitle(), QString::fromUtf8(form.caption));
    QCOMPARE(built_->size(), QSize(form.clientWidth, form.clientHeight));
    QCOMPARE(built_->palette().color(QPalette::Window), ColourOf(form.color));
    QCOMPARE(built_->font().family(), Drawn(form.font.name));
    QCOMPARE(built_->font().pixelSize(), form.font.height);
    QVERIFY(built_->font().bold());
    QCOMPARE(built_->palette().color(QPalette::WindowText), ColourOf(form.font.color));
    QCOMPARE(built_->cursor().shape(), ShapeOf(form.cursor));
    QVERIFY(!built_->windowIcon().isNull());

    QCOMPARE(built_->windowTitle(), QStringLiteral("Rekenbrug v.6.01(QDL)"));
    QCOMPARE(built_->size(), QSize(800, 646));
    QCOMPARE(built_->palette().color(QPalette::Window), QColor(128, 128, 128));
}

// The system colour of the design at load, the panel's own grey from the
// creation of the window on: the grey of the pictures that lie on it.
void LayoutTest::exercisePanelTakesItsColourAtCreation()
{
    QCOMPARE(built_->Panel1->palette().color(QPalette::Window), QColor(212, 208, 200));
    QCOMPARE(created_->Panel1->palette().color(QPalette::Window), QColor(212, 208, 199));
}

// The blue box of the exercise number grows to the right just around a
// longer number; the right-aligned "Kleiner dan" before Max1 keeps its right
// edge whatever its text, and each limit field stands just right of its
// label; the program's name stays centred on the info panel in its fixed
// box.
void LayoutTest::selfSizingLabelsFollowTheirText()
{
    TLabel* number = created_->Reeksteller;
    const QRect one = number->geometry();
    number->SetCaption(QStringLiteral("128"));
    QCOMPARE(number->size(), number->sizeHint());
    QCOMPARE(number->pos(), one.topLeft());
    QVERIFY(number->width() > one.width());
    QVERIFY(number->autoFillBackground());
    QCOMPARE(number->palette().color(QPalette::Window), QColor(0, 0, 255));
    number->SetCaption(QStringLiteral("1"));
    QCOMPARE(number->geometry(), one);

    TLabel* label = created_->Label13;
    const int right = label->x() + label->width();
    for (const QString& text : {QStringLiteral("Kleiner: "), QStringLiteral("Kleiner dan dan : ")}) {
        label->SetCaption(text);
        QCOMPARE(label->size(), label->sizeHint());
        QCOMPARE(label->x() + label->width(), right);
    }
    label->SetCaption(QStringLiteral("Kleiner dan : "));

    // Each limit field stands just right of its "Kleiner dan", on its line.
    for (const auto& [before, field] : {std::pair<const TLabel*, const TEdit*>(created_->Label1, created_->Max),
                                        std::pair<const TLabel*, const TEdit*>(created_->Label13, created_->Max1)}) {
        const int gap = field->x() - (before->x() + before->width());
        QVERIFY2(gap >= 0 && gap <= 12, qPrintable(field->Name() + QStringLiteral(": ") + QString::number(gap)));
        QVERIFY(qAbs(before->geometry().center().y() - field->geometry().center().y()) <= 2);
    }

    const TLabel* title = created_->Label44;
    QVERIFY(qAbs(title->geometry().center().x() - created_->Info->width() / 2) <= 2);
    QCOMPARE(title->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

// The ellipse of the loop encloses Term1, the loop value with its "?", the
// first split field with its caption and solution, and no other answer
// field; all of them lie above it.
void LayoutTest::theLoopEnclosesWhatMakesTheTen()
{
    const TForm1Controls& f = *built_;
    const QRect loop = f.Image4->geometry();
    const QStringList panel = [&] {
        QStringList names;
        for (QObject* child : f.Panel1->children())
            names << child->objectName();
        return names;
    }();
    for (const TControl* inside :
         std::initializer_list<const TControl*>{f.lblTerm1, f.Label4, f.Label15, f.Term2Label1, f.Term2Invul1,
                                                f.Term2Kontrol1}) {
        QVERIFY2(loop.contains(inside->Widget()->geometry()), qPrintable(inside->Name()));
        QVERIFY2(panel.indexOf(inside->Name()) > panel.indexOf(QStringLiteral("Image4")), qPrintable(inside->Name()));
    }
    for (const TEdit* outside : {f.Term2Invul2, f.Invul3, f.Invul4, f.Som})
        QVERIFY2(!loop.intersects(outside->geometry()), qPrintable(outside->Name()));
    // The opaque box of the split sign hides the part of the loop behind it.
    QVERIFY(panel.indexOf(QStringLiteral("Image6")) > panel.indexOf(QStringLiteral("Image4")));
}

// The split sign starts just under Term2 and its arrow tips end above the
// captions of the two split fields; the swapper lies in the gap between the
// headings "Term1" and "Term2", above the operation sign; the OK button
// covers "?!", whose place it takes.
void LayoutTest::whereTheDrawingPutsThePictures()
{
    const TForm1Controls& f = *built_;
    const QRect split = f.Image6->geometry();
    const QRect term2 = f.lblTerm2->geometry();
    QVERIFY(split.top() > term2.bottom() && split.top() - term2.bottom() <= 4);
    QVERIFY(qAbs(split.center().x() - term2.center().x()) <= 2);
    for (const auto& [tip, caption] : {std::pair(split.bottomLeft(), f.Term2Label1->geometry()),
                                       std::pair(split.bottomRight(), f.Term2Label2->geometry())}) {
        QVERIFY(tip.x() >= caption.left() && tip.x() <= caption.right());
        QVERIFY(tip.y() < caption.top());
    }

    const QString headings = f.Label38->Caption();
    const QFontMetrics fm(f.Label38->font());
    const int gapStart = f.Label38->x() + fm.horizontalAdvance(headings.left(headings.indexOf(u"Term1") + 5));
    const int gapEnd = f.Label38->x() + fm.horizontalAdvance(headings.left(headings.indexOf(u"Term2")));
    const QRect swapper = f.Image5->geometry();
    QVERIFY2(swapper.left() >= gapStart && swapper.right() < gapEnd,
             qPrintable(QStringLiteral("the gap is %1 to %2").arg(gapStart).arg(gapEnd)));
    QVERIFY(swapper.bottom() < f.Label5->y());
    QVERIFY(swapper.left() <= f.Label5->geometry().center().x() &&
            f.Label5->geometry().center().x() <= swapper.right());

    QVERIFY(f.VolgendeOefening->geometry().contains(f.Label10->geometry()));
}

void LayoutTest::captionsSolutionsAndSignsLineUpWithTheirFields_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("layout 1") << 1;
    QTest::newRow("layout 2") << 2;
}

// Each caption stands centred over its field, each solution label centred
// just under it, and each sign of the line in the middle of the gap that it
// bridges, in either layout.
void LayoutTest::captionsSolutionsAndSignsLineUpWithTheirFields()
{
    QFETCH(int, layout);
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.chooseLayout(layout);
    const std::pair<const char*, const char*> captions[] = {{"Term2Invul1", "Term2Label1"},
                                                            {"Term2Invul2", "Term2Label2"},
                                                            {"Invul3", "Invul3Label"},
                                                            {"Invul4", "Invul4Label"},
                                                            {"Som", "Label17"}};
    for (const auto& [field, caption] : captions) {
        const QRect over = f.widget(caption)->geometry();
        const QRect box = f.widget(field)->geometry();
        QVERIFY2(qAbs(over.center().x() - box.center().x()) <= 2 && over.bottom() < box.top() &&
                     box.top() - over.bottom() <= 16,
                 caption);
    }
    for (const auto& [field, solution] : kAnswerFields) {
        const QRect under = f.widget(solution)->geometry();
        const QRect box = f.widget(field)->geometry();
        QVERIFY2(qAbs(under.center().x() - box.center().x()) <= 2 && under.top() > box.bottom() &&
                     under.top() - box.bottom() <= 5,
                 solution);
    }
    struct Sign
    {
        const char *sign, *before, *after;
    };
    // Layout 1 has the result where layout 2 has the loop value, and no
    // worked row after it.
    const QList<Sign> signs =
        layout == 1 ? QList<Sign>{{"Label5", "lblTerm1", "lblTerm2"}, {"Label2", "lblTerm2", "Som"}}
                    : QList<Sign>{{"Label5", "lblTerm1", "lblTerm2"},
                                  {"Label2", "lblTerm2", "Invul3"},
                                  {"Label7", "Invul3", "Invul4"},
                                  {"Label9", "Invul4", "Som"}};
    for (const Sign& s : signs) {
        const QRect sign = f.widget(s.sign)->geometry();
        const QRect before = f.widget(s.before)->geometry();
        const QRect after = f.widget(s.after)->geometry();
        const int middle = (before.right() + after.left()) / 2;
        QVERIFY2(qAbs(sign.center().x() - middle) <= 3 && qAbs(sign.center().y() - before.center().y()) <= 3,
                 s.sign);
    }
}

void LayoutTest::textBoxes()
{
    // The help pane: plain text, wrapping at its width, without scroll bars.
    QVERIFY(!built_->Help->acceptRichText());
    QCOMPARE(built_->Help->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(built_->Help->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(built_->Help->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(built_->Help->frameShape(), QFrame::Box);
    QCOMPARE(built_->Help->frameShadow(), QFrame::Plain);

    // The memo: wrapping at word boundaries, with a vertical scroll bar.
    QCOMPARE(built_->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(built_->Memo1->wordWrapMode(), QTextOption::WordWrap);
    QCOMPARE(built_->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(built_->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// The info text: 65 lines, read-only; its first and last line, and lines
// whose blanks at the start or the end belong to the text.
void LayoutTest::memo()
{
    // Opened once when the window was built, the memo has laid its text out.
    const QStringList lines = built_->Memo1->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 65);
    QVERIFY(built_->Memo1->isReadOnly());
    QCOMPARE(lines.first(), QStringLiteral("Een programma om te oefenen in Rekenbrug."));
    QCOMPARE(lines.last(), QStringLiteral("__________________________"));
    QCOMPARE(lines.at(3), QStringLiteral("Deze versie 6 sluit het dichtst aan bij de schoolse logica om beginnende "
                                         "rekenaars te leren,  "));
    QCOMPARE(lines.at(12), QStringLiteral("    Dit dwingt de rekenaar in feite tot de nodige concentratie bij het "
                                          "invoeren van getallen."));
    QCOMPARE(lines.at(2), QString());
}

// The info panel's labels and memo are measured and laid out when the panel
// is first opened, not at start-up; then they fit their texts as every
// self-sizing label does.
void LayoutTest::hiddenLabelsFitWhenShown()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Info->Show();
    for (TLabel* label : {form.Label42, form.Label43, form.Label46}) {
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY(label->width() > 50);
    }
    QCOMPARE(form.Memo1->toPlainText(), built_->Memo1->toPlainText());
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
