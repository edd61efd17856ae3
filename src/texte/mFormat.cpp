// Fixed-point formatting of the estimate, on decimal digits rather than on
// the binary value, so that 5.675 rounds up like the 5.675 the user reads;
// the progress line of a run.
#include "mFormat.h"

#include "mNamen.h"
#include "mSprache.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The texts of this file, in the context Format of the translations.
struct TText {
    Q_DECLARE_TR_FUNCTIONS(Format)
};

}  // namespace

QString festkomma(double wert, const QLocale& locale)
{
    // Fifteen significant decimal digits, as many as a double holds reliably:
    // binary noise below them cannot decide a rounding.
    char text[32];
    std::snprintf(text, sizeof text, "%.14e", std::fabs(wert));
    const QString ziffern = QString::fromLatin1(text, 1) + QString::fromLatin1(text + 2, 14);
    const int exponent = std::atoi(text + 17);  // power of ten of the first digit

    // The last kept digit stands at 10^letzte: three significant digits, but
    // never beyond the hundredths.
    const int letzte = std::max(exponent - 2, -2);
    const int behalten = exponent - letzte + 1;  // 0 or less: only the rounding is left
    int zahl = behalten > 0 ? ziffern.left(behalten).toInt() : 0;
    if (behalten >= 0 && ziffern[behalten] >= QLatin1Char('5'))
        ++zahl;  // now zahl * 10^letzte is the rounded value, zahl <= 1000

    const QString vorzeichen = wert < 0 && zahl != 0 ? QStringLiteral("-") : QString();
    const QString komma = locale.decimalPoint();
    if (letzte <= 0) {
        const int hundertstel = zahl * (letzte == -2 ? 1 : letzte == -1 ? 10 : 100);
        if (hundertstel < 100000)  // at most three integer digits
            return vorzeichen + QString::number(hundertstel / 100) + komma
                   + QStringLiteral("%1").arg(hundertstel % 100, 2, 10, QLatin1Char('0'));
    }

    // Scientific form: first digit, the further significant ones after the
    // separator, then the exponent with at least two digits.
    QString mantisse = QString::number(zahl);
    const int zehnerpotenz = letzte + static_cast<int>(mantisse.size()) - 1;
    while (mantisse.endsWith(QLatin1Char('0')))
        mantisse.chop(1);
    QString ergebnis = vorzeichen + mantisse.left(1);
    if (mantisse.size() > 1)
        ergebnis += komma + mantisse.mid(1);
    return ergebnis + QStringLiteral("E%1").arg(zehnerpotenz, 2, 10, QLatin1Char('0'));
}

QString zaehlweise(int32_t suche, int64_t anzahl)
{
    static const char* const Zaehlweisen[5][2] = {
        {QT_TRANSLATE_NOOP("Format", "Aufstellungen"), QT_TRANSLATE_NOOP("Format", "Aufstellung")},
        {QT_TRANSLATE_NOOP("Format", "geprüfte Lagen"), QT_TRANSLATE_NOOP("Format", "geprüfte Lage")},
        {QT_TRANSLATE_NOOP("Format", "Schritte"), QT_TRANSLATE_NOOP("Format", "Schritt")},
        {QT_TRANSLATE_NOOP("Format", "Schritte"), QT_TRANSLATE_NOOP("Format", "Schritt")},
        {QT_TRANSLATE_NOOP("Format", "gelegte Karten"), QT_TRANSLATE_NOOP("Format", "gelegte Karte")}};
    return suche >= 0 && suche < 5 ? TText::tr(Zaehlweisen[suche][anzahl == 1]) : QString();
}

QString fortschrittText(const TSuchmaschine::TFortschritt& f)
{
    const QLocale locale = sprachLocale();
    const auto zahl = [&locale](int64_t n) { return locale.toString(static_cast<qlonglong>(n)); };
    const QString name = suchname(f.Suche);
    // The brute force names the arrangement at work, as its caption counts
    // those before it; the others count what they have done.
    QString text = f.Suche == 0 ? TText::tr("%1: Aufstellung %2 von %3").arg(name, zahl(f.Schritte), zahl(362880))
                                : QStringLiteral("%1: %2 %3").arg(name, zahl(f.Schritte), zaehlweise(f.Suche, f.Schritte));
    if (f.Drehung > 0)
        text += TText::tr(", Drehung %1 von %2").arg(zahl(f.Drehung), zahl(TSuchmaschine::DrehungenJeBruteturn));
    if (f.Mikrosekunden > 0)
        text += QStringLiteral(", %1/s").arg(zahl(std::llround(f.ProSekunde)));
    if (f.Beste >= 0)
        text += TText::tr(", beste Tabelpoints %1").arg(f.Beste);
    return text + QStringLiteral(", %1 s").arg(locale.toString(static_cast<double>(f.Mikrosekunden) / 1e6, 'f', 1));
}

QString loesungText(const TLoesung& loesung)
{
    QStringList lagen;
    for (const TLage& lage : loesung)
        lagen << QStringLiteral("%1/%2").arg(lage.Karte).arg(lage.Drehung);
    return lagen.join(QLatin1Char(' '));
}
