// Makes the pictures of the guide for teachers and parents
// (docs/handleiding.md) from the real window.
//
// The window is created as the program creates it and worked with mouse
// clicks and key presses sent to it, as a child and a teacher would work it;
// the random draws are scripted, so that every run shows the same
// exercises. After each step the screen is grabbed (the window manager's
// frame included where the whole window is shown), the place that the
// picture is about is marked in red, and the picture is written as a PNG
// into the folder given as the only argument. scripts/guide-pictures.sh
// runs it under a virtual X server with openbox (make-pictures.sh) and
// makes the files small.
//
// The teacher's window (rekenbrug --leerkracht) is worked and pictured the
// same way, with its remembered choices out of the picture, and the
// overview's first page is drawn by pdftoppm from the PDF that the
// overview writes of a small class with fixed dates.
//
// Controls are found by their names in the window. The numbers that the
// guide's text mentions (8 + 6, the points, 46 - 20) are checked here, so
// that a change of the program that would make text and pictures disagree
// stops the run instead.
#include "app/Unit1.h"
#include "support/RandomSources.h"
#include "worksheet/SheetFile.h"
#include "program/CommandLine.h"
#include "worksheet/SheetPages.h"
#include "overview/OverviewMode.h"
#include "teacher/TeacherWindow.h"
#include "ClassFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

QString outputDir;

// How long a window may take to be shown and activated by the window
// manager. Waiting ends as soon as it is active; a machine busy with other
// builds can take well over ten seconds.
constexpr int kActiveWithin = 60000;

[[noreturn]] void Fail(const QString& what)
{
    std::fprintf(stderr, "guide_pictures: %s\n", qPrintable(what));
    std::exit(1);
}

void Expect(bool condition, const QString& what)
{
    if (!condition)
        Fail(QStringLiteral("not as the guide says: ") + what);
}

// --- The window and real input ------------------------------------------

// The window being worked and pictured: the child's, then the teacher's.
QWidget* current = nullptr;

// The teacher's window has the same settings on two pages, under the same
// names: the control meant is the one on the page that is open.
QWidget* Control(const char* name)
{
    const QList<QWidget*> found = current->findChildren<QWidget*>(QString::fromLatin1(name));
    const auto shown = std::find_if(found.begin(), found.end(), [](QWidget* w) { return w->isVisible(); });
    if (found.isEmpty())
        Fail(QStringLiteral("the window has no control named %1").arg(QLatin1String(name)));
    return shown != found.end() ? *shown : found.front();
}

QString TextOf(const char* name)
{
    QWidget* w = Control(name);
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* choice = qobject_cast<QComboBox*>(w))
        return choice->currentText();
    Fail(QStringLiteral("%1 shows no text").arg(QLatin1String(name)));
}

bool Checked(const char* name)
{
    auto* button = qobject_cast<QAbstractButton*>(Control(name));
    return button && button->isChecked();
}

bool Shown(const char* name)
{
    return Control(name)->isVisible();
}

// Lets the window draw what the last step changed and the X server show it.
void Settle()
{
    QTest::qWait(250);
}

// The point of a control in the window's own coordinates, where QTest's
// window events land: its middle, or the round mark of a radio button.
QPoint At(QWidget* w)
{
    QPoint local = w->rect().center();
    if (w->inherits("QRadioButton"))
        local = QPoint(6, w->height() / 2);
    return w->mapTo(current, local);
}

void Click(const char* name)
{
    QTest::mouseClick(current->windowHandle(), Qt::LeftButton, {}, At(Control(name)));
    Settle();
}

void Press(const char* name)
{
    QTest::mousePress(current->windowHandle(), Qt::LeftButton, {}, At(Control(name)));
    Settle();
}

void Release(const char* name)
{
    QTest::mouseRelease(current->windowHandle(), Qt::LeftButton, {}, At(Control(name)));
    Settle();
}

void Hover(const char* name)
{
    QTest::mouseMove(current->windowHandle(), At(Control(name)));
    Settle();
}

void Type(const QString& text)
{
    for (QChar c : text)
        QTest::keyClick(current->windowHandle(), c.toLatin1());
    Settle();
}

// Goes to the end of the field's text and rubs out as many characters.
void Backspace(int times)
{
    QTest::keyClick(current->windowHandle(), Qt::Key_End);
    for (int i = 0; i < times; ++i)
        QTest::keyClick(current->windowHandle(), Qt::Key_Backspace);
    Settle();
}

