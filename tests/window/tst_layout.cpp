// The designed window, control by control: every control of the window,
// the exercise panel, the settings bar, the score panel and the info panel
// against the design, as the window stands right after its creation.
#include "support/FormFixture.h"

#include <QAbstractScrollArea>
#include <QFontDatabase>
#include <QScrollBar>
#include <QTextOption>

namespace {

enum Kind { Label, Edit, Panel, GroupBox, Radio, Check, BitBtn, Image, RichEdit, Memo };

// Fixed: the box keeps the designed size. Auto: the label fits its text and
// keeps its left edge; AutoRight keeps its right edge.
enum Sizing { Fixed, Auto, AutoRight };

enum Style : unsigned { R = 0, B = 1, I = 2, U = 4 };

enum Flag : unsigned {
    None = 0,
    Checked = 1u << 0,
    ReadOnly = 1u << 1,
    Default = 1u << 2,
    Centred = 1u << 3,
    RightAligned = 1u << 4,
    Icon = 1u << 5,
    Hidden = 1u << 6,
};

struct Font
{
    const char* family = nullptr;  // none: a picture, which shows no text
    int height = 0;
    unsigned style = R;
    QRgb colour = 0;
};

constexpr const char* kSans = "MS Sans Serif";
constexpr const char* kArial = "Arial";
constexpr int kParent = -1;  // the background is the parent's
constexpr int kNoTab = -1;   // no tab order: a label or a picture

constexpr QRgb rgb(int r, int g, int b)
{
    return qRgb(r, g, b);
}

constexpr QRgb kBlack = rgb(0, 0, 0), kWhite = rgb(255, 255, 255), kNavy = rgb(0, 0, 128),
               kBlue = rgb(0, 0, 255), kGreen = rgb(0, 128, 0), kTeal = rgb(0, 128, 128),
               kRed = rgb(255, 0, 0), kYellow = rgb(255, 255, 0);

struct Expected
{
    const char* name;
    Kind kind;
    const char* parent;
    int left, top, width, height;
    Sizing sizing = Fixed;
    const char* text = nullptr;  // none: the text is set at run time
    Font font{};
    qint64 colour = kParent;     // the background, or kParent
    Qt::CursorShape cursor = Qt::ForbiddenCursor;
    const char* tooltip = "";
    unsigned flags = None;
    int maxLength = 0;
    int tabOrder = kNoTab;
    bool tabStop = false;
};

const QRgb kExercisePanel = rgb(212, 208, 199);
const Font kWindowFont{kSans, 13, B, kBlack};
const Font kBarFont{kSans, 13, B, kWhite};
const Font kHeading{kSans, 13, B | I | U, kWhite};
const Font kExerciseFont{kArial, 16, B | I, kBlack};
const Font kSign{kArial, 19, B, kBlack};
const Font kSolution{kArial, 16, B | I, kGreen};
const Font kSmallCaption{kArial, 11, B | I, kGreen};
const Font kNavyCaption{kSans, 13, B | I, kNavy};
const Font kLimit{kSans, 13, B, kBlack};
constexpr auto kArrow = Qt::ArrowCursor;
constexpr auto kNoDrop = Qt::ForbiddenCursor;

const Expected kControls[] = {
    // On the window.
    {"Label36", Label, "Form1", 196, 136, 100, 16, Auto, "Oefening nr. : :", kWindowFont},
    {"Reeksteller", Label, "Form1", 300, 132, 12, 24, Auto, "1", {kSans, 19, B, kYellow}, kBlue, kNoDrop,
     "Dit is het nummer van de oefening in een reeks oefeningen."},
    {"Help", RichEdit, "Form1", 24, 489, 753, 147, Fixed, "", kWindowFont, rgb(128, 128, 128), kNoDrop,
     "Context-gevoelig help-menu.", ReadOnly, 0, 2, false},
    {"Panel1", Panel, "Form1", 23, 160, 546, 314, Fixed, nullptr, kExerciseFont, kExercisePanel, kNoDrop, "", None,
     0, 0},
    {"Panel2", Panel, "Form1", 601, 160, 177, 314, Fixed, nullptr, kWindowFont, rgb(128, 128, 128), kNoDrop, "",
     None, 0, 1},
    {"GroupBox1", GroupBox, "Form1", 23, 8, 754, 119, Fixed, "Instelling", kBarFont, kTeal, kNoDrop, "", None, 0,
     3},
    {"Info", Panel, "Form1", 51, 20, 713, 502, Fixed, nullptr, {kSans, 16, R, kYellow}, kBlue, kNoDrop, "", Hidden,
     0, 4},

    // The exercise panel.
    {"Label38", Label, "Panel1", 15, 42, 184, 16, Auto, "    Term1                  Term2", kNavyCaption},
    {"Label2", Label, "Panel1", 211, 76, 11, 22, Auto, "=", kSign},
    {"Label7", Label, "Panel1", 306, 76, 11, 22, Auto, "+", kSign, kParent, kNoDrop, "Bewerkingsteken."},
    {"Label9", Label, "Panel1", 389, 75, 11, 22, Auto, "=", kSign},
    {"Term2Kontrol2", Label, "Panel1", 194, 221, 22, 17, Fixed, nullptr, kSolution, kParent, kNoDrop, "",
     Centred | Hidden},
    {"Kontrol4", Label, "Panel1", 344, 100, 23, 17, Fixed, nullptr, kSolution, kParent, kNoDrop, "",
     Centred | Hidden},
    {"Kontrol5", Label, "Panel1", 419, 100, 30, 17, Fixed, nullptr, kSolution, kParent, kNoDrop, "",
     Centred | Hidden},
    {"Label3", Label, "Panel1", 344, 265, 17, 32, Auto, "?", {kArial, 27, B, kNavy}, kYellow, kArrow,
     "Controleren op fout ingevoerde getallen."},
    {"Label10", Label, "Panel1", 407, 264, 25, 32, Auto, "?!", {kArial, 27, B, kRed}, kYellow, kArrow,
     "Oefening beëindigen en punten geven.", Centred},
    {"Label17", Label, "Panel1", 402, 42, 60, 20, Fixed, nullptr, kNavyCaption, kParent, kNoDrop, "", Centred},
    {"Invul4Label", Label, "Panel1", 317, 56, 81, 13, Fixed, "", kSmallCaption, kParent, kNoDrop, "", Centred},
    {"Term1Label1", Label, "Panel1", 6, 181, 43, 13, Fixed, "", kSmallCaption, kParent, kNoDrop, "", Centred},
    {"Term1Label2", Label, "Panel1", 64, 181, 43, 13, Fixed, "", kSmallCaption, kParent, kNoDrop, "", Centred},
    {"Image3", Image, "Panel1", 15, 264, 64, 31, Fixed, nullptr, {}, kParent, kArrow, "He programma stoppen."},
    {"Label16", Label, "Panel1", 124, 132, 33, 17, Fixed, "", kSolution, kParent, kNoDrop, "", Centred | Hidden},
    {"Image4", Image, "Panel1", 26, 57, 156, 185, Fixed, nullptr, {}, kParent, kNoDrop, "Het te passeren tiental.",
     Hidden},
    {"Term2Label1", Label, "Panel1", 125, 181, 43, 13, Fixed, "+", kSmallCaption, kParent, kNoDrop, "", Centred},
    {"Term2Label2", Label, "Panel1", 183, 181, 43, 13, Fixed, "rest", kSmallCaption, kParent, kNoDrop, "",
     Centred},
    {"lblTerm2", Label, "Panel1", 163, 76, 26, 18, Fixed, nullptr, kSign, kParent, kNoDrop, "Term 2.", Centred},
    {"Label5", Label, "Panel1", 110, 76, 11, 22, Auto, nullptr, kSign, kParent, kNoDrop, "Bewerkingsteken."},
    {"lblTerm1", Label, "Panel1", 44, 76, 26, 18, Fixed, nullptr, kSign, kParent, kNoDrop, "Term 1.", Centred},
    {"Image6", Image, "Panel1", 148, 97, 57, 81, Fixed, nullptr, {}, kParent, kNoDrop, "Splitsingsteken."},
    {"Label4", Label, "Panel1", 80, 133, 33, 17, Fixed, nullptr, kSolution, kParent, kNoDrop,
     "Het te passeren tiental.", Centred | Hidden},
    {"Label15", Label, "Panel1", 97, 149, 17, 17, Fixed, "?", kExerciseFont, kParent, kArrow,
     "Hier de muisknop induwen om de luswaarde te zien.", Centred},
    {"Term2Kontrol1", Label, "Panel1", 135, 221, 22, 18, Fixed, nullptr, kSolution, kParent, kNoDrop, "",
     Centred | Hidden},
    {"Image5", Image, "Panel1", 100, 40, 31, 19, Fixed, nullptr, {}, kParent, kArrow,
     "Een muisklik hier, verwisselt de termen van plaats."},
    {"Kontrol3", Label, "Panel1", 249, 100, 31, 17, Fixed, nullptr, kSolution, kParent, kNoDrop, "",
     Centred | Hidden},
    {"Invul3Label", Label, "Panel1", 246, 56, 35, 13, Fixed, "", kSmallCaption, kParent, kNoDrop, "", Centred},
    {"Som", Edit, "Panel1", 417, 76, 33, 21, Fixed, "", kExerciseFont, kWhite, kArrow, "", None, 3, 4, true},
    {"Term2Invul1", Edit, "Panel1", 134, 197, 27, 21, Fixed, "", kExerciseFont, kWhite, kArrow, "", None, 2, 0,
     true},
    {"Term2Invul2", Edit, "Panel1", 192, 197, 26, 21, Fixed, "", kExerciseFont, kWhite, kArrow, "", None, 2, 1,
     true},
    {"Invul3", Edit, "Panel1", 247, 76, 34, 21, Fixed, "", kExerciseFont, kWhite, kArrow, "", None, 3, 2, true},
    {"Invul4", Edit, "Panel1", 343, 76, 26, 21, Fixed, "", kExerciseFont, kWhite, kArrow, "", None, 2, 3, true},
    {"VolgendeOefening", BitBtn, "Panel1", 391, 264, 65, 32, Fixed, "OK", kExerciseFont, kParent, kArrow,
     "Naar volgende oefening gaan.", Default, 0, 5, false},

    // The settings bar.
    {"Image1", Image, "GroupBox1", 701, 18, 35, 33, Fixed, nullptr, {}, kParent, kArrow, "Info over het Programma.",
     Icon},
    {"Label12", Label, "GroupBox1", 78, 18, 52, 16, Auto, "Term1", kHeading},
    {"Label1", Label, "GroupBox1", 38, 46, 95, 16, Auto, "Kleiner dan  : ", kBarFont, kParent, kArrow,
     "Het maximum aantal tientallen dat mag gebruikt worden voor Term1."},
    {"Label18", Label, "GroupBox1", 422, 19, 80, 16, Auto, "Bewerking", kHeading},
    {"Panel3", Panel, "GroupBox1", 176, 8, 185, 109, Fixed, nullptr, kBarFont, kTeal, kNoDrop, "", None, 0, 0},
    {"Max", Edit, "GroupBox1", 136, 45, 24, 19, Fixed, "10", kLimit, kWhite, kArrow,
     "Het aantal tientallen dat mag gebruikt worden voor Term1.", None, 2, 1, false},
    {"Term1AlleenTientallen", Check, "GroupBox1", 7, 83, 142, 17, Fixed, "Alleen tientallen :", kBarFont, kTeal,
     kArrow, "Term1 Moet enkel uit tientallen bestaan.", None, 0, 2, false},
    {"Optellen", Radio, "GroupBox1", 382, 41, 86, 21, Fixed, "Optellen", kBarFont, kTeal, kArrow, "", Checked, 0, 3,
     true},
    {"Aftrekken", Radio, "GroupBox1", 382, 66, 91, 17, Fixed, "Aftrekken", kBarFont, kTeal, kArrow, "", None, 0, 4,
     true},
    {"OptellenEnAftrekken", Radio, "GroupBox1", 382, 87, 166, 17, Fixed, "OptellenEnAftrekken", kBarFont, kTeal,
     kArrow, "", None, 0, 5, true},
    {"Scherm", GroupBox, "GroupBox1", 560, 0, 121, 119, Fixed, "", kBarFont, kTeal, kArrow, "", None, 0, 6},
    {"Label11", Label, "Panel3", 72, 11, 52, 16, Auto, "Term2", kHeading},
    {"Label13", Label, "Panel3", 42, 39, 91, 16, AutoRight, "Kleiner dan : ", kBarFont, kParent, kNoDrop,
     "Als Term2 enkel uit tientallen bestaat, hier het maximum aantal tientallen opgeven.", RightAligned},
    {"Term2AlleenTientallen", Check, "Panel3", 7, 75, 141, 17, Fixed, "Alleen tientallen :", kBarFont, kTeal,
     kArrow, "Moet Term2 enkel uit tientallen bestaan?", None, 0, 0, false},
    {"Max1", Edit, "Panel3", 135, 37, 24, 19, Fixed, "10", kLimit, kWhite, kArrow, "", None, 2, 1, false},
    // Over the layout group the arrow shows: the group box has no cursor of its
    // own, so it takes the arrow of windowed controls, and its label inherits it.
    {"Label19", Label, "Scherm", 32, 19, 60, 16, Auto, "Scherm", kHeading, kParent, kArrow},
    {"Model1", Radio, "Scherm", 20, 46, 83, 17, Fixed, "Model 1", kBarFont, kTeal, kArrow, "", Checked, 0, 0, true},
    {"Model2", Radio, "Scherm", 20, 68, 83, 17, Fixed, "Model 2", kBarFont, kTeal, kArrow, "", None, 0, 1, true},

    // The score panel.
    {"Label6", Label, "Panel2", 35, 66, 105, 37, Fixed, nullptr, {kSans, 32, B, kYellow}, kParent, kNoDrop,
     "Aantal behaalde punten in huidige reeks.", Centred},
    {"Label8", Label, "Panel2", 35, 197, 105, 37, Fixed, nullptr, {kSans, 32, B, kBlue}, kParent, kNoDrop,
     "Maximum aantal punten in huidige reeks.", Centred},
    {"Label14", Label, "Panel2", 72, 135, 38, 29, Auto, "OP", {kSans, 24, B, kBlack}},
    {"Label40", Label, "Panel2", 26, 260, 122, 16, Auto, "Maximum punten", kNavyCaption},
    {"Label41", Label, "Panel2", 24, 28, 125, 16, Auto, "Behaalde punten", kNavyCaption},

    // The info panel. Its title stays centred on the panel in its box.
    {"Label42", Label, "Info", 19, 13, 103, 16, Auto, "Een product van :", {kSans, 13, R, kYellow}},
    {"Label43", Label, "Info", 137, 8, 141, 24, Auto, "Evert Rekenmeester", {kSans, 19, B | I, kYellow}},
    {"Label44", Label, "Info", 262, 75, 192, 20, Fixed, "Rekenbrug v.6.01", {kSans, 16, B | U, kYellow}, kParent,
     kNoDrop, "", Centred},
    {"Label46", Label, "Info", 122, 31, 162, 16, Auto, "www.rekenbrug.example", {kSans, 13, B | I, kWhite}},
    {"Image2", Image, "Info", 673, 6, 33, 36, Fixed, nullptr, {}, kParent, kNoDrop, "", Icon},
    {"OKKnop", BitBtn, "Info", 286, 465, 139, 25, Fixed, "", {kSans, 16, B, kGreen}, kParent, kArrow, "", Default, 0,
     0, false},
    {"Memo1", Memo, "Info", 24, 124, 681, 331, Fixed, nullptr, {kSans, 16, R, kWhite}, kBlack, kNoDrop, "",
     ReadOnly, 0, 1, true},
};

bool IsKind(TControl* c, Kind kind)
{
    switch (kind) {
    case Label:
        return dynamic_cast<TLabel*>(c);
    case Edit:
        return dynamic_cast<TEdit*>(c);
    case Panel:
        return dynamic_cast<TPanel*>(c);
    case GroupBox:
        return dynamic_cast<TGroupBox*>(c);
    case Radio:
        return dynamic_cast<TRadioButton*>(c);
    case Check:
        return dynamic_cast<TCheckBox*>(c);
    case BitBtn:
        return dynamic_cast<TBitBtn*>(c);
    case Image:
        return dynamic_cast<TImage*>(c);
    case RichEdit:
        return dynamic_cast<TRichEdit*>(c);
    case Memo:
        return dynamic_cast<TMemo*>(c);
    }
    return false;
}

QString TextOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return box->title();
    if (auto* rich = qobject_cast<QTextEdit*>(w))
        return rich->toPlainText();
    return {};
}

