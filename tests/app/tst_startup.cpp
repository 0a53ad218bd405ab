// Start-up: the window as the learner first sees it.
#include "support/WindowTest.h"

// Builds the real window afresh for each test, then checks its fixed starting state and that
// returning to it from another window does not run its activation handler again.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void windowFrame();
    void activationRunsOnce();
};

void StartupTest::windowFrame()
{
    WindowFixture f;
    QCOMPARE(f->windowTitle(), QStringLiteral("Rekenbrug v.6.01(QDL)"));
    QCOMPARE(f->size(), QSize(800, 646));
    // Minimum and maximum equal to the size pin the window, so it cannot be resized.
    QCOMPARE(f->minimumSize(), QSize(800, 646));
    QCOMPARE(f->maximumSize(), QSize(800, 646));
    QVERIFY(f->windowFlags() & Qt::Tool);
    QVERIFY(!(f->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(f->windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(f->Panel1->palette().color(QPalette::Window), QColor(212, 208, 199));
    QCOMPARE(f->Oefening.GeldigeMax, QStringLiteral("10"));
    QCOMPARE(f->Oefening.GeldigeMax1, QStringLiteral("10"));
}

void StartupTest::activationRunsOnce()
{
    WindowFixture f;
    int activations = 0;
    // Copied before the handler is replaced; the wrapper calls this copy, so the form's own work
    // still runs.
    auto previous = f->OnActivate;
    f->OnActivate = [&](TObject* s) { ++activations; previous(s); };
    // Away to another program and back: no new activation.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    // Without this wait the focus might never leave, and a count of 0 would prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(&f.form());
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    // Zero, not one: counting began only after the fixture was built.
    QCOMPARE(activations, 0);
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