// A key with Alt: the underlined letter of a label or a button. Sent to
// the widget with the focus, since only that way of Qt Test's passes the
// key by the window's shortcuts first, as the desktop's keyboard does.
void Mnemonic(char letter)
{
    QTest::keyClick(static_cast<QWidget*>(nullptr), letter, Qt::AltModifier);
    Settle();
}

void Enter()
{
    QTest::keyClick(current->windowHandle(), Qt::Key_Return);
    Settle();
}

// Clicks into an answer field and types the answer.
void Answer(const char* field, const QString& text)
{
    Click(field);
    Type(text);
}

// The exercise on screen as the guide writes it: "8 + 6".
QString Exercise()
{
    return TextOf("lblTerm1") + u' ' + TextOf("Label5") + u' ' + TextOf("lblTerm2");
}

// --- Pictures -------------------------------------------------------------

const QColor kMark(225, 0, 0);

// A part of the screen as grabbed, with the marks drawn on it.
class Picture
{
public:
    // rect: the part of the screen, in screen coordinates.
    explicit Picture(const QRect& rect) : origin_(rect.topLeft())
    {
        // Painted and sent to the X server now, ahead of the grab, however
        // busy the machine is.
        current->repaint();
        image_ = current->screen()->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()).toImage();
        image_ = image_.convertToFormat(QImage::Format_RGB32);
        if (image_.size() != rect.size())
            Fail(QStringLiteral("the screen could not be grabbed"));
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing);
    }

    // Where a control lies in the picture.
    QRect Where(const char* name) const
    {
        QWidget* w = Control(name);
        return QRect(w->mapToGlobal(QPoint(0, 0)) - origin_, w->size());
    }

    // An ellipse around one control or several.
    Picture& Ring(std::initializer_list<const char*> names, int margin = 7)
    {
        QRect r;
        for (const char* name : names)
            r |= Where(name);
        // Flatter than the circumscribed ellipse, so that it stays clear
        // of the small captions right above a field.
        const qreal rx = r.width() * 0.6 + margin;
        const qreal ry = r.height() * 0.5 + margin * 0.6 + 2;
        painter_.setPen(QPen(kMark, 3));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawEllipse(QRectF(r).center(), rx, ry);
        return *this;
    }

    // A frame with rounded corners around a larger area.
    Picture& Box(const char* name, int margin = 3)
    {
        painter_.setPen(QPen(kMark, 3));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRoundedRect(QRectF(Where(name)).adjusted(-margin, -margin, margin, margin), 6, 6);
        return *this;
    }

    // An arrow that comes from the given direction (dx, dy) and points at
    // the edge of a control.
    Picture& Arrow(const char* name, int dx, int dy)
    {
        const QRectF r = Where(name);
        const QPointF c = r.center();
        const qreal length = std::hypot(dx, dy);
        const QPointF unit(dx / length, dy / length);
        // From the middle outwards to just beyond the control's edge.
        qreal toEdge = 1e9;
        if (unit.x() != 0)
            toEdge = std::min(toEdge, r.width() / 2 / std::abs(unit.x()));
        if (unit.y() != 0)
            toEdge = std::min(toEdge, r.height() / 2 / std::abs(unit.y()));
        const QPointF tip = c + unit * (toEdge + 6);
        const QPointF tail = tip + QPointF(dx, dy);
        painter_.setPen(QPen(kMark, 4, Qt::SolidLine, Qt::RoundCap));
        painter_.drawLine(tail, tip + unit * 8);
        const QPointF side(-unit.y(), unit.x());
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip + unit * 16 + side * 8);
        head.lineTo(tip + unit * 16 - side * 8);
        head.closeSubpath();
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(kMark);
        painter_.drawPath(head);
        return *this;
    }

    // A red disc with a number, beside a control: dx, dy from its top-left
    // corner to the disc's centre.
    Picture& Number(const char* name, int number, int dx, int dy)
    {
        const QPointF centre = QPointF(Where(name).topLeft()) + QPointF(dx, dy);
        painter_.setPen(QPen(Qt::white, 2));
        painter_.setBrush(kMark);
        painter_.drawEllipse(centre, 12, 12);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(16);
        font.setBold(true);
        painter_.setFont(font);
        painter_.setPen(Qt::white);
        painter_.drawText(QRectF(centre.x() - 12, centre.y() - 12, 24, 24), Qt::AlignCenter, QString::number(number));
        return *this;
    }

    void Save(const char* file)
    {
        painter_.end();
        const QString path = QDir(outputDir).filePath(QString::fromLatin1(file));
        if (!image_.save(path, "PNG"))
            Fail(QStringLiteral("could not write %1").arg(path));
        std::printf("%s\n", file);
    }