// Text boxes draw on their base and show their pointer over the viewport.
QWidget* Surface(QWidget* w)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        return area->viewport();
    return w;
}

QPalette::ColorRole BackgroundRole(Kind kind)
{
    return kind == Edit || kind == RichEdit || kind == Memo ? QPalette::Base : QPalette::Window;
}

QPalette::ColorRole TextRole(Kind kind)
{
    return kind == Edit || kind == RichEdit || kind == Memo ? QPalette::Text : QPalette::WindowText;
}

}  // namespace

class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void control_data();
    void control();
    void everyControlHasARow();
    void window();
    void stacking();
    void textBoxes();
    void memoLines_data();
    void memoLines();
    void hiddenLabelsFitWhenShown();

private:
    // The window as its creation leaves it, before it is shown and
    // activated: the first exercise has not changed the panel yet.
    TForm1* form_ = nullptr;
};

void LayoutTest::initTestCase()
{
    Application->Initialize();
    form_ = new TForm1();
}

void LayoutTest::cleanupTestCase()
{
    delete form_;
}

void LayoutTest::control_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kControls)); ++i)
        QTest::newRow(kControls[i].name) << i;
}

void LayoutTest::control()
{
    QFETCH(int, row);
    const Expected& e = kControls[row];
    TControl* control = form_->FindControl(QString::fromLatin1(e.name));
    QVERIFY(control);
    QWidget* w = control->Widget();

    QVERIFY2(IsKind(control, e.kind), "kind");
    QCOMPARE(w->objectName(), QString::fromLatin1(e.name));
    QCOMPARE(w->parentWidget()->objectName(), QString::fromLatin1(e.parent));

    // Place and size.
    QCOMPARE(w->y(), e.top);
    switch (e.sizing) {
    case Fixed:
        QCOMPARE(w->geometry(), QRect(e.left, e.top, e.width, e.height));
        break;
    case Auto:
        QCOMPARE(w->x(), e.left);
        // A label that cannot be seen yet fits its text when it is shown
        // (hiddenLabelsFitWhenShown).
        if (w->isVisibleTo(form_))
            QCOMPARE(w->size(), w->sizeHint());
        break;
    case AutoRight:
        QCOMPARE(w->x() + w->width(), e.left + e.width);
        QCOMPARE(w->size(), w->sizeHint());
        break;
    }

    if (e.text)
        QCOMPARE(TextOf(w), QString::fromUtf8(e.text));

    // Font, by the name the design gives; the typeface that draws it may be
    // a substitute.
    if (e.font.family) {
        const QFont font = w->font();
        const QString family = QString::fromLatin1(e.font.family);
        if (QFontDatabase::hasFamily(family))
            QCOMPARE(font.family(), family);
        else
            QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(font.pixelSize(), e.font.height);
        QCOMPARE(font.bold(), bool(e.font.style & B));
        QCOMPARE(font.italic(), bool(e.font.style & I));
        QCOMPARE(font.underline(), bool(e.font.style & U));
        QCOMPARE(w->palette().color(TextRole(e.kind)), QColor(e.font.colour));
    }

    // Background: a colour of its own, or the parent's.
    const QColor background = w->palette().color(BackgroundRole(e.kind));
    if (e.colour == kParent)
        QCOMPARE(background, w->parentWidget()->palette().color(QPalette::Window));
    else
        QCOMPARE(background, QColor(QRgb(e.colour)));
    // Labels are opaque; an icon lets its parent show through.
    if (e.kind == Label)
        QVERIFY(w->autoFillBackground());
    if (e.flags & Icon)
        QVERIFY(!w->autoFillBackground());

    QCOMPARE(Surface(w)->cursor().shape(), e.cursor);
    QCOMPARE(w->toolTip(), QString::fromUtf8(e.tooltip));
    QCOMPARE(w->isHidden(), bool(e.flags & Hidden));

    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        QCOMPARE(edit->maxLength(), e.maxLength);
        QCOMPARE(edit->isReadOnly(), false);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable())
        QCOMPARE(button->isChecked(), bool(e.flags & Checked));
    if (auto* button = dynamic_cast<TBitBtn*>(control))
        QCOMPARE(button->Default, bool(e.flags & Default));
    if (auto* label = qobject_cast<QLabel*>(w); label && e.kind == Label) {
        const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
        QCOMPARE(horizontal, e.flags & Centred        ? Qt::AlignHCenter
                             : e.flags & RightAligned ? Qt::AlignRight
                                                      : Qt::AlignLeft);
        QVERIFY(!label->wordWrap());
    }
    if (auto* text = qobject_cast<QTextEdit*>(w))
        QCOMPARE(text->isReadOnly(), bool(e.flags & ReadOnly));
    if (auto* text = qobject_cast<QPlainTextEdit*>(w))
        QCOMPARE(text->isReadOnly(), bool(e.flags & ReadOnly));

    // Tab order among the windowed controls of the same parent.
    if (e.tabOrder == kNoTab) {
        QVERIFY(!control->IsWindowed());
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    } else {
        QVERIFY(control->IsWindowed());
        QCOMPARE(control->TabOrder, e.tabOrder);
        QCOMPARE(control->TabStop, e.tabStop);
    }
}

