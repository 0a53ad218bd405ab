/*
 * Turns an exercise record into one line of the results file and back. Writing puts the cells in
 * column order and guards them first against formulas, then with quotes; reading undoes this in
 * reverse, unquoting the line before the text cells lose their apostrophe and the values are
 * checked. Header row, writer and reader rely on the same column order, so a change in one has to
 * be made in the others and in Kolom. A line that fails a check gives no record at all, not a
 * partial one.
 */
#include "results/LineFormat.h"

#include <QStringList>
#include <cstring>

using namespace regelindeling;

namespace {

constexpr char kScheiding = ';';

// Indexed by the value of Veld, so the order here must follow that enum; Veld::Lus is 2 and gives
// "lus".
const char* const kVeldNamen[kVelden] = {"splitsing 1", "splitsing 2", "lus", "rest", "uitkomst"};

bool AlsFormule(QByteArrayView cel)
{
    if (cel.isEmpty())
        return false;
    switch (cel.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return true;
    default:
        return false;
    }
}

// A field as the spreadsheet must read it: text that cannot run, quoted
// where its characters would end or split it.
void VoegCelToe(QByteArray& regel, const QString& tekst)
{
    QByteArray cel = tekst.toUtf8();
    // The apostrophe goes on before the quoting, so it ends up inside the quotes, and Tekst finds
    // it in front once SplitsRegel has unquoted the cell. The text =a"b becomes '=a"b and is
    // written as "'=a""b".
    if (AlsFormule(cel))
        cel.prepend('\'');
    const bool quoten = cel.contains(';') || cel.contains(',') || cel.contains('"') || cel.contains('\n') ||
                        cel.contains('\r');
    if (quoten) {
        cel.replace("\"", "\"\"");
        regel += '"' + cel + '"';
    } else {
        regel += cel;
    }
}

QString JaNee(bool ja)
{
    return ja ? QStringLiteral("ja") : QStringLiteral("nee");
}

// A moment that never came gives ten empty cells, which keeps the later columns in place. A moment
// that came has a word in each verdict cell, so LeesMoment can tell the two apart even when the
// child typed nothing.
void VoegMomentToe(QStringList& cellen, const Moment& moment)
{
    for (const Invulling& v : moment.velden) {
        cellen << (moment.gezien ? v.getypt : QString());
        cellen << (moment.gezien ? OordeelWoord(v.oordeel) : QString());
    }
}

QByteArray Samen(const QStringList& cellen)
{
    QByteArray regel;
    regel.reserve(400);
    for (qsizetype i = 0; i < cellen.size(); ++i) {
        if (i > 0)
            regel += kScheiding;
        VoegCelToe(regel, cellen[i]);
    }
    return regel;
}

// Seventeen fixed names, five fields with two columns for both moments, and the id make 17 + 20 +
// 1 = 38, the value of kKolommen. LeesResultaten accepts a file on an exact match with this row,
// so changing a name or the order here makes it pass over files written before.
QByteArray MaakKopregel()
{
    QStringList namen{QStringLiteral("datum"), QStringLiteral("tijd"), QStringLiteral("leerling"),
                      QStringLiteral("computer"), QStringLiteral("term1 kleiner dan"),
                      QStringLiteral("term2 kleiner dan"), QStringLiteral("term1 alleen tientallen"),
                      QStringLiteral("term2 alleen tientallen"), QStringLiteral("bewerkingen"),
                      QStringLiteral("model"), QStringLiteral("term1"), QStringLiteral("bewerking"),
                      QStringLiteral("term2"), QStringLiteral("afgemaakt"), QStringLiteral("punt"),
                      QStringLiteral("keer ?"), QStringLiteral("seconden")};
    for (const QString& moment : {QStringLiteral("?"), QStringLiteral("?!")})
        for (int v = 0; v < kVelden; ++v) {
            const QString veld = VeldNaam(Veld(v));
            namen << QStringLiteral("%1 bij %2").arg(veld, moment) << QStringLiteral("oordeel %1 bij %2").arg(veld, moment);
        }
    namen << QStringLiteral("id");
    return Samen(namen);
}

// The cell as it was meant: the apostrophe that kept a formula from running
// taken off again.
QByteArrayView Tekst(QByteArrayView cel)
{
    // The character after the apostrophe decides: '-5 gives -5, while 't keeps its apostrophe
    // because t starts no formula.
    if (cel.size() > 1 && cel.front() == '\'' && AlsFormule(cel.sliced(1)))
        return cel.sliced(1);
    return cel;
}

// Takes plain digits only, so a sign or a blank gives nothing. The limit of nine digits keeps the
// sum within a 32-bit int, as 999999999 is below 2147483647.
std::optional<int> Getal(QByteArrayView cel)
{
    if (cel.isEmpty() || cel.size() > 9)
        return std::nullopt;
    int waarde = 0;
    for (char c : cel) {
        if (c < '0' || c > '9')
            return std::nullopt;
        waarde = waarde * 10 + (c - '0');
    }
    return waarde;
}

std::optional<bool> JaOfNee(QByteArrayView cel)
{
    if (cel == "ja")
        return true;
    if (cel == "nee")
        return false;
    return std::nullopt;
}

bool LeesMoment(const Cellen& c, int eerste, Moment& moment)
{
    bool leeg = true;
    for (int v = 0; v < 2 * kVelden; ++v)
        leeg = leeg && c[eerste + v].isEmpty();
    moment.gezien = !leeg;
    if (leeg)
        return true;
    for (int v = 0; v < kVelden; ++v) {
        const std::optional<Oordeel> oordeel = OordeelVan(c[eerste + 2 * v + 1]);
        if (!oordeel)
            return false;
        moment.velden[v] = {QString::fromUtf8(Tekst(c[eerste + 2 * v])), *oordeel};
    }
    return true;
}

}  // namespace

