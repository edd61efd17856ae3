// Writing a file whole or not at all: card sets, printed pages, pictures,
// tables. What a save may replace: only a regular file (or nothing, then it
// is created); a symbolic link leads to its target, which is replaced, and
// the link stays. A character device, a named pipe, a socket or standard
// output is written to as a stream, and anything else is refused unchanged.
#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Writes through schreiben into a file beside datei and puts it in datei's
// place only when all of it is written, so a missing folder, a full disk or
// a crash leave an old file as it was. Where datei is a stream (above), or
// "-" for standard output, schreiben writes straight into it. schreiben
// returns false when it could not write everything. On a failure grund
// holds why, in the program's language.
bool ganzSchreiben(const QString& datei, const std::function<bool(QIODevice&)>& schreiben, QString& grund);

// Whether a save to datei goes to standard output: "-", or the very file,
// device or pipe standard output is (as /dev/stdout names it).
bool istStandardausgabe(const QString& datei);

// datei as messages name it: "Standardausgabe" (translated) for "-".
QString zielname(const QString& datei);
