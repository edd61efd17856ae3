// The texts of the single changes.
#include "mEindeutigtext.h"

#include "mKopfUndFuss.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The texts of this file, in the context Eindeutig of the translations.
struct TText {
    Q_DECLARE_TR_FUNCTIONS(Eindeutig)
};

}  // namespace

QString aenderungText(const TKartensatz& satz, const TAenderung& a)
{
    // A contact's two sides: one figure, the halves of the first side and then of the second.
    const std::vector<TStelle>& stellen = a.Stellen;
    const auto kanten = [&stellen](const auto& kante) {
        QString text = figurName(kante(stellen.front()).Figur);
        for (const TStelle& s : stellen)
            text += (&s == &stellen.front() ? QStringLiteral(" ") : TText::tr(" und "))
                    + QLatin1String(kopfFuss(kante(s).Haelfte));
        return text;
    };
    QStringList seiten;
    for (const TStelle& s : stellen)
        seiten << TText::tr("Karte %1 %2").arg(s.Karte).arg(QCoreApplication::translate("Kartensatz", Seitennamen[s.Seite]));
    return TText::tr("%1: %2 statt %3")
        .arg(seiten.join(TText::tr(" und ")), kanten([](const TStelle& s) { return s.Neu; }),
             kanten([&satz](const TStelle& s) { return satz.Karten[s.Karte][s.Seite]; }));
}

QString vorschlagText(const TKartensatz& satz, const TVorschlag& v)
{
    return TText::tr("%1 – Schwierigkeit %2").arg(aenderungText(satz, v.Aenderung)).arg(v.Schwierigkeit.Grad);
}

QString schrittText(const TKartensatz& satz, const TSchritt& s)
{
    const QString danach = s.Loesungen == 1 ? TText::tr("1 Lösung danach") : TText::tr("%1 Lösungen danach").arg(s.Loesungen);
    if (s.Schwierigkeit)
        return TText::tr("%1 – %2, Schwierigkeit %3").arg(aenderungText(satz, s.Aenderung), danach).arg(s.Schwierigkeit->Grad);
    return TText::tr("%1 – %2").arg(aenderungText(satz, s.Aenderung), danach);
}
