// A quiet standard error for runs without a window: the runtime folder Qt
// asks for outside a desktop session.
#pragma once

#include <QDir>
#include <QString>

// Without XDG_RUNTIME_DIR, Qt warns on standard error and falls back on a
// folder of its own. For a run without a window this sets it to a private
// folder (mode 0700) of this user in basis, the temporary folder unless
// given, created when missing. Call it before the application object exists.
// Returns the folder, empty when the variable was set already or no private
// folder could be had (then nothing changes).
QString laufzeitordnerAnlegen(const QString& basis = QDir::tempPath());
