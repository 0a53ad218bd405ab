// Subtractions made through the window from scripted draws: the worked
// table, the limit adjustments, and unfinished text in a limit box.
#include "support/WindowTest.h"
#include "settings/LimitRule.h"

#include "exercise/Drawing.h"


class SubtractionTest : public QObject
{
    Q_OBJECT

private slots:
    void workedTable_data();
    void workedTable();
    void limitAdjustments_data();
    void limitAdjustments();
    void unfinishedLimitText_data();
    void unfinishedLimitText();
    void enterInLimitBoxAfterFinishing_data();
    void enterInLimitBoxAfterFinishing();
    void layoutOneHasNoWorkedRow();
};

void SubtractionTest::workedTable_data()
{
    QTest::addColumn<bool>("term1Tens");
    QTest::addColumn<bool>("term2Tens");
    QTest::addColumn<QList<int>>("raw");
    // Term1, Term2, Tiental1, Eenheid1, Tiental2, Eenheid2, Uitkomst.
    QTest::addColumn<QList<int>>("state");
    // Term2Kontrol1, Label4 and Kontrol3, Term2Kontrol2 and Kontrol4; empty
    // without a split.
    QTest::addColumn<QStringList>("split");

    // Limits 90 and 90: a term is drawn as Random(89) + 1.
    QTest::newRow("32 - 5") << false << false << QList<int>{31, 4} << QList<int>{32, 5, 30, 2, 0, 5, 27}
                            << QStringList{"2", "30", "3"};
    QTest::newRow("15 - 7") << false << false << QList<int>{14, 6} << QList<int>{15, 7, 10, 5, 0, 7, 8}
                            << QStringList{"5", "10", "2"};
    QTest::newRow("83 - 9") << false << false << QList<int>{82, 8} << QList<int>{83, 9, 80, 3, 0, 9, 74}
                            << QStringList{"3", "80", "6"};
    QTest::newRow("43 - 17") << false << false << QList<int>{42, 16} << QList<int>{43, 17, 40, 3, 10, 7, 26}
                             << QStringList{"10", "33", "7"};
    QTest::newRow("60 - 45") << false << false << QList<int>{59, 44} << QList<int>{60, 45, 60, 0, 40, 5, 15}
                             << QStringList{"40", "20", "5"};
    QTest::newRow("40 - 7") << false << false << QList<int>{39, 6} << QList<int>{40, 7, 40, 0, 0, 7, 33}
                            << QStringList{};
    QTest::newRow("52 - 30") << false << false << QList<int>{51, 29} << QList<int>{52, 30, 50, 2, 30, 0, 22}
                             << QStringList{};
    // 37 - 35 becomes 30 - 35: Term2 is drawn again, as 17.
    QTest::newRow("37 - 35, Term1 tens") << true << false << QList<int>{36, 34, 16}
                                         << QList<int>{30, 17, 30, 7, 10, 7, 13} << QStringList{"10", "20", "7"};
    QTest::newRow("35 - 30, Term1 tens") << true << false << QList<int>{34, 29}
                                         << QList<int>{30, 30, 30, 5, 30, 0, 0} << QStringList{};
    QTest::newRow("25 - 8, Term1 tens") << true << false << QList<int>{24, 7} << QList<int>{20, 8, 20, 5, 0, 8, 12}
                                        << QStringList{};
    QTest::newRow("43 - 17, Term2 tens") << false << true << QList<int>{42, 16}
                                         << QList<int>{43, 10, 40, 3, 10, 7, 33} << QStringList{};
    QTest::newRow("32 - 5, Term2 tens") << false << true << QList<int>{31, 4} << QList<int>{32, 0, 30, 2, 0, 5, 32}
                                        << QStringList{};
    QTest::newRow("43 - 17, both tens") << true << true << QList<int>{42, 16}
                                        << QList<int>{40, 10, 40, 3, 10, 7, 30} << QStringList{};
}

