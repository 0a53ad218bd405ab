// The guide for teachers and parents, docs/handleiding.md, against the
// window it describes:
//  - every window word that the guide quotes, written as **"..."**, is the
//    exact text of a control that the window shows at some point of the
//    guide's walk (at start, with a finished exercise, with subtraction,
//    in layout 2, with the info panel open);
//  - the recipe of its worked example (subtractions below 50 with whole
//    tens for Term2) gives exactly those exercises, and the wrong order it
//    warns about gives what it says;
//  - the limits it quotes as corrected are corrected that way;
//  - every picture it shows is there, every picture in its folder is shown,
//    each is a small palette PNG, and the command that makes them is named
//    in the closing section for programmers, the only one that speaks of
//    building;
//  - every command it gives is one the program takes as it stands, the
//    launcher's command starts the window of its recipe, its series file
//    is that recipe, and the error lines it shows are the program's own,
//    the worksheet's among them.
#include "childwindow/ChildWindow.h"
#include "paper/SafeFile.h"
#include "program/CommandLine.h"
#include "program/Terminal.h"
#include "settings/SeriesFile.h"
#include "support/WindowTest.h"
#include "toolkit/SysUtils.h"
#include "worksheet/SheetFile.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <array>


namespace {

QString GuideText()
{
    QFile file(QStringLiteral(REKENBRUG_GUIDE));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", REKENBRUG_GUIDE);
    return QString::fromUtf8(file.readAll());
}

// The texts in the guide written as window words: **"..."**.
QStringList QuotedWindowWords(const QString& guide)
{
    static const QRegularExpression quoted(QStringLiteral(R"re(\*\*"(.+?)"\*\*)re"));
    QStringList words;
    for (const QRegularExpressionMatch& m : quoted.globalMatch(guide))
        if (!words.contains(m.captured(1)))
            words.append(m.captured(1));
    return words;
}

// Every text that the window shows now: the title, and the caption or text
// of every control that can be seen.
void CollectShownTexts(const WindowFixture& f, QSet<QString>& texts)
{
    texts.insert(f->windowTitle());
    for (QWidget* w : f->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            texts.insert(label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts.insert(button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            texts.insert(group->title());
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            texts.insert(edit->text());
    }
    texts.remove(QString());
}

// A source of random numbers that ignores the clock: the same exercises
// on every run of the test.
class FixedSequence final : public RandomSource
{
public:
    void Seed(std::uint64_t) override {}
    int Next(int n) override { return pcg_.Next(n); }

private:
    PcgRandom pcg_;
};

int Term(const WindowFixture& f, const char* label)
{
    return StrToInt(f.find<TLabel>(label)->Caption());
}

QByteArray FileStart(const QString& path, int bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(bytes);
}

}  // namespace

class GuideTest : public QObject
{
    Q_OBJECT

private slots:
    void windowWordsAreTheWindowsOwn();
    void recipeGivesSubtractionsBelow50WithWholeTens();
    void term2TypedFirstIsLoweredUnderSubtraction();
    void correctedLimits_data();
    void correctedLimits();
    void picturesAreThereAndSmall();
    void pictureCommandForProgrammers();
    void commandsAreTakenAsTheyStand();
    void launcherStartsTheRecipe();
    void seriesFileIsTheRecipe();
    void errorLineIsTheProgramsOwn();
    void worksheetLineIsTheProgramsOwn();
};

void GuideTest::windowWordsAreTheWindowsOwn()
{
    const QStringList words = QuotedWindowWords(GuideText());
    QVERIFY2(words.size() >= 20, "the guide quotes hardly any window words");

    WindowFixture f;
    NoMessageBoxes noBoxes;
    QSet<QString> shown;
    CollectShownTexts(f, shown);
    f.finish();  // the solutions and the OK button
    CollectShownTexts(f, shown);
    f.choose("Model2");  // the worked row with its second "rest"
    CollectShownTexts(f, shown);
    f.choose("Aftrekken");  // "Verschil"
    CollectShownTexts(f, shown);
    f.click("Image1");  // the info panel
    QVERIFY(f->Info->isVisible());
    CollectShownTexts(f, shown);

    QStringList missing;
    for (const QString& word : words)
        if (!shown.contains(word))
            missing.append(u'"' + word + u'"');
    QVERIFY2(missing.isEmpty(), qPrintable("not shown by the window exactly so: " + missing.join(u", ")));
}

// The worked example: both limits 50, subtraction, whole tens for Term2,
// in the order the guide gives.
void GuideTest::recipeGivesSubtractionsBelow50WithWholeTens()
{
    FixedSequence sequence;
    RandomSourceGuard guard(sequence);
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.setLimit("Max", QStringLiteral("50"));
    f.setLimit("Max1", QStringLiteral("50"));
    f.choose("Aftrekken");
    f.choose("Term2AlleenTientallen");

    QCOMPARE(f->Max->Text(), QStringLiteral("50"));
    QCOMPARE(f->Max1->Text(), QStringLiteral("50"));
    QCOMPARE(f.series(), (Series{"1", "0", "1"}));

    QSet<int> term2Seen;
    for (int i = 1; i <= 300; ++i) {
        const int term1 = Term(f, "lblTerm1");
        const int term2 = Term(f, "lblTerm2");
        QCOMPARE(f.invariants().Exercise(), QString());
        QCOMPARE(f->Label5->Caption(), QStringLiteral("-"));
        QCOMPARE(f->Label17->Caption(), QStringLiteral("Verschil"));
        QVERIFY2(term1 < 50 && term2 % 10 == 0 && term2 < term1, qPrintable(f.exerciseShown()));
        QVERIFY2(!f->Term2Invul1->isVisible(), "a whole ten is taken away without a split");
        term2Seen.insert(term2);
        f.finishRight();
        QCOMPARE(f.series().points, QString::number(i));
        f.pressOk();
        QCOMPARE(f.series().number, QString::number(i + 1));
        QCOMPARE(f->Max->Text(), QStringLiteral("50"));
        QCOMPARE(f->Max1->Text(), QStringLiteral("50"));
    }
    // 10, 20, 30 and 40 all come, and now and then 0 (43 - 0).
    QCOMPARE(term2Seen, (QSet<int>{0, 10, 20, 30, 40}));
}

// With subtraction chosen first and Term1 still at 20, a 50 typed for Term2
// becomes 20 and stays 20 after Term1 is set to 50.
void GuideTest::term2TypedFirstIsLoweredUnderSubtraction()
{
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.choose("Aftrekken");
    QCOMPARE(f->Max->Text(), QStringLiteral("20"));
    f.setLimit("Max1", QStringLiteral("50"));
    QCOMPARE(f->Max1->Text(), QStringLiteral("20"));
    f.setLimit("Max", QStringLiteral("50"));
    QCOMPARE(f->Max->Text(), QStringLiteral("50"));
    QCOMPARE(f->Max1->Text(), QStringLiteral("20"));
    // Typed again, it holds.
    f.setLimit("Max1", QStringLiteral("50"));
    QCOMPARE(f->Max1->Text(), QStringLiteral("50"));
}

void GuideTest::correctedLimits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // The box held 30 before.
    QTest::newRow("47") << "47" << "40";
    QTest::newRow("5") << "5" << "10";
    QTest::newRow("99") << "99" << "90";
    QTest::newRow("letters") << "ab" << "30";
    QTest::newRow("nothing") << "" << "30";
}

void GuideTest::correctedLimits()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    WindowFixture f;
    NoMessageBoxes noBoxes;
    for (const char* box : {"Max", "Max1"}) {
        f.setLimit(box, QStringLiteral("30"));
        f.finish();
        f.pressOk();
        f.setLimit(box, typed);
        QCOMPARE(f.find<TEdit>(box)->Text(), kept);
        // Every limit, even one left as it was, starts a new series.
        QCOMPARE(f.series(), (Series{"1", "0", "1"}));
    }
}

