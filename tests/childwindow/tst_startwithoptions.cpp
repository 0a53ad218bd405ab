// The window started with options, as the program starts it (the command
// line read, the settings put in between creation and showing), against
// the window that a teacher gets by setting the same by hand, with real
// clicks and keys, in the order that keeps them all: Term1's limit, the
// operation, whole tens, the layout, Term2's limit. Both must show the
// same settings, the same remembered limits, a new series and the same
// first exercise, whatever the order of the options. And the lock: a
// locked settings bar takes no click, key or Tab, and looks as always.
#include "childwindow/ChildWindow.h"
#include "program/CommandLine.h"
#include "support/SettingCombinations.h"
#include "support/WindowTest.h"

#include <QAccessible>
#include <algorithm>

namespace {

// Random numbers for which an exercise depends on the settings alone, so
// that two windows can be compared exercise for exercise: every reseeding
// starts the same sequence again, and the one draw of ten, the choice
// between addition and subtraction with both chosen, always picks the
// subtraction, which reads nothing of the exercises before it.
class SameForSameSettings final : public RandomSource
{
public:
    void Seed(std::uint64_t) override { pcg_ = PcgRandom{}; }
    int Next(int n) override { return n == 10 ? 9 : pcg_.Next(n); }

private:
    PcgRandom pcg_;
};

// The options of a command line, each with its value.
QList<QStringList> Options(const QString& line)
{
    QList<QStringList> options;
    for (const QString& word : line.split(u' ', Qt::SkipEmptyParts)) {
        if (word.startsWith(QLatin1String("--")))
            options.append({word});
        else
            options.last().append(word);
    }
    return options;
}

QStringList Arguments(const QList<QStringList>& options)
{
    QStringList arguments{QStringLiteral("rekenbrug")};
    for (const QStringList& option : options)
        arguments += option;
    return arguments;
}

Opdracht Read(const QStringList& arguments)
{
    return LeesOpdrachtregel(arguments);
}

// The window as the program makes it for a command line.
std::unique_ptr<WindowFixture> Started(const QStringList& arguments)
{
    const Opdracht read = Read(arguments);
    if (read.wijze != Opdracht::Wijze::Venster)
        qFatal("the command line was refused: %s", qPrintable(read.fout));
    return std::make_unique<WindowFixture>(
        [&read](TForm1& form) { ZetKlaar(form, read.instellingen, read.vergrendeld); });
}

QString OperationButton(Bewerking bewerking)
{
    switch (bewerking) {
    case Bewerking::Aftrekken:
        return QStringLiteral("Aftrekken");
    case Bewerking::OptellenEnAftrekken:
        return QStringLiteral("OptellenEnAftrekken");
    case Bewerking::Optellen:
        break;
    }
    return QStringLiteral("Optellen");
}

// The same settings by hand, in the order that keeps them all; a limit of
// 10 is the designed one and is left alone.
void SetByHand(const WindowFixture& f, const StartInstellingen& s)
{
    if (s.term1Grens != 10)
        f.setLimit(QStringLiteral("Max"), QString::number(s.term1Grens));
    f.choose(OperationButton(s.bewerking));
    if (s.term1Tientallen)
        f.choose(QStringLiteral("Term1AlleenTientallen"));
    if (s.term2Tientallen)
        f.choose(QStringLiteral("Term2AlleenTientallen"));
    f.chooseLayout(s.model);
    if (s.term2Grens != 10)
        f.setLimit(QStringLiteral("Max1"), QString::number(s.term2Grens));
}

// What the learner and the next exercise see of the window, a line each.
QStringList Seen(const WindowFixture& f)
{
    const TForm1& w = f.form();
    QStringList seen{QStringLiteral("limits %1 %2").arg(w.Max->Text(), w.Max1->Text()),
                     QStringLiteral("remembered %1 %2").arg(w.Oefening.GeldigeMax, w.Oefening.GeldigeMax1)};
    QStringList chosen;
    for (const char* name : {"Optellen", "Aftrekken", "OptellenEnAftrekken", "Term1AlleenTientallen",
                             "Term2AlleenTientallen", "Model1", "Model2"}) {
        if (const auto* radio = f.form().Find<TRadioButton>(name); radio && radio->Checked())
            chosen << QString::fromLatin1(name);
        if (const auto* box = f.form().Find<TCheckBox>(name); box && box->Checked())
            chosen << QString::fromLatin1(name);
    }
    seen << QStringLiteral("chosen ") + chosen.join(u' ');
    const Series series = f.series();
    seen << QStringLiteral("exercise %1, %2 of %3").arg(series.number, series.points, series.maximum);
    seen << QStringLiteral("exercise %1 = %2").arg(f.exerciseShown(), w.Kontrol5->Caption());
    seen << QStringLiteral("shown ") + f.shownControls().join(u' ');
    if (w.Term2Invul1->Visible())
        seen << QStringLiteral("split %1 %2, loop %3")
                    .arg(w.Term2Kontrol1->Caption(), w.Term2Kontrol2->Caption(), w.Kontrol3->Caption());
    seen << QStringLiteral("result field at %1, loop field at %2,%3")
                .arg(w.Som->Left())
                .arg(w.Invul3->Left())
                .arg(w.Invul3->Top());
    // The window's own focus: another window may be the active one.
    seen << QStringLiteral("focus ") + (w.focusWidget() ? w.focusWidget()->objectName() : QStringLiteral("(none)"));
    return seen;
}

// The settings of the bar, pressed, clicked and typed at.
const char* const kSettings[] = {"Max", "Max1", "Term1AlleenTientallen", "Term2AlleenTientallen", "Optellen",
                                 "Aftrekken", "OptellenEnAftrekken", "Model1", "Model2"};

}  // namespace

class StartWithOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void asSetByHand_data();
    void asSetByHand();
    void orderDoesNotMatter_data();
    void orderDoesNotMatter();
    void lockedBarTakesNoInput_data();
    void lockedBarTakesNoInput();
    void lockedBarLooksAsAlways();
    void lockedBarKeepsHelpAndInfo();
};

void StartWithOptionsTest::asSetByHand_data()
{
    QTest::addColumn<QString>("line");
    for (const Instellingencombinatie& c : Instellingencombinaties())
        QTest::newRow(c.naam) << c.opties;
}

void StartWithOptionsTest::asSetByHand()
{
    QFETCH(QString, line);
    SameForSameSettings random;
    RandomSourceGuard guard(random);
    NoMessageBoxes noBoxes;
    const QStringList arguments = Arguments(Options(line));

    const auto started = Started(arguments);
    QCOMPARE(started->invariants().All(), QString());
    WindowFixture byHand;
    SetByHand(byHand, Read(arguments).instellingen);
    QCOMPARE(byHand.invariants().All(), QString());

    QCOMPARE(Seen(*started), Seen(byHand));
    QCOMPARE(started->series(), (Series{"1", "0", "1"}));
}

void StartWithOptionsTest::orderDoesNotMatter_data()
{
    QTest::addColumn<QString>("line");
    // Each of these is lost by hand in some order: Term2's limit typed
    // before Term1's or before the operation is lowered for good.
    QTest::newRow("the guide's series") << "--bewerking aftrekken --term1-kleiner-dan 50 --term2-kleiner-dan 50 "
                                           "--term2-tientallen";
    QTest::newRow("whole tens Term1 in a subtraction") << "--term1-tientallen --bewerking aftrekken "
                                                          "--term2-kleiner-dan 40";
    QTest::newRow("both with layout 2") << "--term2-kleiner-dan 70 --bewerking beide --term1-kleiner-dan 40 "
                                           "--model 2";
}

void StartWithOptionsTest::orderDoesNotMatter()
{
    QFETCH(QString, line);
    SameForSameSettings random;
    RandomSourceGuard guard(random);
    NoMessageBoxes noBoxes;
    QList<QStringList> options = Options(line);
    std::sort(options.begin(), options.end());

    WindowFixture byHand;
    SetByHand(byHand, Read(Arguments(options)).instellingen);
    const QStringList expected = Seen(byHand);
    int orders = 0;
    do {
        const auto started = Started(Arguments(options));
        QCOMPARE(Seen(*started), expected);
        ++orders;
    } while (std::next_permutation(options.begin(), options.end()));
    QVERIFY(orders >= 6);
}