void SubtractionTest::workedTable()
{
    QFETCH(bool, term1Tens);
    QFETCH(bool, term2Tens);
    QFETCH(QList<int>, raw);
    QFETCH(QList<int>, state);
    QFETCH(QStringList, split);

    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.chooseLayout(2);
    f.choose("Aftrekken");
    f->Term1AlleenTientallen->SetChecked(term1Tens);
    f->Term2AlleenTientallen->SetChecked(term2Tens);
    f.rememberLimits(90, 90);
    TOefening& o = f->Oefening;
    const TOefening before = f.markUntouched();
    f.makeExercise(raw);
    QVERIFY(WindowFixture::keepsTheRest(before, o));
    QCOMPARE((QList<int>{o.Term1, o.Term2, o.Tiental1, o.Eenheid1, o.Tiental2, o.Eenheid2, o.Uitkomst}), state);
    QCOMPARE(o.TePasserenTiental, o.Tiental1);
    QCOMPARE(o.SplitsingToegestaan, !split.isEmpty());
    QCOMPARE(f->Max->Text(), QStringLiteral("90"));
    QCOMPARE(f->Max1->Text(), QStringLiteral("90"));

    QCOMPARE(f->lblTerm1->Caption(), QString::number(o.Term1));
    QCOMPARE(f->lblTerm2->Caption(), QString::number(o.Term2));
    QCOMPARE(f->Label5->Caption(), QStringLiteral("-"));
    QCOMPARE(f->Label17->Caption(), QStringLiteral("Verschil"));
    QCOMPARE(f->Kontrol5->Caption(), QString::number(o.Uitkomst));
    if (split.isEmpty()) {
        // Nothing of the split is written.
        QCOMPARE(o.Splits1, -1);
        QCOMPARE(o.Splits2, -1);
        for (TLabel* label : {f->Term2Kontrol1, f->Label4, f->Term2Kontrol2, f->Kontrol3, f->Kontrol4})
            QCOMPARE(label->Caption(), QStringLiteral("-"));
        QCOMPARE(f.shownControls(), Sorted(kBare));
        QVERIFY(!f->Label9->Visible());
    } else {
        QCOMPARE(f->Term2Kontrol1->Caption(), split[0]);
        QCOMPARE(QString::number(o.Splits1), split[0]);
        QCOMPARE(f->Label4->Caption(), split[1]);
        QCOMPARE(f->Kontrol3->Caption(), split[1]);
        QCOMPARE(f->Term2Kontrol2->Caption(), split[2]);
        QCOMPARE(QString::number(o.Splits2), split[2]);
        QCOMPARE(f->Kontrol4->Caption(), split[2]);
        QCOMPARE(f->Label7->Caption(), QStringLiteral("-"));
        QCOMPARE(f->Term2Label1->Caption(), QStringLiteral("-"));
        QCOMPARE(f->Term2Label2->Caption(), QStringLiteral("rest"));
        QCOMPARE(f->Invul3Label->Caption(), QStringLiteral("lus"));
        QCOMPARE(f->Invul4Label->Caption(), QStringLiteral("rest"));
        QCOMPARE(f.shownControls(), Sorted(kBare + kSplit + kWorkedRow));
    }
    QVERIFY(f->Som->hasFocus());
}

void SubtractionTest::limitAdjustments_data()
{
    QTest::addColumn<QString>("maxBefore");
    QTest::addColumn<QString>("max1Before");
    QTest::addColumn<bool>("term2Tens");
    QTest::addColumn<QList<int>>("raw");
    QTest::addColumn<QString>("maxAfter");
    QTest::addColumn<QString>("max1After");

    // The script only fits draws below the adjusted limits.
    QTest::newRow("Max 10 becomes 20") << "10" << "10" << false << QList<int>{14, 6} << "20" << "10";
    QTest::newRow("Max1 above Max") << "30" << "50" << false << QList<int>{21, 4} << "30" << "30";
    QTest::newRow("Term2 tens raise Max1") << "30" << "10" << true << QList<int>{21, 15} << "30" << "20";
    // A 1 can only be typed, not yet left: it counts as the 10 that leaving keeps.
    QTest::newRow("Max1 1 counts as 10") << "40" << "1" << false << QList<int>{29, 0} << "40" << "10";
}

void SubtractionTest::limitAdjustments()
{
    QFETCH(QString, maxBefore);
    QFETCH(QString, max1Before);
    QFETCH(bool, term2Tens);
    QFETCH(QList<int>, raw);

    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.choose("Aftrekken");
    f->Term2AlleenTientallen->SetChecked(term2Tens);
    f->Max->SetText(maxBefore);
    f->Max1->SetText(max1Before);
    f.makeExercise(raw);
    QTEST(f->Max->Text(), "maxAfter");
    QTEST(f->Max1->Text(), "max1After");
    // The remembered limits are the addition's business.
    QCOMPARE(f->Oefening.GeldigeMax, QStringLiteral("10"));
    QCOMPARE(f->Oefening.GeldigeMax1, QStringLiteral("10"));
    QVERIFY(f->Oefening.Uitkomst >= 0);
}

