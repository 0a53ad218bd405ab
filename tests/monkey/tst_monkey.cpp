// A long random run of real input over the whole window, in every setting
// and both layouts, with the window checked after every event and every
// change from one event to the next checked against what may cause it. The
// program draws its exercises from a generator seeded from the monkey's
// seed, so that the same seed replays the same run: REKENBRUG_MONKEY_SEED
// picks another seed and REKENBRUG_MONKEY_EVENTS another length;
// REKENBRUG_MONKEY_TRACE=1 lists every event with the focus, the exercise
// and the score after it (with -maxwarnings 0 for more than 2000 events).
#include "Monkey.h"
#include "WindowChanges.h"
#include "support/WindowInvariants.h"

#include "toolkit/System.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <cstdlib>

class MonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void randomInputKeepsTheWindowWhole();
    void aSeedReplaysTheSameRun();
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

// The window after an event, as a trace line shows it.
QString StateOf(const TForm1& f)
{
    return QStringLiteral("focus on %1, %2 %3 %4, exercise %5, %6 of %7")
        .arg(FocusOf(f), f.lblTerm1->Caption(), f.Label5->Caption(), f.lblTerm2->Caption(),
             f.Reeksteller->Caption(), f.Label6->Caption(), f.Label8->Caption());
}

}  // namespace

void MonkeyTest::randomInputKeepsTheWindowWhole()
{
    const quint64 seed = Setting("REKENBRUG_MONKEY_SEED", 20261216);
    const quint64 events = Setting("REKENBRUG_MONKEY_EVENTS", 200000);
    const bool trace = Setting("REKENBRUG_MONKEY_TRACE", 0) != 0;
    qInfo("seed %llu, %llu events", seed, events);

    previous = qInstallMessageHandler(QuietPlatform);
    ReplayableRandom draws(seed);
    RandomSourceGuard replay(draws);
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
    QElapsedTimer clock;
    clock.start();
    for (quint64 event = 1; event <= events; ++event) {
        const bool open = f->Label10->Visible();
        const double points = f->Oefening.BehaaldePunten;
        changes.Before();
        recent.append(monkey.Step());
        if (trace)
            qInfo("trace %llu: %s; %s", event, qPrintable(recent.last()), qPrintable(StateOf(f.form())));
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
    const double seconds = clock.elapsed() / 1000.0;
    qInfo("%llu events in %.1f s (%.0f per second): %lld of 24 settings, %lld limits for Term1 and %lld for "
          "Term2, %lld different exercises, %d finished with \"?!\", %d points scored",
          events, seconds, events / qMax(seconds, 0.001), qlonglong(settings.size()), qlonglong(limits1.size()),
          qlonglong(limits2.size()), qlonglong(exercises.size()), finished, scored);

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

// The trace of a short run of this same test in a process of its own.
QStringList TraceOfARun(quint64 seed)
{
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("REKENBRUG_MONKEY_SEED"), QString::number(seed));
    environment.insert(QStringLiteral("REKENBRUG_MONKEY_EVENTS"), QStringLiteral("3000"));
    environment.insert(QStringLiteral("REKENBRUG_MONKEY_TRACE"), QStringLiteral("1"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("-maxwarnings"), QStringLiteral("0"), QStringLiteral("randomInputKeepsTheWindowWhole")});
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
// seed send the same events and leave the window the same after each.
void MonkeyTest::aSeedReplaysTheSameRun()
{
    const quint64 seed = Setting("REKENBRUG_MONKEY_SEED", 20261216);
    const QStringList first = TraceOfARun(seed);
    const QStringList second = TraceOfARun(seed);
    QCOMPARE(first.size(), 3000);
    for (qsizetype i = 0; i < first.size(); ++i)
        QCOMPARE(second.value(i), first.at(i));
    // Another seed gives another run.
    QVERIFY(TraceOfARun(seed + 1) != first);
}

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
