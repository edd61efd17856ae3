// Writing a file whole or not at all: card sets, printed pages, pictures.
#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Writes through schreiben into a file beside datei and puts it in datei's
// place only when all of it is written, so a missing folder, a full disk or
// a crash leave an old file as it was. schreiben returns false when it could
// not write everything. On a failure grund holds why, in German.
bool ganzSchreiben(const QString& datei, const std::function<bool(QIODevice&)>& schreiben, QString& grund);
