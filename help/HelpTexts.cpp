#include "app/Unit1.h"

void TForm1::GroupBox1MouseMove(TObject*, TShiftState, int, int)
{
}

void TForm1::ReekstellerMouseMove(TObject*, TShiftState, int, int)
{
}

void TForm1::Label38MouseMove(TObject*, TShiftState, int, int)
{
}

void TForm1::Term2Kontrol1MouseMove(TObject*, TShiftState, int, int)
{
}

void TForm1::Term2Invul1MouseMove(TObject*, TShiftState, int, int)
{
}

void TForm1::SomMouseMove(TObject*, TShiftState, int, int)
{
}

void TForm1::Label3MouseMove(TObject*, TShiftState, int, int)
{
}

void TForm1::Label10MouseMove(TObject*, TShiftState, int, int)
{
}

void TForm1::Label15MouseMove(TObject*, TShiftState, int, int)
{
}

void TForm1::Image3MouseMove(TObject*, TShiftState, int, int)
{
}

void TForm1::Image5MouseMove(TObject*, TShiftState, int, int)
{
}

void TForm1::Image6MouseMove(TObject*, TShiftState, int, int)
{
}

void TForm1::VolgendeOefeningMouseMove(TObject*, TShiftState, int, int)
{
}

void TForm1::MaxMouseMove(TObject*, TShiftState, int, int)
{
}

void TForm1::Label13MouseMove(TObject*, TShiftState, int, int)
{
}

void TForm1::Term1AlleenTientallenMouseMove(TObject*, TShiftState, int, int)
{
}

void TForm1::Term2AlleenTientallenMouseMove(TObject*, TShiftState, int, int)
{
}

void TForm1::Label6MouseMove(TObject*, TShiftState, int, int)
{
}

void TForm1::Label8MouseMove(TObject*, TShiftState, int, int)
{
}

void TForm1::OptellenMouseMove(TObject*, TShiftState, int, int)
{
}

void TForm1::AftrekkenMouseMove(TObject*, TShiftState, int, int)
{
}

void TForm1::OptellenEnAftrekkenMouseMove(TObject*, TShiftState, int, int)
{
}
