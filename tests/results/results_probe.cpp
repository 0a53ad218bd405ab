// A child at work with its results kept, for the tests that kill it, run
// thirty of it at once or let a share go away under it: the window off
// screen with the recorder and the writer attached, exercises from the
// program's generator in its seeded mode, worked by a script of the same
// seed (right, wrong or empty fields, "?" now and then, "?!" by the mouse or
// F3, OK, now and then a new setting that leaves an exercise unfinished).
//
//   results_probe open MAP NAAM DATAMAP
//       checks MAP as the program does at start; prints "ok FILE" or the
//       Dutch line, and ends with 0 or 2.
//   results_probe kind MAP NAAM DATAMAP SEED AANTAL PAUZE_MS
//       works AANTAL exercises (0: until killed), PAUZE_MS between them,
//       then stops as STOP does. Prints "gemaakt ID ja|nee" as each line is
//       made and "inmap ID" as it is in MAP, unbuffered, so that a test
//       that kills it knows what was finished.
#include "results/LineFormat.h"
#include "results/Names.h"
#include "results/Recorder.h"
#include "results/Writer.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QThread>
#include <random>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

void Zeg(const QString& regel)
{
    const QByteArray bytes = (regel + u'\n').toUtf8();
    // One write per line, so that lines of two threads never mix.
    [[maybe_unused]] const auto n = ::write(1, bytes.constData(), size_t(bytes.size()));
}

std::unique_ptr<Resultatenschrijver> Open(const QStringList& a, QString& fout)
{
    const Schrijfplek plek{a[2], a[3], DezeComputer(), QDateTime::currentDateTime(), a[4]};
    return Resultatenschrijver::Open(plek, 10s, fout);
}

// Types what the script says into every shown field: the solution, a wrong
// number, or nothing.
void VulIn(WindowFixture& f, std::mt19937& kans)
{
    for (const auto& [veld, oplossing] : kAnswerFields) {
        auto* edit = f.find<TEdit>(veld);
        if (!edit->Visible())
            continue;
        const int keuze = int(kans() % 20);
        if (keuze == 0)
            continue;
        const QString juist = f.find<TLabel>(oplossing)->Caption();
        f.click(edit);
        f.type(keuze < 4 ? QString::number(juist.toInt() + 1 + int(kans() % 3)) : juist);
    }
}

int Kind(const QStringList& a)
{
    QString fout;
    auto schrijver = Open(a, fout);
    if (!schrijver) {
        Zeg(fout);
        return 2;
    }
    const std::uint64_t zaad = a[5].toULongLong();
    const int aantal = a[6].toInt();
    const int pauze = a[7].toInt();
    SeededRun run(zaad);
    std::mt19937 kans(std::uint32_t(zaad * 7919 + 1));
    schrijver->OpInMap = [](const QString& id) { Zeg(QStringLiteral("inmap ") + id); };

    WindowFixture f;
    // Said before it is handed over: the writer's thread may have it in MAP
    // before this thread speaks again, and a kill in between would leave a
    // line that the test never heard of.
    Oefeningvolger volger(f.form(), a[3], DezeComputer(), [&schrijver](const Oefenregel& r) {
        Zeg(QStringLiteral("gemaakt %1 %2").arg(r.id, r.afgemaakt ? QStringLiteral("ja") : QStringLiteral("nee")));
        schrijver->Schrijf(r.id, AlsRegel(r));
    });
    for (int i = 0; aantal == 0 || i < aantal; ++i) {
        VulIn(f, kans);
        if (kans() % 4 == 0) {
            f.press(f->Label3);
            f.release(f->Label3);
        }
        if (kans() % 25 == 0) {
            // A new layout: the exercise is left unfinished.
            f.chooseLayout(f->Model1->Checked() ? 2 : 1);
            continue;
        }
        if (kans() % 2 == 0) {
            f.finish();
        } else {
            QTest::keyPress(f.window(), Qt::Key_F3);
            QTest::keyRelease(f.window(), Qt::Key_F3);
        }
        f.pressOk();
        if (pauze > 0)
            QThread::msleep(pauze);
    }
    volger.Einde();
    if (const QString melding = schrijver->Sluit(20s); !melding.isEmpty())
        Zeg(QStringLiteral("melding ") + melding);
    Zeg(QStringLiteral("einde"));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 5 && a[1] == QLatin1String("open")) {
        QString fout;
        const auto schrijver = Open(a, fout);
        Zeg(schrijver ? QStringLiteral("ok ") + schrijver->Bestand() : fout);
        return schrijver ? 0 : 2;
    }
    if (a.size() == 8 && a[1] == QLatin1String("kind"))
        return Kind(a);
    Zeg(QStringLiteral("usage: results_probe open MAP NAAM DATAMAP | kind MAP NAAM DATAMAP SEED AANTAL PAUZE_MS"));
    return 64;
}
