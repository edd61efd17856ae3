// The built-in set of nine cards, reading a set from a JSON file or from
// standard input, writing it to a file.
#include "mKartensatz.h"

#include "mDateiname.h"
#include "mGanzSchreiben.h"
#include "mStandardkanaele.h"
#include "mSystemfehler.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The texts of this file, in the context Kartensatz of the translations.
struct TText {
    Q_DECLARE_TR_FUNCTIONS(Kartensatz)
};

constexpr int32_t Kopf = 1;
constexpr int32_t Fuss = 0;

// Figure and half on sides left, top, right, bottom in orientation 0.
constexpr TKartensatz Standard{{{
    {{{0, Kopf}, {1, Fuss}, {3, Fuss}, {2, Kopf}}},  // 0
    {{{2, Kopf}, {0, Fuss}, {3, Fuss}, {1, Kopf}}},  // 1
    {{{3, Kopf}, {1, Fuss}, {0, Fuss}, {1, Kopf}}},  // 2
    {{{0, Kopf}, {3, Kopf}, {1, Fuss}, {2, Fuss}}},  // 3
    {{{3, Kopf}, {0, Fuss}, {1, Fuss}, {2, Kopf}}},  // 4
    {{{0, Fuss}, {2, Fuss}, {1, Kopf}, {3, Kopf}}},  // 5
    {{{3, Kopf}, {1, Fuss}, {2, Fuss}, {0, Kopf}}},  // 6
    {{{2, Kopf}, {0, Fuss}, {3, Fuss}, {0, Kopf}}},  // 7
    {{{2, Kopf}, {1, Fuss}, {0, Fuss}, {3, Kopf}}},  // 8
}}};

// A set takes under 1 KiB; anything above this is the wrong file. One byte
// more is read to tell a file of exactly this size from a longer one.
constexpr qint64 Hoechstgroesse = 64 * 1024;

// One edge, [figure, "Kopf" | "Fuss"], or null where offen allows it; an
// empty string when it is good.
QString kanteLesen(const QJsonValue& wert, std::optional<TKantenbild>& kante, bool offen)
{
    if (offen && wert.isNull()) {
        kante.reset();
        return {};
    }
    const QJsonArray paar = wert.toArray();
    if (!wert.isArray() || paar.size() != 2)
        return offen ? TText::tr("erwartet wird [Figur, \"Kopf\" oder \"Fuss\"] oder null für eine offene Seite")
                     : TText::tr("erwartet wird [Figur, \"Kopf\" oder \"Fuss\"]");
    const double zahl = paar[0].toDouble();
    if (!paar[0].isDouble() || std::trunc(zahl) != zahl)
        return TText::tr("die Figur muss eine ganze Zahl von 0 bis 3 sein");
    if (zahl < 0 || zahl > 3)
        return TText::tr("die Figur %1 liegt nicht zwischen 0 und 3").arg(zahl);
    // "Fuß" as the German spelling writes it is the same half.
    const QString haelfte = paar[1].toString() == QStringLiteral("Fuß") ? QLatin1String(kopfFuss(Fuss)) : paar[1].toString();
    if (!paar[1].isString() || (haelfte != QLatin1String(kopfFuss(Kopf)) && haelfte != QLatin1String(kopfFuss(Fuss))))
        return TText::tr("die Hälfte muss \"Kopf\" oder \"Fuss\" sein, nicht %1")
            .arg(QString::fromUtf8(QJsonDocument(QJsonArray{paar[1]}).toJson(QJsonDocument::Compact)).mid(1).chopped(1));
    kante = TKantenbild{static_cast<int32_t>(zahl), haelfte == QLatin1String(kopfFuss(Kopf)) ? Kopf : Fuss};
    return {};
}

