// Reading the command line, apart from the window: which settings a
// command line gives, what it corrects and says, and the one Dutch line for
// what it refuses. The window's side is in tests/app/tst_startwithoptions.
#include "settings/StartOptions.h"

#include <QRegularExpression>
#include <QTest>
#include <array>

// Feeds argument lists to LeesOpdrachtregel and checks what comes back: what is asked for (start,
// help, version or an error), the settings, the options that belong to one way of running, and the
// exact lines said. Most rows go through Command, which splits a line at blanks, and Read, which
// reads with the window's options; tests of other ways of running call LeesOpdrachtregel with
// their own. The help text is checked against the same reader, so its options and its example
// cannot drift away from what is accepted.
Q_DECLARE_METATYPE(StartInstellingen)

namespace {

// The program's name comes first, as in a real argument list, so an empty line stands for a start
// without options. Splitting at blanks means that no argument can be empty or hold a blank; tests
// that need one build their list themselves.
QStringList Command(const QString& line)
{
    return QStringList{QStringLiteral("rekenbrug")} + line.split(u' ', Qt::SkipEmptyParts);
}

Opdrachtregel Read(const QStringList& arguments)
{
    return LeesOpdrachtregel(arguments, VensterOpties());
}

// Takes all six settings, so that a row also states which ones must have kept their default.
StartInstellingen Settings(int term1, int term2, bool tens1, bool tens2, Bewerking bewerking, int model)
{
    return {term1, term2, tens1, tens2, bewerking, model};
}

// A way of running of its own, as a later mode adds one.
const std::array<Optie, 2> kSheetOptions{{
    {QStringLiteral("blad"), QStringLiteral("BESTAND"), QStringLiteral("schrijft een blad"),
     QStringLiteral("een bestandsnaam, zoals blad.pdf")},
    {QStringLiteral("met-oplossingen"), {}, QStringLiteral("met de oplossingen"), {}},
}};
// Built from the table above, so it has to stay below it. It names no option that chooses this way
// of running; the last test makes a variant that does.
const EigenOpties kSheet{QStringLiteral("Blad"), kSheetOptions};

}  // namespace

class StartOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void settings_data();
    void settings();
    void limitsCorrectedAsTyped_data();
    void limitsCorrectedAsTyped();
    void refused_data();
    void refused();
    void helpAndVersion_data();
    void helpAndVersion();
    void helpNamesOnlyKnownOptions();
    void helpExampleIsTheGuidesSeries();
    void aModeAddsItsOwnOptions();
    void aWayOfRunningIsChosenByItsOption_data();
    void aWayOfRunningIsChosenByItsOption();
};

// The lock has a column of its own because it is no setting: it is one of the window's own options
// and is looked up by name in the result.
void StartOptionsTest::settings_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<StartInstellingen>("expected");
    QTest::addColumn<bool>("locked");
    const auto add = Bewerking::Optellen;
    const auto sub = Bewerking::Aftrekken;
    const auto both = Bewerking::OptellenEnAftrekken;

    QTest::newRow("none: the designed window") << "" << StartInstellingen{} << false;
    QTest::newRow("Term1 limit") << "--term1-kleiner-dan 50" << Settings(50, 10, false, false, add, 1) << false;
    QTest::newRow("Term2 limit") << "--term2-kleiner-dan 40" << Settings(10, 40, false, false, add, 1) << false;
    QTest::newRow("whole tens Term1") << "--term1-tientallen" << Settings(10, 10, true, false, add, 1) << false;
    QTest::newRow("whole tens Term2") << "--term2-tientallen" << Settings(10, 10, false, true, add, 1) << false;
    QTest::newRow("addition") << "--bewerking optellen" << Settings(10, 10, false, false, add, 1) << false;
    QTest::newRow("subtraction") << "--bewerking aftrekken" << Settings(10, 10, false, false, sub, 1) << false;
    QTest::newRow("both") << "--bewerking beide" << Settings(10, 10, false, false, both, 1) << false;
    QTest::newRow("both, as the window says") << "--bewerking OptellenEnAftrekken"
                                              << Settings(10, 10, false, false, both, 1) << false;
    QTest::newRow("capitals") << "--bewerking Aftrekken" << Settings(10, 10, false, false, sub, 1) << false;
    QTest::newRow("layout 2") << "--model 2" << Settings(10, 10, false, false, add, 2) << false;
    QTest::newRow("layout 1") << "--model 1" << Settings(10, 10, false, false, add, 1) << false;
    QTest::newRow("lock") << "--vergrendeld" << StartInstellingen{} << true;
    QTest::newRow("all") << "--term1-kleiner-dan 70 --term2-kleiner-dan 30 --term1-tientallen --term2-tientallen "
                            "--bewerking beide --model 2 --vergrendeld"
                         << Settings(70, 30, true, true, both, 2) << true;
    QTest::newRow("value after =") << "--term1-kleiner-dan=60 --model=2" << Settings(60, 10, false, false, add, 2)
                                   << false;
    // A single dash in front of a long name means the same as two, for options with a value and
    // for switches.
    QTest::newRow("one dash") << "-term2-kleiner-dan 20 -term2-tientallen" << Settings(10, 20, false, true, add, 1)
                              << false;
    // The repeat replaces only its own setting: layout 1 wins over 2, and the subtraction between
    // them stays.
    QTest::newRow("the last of a repeated option counts") << "--model 2 --bewerking aftrekken --model 1"
                                                           << Settings(10, 10, false, false, sub, 1) << false;
    // An option of Qt that takes a value has to take it along: if "offscreen" were left behind, it
    // would be refused as no option. Those without a value, such as -reverse, must leave the next
    // argument alone. The --model among them shows that the program's own options are still read.
    QTest::newRow("Qt's own options are passed over")
        << "-platform offscreen --model 2 -reverse -style windows --style=fusion -qwindowgeometry 800x600+0+0 "
           "-session 1a2b_3c -display :0 -widgetcount"
        << Settings(10, 10, false, false, add, 2) << false;
}

