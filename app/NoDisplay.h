#pragma once

#include <QtGlobal>

// Held while the application connects to the display. With no display to
// reach (a terminal over ssh, a session that has ended) Qt ends the program
// with an abort and lines in English for developers; instead the user gets
// one Dutch line and exit status kGeenScherm. What Qt says while it
// connects is passed on when the connection succeeds.
class ZonderSchermMelding
{
public:
    static constexpr int kGeenScherm = 1;

    ZonderSchermMelding();
    ~ZonderSchermMelding();
    ZonderSchermMelding(const ZonderSchermMelding&) = delete;
    ZonderSchermMelding& operator=(const ZonderSchermMelding&) = delete;
};
