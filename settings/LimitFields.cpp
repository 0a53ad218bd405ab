#include "app/Unit1.h"

void TForm1::MaxClick(TObject*)
{
}

void TForm1::MaxEnter(TObject*)
{
}

void TForm1::MaxExit(TObject*)
{
}

void TForm1::MaxKeyPress(TObject*, QChar&)
{
}

void TForm1::Max1Click(TObject*)
{
}

void TForm1::Max1Enter(TObject*)
{
}

void TForm1::Max1Exit(TObject*)
{
}

void TForm1::Max1KeyPress(TObject*, QChar&)
{
}
