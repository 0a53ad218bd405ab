// A long random run of real input over the whole window, in every setting
// and both layouts, with the window checked after every event and every
// change from one event to the next checked against what may cause it. The
// program draws its exercises from a generator seeded from the monkey's
// seed, and the window's timers run on the monkey's own clock
// (MonkeyClock.h), so that the same seed replays the same run on any
// machine under any load: REKENBRUG_MONKEY_SEED picks another seed and
// REKENBRUG_MONKEY_EVENTS another length; REKENBRUG_MONKEY_TRACE=1 lists
// every event with the focus, the exercise, the score and the limits after
// it and a fingerprint of the whole window, and ends with a fingerprint of
// the whole trace (with -maxwarnings 0 for more than 2000 events).
#include "Monkey.h"
#include "MonkeyClock.h"
#include "WindowChanges.h"
#include "support/WindowInvariants.h"

#include "toolkit/System.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSet>
#include <QTextEdit>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>
#include <memory>

class MonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void randomInputKeepsTheWindowWhole();
    void aSeedReplaysTheSameRun();
    void timersRunOnTheMonkeysClock();
};

namespace {

// The offscreen platform says at every context menu that it cannot grab
// the keyboard or raise a window; a long run would drown in it.
QtMessageHandler previous = nullptr;

void QuietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    previous(type, context, message);
}

// The time between two events of the monkey: a quick learner's.
constexpr std::chrono::milliseconds kPause(100);

quint64 Setting(const char* name, quint64 fallback)
{
    const QByteArray text = qgetenv(name);
    bool ok = false;
    const quint64 value = text.toULongLong(&ok);
    return ok ? value : fallback;
}

// The settings of the bar as one number: operation, layout and the two
// whole-tens boxes, 24 in all.
int SettingsOf(const TForm1& f)
{
    const int operation = f.Optellen->Checked() ? 0 : f.Aftrekken->Checked() ? 1 : 2;
    return operation * 8 + f.Model2->Checked() * 4 + f.Term1AlleenTientallen->Checked() * 2 +
           f.Term2AlleenTientallen->Checked();
}

// Where the keyboard goes: the focus of the window, and whether the window
// itself is active.
QString FocusOf(const TForm1& f)
{
    const QWidget* focus = f.focusWidget();
    return (focus ? focus->objectName() : QStringLiteral("nothing")) +
           (f.isActiveWindow() ? QString() : QStringLiteral(" (window not active)"));
}

// Everything of the window that input and time can change, as text: each
// control shown or not, its text, caption or check, the text cursor and
// selection of the edit boxes, whether a button is held down, and the
// tooltip that is up.
QString SnapshotOf(const TForm1& f)
{
    QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    for (const QWidget* w : f.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty())
            continue;
        text += w->objectName() + (w->isHidden() ? u'-' : u'+');
        if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            text += QStringLiteral("%1[%2,%3,%4]").arg(edit->text()).arg(edit->cursorPosition())
                        .arg(edit->selectionStart()).arg(edit->selectedText().size());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            text += QStringLiteral("%1%2").arg(int(button->isChecked())).arg(int(button->isDown()));
        else if (const auto* label = qobject_cast<const QLabel*>(w))
            text += label->text();
        else if (const auto* view = qobject_cast<const QTextEdit*>(w))
            text += QStringLiteral("%1[%2,%3]").arg(view->toPlainText()).arg(view->textCursor().position())
                        .arg(view->textCursor().anchor());
        else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w))
            text += QStringLiteral("[%1,%2]").arg(memo->textCursor().position()).arg(memo->textCursor().anchor());
        text += u';';
    }
    return text;
}

