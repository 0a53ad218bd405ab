/*
 * Appends the offscreen choice to a copy of the argument pointers and starts Qt on that copy.
 */
#include "paper/OffscreenApplication.h"

#include <cstdio>

namespace {

char kPlatform[] = "-platform";
char kOffscreen[] = "offscreen";

void AlleenFouten(QtMsgType soort, const QMessageLogContext& context, const QString& bericht)
{
    if (soort == QtCriticalMsg || soort == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(soort, context, bericht)));
}

}  // namespace

ToepassingZonderScherm::ToepassingZonderScherm(int argc, char** argv)
    : argumenten_(argv, argv + argc), aantal_(argc + 2)
{
    // With argc 3 this stores six pointers; aantal_ is 5, leaving out the closing nullptr.
    argumenten_.insert(argumenten_.end(), {kPlatform, kOffscreen, nullptr});
    // Installed first, so that the application's own start-up is filtered too.
    qInstallMessageHandler(AlleenFouten);
    app_ = std::make_unique<QApplication>(aantal_, argumenten_.data());
}

ToepassingZonderScherm::~ToepassingZonderScherm() = default;