private:
    QPoint origin_;
    QImage image_;
    QPainter painter_;
};

// The frame that the window manager drew around the window, as it tells
// every program: left, right, top and bottom in _NET_FRAME_EXTENTS. Asked
// of the X server itself, since Qt's own idea of the frame may date from
// before the window was framed.
QMargins FrameExtents()
{
    static const QRegularExpression extents(QStringLiteral(R"(= (\d+), (\d+), (\d+), (\d+))"));
    for (int attempt = 0; attempt < 50; ++attempt) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(current->winId()), QStringLiteral("_NET_FRAME_EXTENTS")});
        xprop.waitForFinished();
        const QRegularExpressionMatch m = extents.match(QString::fromLatin1(xprop.readAllStandardOutput()));
        if (m.hasMatch())
            return QMargins(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(2).toInt(),
                            m.captured(4).toInt());
        QTest::qWait(100);
    }
    Fail(QStringLiteral("the window manager did not frame the window (xprop _NET_FRAME_EXTENTS)"));
}

// The whole window with the window manager's frame and title.
QRect WholeWindow()
{
    const QRect client(current->mapToGlobal(QPoint(0, 0)), current->size());
    return client.marginsAdded(FrameExtents());
}

// A band of the window's client area, full width with a small margin.
QRect Band(int top, int bottom)
{
    const QPoint topLeft = current->mapToGlobal(QPoint(14, top));
    return QRect(topLeft, QSize(current->width() - 28, bottom - top));
}

// The exercise number, the exercise panel and the score panel.
QRect ExerciseBand()
{
    return Band(128, 480);
}

QRect SettingsBand()
{
    return Band(0, 132);
}

// Tooltips come after a delay; a picture should not depend on whether one
// happened to be up when it was taken.
class NoTooltips : public QObject
{
protected:
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::ToolTip; }
};

// A page of a PDF as pdftoppm draws it, at 90 dots to the inch: an A4 page
// fits the guide's column without scrolling.
void PdfPage(const QString& pdf, int page, const char* file)
{
    QTemporaryDir work;
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("90"), QStringLiteral("-f"), QString::number(page),
                    QStringLiteral("-l"), QString::number(page), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                    pdf, work.filePath(QStringLiteral("page"))});
    if (!pdftoppm.waitForFinished() || pdftoppm.exitCode() != 0)
        Fail(QStringLiteral("pdftoppm could not draw page %1 of %2").arg(page).arg(QFileInfo(pdf).fileName()));
    const QString path = QDir(outputDir).filePath(QString::fromLatin1(file));
    QFile::remove(path);
    if (!QFile::copy(work.filePath(QStringLiteral("page.png")), path))
        Fail(QStringLiteral("could not write %1").arg(path));
    std::printf("%s\n", file);
}

// The pages of the worksheet that the guide's command writes, as pdftoppm
// draws them from the PDF.
void WorksheetPictures(const QStringList& command, std::initializer_list<const char*> files)
{
    const Opdracht read = LeesOpdrachtregel(command);
    const WerkbladVraag& sheet = read.werkblad;
    Expect(read.wijze == Opdracht::Wijze::Werkblad && sheet.nummer, "the guide's command makes a numbered sheet");
    // The program's own generator, not the script of the window's pictures.
    PcgRandom generator;
    RandomSourceGuard guard(generator);
    const Werkblad blad = MaakWerkblad(read.instellingen, sheet.aantal, *sheet.nummer);
    Expect(InstellingInWoorden(blad) == QLatin1String("Optellen en aftrekken, Term1 kleiner dan 50, Term2 kleiner dan 10"),
           "the sheet's title is " + InstellingInWoorden(blad));
    Expect(blad.oefeningen.front().term1 + blad.oefeningen.front().teken + blad.oefeningen.front().term2 ==
               QLatin1String("39+3"),
           "the sheet's first exercise is 39 + 3");

    QTemporaryDir work;
    const QString pdf = work.filePath(QStringLiteral("blad.pdf"));
    if (const QString fout = AlsRegel(SchrijfPdf(pdf, blad, sheet.antwoorden), kBladVoorbeeld); !fout.isEmpty())
        Fail(fout);
    int page = 0;
    for (const char* file : files)
        PdfPage(pdf, ++page, file);
}

