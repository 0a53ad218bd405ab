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

void TForm1::Term2Invul1KeyPress(TObject*, QChar& Key)
{
    GaNaar(Term2Invul2, Key);
}

void TForm1::Term2Invul2KeyPress(TObject*, QChar& Key)
{
    GaNaar(Model1->Checked() ? Som : Invul3, Key);
}

void TForm1::Invul3KeyPress(TObject*, QChar& Key)
{
    GaNaar(Model1->Checked() ? Term2Invul1 : Invul4, Key);
}

void TForm1::Invul4KeyPress(TObject*, QChar& Key)
{
    GaNaar(Som, Key);
}

void TForm1::SomKeyPress(TObject*, QChar& Key)
{
    // Layout 1 goes on with the loop value, layout 2 with the split; an
    // exercise without a split keeps the focus in the result.
    TEdit* volgende = nullptr;
    if (Model1->Checked() && Invul3->Visible())
        volgende = Invul3;
    else if (Term2Invul1->Visible())
        volgende = Term2Invul1;
    GaNaar(volgende, Key);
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
