// The pages of the overview on A4: the class page and a page per child,
// drawn with the program's own PDF writer, as the worksheet is.
#pragma once

#include "overview/PageContent.h"
#include "paper/SafeFile.h"

#include <optional>

class QPagedPaintDevice;

// Draws the class page (when there is one) and then each child's page.
// False when the device could not be painted on.
bool TekenOverzicht(QPagedPaintDevice& apparaat, const std::optional<Klaspagina>& klas,
                    const QList<Kindpagina>& kinderen);

// Writes the pages as a PDF, whole or not at all.
Schrijffout SchrijfOverzichtPdf(const QString& pad, const std::optional<Klaspagina>& klas,
                            const QList<Kindpagina>& kinderen);
