// While the results are kept, the signals that end a program from outside
// end the run as STOP does: SIGTERM (the computer shuts down, the session
// manager ends the session, kill), SIGHUP (the session or the terminal is
// gone) and SIGINT (Ctrl+C in the terminal the teacher tries a launcher
// in). The message loop ends, so that the exercise on screen is recorded
// as left and the lines reach MAP before the program ends. Without the
// results nothing needs keeping, and the signals end the program at once,
// as they always did.
#pragma once

#include <memory>

class QSocketNotifier;

class Stopsignalen
{
public:
    // Needs the application object; ends its message loop, and any loop
    // running inside it (a dialog's), when a signal comes. A signal that
    // comes after the loop has ended changes nothing: the run is ending.
    Stopsignalen();
    ~Stopsignalen();
    Stopsignalen(const Stopsignalen&) = delete;
    Stopsignalen& operator=(const Stopsignalen&) = delete;

private:
    std::unique_ptr<QSocketNotifier> melder_;
};
