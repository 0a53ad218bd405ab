// The new-exercise cycle: the bare panel it starts from, the choice of the
// operation, and a sweep over every setting through the window.
#include "support/WindowTest.h"
#include "settings/LimitRule.h"

#include "exercise/Drawing.h"


namespace {

// The program's generator, counting the draws.
class CountingRandom final : public RandomSource
{
public:
    // Passes the seed on but leaves the count as it is.
    void Seed(std::uint64_t seed) override { inner_.Seed(seed); }
    int Next(int n) override
    {
        ++draws;
        return inner_.Next(n);
    }
    // Never reset; a reader takes the difference between two moments.
    long draws = 0;

private:
    PcgRandom inner_;
};

const QColor kWhite(255, 255, 255);

}  // namespace

// Tests what starting a new exercise does to the window, whichever operation is chosen. Scripted
// draws show that the mixed operation spends its first draw on choosing between addition and
// subtraction, and a long unscripted run checks how often each comes up. The sweep goes through
// the combinations of layout, operation, whole-tens boxes and limits, and compares the stored
// exercise with what the window shows. It swaps in CountingRandom to measure how many draws an
// addition costs.
class NewExerciseTest : public QObject
{
    Q_OBJECT

private slots:
    void startsFromBarePanel_data();
    void startsFromBarePanel();
    void mixedOperationDrawsFirst_data();
    void mixedOperationDrawsFirst();
    void mixedOperationIsSixInTenAdditions();
    void sweepOverEverySetting();
};

// A new exercise can be started by the OK button or by choosing an operation, and both must clear
// the panel equally well.
void NewExerciseTest::startsFromBarePanel_data()
{
    QTest::addColumn<QString>("caller");
    QTest::newRow("OK button") << "ok";
    QTest::newRow("operation") << "operation";
}

// A finished exercise with coloured answers and revealed solutions is
// replaced by an empty, white one, whichever event starts it.
void NewExerciseTest::startsFromBarePanel()
{
    QFETCH(QString, caller);
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.chooseLayout(2);
    f.makeExercise({6, 4});  // 7 + 5
    // 7 + 5 = 12 splits into 3 and 2 by way of 10, so the 9 fits nowhere. The panel therefore
    // holds a wrong answer next to right ones before it is cleared.
    f.answer({"12", "3", "9", "10", "2"});
    f.enter();
    f.finish();
    // Makes sure the exercise really is finished; otherwise the checks below could pass on a panel
    // that never changed, and the button could not be clicked.
    QVERIFY(f->VolgendeOefening->Visible());

    if (caller == QLatin1String("ok"))
        f.click(f->VolgendeOefening);
    else
        f.choose("OptellenEnAftrekken");

    // The new exercise is drawn at random and may be a subtraction or have no split, so only what
    // holds for any exercise is checked from here on.
    for (TEdit* field : {f->Term2Invul1, f->Term2Invul2, f->Invul3, f->Invul4, f->Som}) {
        QVERIFY(field->Text().isEmpty());
        QCOMPARE(field->palette().color(QPalette::Base), kWhite);
    }
    for (TLabel* solution : {f->Term2Kontrol1, f->Term2Kontrol2, f->Kontrol3, f->Kontrol4, f->Kontrol5})
        QVERIFY(!solution->Visible());
    QVERIFY(!f->VolgendeOefening->Visible());
    QVERIFY(f->Label3->Visible());
    QVERIFY(f->Label10->Visible());
    QVERIFY(!f->Label4->Visible());
    QVERIFY(f->Som->hasFocus());
}

void NewExerciseTest::mixedOperationDrawsFirst_data()
{
    QTest::addColumn<QList<int>>("raw");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("uitkomst");
    // Limits 90 and 90; the operation is drawn before the terms.
    QTest::newRow("0 adds") << QList<int>{0, 26, 4} << "+" << 32;
    // 5 and 6 are the two sides of the boundary: 0 to 5 add and 6 to 9 subtract, which makes six
    // additions in ten. The draws after the first give 27 + 5 or 32 - 5.
    QTest::newRow("5 adds") << QList<int>{5, 26, 4} << "+" << 32;
    QTest::newRow("6 subtracts") << QList<int>{6, 31, 4} << "-" << 27;
    QTest::newRow("9 subtracts") << QList<int>{9, 31, 4} << "-" << 27;
}