// What QJsonDocument found wrong, in the program's language.
QString syntaxfehler(QJsonParseError::ParseError fehler)
{
    switch (fehler) {
    case QJsonParseError::UnterminatedObject: return TText::tr("ein Objekt ist nicht mit „}“ geschlossen, oder ein Komma fehlt");
    case QJsonParseError::MissingNameSeparator: return TText::tr("Doppelpunkt fehlt");
    case QJsonParseError::UnterminatedArray: return TText::tr("eine Liste ist nicht mit „]“ geschlossen, oder ein Komma fehlt");
    case QJsonParseError::MissingValueSeparator: return TText::tr("Komma fehlt");
    case QJsonParseError::IllegalValue: return TText::tr("ungültiger Wert");
    case QJsonParseError::TerminationByNumber: return TText::tr("der Text endet mitten in einer Zahl");
    case QJsonParseError::IllegalNumber: return TText::tr("ungültige Zahl");
    case QJsonParseError::IllegalEscapeSequence: return TText::tr("ungültige Folge nach „\\“");
    case QJsonParseError::IllegalUTF8String: return TText::tr("kein gültiges UTF-8");
    case QJsonParseError::UnterminatedString: return TText::tr("eine Zeichenkette ist nicht mit „\"“ geschlossen");
    case QJsonParseError::MissingObject: return TText::tr("nach einem Komma fehlt ein Wert");
    case QJsonParseError::DeepNesting: return TText::tr("zu tief verschachtelt");
    case QJsonParseError::DocumentTooLarge: return TText::tr("zu groß");
    case QJsonParseError::GarbageAtEnd: return TText::tr("nach dem Ende folgt noch etwas");
    default: return TText::tr("Fehler %1").arg(static_cast<int>(fehler));
    }
}

// Line and column (both from 1, the column in characters) of a byte offset.
QString stelle(const QByteArray& inhalt, qsizetype versatz)
{
    const QByteArray davor = inhalt.left(versatz);
    const qsizetype zeilenanfang = davor.lastIndexOf('\n') + 1;
    return TText::tr("Zeile %1, Spalte %2")
        .arg(davor.count('\n') + 1)
        .arg(QString::fromUtf8(davor.mid(zeilenanfang)).size() + 1);
}

}  // namespace

const TKartensatz& TKartensatz::standard() { return Standard; }

QString TKartensatz::anzeigename(const QString& datei)
{
    return datei == QLatin1String("-") ? TText::tr("Standardeingabe") : lesbar(datei);
}

std::optional<TKartensatz> TKartensatz::laden(const QString& datei, QString& fehler)
{
    const std::optional<TVorgabe> vorgabe = lesen(datei, fehler, false);
    if (!vorgabe)
        return std::nullopt;
    TKartensatz satz;
    for (int32_t k = 0; k < 9; ++k)
        for (int32_t s = 0; s < 4; ++s)
            satz.Karten[k][s] = *(*vorgabe)[k][s];
    return satz;
}

std::optional<TVorgabe> TKartensatz::vorgabeLaden(const QString& datei, QString& fehler) { return lesen(datei, fehler, true); }

