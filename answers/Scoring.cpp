#include "app/Unit1.h"

void TForm1::VolgendeOefeningClick(TObject*)
{
}

void TForm1::NieuweReeks()
{
}

void TForm1::ToonPunten()
{
}
