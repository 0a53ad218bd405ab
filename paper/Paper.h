// What every page that the program prints shares: the A4 sheet, on which
// everything is placed in millimetres from the top-left corner, the
// typeface at a size in points, and the colours of the lines and texts
// that are not the window's own.
#pragma once

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QSizeF>
#include <QString>

inline constexpr QSizeF kA4{210, 297};

// The sheet as a printer or a PDF takes it: A4 portrait without margins,
// since the pages draw their own.
QPageLayout A4Blad();

inline const QColor kZwart(0, 0, 0);
inline const QColor kGrijs(110, 110, 110);
inline const QColor kLichtGrijs(205, 205, 205);

// A typeface at a size in points, with the same shapes and widths at every
// size and resolution.
QFont Letter(const QString& familie, qreal punten, bool vet = false, bool schuin = false);
