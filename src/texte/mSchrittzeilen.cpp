// The lines of watched steps, made from the engine's values and the field.
#include "mSchrittzeilen.h"

#include "mNamen.h"
#include "mSprache.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The texts of this file, in the context Schritte of the translations.
struct TText {
    Q_DECLARE_TR_FUNCTIONS(Schritte)
};

using TArt = TSuchmaschine::TSchritt::TArt;

// Only marked for translation here; kantenName looks them up through TText, so the context in the
// marks must stay the same as the one in TText.
constexpr const char* Farben[4] = {QT_TRANSLATE_NOOP("Schritte", "gelb"), QT_TRANSLATE_NOOP("Schritte", "rot"),
                                   QT_TRANSLATE_NOOP("Schritte", "blau"), QT_TRANSLATE_NOOP("Schritte", "grün")};

// The cast picks one overload of toString, as int64_t is long on some platforms and long long on
// others.
QString zahl(int64_t n) { return sprachLocale().toString(static_cast<qlonglong>(n)); }

// Both helpers read the card that lies at the place now, after the step, not the one that lay
// there before it.
int32_t karte(const TFeldmodell& feld, int32_t platz) { return feld.getKarte(platz)->getNummer(); }
int32_t lage(const TFeldmodell& feld, int32_t platz) { return feld.getKarte(platz)->getDrehung(); }

// Why the card at platz does not fit: each side towards a laid card whose fits flag is clear.
QString passtNichtWeil(const TFeldmodell& feld, int32_t platz)
{
    // Places run row by row, three to a row, and are filled in that order, so only the left and
    // the upper neighbour can be in the way. For place 5 these are side 0 against side 2 of place
    // 4, and side 1 against side 3 of place 2. Column 0 has no left neighbour and row 0 no upper
    // one.
    QStringList gruende;
    const TKartenstand hier = feld.kartenstand(platz);
    if (platz % 3 > 0 && !hier.Passt[0])
        gruende << TText::tr("links %1 trifft %2")
                       .arg(kantenName(hier.Kanten[0]), kantenName(feld.kartenstand(platz - 1).Kanten[2]));
    if (platz >= 3 && !hier.Passt[1])
        gruende << TText::tr("oben %1 trifft %2")
                       .arg(kantenName(hier.Kanten[1]), kantenName(feld.kartenstand(platz - 3).Kanten[3]));
    return gruende.join(TText::tr(" und "));
}

// The search, and the turning strategy at work where one steps.
QString werIstEs(const TSuchmaschine::TSchritt& s)
{
    const bool drehend = s.Art == TArt::Gelegt || s.Art == TArt::Gedreht || s.Art == TArt::Eingestellt;
    // Only an Eingestellt step belongs to Autoturn, index 1; the other turning steps are those of
    // Bruteturn, index 0.
    const int32_t strategie = s.Art == TArt::Eingestellt ? 1 : 0;
    // A negative index means a turning strategy running without a search. It must be caught before
    // suchname, which indexes its table unchecked.
    if (s.Suche < 0)
        return drehstrategieName(strategie);
    if (s.Suche == 0 && drehend)
        return TText::tr("%1: Aufstellung %2").arg(suchname(0), zahl(s.Nummer));
    if (s.Suche == 2 && drehend)
        return TText::tr("%1: Schritt %2, %3").arg(suchname(2), zahl(s.Nummer), drehstrategieName(strategie));
    // Steps that do not turn get the bare name; where their line shows a step number, schrittZeile
    // adds it itself.
    return suchname(s.Suche);
}

// Where a placing search stands: the place, and whether it came back there.
QString ort(const TSuchmaschine::TSchritt& s)
{
    if (!s.Zurueck)
        return TText::tr("Platz %1").arg(s.Platz);
    // Platz is already the place returned to, so the one given up is the next: with Platz 3 the
    // text says that place 4 is done and the search is back at 3.
    return (s.Suche == 4 ? TText::tr("Platz %1 ist ausgeschöpft – zurück zu Platz %2")
                         : TText::tr("Platz %1 hat keine passende Karte mehr – zurück zu Platz %2"))
        .arg(s.Platz + 1)
        .arg(s.Platz);
}

QString zielText(const TSuchmaschine::TSchritt& s)
{
    return TText::tr("Summe %1 (Ziel %2)").arg(s.Summe).arg(s.Ziel);
}

}  // namespace

QString kantenName(TKantenbild kante)
{
    // The mask keeps the index within the four colours: figure 6 gives 6 & 3 = 2, "blau".
    return TText::tr("%1 %2").arg(kante.Haelfte == 1 ? TText::tr("Kopf") : TText::tr("Fuss"),
                                  TText::tr(Farben[kante.Figur & 3]));
}

