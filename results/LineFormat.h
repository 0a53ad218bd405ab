// The results file: one line per exercise, for a spreadsheet to open by
// double-click. Dutch spreadsheets take the comma for decimals, so the
// fields are separated by ";"; the file is UTF-8 and starts with a
// byte-order mark, which tells the spreadsheet so; the first line names
// the columns in Dutch. A field that holds ";", ",", a quote or a line
// break is quoted, and a field that a spreadsheet would run as a formula
// (one that starts with "=", "+", "-", "@", a tab or a carriage return)
// starts with an apostrophe, which the spreadsheet shows as text.
#pragma once

#include "results/Record.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

namespace regelindeling {

inline constexpr int kKolommen = 17 + 2 * 2 * kVelden + 1;
// Where the fixed columns stand.
enum Kolom : int {
    kDatum, kTijd, kLeerling, kComputer, kGrensTerm1, kGrensTerm2, kTientallenTerm1, kTientallenTerm2,
    kBewerkingen, kModel, kTerm1, kBewerking, kTerm2, kAfgemaakt, kPunt, kKeerVraag, kSeconden,
    kEersteVraag,                                   // per field: what was typed, its verdict
    kAfronden = kEersteVraag + 2 * kVelden,
    kId = kAfronden + 2 * kVelden,
};
static_assert(kId == kKolommen - 1);

}  // namespace regelindeling

// The byte-order mark and the header row, as a file starts.
QByteArray Bestandskop();
// The header row alone, without its line break.
const QByteArray& Kopregel();

// One line, with its line break.
QByteArray AlsRegel(const Oefenregel& regel);

// The words of the file.
QString OordeelWoord(Oordeel oordeel);
std::optional<Oordeel> OordeelVan(QByteArrayView woord);
QString VeldNaam(Veld veld);

// The fields of one line, unquoted, as views into the line or into
// `ruimte` (for a quoted field). Empty when the line does not have exactly
// the columns of a results line.
struct Cellen
{
    std::array<QByteArrayView, regelindeling::kKolommen> cel{};
    QByteArrayView operator[](int i) const { return cel[i]; }
};
bool SplitsRegel(QByteArrayView regel, Cellen& cellen, QByteArray& ruimte);

// A line read back whole; nothing when a field is not what the program
// writes there.
std::optional<Oefenregel> LeesRegel(QByteArrayView regel);
