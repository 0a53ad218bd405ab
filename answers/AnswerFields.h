// The walk of the Enter key along the answer fields.
#pragma once

class TEdit;
class TForm1;

// The field that Enter in `veld` moves the focus to, along the worked row
// of the layout and round again; nullptr when the focus stays, as in an
// exercise without a split.
TEdit* NaEnter(const TForm1& form, const TEdit* veld);
