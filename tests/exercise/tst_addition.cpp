// Additions made through the window from scripted draws: the worked
// examples, the whole-tens options and the limits written back.
#include "support/WindowTest.h"

// Makes additions through the window from scripted random draws and compares the stored exercise
// with the captions, the limit boxes and the visible controls. A slot ending in _data supplies
// rows, and Qt Test runs the slot of the same name once for each of them. Every run builds its own
// WindowFixture, and the window makes exercises of its own while it is built, so limits, options
// and the ten in force have to be set after that and before makeExercise. The last slot uses no
// script and checks what the window made by itself.
class AdditionTest : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void wholeTens_data();
    void wholeTens();
    void remembersLimitsBeforeDrawing();
    void firstAdditionStartsFromZero();
};

// The raw list holds draws in pairs, Term1 first, and each draw is one below its term. Refused
// pairs come before the accepted one, so 24, 4, 3, 2, 26, 4 stands for 25 + 5, 4 + 3 and 27 + 5.
void AdditionTest::workedExamples_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("max1");
    QTest::addColumn<int>("inForce");
    QTest::addColumn<QList<int>>("raw");
    // Expected state: Term1, Term2, Tiental1, Eenheid1, Tiental2, Eenheid2,
    // TePasserenTiental, Uitkomst, Splits1, Splits2.
    QTest::addColumn<QList<int>>("state");
    QTest::addColumn<bool>("split");
    QTest::addColumn<QString>("loop");
    QTest::addColumn<QStringList>("shown");

    // 25 + 5 is refused (30 is not above 30), 4 + 3 too; 27 + 5 is taken.
    QTest::newRow("27 + 5 in layout 2") << 2 << 30 << 10 << 0 << QList<int>{24, 4, 3, 2, 26, 4}
                                        << QList<int>{27, 5, 20, 7, 0, 5, 30, 32, 3, 2} << true << "30"
                                        << Sorted(kBare + kSplit + kWorkedRow);
    // Term2 has tens here, so they are added first: 7 + 20 gives 27, and the remaining 5 gives 32.
    // The ten to cross follows from the 25 and is 30. Image5 is expected because Term1 is smaller
    // than Term2.
    QTest::newRow("7 + 25 in layout 1") << 1 << 10 << 30 << 0 << QList<int>{6, 24}
                                        << QList<int>{7, 25, 0, 7, 20, 5, 30, 32, 20, 5} << true << "27"
                                        << Sorted(kBare + kSplit + QStringList{"Image5"});
    // The same draws as above give the same state; layout 2 only adds the worked row to the
    // visible controls.
    QTest::newRow("7 + 25 in layout 2") << 2 << 10 << 30 << 0 << QList<int>{6, 24}
                                        << QList<int>{7, 25, 0, 7, 20, 5, 30, 32, 20, 5} << true << "27"
                                        << Sorted(kBare + kSplit + kWorkedRow + QStringList{"Image5"});
    // 10 + 8 sets no ten to cross: the 10 of 4 + 3 stays in force. The
    // split of an older exercise stays in the state.
    QTest::newRow("10 + 8 in layout 2") << 2 << 30 << 20 << 40 << QList<int>{3, 2, 9, 7}
                                        << QList<int>{10, 8, 10, 0, 0, 8, 10, 18, -1, -1} << false << "-"
                                        << Sorted(kBare);
    // This row starts with 0 in force and the one above with 40, yet both end the same, because 4
    // + 3 puts 10 in force before 10 + 8 is judged. Had 40 stayed, 18 would have been refused.
    QTest::newRow("10 + 8 in layout 1") << 1 << 30 << 20 << 0 << QList<int>{3, 2, 9, 7}
                                        << QList<int>{10, 8, 10, 0, 0, 8, 10, 18, -1, -1} << false << "-"
                                        << Sorted(kBare);
}

