#pragma once

#include <QString>

// Held while the application connects to the display. Where the window
// cannot be opened (a terminal over ssh, a session that has ended, a
// display that refuses the program, a platform of Qt that cannot start)
// Qt ends the program with an abort and lines in English for developers;
// instead the user gets one Dutch line that says why, and exit status
// kGeenVenster. What Qt says while it connects is passed on when the
// connection succeeds.
class ZonderSchermMelding
{
public:
    // The platform and the display that the command line names for Qt,
    // empty when it names none; otherwise the environment names them.
    ZonderSchermMelding(const QString& platform, const QString& beeldscherm);
    ~ZonderSchermMelding();
    ZonderSchermMelding(const ZonderSchermMelding&) = delete;
    ZonderSchermMelding& operator=(const ZonderSchermMelding&) = delete;
};
