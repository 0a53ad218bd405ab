// The rules of the settings' values, apart from where the values come from:
// which settings a list of values gives, what a limit becomes, and which
// values are refused. The exact lines that the program writes for them are
// checked once, with the command line (tests/program/tst_commandline).
#include "settings/SettingValues.h"

#include <QTest>
#include <vector>

// Runs lists of named values through LeesInstellingen and compares the three things it gives back:
// a refusal, the settings and the lines about corrected limits. Accepted lists must come without a
// refusal, refused ones with a line that names the setting. Met and Aan build the entries of those
// lists, and Settings the expected result. Qt Test calls each slot ending in _data first and then
// runs its partner once for every row, so the two names of a pair have to change together. The
// declaration here lets StartInstellingen travel in a test column.
Q_DECLARE_METATYPE(StartInstellingen)

namespace {

using Waarden = std::vector<Instellingswaarde>;

// The value counts as given even when it is empty: Met("term1-kleiner-dan", "") is an empty limit,
// while Aan gives the same setting no value at all. The value is read as UTF-8, so a row may hold
// any text.
Instellingswaarde Met(const char* naam, const char* waarde)
{
    return {QString::fromLatin1(naam), QString::fromUtf8(waarde)};
}

Instellingswaarde Aan(const char* naam)
{
    return {QString::fromLatin1(naam), std::nullopt};
}

// The fields are filled by position. The two limits and the two switches stand side by side with
// the same type, so a swapped pair still compiles and only shows as a failing row.
StartInstellingen Settings(int term1, int term2, bool tens1, bool tens2, Bewerking bewerking, int model)
{
    return {term1, term2, tens1, tens2, bewerking, model};
}

}  // namespace

// Has to stand outside the namespace, after the alias it names and before the first column or
// QFETCH of that type.
Q_DECLARE_METATYPE(Waarden)

class SettingValuesTest : public QObject
{
    Q_OBJECT

private slots:
    void settings_data();
    void settings();
    void limitsCorrectedAsTyped_data();
    void limitsCorrectedAsTyped();
    void refused_data();
    void refused();
    void everySettingIsKnownByItsName();
};

// Each row spells out the whole result, so it also checks that a setting which is not in the list
// keeps its default: 10 for both limits, no whole tens, addition and layout 1.
void SettingValuesTest::settings_data()
{
    QTest::addColumn<Waarden>("values");
    QTest::addColumn<StartInstellingen>("expected");
    const auto add = Bewerking::Optellen;
    const auto sub = Bewerking::Aftrekken;
    const auto both = Bewerking::OptellenEnAftrekken;

    QTest::newRow("none: the designed window") << Waarden{} << StartInstellingen{};
    QTest::newRow("Term1 limit") << Waarden{Met("term1-kleiner-dan", "50")} << Settings(50, 10, false, false, add, 1);
    QTest::newRow("Term2 limit") << Waarden{Met("term2-kleiner-dan", "40")} << Settings(10, 40, false, false, add, 1);
    QTest::newRow("whole tens Term1") << Waarden{Aan("term1-tientallen")} << Settings(10, 10, true, false, add, 1);
    QTest::newRow("whole tens Term2") << Waarden{Aan("term2-tientallen")} << Settings(10, 10, false, true, add, 1);
    QTest::newRow("addition") << Waarden{Met("bewerking", "optellen")} << Settings(10, 10, false, false, add, 1);
    QTest::newRow("subtraction") << Waarden{Met("bewerking", "aftrekken")} << Settings(10, 10, false, false, sub, 1);
    QTest::newRow("both") << Waarden{Met("bewerking", "beide")} << Settings(10, 10, false, false, both, 1);
    QTest::newRow("both, as the window says") << Waarden{Met("bewerking", "OptellenEnAftrekken")}
                                              << Settings(10, 10, false, false, both, 1);
    QTest::newRow("capitals and blanks") << Waarden{Met("bewerking", " Aftrekken ")}
                                         << Settings(10, 10, false, false, sub, 1);
    QTest::newRow("layout 2") << Waarden{Met("model", "2")} << Settings(10, 10, false, false, add, 2);
    QTest::newRow("all") << Waarden{Met("term1-kleiner-dan", "70"), Met("term2-kleiner-dan", "30"),
                                    Aan("term1-tientallen"), Aan("term2-tientallen"), Met("bewerking", "beide"),
                                    Met("model", "2")}
                         << Settings(70, 30, true, true, both, 2);
    // Layout 1 is also the default, so what this row shows is that the earlier 2 does not survive.
    QTest::newRow("the later of a repeated setting") << Waarden{Met("model", "2"), Met("model", "1")}
                                                     << Settings(10, 10, false, false, add, 1);
}

void SettingValuesTest::settings()
{
    QFETCH(Waarden, values);
    QFETCH(StartInstellingen, expected);
    // The refusal is compared first, so that a list refused by mistake shows its line in the
    // test's output and not just settings that differ.
    const GelezenInstellingen read = LeesInstellingen(values);
    QCOMPARE(read.fout, QString());
    QVERIFY(read.instellingen == expected);
    // Holds because the limits in the rows are tens from 10 to 90. A row with a limit such as 47
    // belongs in limitsCorrectedAsTyped, as it would fail here.
    QCOMPARE(read.verbeteringen, QStringList());
}

