// The teacher's window, rekenbrug --leerkracht: the week's series for every
// pupil computer, worksheets and the results, in an ordinary window of the
// desktop, without a terminal.
#pragma once

#include "teacher/Dialogs.h"

#include <QDate>
#include <QString>
#include <functional>

// What the window needs from the program around it.
struct Leerkrachtomgeving
{
    // The program that "Nu proberen" starts for the child's window.
    QString programma;
    Dialogen dialogen = StandaardDialogen();
    // Today, for this week's results and for what arrived today.
    std::function<QDate()> vandaag = &QDate::currentDate;
};

// Runs the window in the application that exists until it is closed.
int StartLeerkracht(const Leerkrachtomgeving& omgeving);