void AdditionTest::workedExamples()
{
    QFETCH(int, layout);
    QFETCH(int, max);
    QFETCH(int, max1);
    QFETCH(int, inForce);
    QFETCH(QList<int>, raw);
    QFETCH(QList<int>, state);
    QFETCH(bool, split);
    QFETCH(QString, loop);
    QFETCH(QStringList, shown);

    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.chooseLayout(layout);
    f.rememberLimits(max, max1);
    // A reference, so the checks below read the state as makeExercise leaves it, while before is a
    // copy taken ahead of it.
    TOefening& o = f->Oefening;
    // This has to follow the building of the window, whose own first exercises leave 10 in force.
    o.TePasserenTiental = inForce;
    const TOefening before = f.markUntouched();
    f.makeExercise(raw);
    QVERIFY(WindowFixture::keepsTheRest(before, o));
    // The outer parentheses are needed: the preprocessor would otherwise split the braced list at
    // its commas into separate macro arguments.
    QCOMPARE((QList<int>{o.Term1, o.Term2, o.Tiental1, o.Eenheid1, o.Tiental2, o.Eenheid2, o.TePasserenTiental,
                         o.Uitkomst, o.Splits1, o.Splits2}),
             state);
    QCOMPARE(o.SplitsingToegestaan, split);

    QCOMPARE(f->lblTerm1->Caption(), QString::number(o.Term1));
    QCOMPARE(f->lblTerm2->Caption(), QString::number(o.Term2));
    QCOMPARE(f->Label5->Caption(), QStringLiteral("+"));
    QCOMPARE(f->Label17->Caption(), QStringLiteral("Som"));
    QCOMPARE(f->Kontrol5->Caption(), QString::number(o.Uitkomst));
    QCOMPARE(f->Label4->Caption(), loop);
    QCOMPARE(f->Kontrol3->Caption(), loop);
    // Without a split the captions must still be "-", just as Splits1 and Splits2 must still be -1
    // in the state.
    const QString rest = split ? QString::number(o.Splits2) : QStringLiteral("-");
    QCOMPARE(f->Term2Kontrol1->Caption(), split ? QString::number(o.Splits1) : QStringLiteral("-"));
    QCOMPARE(f->Term2Kontrol2->Caption(), rest);
    QCOMPARE(f->Kontrol4->Caption(), rest);
    if (split) {
        QCOMPARE(f->Label7->Caption(), QStringLiteral("+"));
        QCOMPARE(f->Term2Label1->Caption(), QStringLiteral("+"));
        QCOMPARE(f->Term2Label2->Caption(), QStringLiteral("rest"));
        QCOMPARE(f->Invul3Label->Caption(), QStringLiteral("lus"));
        QCOMPARE(f->Invul4Label->Caption(), QStringLiteral("rest"));
    }
    // The expected names are sorted in the rows, so this compares which controls are visible and
    // not the order in which they are found.
    QCOMPARE(f.shownControls(), shown);
    QVERIFY(f->Som->hasFocus());
}

// A pair is accepted at its drawn value and rounded down afterwards: 27 + 5 passes because 32 is
// above 30, and then becomes 20 + 5 = 25. The state therefore holds a Term1 of 20 beside an
// Eenheid1 of 7.
void AdditionTest::wholeTens_data()
{
    QTest::addColumn<bool>("term1Tens");
    QTest::addColumn<bool>("term2Tens");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("max1");
    QTest::addColumn<QList<int>>("raw");
    QTest::addColumn<QString>("maxText");
    QTest::addColumn<QString>("max1Text");
    // Term1, Term2, Tiental1, Eenheid1, Uitkomst.
    QTest::addColumn<QList<int>>("state");
    QTest::addColumn<bool>("swapper");

    // 27 + 5 drawn, shown as 20 + 5 with the drawn units kept.
    QTest::newRow("Term1 tens, 27 + 5") << true << false << 30 << 10 << QList<int>{26, 4} << "30" << "10"
                                        << QList<int>{20, 5, 20, 7, 25} << false;
    // Max 10 is raised to 20 in the box only; 8 + 5 becomes 0 + 5.
    QTest::newRow("Term1 tens, limit 10") << true << false << 10 << 10 << QList<int>{7, 4} << "20" << "10"
                                          << QList<int>{0, 5, 0, 8, 5} << true;
    // 7 + 5 becomes 7 + 0, sum 7.
    QTest::newRow("Term2 tens, limit 10") << false << true << 10 << 10 << QList<int>{6, 4} << "10" << "20"
                                          << QList<int>{7, 0, 0, 7, 7} << false;
    // Both terms are ten or more, so they set no ten of their own. With 0 in force 59 is accepted,
    // and rounding leaves 30 + 20.
    QTest::newRow("both tens, 34 + 25") << true << true << 40 << 30 << QList<int>{33, 24} << "40" << "30"
                                        << QList<int>{30, 20, 30, 4, 50} << false;
}