// The window after an event, as a trace line shows it: what a reader
// follows, and a short fingerprint of the rest.
QString StateOf(const TForm1& f)
{
    const QByteArray hash = QCryptographicHash::hash(SnapshotOf(f).toUtf8(), QCryptographicHash::Md5).toHex();
    return QStringLiteral("focus on %1, %2 %3 %4, exercise %5, %6 of %7, limits %8 %9 [%10]")
        .arg(FocusOf(f), f.lblTerm1->Caption(), f.Label5->Caption(), f.lblTerm2->Caption(),
             f.Reeksteller->Caption(), f.Label6->Caption(), f.Label8->Caption(), f.Max->Text(), f.Max1->Text())
        .arg(QString::fromLatin1(hash.left(8)));
}

}  // namespace

void MonkeyTest::randomInputKeepsTheWindowWhole()
{
    const quint64 seed = Setting("REKENBRUG_MONKEY_SEED", 20261216);
    const quint64 events = Setting("REKENBRUG_MONKEY_EVENTS", 200000);
    const bool trace = Setting("REKENBRUG_MONKEY_TRACE", 0) != 0;
    qInfo("seed %llu, %llu events", seed, events);

    previous = qInstallMessageHandler(QuietPlatform);
    SeededRun draws(seed);
    WindowFixture f;
    NoMessageBoxes noBoxes;
    const WindowInvariants invariants(f.form());
    WindowChanges changes(f.form());
    Monkey monkey(f, seed);

    QStringList recent;  // the last events, to tell how a failure came about
    QSet<int> settings;
    QSet<QString> limits1, limits2;
    QSet<QString> exercises;
    int finished = 0;
    int scored = 0;
    QCryptographicHash traced(QCryptographicHash::Md5);
    QElapsedTimer stopwatch;
    stopwatch.start();
    auto* clock = qobject_cast<MonkeyClock*>(QAbstractEventDispatcher::instance());
    QVERIFY(clock);
    for (quint64 event = 1; event <= events; ++event) {
        // The learner takes a moment before each action, and the window's
        // timers run meanwhile.
        clock->Wait(kPause);
        const bool open = f->Label10->Visible();
        const double points = f->Oefening.BehaaldePunten;
        changes.Before();
        recent.append(monkey.Step());
        if (trace) {
            const QString line = QStringLiteral("trace %1: %2; %3").arg(event).arg(recent.last(), StateOf(f.form()));
            qInfo("%s", qPrintable(line));
            traced.addData(line.toUtf8());
        }
        if (recent.size() > 30)
            recent.removeFirst();
        QString broken = QTest::currentTestFailed() ? QStringLiteral("an error box was raised") : invariants.All();
        if (broken.isEmpty())
            broken = changes.After(monkey.Typed());
        // Input only counts while it reaches the window.
        if (broken.isEmpty() && !f->isActiveWindow() && !QApplication::activePopupWidget())
            broken = QStringLiteral("the window is no longer active");
        if (!broken.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("after event %1 of seed %2: %3\nfocus on %4, last events:\n  %5")
                                 .arg(event)
                                 .arg(seed)
                                 .arg(broken, FocusOf(f.form()), recent.join(QLatin1String("\n  ")))));
        }
        settings.insert(SettingsOf(f.form()));
        if (f->focusWidget() != f->Max)
            limits1.insert(f->Max->Text());
        if (f->focusWidget() != f->Max1)
            limits2.insert(f->Max1->Text());
        exercises.insert(f->lblTerm1->Caption() + f->Label5->Caption() + f->lblTerm2->Caption());
        finished += open && f->VolgendeOefening->Visible();
        scored += f->Oefening.BehaaldePunten > points;
    }
    const double seconds = stopwatch.elapsed() / 1000.0;
    qInfo("%llu events in %.1f s (%.0f per second): %lld of 24 settings, %lld limits for Term1 and %lld for "
          "Term2, %lld different exercises, %d finished with \"?!\", %d points scored",
          events, seconds, events / qMax(seconds, 0.001), qlonglong(settings.size()), qlonglong(limits1.size()),
          qlonglong(limits2.size()), qlonglong(exercises.size()), finished, scored);
    if (trace)
        qInfo("trace fingerprint %s", traced.result().toHex().constData());

    // A run of some length reaches every setting, many limits, and
    // finishes exercises often enough to put the score to the test.
    if (events >= 20000) {
        QCOMPARE(settings.size(), 24);
        QVERIFY(limits1.size() >= 5 && limits2.size() >= 5);
        QVERIFY(quint64(finished) >= events / 1000);
        QVERIFY(quint64(scored) >= events / 5000);
    }
}

