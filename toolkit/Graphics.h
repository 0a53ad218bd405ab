// Colours, fonts and cursors as the window tables name them.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <Qt>
#include <initializer_list>

// A colour by its red, green and blue parts; the empty colour means "the
// parent's".
struct TColor
{
    int r = -1, g = 0, b = 0;

    constexpr bool IsSet() const { return r >= 0; }
    QColor ToQColor() const { return QColor(r, g, b); }
    friend constexpr bool operator==(const TColor&, const TColor&) = default;
};

inline constexpr TColor clParent{};
inline constexpr TColor clBlack{0, 0, 0};
inline constexpr TColor clWhite{255, 255, 255};
inline constexpr TColor clNavy{0, 0, 128};
inline constexpr TColor clBlue{0, 0, 255};
inline constexpr TColor clGreen{0, 128, 0};
inline constexpr TColor clTeal{0, 128, 128};
inline constexpr TColor clRed{255, 0, 0};
inline constexpr TColor clYellow{255, 255, 0};

// System colours, with the values of the classic desktop scheme.
inline constexpr TColor clBtnShadow{128, 128, 128};
inline constexpr TColor clActiveBorder{212, 208, 200};
inline constexpr TColor clInactiveCaption{128, 128, 128};
inline constexpr TColor clWindow{255, 255, 255};

constexpr TColor RGB(int r, int g, int b)
{
    return TColor{r, g, b};
}

// The palette of a plain desktop without a colour scheme of its own, as Qt
// gives it: light grey window and buttons, black text on white boxes. The
// window's colours that the design does not give (the marks of check boxes
// and radio buttons, the shades of frames and buttons) are these, so that a
// desktop's own palette, a dark one say, cannot show through.
QPalette PlainDesktopPalette();

enum TFontStyle : unsigned { fsRegular = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4 };

// Typeface, character height in pixels at 96 dpi, style and colour; a font
// without a name is the parent's. A typeface that is not installed is drawn
// with its substitute (InstallFontSubstitutes).
struct TFont
{
    const char* name = nullptr;
    int height = 0;
    unsigned style = fsRegular;
    TColor color{};

    constexpr bool IsSet() const { return name != nullptr; }
    QFont ToQFont() const;
};

enum TCursor { crDefault, crArrow, crNoDrop };

Qt::CursorShape ToCursorShape(TCursor cursor);

// Where "MS Sans Serif" or "Arial" is not installed, both are drawn with
// Liberation Sans, whose widths are close to the designed ones.
void InstallFontSubstitutes();

// A drawing of the window (window/assets/NAME.svg) at the size of its box,
// proportions or not, at the given pixel density. The build renders each
// drawing at the sizes at which the window draws it, for the plain grid and
// for one of twice the density (tools/render_artwork.cpp), so that start-up
// renders no SVG; another density is scaled from the nearer of the two.
// Null for a size that the build did not render.
QPixmap Drawing(const char* name, QSize box, qreal ratio);

// An icon of a drawing at the given square sizes, for the application's
// pixel density. Made here, rather than by handing a file to QIcon, it
// spares start-up the search for Qt's icon-engine plugins.
QIcon DrawnIcon(const char* name, std::initializer_list<int> sizes);
