// The texts of a prescription that cannot be completed.
#include "mVorgabetext.h"

#include "mKartensatz.h"
#include "mKopfUndFuss.h"
#include "mNamen.h"
#include "mSprache.h"

#include <QCoreApplication>

namespace {

// The texts of this file, in the context Vorgabe of the translations.
struct TText {
    Q_DECLARE_TR_FUNCTIONS(Vorgabe)
};

// "0", "0 und 3", "0, 3 und 5".
QString aufzaehlung(const QStringList& teile)
{
    // Also keeps an empty list away from back() below; it gives an empty string.
    if (teile.size() <= 1)
        return teile.join(QString());
    // All but the last are joined by commas: "0", "3", "5" become "0, 3" and "5", then "0, 3 und
    // 5".
    return TText::tr("%1 und %2").arg(teile.mid(0, teile.size() - 1).join(QStringLiteral(", ")), teile.back());
}

}  // namespace

QString seitenortText(const TSeitenort& o)
{
    // The side names are translated in the context Kartensatz, not in Vorgabe like the sentence
    // around them.
    return TText::tr("Karte %1 %2").arg(o.Karte).arg(QCoreApplication::translate("Kartensatz", Seitennamen[o.Seite]));
}

QString unmoeglichText(const TUnmoeglich& g, TStufe stufe)
{
    // The card numbers as text, used by the two cases below that name whole cards.
    QStringList karten;
    for (const int32_t k : g.Karten)
        karten << QString::number(k);
    switch (g.Art) {
    case TUnmoeglich::Paare:
        // Each arg fills the lowest placeholder left, so the calls must keep the order %1 to %5,
        // while a translation may place the numbers elsewhere in the sentence.
        return TText::tr("Köpfe und Füße reichen nicht: %1 hat %2 vorgegebene Köpfe und %3 Füße, und mit den %4 offenen "
                         "Seiten sind höchstens %5 der 12 Paare aus Kopf und Fuß einer Figur möglich, die eine Lösung braucht")
            .arg(figurName(g.Figur))
            .arg(g.Koepfe)
            .arg(g.Fuesse)
            .arg(g.Offen)
            .arg(g.Paarzahl);
    case TUnmoeglich::GleicheKarten:
        return TText::tr("die Karten %1 sind ganz vorgegeben und gleich (eine ist die andere gedreht): jede Lösung hätte "
                         "eine zweite mit ihnen vertauscht")
            .arg(aufzaehlung(karten));
    case TUnmoeglich::Symmetrisch:
        // Joined without a separator because one card is expected here; 3 and 5 would read as 35.
        return TText::tr("Karte %1 ist ganz vorgegeben und sieht gedreht gleich aus: jede Lösung hätte eine zweite mit ihr "
                         "gedreht")
            .arg(karten.join(QString()));
    // The braces end the life of seiten before the next case label, since a jump past its
    // initialisation would not compile.
    case TUnmoeglich::Unvereinbar: {
        QStringList seiten;
        for (const TSeitenort& o : g.Seiten)
            seiten << seitenortText(o);
        return TText::tr("in keiner Anordnung der Karten passen diese vorgegebenen Seiten zueinander: %1").arg(seiten.join(QStringLiteral(", ")));
    }
    case TUnmoeglich::Festgelegt:
        // No solution gets its own sentence; any other count is written out with the language's
        // digit grouping.
        if (g.Loesungen == 0)
            return TText::tr("alle Seiten sind vorgegeben, und der Satz hat keine Lösung");
        return TText::tr("alle Seiten sind vorgegeben, und der Satz hat %1 Lösungen bis auf Drehung des ganzen Feldes")
            .arg(sprachLocale().toString(static_cast<qlonglong>(g.Loesungen)));
    // The only reason that needs stufe: it sets the grade the set has against the one asked for.
    case TUnmoeglich::Ausserhalb:
        return TText::tr("alle Seiten sind vorgegeben, und der Satz hat Schwierigkeit %1, nicht %2").arg(g.Grad).arg(stufenname(stufe));
    }
    return {};
}

QString ergaenzungFehlerText(const TErgaenzung& e, TStufe stufe, double sekunden)
{
    // Without reasons the search itself ended without a result: sekunden above 0 means its time
    // ran out, 0 that it was stopped.
    if (e.Gruende.empty()) {
        // The insert brings its own leading space, so the sentence has no double space when any
        // difficulty will do and the insert is empty.
        const QString welche = stufe == TStufe::Beliebig ? QString() : TText::tr(" der Schwierigkeit %1").arg(stufenname(stufe));
        // Up to 15 significant digits write the limit as it was given: 2.5 as "2,5" and 10 as
        // "10", without trailing zeros.
        return sekunden > 0 ? TText::tr("Keine Ergänzung mit genau einer Lösung%1 in %2 s gefunden.")
                                  .arg(welche, sprachLocale().toString(sekunden, 'g', 15))
                            : TText::tr("Die Suche nach einer Ergänzung wurde abgebrochen.");
    }
    // One line for each reason follows; the full stop is added here because unmoeglichText leaves
    // it out.
    QString text = TText::tr("Die Vorgabe lässt sich nicht zu einem Satz mit genau einer Lösung ergänzen:");
    for (const TUnmoeglich& g : e.Gruende)
        text += QStringLiteral("\n– ") + unmoeglichText(g, stufe) + QLatin1Char('.');
    return text;
}
