// The outcomes of the runs and the table of a comparison, in the program's language.
#include "mVergleichstext.h"

#include "mNamen.h"
#include "mSprache.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace {

// The texts of this file, in the context Vergleich of the translations.
struct TText {
    Q_DECLARE_TR_FUNCTIONS(Vergleich)
};

// Seconds as a person reads them: "850 µs", "12,3 ms", "4,56 s" ("12.3 ms" in English).
QString zeitText(double sekunden)
{
    const QLocale locale = sprachLocale();
    // The value picks the unit: 0.00085 is below 1e-3 and gives "850 µs", 0.0123 gives "12,3 ms"
    // with three significant digits.
    if (sekunden < 1e-3)
        return locale.toString(sekunden * 1e6, 'f', 0) + QStringLiteral(" µs");
    if (sekunden < 1)
        return locale.toString(sekunden * 1e3, 'g', 3) + QStringLiteral(" ms");
    return locale.toString(sekunden, 'g', 3) + QStringLiteral(" s");
}

// Rounds to a whole number, halves away from zero, so 2.5 reads as 3.
QString zahlText(double zahl) { return sprachLocale().toString(std::llround(zahl)); }

// One value, or for several runs the median and the span.
QString spannenText(const std::vector<double>& werte, QString (*text)(double))
{
    // Without values the cell stays empty and spanne is not asked for a median of nothing.
    if (werte.empty())
        return {};
    const TSpanne s = spanne(werte);
    if (werte.size() == 1)
        return text(s.Median);
    // text formats each of the three values by itself, so one span can mix units, such as "1,2 ms
    // (850 µs – 2,1 ms)".
    return QStringLiteral("%1 (%2 – %3)").arg(text(s.Median), text(s.Min), text(s.Max));
}

}  // namespace

QString ausgangText(TAusgang ausgang)
{
    switch (ausgang) {
    case TAusgang::Geloest: return TText::tr("gelöst");
    case TAusgang::ZielErreicht: return TText::tr("Ziel erreicht");
    case TAusgang::ZielVerfehlt: return TText::tr("Ziel verfehlt");
    case TAusgang::KeineLoesung: return TText::tr("keine Lösung");
    case TAusgang::Zeitlimit: return TText::tr("Zeitlimit");
    case TAusgang::Gestoppt: return TText::tr("gestoppt");
    case TAusgang::NichtGestartet: return TText::tr("nicht gestartet");
    // A run still going has no outcome and falls through to the empty string below.
    case TAusgang::Laeuft: break;
    }
    return {};
}

// The order must match the cells that vergleichTabelle puts into each row.
QStringList vergleichSpalten()
{
    return {TText::tr("Suche"), TText::tr("Ergebnis"),   TText::tr("Schritte"),
            TText::tr("Zeit"),  TText::tr("Schritte/s"), TText::tr("beste Tabelpoints")};
}

std::vector<QStringList> vergleichTabelle(const std::vector<TVergleichslauf>& laeufe)
{
    std::vector<QStringList> zeilen;
    // art is the index into Sucharten and also the key for artwerte and suchartName. Every kind of
    // search gets a row, even one without runs.
    for (int32_t art = 0; art < static_cast<int32_t>(Sucharten.size()); ++art) {
        const TArtwerte w = artwerte(laeufe, art);
        QStringList ergebnis;
        // The count stands before an outcome once more than one run has ended or w.offen() holds;
        // a single finished run reads just "gelöst".
        for (const auto& [a, n] : w.Ausgaenge)
            ergebnis << (w.Beendet > 1 || w.offen() ? QStringLiteral("%1× %2").arg(n).arg(ausgangText(a)) : ausgangText(a));
        // Running and waiting runs follow the outcomes, with a text of their own for one; a count
        // of zero adds nothing.
        if (w.Laufend)
            ergebnis << (w.Laufend == 1 ? TText::tr("1 läuft") : TText::tr("%1 laufen").arg(w.Laufend));
        if (w.Wartend)
            ergebnis << (w.Wartend == 1 ? TText::tr("1 wartet") : TText::tr("%1 warten").arg(w.Wartend));
        // Same order as vergleichSpalten: name, outcomes, steps, time, steps a second, best total.
        zeilen.push_back({suchartName(art), ergebnis.join(QStringLiteral(", ")),
                          spannenText(w.Schritte, zahlText), spannenText(w.Sekunden, zeitText),
                          spannenText(w.Raten, zahlText), spannenText(w.Beste, zahlText)});
    }
    return zeilen;
}