void LayoutTest::everyControlHasARow()
{
    QStringList designed;
    for (const Expected& e : kControls)
        designed << QString::fromLatin1(e.name);
    const auto children = form_->findChildren<QWidget*>();
    for (QWidget* w : children)
        if (dynamic_cast<TControl*>(w))
            QVERIFY2(designed.contains(w->objectName()), qPrintable(w->objectName()));
    QCOMPARE(designed.size(), int(std::size(kControls)));
    designed.removeDuplicates();
    QCOMPARE(designed.size(), int(std::size(kControls)));
}

void LayoutTest::window()
{
    QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Rekenbrug v.6.01(QDL)"));
    QCOMPARE(form_->size(), QSize(800, 646));
    QCOMPARE(form_->palette().color(QPalette::Window), QColor(128, 128, 128));
    QCOMPARE(form_->font().family(), QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))
                                         ? QStringLiteral("MS Sans Serif")
                                         : QStringLiteral("Liberation Sans"));
    QCOMPARE(form_->font().pixelSize(), 13);
    QVERIFY(form_->font().bold());
    QCOMPARE(form_->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(form_->cursor().shape(), Qt::ForbiddenCursor);
    QVERIFY(!form_->windowIcon().isNull());
}

// Later rows lie above earlier ones; windowed controls above the labels and
// pictures of their parent; the info panel above everything on the window.
void LayoutTest::stacking()
{
    auto order = [](QWidget* parent) {
        QStringList names;
        for (QObject* child : parent->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && dynamic_cast<TControl*>(w))
                names << w->objectName();
        return names;
    };
    QCOMPARE(order(form_), (QStringList{"Label36", "Reeksteller", "Help", "Panel1", "Panel2", "GroupBox1", "Info"}));

    const QStringList panel = order(form_->Panel1);
    QCOMPARE(panel.last(), QStringLiteral("VolgendeOefening"));
    QVERIFY(panel.indexOf("Image4") < panel.indexOf("lblTerm1"));
    QVERIFY(panel.indexOf("Image4") < panel.indexOf("Label15"));
    QVERIFY(panel.indexOf("Image4") < panel.indexOf("Image6"));
    for (const char* edit : {"Term2Invul1", "Term2Invul2", "Invul3", "Invul4", "Som"})
        QVERIFY(panel.indexOf(edit) > panel.indexOf("Invul3Label"));

    const QStringList bar = order(form_->GroupBox1);
    QVERIFY(bar.indexOf("Panel3") > bar.indexOf("Label18"));
    QVERIFY(bar.indexOf("Scherm") > bar.indexOf("Image1"));
}

