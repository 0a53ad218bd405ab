// The child's window with its results kept, as the program runs it: who
// the child is (the name given, chosen from the class list, or the login
// name), MAP checked before the window opens, the recorder attached before
// the first exercise, and the lines in MAP when the window closes, by STOP
// or by a signal from outside. And the class list itself, worked with the
// mouse and the keys.
#include "app/Unit1.h"
#include "childwindow/ChildWindow.h"
#include "childwindow/PupilChooser.h"
#include "results/LineFormat.h"
#include "results/Names.h"
#include "support/WindowTest.h"
#include "toolkit/Application.h"

#include <QDialog>
#include <QDirIterator>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>

namespace {

using namespace std::chrono_literals;

const QList<Klasgenoot> kKlas{{QStringLiteral("Anna"), QStringLiteral("A")},
                              {QStringLiteral("Bram"), QStringLiteral("verlengde instructie")},
                              {QStringLiteral("Zoë"), {}},
                              {QStringLiteral("Bas"), QStringLiteral("A")}};

void Schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhoud) != inhoud.size())
        qFatal("cannot write %s", qPrintable(pad));
}

// Everything in a folder, with what each file holds.
QStringList Inhoud(const QString& map)
{
    QStringList alles;
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        alles << QDir(map).relativeFilePath(it.next());
    alles.sort();
    return alles;
}

// The lines of every results file in a child's folder.
QList<Oefenregel> Regels(const QString& kindmap)
{
    QList<Oefenregel> regels;
    QDirIterator it(kindmap, {QStringLiteral("*.csv")}, QDir::Files);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(f.fileName()));
        const QByteArray tekst = f.readAll();
        if (!tekst.startsWith(Bestandskop()))
            qFatal("%s has no header", qPrintable(f.fileName()));
        for (const QByteArray& regel : tekst.mid(Bestandskop().size()).split('\n'))
            if (!regel.isEmpty())
                if (const std::optional<Oefenregel> r = LeesRegel(regel + '\n'))
                    regels << *r;
    }
    return regels;
}

// Works on the dialog of the class list once it is up.
void MetKeuzevenster(std::function<void(QDialog&)> doe)
{
    QTimer::singleShot(0, [doe = std::move(doe)] {
        QTRY_VERIFY(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
        doe(*qobject_cast<QDialog*>(QApplication::activeModalWidget()));
    });
}

QListWidget* Namen(QDialog& venster)
{
    return venster.findChild<QListWidget*>(QStringLiteral("Namen"));
}

QPushButton* Knop(QDialog& venster, const char* naam)
{
    return venster.findChild<QPushButton*>(QLatin1String(naam));
}

QPoint Midden(QListWidget* lijst, int rij)
{
    return lijst->visualItemRect(lijst->item(rij)).center();
}

// A double click as the mouse makes it: a click, then the second press,
// which the window system sends as the double click. QTest's own sends the
// second press alone, which a list takes for a first press.
void DubbelKlik(QListWidget* lijst, int rij)
{
    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, Midden(lijst, rij));
    QTest::mouseDClick(lijst->viewport(), Qt::LeftButton, {}, Midden(lijst, rij));
}

}  // namespace

class WindowResultsTest : public QObject
{
    Q_OBJECT

private slots:
    // The names in the teacher's order, and nothing of the groups.
    void theListShowsTheNamesOnly()
    {
        const std::unique_ptr<QDialog> venster(MaakKeuzevenster(kKlas));
        QListWidget* namen = Namen(*venster);
        QStringList getoond;
        for (int i = 0; i < namen->count(); ++i)
            getoond << namen->item(i)->text();
        QCOMPARE(getoond, (QStringList{"Anna", "Bram", "Zoë", "Bas"}));
        QCOMPARE(venster->windowTitle(), QStringLiteral("Rekenbrug"));
        QVERIFY(!namen->accessibleName().isEmpty());
        QCOMPARE(Knop(*venster, "Beginnen")->text().remove(u'&'), QStringLiteral("Beginnen"));
        QCOMPARE(Knop(*venster, "Stoppen")->text().remove(u'&'), QStringLiteral("Stoppen"));
    }

