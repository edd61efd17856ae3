// Failures of the system in the user's language: what a message says when
// opening, reading or writing a file failed, instead of the C library's
// English text.
#pragma once

#include <QString>

class QFileDevice;

// The reason behind an errno value, e.g. "das Dateisystem ist nur lesbar";
// a number no table knows as "Systemfehler N".
QString systemfehlerText(int fehler);

// Why f failed: from fehler, the errno that the failed call left, where
// there is one; else from f itself (a folder where a file was meant, or the
// kind of failure Qt reports).
QString dateifehlerText(const QFileDevice& f, int fehler);