std::optional<TVorgabe> TKartensatz::lesen(const QString& datei, QString& fehler, bool offeneSeiten)
{
    const QString kopf = TText::tr("Kartendatei „%1“: ").arg(anzeigename(datei));
    const bool eingabe = datei == QLatin1String("-");
    if (eingabe && standardkanalGeschlossen(STDIN_FILENO)) {
        fehler = kopf + TText::tr("kann nicht gelesen werden (%1).").arg(geschlossenText(STDIN_FILENO));
        return std::nullopt;
    }
    // Opened by the name's own bytes (mDateiname), which QFile would not keep.
    QFile f;
    errno = 0;
    const int nummer = eingabe ? STDIN_FILENO : ::open(dateinameBytes(datei).constData(), O_RDONLY | O_CLOEXEC);
    const bool offen =
        nummer >= 0 && f.open(nummer, QIODevice::ReadOnly, eingabe ? QFileDevice::DontCloseHandle : QFileDevice::AutoCloseHandle);
    if (!offen) {
        fehler = kopf + TText::tr("kann nicht gelesen werden (%1).").arg(dateifehlerText(f, errno));
        return std::nullopt;
    }
    // Devices and pipes report no size, so the read itself is bounded; a
    // pipe may hand over its bytes in pieces.
    QByteArray inhalt;
    errno = 0;
    while (inhalt.size() <= Hoechstgroesse) {
        const QByteArray stueck = f.read(Hoechstgroesse + 1 - inhalt.size());
        if (stueck.isEmpty())
            break;
        inhalt += stueck;
    }
    if (inhalt.size() > Hoechstgroesse) {
        fehler = kopf + TText::tr("größer als 64 KiB; ein Kartensatz braucht weniger als 1 KiB. "
                                       "Ist es die richtige Datei?");
        return std::nullopt;
    }
    if (f.error() != QFileDevice::NoError) {
        fehler = kopf + TText::tr("kann nicht gelesen werden (%1).").arg(dateifehlerText(f, errno));
        return std::nullopt;
    }
    if (inhalt.trimmed().isEmpty()) {
        fehler = kopf + TText::tr("die Datei ist leer.");
        return std::nullopt;
    }
    QJsonParseError syntax;
    const QJsonDocument dokument = QJsonDocument::fromJson(inhalt, &syntax);
    // Qt reads only an object or a list as a whole document: a lone value
    // (null, 42, "abc") is valid JSON, but not what a card file holds.
    const bool einzelwert = syntax.error != QJsonParseError::NoError && QJsonDocument::fromJson("[" + inhalt + "]").isArray();
    if (syntax.error != QJsonParseError::NoError && !einzelwert) {
        // Qt's offset lies behind the character at fault.
        fehler = kopf + TText::tr("kein gültiges JSON: %1, %2.")
                            .arg(stelle(inhalt, std::max<qsizetype>(syntax.offset - 1, 0)), syntaxfehler(syntax.error));
        return std::nullopt;
    }
    const QJsonValue karten = dokument.object().value(QLatin1String("karten"));
    if (!dokument.isObject() || !karten.isArray()) {
        fehler = kopf + TText::tr("erwartet wird ein Objekt {\"karten\": [ … ]} mit einer Liste von Karten.");
        return std::nullopt;
    }
    const QJsonArray liste = karten.toArray();
    if (liste.size() != 9) {
        fehler = kopf + TText::tr("%1 Karten statt 9.").arg(liste.size());
        return std::nullopt;
    }
    TVorgabe satz;
    for (int32_t k = 0; k < 9; ++k) {
        const QJsonArray seiten = liste[k].toArray();
        if (!liste[k].isArray() || seiten.size() != 4) {
            fehler = kopf + TText::tr("Karte %1: erwartet wird eine Liste von 4 Seiten, gefunden %2.")
                                .arg(k)
                                .arg(liste[k].isArray() ? TText::tr("%1 Seiten").arg(seiten.size())
                                                        : TText::tr("keine Liste"));
            return std::nullopt;
        }
        for (int32_t s = 0; s < 4; ++s) {
            const QString falsch = kanteLesen(seiten[s], satz[k][s], offeneSeiten);
            if (!falsch.isEmpty()) {
                fehler = kopf + TText::tr("Karte %1, Seite %2 (%3): %4.")
                                    .arg(k)
                                    .arg(s)
                                    .arg(TText::tr(Seitennamen[s]), falsch);
                return std::nullopt;
            }
        }
    }
    return satz;
}

QByteArray TKartensatz::json() const
{
    QByteArray text = "{\"karten\": [\n";
    for (int32_t k = 0; k < 9; ++k) {
        text += "  [";
        for (int32_t s = 0; s < 4; ++s) {
            const TKantenbild& kante = Karten[k][s];
            text += QByteArray("[") + QByteArray::number(kante.Figur) + ", \"" + kopfFuss(kante.Haelfte) + "\"]"
                    + (s < 3 ? ", " : "");
        }
        text += k < 8 ? "],\n" : "]\n";
    }
    return text + "]}\n";
}

bool TKartensatz::speichern(const QString& datei, QString& fehler) const
{
    const QByteArray inhalt = json();
    QString grund;
    if (ganzSchreiben(datei, [&inhalt](QIODevice& d) { return d.write(inhalt) == inhalt.size(); }, grund))
        return true;
    fehler = TText::tr("Kartendatei „%1“ kann nicht geschrieben werden (%2). "
                            "Eine vorhandene Datei bleibt, wie sie war.")
                 .arg(zielname(datei), grund);
    return false;
}