    // Enter starts only with a name that the child chose: the first letters
    // of a name choose it, as the arrows do.
    void keys()
    {
        const std::unique_ptr<QDialog> venster(MaakKeuzevenster(kKlas));
        venster->show();
        QVERIFY(QTest::qWaitForWindowActive(venster.get()));
        QListWidget* namen = Namen(*venster);
        QCOMPARE(QApplication::focusWidget(), namen);
        QVERIFY(!Knop(*venster, "Beginnen")->isEnabled());
        QTest::keyClick(namen, Qt::Key_Return);
        QVERIFY(venster->isVisible());
        QTest::keyClicks(namen, QStringLiteral("Bas"));
        QCOMPARE(namen->selectedItems().value(0)->text(), QStringLiteral("Bas"));
        QTest::keyClick(namen, Qt::Key_Up);
        QCOMPARE(namen->selectedItems().value(0)->text(), QStringLiteral("Zoë"));
        QVERIFY(Knop(*venster, "Beginnen")->isEnabled());
        QTest::keyClick(namen, Qt::Key_Return);
        QCOMPARE(venster->result(), int(QDialog::Accepted));
        QVERIFY(!venster->isVisible());
    }

    void escapeStops()
    {
        const std::unique_ptr<QDialog> venster(MaakKeuzevenster(kKlas));
        venster->show();
        QVERIFY(QTest::qWaitForWindowActive(venster.get()));
        QTest::keyClicks(Namen(*venster), QStringLiteral("A"));
        QTest::keyClick(Namen(*venster), Qt::Key_Escape);
        QCOMPARE(venster->result(), int(QDialog::Rejected));
        QVERIFY(!venster->isVisible());
    }

    // The mouse: a name and "Beginnen", or a double click on a name.
    void mouse()
    {
        std::optional<QString> gekozen;
        MetKeuzevenster([](QDialog& venster) {
            QListWidget* namen = Namen(venster);
            QTest::mouseClick(namen->viewport(), Qt::LeftButton, {}, Midden(namen, 1));
            QTest::mouseClick(Knop(venster, "Beginnen"), Qt::LeftButton);
        });
        QCOMPARE(KiesLeerling(kKlas), std::optional<QString>(QStringLiteral("Bram")));
        MetKeuzevenster([](QDialog& venster) {
            DubbelKlik(Namen(venster), 2);
        });
        QCOMPARE(KiesLeerling(kKlas), std::optional<QString>(QStringLiteral("Zoë")));
        MetKeuzevenster([](QDialog& venster) { QTest::mouseClick(Knop(venster, "Stoppen"), Qt::LeftButton); });
        QCOMPARE(KiesLeerling(kKlas), std::nullopt);
    }

    // Who the child is: the name given, the one chosen, or the login name;
    // the run's file is made in that child's folder before the window
    // opens.
    void theChild()
    {
        QTemporaryDir map;
        QString fout;
        {
            const auto run = Resultatenrun::Begin({map.path(), QStringLiteral("Zoë"), false}, 5s, fout);
            QVERIFY2(run, qPrintable(fout));
            QCOMPARE(run->Leerling(), QStringLiteral("Zoë"));
        }
        {
            const auto run = Resultatenrun::Begin({map.path(), {}, false}, 5s, fout);
            QVERIFY2(run, qPrintable(fout));
            QCOMPARE(run->Leerling(), Inlognaam());
        }
        Schrijf(map.filePath(QStringLiteral("klas.txt")), "Anna;A\nBram;B\n");
        MetKeuzevenster([](QDialog& venster) {
            DubbelKlik(Namen(venster), 1);
        });
        {
            const auto run = Resultatenrun::Begin({map.path(), {}, true}, 5s, fout);
            QVERIFY2(run, qPrintable(fout));
            QCOMPARE(run->Leerling(), QStringLiteral("Bram"));
        }
        QStringList verwacht{QStringLiteral("Bram"), VeiligeNaam(Inlognaam()), QStringLiteral("Zoë"),
                             QStringLiteral("klas.txt")};
        verwacht.sort();
        QCOMPARE(Inhoud(map.path()).filter(QRegularExpression(QStringLiteral("^[^/]*$"))), verwacht);
        // Each run's file holds the header alone: no exercise was made.
        for (const QString& kind : {QStringLiteral("Bram"), QStringLiteral("Zoë")})
            QCOMPARE(QDir(map.filePath(kind)).entryList(QDir::Files).size(), 1);

        // Stopped at the list: no line, and nothing made.
        const QStringList ervoor = Inhoud(map.path());
        MetKeuzevenster([](QDialog& venster) { QTest::keyClick(Namen(venster), Qt::Key_Escape); });
        QVERIFY(!Resultatenrun::Begin({map.path(), {}, true}, 5s, fout));
        QCOMPARE(fout, QString());
        QCOMPARE(Inhoud(map.path()), ervoor);
    }