void StartOptionsTest::settings()
{
    QFETCH(QString, line);
    QFETCH(StartInstellingen, expected);
    QFETCH(bool, locked);
    const Opdrachtregel read = Read(Command(line));
    QCOMPARE(read.fout, QString());
    // Without a question or an error, the outcome is a plain start.
    QCOMPARE(read.vraag, Opdrachtregel::Vraag::Starten);
    QVERIFY(read.instellingen == expected);
    QCOMPARE(read.Gegeven(kVergrendeld), locked);
    // These lines are for corrected values, so the limits in the rows have to be tens from 10 to
    // 90.
    QCOMPARE(read.meldingen, QStringList());
}

// The same limits as for the settings' values, here through the command line: rounded down to a
// ten, then kept within 10 and 90. The rows "-30" and "-123456789012345" also show that a value
// may begin with a dash, as it follows an option that takes one.
void StartOptionsTest::limitsCorrectedAsTyped_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("said");
    QTest::newRow("50") << "50" << 50 << false;
    QTest::newRow("90") << "90" << 90 << false;
    QTest::newRow("10") << "10" << 10 << false;
    QTest::newRow("a sign") << "+50" << 50 << false;
    QTest::newRow("a leading zero") << "050" << 50 << false;
    QTest::newRow("blanks around it") << " 30 " << 30 << false;
    QTest::newRow("47 rounded down") << "47" << 40 << true;
    QTest::newRow("99 rounded down") << "99" << 90 << true;
    QTest::newRow("9 raised") << "9" << 10 << true;
    QTest::newRow("0 raised") << "0" << 10 << true;
    QTest::newRow("negative") << "-30" << 10 << true;
    QTest::newRow("100, the largest") << "100" << 90 << true;
    QTest::newRow("too long for any number") << "123456789012345" << 90 << true;
    QTest::newRow("too negative for any number") << "-123456789012345" << 10 << true;
}

void StartOptionsTest::limitsCorrectedAsTyped()
{
    QFETCH(QString, given);
    QFETCH(int, limit);
    QFETCH(bool, said);
    for (const QString& box : {QStringLiteral("term1-kleiner-dan"), QStringLiteral("term2-kleiner-dan")}) {
        // The list is built by hand, since Command would strip the blanks from " 30 ".
        const Opdrachtregel read = Read({QStringLiteral("rekenbrug"), QStringLiteral("--") + box, given});
        QCOMPARE(read.vraag, Opdrachtregel::Vraag::Starten);
        QCOMPARE(box.startsWith(u"term1") ? read.instellingen.term1Grens : read.instellingen.term2Grens, limit);
        // The whole line is compared, with the program's name in front; 47 gives "rekenbrug:
        // --term1-kleiner-dan 47 wordt 40: " and then the reason. The value appears without the
        // blanks around it.
        const QStringList expected{QStringLiteral("rekenbrug: --%1 %2 wordt %3: een grens is een tiental van 10 "
                                                  "tot en met 90.")
                                       .arg(box, given.trimmed())
                                       .arg(limit)};
        QCOMPARE(read.meldingen, said ? expected : QStringList());
    }
}

