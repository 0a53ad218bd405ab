// A worksheet written to a file as a PDF, whole or not at all
// (paper/SafeFile.h).
#pragma once

#include "paper/SafeFile.h"
#include "worksheet/SheetExercises.h"

#include <QString>

// The file name that the line gives for a folder: "blad.pdf".
inline const QString kBladVoorbeeld = QStringLiteral("blad.pdf");

// Writes the sheet, and its answers when asked.
Schrijffout SchrijfPdf(const QString& pad, const Werkblad& blad, bool metAntwoorden);
