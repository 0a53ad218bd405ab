// How a typed limit becomes the limit that a limit box keeps.
#pragma once

#include <QString>

// The limit that a box keeps when it is left, from the text typed into it
// and the text it held when it gained the focus. The typed text is trimmed;
// a text that is not a decimal whole number gives way to the remembered
// one; values below 10 are raised to 10 and the rest rounded down to whole
// tens. The result is always the decimal text of a multiple of ten of at
// least 10; for a typed text of at most two characters it is one of
// "10" to "90".
QString GecorrigeerdeGrens(const QString& getypt, const QString& onthouden);