// Each line is compared in full, so a change in the wording of a refusal has to be made here too.
void StartOptionsTest::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");
    // The same words serve a missing value and a wrong one; only the text around them differs.
    const QString limits = QStringLiteral("een getal van 10 tot en met 90 (een tiental, zoals 50)");
    // Takes the arguments one by one, so that a row decides where each begins and ends.
    const auto args = [](std::initializer_list<const char*> list) {
        QStringList result{QStringLiteral("rekenbrug")};
        for (const char* a : list)
            result << QString::fromUtf8(a);
        return result;
    };

    // The good --model in front does not help: one unknown option refuses the whole command line.
    QTest::newRow("unknown option") << args({"--model", "2", "--termi-kleiner-dan", "50"})
                                    << "rekenbrug: onbekende optie --termi-kleiner-dan; rekenbrug --help toont alle "
                                       "opties.";
    // Only the name is quoted, without the = and what follows it.
    QTest::newRow("unknown option with a value") << args({"--kleur=rood"})
                                                 << "rekenbrug: onbekende optie --kleur; rekenbrug --help toont alle "
                                                    "opties.";
    // The option is repeated with the single dash it was typed with.
    QTest::newRow("unknown single-dash option") << args({"-x"})
                                                << "rekenbrug: onbekende optie -x; rekenbrug --help toont alle opties.";
    QTest::newRow("no option at all") << args({"blad.pdf"})
                                      << "rekenbrug: \"blad.pdf\" is geen optie; rekenbrug --help toont alle opties.";
    // After a bare -- nothing is read as an option any more, so even a known name is refused, and
    // the first such argument is the one named.
    QTest::newRow("an option after --") << args({"--", "--model", "2"})
                                        << "rekenbrug: \"--model\" is geen optie; rekenbrug --help toont alle opties.";
    QTest::newRow("limit without value") << args({"--model", "2", "--term1-kleiner-dan"})
                                         << "rekenbrug: --term1-kleiner-dan vraagt een waarde: " + limits + ".";
    QTest::newRow("limit in words") << args({"--term2-kleiner-dan", "vijftig"})
                                    << "rekenbrug: --term2-kleiner-dan vraagt " + limits + ", niet \"vijftig\".";
    QTest::newRow("limit with a decimal comma")
        << args({"--term1-kleiner-dan", "4,5"})
        << "rekenbrug: --term1-kleiner-dan vraagt " + limits + ", niet \"4,5\".";
    // With the = there is a value, though an empty one, so the line quotes "" and does not say
    // that a value is missing, as it does two rows up.
    QTest::newRow("empty limit") << args({"--term1-kleiner-dan="})
                                 << "rekenbrug: --term1-kleiner-dan vraagt " + limits + ", niet \"\".";
    // An option with a value takes the next argument whatever it looks like. So "--model" becomes
    // the limit and is quoted as a wrong one, and the 2 left over is not what the line complains
    // of.
    QTest::newRow("limit taking the next option") << args({"--term1-kleiner-dan", "--model", "2"})
                                                  << "rekenbrug: --term1-kleiner-dan vraagt " + limits +
                                                         ", niet \"--model\".";
    QTest::newRow("unknown operation") << args({"--bewerking", "delen"})
                                       << "rekenbrug: --bewerking vraagt optellen, aftrekken of beide, niet "
                                          "\"delen\".";
    QTest::newRow("operation without value") << args({"--bewerking"})
                                             << "rekenbrug: --bewerking vraagt een waarde: optellen, aftrekken of "
                                                "beide.";
    QTest::newRow("layout 3") << args({"--model", "3"}) << "rekenbrug: --model vraagt 1 of 2, niet \"3\".";
    QTest::newRow("layout in words") << args({"--model", "twee"}) << "rekenbrug: --model vraagt 1 of 2, niet \"twee\".";
    QTest::newRow("a switch with a value") << args({"--term2-tientallen=ja"})
                                           << "rekenbrug: --term2-tientallen neemt geen waarde, ook niet \"ja\".";
    QTest::newRow("the lock with a value") << args({"--vergrendeld=nee"})
                                           << "rekenbrug: --vergrendeld neemt geen waarde, ook niet \"nee\".";
    // Qt's options are passed over only when they are complete; one that ends the line without its
    // value is refused.
    QTest::newRow("a Qt option without its value") << args({"-platform"})
                                                   << "rekenbrug: -platform vraagt een waarde.";
}

void StartOptionsTest::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    const Opdrachtregel read = Read(arguments);
    QCOMPARE(read.vraag, Opdrachtregel::Vraag::Fout);
    QCOMPARE(read.fout, line);
}