// The limit is the number rounded down to a ten and then kept within 10 and 90: 47 gives 40, 9
// gives 0 and is raised to 10, 100 is lowered to 90. The last column is true only where the number
// itself changed, so "+50" and "050" pass in silence.
void SettingValuesTest::limitsCorrectedAsTyped_data()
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
    // Does not fit an int of 32 bits, and is still corrected by its sign instead of being refused
    // as no number.
    QTest::newRow("too long for any number") << "123456789012345" << 90 << true;
    QTest::newRow("too negative for any number") << "-123456789012345" << 10 << true;
}

// A limit becomes what its box would make of it, and a change is said in a
// line that names the setting, the value given and the limit it became.
void SettingValuesTest::limitsCorrectedAsTyped()
{
    QFETCH(QString, given);
    QFETCH(int, limit);
    QFETCH(bool, said);
    for (const char* box : {"term1-kleiner-dan", "term2-kleiner-dan"}) {
        const GelezenInstellingen read = LeesInstellingen(Waarden{{QString::fromLatin1(box), given}});
        QCOMPARE(read.fout, QString());
        // The name of the box decides which field to look at, so a value that lands in the other
        // limit fails.
        QCOMPARE(QByteArray(box).startsWith("term1") ? read.instellingen.term1Grens : read.instellingen.term2Grens, limit);
        QCOMPARE(read.verbeteringen.size(), said ? 1 : 0);
        if (said) {
            const QString line = read.verbeteringen.first();
            // Only the start is compared, up to the colon: "--term1-kleiner-dan 47 wordt 40: ".
            // The first arg fills %1 and %2 in one go and leaves %3 for the limit.
            QVERIFY2(line.startsWith(QStringLiteral("--%1 %2 wordt %3: ").arg(QLatin1String(box), given.trimmed()).arg(limit)),
                     qPrintable(line));
        }
    }
}

void SettingValuesTest::refused_data()
{
    QTest::addColumn<Waarden>("values");
    QTest::addColumn<QString>("named");  // the setting that the line names, and the value it quotes
    QTest::addColumn<QString>("quoted");
    QTest::newRow("limit in words") << Waarden{Met("term2-kleiner-dan", "vijftig")} << "--term2-kleiner-dan"
                                    << "vijftig";
    QTest::newRow("limit with a decimal comma") << Waarden{Met("term1-kleiner-dan", "4,5")} << "--term1-kleiner-dan"
                                                << "4,5";
    QTest::newRow("empty limit") << Waarden{Met("term1-kleiner-dan", "")} << "--term1-kleiner-dan" << "";
    QTest::newRow("unknown operation") << Waarden{Met("bewerking", "delen")} << "--bewerking" << "delen";
    QTest::newRow("layout 3") << Waarden{Met("model", "3")} << "--model" << "3";
    QTest::newRow("layout in words") << Waarden{Met("model", "twee")} << "--model" << "twee";
    // The 47 alone would be corrected to 40; the wrong layout after it still refuses the list.
    QTest::newRow("a wrong value among good ones") << Waarden{Met("term1-kleiner-dan", "47"), Met("model", "0")}
                                                   << "--model" << "0";
    // From a source that does not know the form of a value, as the command
    // line does.
    QTest::newRow("a switch with a value") << Waarden{Met("term2-tientallen", "ja")} << "--term2-tientallen" << "ja";
    QTest::newRow("a limit without a value") << Waarden{Aan("term1-kleiner-dan")} << "--term1-kleiner-dan" << "";
    // The line has to name the setting; no quoted value is asked of it.
    QTest::newRow("no setting at all") << Waarden{Met("kleur", "rood")} << "--kleur" << "";
}

// A refusal is one line that names the setting and quotes the value, and it
// gives no settings and no corrections.
void SettingValuesTest::refused()
{
    QFETCH(Waarden, values);
    QFETCH(QString, named);
    QFETCH(QString, quoted);
    const GelezenInstellingen read = LeesInstellingen(values);
    // The blank after the name makes sure that the whole name is matched, not the beginning of a
    // longer one.
    QVERIFY(read.fout.startsWith(named + u' '));
    QVERIFY(!read.fout.contains(u'\n'));
    // An empty text in this column means that there is no quote to look for.
    if (!quoted.isEmpty())
        QVERIFY2(read.fout.contains(u'"' + quoted + u'"'), qPrintable(read.fout));
    QVERIFY(read.verbeteringen.isEmpty() || values.size() > 1);
}

// Every setting of the options' table is read by its name, and says what its
// value may be where it takes one.
void SettingValuesTest::everySettingIsKnownByItsName()
{
    for (const Optie& setting : OptiesVan(Optiegroep::Instelling)) {
        QCOMPARE(Aanvaardt(setting).isEmpty(), setting.IsSchakelaar());
        // One value serves all settings that take one. It need not be right for each: "2" is a
        // good layout but no operation, and that refusal is allowed, because only the words for an
        // unknown name fail the test below.
        const Instellingswaarde value{setting.naam, setting.IsSchakelaar() ? std::nullopt
                                                                           : std::optional(QStringLiteral("2"))};
        const GelezenInstellingen read = LeesInstellingen(std::span(&value, 1));
        QVERIFY2(!read.fout.contains(QLatin1String("geen instelling")), qPrintable(read.fout));
    }
}

// Runs the slots with a QCoreApplication, so no display is needed. The include below it brings in
// moc's code for the class, which is declared in this source file.
QTEST_GUILESS_MAIN(SettingValuesTest)
#include "tst_settingvalues.moc"
