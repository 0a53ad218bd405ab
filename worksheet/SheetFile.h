// A worksheet written to a file as a PDF, whole or not at all
// (paper/PaperFile.h).
#pragma once

#include "worksheet/SheetExercises.h"

#include <QString>

// The file name that the line gives for a folder: "blad.pdf".
inline const QString kBladVoorbeeld = QStringLiteral("blad.pdf");

// Writes the sheet, and its answers when asked. Returns the line that says
// what failed, or nothing.
QString SchrijfPdf(const QString& pad, const Werkblad& blad, bool metAntwoorden);