// The rows fix what goes first: an unknown option is an error even beside --help, but --help goes
// before a wrong value. Someone who typed "--bewerking delen --help" gets the help that tells
// which values there are.
void StartOptionsTest::helpAndVersion_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Opdrachtregel::Vraag>("asked");
    QTest::newRow("--help") << "--help" << Opdrachtregel::Vraag::Hulp;
    QTest::newRow("-h") << "-h" << Opdrachtregel::Vraag::Hulp;
    QTest::newRow("-help") << "-help" << Opdrachtregel::Vraag::Hulp;
    QTest::newRow("help after settings") << "--model 2 --help" << Opdrachtregel::Vraag::Hulp;
    QTest::newRow("help beside a wrong value") << "--bewerking delen --help" << Opdrachtregel::Vraag::Hulp;
    QTest::newRow("--version") << "--version" << Opdrachtregel::Vraag::Versie;
    QTest::newRow("-v") << "-v" << Opdrachtregel::Vraag::Versie;
    QTest::newRow("help beside an unknown option") << "--hulp --help" << Opdrachtregel::Vraag::Fout;
}

void StartOptionsTest::helpAndVersion()
{
    QFETCH(QString, line);
    QFETCH(Opdrachtregel::Vraag, asked);
    QCOMPARE(Read(Command(line)).vraag, asked);
    // Does not depend on the row. It has to change when the program's first version number does.
    QVERIFY(Versietekst().startsWith(QLatin1String("Rekenbrug 6.")));
}

// Every option that the help text names is one that the command line
// knows; the lines fit a terminal of 80 columns.
void StartOptionsTest::helpNamesOnlyKnownOptions()
{
    const QString help = Hulptekst(VensterOpties());
    // The part in front refuses a dash that follows a letter, a digit or another dash, so
    // "--term1-kleiner-dan" is found once and whole, without "-kleiner" or "-dan" as finds of
    // their own. A letter must follow the dashes, which leaves out a negative number.
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--?([a-z][a-z0-9-]*)"));
    QStringList named;
    for (const QRegularExpressionMatch& m : option.globalMatch(help))
        named << m.captured(0);
    named.removeDuplicates();
    // Guards the loop below, which would pass without checking anything if the expression found no
    // names in the text.
    for (const char* name : {"--term1-kleiner-dan", "--term2-kleiner-dan", "--term1-tientallen", "--term2-tientallen",
                             "--bewerking", "--model", "--vergrendeld", "--help", "--version"})
        QVERIFY2(named.contains(QLatin1String(name)), name);
    for (const QString& name : named) {
        // Each name is read alone, so an option that needs a value is refused for lacking it. That
        // is fine here: only the words for an unknown option count as a failure.
        const Opdrachtregel read = Read({QStringLiteral("rekenbrug"), name});
        QVERIFY2(!read.fout.contains(QLatin1String("onbekende optie")), qPrintable(name + ": " + read.fout));
    }
    // At most 79 characters, which leaves the last of the 80 columns free.
    for (const QString& line : help.split(u'\n'))
        QVERIFY2(line.size() < 80, qPrintable(line));
}

// The example of the help text gives the guide's series: subtractions
// below 50 with whole tens for Term2.
void StartOptionsTest::helpExampleIsTheGuidesSeries()
{
    const QString help = Hulptekst(VensterOpties());
    // The example is found by its indent of two blanks, the program's name and a first long
    // option, and it runs to the next empty line. If the help text is laid out in another way,
    // this search has to follow.
    const qsizetype start = help.indexOf(QLatin1String("  rekenbrug --"));
    QVERIFY(start > 0);
    QString example = help.mid(start, help.indexOf(QLatin1String("\n\n"), start) - start);
    // A backslash at the end of a line continues the command in a shell, so the pieces are joined
    // into one line before it is split.
    example.replace(QLatin1String("\\\n"), QLatin1String(" "));
    // Command is not used, because the example already begins with the program's name.
    const Opdrachtregel read = Read(example.split(u' ', Qt::SkipEmptyParts));
    QCOMPARE(read.fout, QString());
    QVERIFY(read.instellingen == Settings(50, 50, false, true, Bewerking::Aftrekken, 1));
}