QString schrittZeile(const TSuchmaschine::TSchritt& s, const TFeldmodell& feld)
{
    const QString wer = werIstEs(s);
    switch (s.Art) {
    case TArt::Keiner: break;
    case TArt::Gelegt: {
        // Only the brute force lists the cards, by place, since each of its arrangements lays them
        // anew; for other callers the line just marks the start of the turning.
        if (s.Suche == 0) {
            QStringList karten;
            for (int32_t p = 0; p < 9; ++p)
                karten << QString::number(karte(feld, p));
            return TText::tr("%1 gelegt (Karten %2), alle ungedreht – Summe %3.")
                .arg(wer, karten.join(QLatin1Char(' ')))
                .arg(s.Summe);
        }
        return TText::tr("%1 beginnt: alle Karten ungedreht – Summe %2.").arg(wer).arg(s.Summe);
    }
    case TArt::Gedreht:
        // Summe is the value after this turn, Beste the best so far, within the arrangement for
        // the brute force and within the bruteturn otherwise.
        return (s.Suche == 0 ? TText::tr("%1, Drehung %2: Platz %3 gedreht, jetzt Lage %4 – Summe %5, beste dieser "
                                         "Aufstellung %6.")
                             : TText::tr("%1, Drehung %2: Platz %3 gedreht, jetzt Lage %4 – Summe %5, beste dieses "
                                         "Bruteturns %6."))
            .arg(wer, zahl(s.Drehung))
            .arg(s.Platz)
            .arg(lage(feld, s.Platz))
            .arg(s.Summe)
            .arg(s.Beste);
    case TArt::Geprueft: {
        const QString was = TText::tr("%1: %2, Karte %3 in Lage %4")
                                .arg(wer, ort(s))
                                .arg(karte(feld, s.Platz))
                                .arg(lage(feld, s.Platz));
        // The order of the checks matters: a misfit ends the line first, then a fit at places 0 to
        // 7 names the next place, and only a fit at place 8 is a solution.
        if (!s.Passt)
            return TText::tr("%1 – passt nicht: %2.").arg(was, passtNichtWeil(feld, s.Platz));
        if (s.Platz < 8)
            return TText::tr("%1 – passt, weiter mit Platz %2.").arg(was).arg(s.Platz + 1);
        // For search 4 Beste carries the number of the solution found, not a sum.
        if (s.Suche == 4)
            return TText::tr("%1 – passt: Lösung %2 gefunden.").arg(was, zahl(s.Beste));
        return TText::tr("%1 – passt: alle neun Plätze belegt, gelöst.").arg(was);
    }
    case TArt::Hergeholt:
        // The exchange is already done, so the fetched card is read at Platz and the displaced one
        // at Platz2. If place 2 held card 5 and place 6 card 7, the line says card 7 came from
        // place 6 and card 5 went there.
        return (s.Suche == 4 ? TText::tr("%1: %2, nächste Karte: Karte %3 von Platz %4 hierher gelegt (Karte %5 dorthin).")
                             : TText::tr("%1: %2, nächste Karte: Karte %3 von Platz %4 hierher getauscht (Karte %5 "
                                         "dorthin)."))
            .arg(wer, ort(s))
            .arg(karte(feld, s.Platz))
            .arg(s.Platz2)
            .arg(karte(feld, s.Platz2));
    case TArt::Zurueckgelegt:
        // Equal places mean that the card tried was the place's own, so nothing was exchanged and
        // only its orientation is told.
        if (s.Platz2 == s.Platz)
            return TText::tr("%1: %2, Karte %3 fertig versucht, wieder in Lage %4.")
                .arg(wer, ort(s))
                .arg(karte(feld, s.Platz))
                .arg(lage(feld, s.Platz));
        // After the exchange back, the card tried lies at Platz2 again and the place's former card
        // at Platz, the reverse of Hergeholt.
        return TText::tr("%1: %2, Karte %3 fertig versucht, zurück auf Platz %4 in Lage %5 (Karte %6 wieder hierher).")
            .arg(wer, ort(s))
            .arg(karte(feld, s.Platz2))
            .arg(s.Platz2)
            .arg(lage(feld, s.Platz2))
            .arg(karte(feld, s.Platz));
    case TArt::Zufallsschritt:
        // Each arg fills the lowest marker left, so the calls must keep the order of the numbers;
        // sum and target arrive as one text, %9.
        return TText::tr("%1: Schritt %2: Plätze %3 und %4 getauscht und zufällig gedreht, Karte %5 in Lage %6 und "
                         "Karte %7 in Lage %8 – %9.")
            .arg(wer, zahl(s.Nummer))
            .arg(s.Platz)
            .arg(s.Platz2)
            .arg(karte(feld, s.Platz))
            .arg(lage(feld, s.Platz))
            .arg(karte(feld, s.Platz2))
            .arg(lage(feld, s.Platz2))
            .arg(zielText(s));
    case TArt::Neubeginn:
        return TText::tr("%1: Schritt %2 beginnt, wie jeder elfte, in der Ausgangslage – %3.")
            .arg(wer, zahl(s.Nummer), zielText(s));
    case TArt::Getauscht:
        // %3 and %4 stand twice in the text and one arg fills both, so seven values are enough.
        // The cards are read after the exchange, each at its new place.
        return TText::tr("%1: Schritt %2: Plätze %3 und %4 getauscht, Karte %5 nach Platz %3 und Karte %6 nach Platz %4 "
                         "– %7.")
            .arg(wer, zahl(s.Nummer))
            .arg(s.Platz)
            .arg(s.Platz2)
            .arg(karte(feld, s.Platz))
            .arg(karte(feld, s.Platz2))
            .arg(zielText(s));
    case TArt::Eingestellt:
        // The Passzahl is that of this one card in the orientation now set, while Summe comes from
        // the step.
        return TText::tr("%1, Durchgang %2: Platz %3, Einstellung %4 von 4: Lage %5 mit der eigenen Passzahl %6 – "
                         "Summe %7.")
            .arg(wer)
            .arg(s.Durchgang)
            .arg(s.Platz)
            .arg(s.Einstellung)
            .arg(lage(feld, s.Platz))
            .arg(feld.getKarte(s.Platz)->getPasszahl())
            .arg(s.Summe);
    }
    // Reached for Keiner; the cases above all return a line of their own.
    return {};
}
