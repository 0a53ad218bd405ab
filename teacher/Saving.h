// Files that the teacher's window writes (the series on the share, a
// launcher), whole or not at all: through a temporary file beside the old
// one that takes its name only once it is complete, so that a pupil
// computer that starts meanwhile reads the old file or the new one, never
// half of one, and a failure leaves the old file as it was. What fails is
// said in one Dutch sentence for the window.
#pragma once

#include <QByteArray>
#include <QString>

// Why `pad` cannot be written now; empty when it can. `wat` names the file
// for the teacher: "De reeks".
QString WaaromNietBewaren(const QString& pad, const QString& wat);

// Writes `inhoud` to `pad`; returns why it failed, or nothing.
QString BewaarVeilig(const QString& pad, const QByteArray& inhoud, const QString& wat);
