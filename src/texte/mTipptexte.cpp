// The texts of the hint, the check, the score, the solved field and the held cards.
#include "mTipptexte.h"

#include <QCoreApplication>

#include <bit>

namespace {

// The texts of this file, in the context Tipp of the translations.
struct TText {
    Q_DECLARE_TR_FUNCTIONS(Tipp)
};

QString keineMitFesten() { return TText::tr("Mit den festgehaltenen Karten gibt es keine Lösung."); }

// The result without a placement.
QString ohneZug(const TTipp& tipp)
{
    switch (tipp.Ergebnis) {
    case TTipp::Geloest:
        return TText::tr("Das Rätsel ist gelöst.");
    case TTipp::Unloesbar:
        return TText::tr("Dieses Rätsel hat keine Lösung.");
    case TTipp::Setzen:
    case TTipp::KeineMitFesten:
        break;
    }
    return keineMitFesten();
}

// The placement as the move to make: whole sentences for each number of
// quarter turns, so that a translation can word each of them.
QString zugText(const TTipp& tipp)
{
    const int32_t drehungen = (tipp.Vierteldrehungen % 4 + 4) % 4;
    if (tipp.Von == tipp.Platz) {
        switch (drehungen) {
        case 1: return TText::tr("Karte %1 liegt schon auf Platz %2, drehe sie einmal nach rechts.");
        case 2: return TText::tr("Karte %1 liegt schon auf Platz %2, drehe sie zweimal nach rechts.");
        case 3: return TText::tr("Karte %1 liegt schon auf Platz %2, drehe sie dreimal nach rechts.");
        default: break;  // it would agree already: no hint names it
        }
    }
    switch (drehungen) {
    case 1: return TText::tr("Lege Karte %1 auf Platz %2 und drehe sie einmal nach rechts.");
    case 2: return TText::tr("Lege Karte %1 auf Platz %2 und drehe sie zweimal nach rechts.");
    case 3: return TText::tr("Lege Karte %1 auf Platz %2 und drehe sie dreimal nach rechts.");
    default: return TText::tr("Lege Karte %1 auf Platz %2, sie liegt schon richtig gedreht.");
    }
}

// Whole seconds as "3:12", from an hour on "1:02:03".
QString dauer(int64_t sekunden)
{
    const auto zweistellig = [](int64_t n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (sekunden < 3600)
        return QStringLiteral("%1:%2").arg(sekunden / 60).arg(zweistellig(sekunden % 60));
    return QStringLiteral("%1:%2:%3").arg(sekunden / 3600).arg(zweistellig(sekunden / 60 % 60)).arg(zweistellig(sekunden % 60));
}

}  // namespace

QString tippText(const TTipp& tipp)
{
    if (tipp.Ergebnis != TTipp::Setzen)
        return ohneZug(tipp);
    return TText::tr("Tipp: %1").arg(zugText(tipp).arg(tipp.Karte).arg(tipp.Platz));
}

QString tippZeile(const TTipp& tipp)
{
    if (tipp.Ergebnis != TTipp::Setzen)
        return ohneZug(tipp);
    return zugText(tipp).arg(tipp.Karte).arg(tipp.Platz);
}

QString pruefText(const TTipp& tipp)
{
    if (tipp.Ergebnis != TTipp::Setzen && tipp.Ergebnis != TTipp::Geloest)
        return ohneZug(tipp);
    const int falsch = std::popcount(tipp.Falsch);
    if (falsch == 0)
        return TText::tr("Alle Karten liegen richtig.");
    if (falsch == 1)
        return TText::tr("1 Karte liegt falsch.");
    return TText::tr("%1 Karten liegen falsch.").arg(falsch);
}

QString stellungText(int32_t passend)
{
    // Two texts, not a plural form: German, the source language, has no translation file to choose one.
    if (passend == 1)
        return TText::tr("1 von 12 Berührungen passt");
    return TText::tr("%1 von 12 Berührungen passen").arg(passend);
}

QString geloestText(int32_t zuege, int32_t tipps, int64_t millisekunden)
{
    const int64_t sekunden = millisekunden / 1000;
    if (tipps <= 0)
        return zuege == 1 ? TText::tr("Gelöst in 1 Zug (%1 s).").arg(sekunden)
                          : TText::tr("Gelöst in %1 Zügen (%2 s).").arg(zuege).arg(sekunden);
    const QString zeit = dauer(sekunden);
    if (zuege == 1)
        return tipps == 1 ? TText::tr("Gelöst in 1 Zug mit 1 Tipp (%1)").arg(zeit)
                          : TText::tr("Gelöst in 1 Zug mit %1 Tipps (%2)").arg(tipps).arg(zeit);
    return tipps == 1 ? TText::tr("Gelöst in %1 Zügen mit 1 Tipp (%2)").arg(zuege).arg(zeit)
                      : TText::tr("Gelöst in %1 Zügen mit %2 Tipps (%3)").arg(zuege).arg(tipps).arg(zeit);
}

QString festgehaltenText(int64_t loesungen)
{
    if (loesungen == 0)
        return keineMitFesten();
    if (loesungen == 1)
        return TText::tr("1 Lösung passt zu den festgehaltenen Karten.");
    return TText::tr("%1 Lösungen passen zu den festgehaltenen Karten.").arg(loesungen);
}