    // What cannot be kept is one line, before the window, and leaves
    // nothing behind.
    void cannotBeKept_data()
    {
        QTest::addColumn<QString>("klas");  // klas.txt, or "-" for none
        QTest::addColumn<bool>("kiezen");
        QTest::addColumn<QString>("map");   // beside MAP, or "" for MAP
        QTest::addColumn<QString>("fout");  // with MAP for %1
        QTest::newRow("no class list") << "-" << true << "" << "%1/klas.txt bestaat niet; zet er de namen van de kinderen in, een naam per regel.";
        QTest::newRow("an empty class list") << "\n# groep 4\n" << true << ""
                                             << "%1/klas.txt is leeg; zet er de namen van de kinderen in, een naam per regel.";
        QTest::newRow("MAP is not there") << "-" << false << "weg" << "de map %1 voor de resultaten bestaat niet.";
    }
    void cannotBeKept()
    {
        QFETCH(QString, klas);
        QFETCH(bool, kiezen);
        QFETCH(QString, map);
        QFETCH(QString, fout);
        QTemporaryDir plek;
        if (klas != QLatin1String("-"))
            Schrijf(plek.filePath(QStringLiteral("klas.txt")), klas.toUtf8());
        const QStringList ervoor = Inhoud(plek.path());
        const QString pad = map.isEmpty() ? plek.path() : plek.filePath(map);
        QString gezegd;
        // The command line gives a name or the list, never both.
        const QString naam = kiezen ? QString() : QStringLiteral("Anna");
        QVERIFY(!Resultatenrun::Begin({pad, naam, kiezen}, 5s, gezegd));
        QCOMPARE(gezegd, fout.arg(pad));
        QCOMPARE(Inhoud(plek.path()), ervoor);
    }

    // The window keeps every exercise: the first one that the child sees,
    // finished with "?!", the next left when the window closes; the
    // throw-away exercise of the start is none of them.
    void theWindowKeepsItsExercises()
    {
        QTemporaryDir map;
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(Form1 && Form1->isActiveWindow() && Form1->Som->Visible());
            // Every field that the exercise shows, typed right.
            for (const auto& [veld, oplossing] : kAnswerFields) {
                auto* invul = Form1->Find<TEdit>(QLatin1String(veld));
                if (invul->Visible())
                    QTest::keyClicks(invul, Form1->Find<TLabel>(QLatin1String(oplossing))->Caption());
            }
            QTest::keyClick(Form1->Som, Qt::Key_F3);
            QVERIFY(Form1->VolgendeOefening->Visible());
            QTest::keyClick(Form1->Som, Qt::Key_Return);
            Application->Terminate();
        });
        const Vensterafloop afloop = StartVenster({}, false, {map.path(), QStringLiteral("Anna"), false});
        QVERIFY(afloop.geopend);
        QCOMPARE(afloop.status, 0);
        QCOMPARE(afloop.regel, QString());
        const QList<Oefenregel> regels = Regels(map.filePath(QStringLiteral("Anna")));
        QCOMPARE(regels.size(), 2);
        QVERIFY(regels[0].afgemaakt && regels[0].punt == 1);
        QVERIFY(!regels[1].afgemaakt);
        QCOMPARE(regels[0].leerling, QStringLiteral("Anna"));
    }

    // SIGTERM, as when the computer shuts down or the session ends, ends
    // the run as STOP does: the exercise on screen is kept as left.
    void aSignalEndsTheRunAsStopDoes_data()
    {
        QTest::addColumn<int>("signaal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void aSignalEndsTheRunAsStopDoes()
    {
        QFETCH(int, signaal);
        QTemporaryDir map;
        QTimer::singleShot(0, [signaal] {
            QTRY_VERIFY(Form1 && Form1->isActiveWindow());
            std::raise(signaal);
        });
        const Vensterafloop afloop = StartVenster({}, false, {map.path(), QStringLiteral("Anna"), false});
        QVERIFY(afloop.geopend);
        const QList<Oefenregel> regels = Regels(map.filePath(QStringLiteral("Anna")));
        QCOMPARE(regels.size(), 1);
        QVERIFY(!regels[0].afgemaakt);
        // Afterwards the signals are the system's again.
        struct sigaction nu{};
        ::sigaction(signaal, nullptr, &nu);
        QVERIFY(nu.sa_handler == SIG_DFL);
    }

    // Without --resultaten nothing listens to the form and no signal is
    // taken.
    void withoutResultsNothingIsKept()
    {
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(Form1 && Form1->isActiveWindow());
            QVERIFY(!Form1->OpOefening);
            struct sigaction nu{};
            ::sigaction(SIGTERM, nullptr, &nu);
            QVERIFY(nu.sa_handler == SIG_DFL);
            Application->Terminate();
        });
        const Vensterafloop afloop = StartVenster({}, false);
        QVERIFY(afloop.geopend && afloop.regel.isEmpty());
    }
};

QTEST_MAIN(WindowResultsTest)
#include "tst_windowresults.moc"
