// The pages of the overview on A4: the class page and a page per child,
// drawn with the program's own PDF writer, as the worksheet is.
#pragma once

#include "overview/PageContent.h"

#include <optional>

class QPagedPaintDevice;

// Draws the class page (when there is one) and then each child's page.
// False when the device could not be painted on.
bool TekenOverzicht(QPagedPaintDevice& apparaat, const std::optional<Klaspagina>& klas,
                    const QList<Kindpagina>& kinderen);

// Writes the pages through a temporary file beside `pad` that takes its name
// only once it is complete. Returns the line that says what failed, or
// nothing.
QString SchrijfOverzichtPdf(const QString& pad, const std::optional<Klaspagina>& klas,
                            const QList<Kindpagina>& kinderen);