namespace {

// A short run of this same test with a trace, in a process of its own.
std::unique_ptr<QProcess> StartRun(quint64 seed)
{
    auto run = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("REKENBRUG_MONKEY_SEED"), QString::number(seed));
    environment.insert(QStringLiteral("REKENBRUG_MONKEY_EVENTS"), QStringLiteral("3000"));
    environment.insert(QStringLiteral("REKENBRUG_MONKEY_TRACE"), QStringLiteral("1"));
    run->setProcessEnvironment(environment);
    run->setProcessChannelMode(QProcess::MergedChannels);
    run->start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("-maxwarnings"), QStringLiteral("0"), QStringLiteral("randomInputKeepsTheWindowWhole")});
    return run;
}

// The trace of a run, once it has ended.
QStringList TraceOf(QProcess& run)
{
    if (!run.waitForFinished(120000) || run.exitCode() != 0)
        return {QStringLiteral("the run failed:"), QString::fromUtf8(run.readAll())};
    QStringList trace;
    for (const QString& line : QString::fromUtf8(run.readAll()).split(u'\n')) {
        const qsizetype at = line.indexOf(QLatin1String(" trace "));
        if (at >= 0)
            trace << line.mid(at + 1);
    }
    return trace;
}

}  // namespace

// A failure that cannot be replayed cannot be mended: two runs from one
// seed send the same events and leave the window the same after each, also
// when they run side by side and each slows the other down.
void MonkeyTest::aSeedReplaysTheSameRun()
{
    const quint64 seed = Setting("REKENBRUG_MONKEY_SEED", 20261216);
    const std::unique_ptr<QProcess> runs[] = {StartRun(seed), StartRun(seed)};
    const QStringList first = TraceOf(*runs[0]);
    const QStringList second = TraceOf(*runs[1]);
    QCOMPARE(first.size(), 3001);
    for (qsizetype i = 0; i < first.size(); ++i)
        QCOMPARE(second.value(i), first.at(i));
    // Another seed gives another run.
    QVERIFY(TraceOf(*StartRun(seed + 1)) != first);
}

// Time passes for the window only when the monkey waits, however long the
// machine takes: a double click in the result field and a press soon after
// select the whole field, a press after a longer pause places the cursor.
void MonkeyTest::timersRunOnTheMonkeysClock()
{
    auto* clock = qobject_cast<MonkeyClock*>(QAbstractEventDispatcher::instance());
    QVERIFY(clock);
    WindowFixture f;
    f.click(f->Som);
    f.type(QStringLiteral("12"));
    const QPoint place = f.at(f->Som, QPoint(4, f->Som->height() / 2));
    for (const int pause : {100, 300, 500, 1000}) {
        QTest::mouseDClick(f.window(), Qt::LeftButton, {}, place);
        QTest::qSleep(600);  // longer than a double click lasts on the wall clock
        clock->Wait(std::chrono::milliseconds(pause));
        QTest::mousePress(f.window(), Qt::LeftButton, {}, place);
        QTest::mouseRelease(f.window(), Qt::LeftButton, {}, place);
        const bool soon = pause < QApplication::doubleClickInterval();
        QCOMPARE(f->Som->selectedText(), soon ? QStringLiteral("12") : QString());
    }
}

int main(int argc, char** argv)
{
    // QtTest gives a test function five minutes; a long run takes longer,
    // at no fewer than a thousand events a second.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const quint64 events = Setting("REKENBRUG_MONKEY_EVENTS", 0);
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(std::max<quint64>(300000, events + 300000)));
    }
    // Before the application, so that every timer of the window runs on it.
    QCoreApplication::setEventDispatcher(new MonkeyClock);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    MonkeyTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_monkey.moc"
