// A file that the program writes for a teacher (a worksheet, the overview,
// the results as one file) is written whole or not at all: it is written to
// a temporary file beside its place, which takes its name only once it is
// complete. A failure leaves no file behind, and a file that was there
// stays as it was.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QPagedPaintDevice;

// Why a file cannot be written to `pad`, as one Dutch line; empty when it
// can. Asked before any work is done. `voorbeeld` is a file name that the
// line gives when `pad` is a folder ("blad.pdf").
QString WaaromNietTeSchrijven(const QString& pad, bool overschrijven, const QString& voorbeeld);

// Writes the bytes; the line that says what failed, or nothing.
QString SchrijfHeel(const QString& pad, const QByteArray& inhoud);

// Writes a PDF of A4 pages, portrait and without margins (the pages place
// everything themselves), drawn by `teken`, which is false when it could
// not paint. The line that says what failed, or nothing.
QString SchrijfA4Pdf(const QString& pad, const QString& titel,
                     const std::function<bool(QPagedPaintDevice&)>& teken);
