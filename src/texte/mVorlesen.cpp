// The words for the field as a screen reader reads it.
#include "mVorlesen.h"

#include "mEindeutig.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The texts of this file, in the context Vorlesen of the translations.
struct TText {
    Q_DECLARE_TR_FUNCTIONS(Vorlesen)
};

// The index is the side number: 0 left, 1 top, 2 right, 3 bottom, as nachbar counts them. The
// macro only marks the words for translation; tr looks them up at each use, so they follow a
// change of language.
const char* const Seitenworte[4] = {QT_TRANSLATE_NOOP("Vorlesen", "links"), QT_TRANSLATE_NOOP("Vorlesen", "oben"),
                                    QT_TRANSLATE_NOOP("Vorlesen", "rechts"), QT_TRANSLATE_NOOP("Vorlesen", "unten")};
// Indexed by the figure number of a side, 0 to 3.
const char* const Farbnamen[4] = {QT_TRANSLATE_NOOP("Vorlesen", "Gelb"), QT_TRANSLATE_NOOP("Vorlesen", "Rot"),
                                  QT_TRANSLATE_NOOP("Vorlesen", "Blau"), QT_TRANSLATE_NOOP("Vorlesen", "Grün")};

// The neighbour of pos on side s; -1 on the border.
int32_t nachbar(int32_t pos, int32_t seite)
{
    // Places count row by row from 0 to 8. Place 4 has the neighbours 3, 1, 5 and 7; place 2 has
    // none on its right, because 2 % 3 is 2.
    switch (seite) {
    case 0: return pos % 3 > 0 ? pos - 1 : -1;
    case 1: return pos >= 3 ? pos - 3 : -1;
    case 2: return pos % 3 < 2 ? pos + 1 : -1;
    default: return pos < 6 ? pos + 3 : -1;
    }
}

// The order of the two sides does not matter. Two heads of one figure do not fit, nor do a head
// and a foot of different figures.
bool kantenPassen(const TKantenbild& a, const TKantenbild& b) { return a.Figur == b.Figur && a.Haelfte != b.Haelfte; }

// Border sides count as fitting, so a corner card reaches at least 2 of 4.
int32_t passendeSeiten(const TFeldstand& feld, int32_t pos)
{
    int32_t n = 0;
    for (int32_t s = 0; s < 4; ++s)
        n += seitePasst(feld, pos, s);
    return n;
}

// Takes quarter turns: 3 reads as "um 270° gedreht".
QString drehung(int32_t drehung)
{
    return drehung == 0 ? TText::tr("ungedreht") : TText::tr("um %1° gedreht").arg(90 * drehung);
}

QString seitenPassen(int32_t n) { return TText::tr("%1 von 4 Seiten passen").arg(n); }

// Counts each contact between two cards once and leaves the border out, so the result is not the
// sum of passendeSeiten, where an inner contact counts for both its cards.
int32_t passendeBeruehrungen(const TFeldstand& feld)
{
    int32_t n = 0;
    for (const TBeruehrung& b : Beruehrungen)
        n += kantenPassen(feld[b.A].Kanten[b.seiteA()], feld[b.B].Kanten[b.seiteB()]);
    return n;
}

QString beruehrungenPassen(const TFeldstand& feld)
{
    return TText::tr("%1 von 12 Berührungen passen.").arg(passendeBeruehrungen(feld));
}

}  // namespace

bool seitePasst(const TFeldstand& feld, int32_t pos, int32_t seite)
{
    const int32_t n = nachbar(pos, seite);
    // The border is tested first, since feld[-1] would be read otherwise. The neighbour touches
    // with its opposite side: the right side 2 meets its left side 0, the bottom side 3 its top
    // side 1.
    return n < 0 || kantenPassen(feld[pos].Kanten[seite], feld[n].Kanten[(seite + 2) % 4]);
}