void GuideTest::picturesAreThereAndSmall()
{
    const QString guide = GuideText();
    const QDir docs = QFileInfo(QStringLiteral(REKENBRUG_GUIDE)).dir();
    static const QRegularExpression image(QStringLiteral(R"re(!\[[^\]]+\]\((handleiding/[^)]+\.png)\))re"));
    QSet<QString> shown;
    for (const QRegularExpressionMatch& m : image.globalMatch(guide))
        shown.insert(m.captured(1));
    QVERIFY2(shown.size() >= 8, "the guide shows hardly any pictures");

    const QDir pictures(docs.filePath(QStringLiteral("handleiding")));
    QSet<QString> present;
    for (const QString& name : pictures.entryList({QStringLiteral("*.png")}, QDir::Files))
        present.insert(QStringLiteral("handleiding/") + name);
    QCOMPARE(shown, present);

    for (const QString& name : present) {
        const QString path = docs.filePath(name);
        const QByteArray head = FileStart(path, 26);
        QVERIFY2(head.startsWith("\x89PNG\r\n\x1a\n"), qPrintable(name + " is no PNG"));
        // IHDR: the colour type at byte 25; 3 is a palette.
        QVERIFY2(head.size() == 26 && head.at(25) == 3, qPrintable(name + " is no palette PNG"));
        QVERIFY2(QFileInfo(path).size() <= 120 * 1024, qPrintable(name + " is larger than 120 KB"));
    }
}

