#include "childwindow/StopSignals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array kSignalen{SIGTERM, SIGHUP, SIGINT};

// A signal handler may do next to nothing: it writes a byte to a pipe, and
// the message loop reads it as any other event.
int pijp[2] = {-1, -1};

extern "C" void Ontvang(int)
{
    const int bewaard = errno;
    const char teken = 1;
    [[maybe_unused]] const auto n = ::write(pijp[1], &teken, 1);
    errno = bewaard;
}

}  // namespace

Stopsignalen::Stopsignalen()
{
    if (pijp[0] < 0 && ::pipe2(pijp, O_CLOEXEC | O_NONBLOCK) != 0)
        return;  // without a pipe the signals end the program as before
    melder_ = std::make_unique<QSocketNotifier>(pijp[0], QSocketNotifier::Read);
    QObject::connect(melder_.get(), &QSocketNotifier::activated, [] {
        char teken[16];
        while (::read(pijp[0], teken, sizeof teken) > 0) {
        }
        // The class list is a dialog with a loop of its own.
        if (QWidget* dialoog = QApplication::activeModalWidget())
            dialoog->close();
        else
            QCoreApplication::quit();
    });
    struct sigaction actie{};
    actie.sa_handler = Ontvang;
    sigemptyset(&actie.sa_mask);
    actie.sa_flags = SA_RESTART;
    for (const int signaal : kSignalen)
        ::sigaction(signaal, &actie, nullptr);
}

Stopsignalen::~Stopsignalen()
{
    // The run has ended; the program ends as a signal would have it.
    for (const int signaal : kSignalen)
        ::signal(signaal, SIG_DFL);
}