QString platzText(const TFeldstand& feld, int32_t pos, bool fest, bool tipp)
{
    const TKartenstand& karte = feld[pos];
    QStringList teile{TText::tr("Platz %1: Karte %2, %3").arg(pos).arg(karte.Nummer).arg(drehung(karte.Drehung))};
    for (int32_t s = 0; s < 4; ++s) {
        const TKantenbild& k = karte.Kanten[s];
        // The border has to be asked before seitePasst, which returns true there as well and would
        // make it read "passt".
        const QString passt = nachbar(pos, s) < 0   ? TText::tr("am Rand")
                              : seitePasst(feld, pos, s) ? TText::tr("passt")
                                                         : TText::tr("passt nicht");
        // One arg call with all four texts fills the placeholders in a single pass, so an inserted
        // text is not searched for further ones. The mask & 3 keeps the index within the four
        // colour names.
        teile << TText::tr("%1 %2 %3, %4")
                     .arg(seitenwort(s), k.Haelfte == 1 ? TText::tr("Kopf") : TText::tr("Fuß"),
                          TText::tr(Farbnamen[k.Figur & 3]), passt);
    }
    teile << seitenPassen(passendeSeiten(feld, pos));
    if (fest)
        teile << TText::tr("festgehalten");
    if (tipp)
        teile << TText::tr("vom Tipp markiert");
    return teile.join(QStringLiteral("; "));
}

QString seitenwort(int32_t seite) { return TText::tr(Seitenworte[seite]); }

// Rows and columns are spoken from 1, places from 0: place 5 is "Reihe 2, Spalte 3".
QString reiheUndSpalte(int32_t pos) { return TText::tr("Reihe %1, Spalte %2").arg(pos / 3 + 1).arg(pos % 3 + 1); }

QString platzBeschreibung(const TFeldstand& feld, int32_t pos, bool fest, bool tipp, bool gewaehlt)
{
    QString text = platzText(feld, pos, fest, tipp) + QStringLiteral("; ") + reiheUndSpalte(pos);
    if (gewaehlt)
        text += QStringLiteral("; ") + TText::tr("ausgewählt");
    return text;
}

// fest holds one bit for each place, bit 0 for place 0; platzText takes the same fact as a bool
// for its one place.
QString feldText(const TFeldstand& feld, uint32_t fest)
{
    QStringList reihen;
    for (int32_t r = 0; r < 3; ++r) {
        QStringList plaetze;
        // Row r covers the places 3r to 3r + 2, so the middle row has 3, 4 and 5.
        for (int32_t pos = 3 * r; pos < 3 * r + 3; ++pos) {
            QString platz = TText::tr("Platz %1 Karte %2, %3, %4")
                                .arg(pos)
                                .arg(feld[pos].Nummer)
                                .arg(drehung(feld[pos].Drehung), seitenPassen(passendeSeiten(feld, pos)));
            // The shift binds before the &: with fest = 16 only place 4 is held.
            if (fest >> pos & 1)
                platz += TText::tr(", festgehalten");
            plaetze << platz;
        }
        reihen << TText::tr("Reihe %1: %2.").arg(r + 1).arg(plaetze.join(QStringLiteral("; ")));
    }
    reihen << beruehrungenPassen(feld);
    return reihen.join(QLatin1Char(' '));
}

// Uses the same table and the same comparison as passendeBeruehrungen, so the contacts read as
// "passt" add up to the number in the closing sentence.
QString beruehrungenText(const TFeldstand& feld)
{
    QStringList teile;
    for (const TBeruehrung& b : Beruehrungen)
        teile << TText::tr("Platz %1 und %2: %3")
                     .arg(b.A)
                     .arg(b.B)
                     .arg(kantenPassen(feld[b.A].Kanten[b.seiteA()], feld[b.B].Kanten[b.seiteB()]) ? TText::tr("passt")
                                                                                                  : TText::tr("passt nicht"));
    return teile.join(QStringLiteral("; ")) + QStringLiteral(". ") + beruehrungenPassen(feld);
}
