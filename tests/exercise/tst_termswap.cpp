// The term swapper of an addition, clicked with the mouse.
#include "support/WindowTest.h"

// Clicks Image5 in a window showing an addition and checks that the terms change places while the
// sum stays. One test takes its exercises from a data table, compares the exercise state and the
// captions after one click, then clicks again to get the first order back. Another does the swap
// on a finished exercise, and the last makes subtractions and expects Image5 hidden. Each run
// builds its own window, so no state passes between them.
class TermSwapTest : public QObject
{
    Q_OBJECT

private slots:
    void swapsAndSwapsBack_data();
    void swapsAndSwapsBack();
    void keepsAnswersColoursAndPoints();
    void neverDuringSubtraction();
};

void TermSwapTest::swapsAndSwapsBack_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("max1");
    QTest::addColumn<QList<int>>("raw");
    // After the swap: Term1, Term2, Tiental1, Tiental2, Eenheid1, Eenheid2,
    // TePasserenTiental, Splits1, Splits2.
    QTest::addColumn<QList<int>>("swapped");
    QTest::addColumn<QString>("loop");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<bool>("split");

    // Each raw number is one below its term, so 6 and 24 make 7 + 25. Swapped, 25 needs 5 to reach
    // 30 and 7 - 5 leaves 2. Eenheid1 and Eenheid2 stay in the first order, 7 and 5.
    QTest::newRow("7 + 25") << 10 << 30 << QList<int>{6, 24} << QList<int>{25, 7, 20, 0, 7, 5, 30, 5, 2} << "30"
                            << "32" << true;
    // A second term above ten is split into its ten and its units: 14 gives 10 and 4, by way of 25
    // + 10 = 35.
    QTest::newRow("14 + 25") << 20 << 30 << QList<int>{13, 24} << QList<int>{25, 14, 20, 10, 4, 5, 30, 10, 4}
                             << "35" << "39" << true;
    // No split: the new solutions are worked out but stay hidden.
    QTest::newRow("3 + 10") << 10 << 20 << QList<int>{2, 9} << QList<int>{10, 3, 10, 0, 3, 0, 20, 10, -7} << "20"
                            << "13" << false;
}

void TermSwapTest::swapsAndSwapsBack()
{
    QFETCH(int, max);
    QFETCH(int, max1);
    QFETCH(QList<int>, raw);
    QFETCH(QList<int>, swapped);
    QFETCH(QString, loop);
    QFETCH(QString, sum);
    QFETCH(bool, split);

    // Declared before the fixture, so it is destroyed after it and spans the window's whole life.
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.chooseLayout(2);
    f.rememberLimits(max, max1);
    // Zeroed so that a value from before this exercise cannot pass for the one checked after the
    // swap.
    f->Oefening.TePasserenTiental = 0;
    f.makeExercise(raw);
    const TOefening& o = f->Oefening;
    // A copy, while o is a reference that follows each click.
    const TOefening before = o;
    const QStringList shown = f.shownControls();
    QVERIFY(shown.contains(QStringLiteral("Image5")));
    const QString captions[] = {f->Term2Kontrol1->Caption(), f->Label4->Caption(), f->Term2Kontrol2->Caption()};

    f.click(f->Image5);
    QCOMPARE((QList<int>{o.Term1, o.Term2, o.Tiental1, o.Tiental2, o.Eenheid1, o.Eenheid2, o.TePasserenTiental,
                         o.Splits1, o.Splits2}),
             swapped);
    QCOMPARE(f->lblTerm1->Caption(), QString::number(o.Term1));
    QCOMPARE(f->lblTerm2->Caption(), QString::number(o.Term2));
    QCOMPARE(f->Term2Kontrol1->Caption(), QString::number(o.Splits1));
    QCOMPARE(f->Label4->Caption(), loop);
    QCOMPARE(f->Kontrol3->Caption(), loop);
    QCOMPARE(f->Term2Kontrol2->Caption(), QString::number(o.Splits2));
    QCOMPARE(f->Kontrol4->Caption(), QString::number(o.Splits2));
    QCOMPARE(f->Kontrol5->Caption(), sum);
    QCOMPARE(o.Uitkomst, before.Uitkomst);
    QCOMPARE(o.SplitsingToegestaan, split);
    QCOMPARE(f.shownControls(), shown);

    // A second click brings back the first order and its split.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // Without the wait, two quick clicks on the same spot could count as a double-click.
    f.click(f->Image5);
    QCOMPARE(o.Term1, before.Term1);
    QCOMPARE(o.Term2, before.Term2);
    QCOMPARE(o.Tiental1, before.Tiental1);
    QCOMPARE(o.Tiental2, before.Tiental2);
    // Worked out from Tiental1 instead of read from the copy: 0 + 10 = 10 for 7 + 25.
    QCOMPARE(o.TePasserenTiental, before.Tiental1 + 10);
    if (split) {
        QCOMPARE(o.Splits1, before.Splits1);
        QCOMPARE(o.Splits2, before.Splits2);
        QCOMPARE(f->Term2Kontrol1->Caption(), captions[0]);
        QCOMPARE(f->Label4->Caption(), captions[1]);
        QCOMPARE(f->Term2Kontrol2->Caption(), captions[2]);
    }
    QCOMPARE(f->Kontrol5->Caption(), sum);
    QCOMPARE(f.shownControls(), shown);
}

// After "?!" the swap shows the solutions of the other order; what was
// typed, its colours and the points stay.
void TermSwapTest::keepsAnswersColoursAndPoints()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.chooseLayout(2);
    f.rememberLimits(10, 30);
    f.makeExercise({6, 24});  // 7 + 25
    // The sum comes first here, then the steps: 20 and 5, 7 + 20 = 27, and the remaining 5.
    f.answer({"32", "20", "5", "27", "5"});
    f.enter();
    f.finish();
    QCOMPARE(f->Label6->Caption(), QStringLiteral("1"));
    const QColor green(131, 236, 192);

    f.click(f->Image5);
    QCOMPARE(f->lblTerm1->Caption(), QStringLiteral("25"));
    QCOMPARE(f->Term2Kontrol1->Caption(), QStringLiteral("5"));
    QCOMPARE(f->Kontrol3->Caption(), QStringLiteral("30"));
    QCOMPARE(f->Term2Kontrol2->Caption(), QStringLiteral("2"));
    QCOMPARE(f->Kontrol4->Caption(), QStringLiteral("2"));
    QCOMPARE(f->Label6->Caption(), QStringLiteral("1"));
    const QStringList typed = {"20", "5", "27", "5", "32"};
    const TEdit* fields[] = {f->Term2Invul1, f->Term2Invul2, f->Invul3, f->Invul4, f->Som};
    // The solutions now read 5, 30, 2 and 2, so the typed steps no longer match them; green fields
    // show that the swap does not judge them again.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(fields[i]->Text(), typed[i]);
        QCOMPARE(fields[i]->palette().color(QPalette::Base), green);
    }
    QVERIFY(f->VolgendeOefening->Visible());
    QVERIFY(f->Image5->Visible());
}

void TermSwapTest::neverDuringSubtraction()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.choose("Aftrekken");
    f.rememberLimits(90, 90);
    // One exercise would prove little, so 200 are made directly, without answering any.
    for (int i = 0; i < 200; ++i) {
        FormProbe::NieuweOefening(f.form());
        QVERIFY(!f->Image5->Visible());
    }
}

QTEST_MAIN(TermSwapTest)
#include "tst_termswap.moc"
