// The rules of the limits, apart from the window: how a typed limit is
// read and corrected, and how the makers and the choices raise and clamp
// the texts of the two boxes (Max limits Term1, Max1 limits Term2). Every
// function takes texts and gives texts; the handlers write them into the
// boxes.
#pragma once

#include <QString>

// The texts of the two limit boxes.
struct GrensVakken
{
    QString Max;
    QString Max1;
    friend bool operator==(const GrensVakken&, const GrensVakken&) = default;
};

// Whether leaving a box reads its text as a number: a decimal whole number,
// blanks and control characters around it aside. Any other text gives way
// to the box's remembered limit.
bool IsGetal(const QString& getypt);

// The limit that a box keeps when it is left, from the text typed into it
// and the text it held when it gained the focus. The typed text is trimmed;
// a text that is not a decimal whole number gives way to the remembered
// one; values below 10 are raised to 10 and the rest rounded down to whole
// tens. The result is always the decimal text of a multiple of ten of at
// least 10; for a typed text of at most two characters it is one of
// "10" to "90".
QString GecorrigeerdeGrens(const QString& getypt, const QString& onthouden);

// The value of a limit text as the exercise makers read it, a decimal whole
// number; throws EConvertError when it is none.
int GrensWaarde(const QString& text);

// Before an addition: the remembered limits, each raised to "20" while its
// term is whole tens, as these need more than the first ten.
GrensVakken GrenzenVoorOptelling(const GrensVakken& onthouden, bool term1Tientallen, bool term2Tientallen);

// Before a subtraction, the limits it draws with. A box may still hold
// unfinished text, Enter having been taken by the OK button before the box
// was left: it is corrected as leaving the box corrects it
// (GecorrigeerdeGrens), a text that is no number giving way to the box's
// remembered limit, so that only limits are drawn with and passed from box
// to box. Then Max becomes at least "20", so that there is a ten to cross,
// Max1 no more than Max, and Max1 at least "20" while Term2 is whole tens.
GrensVakken GrenzenVoorAftrekking(const GrensVakken& inVakken, const GrensVakken& onthouden, bool term2Tientallen);

// Choosing subtraction, or both: Max at least "20", Max1 no more than Max,
// and Max at least "30" while Term1 is whole tens. The texts are read as
// the run time reads whole numbers, hexadecimal forms included.
GrensVakken GrenzenBijKeuzeVoorAftrekken(const GrensVakken& inVakken, bool term1Tientallen);

// Whole tens for Term1 with a subtraction possible: Max at least "30", so
// that Term1 can be more than 10. Read as the choices read.
QString GrensVoorTientallenTerm1(const QString& max);
