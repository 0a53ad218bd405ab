// Qt's own texts in Dutch, like the rest of the window.
#pragma once

#include <QLibraryInfo>
#include <QString>

// Loads Qt's Dutch translations from `folder` (Qt's own translations by
// default), whatever language the user's desktop speaks: the menu of an
// edit box ("Ongedaan maken", "Plakken") and the buttons of an error box
// are then Dutch, and so is what a screen reader reads of them. Without
// the translations Qt's texts stay English and nothing else changes.
// True when they were loaded.
bool InstallQtDutch(const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
