#include "answers/AnswerFields.h"

#include "app/Unit1.h"
#include "toolkit/SysUtils.h"

namespace {

constexpr char16_t kEnter = 13;

// Enter moves the focus to the next field of the worked row; the key goes
// no further.
void GaNaar(TEdit* volgende, QChar& key)
{
    if (key != QChar(kEnter))
        return;
    key = QChar();
    if (volgende)
        volgende->SetFocus();
}

// A field that is left keeps its text trimmed and exactly as typed, or
// nothing at all when that is no whole number.
void MaakSchoon(TEdit* veld)
{
    veld->SetText(Trim(veld->Text()));
    int value = 0;
    if (!TryStrToInt(veld->Text(), value))
        veld->SetText(QString());
}

}  // namespace

TEdit* NaEnter(const TForm1& f, const TEdit* veld)
{
    const bool model1 = f.Model1->Checked();
    if (veld == f.Term2Invul1)
        return f.Term2Invul2;
    if (veld == f.Term2Invul2)
        return model1 ? f.Som : f.Invul3;
    if (veld == f.Invul3)
        return model1 ? f.Term2Invul1 : f.Invul4;
    if (veld == f.Invul4)
        return f.Som;
    // Layout 1 goes on from the result with the loop value, layout 2 with
    // the split; an exercise without a split keeps the focus in the result.
    if (model1 && f.Invul3->Visible())
        return f.Invul3;
    if (f.Term2Invul1->Visible())
        return f.Term2Invul1;
    return nullptr;
}

void TForm1::Term2Invul1KeyPress(TObject*, QChar& Key)
{
    GaNaar(NaEnter(*this, Term2Invul1), Key);
}

void TForm1::Term2Invul2KeyPress(TObject*, QChar& Key)
{
    GaNaar(NaEnter(*this, Term2Invul2), Key);
}

void TForm1::Invul3KeyPress(TObject*, QChar& Key)
{
    GaNaar(NaEnter(*this, Invul3), Key);
}

void TForm1::Invul4KeyPress(TObject*, QChar& Key)
{
    GaNaar(NaEnter(*this, Invul4), Key);
}

void TForm1::SomKeyPress(TObject*, QChar& Key)
{
    GaNaar(NaEnter(*this, Som), Key);
}

void TForm1::Term2Invul1Exit(TObject*)
{
    MaakSchoon(Term2Invul1);
}

void TForm1::Term2Invul2Exit(TObject*)
{
    MaakSchoon(Term2Invul2);
}

void TForm1::Invul3Exit(TObject*)
{
    MaakSchoon(Invul3);
}

void TForm1::Invul4Exit(TObject*)
{
    MaakSchoon(Invul4);
}

void TForm1::SomExit(TObject*)
{
    MaakSchoon(Som);
}