void LayoutTest::textBoxes()
{
    // The help pane: plain text, wrapping at its width, without scroll bars.
    QVERIFY(!form_->Help->acceptRichText());
    QCOMPARE(form_->Help->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(form_->Help->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(form_->Help->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(form_->Help->frameShape(), QFrame::Box);
    QCOMPARE(form_->Help->frameShadow(), QFrame::Plain);

    // The memo: wrapping at word boundaries, with a vertical scroll bar.
    QCOMPARE(form_->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(form_->Memo1->wordWrapMode(), QTextOption::WordWrap);
    QCOMPARE(form_->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(form_->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void LayoutTest::memoLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    const char* const lines[] = {
        "Een programma om te oefenen in Rekenbrug.",
        "____________________________________________",
        "",
        "Deze versie 6 sluit het dichtst aan bij de schoolse logica om beginnende rekenaars te leren,  ",
        "via een logische splitsing van een getal, tijdens het optellen en aftrekken een tiental te ",
        "overbruggen.",
        "",
        "De vernieuwing in deze versie bestaat uit een keuze tussen twee soorten layout.",
        "",
        "De invulvakken zijn zodanig uitgevoerd, dat ze zichzelf leegmaken onder twee voorwaarden.",
        "1) Als er met de muis op geklikt wordt.",
        "2) Als er een foute invoer was, (niet numeriek geheel getal, of alfabetische tekens).",
        "    Dit dwingt de rekenaar in feite tot de nodige concentratie bij het invoeren van getallen.",
        "",
        "Deze vorm van invoeren heeft twee voordelen.",
        "1) Verwarring voorkomen, bij de niet doorwinterde computergebruiker die het toesenbord nog ",
        "niet goed/compleet kan gebruiken.",
        "2) Het versnelt de invoer.",
        "",
        "In het instellingenkader moeten nu de volledige maximum tientallen ingegeven worden, en ",
        "niet meer het 'aantal' tientallen.",
        "Dit is logischer. Indien er geen zuiver tiental word ingevoerd, zal de computer dit ",
        "automatisch corrigeren.",
        "",
        "In de lus verschijnt een vraagteken, en als de muisknop word ingeduwd op dit vraagteken ",
        "krijgt de gebruiker de verlangde luswaarde te zien.",
        "",
        "Bovenaan tussen de termen zal onder bepaalde voorwaarden een 'termenwisselaar' ",
        "verschijnen.",
        "Een muisklik hierop, verwisselt de termen van plaats. Het verwisselen van de termen kan het ",
        "oplossen van de oefening vergemakkelijken.",
        "",
        "De muisknop ingeduwd houden op het gele vraagteken onderaan, resulteert in een controle ",
        "waarna de gegeven oplossing nog steeds kan verbetert worden.",
        "De goed ingevulde vakjes zullen groen kleuren, en de foute vakjes worden rood.",
        "",
        "Nadat op de knop met het vraagteken/uitroepteken werd geklikt, en de juiste oplossing",
        "zichtbaar is geworden, kan de gebruiker nog steeds het vraagteken in de lus aanklikken om",
        "de luswaarde te zien.",
        "Verbetering is niet meer mogelijk en er kan nog enkel naar de volgende opgave worden ",
        "gesprongen via de 'OK' knop, die op de plaats van het vraagteken/uitroepteken is verschenen.",
        "In geval de 'termenwisselaar' zichtbaar is, kan de gebruiker deze",
        "aanklikken om de twee verschillende mogelijke oplossingen te vergelijken.",
        "",
        "Tijdens aftrek-oefeningen is er voor gezorgd, dat steeds de kleinste waarde van de grootste ",
        "waarde word afgetrokken, zodat het resultaat nooit onder nul komt.",
        "Aangezien deze aftrek-logica is het dus mogelijk dat de computer tijdens het opstellen van de ",
        "oefening een opgave geeft die niet 100% overeenstemt met de instellingen.",
        "Het is ook mogelijk dat de computer de instellingen automatisch aanpast als de logica dit ",
        "vereist.",
        "",
        "Tijdens de optel-oefening is het mogelijk dat het meer logisch is dat de termen van plaats ",
        "wisselen om de oefening gemakkelijker te kunnen oplossen.",
        "In dit geval zal de computer de luswaarde in het rood weergeven boven het vraagteken, en zal ",
        "tussen de termen de 'termenwisselaar' verschijnen.",
        "U kan dan kiezen...",
        "Ofwel de oefening maken met de gebruikelijke logica, ofwel eerst de termen omdraaien.",
        "",
        "Oefeningen met zuivere tientallen die gemakkelijk uit het hoofd kunnen opgelost worden ",
        "zullen geen splitsing toelaten en er word enkel de juiste oplossing vereist.",
        "",
        "Het programma houd er rekening mee, dat de resultaten steeds onder 100 blijven, aangezien ",
        "dit programma bedoeld is voor beginnende rekenaars die maximum tot honderd tellen.",
        "",
        "__________________________",
    };
    static_assert(std::size(lines) == 65);
    for (int i = 0; i < 65; ++i)
        QTest::addRow("line %d", i + 1) << i << QString::fromLatin1(lines[i]);
}

void LayoutTest::memoLines()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    const QStringList lines = form_->Memo1->Lines();
    QCOMPARE(lines.size(), 65);
    QCOMPARE(lines.at(line), text);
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
    QCOMPARE(form.Memo1->Lines(), form_->Memo1->Lines());
    QCOMPARE(form.Memo1->toPlainText(), form_->Memo1->Lines().join(u'\n'));
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
