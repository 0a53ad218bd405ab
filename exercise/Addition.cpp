#include "app/Unit1.h"

void TForm1::MaakOptelling()
{
}

void TForm1::BerekenSplitsing()
{
}
