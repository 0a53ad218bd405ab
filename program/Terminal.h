// What the program says at a terminal: its lines on standard output and
// standard error, and its exit statuses.
#pragma once

#include <QString>
#include <cstdio>

// The exit statuses: the window was closed, the sheet was written, help or
// the version was shown; the window cannot be opened; a command line or
// input that cannot be carried out, of which nothing was written.
inline constexpr int kGelukt = 0;
inline constexpr int kGeenVenster = 1;
inline constexpr int kVerkeerdeOpdracht = 2;

// A line for standard error, after the program's name.
QString Meldregel(const QString& tekst);

// Writes a text to standard output or standard error as the terminal
// reads it.
void SchrijfNaar(std::FILE* stroom, const QString& tekst);
