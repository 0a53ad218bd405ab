#include "teacher/TeacherMode.h"

#include "teacher/TeacherWindow.h"

#include <QApplication>

int StartLeerkracht(const Leerkrachtomgeving& omgeving)
{
    // A window of the desktop: its name for the desktop's window list and
    // the icon of the program's menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.rekenbrug.Leerkracht"));
    LeerkrachtVenster venster(omgeving);
    venster.show();
    return QApplication::exec();
}
