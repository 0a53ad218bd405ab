// A PDF of A4 pages, written whole or not at all (paper/SafeFile.h).
#pragma once

#include "paper/SafeFile.h"

#include <QString>
#include <functional>

class QPagedPaintDevice;

// Writes a PDF of A4 pages, portrait and without margins (the pages place
// everything themselves), drawn by `teken`, which is false when it could
// not paint.
Schrijffout SchrijfA4Pdf(const QString& pad, const QString& titel,
                         const std::function<bool(QPagedPaintDevice&)>& teken);
