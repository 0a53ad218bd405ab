// What a screen reader is told as the window changes: the exercise where
// the focus lands, and what the window's herald says while the focus stays
// (a check, the end of an exercise, the next one, a swap, the loop value).
// That a reader hears the herald at all is the Orca test's to show.
#include "support/WindowTest.h"

#include "toolkit/Announcements.h"
#include "toolkit/Herald.h"

#include <utility>

class ReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void startSaysTheExerciseWhereTheFocusLands();
    void finishSaysVerdictAndPoints_data();
    void finishSaysVerdictAndPoints();
    void checkIsSaidWhileHeld();
    void loopValueIsSaidWhileHeld();
    void nextExerciseIsSaid();
    void movingFocusSaysOnlyWhatChanged();
    void okClickedIsSaid();
    void swapIsSaid();
    void infoPanelIsSaid();
};

namespace {

// What the window's herald said, in order, as a reader that listens hears
// it.
class Listener
{
public:
    explicit Listener(const WindowFixture& f)
    {
        QObject::connect(THerald::Of(&f.form()), &THerald::Said, &context_,
                         [this](const QString& text) { heard_ << text; });
    }

    // What was said since the last time.
    QStringList take() { return std::exchange(heard_, {}); }

private:
    QObject context_;
    QStringList heard_;
};

// The exercise on screen as a child hears it read aloud.
QString Spoken(const WindowFixture& f)
{
    const QString sign = f->Label5->Caption() == QStringLiteral("-") ? QStringLiteral("min") : QStringLiteral("plus");
    return f->lblTerm1->Caption() + u' ' + sign + u' ' + f->lblTerm2->Caption();
}

QString WithNumber(const WindowFixture& f)
{
    return QStringLiteral("Oefening ") + f->Reeksteller->Caption() + QStringLiteral(": ") + Spoken(f);
}

void Hold(const WindowFixture& f, Qt::Key key)
{
    QTest::keyPress(f.window(), key);
}

void LetGo(const WindowFixture& f, Qt::Key key)
{
    QTest::keyRelease(f.window(), key);
}

}  // namespace

void ReaderTest::startSaysTheExerciseWhereTheFocusLands()
{
    WindowFixture f;
    QCOMPARE(f.focusName(), QStringLiteral("Som"));
    QCOMPARE(f->Som->accessibleDescription(), WithNumber(f));
    QCOMPARE(f->Panel1->accessibleDescription(), Spoken(f));
    QVERIFY(QRegularExpression(QStringLiteral("^Oefening 1: \\d+ (plus|min) \\d+$"))
                .match(f->Som->accessibleDescription())
                .hasMatch());
    // The focus lands in the result field at the same time, and a reader
    // speaks it with its description: the herald has said nothing.
    QCOMPARE(THerald::Of(&f.form())->Text(), QString());
    // The other fields say nothing while the exercise is open.
    for (const char* field : {"Term2Invul1", "Term2Invul2", "Invul3", "Invul4"})
        QCOMPARE(f.widget(field)->accessibleDescription(), QString());
}

void ReaderTest::finishSaysVerdictAndPoints_data()
{
    QTest::addColumn<bool>("resultRight");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("said");  // %1 stands for the right result

    QTest::newRow("all right") << true << "Som" << "Alles goed. 1 punt van 1";
    QTest::newRow("result wrong, in the result") << false << "Som"
                                                 << "Niet alles goed. Dit vakje: fout, juist is %1. 0 punten van 1";
    QTest::newRow("result wrong, in a right field") << false << "Term2Invul1"
                                                    << "Niet alles goed. Dit vakje: goed. 0 punten van 1";
}

void ReaderTest::finishSaysVerdictAndPoints()
{
    QFETCH(bool, resultRight);
    QFETCH(QString, focus);
    QFETCH(QString, said);
    NoMessageBoxes noBoxes;
    WindowFixture f;
    Listener reader(f);
    f.answerRight();
    const QString result = f->Kontrol5->Caption();
    if (!resultRight)
        f->Som->SetText(QString::number(result.toInt() + 1));
    f.click(focus);
    reader.take();

    f.key(Qt::Key_F3);
    QCOMPARE(reader.take(), QStringList{QString(said).replace(QStringLiteral("%1"), result)});
    // The field with the focus says its verdict when a reader asks.
    QCOMPARE(f.widget(focus)->accessibleDescription(),
             focus == QStringLiteral("Som") && !resultRight ? QStringLiteral("fout, juist is ") + result
                                                            : QStringLiteral("goed"));
}