void NewExerciseTest::mixedOperationDrawsFirst()
{
    QFETCH(QList<int>, raw);
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.choose("OptellenEnAftrekken");
    // Comes after choose, because choosing an operation makes an exercise itself and would
    // otherwise do so with these settings.
    f.rememberLimits(90, 90);
    f->Oefening.TePasserenTiental = 0;
    f.makeExercise(raw);
    QTEST(f->Label5->Caption(), "sign");
    QTEST(f->Oefening.Uitkomst, "uitkomst");
}

// With 4000 exercises at a chance of 0.6 the standard deviation is the square root of 4000 x 0.6 x
// 0.4, about 31.
void NewExerciseTest::mixedOperationIsSixInTenAdditions()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.choose("OptellenEnAftrekken");
    f.rememberLimits(50, 50);
    constexpr int kExercises = 4000;
    int additions = 0;
    for (int i = 0; i < kExercises; ++i) {
        FormProbe::NieuweOefening(f.form());
        // The comparison counts as 1 for a plus sign and as 0 otherwise.
        additions += f->Label5->Caption() == QLatin1String("+");
    }
    // 2400 expected; five standard deviations is about 155.
    QVERIFY2(qAbs(additions - 2400) < 160, qPrintable(QString::number(additions)));
}

// Every pair of limits, both whole-tens boxes, both layouts and all three
// operations, many exercises each.
void NewExerciseTest::sweepOverEverySetting()
{
    // Small because it is multiplied by 2 layouts, 3 operations, 4 option pairs and 81 pairs of
    // limits, which comes to 38880 exercises.
    constexpr int kExercises = 20;
    NoMessageBoxes noBoxes;
    WindowFixture f;
    CountingRandom random;
    // Declared after the window and after random. The window's own first exercises are thus not
    // counted, and the guard is destroyed first, while random still exists.
    RandomSourceGuard guard(random);
    const TOefening& o = f->Oefening;
    long additions = 0, additionDraws = 0;

    for (int layout = 1; layout <= 2; ++layout) {
        f.chooseLayout(layout);
        for (const char* operation : {"Optellen", "Aftrekken", "OptellenEnAftrekken"}) {
            f.choose(operation);
            for (int options = 0; options < 4; ++options) {
                const bool t1 = options & 1, t2 = options & 2;
                f->Term1AlleenTientallen->SetChecked(t1);
                f->Term2AlleenTientallen->SetChecked(t2);
                for (int max = 10; max <= 90; max += 10) {
                    for (int max1 = 10; max1 <= 90; max1 += 10) {
                        // Needed for each pair, since an exercise may write adjusted limits into
                        // the boxes, and the next setting would otherwise start from those.
                        f.rememberLimits(max, max1);
                        for (int i = 0; i < kExercises; ++i) {
                            // Taken right before the exercise, which leaves out the draws that
                            // choose causes above.
                            const long drawsBefore = random.draws;
                            FormProbe::NieuweOefening(f.form());
                            const QString where = QStringLiteral("layout %1, %2, tens %3/%4, limits %5 and %6: %7 %8 %9")
                                                      .arg(layout).arg(QLatin1String(operation)).arg(t1).arg(t2)
                                                      .arg(max).arg(max1).arg(o.Term1)
                                                      .arg(f->Label5->Caption()).arg(o.Term2);
                            const bool addition = f->Label5->Caption() == QLatin1String("+");
                            // Optellen must show a plus and Aftrekken must not; the mixed
                            // operation may show either.
                            QVERIFY2(addition == (QLatin1String(operation) == QLatin1String("Optellen")) ||
                                         QLatin1String(operation) == QLatin1String("OptellenEnAftrekken"),
                                     qPrintable(where));
                            // The boxes are read again here because making the exercise can change
                            // them: a subtraction turns a Max of 10 into 20, so a Term1 of 15 is
                            // then correct.
                            QVERIFY2(o.Term1 >= 0 && o.Term2 >= 0 && o.Term1 < GrensWaarde(f->Max->Text()) &&
                                         o.Term2 < GrensWaarde(f->Max1->Text()),
                                     qPrintable(where));
                            QVERIFY2(!t1 || IsHeelTiental(o.Term1), qPrintable(where));
                            QVERIFY2(!t2 || IsHeelTiental(o.Term2), qPrintable(where));
                            if (addition) {
                                QVERIFY2(o.Uitkomst == o.Term1 + o.Term2 && o.Uitkomst < 100, qPrintable(where));
                                QCOMPARE(f->Label17->Caption(), QStringLiteral("Som"));
                                QCOMPARE(f->Image5->Visible(), o.Term1 < o.Term2);
                                // Mixed additions are left out of the count, since their extra
                                // draw for the operation would spoil the figure of two draws per
                                // pair.
                                if (QLatin1String(operation) == QLatin1String("Optellen")) {
                                    ++additions;
                                    additionDraws += random.draws - drawsBefore;
                                }
                            } else {
                                QVERIFY2(o.Uitkomst == o.Term1 - o.Term2 && o.Uitkomst >= 0, qPrintable(where));
                                // Rounding can break the second rule: 32 - 5 with whole tens for
                                // Term2 becomes 32 - 0, and 32 is not below 30.
                                QVERIFY2(t1 || t2 || (o.Term1 >= 10 && o.Uitkomst < Tiental(o.Term1)),
                                         qPrintable(where));
                                QCOMPARE(f->Label17->Caption(), QStringLiteral("Verschil"));
                                QVERIFY(!f->Image5->Visible());
                                QCOMPARE(o.TePasserenTiental, o.Tiental1);
                            }
                            QCOMPARE(f->lblTerm1->Caption(), QString::number(o.Term1));
                            QCOMPARE(f->lblTerm2->Caption(), QString::number(o.Term2));
                            QCOMPARE(f->Kontrol5->Caption(), QString::number(o.Uitkomst));

                            const bool split = o.SplitsingToegestaan;
                            // Whole tens for Term2 never split; for Term1 only a
                            // subtraction may still split Term2.
                            QVERIFY2(!split || (!t2 && (!t1 || !addition) && !IsHeelTiental(o.Term2)),
                                     qPrintable(where));
                            // The list type is written out because the controls are of different
                            // classes, from which no common pointer type would be deduced.
                            for (TControl* c : std::initializer_list<TControl*>{
                                     f->Term2Invul1, f->Term2Invul2, f->Invul3, f->Image4, f->Image6, f->Label15})
                                QCOMPARE(c->Visible(), split);
                            // Invul4 and Label9 belong to layout 2 and stay hidden in layout 1
                            // even when there is a split.
                            QCOMPARE(f->Invul4->Visible(), split && layout == 2);
                            QCOMPARE(f->Label9->Visible(), split && layout == 2);
                            if (split) {
                                // The loop value is read from the caption, so the sums below test
                                // what the pupil sees: 43 - 17 shows 33, which is 43 - 10, and 33
                                // - 7 gives 26.
                                const int loop = f->Label4->Caption().toInt();
                                QVERIFY2(o.Splits1 + o.Splits2 == o.Term2, qPrintable(where));
                                QVERIFY2(o.Splits1 >= 1 && o.Splits2 >= 1, qPrintable(where));
                                QVERIFY2(addition ? loop == o.Term1 + o.Splits1 : loop == o.Term1 - o.Splits1,
                                         qPrintable(where));
                                QVERIFY2(addition ? loop + o.Splits2 == o.Uitkomst : loop - o.Splits2 == o.Uitkomst,
                                         qPrintable(where));
                                QCOMPARE(f->Term2Kontrol1->Caption(), QString::number(o.Splits1));
                                QCOMPARE(f->Term2Kontrol2->Caption(), QString::number(o.Splits2));
                                QCOMPARE(f->Kontrol3->Caption(), f->Label4->Caption());
                                QCOMPARE(f->Kontrol4->Caption(), f->Term2Kontrol2->Caption());
                            }
                            QVERIFY(f->Som->hasFocus());
                        }
                    }
                }
            }
        }
    }
    // A pair takes two draws, one for each term, so half the draws divided by the additions gives
    // the pairs per addition, refused ones included.
    const double pairs = double(additionDraws) / 2 / additions;
    qInfo("%ld additions, %.2f pairs each on average", additions, pairs);
    QVERIFY(pairs >= 1.3 && pairs <= 4.8);
}

QTEST_MAIN(NewExerciseTest)
#include "tst_newexercise.moc"
