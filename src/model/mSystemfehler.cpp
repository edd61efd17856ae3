// The German texts of the system's failures.
#include "mSystemfehler.h"

#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

QString systemfehlerText(int fehler)
{
    static const struct {
        int nummer;
        const char* text;
    } Texte[] = {
        {ENOENT, "die Datei oder der Ordner existiert nicht"},
        {EACCES, "keine Berechtigung"},
        {EPERM, "keine Berechtigung"},
        {EROFS, "das Dateisystem ist nur lesbar"},
        {ENOSPC, "auf dem Datenträger ist kein Platz mehr"},
        {EDQUOT, "das Speicherkontingent ist erschöpft"},
        {EFBIG, "die Datei würde zu groß"},
        {EISDIR, "das ist ein Ordner"},
        {ENOTDIR, "ein Teil des Pfades ist kein Ordner"},
        {ENAMETOOLONG, "der Name ist zu lang"},
        {ELOOP, "zu viele symbolische Verknüpfungen"},
        {EEXIST, "die Datei existiert schon"},
        {EBUSY, "die Datei ist belegt"},
        {ETXTBSY, "die Datei ist belegt"},
        {EMFILE, "zu viele offene Dateien"},
        {ENFILE, "zu viele offene Dateien"},
        {ENOMEM, "nicht genug Speicher"},
        {EIO, "Ein- oder Ausgabefehler des Datenträgers"},
        {ENXIO, "das Gerät ist nicht erreichbar"},
        {ENODEV, "das Gerät ist nicht erreichbar"},
        {EXDEV, "der Ordner liegt auf einem anderen Dateisystem"},
        {EINVAL, "ungültiger Aufruf"},
        {EAGAIN, "vorübergehend nicht verfügbar"},
        {EPIPE, "die Gegenseite hat die Verbindung geschlossen"},
        {ESTALE, "die Datei auf dem Netzlaufwerk ist nicht mehr gültig"},
    };
    for (const auto& t : Texte)
        if (t.nummer == fehler)
            return QString::fromUtf8(t.text);
    return QStringLiteral("Systemfehler %1").arg(fehler);
}

QString dateifehlerText(const QFileDevice& f, int fehler)
{
    if (fehler != 0)
        return systemfehlerText(fehler);
    if (QFileInfo(f.fileName()).isDir())
        return systemfehlerText(EISDIR);
    switch (f.error()) {
    case QFileDevice::ReadError: return QStringLiteral("Lesen fehlgeschlagen");
    case QFileDevice::WriteError: return QStringLiteral("Schreiben fehlgeschlagen");
    case QFileDevice::ResourceError: return QStringLiteral("zu wenig Speicher oder Platz");
    case QFileDevice::PermissionsError: return systemfehlerText(EACCES);
    case QFileDevice::RenameError: return QStringLiteral("die fertige Datei ließ sich nicht an ihren Platz bringen");
    default: return QStringLiteral("die Datei ließ sich nicht öffnen");
    }
}
