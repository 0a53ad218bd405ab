#include "app/Unit1.h"

void TForm1::Controleer()
{
}

void TForm1::Label3MouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
}

void TForm1::Label3MouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
}

void TForm1::Label10Click(TObject*)
{
}

void TForm1::Label15MouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
}

void TForm1::Label15MouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
}
