// The designed window as data: its frame, and one row per control, in
// stacking order within the control's parent, read once when the window is
// built. The rows are constants: a table of them is made by the compiler.
#pragma once

#include "Graphics.h"

#include <QString>

class TControl;
class TForm;
class QWidget;

enum TControlOption : unsigned {
    coNone = 0,
    coHidden = 1u << 0,          // not visible at start
    coFixed = 1u << 1,           // a label that keeps its size (no auto-size)
    coCentred = 1u << 2,         // text centred in its box
    coRightAligned = 1u << 3,    // text aligned right; an auto-sized label keeps its right edge
    coReadOnly = 1u << 4,
    coNoTabStop = 1u << 5,
    coDefault = 1u << 6,         // a default button: takes Enter (see TForm)
    coChecked = 1u << 7,
    coKeepSelection = 1u << 8,   // an edit box that shows its selection without the focus
    coIcon = 1u << 9,            // a picture drawn unscaled in its top-left corner
    coBorderSingle = 1u << 10,   // a thin line around a panel or text box
};

enum TBevel { bvNone, bvRaised, bvLowered };

struct ControlRow
{
    const char* name = nullptr;
    // Creates the control of the right kind on its parent and hands it to
    // the form, which keeps it in the member of that name.
    TControl* (*make)(TForm& form, QWidget* parent) = nullptr;
    int left = 0, top = 0, width = 0, height = 0;
    const char* text = nullptr;  // caption or text, UTF-8
    TFont font{};
    TColor color{};
    TCursor cursor = crDefault;
    const char* hint = nullptr;
    unsigned options = coNone;
    int maxLength = 0;
    int tabOrder = 0;
    const char* picture = nullptr;  // a drawing of window/assets/ by name: a picture or glyph
    TBevel bevelOuter = bvNone;
    TBevel bevelInner = bvNone;
    int bevelWidth = 1;
    int borderWidth = 0;

    QString Text() const { return QString::fromUtf8(text ? text : ""); }
    Qt::Alignment HorizontalAlignment() const
    {
        if (options & coCentred)
            return Qt::AlignHCenter;
        if (options & coRightAligned)
            return Qt::AlignRight;
        return Qt::AlignLeft;
    }
};

struct FormRow
{
    const char* name = nullptr;
    const char* caption = nullptr;
    int clientWidth = 0, clientHeight = 0;
    TColor color{};
    TFont font{};
    TCursor cursor = crDefault;
    const char* icon = nullptr;
};