void AdditionTest::wholeTens()
{
    QFETCH(bool, term1Tens);
    QFETCH(bool, term2Tens);
    QFETCH(int, max);
    QFETCH(int, max1);
    QFETCH(QList<int>, raw);
    QFETCH(QList<int>, state);
    QFETCH(bool, swapper);

    NoMessageBoxes noBoxes;
    WindowFixture f;
    f->Term1AlleenTientallen->SetChecked(term1Tens);
    f->Term2AlleenTientallen->SetChecked(term2Tens);
    f.rememberLimits(max, max1);
    f->Oefening.TePasserenTiental = 0;
    f.makeExercise(raw);

    const TOefening& o = f->Oefening;
    QCOMPARE((QList<int>{o.Term1, o.Term2, o.Tiental1, o.Eenheid1, o.Uitkomst}), state);
    // One term that is a whole ten, 0 included, is enough to rule out the split.
    QVERIFY(!o.SplitsingToegestaan);
    QTEST(f->Max->Text(), "maxText");
    QTEST(f->Max1->Text(), "max1Text");
    // Compared with the limits as they were set, not with the box texts, which may have been
    // raised to 20.
    QCOMPARE(o.GeldigeMax, QString::number(max));
    QCOMPARE(o.GeldigeMax1, QString::number(max1));
    // Image5 follows the rounded terms: the drawn 8 + 5 would not show it, but 0 + 5 does.
    QCOMPARE(f.shownControls(), Sorted(kBare + (swapper ? QStringList{"Image5"} : QStringList{})));
}

// A subtraction may have left other texts in the boxes.
void AdditionTest::remembersLimitsBeforeDrawing()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.rememberLimits(30, 10);
    f->Max->SetText(QStringLiteral("50"));
    f->Max1->SetText(QStringLiteral("30"));
    // Only draws below 30 and 10 fit the script: Random(29), then Random(9).
    f->Oefening.TePasserenTiental = 0;
    f.makeExercise({26, 4});
    QCOMPARE(f->Max->Text(), QStringLiteral("30"));
    QCOMPARE(f->Max1->Text(), QStringLiteral("10"));
    QCOMPARE(f->Oefening.Uitkomst, 32);
}

// Nothing is scripted here, so ranges are checked instead of values. A sum must lie above 10,
// which makes 11 the smallest and 9 + 9 = 18 the largest.
void AdditionTest::firstAdditionStartsFromZero()
{
    // The window's own first exercises are additions with limits 10 and 10:
    // two one-digit terms that cross ten, always with a split.
    NoMessageBoxes noBoxes;
    WindowFixture f;
    const TOefening& o = f->Oefening;
    QVERIFY(o.Term1 >= 1 && o.Term1 <= 9);
    QVERIFY(o.Term2 >= 1 && o.Term2 <= 9);
    QVERIFY(o.Uitkomst >= 11 && o.Uitkomst <= 18);
    QVERIFY(o.SplitsingToegestaan);
    QCOMPARE(o.TePasserenTiental, 10);
    // A one-digit Term2 first fills Term1 up to the next ten, so the loop value is 10 whatever was
    // drawn.
    QCOMPARE(f->Label4->Caption(), QStringLiteral("10"));
}

// QTEST_MAIN creates the application object that the window needs before any slot runs.
QTEST_MAIN(AdditionTest)
#include "tst_addition.moc"
