// The built program at a terminal without a display, as a teacher meets it
// over ssh: help, the version and every wrong command line are answered on
// the terminal, in Dutch, before any window is opened, and a wrong one
// ends with status 2 and one line on standard error. The program is asked
// for the X11 platform with no X server to reach, so that anything that
// needed a display would fail; a window asked for ends with status 1 and
// one Dutch line, not with Qt's abort.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

QProcessEnvironment NoDisplay(const QString& runtimeDir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return env;
}

}  // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void answeredWithoutDisplay_data();
    void answeredWithoutDisplay();
    void correctionSaidAndQtOptionsKept();

private:
    Run Start(const QStringList& arguments) const
    {
        QProcess program;
        program.setProcessEnvironment(NoDisplay(runtime_.path()));
        program.start(QStringLiteral(REKENBRUG_PROGRAM), arguments);
        if (!program.waitForFinished(20000))
            program.kill();
        return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
                QString::fromUtf8(program.readAllStandardOutput()), QString::fromUtf8(program.readAllStandardError())};
    }

    QTemporaryDir runtime_;
};

void CommandLineTest::answeredWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");  // its first line
    QTest::addColumn<QString>("err");

    QTest::newRow("help") << QStringList{"--help"} << 0 << "Gebruik: rekenbrug [OPTIE]..." << "";
    QTest::newRow("help among settings") << QStringList{"--model", "2", "-h"} << 0 << "Gebruik: rekenbrug [OPTIE]..."
                                         << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "Rekenbrug 6.01" << "";
    QTest::newRow("unknown option") << QStringList{"--term3-kleiner-dan", "50"} << 2 << ""
                                    << "rekenbrug: onbekende optie --term3-kleiner-dan; rekenbrug --help toont alle "
                                       "opties.\n";
    QTest::newRow("missing value") << QStringList{"--bewerking", "aftrekken", "--term2-kleiner-dan"} << 2 << ""
                                   << "rekenbrug: --term2-kleiner-dan vraagt een waarde: een getal van 10 tot en met "
                                      "90 (een tiental, zoals 50).\n";
    QTest::newRow("limit that is no number") << QStringList{"--term1-kleiner-dan", "5O"} << 2 << ""
                                             << "rekenbrug: --term1-kleiner-dan vraagt een getal van 10 tot en met 90 "
                                                "(een tiental, zoals 50), niet \"5O\".\n";
    QTest::newRow("wrong operation") << QStringList{"--bewerking=vermenigvuldigen"} << 2 << ""
                                     << "rekenbrug: --bewerking vraagt optellen, aftrekken of beide, niet "
                                        "\"vermenigvuldigen\".\n";
    QTest::newRow("wrong layout") << QStringList{"--model", "3"} << 2 << ""
                                  << "rekenbrug: --model vraagt 1 of 2, niet \"3\".\n";
    QTest::newRow("a switch with a value") << QStringList{"--vergrendeld=ja"} << 2 << ""
                                           << "rekenbrug: --vergrendeld neemt geen waarde, ook niet \"ja\".\n";
    QTest::newRow("a file name") << QStringList{"blad.pdf"} << 2 << ""
                                 << "rekenbrug: \"blad.pdf\" is geen optie; rekenbrug --help toont alle opties.\n";
    const QString noDisplay = QStringLiteral(
        "rekenbrug: geen beeldscherm gevonden om het venster op te openen; start Rekenbrug op het bureaublad (een "
        "werkblad maken kan ook zonder: rekenbrug --help).\n");
    QTest::newRow("a window") << QStringList{} << 1 << "" << noDisplay;
    QTest::newRow("a window with settings") << QStringList{"--model", "2", "--bewerking", "beide"} << 1 << ""
                                            << noDisplay;
    QTest::newRow("wrong among good ones") << QStringList{"--term1-kleiner-dan", "47", "--model", "0"} << 2 << ""
                                           << "rekenbrug: --model vraagt 1 of 2, niet \"0\".\n";
}

void CommandLineTest::answeredWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run run = Start(arguments);
    QCOMPARE(run.status, status);
    QCOMPARE(run.out.section(u'\n', 0, 0), out);
    QCOMPARE(run.err, err);
}

// A limit out of range is corrected and said, and the program goes on to
// start; -platform reaches Qt, which then needs no X server.
void CommandLineTest::correctionSaidAndQtOptionsKept()
{
    QProcess program;
    program.setProcessEnvironment(NoDisplay(runtime_.path()));
    program.start(QStringLiteral(REKENBRUG_PROGRAM),
                  {QStringLiteral("--term2-kleiner-dan"), QStringLiteral("100"), QStringLiteral("-platform"),
                   QStringLiteral("offscreen"), QStringLiteral("--bewerking"), QStringLiteral("aftrekken")});
    QVERIFY(program.waitForStarted());
    const bool ended = program.waitForFinished(1500);
    program.kill();
    program.waitForFinished();
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(!ended, qPrintable(err));
    QCOMPARE(err.section(u'\n', 0, 0),
             QStringLiteral("rekenbrug: --term2-kleiner-dan 100 wordt 90: een grens is een tiental van 10 tot en "
                            "met 90."));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