// 15. The overview's first page, the class page, of a small class: the one
// whose figures the overview's tests counted by hand, on its own fixed
// dates, so that the page is the same on every run.
void OverviewPicture(const char* file)
{
    QTemporaryDir work;
    OverzichtVraag vraag;
    vraag.map = work.filePath(QStringLiteral("groep4"));
    vraag.pdf = work.filePath(QStringLiteral("overzicht.pdf"));
    vraag.vandaag = kVandaag;
    MaakKlas(vraag.map);
    const Uitkomst uitkomst = Overzicht(vraag);
    Expect(uitkomst.status == 0, "the overview is made: " + uitkomst.fouten.join(u' '));
    PdfPage(vraag.pdf, 1, file);
}

// 14. The teacher's window on the page of the week's series, chosen as a
// teacher chooses it, with the keys that its labels underline: the class's
// series file, subtractions with a first number below 50. Its steps are
// numbered as in the guide.
void TeacherWindowPicture(const char* file)
{
    // What it remembers from an earlier run would be in the picture;
    // make-pictures.sh gives it a home folder of its own.
    Expect(QSettings(QStringLiteral("rekenbrug"), QStringLiteral("leerkracht")).allKeys().isEmpty(),
           "the teacher's window starts without remembered choices");
    // The program's own generator draws its examples and the pictures of
    // the layouts, not the script of the child's window.
    PcgRandom generator;
    RandomSourceGuard guard(generator);
    Leerkrachtomgeving omgeving;
    omgeving.programma = QStringLiteral("rekenbrug");
    omgeving.vandaag = [] { return kVandaag; };
    LeerkrachtVenster venster(omgeving);
    current = &venster;
    venster.show();
    if (!QTest::qWaitForWindowActive(&venster, kActiveWithin))
        Fail(QStringLiteral("the teacher's window did not become active"));
    QTest::qWait(500);  // the frame of the window manager

    Mnemonic('r');  // Reeksbestand
    Type(QStringLiteral("/mnt/school/rekenbrug/groep4/reeks.txt"));
    Mnemonic('a');  // Aftrekken
    Mnemonic('k');  // Eerste getal kleiner dan: the list finds 50 by its first digit
    Type(QStringLiteral("5"));
    Expect(Checked("aftrekken") && TextOf("term1Grens") == QLatin1String("50") &&
               TextOf("term2Grens") == QLatin1String("10") && Checked("model1") && Checked("vergrendeld"),
           "subtractions below 50 and 10, layout 1, locked");
    Expect(TextOf("oefent").startsWith(QLatin1String("Aftrekkingen. Het eerste getal is kleiner dan 50")),
           "the window says what the child practises: " + TextOf("oefent"));
    Picture(WholeWindow())
        .Number("reeksbestand", 1, 290, 11)
        .Number("instellingen", 2, 125, 7)
        .Number("oefent", 3, 140, -19)
        .Number("opslaan", 4, 67, -16)
        .Save(file);
    current = nullptr;
}

