/*
 * Turns a series file into start-up settings and back into text. Reading goes in stages: the bytes
 * are fetched under a size limit, cut into numbered lines of words, and each line is parsed on its
 * own, so that a complaint can carry its line number. The values of the accepted lines are
 * gathered in file order and read once more together for the final settings. A stage that fails
 * fills a text in `fout`, which the next step tests before it uses anything else. Writing puts the
 * version mark first and then one option a line, in a form that the reading half takes back.
 */
#include "settings/SeriesFile.h"

#include "options/OptionParser.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <limits>
#include <optional>

namespace {

// The mark of the version, a comment line of its own.
const QString kMerk = QStringLiteral("# rekenbrug-reeks versie %1");

QString ZonderOpmerking(QString regel)
{
    // The cut falls at the first "#" wherever it stands, even inside a word: "--model 2#los"
    // leaves "--model 2".
    if (const qsizetype hekje = regel.indexOf(u'#'); hekje >= 0)
        regel.truncate(hekje);
    return regel;
}

// The version that a line marks, written as the writer writes it or with
// other blanks and capitals; none when the line is no mark.
std::optional<int> Versiemerk(const QString& regel)
{
    // The anchors demand that the mark fills the line: "# Rekenbrug-Reeks  versie 2" gives 2, but
    // with a word after the number it is an ordinary comment.
    static const QRegularExpression merk(QStringLiteral("^\\s*#\\s*rekenbrug-reeks\\s+versie\\s+([0-9]+)\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = merk.match(regel);
    if (!m.hasMatch())
        return std::nullopt;
    bool past = false;
    const int versie = m.captured(1).toInt(&past);
    // A number too large for an int is a version far ahead.
    return past ? versie : std::numeric_limits<int>::max();
}

GelezenReeks Onleesbaar(QString fout)
{
    // Settings and lock keep their defaults here, so a caller must look at `fout` before it uses
    // them.
    GelezenReeks r;
    r.fout = std::move(fout);
    return r;
}

// The text of a series file, or why it cannot be read.
std::optional<QByteArray> ReeksInhoud(const QString& pad, QString& fout)
{
    const QFileInfo info(pad);
    if (!info.exists())
        fout = QStringLiteral("de reeks %1 bestaat niet.").arg(pad);
    else if (info.isDir())
        fout = QStringLiteral("%1 is een map; geef het bestand van de reeks, zoals %2.")
                   .arg(pad, QDir(pad).filePath(QStringLiteral("reeks.txt")));
    else if (info.size() > kGrootsteReeks)
        fout = QStringLiteral("%1 is geen reeks: een reeks is een bestand van een paar regels.").arg(pad);
    // An empty `fout` is the sign that the checks passed, so the caller must hand it in empty.
    if (!fout.isEmpty())
        return std::nullopt;
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) {
        fout = QStringLiteral("de reeks %1 mag niet gelezen worden.").arg(pad);
        return std::nullopt;
    }
    // One byte more than allowed is asked for, so that a file that grew after the size check shows
    // itself by a 65537th byte.
    QByteArray inhoud = bestand.read(kGrootsteReeks + 1);
    if (bestand.error() != QFileDevice::NoError || inhoud.size() > kGrootsteReeks) {
        fout = QStringLiteral("de reeks %1 kan niet gelezen worden.").arg(pad);
        return std::nullopt;
    }
    return inhoud;
}

// The options that may stand in a series besides the settings of the bar,
// as a line names them: "--vergrendeld", or "--a, --b en --c".
QString AndereReeksopties()
{
    QStringList namen;
    for (const Optie& o : Opties())
        if (o.inReeks && o.groep != Optiegroep::Instelling)
            namen << QStringLiteral("--") + o.naam;
    // With no names this gives an empty text, with one name that name alone; only from two on is
    // there a last one to set after "en".
    if (namen.size() < 2)
        return namen.join(QString());
    const QString laatste = namen.takeLast();
    return namen.join(QStringLiteral(", ")) + QStringLiteral(" en ") + laatste;
}

// What one line gives: its values, or why it cannot be taken.
struct Regeluitkomst
{
    std::vector<Instellingswaarde> waarden;
    QStringList verbeteringen;
    bool vergrendeld = false;
    // Tested first by LeesReeks; once it is filled, the other fields are not used.
    QString fout;
};

Regeluitkomst LeesRegel(const Reeksregel& regel)
{
    Regeluitkomst uit;
    QCommandLineParser parser;
    ZetOptiesKlaar(parser);
    // The parser skips the first argument as the program's name, so a name is put in front of the
    // words of the line.
    if (!parser.parse(QStringList{QStringLiteral("rekenbrug")} + regel.woorden)) {
        uit.fout = Parserfout(parser);
        return uit;
    }
    // A name appears here as often as it was given, so "--model 1 --model 2" on one line counts as
    // two options.
    const QStringList opties = parser.optionNames();
    if (opties.isEmpty()) {
        uit.fout = GeenOptie(regel.woorden.first());
        return uit;
    }
    if (opties.size() > 1) {
        uit.fout = QStringLiteral("een reeks heeft een optie per regel, hier staan er %1.").arg(opties.size());
        return uit;
    }
    const Optie* optie = OptieVan(opties.first());
    if (!optie || !optie->inReeks) {
        uit.fout = QStringLiteral("-%1%2 hoort niet in een reeks; daarin staan alleen de instellingen van de balk en %3.")
                       .arg(opties.first().size() > 1 ? QStringLiteral("-") : QString(), opties.first(),
                            AndereReeksopties());
        return uit;
    }
    uit.waarden = Waarden(parser, OptiesVan(Optiegroep::Instelling));
    // Read here for the refusal and the corrections of this line alone; the settings it yields
    // start from the defaults and are dropped.
    const GelezenInstellingen deze = LeesInstellingen(uit.waarden);
    if (!deze.fout.isEmpty()) {
        uit.fout = deze.fout;
        return uit;
    }
    // Looked at after the value, so that a wrong value is reported before a stray word. In
    // "--model 2 3" the 2 is taken and the 3 is left over.
    if (const QStringList los = parser.positionalArguments(); !los.isEmpty()) {
        uit.fout = GeenOptie(los.first());
        return uit;
    }
    uit.verbeteringen = deze.verbeteringen;
    uit.vergrendeld = parser.isSet(optie::kVergrendeld);
    return uit;
}

// The line that says what of a newer file was passed over: one line, or a
// section from its head to its last line.
QString Overgeslagen(const QString& pad, const Reeksregel& eerste, int laatste, int versie)
{
    const QString tekst = eerste.woorden.join(u' ');
    // A head with nothing under it has itself as last line, and is reported as a single line.
    const bool sectie = laatste > eerste.nummer;
    const QString plek = sectie ? QStringLiteral("regels %1 tot en met %2").arg(eerste.nummer).arg(laatste)
                                : QStringLiteral("regel %1").arg(eerste.nummer);
    const QString wat = sectie ? QStringLiteral("\"%1\" en wat erin staat zijn").arg(tekst)
                               : QStringLiteral("\"%1\" is").arg(tekst);
    return QStringLiteral("%1, %2: %3 overgeslagen; de reeks is van versie %4, deze Rekenbrug kent versie %5.")
        .arg(pad, plek, wat)
        .arg(versie)
        .arg(kReeksversie);
}

}  // namespace

Reeksregels LeesReeksregels(const QByteArray& inhoud)
{
    Reeksregels uit;
    // A byte-order mark is taken off by the decoder.
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoding happens in this conversion, so hasError() can only be asked after it. The test
    // for a null character catches UTF-16 text without a byte-order mark, whose zero bytes are
    // valid UTF-8.
    const QString tekst = utf8(inhoud);
    if (utf8.hasError() || tekst.contains(QChar(0))) {
        uit.fout = QStringLiteral("is geen tekstbestand in UTF-8; bewaar de reeks als platte tekst.");
        return uit;
    }
    QString regels = tekst;
    // The pair goes first; otherwise "\r\n" would become two line ends and the line numbers would
    // run ahead of the file's.
    regels.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    int nummer = 0;
    bool gemerkt = false;
    for (const QString& regel : regels.split(u'\n')) {
        ++nummer;
        // Tested on the whole line, since cutting the comment would remove the mark. It may stand
        // anywhere in the file, because the version is compared only after all lines are read.
        if (const std::optional<int> versie = Versiemerk(regel); versie && !gemerkt) {
            uit.versie = *versie;
            gemerkt = true;
        }
        const QStringList woorden = ZonderOpmerking(regel).split(QRegularExpression(QStringLiteral("\\s+")),
                                                                 Qt::SkipEmptyParts);
        // No line without words gets in; IsSectiekop and LeesRegel take the first word without
        // looking. The number still counts the skipped lines.
        if (!woorden.isEmpty())
            uit.regels.append({nummer, woorden});
    }
    return uit;
}

GelezenReeks LeesReeks(const QString& pad)
{
    QString fout;
    const std::optional<QByteArray> inhoud = ReeksInhoud(pad, fout);
    if (!inhoud)
        return Onleesbaar(fout);
    const Reeksregels regels = LeesReeksregels(*inhoud);
    if (!regels.fout.isEmpty())
        return Onleesbaar(pad + u' ' + regels.fout);

    // What a file of a newer version holds beyond this program's is passed
    // over; in one of a known version it is a mistake.
    const bool nieuwer = regels.versie > kReeksversie;
    GelezenReeks reeks;
    std::vector<Instellingswaarde> alle;
    for (qsizetype i = 0; i < regels.regels.size(); ++i) {
        const Reeksregel& regel = regels.regels[i];
        // In a file of a known version a head falls through to LeesRegel and is refused there like
        // any other line that holds no option.
        if (nieuwer && regel.IsSectiekop()) {
            // The section goes on to the next one's head.
            qsizetype einde = i + 1;
            while (einde < regels.regels.size() && !regels.regels[einde].IsSectiekop())
                ++einde;
            reeks.overgeslagen << Overgeslagen(pad, regel, regels.regels[einde - 1].nummer, regels.versie);
            // The loop's own step then lands on the next head. With a head at index 2 and the next
            // at 5, `einde` is 5, `i` becomes 4 and the loop goes on at 5.
            i = einde - 1;
            continue;
        }
        const QString plek = QStringLiteral("%1, regel %2: ").arg(pad).arg(regel.nummer);
        const Regeluitkomst deze = LeesRegel(regel);
        if (!deze.fout.isEmpty()) {
            if (!nieuwer)
                return Onleesbaar(plek + deze.fout);
            reeks.overgeslagen << Overgeslagen(pad, regel, regel.nummer, regels.versie);
            continue;
        }
        for (const QString& verbetering : deze.verbeteringen)
            reeks.verbeteringen << plek + verbetering;
        alle.insert(alle.end(), deze.waarden.begin(), deze.waarden.end());
        reeks.vergrendeld = reeks.vergrendeld || deze.vergrendeld;
    }
    // Reading all values in one go lets a later line win over an earlier one. Its `fout` and
    // corrections are left aside: each value already passed by itself, and its corrections were
    // kept with their line number.
    reeks.instellingen = LeesInstellingen(alle).instellingen;
    return reeks;
}

std::vector<Instellingswaarde> ReeksWaarden(const StartInstellingen& instellingen, bool vergrendeld)
{
    std::vector<Instellingswaarde> waarden = AlsWaarden(instellingen);
    if (vergrendeld)
        waarden.push_back({optie::kVergrendeld, std::nullopt});
    return waarden;
}

QByteArray ReeksTekst(const StartInstellingen& instellingen, bool vergrendeld, const QStringList& opmerkingen)
{
    QString tekst = kMerk.arg(kReeksversie) + u'\n';
    static const QRegularExpression regeleinde(QStringLiteral("[\\r\\n]+"));
    // A line break inside a comment becomes a blank, or the rest of it would be read back as an
    // option. A comment worded like a mark does not change the version, as the first mark counts.
    for (const QString& opmerking : opmerkingen)
        tekst += QStringLiteral("# ") + QString(opmerking).replace(regeleinde, QStringLiteral(" ")) + u'\n';
    // Each value is passed as a span of one, so that its option and value share a line of their
    // own.
    for (const Instellingswaarde& w : ReeksWaarden(instellingen, vergrendeld))
        tekst += AlsArgumenten(std::span(&w, 1)).join(u' ') + u'\n';
    return tekst.toUtf8();
}