// The guide is for teachers: what only programmers need (building, the
// package, the pictures) is in its last section, which names the command
// that makes the pictures.
void GuideTest::pictureCommandForProgrammers()
{
    const QString guide = GuideText();
    const qsizetype last = guide.lastIndexOf(QLatin1String("\n## "));
    QVERIFY(last > 0);
    const QString forTeachers = guide.left(last);
    const QString forProgrammers = guide.mid(last);
    QVERIFY2(forProgrammers.contains(QLatin1String("scripts/guide-pictures.sh")),
             "the command that makes the pictures is not named in the guide's last section");
    for (const char* word : {"guide-pictures", "cpack", "./run", "./test", "cmake"})
        QVERIFY2(!forTeachers.contains(QLatin1String(word)), word);
}

// The program's command lines that the guide writes: in its examples and in
// the launcher's Exec= line.
QStringList Commands(const QString& guide)
{
    static const QRegularExpression command(
        QStringLiteral(R"re((?:^|`|Exec=|/)(rekenbrug(?: --?[^\s`]+(?: [^\s`-][^\s`]*)?)+))re"),
        QRegularExpression::MultilineOption);
    QStringList commands;
    for (const QRegularExpressionMatch& m : command.globalMatch(guide))
        commands << m.captured(1);
    return commands;
}