void StartWithOptionsTest::lockedBarTakesNoInput_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("designed settings") << "--vergrendeld";
    QTest::newRow("the guide's series") << "--vergrendeld --bewerking aftrekken --term1-kleiner-dan 50 "
                                           "--term2-kleiner-dan 50 --term2-tientallen --model 2";
}

// Every setting clicked, double-clicked and typed at, the keys that change
// a choice, and Tab all round: nothing changes, the points of the series
// stay, and the focus never enters the bar.
void StartWithOptionsTest::lockedBarTakesNoInput()
{
    QFETCH(QString, line);
    NoMessageBoxes noBoxes;
    const auto locked = Started(Arguments(Options(line)));
    const WindowFixture& f = *locked;
    f.finishRight();
    f.pressOk();
    f.type(QStringLiteral("5"));  // a half-typed answer
    const QStringList before = Seen(f);
    QCOMPARE(f.series(), (Series{"2", "1", "2"}));

    // Keys go to whatever has the focus, which must never be a setting.
    QStringList focused;
    for (const char* name : kSettings) {
        QWidget* control = f.widget(QString::fromLatin1(name));
        f.click(control);
        focused << f.focusName();
        f.type(QStringLiteral("70"));
        f.enter();
        f.click(control, Qt::RightButton);
        QTest::mouseDClick(f.window(), Qt::LeftButton, {}, f.at(control));
        focused << f.focusName();
        f.key(Qt::Key_Space);
        f.key(Qt::Key_Down);
    }
    for (int i = 0; i < 12; ++i) {
        f.tab();
        focused << f.focusName();
        f.key(Qt::Key_Space);
        f.key(Qt::Key_Down);
    }
    for (const char* name : kSettings)
        QVERIFY2(!focused.contains(QString::fromLatin1(name)), qPrintable(focused.join(u' ')));
    f.click(QStringLiteral("Som"));

    QCOMPARE(Seen(f), before);
    QCOMPARE(f.invariants().All(), QString());
}

// Locked, the bar is drawn exactly as without the lock.
void StartWithOptionsTest::lockedBarLooksAsAlways()
{
    const auto open = Started({QStringLiteral("rekenbrug")});
    const QImage unlocked = open->form().GroupBox1->grab().toImage();
    const auto locked = Started({QStringLiteral("rekenbrug"), QStringLiteral("--vergrendeld")});
    QCOMPARE(locked->form().GroupBox1->grab().toImage(), unlocked);
}

// What changes no setting goes on: the help pane and the tooltips follow
// the pointer, and the info picture opens the info panel. A screen reader
// finds the limit boxes read-only and hears that the choices are locked.
void StartWithOptionsTest::lockedBarKeepsHelpAndInfo()
{
    const auto open = Started({QStringLiteral("rekenbrug")});
    open->moveTo(open->widget(QStringLiteral("Max")));
    const QString help = open->form().Help->Text();
    QVERIFY(!help.isEmpty());

    const auto locked = Started({QStringLiteral("rekenbrug"), QStringLiteral("--vergrendeld")});
    const WindowFixture& f = *locked;
    // Both windows lie in one place: a move to where the pointer already is
    // would be no move.
    f.moveTo(f.widget(QStringLiteral("Panel2")));
    QCOMPARE(f->Help->Text(), QString());
    f.moveTo(f.widget(QStringLiteral("Max")));
    QCOMPARE(f->Help->Text(), help);
    QCOMPARE(f->Max->toolTip(), open->form().Max->toolTip());
    f.click(QStringLiteral("Image1"));
    QVERIFY(f->Info->isVisible());

    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(f->Max);
    QVERIFY(box && box->state().readOnly);
    QAccessibleInterface* choice = QAccessible::queryAccessibleInterface(f->Aftrekken);
    QVERIFY(choice && choice->text(QAccessible::Description).endsWith(QLatin1String("Vergrendeld.")));
    QVERIFY(!QAccessible::queryAccessibleInterface(open->form().Max)->state().readOnly);
}

QTEST_MAIN(StartWithOptionsTest)
#include "tst_startwithoptions.moc"
