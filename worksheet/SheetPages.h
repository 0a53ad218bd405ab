// The pages of a worksheet: A4 portrait, with the exercises drawn as layout
// 1 of the window draws them (the terms, the sign and an empty box for the
// result; with a split, two arrows under Term2 to two boxes and a loop
// around the numbers that make the first step, with a box for the loop
// value), three in a row and four rows to a page, then the same pages with
// the answers in the boxes.
//
// Everything is placed in millimetres from the top-left corner of the page
// (of a cell, for what an exercise is made of), inside margins that printers
// keep; the boxes are large enough for a child's handwriting.
#pragma once

#include "paper/Paper.h"
#include "worksheet/SheetExercises.h"

#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>

class QPagedPaintDevice;

namespace bladindeling {

inline constexpr qreal kMarge = 12;
inline constexpr int kKolommen = 3;
inline constexpr int kRijen = 4;
inline constexpr int kPerBladzijde = kKolommen * kRijen;
inline constexpr qreal kCelHoogte = 59;
// The title has room for two lines, for the longest settings in words.
inline constexpr QRectF kTitel{kMarge, kMarge, kA4.width() - 2 * kMarge, 12};
inline constexpr QRectF kNaamEnDatum{kMarge, 27, kA4.width() - 2 * kMarge, 9};
inline constexpr QRectF kRaster{kMarge, 40, kA4.width() - 2 * kMarge, kRijen * kCelHoogte};
inline constexpr QRectF kVoet{kMarge, kA4.height() - kMarge - 4, kA4.width() - 2 * kMarge, 4};

}  // namespace bladindeling

// What one exercise is drawn with, in millimetres from the top-left corner of its
// cell. The number stands in the corner of its rectangle, other text in the
// middle of its own.
struct Oefeningdelen
{
    QRectF nummer;
    QRectF term1, teken, term2, is;
    QRectF uitkomstKop, uitkomst;
    // The split: arrows from under Term2, each to the caption over its box.
    QLineF pijl1, pijl2;
    QRectF splits1Kop, splits1, splits2Kop, splits2;
    QRectF lusKop, lus;
    // The loop: a closed line around Term1, the loop value's box and the
    // first box of the split, clear of everything else.
    QPainterPath lijn;
};
const Oefeningdelen& Delen();

// How many pages the exercises take; the answers take as many again.
int BladzijdenVoor(int aantal);

// Where exercise `index` (from 0) of a sheet stands on its page.
QRectF Cel(int index);

// The title line: the settings in words, as the exercises were drawn.
QString InstellingInWoorden(const Werkblad& blad);

// Draws the pages of the sheet, and after them those with the answers.
// Returns false when the device could not be painted on.
bool TekenWerkblad(QPagedPaintDevice& apparaat, const Werkblad& blad, bool metAntwoorden);
