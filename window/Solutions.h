// Each answer field of the exercise panel with the hidden label under it
// that holds its solution, by their members (and so by their names in the
// window): the result first, then the split, the loop value and the rest in
// the order of Tab. A check judges the fields in this order, "?!" reveals
// their solutions, and a screen reader reads a field's verdict from its
// pair.
#pragma once

#include "window/Form1Controls.h"

#include <array>

namespace design {

struct AnswerField
{
    TEdit* TForm1Controls::*field;
    TLabel* TForm1Controls::*solution;
    const char* fieldName;
    const char* solutionName;
};

#define ANSWER_FIELD(field, solution) {&TForm1Controls::field, &TForm1Controls::solution, #field, #solution}

inline constexpr std::array<AnswerField, 5> kAnswerFields{{
    ANSWER_FIELD(Som, Kontrol5),
    ANSWER_FIELD(Term2Invul1, Term2Kontrol1),
    ANSWER_FIELD(Term2Invul2, Term2Kontrol2),
    ANSWER_FIELD(Invul3, Kontrol3),
    ANSWER_FIELD(Invul4, Kontrol4),
}};

#undef ANSWER_FIELD

}  // namespace design