QString OordeelWoord(Oordeel oordeel)
{
    switch (oordeel) {
    case Oordeel::Goed:
        return QStringLiteral("goed");
    case Oordeel::Fout:
        return QStringLiteral("fout");
    case Oordeel::Leeg:
        return QStringLiteral("leeg");
    case Oordeel::NietVanToepassing:
        break;
    }
    return QStringLiteral("n.v.t.");
}

// The reverse of OordeelWoord, compared byte for byte: a word added there has to be added here
// too, or LeesRegel refuses the lines that hold it.
std::optional<Oordeel> OordeelVan(QByteArrayView woord)
{
    if (woord == "goed")
        return Oordeel::Goed;
    if (woord == "fout")
        return Oordeel::Fout;
    if (woord == "leeg")
        return Oordeel::Leeg;
    if (woord == "n.v.t.")
        return Oordeel::NietVanToepassing;
    return std::nullopt;
}

QString VeldNaam(Veld veld)
{
    return QString::fromLatin1(kVeldNamen[static_cast<int>(veld)]);
}

const QByteArray& Kopregel()
{
    static const QByteArray kop = MaakKopregel();
    return kop;
}

QByteArray Bestandskop()
{
    return QByteArray("\xEF\xBB\xBF") + Kopregel() + "\r\n";
}

QByteArray AlsRegel(const Oefenregel& r)
{
    const Balkstand& s = r.instelling;
    // The cells stand in the order of Kolom, up to kSeconden at 16; the first moment then fills 17
    // to 26, the second 27 to 36, and the id 37.
    QStringList cellen{r.datum.toString(Qt::ISODate),
                       r.tijd.toString(QStringLiteral("HH:mm:ss")),
                       r.leerling,
                       r.computer,
                       QString::number(s.grensTerm1),
                       QString::number(s.grensTerm2),
                       JaNee(s.tientallenTerm1),
                       JaNee(s.tientallenTerm2),
                       s.bewerkingen,
                       QString::number(s.model),
                       QString::number(r.term1),
                       r.min ? QStringLiteral("min") : QStringLiteral("plus"),
                       QString::number(r.term2),
                       JaNee(r.afgemaakt),
                       r.afgemaakt ? QString::number(r.punt) : QString(),
                       QString::number(r.keerVraag),
                       QString::number(r.seconden)};
    VoegMomentToe(cellen, r.eersteVraag);
    VoegMomentToe(cellen, r.afronden);
    cellen << r.id;
    return Samen(cellen) + "\r\n";
}

