// The texts of the system's failures, in the program's language.
#include "mSystemfehler.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

// Looks the number up in a fixed table from the front; a number without a row is put into the text
// itself, so the result is never empty. 0 has no row either and would give "Systemfehler 0", which
// is why dateifehlerText asks only with a number other than 0.
QString systemfehlerText(int fehler)
{
    // The rows hold the untranslated texts, since the table is built once while the language is
    // looked up at each call. The context in the macro must stay the same as the one given to
    // translate below, or the lookup finds no translation and the German text appears.
    static const struct {
        int nummer;
        const char* text;
    } Texte[] = {
        {ENOENT, QT_TRANSLATE_NOOP("Systemfehler", "die Datei oder der Ordner existiert nicht")},
        {EACCES, QT_TRANSLATE_NOOP("Systemfehler", "keine Berechtigung")},
        {EPERM, QT_TRANSLATE_NOOP("Systemfehler", "keine Berechtigung")},
        {EROFS, QT_TRANSLATE_NOOP("Systemfehler", "das Dateisystem ist nur lesbar")},
        {ENOSPC, QT_TRANSLATE_NOOP("Systemfehler", "auf dem Datenträger ist kein Platz mehr")},
        {EDQUOT, QT_TRANSLATE_NOOP("Systemfehler", "das Speicherkontingent ist erschöpft")},
        {EFBIG, QT_TRANSLATE_NOOP("Systemfehler", "die Datei würde zu groß")},
        {EISDIR, QT_TRANSLATE_NOOP("Systemfehler", "das ist ein Ordner")},
        {ENOTDIR, QT_TRANSLATE_NOOP("Systemfehler", "ein Teil des Pfades ist kein Ordner")},
        {ENAMETOOLONG, QT_TRANSLATE_NOOP("Systemfehler", "der Name ist zu lang")},
        {ELOOP, QT_TRANSLATE_NOOP("Systemfehler", "zu viele symbolische Verknüpfungen")},
        {EEXIST, QT_TRANSLATE_NOOP("Systemfehler", "die Datei existiert schon")},
        {EBUSY, QT_TRANSLATE_NOOP("Systemfehler", "die Datei ist belegt")},
        {ETXTBSY, QT_TRANSLATE_NOOP("Systemfehler", "die Datei ist belegt")},
        {EMFILE, QT_TRANSLATE_NOOP("Systemfehler", "zu viele offene Dateien")},
        {ENFILE, QT_TRANSLATE_NOOP("Systemfehler", "zu viele offene Dateien")},
        {ENOMEM, QT_TRANSLATE_NOOP("Systemfehler", "nicht genug Speicher")},
        {EIO, QT_TRANSLATE_NOOP("Systemfehler", "Ein- oder Ausgabefehler des Datenträgers")},
        {ENXIO, QT_TRANSLATE_NOOP("Systemfehler", "das Gerät ist nicht erreichbar")},
        {ENODEV, QT_TRANSLATE_NOOP("Systemfehler", "das Gerät ist nicht erreichbar")},
        {EXDEV, QT_TRANSLATE_NOOP("Systemfehler", "der Ordner liegt auf einem anderen Dateisystem")},
        {EINVAL, QT_TRANSLATE_NOOP("Systemfehler", "ungültiger Aufruf")},
        {EAGAIN, QT_TRANSLATE_NOOP("Systemfehler", "vorübergehend nicht verfügbar")},
        {EPIPE, QT_TRANSLATE_NOOP("Systemfehler", "die Gegenseite hat die Verbindung geschlossen")},
        {ESTALE, QT_TRANSLATE_NOOP("Systemfehler", "die Datei auf dem Netzlaufwerk ist nicht mehr gültig")},
    };
    for (const auto& t : Texte)
        if (t.nummer == fehler)
            return QCoreApplication::translate("Systemfehler", t.text);
    return QCoreApplication::translate("Systemfehler", "Systemfehler %1").arg(fehler);
}

// Tries three sources, the most exact first: the errno value, then the file's name, then the kind
// of error Qt has stored in f.
QString dateifehlerText(const QFileDevice& f, int fehler)
{
    // The caller must have saved errno right after the failed call, as later calls may overwrite
    // it; 0 means there is none.
    if (fehler != 0)
        return systemfehlerText(fehler);
    // Looks at the path as it is now, not as it was when the call failed.
    if (QFileInfo(f.fileName()).isDir())
        return systemfehlerText(EISDIR);
    switch (f.error()) {
    case QFileDevice::ReadError: return QCoreApplication::translate("Systemfehler", "Lesen fehlgeschlagen");
    case QFileDevice::WriteError: return QCoreApplication::translate("Systemfehler", "Schreiben fehlgeschlagen");
    case QFileDevice::ResourceError: return QCoreApplication::translate("Systemfehler", "zu wenig Speicher oder Platz");
    // Takes the table's text, so that a missing permission reads the same whether errno or Qt
    // reports it.
    case QFileDevice::PermissionsError: return systemfehlerText(EACCES);
    case QFileDevice::RenameError: return QCoreApplication::translate("Systemfehler", "die fertige Datei ließ sich nicht an ihren Platz bringen");
    // Also reached for OpenError and when f has no error stored.
    default: return QCoreApplication::translate("Systemfehler", "die Datei ließ sich nicht öffnen");
    }
}
