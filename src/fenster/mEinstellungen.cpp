// The settings file: reading and checking every value, writing them all at once.
#include "mEinstellungen.h"

#include <QCoreApplication>

namespace {

// The texts of this file, in the context Einstellungen of the translations.
struct TText {
    Q_DECLARE_TR_FUNCTIONS(Einstellungen)
};

// The value of key if it has one of the right kind, else nothing.
std::optional<bool> wahrheit(const QSettings& s, const char* schluessel)
{
    // Compared as text because an INI file hands values back as strings, while a bool set in this
    // session turns into the same two words. Anything else, such as "1" or a missing key, gives
    // nothing instead of counting as false.
    const QVariant v = s.value(QLatin1String(schluessel));
    const QString text = v.toString();
    if (text == QLatin1String("true") || text == QLatin1String("false"))
        return text == QLatin1String("true");
    return std::nullopt;
}

// A number outside von..bis is dropped, not clamped: with 1..12, a stored 12 is kept and 13 gives
// nothing.
std::optional<int32_t> zahl(const QSettings& s, const char* schluessel, int32_t von, int32_t bis)
{
    bool ok = false;
    const int32_t z = s.value(QLatin1String(schluessel)).toString().toInt(&ok);
    // A failed toInt returns 0, which some ranges allow, so ok has to be tested as well as the
    // range.
    return ok && z >= von && z <= bis ? std::optional(z) : std::nullopt;
}

}  // namespace

// Takes over datei, which must not be null: it is used at once and by every method.
TEinstellungen::TEinstellungen(std::unique_ptr<QSettings> datei) : Datei(std::move(datei))
{
    Datei->setAtomicSyncRequired(true);  // a write takes the place of the old file whole, or leaves it
}

std::unique_ptr<TEinstellungen> TEinstellungen::programm()
{
    return std::make_unique<TEinstellungen>(
        std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("oplin"), QStringLiteral("oplin")));
}

TEinstellungswerte TEinstellungen::lesen(QString& fehler) const
{
    // Tested before any value is read, so a damaged file gives no values at all rather than a
    // mixture. Otherwise fehler is left untouched.
    if (Datei->status() != QSettings::NoError) {
        fehler = TText::tr("Die Einstellungen in „%1“ sind beschädigt und werden übergangen; "
                           "das Programm beginnt wie beim ersten Start.")
                     .arg(Datei->fileName());
        return {};
    }
    const QSettings& s = *Datei;
    TEinstellungswerte w;
    w.Nummer = wahrheit(s, "Ansicht/Nummer");
    w.Passzahl = wahrheit(s, "Ansicht/Passzahl");
    w.Seiten = wahrheit(s, "Ansicht/Seiten");
    w.Symbole = wahrheit(s, "Ansicht/Symbole");
    w.Farbfehlsichtig = wahrheit(s, "Ansicht/Farbfehlsichtig");
    w.Tempo = zahl(s, "Ansicht/Tempo", 0, 1000);
    w.Doublebuffered = wahrheit(s, "Optionen/Doublebuffered");
    w.Process = wahrheit(s, "Optionen/Processmessages");
    w.DoubleBuffered = wahrheit(s, "Optionen/DoubleBufferedAn");
    w.Algorithmus = zahl(s, "Suche/Algorithmus", 0, 4);
    w.Genauigkeit = zahl(s, "Suche/Genauigkeit", 1, 12);
    w.Drehalgorithmus = zahl(s, "Suche/Drehalgorithmus", 0, 1);
    w.LogAusgeklappt = wahrheit(s, "Fenster/LogAusgeklappt");
    // Only a value stored as a point converts; plain text does not. The point (0, 0) counts as no
    // position, while (0, 25) is kept.
    if (const QVariant lage = s.value(QStringLiteral("Fenster/Lage")); lage.canConvert<QPoint>() && !lage.toPoint().isNull())
        w.Fensterlage = lage.toPoint();
    w.Kartendatei = s.value(QStringLiteral("Karten/Datei")).toString();
    w.Zuletzt = s.value(QStringLiteral("Karten/Zuletzt")).toStringList();
    if (const QString sprache = s.value(QStringLiteral("Sprache")).toString();
        sprache == QLatin1String("de") || sprache == QLatin1String("en"))
        w.Sprache = sprache;
    return w;
}

void TEinstellungen::schreiben(const TEinstellungswerte& w)
{
    QSettings& s = *Datei;
    // Emptied first, so that a value now unset loses its old entry. Keys unknown to this method go
    // too.
    s.clear();
    // An empty optional writes no key, which lesen reads back as empty. The keys here must match
    // those in lesen.
    const auto setze = [&s](const char* schluessel, const auto& wert) {
        if (wert)
            s.setValue(QLatin1String(schluessel), *wert);
    };
    setze("Ansicht/Nummer", w.Nummer);
    setze("Ansicht/Passzahl", w.Passzahl);
    setze("Ansicht/Seiten", w.Seiten);
    setze("Ansicht/Symbole", w.Symbole);
    setze("Ansicht/Farbfehlsichtig", w.Farbfehlsichtig);
    setze("Ansicht/Tempo", w.Tempo);
    setze("Optionen/Doublebuffered", w.Doublebuffered);
    setze("Optionen/Processmessages", w.Process);
    setze("Optionen/DoubleBufferedAn", w.DoubleBuffered);
    setze("Suche/Algorithmus", w.Algorithmus);
    setze("Suche/Genauigkeit", w.Genauigkeit);
    setze("Suche/Drehalgorithmus", w.Drehalgorithmus);
    setze("Fenster/LogAusgeklappt", w.LogAusgeklappt);
    setze("Fenster/Lage", w.Fensterlage);
    if (!w.Kartendatei.isEmpty())
        s.setValue(QStringLiteral("Karten/Datei"), w.Kartendatei);
    if (!w.Zuletzt.isEmpty())
        s.setValue(QStringLiteral("Karten/Zuletzt"), w.Zuletzt);
    setze("Sprache", w.Sprache);
    // Writes now instead of at some later return to the event loop; the clearing and the new
    // values reach the file together.
    s.sync();
}

void TEinstellungen::loeschen()
{
    // The object stays usable: a later lesen finds no keys, and schreiben can fill the file again.
    Datei->clear();
    Datei->sync();
}