// Stops at the first fault and may by then have replaced some of the cells, so `cellen` counts
// only after true. The views hold as long as the line and `ruimte` do, and a next call with the
// same `ruimte` ends them.
bool SplitsRegel(QByteArrayView regel, Cellen& cellen, QByteArray& ruimte)
{
    while (!regel.isEmpty() && (regel.back() == '\n' || regel.back() == '\r'))
        regel.chop(1);
    if (regel.isEmpty())
        return false;
    // Quoted fields are copied into `ruimte` unquoted; it must not move
    // while the views point into it.
    ruimte.resize(0);
    ruimte.reserve(regel.size());
    int kolom = 0;
    qsizetype i = 0;
    const qsizetype n = regel.size();
    while (true) {
        // Stops a line with too many fields before a 39th is stored past the end of the array.
        if (kolom == kKolommen)
            return false;
        if (i < n && regel[i] == '"') {
            const qsizetype begin = ruimte.size();
            ++i;
            while (true) {
                if (i >= n)
                    return false;  // the closing quote is missing
                // Two quotes in a row stand for one; a single quote ends the field. So "a;""b" is
                // kept as a;"b.
                if (regel[i] == '"') {
                    if (i + 1 < n && regel[i + 1] == '"') {
                        ruimte += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ruimte += regel[i++];
            }
            cellen.cel[kolom++] = QByteArrayView(ruimte.constData() + begin, ruimte.size() - begin);
            if (i < n && regel[i] != kScheiding)
                return false;
        } else {
            const auto* begin = regel.data() + i;
            // A line that ends with a separator comes here once more with i equal to n and gives a
            // last, empty field.
            const auto* scheiding =
                i < n ? static_cast<const char*>(std::memchr(begin, kScheiding, size_t(n - i))) : nullptr;
            const qsizetype eind = scheiding ? scheiding - regel.data() : n;
            if (eind > i && std::memchr(begin, '"', size_t(eind - i)))
                return false;  // a quote inside a field that is not quoted
            cellen.cel[kolom++] = regel.sliced(i, eind - i);
            i = eind;
        }
        if (i >= n)
            break;
        ++i;  // the separator
    }
    return kolom == kKolommen;
}

std::optional<Oefenregel> LeesRegel(QByteArrayView tekst)
{
    Cellen c;
    QByteArray ruimte;
    if (!SplitsRegel(tekst, c, ruimte))
        return std::nullopt;
    Oefenregel r;
    r.id = QString::fromUtf8(c[kId]);
    r.datum = QDate::fromString(QString::fromLatin1(c[kDatum]), Qt::ISODate);
    // The file holds whole seconds, so a record read back lacks the milliseconds that the
    // recorder's clock had put in `tijd`.
    r.tijd = QTime::fromString(QString::fromLatin1(c[kTijd]), QStringLiteral("HH:mm:ss"));
    r.leerling = QString::fromUtf8(Tekst(c[kLeerling]));
    r.computer = QString::fromUtf8(Tekst(c[kComputer]));
    const auto grens1 = Getal(c[kGrensTerm1]), grens2 = Getal(c[kGrensTerm2]), model = Getal(c[kModel]);
    const auto tien1 = JaOfNee(c[kTientallenTerm1]), tien2 = JaOfNee(c[kTientallenTerm2]);
    const auto term1 = Getal(c[kTerm1]), term2 = Getal(c[kTerm2]);
    const auto afgemaakt = JaOfNee(c[kAfgemaakt]);
    const auto keer = Getal(c[kKeerVraag]), seconden = Getal(c[kSeconden]);
    const bool min = c[kBewerking] == "min";
    if (r.id.isEmpty() || !r.datum.isValid() || !r.tijd.isValid() || !grens1 || !grens2 || !model || !tien1 ||
        !tien2 || !term1 || !term2 || !afgemaakt || !keer || !seconden || (!min && c[kBewerking] != "plus"))
        return std::nullopt;
    r.instelling = {*grens1, *grens2, *tien1, *tien2, QString::fromUtf8(c[kBewerkingen]), *model};
    r.term1 = *term1;
    r.min = min;
    r.term2 = *term2;
    r.afgemaakt = *afgemaakt;
    // The cell for `punt` is empty for an exercise left unfinished, so it is read only for a
    // finished one and `punt` otherwise stays 0. Getal gives no negatives, which leaves 0 and 1.
    if (r.afgemaakt) {
        const auto punt = Getal(c[kPunt]);
        if (!punt || *punt > 1)
            return std::nullopt;
        r.punt = *punt;
    }
    r.keerVraag = *keer;
    r.seconden = *seconden;
    if (!LeesMoment(c, kEersteVraag, r.eersteVraag) || !LeesMoment(c, kAfronden, r.afronden))
        return std::nullopt;
    return r;
}
