// Reading a field and held cards from the command line's text.
#include "mFeldtext.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <utility>

namespace {

// The texts of this file, in the context Feldtext of the translations.
struct TText {
    Q_DECLARE_TR_FUNCTIONS(Feldtext)
};

// A number as written, checked against 0..bis; too long to read counts as out of range.
bool imBereich(const QString& zahl, int32_t bis)
{
    bool ok = false;
    const int32_t wert = zahl.toInt(&ok);
    return ok && wert >= 0 && wert <= bis;
}

// Reads the card/orientation pairs of one option and remembers where each
// card was given, so that a card given twice is named with both positions.
class TLagenleser {
public:
    // option: "feld" or "fest", as the messages name it; doppelt: the message
    // for a card given twice, with the card and its two positions.
    TLagenleser(const char* option, QString doppelt) : Option(QLatin1String(option)), Doppelt(std::move(doppelt))
    {
        PlatzVon.fill(-1);
    }

    // The card and orientation captured at index ab and ab + 1 of m, given
    // for position p.
    std::optional<TLage> lies(const QRegularExpressionMatch& m, int32_t ab, int32_t p, QString& fehler)
    {
        const QString karte = m.captured(ab), drehung = m.captured(ab + 1);
        if (!imBereich(karte, 8)) {
            fehler = TText::tr("--%1: Karte %2 an Platz %3 gibt es nicht, die Karten sind 0 bis 8.").arg(Option, karte).arg(p);
            return std::nullopt;
        }
        if (!imBereich(drehung, 3)) {
            fehler = TText::tr("--%1: Lage %2 an Platz %3 gibt es nicht, die Lagen sind 0 bis 3.").arg(Option, drehung).arg(p);
            return std::nullopt;
        }
        const TLage lage{karte.toInt(), drehung.toInt()};
        if (PlatzVon[lage.Karte] >= 0) {
            fehler = Doppelt.arg(lage.Karte).arg(PlatzVon[lage.Karte]).arg(p);
            return std::nullopt;
        }
        PlatzVon[lage.Karte] = p;
        return lage;
    }

private:
    const QString Option;
    const QString Doppelt;
    std::array<int32_t, 9> PlatzVon;  // where each card was given, -1: not yet
};

}  // namespace

std::optional<TLoesung> feldAusText(const QString& text, QString& fehler)
{
    const QStringList paare = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (paare.size() != 9) {
        fehler = TText::tr("--feld braucht neun Paare Karte/Lage, eines je Platz, nicht %1.").arg(paare.size());
        return std::nullopt;
    }
    static const QRegularExpression paar(QStringLiteral("^(-?\\d+)/(-?\\d+)$"));
    TLagenleser leser("feld", TText::tr("--feld: Karte %1 liegt doppelt, an Platz %2 und an Platz %3."));
    TLoesung feld;
    for (int32_t p = 0; p < 9; ++p) {
        const QRegularExpressionMatch m = paar.match(paare[p]);
        if (!m.hasMatch()) {
            fehler = TText::tr("--feld: „%1“ an Platz %2 ist kein Paar Karte/Lage wie 2/3.").arg(paare[p]).arg(p);
            return std::nullopt;
        }
        const std::optional<TLage> lage = leser.lies(m, 1, p, fehler);
        if (!lage)
            return std::nullopt;
        feld[p] = *lage;
    }
    return feld;
}

std::optional<TFestgehalten> festAusText(const QString& text, QString& fehler)
{
    static const QRegularExpression angabe(QStringLiteral("^\\s*(-?\\d+)\\s*=\\s*(-?\\d+)/(-?\\d+)\\s*$"));
    TLagenleser leser("fest", TText::tr("--fest: Karte %1 ist zweimal festgehalten, an Platz %2 und an Platz %3."));
    TFestgehalten fest;
    for (const QString& teil : text.split(QLatin1Char(','))) {
        const QRegularExpressionMatch m = angabe.match(teil);
        if (!m.hasMatch()) {
            fehler = TText::tr("--fest: „%1“ ist keine Angabe Platz=Karte/Lage wie 4=2/3.").arg(teil.trimmed());
            return std::nullopt;
        }
        const QString platz = m.captured(1);
        if (!imBereich(platz, 8)) {
            fehler = TText::tr("--fest: Platz %1 gibt es nicht, die Plätze sind 0 bis 8.").arg(platz);
            return std::nullopt;
        }
        const int32_t p = platz.toInt();
        if (fest[p]) {
            fehler = TText::tr("--fest: Platz %1 ist zweimal angegeben.").arg(p);
            return std::nullopt;
        }
        fest[p] = leser.lies(m, 2, p, fehler);
        if (!fest[p])
            return std::nullopt;
    }
    return fest;
}
