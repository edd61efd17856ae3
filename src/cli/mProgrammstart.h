// What each of the program's starts does: the arguments as bytes, the
// language of --sprache, standard output that reports a failed write, and
// handing a call on to the program that draws (the window, the PDF), so that
// the command line itself maps no library for pictures or widgets.
#pragma once

#include "mKommandozeile.h"

#include <QStringList>
#include <QTextStream>

#include <functional>

// The arguments as the system gave them: a file's name keeps its bytes.
QStringList argumenteAus(int argc, char** argv);

// The language of --sprache, with the application object alive: the
// translator needs one. The call was read before; a fault is read once more,
// so that its message comes in the language chosen before the fault.
void spracheAnwenden(TAufruf& aufruf, const QStringList& argumente);

// Runs a call that writes its result to standard output, faults to
// standard error. Returns the call's exit code, or 2 with the reason when
// writing the result failed (a full disk, a closed pipe).
int mitStandardausgabe(const std::function<int(QTextStream& aus, QTextStream& fehler)>& aufruf);

// The programs a call is handed to: "oplin-fenster" (the window) and
// "oplin-pdf" (--pdf). They lie where the installation puts them (a folder
// of their own beside the program's, libexec/oplin) or beside the program
// (the build tree).
QString teilprogramm(const QString& name);

// Replaces this process by the program name, with the same arguments, the
// same environment and the same descriptors. Returns only when that fails:
// exit code 2 after a message on standard error in the language of the call.
int teilprogrammAusfuehren(const QString& name, int argc, char** argv, TAufruf& aufruf);
