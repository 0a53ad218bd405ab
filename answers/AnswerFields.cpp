#include "app/Unit1.h"

void TForm1::Term2Invul1KeyPress(TObject*, QChar&)
{
}

void TForm1::Term2Invul2KeyPress(TObject*, QChar&)
{
}

void TForm1::Invul3KeyPress(TObject*, QChar&)
{
}

void TForm1::Invul4KeyPress(TObject*, QChar&)
{
}

void TForm1::SomKeyPress(TObject*, QChar&)
{
}

void TForm1::Term2Invul1Exit(TObject*)
{
}

void TForm1::Term2Invul2Exit(TObject*)
{
}

void TForm1::Invul3Exit(TObject*)
{
}

void TForm1::Invul4Exit(TObject*)
{
}

void TForm1::SomExit(TObject*)
{
}
