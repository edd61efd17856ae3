// File names as the system has them: bytes. A name from the command line
// need not be UTF-8 (a file made under Latin-1, "k\xe4rten.json"); read
// into a QString the usual way its odd bytes would become U+FFFD, and the
// file opened or created would be another one. Here each byte that is no
// part of valid UTF-8 becomes one character of its own (U+DC80 to U+DCFF,
// which valid UTF-8 never yields), and back again, so a name keeps its bytes.
#pragma once

#include <QByteArray>
#include <QString>

// An argument of the program as text, every odd byte kept.
QString ausBytes(const QByteArray& bytes);

// The bytes of a name made by ausBytes, or of any other text (as UTF-8).
QByteArray dateinameBytes(const QString& name);

// Whether name has such a kept byte, which Qt's own file classes cannot open.
bool hatFremdeBytes(const QString& name);

// name for a message: each kept byte as \xNN, as bash's $'…' writes it.
QString lesbar(const QString& name);
