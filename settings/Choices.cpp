#include "app/Unit1.h"

void TForm1::OptellenClick(TObject*)
{
}

void TForm1::AftrekkenClick(TObject*)
{
}

void TForm1::OptellenEnAftrekkenClick(TObject*)
{
}

void TForm1::Term1AlleenTientallenClick(TObject*)
{
}

void TForm1::Term2AlleenTientallenClick(TObject*)
{
}

