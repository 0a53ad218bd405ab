// A choice of operation or layout replaces the exercise on screen. When
// that exercise was already finished with "?!", its point is counted, so
// the new exercise takes the next place in the series, as after OK;
// otherwise the points could outrun the maximum.
#pragma once

class TForm1;

// Raises the exercise number and the maximum points by one when the
// exercise on screen is finished (its OK button is shown).
void TelAfgerondeOefeningMee(TForm1& form);