// A way of running with options of its own reads the settings as the
// window does, finds its own options by name, and lists them under its
// heading; the window's lock is not one of them.
void StartOptionsTest::aModeAddsItsOwnOptions()
{
    // The file name is found under the option's name without dashes, and the switch through
    // Gegeven. The limit of 47 shows that corrections work here as for the window: it becomes 40,
    // with one line about it.
    const Opdrachtregel read =
        LeesOpdrachtregel(Command("--blad oefeningen.pdf --term2-kleiner-dan 47 --met-oplossingen"), kSheet);
    QCOMPARE(read.fout, QString());
    QCOMPARE(read.eigen.value(QStringLiteral("blad")), QStringLiteral("oefeningen.pdf"));
    QVERIFY(read.Gegeven(QStringLiteral("met-oplossingen")));
    QCOMPARE(read.instellingen.term2Grens, 40);
    QCOMPARE(read.meldingen.size(), 1);

    // What the value should be is the last text of the option's entry in kSheetOptions, so a new
    // option brings its own words for this refusal.
    QCOMPARE(LeesOpdrachtregel(Command("--blad"), kSheet).fout,
             QStringLiteral("rekenbrug: --blad vraagt een waarde: een bestandsnaam, zoals blad.pdf."));
    // The lock is unknown here since only the sheet's options were handed over. Read together with
    // the window's, it is known but may not fit, which gives the other refusal in the last test.
    QCOMPARE(LeesOpdrachtregel(Command("--vergrendeld"), kSheet).fout,
             QStringLiteral("rekenbrug: onbekende optie --vergrendeld; rekenbrug --help toont alle opties."));

    const QString help = Hulptekst(kSheet);
    // The heading is the title of the way of running, and BESTAND the word that its table gives
    // for the value.
    QVERIFY(help.contains(QLatin1String("\nBlad:\n  --blad BESTAND")));
    QVERIFY(help.contains(QLatin1String("--term1-kleiner-dan GRENS")));
    QVERIFY(!help.contains(QLatin1String("--vergrendeld")));
}

// The window and a way of running that one of its options chooses, read
// together: each keeps its own options, and the help lists both.
void StartOptionsTest::aWayOfRunningIsChosenByItsOption_data()
{
    // The last column holds the names of the options that belong to a way of running, in
    // alphabetical order. Settings such as --model are left out, as they are shared, and a refused
    // line is expected to give no names at all.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("fout");
    QTest::addColumn<QStringList>("given");
    QTest::newRow("the window") << "--vergrendeld --model 2" << "" << QStringList{"vergrendeld"};
    QTest::newRow("the sheet") << "--blad b.pdf --met-oplossingen --model 2" << ""
                               << QStringList{"blad", "met-oplossingen"};
    QTest::newRow("the sheet's option without the sheet")
        << "--met-oplossingen" << "rekenbrug: --met-oplossingen hoort bij --blad." << QStringList{};
    QTest::newRow("the window's option with the sheet")
        << "--vergrendeld --blad b.pdf" << "rekenbrug: --vergrendeld hoort niet bij --blad." << QStringList{};
    // Values are judged before the question of which options go together: --met-oplossingen
    // without --blad would be refused too, but the layout is what the line names.
    QTest::newRow("a value that is wrong comes first")
        << "--met-oplossingen --model 3" << "rekenbrug: --model vraagt 1 of 2, niet \"3\"." << QStringList{};
}

void StartOptionsTest::aWayOfRunningIsChosenByItsOption()
{
    QFETCH(QString, line);
    QFETCH(QString, fout);
    QFETCH(QStringList, given);
    // The third text names the option that chooses this way of running. Without --blad on the line
    // the window is meant, and --met-oplossingen is refused.
    const EigenOpties sheet{QStringLiteral("Blad"), kSheetOptions, QStringLiteral("blad")};
    // The order counts for the help, which lists the window before the sheet.
    const std::array ways{VensterOpties(), sheet};
    const Opdrachtregel read = LeesOpdrachtregel(Command(line), ways);
    QCOMPARE(read.fout, fout);
    QStringList keys = read.eigen.keys();
    // Makes the comparison independent of the order in which the names are kept, so the names in a
    // row have to be sorted as well.
    keys.sort();
    QCOMPARE(keys, given);
    // Every row without a refusal has to contain --model 2. As 2 is not the default, this shows
    // that the settings are read in either way of running.
    if (fout.isEmpty())
        QCOMPARE(read.instellingen.model, 2);

    const QString help = Hulptekst(ways);
    QVERIFY(help.contains(QLatin1String("\nVenster:\n  --vergrendeld")));
    // Also checks that the sheet's heading is there: a text that is not found gives -1, which is
    // never above the place of the window's heading, found in the check before.
    QVERIFY(help.indexOf(QLatin1String("\nBlad:\n  --blad BESTAND")) > help.indexOf(QLatin1String("\nVenster:")));
}

// No window is opened by these tests, so they run with a QCoreApplication and need no display,
// even for the row with -platform, which is only text to the reader.
QTEST_GUILESS_MAIN(StartOptionsTest)
#include "tst_startoptions.moc"
