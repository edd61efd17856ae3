// The estimate's number format, its scaling and its choice of unit.
#include "mFormat.h"
#include "mUhr.h"
#include "mSchaetzung.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

// Readable failure messages.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QLocale Deutsch(QLocale::German, QLocale::Germany);

struct Formatfall {
    double wert;
    const char* text;
};

TEST(Festkomma, RundetAufDreiStellenMitZweiNachkommastellen)
{
    const Formatfall faelle[] = {
        {0, "0,00"},       {0.004, "0,00"},      {0.005, "0,01"},     {0.756, "0,76"},
        {5.678, "5,68"},   {5.675, "5,68"},      {9.995, "10,00"},    {12.6, "12,60"},
        {12.345, "12,30"}, {33.03, "33,00"},     {99.95, "100,00"},   {183.75, "184,00"},
        {999.4, "999,00"}, {999.5, "1E03"},      {1000, "1E03"},      {1050, "1,05E03"},
        {1101, "1,1E03"},  {12345, "1,23E04"},   {1.5e6, "1,5E06"},   {2.5e123, "2,5E123"},
    };
    for (const Formatfall& f : faelle)
        EXPECT_EQ(festkomma(f.wert, Deutsch), QString::fromUtf8(f.text)) << f.wert;
}

TEST(Festkomma, NimmtDasDezimalzeichenDesGebietsschemas)
{
    EXPECT_EQ(festkomma(12.6, QLocale::c()), QStringLiteral("12.60"));
    EXPECT_EQ(festkomma(1050, QLocale(QLocale::English)), QStringLiteral("1.05E03"));
    EXPECT_EQ(festkomma(12.6, Deutsch), QStringLiteral("12,60"));
}

// The shown text and unit of an estimate.
std::pair<QString, QString> anzeige(const TSchaetzung& e) { return {festkomma(e.Wert, Deutsch), e.Einheit}; }

std::pair<QString, QString> anzeige(const char* text, const char* einheit)
{
    return {QString::fromUtf8(text), QString::fromUtf8(einheit)};
}

TEST(Schaetzung, RechnetHochUndWaehltDieEinheit)
{
    struct {
        TSchaetzart art;
        double gemessen;
        const char* text;
        const char* einheit;
    } const faelle[] = {
        {TSchaetzart::Bruteforce, 0, "0,00", "s"},
        {TSchaetzart::Bruteforce, 3e-6, "0,14", "s"},  // a bruteturn of microseconds, a whole search of 0.14 s
        {TSchaetzart::Bruteforce, 0.001, "45,40", "s"},
        {TSchaetzart::Bruteforce, 0.05, "37,80", "min"},
        {TSchaetzart::Bruteforce, 1, "12,60", "h"},
        {TSchaetzart::Bruteforce, 10, "5,25", "d"},
        {TSchaetzart::Bruteforce, 2000, "1,05E03", "d"},
        {TSchaetzart::Randomsolve, 5, "33,00", "h"},
        {TSchaetzart::Randomsolve, 10, "2,75", "d"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(anzeige(inEinheit(hochrechnen(f.gemessen, f.art))), anzeige(f.text, f.einheit)) << f.gemessen;
}

TEST(Schaetzung, WaehltDieEinheitVorDemRunden)
{
    struct {
        double sekunden;  // of the whole search
        const char* text;
        const char* einheit;
    } const faelle[] = {
        {59.9996, "60,00", "s"},
        {60, "1,00", "min"},
        {59.996 * 60, "60,00", "min"},
        {60 * 60, "1,00", "h"},
        {47.996 * 3600, "48,00", "h"},
        {48 * 3600, "2,00", "d"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(anzeige(inEinheit(f.sekunden)), anzeige(f.text, f.einheit)) << f.sekunden;
}

TEST(Fortschrittszeile, MitZahlRateBestemUndZeit)
{
    // The rate comes in as measured over the last second, not as the count
    // over the time since the start.
    struct {
        TSuchmaschine::TFortschritt f;
        const char* text;
    } const faelle[] = {
        {{0, 12345, 0, 32, 1200000, 250866.4}, "Bruteforce: Aufstellung 12.345 von 362.880, 250.866/s, beste Tabelpoints 32, 1,2 s"},
        {{0, 1, 903, 18, 90300000, 9.6},
         "Bruteforce: Aufstellung 1 von 362.880, Drehung 903 von 349.524, 10/s, beste Tabelpoints 18, 90,3 s"},
        {{2, 5, 17, 28, 3000000, 8}, "randomswitchsolve: 5 Schritte, Drehung 17 von 349.524, 8/s, beste Tabelpoints 28, 3,0 s"},
        {{1, 1, 0, -1, 500000, 2}, "rekursives Backtracking: 1 geprüfte Lage, 2/s, 0,5 s"},  // no total seen yet
        {{3, 0, 0, -1, 0, 0}, "randomsolve: 0 Schritte, 0,0 s"},                              // no rate before any time
        {{4, 2191, 0, 36, 1000000, 2191}, "alle Lösungen: 2.191 gelegte Karten, 2.191/s, beste Tabelpoints 36, 1,0 s"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(fortschrittText(f.f), QString::fromUtf8(f.text));
}

// Ten steps a second for five seconds, then one a second: the rate reads the
// new pace after a second, where an average since the start would still say 8.
TEST(Rate, FolgtEinemNeuenTempoNachEinerSekunde)
{
    Uhr::TRate rate(0);
    int64_t schritte = 0;
    double gemessen = 0;
    for (int zehntel = 1; zehntel <= 50; ++zehntel) {
        gemessen = rate.messen(zehntel * 100000, ++schritte);
        if (zehntel == 5) {
            EXPECT_DOUBLE_EQ(gemessen, 10);  // the first second: since the start
        }
    }
    EXPECT_DOUBLE_EQ(gemessen, 10);
    for (int zehntel = 1; zehntel <= 15; ++zehntel)
        gemessen = rate.messen(5000000 + zehntel * 100000, schritte += zehntel % 10 == 0);
    EXPECT_NEAR(gemessen, 1, 0.1);
}

}  // namespace
