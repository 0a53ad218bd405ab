// A worksheet written to a file as a PDF, whole or not at all.
#pragma once

#include "worksheet/SheetExercises.h"

#include <QString>

// Why a sheet cannot be written to `pad`, as one line for standard error
// after the program's name; empty when it can. Asked before any work is
// done.
QString WaaromNietTeSchrijven(const QString& pad, bool overschrijven);

// Writes the sheet, and its answers when asked, through a temporary file
// beside `pad` that takes its name only once it is complete: a failure
// leaves no file behind and an existing one as it was. Returns the line
// that says what failed, or nothing.
QString SchrijfPdf(const QString& pad, const Werkblad& blad, bool metAntwoorden);