// The series file that the guide shows, written where a command's --reeks
// finds it.
QString WriteGuideSeries(const QTemporaryDir& dir)
{
    static const QRegularExpression block(QStringLiteral("```text\n(# De reeks van deze week[^`]*)```"));
    const QString series = block.match(GuideText()).captured(1);
    if (series.isEmpty())
        qFatal("the guide shows no series file");
    const QString path = dir.filePath(QStringLiteral("reeks.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(series.toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A command's words, a series file it names being the guide's own.
QStringList Words(const QString& command, const QString& series)
{
    QStringList words = command.split(u' ');
    if (const qsizetype i = words.indexOf(QStringLiteral("--reeks")); i >= 0 && i + 1 < words.size())
        words[i + 1] = series;
    return words;
}

// Each command is taken as it stands: no line of refusal or correction.
void GuideTest::commandsAreTakenAsTheyStand()
{
    const QStringList commands = Commands(GuideText());
    QVERIFY2(commands.size() >= 5, qPrintable(commands.join(u'\n')));
    QTemporaryDir dir;
    const QString series = WriteGuideSeries(dir);
    for (const QString& command : commands) {
        const Opdracht read = LeesOpdrachtregel(Words(command, series));
        QVERIFY2(read.fout.isEmpty() && read.verbeteringen.isEmpty(), qPrintable(command + ": " + read.fout));
    }
}

// The launcher starts the window that the recipe makes by hand, locked.
void GuideTest::launcherStartsTheRecipe()
{
    static const QRegularExpression exec(QStringLiteral("^Exec=(.*)$"), QRegularExpression::MultilineOption);
    const QString launcher = exec.match(GuideText()).captured(1);
    const Opdracht read = LeesOpdrachtregel(launcher.split(u' '));
    QVERIFY2(read.wijze == Opdracht::Wijze::Venster, qPrintable(launcher));
    QVERIFY(read.vergrendeld);
    NoMessageBoxes noBoxes;
    WindowFixture started([&read](TForm1& form) { ZetKlaar(form, read.instellingen, read.vergrendeld); });

    WindowFixture byHand;
    byHand.setLimit("Max", QStringLiteral("50"));
    byHand.setLimit("Max1", QStringLiteral("50"));
    byHand.choose("Aftrekken");
    byHand.choose("Term2AlleenTientallen");

    for (const WindowFixture* f : {&started, &byHand}) {
        QCOMPARE((*f)->Max->Text(), QStringLiteral("50"));
        QCOMPARE((*f)->Max1->Text(), QStringLiteral("50"));
        QVERIFY((*f)->Aftrekken->Checked() && (*f)->Term2AlleenTientallen->Checked());
        QVERIFY(!(*f)->Term1AlleenTientallen->Checked() && (*f)->Model1->Checked());
        QCOMPARE(f->series(), (Series{"1", "0", "1"}));
        QCOMPARE((*f)->Label17->Caption(), QStringLiteral("Verschil"));
    }
    // Locked: a click in a limit box changes nothing.
    started.click("Max");
    started.type(QStringLiteral("20"));
    started.enter();
    QCOMPARE(started->Max->Text(), QStringLiteral("50"));
}

// The series file that the guide shows is its recipe, locked.
void GuideTest::seriesFileIsTheRecipe()
{
    QTemporaryDir dir;
    const GelezenReeks series = LeesReeks(WriteGuideSeries(dir));
    QCOMPARE(series.fout, QString());
    QVERIFY(series.vergrendeld);
    QCOMPARE(series.verbeteringen, QStringList());
    StartInstellingen recipe;
    recipe.bewerking = Bewerking::Aftrekken;
    recipe.term1Grens = 50;
    recipe.term2Grens = 50;
    recipe.term2Tientallen = true;
    QVERIFY(series.instellingen == recipe);
}

// The line that the guide shows for a wrong operation.
void GuideTest::errorLineIsTheProgramsOwn()
{
    static const QRegularExpression shown(QStringLiteral("^(rekenbrug: --bewerking .*)$"),
                                          QRegularExpression::MultilineOption);
    const QString line = shown.match(GuideText()).captured(1);
    QVERIFY(!line.isEmpty());
    const Opdracht read =
        LeesOpdrachtregel({QStringLiteral("rekenbrug"), QStringLiteral("--bewerking"), QStringLiteral("delen")});
    QCOMPARE(read.fout, line + u'\n');
}

// The line that the guide shows for a worksheet whose file is there already.
void GuideTest::worksheetLineIsTheProgramsOwn()
{
    static const QRegularExpression shown(QStringLiteral("^(rekenbrug: blad\\.pdf .*)$"),
                                          QRegularExpression::MultilineOption);
    const QString line = shown.match(GuideText()).captured(1);
    QVERIFY(!line.isEmpty());
    QTemporaryDir dir;
    QFile earlier(dir.filePath(QStringLiteral("blad.pdf")));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    const QString current = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const QString refusal = AlsRegel(WaaromNietTeSchrijven(QStringLiteral("blad.pdf"), Bestaand::Laten), kBladVoorbeeld);
    QDir::setCurrent(current);
    QCOMPARE(Meldregel(refusal), line);
}

QTEST_MAIN(GuideTest)
#include "tst_guide.moc"