void Script(ScriptedRandom& random, std::initializer_list<int> values)
{
    if (random.Remaining() != 0)
        Fail(QStringLiteral("%1 scripted draws were not used").arg(random.Remaining()));
    random.Append(values);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        Fail(QStringLiteral("usage: guide_pictures OUTPUT_DIR"));
    outputDir = QString::fromLocal8Bit(argv[1]);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        Fail(QStringLiteral("needs an X server with a window manager (scripts/guide-pictures.sh starts them)"));

    // The X pointer rests in the corner, away from the window, so that only
    // the driver's own input reaches it; the caret stays shown, not blinking.
    QCursor::setPos(0, 0);
    QApplication::setCursorFlashTime(0);
    NoTooltips noTooltips;
    app.installEventFilter(&noTooltips);
    Application->OnShowException = [](const QString& message) { Fail(QStringLiteral("error box: ") + message); };

    // A term below a limit M is drawn as Random(M - 1) + 1: each scripted
    // value is one less than the term it gives.
    ScriptedRandom random{};
    RandomSourceGuard guard(random);

    // Start-up makes two additions, of which the child sees the second.
    Script(random, {2, 8, 7, 5});
    Application->Initialize();
    Application->HintHidePause = 5000;
    Application->CreateForm(Form1);
    current = Form1;
    if (!QTest::qWaitForWindowActive(Form1, kActiveWithin))
        Fail(QStringLiteral("the window did not become active"));
    QTest::qWait(500);  // the frame of the window manager
    Expect(Exercise() == QLatin1String("8 + 6"), "the first exercise is 8 + 6, not " + Exercise());
    Expect(TextOf("Max") == QLatin1String("10") && TextOf("Max1") == QLatin1String("10"), "both limits start at 10");
    Expect(Checked("Optellen") && Checked("Model1"), "addition and layout 1 at start");

    // 1. The window as it opens, its parts numbered.
    Picture(WholeWindow())
        .Box("GroupBox1")
        .Number("GroupBox1", 1, -4, 70)
        .Box("Panel1")
        .Number("Panel1", 2, -4, 30)
        .Box("Panel2")
        .Number("Panel2", 3, -4, 30)
        .Box("Help")
        .Number("Help", 4, -4, 30)
        .Ring({"Image1"}, 3)
        .Number("Image1", 5, -14, 54)
        .Ring({"Image3"}, 3)
        .Number("Image3", 6, 86, 16)
        .Save("01-venster.png");

    // 2. The split: 6 is 2 + 4, the 2 takes 8 to 10.
    Answer("Term2Invul1", "2");
    Answer("Term2Invul2", "4");
    Picture(ExerciseBand()).Ring({"Term2Invul1", "Term2Invul2"}).Save("02-splitsing.png");

    // 3. The loop value, typed into the field inside the loop.
    Answer("Invul3", "10");
    Picture(ExerciseBand()).Ring({"Invul3"}).Save("03-lus.png");

    // 4. A result with a slip, 13, and "?" held: right fields turn green,
    // the wrong one red.
    Answer("Som", "13");
    Press("Label3");
    Expect(qobject_cast<QLineEdit*>(Control("Som"))->palette().color(QPalette::Base) == QColor(255, 138, 138),
           "a wrong result turns light red while \"?\" is held");
    Picture(ExerciseBand()).Arrow("Label3", -60, 0).Ring({"Som"}).Save("04-controleren.png");
    Release("Label3");

    // The result mended; the pointer on "?!" tells what it does.
    Click("Som");
    Backspace(2);
    Type("14");
    Hover("Label10");
    Picture(Band(128, 646)).Arrow("Label10", 40, 30).Box("Help").Save("11-help.png");

    // 5. "?!": the solutions appear, the point is given, OK takes its place.
    Click("Label10");
    Expect(Shown("VolgendeOefening") && !Shown("Label10"), "the OK button takes the place of \"?!\"");
    Expect(TextOf("Label6") == QLatin1String("1") && TextOf("Label8") == QLatin1String("1"), "1 point out of 1");
    Expect(TextOf("Kontrol5") == QLatin1String("14") && TextOf("Term2Kontrol1") == QLatin1String("2") &&
               TextOf("Term2Kontrol2") == QLatin1String("4") && TextOf("Kontrol3") == QLatin1String("10"),
           "the solutions of 8 + 6 are 2, 4, 10 and 14");
    Picture(ExerciseBand())
        .Ring({"Kontrol5"}, 4)
        .Number("Kontrol5", 1, 50, 8)
        .Ring({"VolgendeOefening"}, 4)
        .Number("VolgendeOefening", 2, 96, 16)
        .Ring({"Label6"}, 0)
        .Number("Label6", 3, -22, 18)
        .Save("05-afsluiten.png");

    // 6. OK: the next exercise, number 2, one point out of two; the smaller
    // term first brings the term swapper.
    Script(random, {4, 6});
    Click("VolgendeOefening");
    Expect(Exercise() == QLatin1String("5 + 7"), "the next exercise is 5 + 7, not " + Exercise());
    Expect(TextOf("Reeksteller") == QLatin1String("2") && TextOf("Label6") == QLatin1String("1") &&
               TextOf("Label8") == QLatin1String("2"),
           "exercise 2, 1 point out of 2");
    Expect(Shown("Image5"), "5 + 7 shows the term swapper");
    Picture(ExerciseBand())
        .Arrow("Reeksteller", 60, 0)
        .Number("Reeksteller", 1, 90, 12)
        .Ring({"Label6"}, 0)
        .Ring({"Label8"}, 0)
        .Number("Label14", 2, -40, 14)
        .Arrow("Image5", 0, -28)
        .Number("Image5", 3, -10, -26)
        .Save("06-volgende.png");

    // 9. Layout 2 writes the worked row beside the terms: 7 + 5 = 10 + 2 = 12.
    Script(random, {6, 4});
    Click("Model2");
    Expect(Exercise() == QLatin1String("7 + 5"), "the layout 2 exercise is 7 + 5, not " + Exercise());
    Expect(TextOf("Reeksteller") == QLatin1String("2"), "a layout keeps the exercise number");
    Answer("Term2Invul1", "3");
    Answer("Term2Invul2", "2");
    Answer("Invul3", "10");
    Answer("Invul4", "2");
    Answer("Som", "12");
    Picture(ExerciseBand()).Ring({"Invul3", "Som"}, 4).Save("09-model2.png");

    Script(random, {3, 7});
    Click("Model1");

    // 7. A limit: a click empties the box, 50 is typed.
    Click("Max");
    Type("50");
    Picture(SettingsBand()).Ring({"Max"}, 4).Save("07-grens.png");
    Script(random, {26, 4});  // 27 + 5
    Enter();
    Expect(TextOf("Max") == QLatin1String("50"), "the limit of Term1 is 50");
    Expect(TextOf("Reeksteller") == QLatin1String("1") && TextOf("Label8") == QLatin1String("1"),
           "a new limit starts a new series");

    // 8. The teacher's series: subtractions below 50, Term2 whole tens.
    Script(random, {33, 24});  // 34 + 25
    Click("Max1");
    Type("50");
    Enter();
    Script(random, {42, 16});  // 43 - 17
    Click("Aftrekken");
    Expect(Exercise() == QLatin1String("43 - 17"), "the first subtraction is 43 - 17, not " + Exercise());
    Script(random, {45, 27});  // 46 - 28, Term2 rounded down to 20
    Click("Term2AlleenTientallen");
    Expect(TextOf("Max") == QLatin1String("50") && TextOf("Max1") == QLatin1String("50"), "both limits stay 50");
    Expect(Checked("Aftrekken") && Checked("Term2AlleenTientallen"), "subtraction with Term2 whole tens");
    Expect(Exercise() == QLatin1String("46 - 20"), "the exercise is 46 - 20, not " + Exercise());
    Expect(TextOf("Label17") == QLatin1String("Verschil") && !Shown("Term2Invul1"),
           "a whole ten is taken away without a split");
    Picture(WholeWindow())
        .Ring({"Max"}, 3)
        .Number("Max", 1, 12, -17)
        .Ring({"Max1"}, 3)
        .Number("Max1", 2, 12, -17)
        .Ring({"Aftrekken"}, 2)
        .Number("Aftrekken", 3, -16, 8)
        .Ring({"Term2AlleenTientallen"}, 2)
        .Number("Term2AlleenTientallen", 4, 70, 31)
        .Save("08-aftrekken-tientallen.png");

    // 10. The info panel, and the button that closes it.
    Click("Image1");
    Expect(Shown("Info"), "the portrait opens the info panel");
    Picture(WholeWindow()).Ring({"OKKnop"}, 4).Save("10-info.png");
    Click("OKKnop");
    Expect(!Shown("Info"), "the OK button closes the info panel");

    Expect(random.Remaining() == 0, "every scripted draw was used");
    delete Form1;
    Form1 = nullptr;
    current = nullptr;

    // 12 and 13. A worksheet of the guide's command and its answers.
    WorksheetPictures({"rekenbrug", "--werkblad", "blad.pdf", "--bewerking", "beide", "--term1-kleiner-dan", "50",
                       "--zaad", "2026"},
                      {"12-werkblad.png", "13-antwoorden.png"});

    TeacherWindowPicture("14-leerkracht-reeks.png");
    OverviewPicture("15-overzicht.png");
    return 0;
}
