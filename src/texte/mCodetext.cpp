// The messages of a code, and a card set read from a file or from a code.
#include "mCodetext.h"

#include <QCoreApplication>

namespace {

// The texts of this file, in the context Code of the translations.
struct TText {
    // The macro gives the struct a static tr() bound to that context, so the free functions below
    // can translate without being a QObject.
    Q_DECLARE_TR_FUNCTIONS(Code)
};

// The code without "oplin:" and blanks at its ends, as the messages quote it.
QString ohneSchema(QStringView text)
{
    // std::size counts the terminating null of the array, hence the minus one. The cut only moves
    // the view, and the text is copied once, in the return.
    if (istCodeangabe(text))
        text = text.mid(static_cast<qsizetype>(std::size(Codeschema) - 1));
    return text.trimmed().toString();
}

}  // namespace

QString codefehlerText(const TCodefehler& f)
{
    // The opening that codes share, quoted in several messages so that they follow the constants.
    const QString anfang = QLatin1String(Codekennung) + QLatin1Char(Codeversion);
    switch (f.Art) {
    // No fault leaves the switch and gives the empty text at the end.
    case TCodefehler::Keiner: break;
    case TCodefehler::KeinCode: return TText::tr("kein Rätselcode: ein Code beginnt mit „%1“").arg(anfang);
    case TCodefehler::FremdeVersion:
        return TText::tr("Zeichen %1: die Version „%2“ kennt dieses Programm nicht, es liest Codes „%3“")
            .arg(f.Stelle)
            .arg(f.Version)
            .arg(anfang);
    case TCodefehler::Zeichen:
        return TText::tr("Zeichen %1 ist kein gültiges Zeichen (ein Code hat Ziffern, Buchstaben außer U und Bindestriche)")
            .arg(f.Stelle);
    case TCodefehler::ZuKurz:
        return TText::tr("der Code ist zu kurz: %1 statt 24 Zeichen nach „%2“").arg(f.Anzahl).arg(anfang);
    case TCodefehler::ZuLang:
        return TText::tr("der Code ist zu lang: mit Zeichen %1 mehr als 24 Zeichen nach „%2“").arg(f.Stelle).arg(anfang);
    case TCodefehler::Pruefsumme: return TText::tr("die Prüfsumme stimmt nicht — vielleicht ein Tippfehler");
    case TCodefehler::Unmoeglich: return TText::tr("Zeichen %1 kann an dieser Stelle nicht stehen").arg(f.Stelle);
    }
    return {};
}

QString codeMeldung(QStringView text, const TCodefehler& fehler)
{
    // Both texts go into one arg call: a typed code containing "%2" is quoted as it stands and not
    // filled with the fault.
    return TText::tr("Code „%1“: %2.").arg(ohneSchema(text), codefehlerText(fehler));
}

std::optional<TKartensatz> kartenangabeLaden(const QString& angabe, QString& fehler)
{
    if (!istCodeangabe(angabe))
        return TKartensatz::laden(angabe, fehler);
    const TCodelesung gelesen = ausCode(angabe);
    // In this branch fehler is written only on a fault; after a good code it keeps what the caller
    // had in it.
    if (!gelesen.Satz)
        fehler = codeMeldung(angabe, gelesen.Fehler);
    return gelesen.Satz;
}

QString kartenangabeName(const QString& angabe)
{
    if (!istCodeangabe(angabe))
        return TKartensatz::anzeigename(angabe);
    const TCodelesung gelesen = ausCode(angabe);
    // A readable code is written anew from the set it gave, so different spellings of it get one
    // name. An unreadable one is quoted as typed, without a message.
    return TText::tr("Rätselcode %1").arg(gelesen.Satz ? code(*gelesen.Satz) : ohneSchema(angabe));
}