void SubtractionTest::unfinishedLimitText_data()
{
    QTest::addColumn<QString>("maxText");
    QTest::addColumn<QString>("max1Text");
    QTest::addColumn<QList<int>>("raw");
    QTest::addColumn<QString>("maxAfter");
    QTest::addColumn<QString>("max1After");

    // Remembered limits 40 and 30. A text that is no whole number gives way
    // to the remembered limit.
    QTest::newRow("Max empty") << "" << "30" << QList<int>{31, 4} << "40" << "30";
    QTest::newRow("Max letters") << "ab" << "30" << QList<int>{31, 4} << "40" << "30";
    QTest::newRow("Max lone minus") << "-" << "30" << QList<int>{31, 4} << "40" << "30";
    QTest::newRow("Max hexadecimal") << "$A" << "30" << QList<int>{31, 4} << "40" << "30";
    QTest::newRow("Max1 empty") << "40" << "" << QList<int>{31, 4} << "40" << "30";
    // A number counts as the limit that leaving its box keeps, and is then
    // raised as a subtraction raises a limit (Max 20: Random(19); Max 20 and
    // Max1 20: 15 - 7; Max1 10: Random(9)).
    QTest::newRow("Max1 a blank") << "40" << "3 " << QList<int>{31, 4} << "40" << "10";
    QTest::newRow("Max below ten") << "5" << "30" << QList<int>{14, 6} << "20" << "20";
    QTest::newRow("Max negative") << "-5" << "10" << QList<int>{14, 6} << "20" << "10";
    QTest::newRow("Max1 zero") << "40" << "0" << QList<int>{31, 4} << "40" << "10";
    QTest::newRow("Max1 negative") << "40" << "-1" << QList<int>{31, 4} << "40" << "10";
    // A whole number that is no multiple of ten goes down to its ten, also
    // where Max1 takes no more than Max.
    QTest::newRow("Max 47") << "47" << "30" << QList<int>{31, 4} << "40" << "30";
    QTest::newRow("Max 26 below Max1") << "26" << "30" << QList<int>{14, 6} << "20" << "20";
    QTest::newRow("Max1 5") << "40" << "5" << QList<int>{31, 3} << "40" << "10";
}

// A box can hold unfinished text when an exercise is made; the subtraction
// draws with a limit all the same and shows no error.
void SubtractionTest::unfinishedLimitText()
{
    QFETCH(QString, maxText);
    QFETCH(QString, max1Text);
    QFETCH(QList<int>, raw);

    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.chooseLayout(2);
    f.choose("Aftrekken");
    f.rememberLimits(40, 30);
    f->Max->SetText(maxText);
    f->Max1->SetText(max1Text);
    f.makeExercise(raw);
    QTEST(f->Max->Text(), "maxAfter");
    QTEST(f->Max1->Text(), "max1After");
    const TOefening& o = f->Oefening;
    QCOMPARE(o.Term1, raw[0] + 1);
    QCOMPARE(o.Term2, raw[1] + 1);
    QCOMPARE(f->lblTerm1->Caption(), QString::number(o.Term1));
    QCOMPARE(f->lblTerm2->Caption(), QString::number(o.Term2));
    QCOMPARE(f->Kontrol5->Caption(), QString::number(o.Uitkomst));
    QCOMPARE(f->Label17->Caption(), QStringLiteral("Verschil"));
    QCOMPARE(f.shownControls(), Sorted(kBare + kSplit + kWorkedRow));
}

void SubtractionTest::enterInLimitBoxAfterFinishing_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::newRow("Max, nothing typed") << "Max" << "";
    QTest::newRow("Max, letters") << "Max" << "ab";
    QTest::newRow("Max, a minus") << "Max" << "-";
    QTest::newRow("Max1, nothing typed") << "Max1" << "";
    QTest::newRow("Max1, zero") << "Max1" << "0";
    QTest::newRow("Max1, a minus") << "Max1" << "-";
}

// Click into a limit box, finish the exercise with "?!", type, and press
// Enter in the box: the OK button takes the Enter while the box still holds
// the typed text.
void SubtractionTest::enterInLimitBoxAfterFinishing()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);

    QStringList messages;
    Application->OnShowException = [&](const QString& message) { messages << message; };
    {
        WindowFixture f;
        f.choose("Aftrekken");
        TEdit* limit = f.find<TEdit>(box);
        f.click(limit);
        QVERIFY(limit->hasFocus());
        f.finish();
        QVERIFY(f->VolgendeOefening->Visible());
        QVERIFY(limit->hasFocus());
        f.type(typed);
        f.enter();

        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
        // A whole exercise, made with the limits the boxes hold now.
        const TOefening& o = f->Oefening;
        QCOMPARE(f->lblTerm1->Caption(), QString::number(o.Term1));
        QCOMPARE(f->lblTerm2->Caption(), QString::number(o.Term2));
        QCOMPARE(f->Kontrol5->Caption(), QString::number(o.Uitkomst));
        QCOMPARE(f->Label5->Caption(), QStringLiteral("-"));
        QVERIFY(o.Term1 < GrensWaarde(f->Max->Text()));
        QVERIFY(o.Uitkomst >= 0);
        QVERIFY(!f->VolgendeOefening->Visible());
        QVERIFY(f->Label10->Visible());
        QVERIFY(f->Som->hasFocus());
        QCOMPARE(f->Max->Text(), QStringLiteral("20"));
        QCOMPARE(f->Max1->Text(), QStringLiteral("10"));
    }
    Application->OnShowException = nullptr;
}

void SubtractionTest::layoutOneHasNoWorkedRow()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.chooseLayout(1);
    f.choose("Aftrekken");
    f.rememberLimits(90, 90);
    f.makeExercise({31, 4});
    QCOMPARE(f.shownControls(), Sorted(kBare + kSplit));
}

QTEST_MAIN(SubtractionTest)
#include "tst_subtraction.moc"
