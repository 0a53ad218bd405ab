// The recorder on the real window: every exercise that the child sees is
// recorded once, finished with "?!" (by the mouse or F3) or left unfinished
// for another; what was typed is read at the first "?" and at "?!" and
// judged as the check judges it; the exercise that the window makes and
// replaces before it is ever drawn is not recorded.
#include "results/Recorder.h"
#include "support/WindowTest.h"

#include <QTest>

class RecorderTest : public QObject
{
    Q_OBJECT

    // A window with the recorder attached from its creation, as the program
    // attaches it.
    struct Venster
    {
        QList<Oefenregel> regels;
        std::unique_ptr<Oefeningvolger> volger;
        WindowFixture f{[this](TForm1& form) {
            volger = std::make_unique<Oefeningvolger>(form, QStringLiteral("Anna"), QStringLiteral("pc"),
                                                      [this](const Oefenregel& r) { regels.append(r); });
        }};
        ~Venster() { volger.reset(); }
    };

    // The record of the exercise on screen, made by finishing it.
    static QString Getoond(const Venster& v) { return v.f.exerciseShown(); }
    static QString Geschreven(const Oefenregel& r)
    {
        return QStringLiteral("%1 %2 %3").arg(r.term1).arg(QChar(r.min ? u'-' : u'+')).arg(r.term2);
    }

private slots:
    void finishedRightWithoutHelp()
    {
        NoMessageBoxes noBoxes;
        Venster v;
        QVERIFY(v.regels.isEmpty());  // the exercise made before the first is not one
        const QString oefening = Getoond(v);
        v.f.finishRight();
        QCOMPARE(v.regels.size(), 1);
        const Oefenregel& r = v.regels.front();
        QCOMPARE(Geschreven(r), oefening);
        QVERIFY(r.afgemaakt);
        QCOMPARE(r.punt, 1);
        QCOMPARE(r.keerVraag, 0);
        QVERIFY(!r.eersteVraag.gezien);
        QVERIFY(r.afronden.gezien);
        QCOMPARE(r.leerling, QStringLiteral("Anna"));
        QCOMPARE(r.instelling, (Balkstand{10, 10, false, false, QStringLiteral("optellen"), 1}));
        QVERIFY(r.id.startsWith(u'r'));
        // Every field that the exercise shows is right, the others n.v.t.
        for (int veld = 0; veld < kVelden; ++veld) {
            const bool getoond = Veld(veld) == Veld::Uitkomst || v.f->Term2Invul1->Visible();
            const Oordeel verwacht = Veld(veld) == Veld::Rest || !getoond ? Oordeel::NietVanToepassing : Oordeel::Goed;
            QCOMPARE(r.afronden.velden[veld].oordeel, verwacht);
        }
    }

    void firstCheckAndFinishAreReadApart()
    {
        NoMessageBoxes noBoxes;
        Venster v;
        v.f.chooseLayout(2);  // the first exercise is left: its record says so
        QCOMPARE(v.regels.size(), 1);
        QVERIFY(!v.regels.front().afgemaakt);
        v.f.rememberLimits(20, 10);
        v.f.makeExercise({16, 4});  // 17 + 5: a split, so every field is asked
        QCOMPARE(Getoond(v), QStringLiteral("17 + 5"));
        QCOMPARE(v.regels.size(), 2);  // the exercise of layout 2, left for it
        v.regels.clear();
        v.f.click(v.f->Som);
        v.f.type(QStringLiteral("21"));
        v.f.press(v.f->Label3);
        v.f.release(v.f->Label3);
        v.f.click(v.f->Som);
        v.f.key(Qt::Key_End);
        v.f.key(Qt::Key_Backspace);
        v.f.type(QStringLiteral("2"));
        v.f.press(v.f->Label3);
        v.f.release(v.f->Label3);
        QTest::keyPress(v.f.window(), Qt::Key_F3);
        QTest::keyRelease(v.f.window(), Qt::Key_F3);

        QCOMPARE(v.regels.size(), 1);
        const Oefenregel& r = v.regels.front();
        QCOMPARE(r.keerVraag, 2);
        QCOMPARE(r.punt, 0);
        QCOMPARE(r.instelling.model, 2);
        QCOMPARE(r.eersteVraag[Veld::Uitkomst], (Invulling{QStringLiteral("21"), Oordeel::Fout}));
        QCOMPARE(r.afronden[Veld::Uitkomst], (Invulling{QStringLiteral("22"), Oordeel::Goed}));
        QCOMPARE(r.afronden[Veld::Splits1], (Invulling{QString(), Oordeel::Leeg}));
        QCOMPARE(r.afronden[Veld::Rest].oordeel, Oordeel::Leeg);
    }

    void leftExercisesAreRecordedWithTheirOwnTerms()
    {
        NoMessageBoxes noBoxes;
        Venster v;
        const QString eerste = Getoond(v);
        v.f.choose(QStringLiteral("Aftrekken"));
        const QString tweede = Getoond(v);
        v.volger->Einde();
        QCOMPARE(v.regels.size(), 2);
        QCOMPARE(Geschreven(v.regels[0]), eerste);
        QCOMPARE(Geschreven(v.regels[1]), tweede);
        QVERIFY(v.regels[1].min);
        QCOMPARE(v.regels[1].instelling.bewerkingen, QStringLiteral("aftrekken"));
        for (const Oefenregel& r : v.regels) {
            QVERIFY(!r.afgemaakt);
            QVERIFY(!r.afronden.gezien);
        }
        QVERIFY(v.regels[0].id != v.regels[1].id);
    }

    void finishedExerciseIsNotLeftAgain()
    {
        NoMessageBoxes noBoxes;
        Venster v;
        v.f.finishRight();
        v.f.choose(QStringLiteral("Model2"));  // replaces the finished exercise
        v.f.finishRight();
        v.f.pressOk();
        v.volger->Einde();
        QCOMPARE(v.regels.size(), 3);
        QVERIFY(v.regels[0].afgemaakt && v.regels[1].afgemaakt && !v.regels[2].afgemaakt);
    }

    void swappedTermsAreThoseFinished()
    {
        NoMessageBoxes noBoxes;
        Venster v;
        v.f.makeExercise({3, 7});  // 4 + 8: the smaller first, the swapper shows
        QVERIFY(v.f->Image5->Visible());
        v.f.click(v.f->Image5);
        v.f.finishRight();
        QCOMPARE(Geschreven(v.regels.back()), QStringLiteral("8 + 4"));
        QCOMPARE(v.regels.back().punt, 1);
    }

    void withoutListenerNothingIsTold()
    {
        WindowFixture f;
        QVERIFY(!f->OpOefening);
        f.finishRight();
        QCOMPARE(f.series(), (Series{"1", "1", "1"}));
    }
};

QTEST_MAIN(RecorderTest)
#include "tst_recorder.moc"