void ReaderTest::checkIsSaidWhileHeld()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    Listener reader(f);
    f.answerRight();
    f->Som->SetText(QStringLiteral("0"));
    f.click(f->Som);
    reader.take();

    Hold(f, Qt::Key_F2);
    QCOMPARE(reader.take(), QStringList{QStringLiteral("Niet alles goed. Dit vakje: fout")});
    QCOMPARE(f->Som->accessibleDescription(), WithNumber(f) + QStringLiteral(". fout"));
    // The key repeats while it is held; nothing changes, nothing is said.
    for (int i = 0; i < 3; ++i) {
        QTest::simulateEvent(f.window(), false, Qt::Key_F2, {}, QString(), true);
        QTest::simulateEvent(f.window(), true, Qt::Key_F2, {}, QString(), true);
    }
    QCOMPARE(reader.take(), QStringList());
    LetGo(f, Qt::Key_F2);
    QCOMPARE(reader.take(), QStringList());
    QCOMPARE(f->Som->accessibleDescription(), WithNumber(f));

    // Checked again, it is said again.
    f.type(QStringLiteral("\b"));
    f.type(f->Kontrol5->Caption());
    Hold(f, Qt::Key_F2);
    LetGo(f, Qt::Key_F2);
    QCOMPARE(reader.take(), QStringList{QStringLiteral("Alles goed")});
}

void ReaderTest::loopValueIsSaidWhileHeld()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    Listener reader(f);
    QVERIFY(f->Label15->Visible());
    Hold(f, Qt::Key_F4);
    QCOMPARE(reader.take(), QStringList{QStringLiteral("Luswaarde: ") + f->Label4->Caption()});
    LetGo(f, Qt::Key_F4);
    QCOMPARE(reader.take(), QStringList());
}

void ReaderTest::nextExerciseIsSaid()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    Listener reader(f);
    for (int number = 2; number <= 4; ++number) {
        f.key(Qt::Key_F3);
        reader.take();
        f.enter();
        QCOMPARE(f.focusName(), QStringLiteral("Som"));
        QCOMPARE(f->Reeksteller->Caption(), QString::number(number));
        QCOMPARE(reader.take(), QStringList{WithNumber(f)});
    }
}

void ReaderTest::movingFocusSaysOnlyWhatChanged()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    Listener reader(f);
    f.answerRight();
    f->Som->SetText(QStringLiteral("0"));
    f.click(f->Som);
    f.key(Qt::Key_F3);
    QCOMPARE(reader.take().size(), 1);
    // Along the fields of the finished exercise a reader speaks each field
    // with its verdict; the herald has nothing new to say.
    for (int i = 0; i < 4; ++i)
        f.tab();
    QCOMPARE(reader.take(), QStringList());
    // OK from another field brings the focus back to the result field, and
    // the new exercise is said, whether or not a reader speaks that field.
    f.click(f->Invul3);
    f.enter();
    QCOMPARE(f.focusName(), QStringLiteral("Som"));
    QCOMPARE(reader.take(), QStringList{WithNumber(f)});
    QCOMPARE(f->Som->accessibleDescription(), WithNumber(f));
}

void ReaderTest::okClickedIsSaid()
{
    // The OK button holds the focus while it is clicked, and the pointer
    // may move over it meanwhile; a reader skips that focus, and hears the
    // new exercise from the herald.
    NoMessageBoxes noBoxes;
    WindowFixture f;
    Listener reader(f);
    f.key(Qt::Key_F3);
    reader.take();
    f.press(f->VolgendeOefening);
    QCOMPARE(f.focusName(), QStringLiteral("VolgendeOefening"));
    f.moveTo(f->VolgendeOefening);
    f.release(f->VolgendeOefening);
    QCOMPARE(f.focusName(), QStringLiteral("Som"));
    QCOMPARE(reader.take(), QStringList{WithNumber(f)});
}

void ReaderTest::swapIsSaid()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    Listener reader(f);
    f.rememberLimits(10, 30);
    f->Oefening.TePasserenTiental = 0;
    f.makeExercise({6, 24});  // 7 + 25
    accessible::Update();
    reader.take();
    f.click(f->Image5);
    QCOMPARE(reader.take(), QStringList{QStringLiteral("Oefening 1: 25 plus 7")});
    QCOMPARE(f->Som->accessibleDescription(), QStringLiteral("Oefening 1: 25 plus 7"));
}

void ReaderTest::infoPanelIsSaid()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    Listener reader(f);
    f.click(f->Image1);
    const QStringList said = reader.take();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().startsWith(QStringLiteral("Info over het programma")), qPrintable(said.first()));
    f.click(f->OKKnop);
    QCOMPARE(reader.take(), QStringList{QStringLiteral("Info gesloten")});
}

QTEST_MAIN(ReaderTest)
#include "tst_reader.moc"
