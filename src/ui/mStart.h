// Program start: Qt's own texts in German, and a quiet standard error for
// runs without a window.
#pragma once

#include <QDir>
#include <QString>

// Installs Qt's German translations (qtbase_de from Qt's translations folder)
// whatever the system language, as the program's own texts are German too.
// Call it with the application object alive and before any translator that
// is to take precedence. Returns false when the translations are not there.
bool qtAufDeutsch();

// Without XDG_RUNTIME_DIR, Qt warns on standard error and falls back on a
// folder of its own. For a run without a window this sets it to a private
// folder (mode 0700) of this user in basis, the temporary folder unless
// given, created when missing. Call it before the application object exists.
// Returns the folder, empty when the variable was set already or no private
// folder could be had (then nothing changes).
QString laufzeitordnerAnlegen(const QString& basis = QDir::tempPath());
