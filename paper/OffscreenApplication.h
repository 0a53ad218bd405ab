// The application object of a way of running that draws pages and opens no
// window (the worksheet, the overview): on Qt's offscreen platform, which
// needs no display, so that a terminal over ssh or a server will do. Its
// fonts are those of the desktop.
#pragma once

#include <QApplication>
#include <memory>
#include <vector>

class ToepassingZonderScherm
{
public:
    // The arguments as main() has them; "-platform offscreen" is given
    // after them, so that it counts over a -platform of the command line
    // or of the environment, which could only fail for want of a display.
    // Standard error carries the program's own lines: of Qt's messages
    // only the errors are let through, not its notes on its surroundings
    // (such as an unset XDG_RUNTIME_DIR on a server).
    ToepassingZonderScherm(int argc, char** argv);
    ~ToepassingZonderScherm();
    ToepassingZonderScherm(const ToepassingZonderScherm&) = delete;
    ToepassingZonderScherm& operator=(const ToepassingZonderScherm&) = delete;

private:
    // Qt keeps the count and the arguments for the application's life.
    std::vector<char*> argumenten_;
    int aantal_ = 0;
    std::unique_ptr<QApplication> app_;
};
