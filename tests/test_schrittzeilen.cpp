// Tests of the lines that explain watched steps: for each search, every line
// of a short watched run read back and checked against what the field did at
// that step (which places changed, which cards lie there in which
// orientation, the stored total), the fits against the card set's own
// edges; the complete search's solutions as it finds them; the lines in
// English.
#include "kartenhilfen.h"
#include "loesungshilfen.h"
#include "mFeldmodell.h"
#include "mSchrittzeilen.h"
#include "mSuchmaschine.h"
#include "mZufall.h"
#include "sprachhilfen.h"

#include <QHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

// An edge in the words the lines use.
QString kante(TKantenbild k)
{
    // Indexed directly by Figur, so that must lie in 0 to 3. The umlaut in the last name is why
    // the text goes through fromUtf8.
    static const char* const Farben[4] = {"gelb", "rot", "blau", "grün"};
    // Half first, then colour: Figur 1 with Haelfte 1 gives "Kopf rot". Any other Haelfte reads as
    // "Fuss".
    return QStringLiteral("%1 %2").arg(k.Haelfte == 1 ? QStringLiteral("Kopf") : QStringLiteral("Fuss"),
                                       QString::fromUtf8(Farben[k.Figur]));
}

// One call of the Zeigen callback, kept so that the checks can run after the search has ended.
struct Schritt {
    QString zeile;
    // vorher equals the nachher of the preceding entry, so a change made between two shown steps
    // appears in the difference of the later one.
    TFeldstand vorher, nachher;
    // The machine's own counter at this step. It is needed where a search shows several lines for
    // one numbered step and the list index no longer gives the number.
    int64_t versuche;
};

// A watched run of search suche on the built-in set from the start, at no
// pace, ended after so many steps; each step's line with the field before
// and after it.
std::vector<Schritt> geschaut(int32_t suche, int32_t drehstrategie, int schritte, const TFestgehalten& fest = {})
{
    TFeldmodell feld;
    TLoesung start;
    // Card p at place p, unturned. The randomswitchsolve test relies on this when it checks the
    // return to the starting arrangement.
    for (int p = 0; p < 9; ++p)
        start[p] = {p, 0};
    feld.legen(mitFesten(start, fest));
    // The fixed seed makes the random searches repeat the same run, so the minimum counts the
    // tests ask for do not vary.
    TZufall zufall(31);
    TSuchmaschine m;
    m.Festgehalten = fest;
    m.Feld = &feld;
    m.Generator = &zufall;
    // The third option is the one that turns watching on: the unwatched test passes false there
    // and expects no call. The last one is the pace, 0 for none.
    m.Optionen = {false, drehstrategie, true, 0};
    std::vector<Schritt> liste;
    // Taken after the start is laid, so the first step is compared with the starting arrangement
    // and not with an empty field.
    TFeldstand vorher = feld.stand();
    // Runs inside laufen. The line has to be made here, while the machine's Schritt and the field
    // both still describe this step. The captured locals live until laufen has returned.
    m.Zeigen = [&](uint32_t) {
        liste.push_back({schrittZeile(m.Schritt, feld), vorher, feld.stand(), m.Versuche});
        // Must come after the push, which still needs the old state as this step's vorher.
        vorher = feld.stand();
        // Compared for equality after the push, when the size is at least 1. A count of -1 is
        // therefore never met and the search runs to its own end.
        if (static_cast<int>(liste.size()) == schritte)
            m.stoppen();
    };
    // 37 is the target that the random searches print as "Ziel 37", one more than the 36 a
    // complete solution scores.
    m.laufen(suche, 37);
    return liste;
}

int gespeichert(const TFeldstand& f)
{
    // Adds the counts as the field holds them and recounts nothing from the edges, because this is
    // the figure the lines print.
    int summe = 0;
    for (const TKartenstand& k : f)
        summe += k.Passzahl;
    return summe;
}

// The places whose card or orientation changed.
uint32_t geaendert(const TFeldstand& a, const TFeldstand& b)
{
    // Bit i stands for place i. A swap of places 2 and 5 gives 4 + 32 = 36. A Passzahl that alone
    // has changed sets no bit.
    uint32_t p = 0;
    for (int i = 0; i < 9; ++i)
        p |= uint32_t(a[i].Nummer != b[i].Nummer || a[i].Drehung != b[i].Drehung) << i;
    return p;
}

// Why the card at platz does not fit its laid left and top neighbours, from
// the card set's edges; empty when it fits.
QString passtNichtWeil(const TFeldstand& f, int platz)
{
    const TKartensatz satz = TKartensatz::standard();
    // Sides count 0 left, 1 top, 2 right, 3 bottom, as seen with the card turned. The trailing
    // underscore keeps the parameter from hiding the function seite that is called here.
    const auto s = [&](int p, int seite_) { return seite(satz, f[p].Nummer, f[p].Drehung, seite_); };
    QStringList gruende;
    // Places run row by row, so platz % 3 is the column, and column 0 has no left neighbour. For
    // place 4 the left side meets the right side of place 3.
    if (platz % 3 > 0 && !passen(s(platz, 0), s(platz - 1, 2)))
        gruende << QStringLiteral("links %1 trifft %2").arg(kante(s(platz, 0)), kante(s(platz - 1, 2)));
    // The top row, places 0 to 2, has nothing above it. For place 4 the top side meets the bottom
    // side of place 1.
    if (platz >= 3 && !passen(s(platz, 1), s(platz - 3, 3)))
        gruende << QStringLiteral("oben %1 trifft %2").arg(kante(s(platz, 1)), kante(s(platz - 3, 3)));
    // Left comes before top, joined by "und", because the result is compared with the line's text
    // word for word. With no reason listed the join gives an empty string.
    return gruende.join(QStringLiteral(" und "));
}

// Each pattern is compiled once.
QRegularExpressionMatch passend(const QString& zeile, const QString& muster)
{
    // Keyed by the whole pattern text and kept across calls and tests, so hundreds of lines share
    // a handful of compiled patterns.
    static QHash<QString, QRegularExpression> uebersetzt;
    auto it = uebersetzt.find(muster);
    if (it == uebersetzt.end())
        it = uebersetzt.insert(muster, QRegularExpression(muster));
    return it->match(zeile);
}
// Dots are dropped before converting, so "1.234" reads as 1234. A group that took no part in the
// match is empty and converts to 0, which looks like place 0; callers therefore ask isEmpty first
// where a group may be missing.
int zahl(const QRegularExpressionMatch& m, int i) { return m.captured(i).remove(QLatin1Char('.')).toInt(); }

// Checks every line of a placing search: tests, swaps, taking back; returns
// how many lines of each kind it saw (test fitting, test not fitting, swap, back, came back).
std::array<int, 5> platzierendePruefen(const std::vector<Schritt>& liste, const QString& name)
{
    std::array<int, 5> arten{};
    // Below every place, so a run whose first line already claims to come back fails the depth
    // check.
    int vorigerPlatz = -1;
    // Escaped so that no character of the name acts as pattern syntax.
    const QString kopf = QRegularExpression::escape(name) + QStringLiteral(": ");
    // Groups 1 and 2 belong to the line that comes back, group 3 to the plain one. The longer form
    // has to be tried first: the plain "Platz (\d)" would also match its beginning and report the
    // place being left.
    const QString ort = QStringLiteral("(?:Platz (\\d) (?:hat keine passende Karte mehr|ist ausgeschöpft) – zurück zu "
                                       "Platz (\\d)|Platz (\\d))");
    for (const Schritt& s : liste) {
        SCOPED_TRACE(s.zeile.toStdString());
        const QRegularExpressionMatch orte = passend(s.zeile, QStringLiteral("^") + kopf + ort);
        // Without a place nothing else in the line can be checked, so it is reported and skipped,
        // and vorigerPlatz keeps its value.
        if (!orte.hasMatch()) {
            ADD_FAILURE() << "no place";
            continue;
        }
        const bool zurueck = orte.captured(3).isEmpty();
        // For a line that comes back this is the place returned to, since the rest of the line
        // tells what happens there.
        const int platz = zurueck ? zahl(orte, 2) : zahl(orte, 3);
        if (zurueck) {
            // The line names neighbouring places: leaving 5 must lead to 4.
            EXPECT_EQ(zahl(orte, 1), platz + 1);
            EXPECT_GT(vorigerPlatz, platz);  // the last step was deeper
            // Counted in addition to the kind found below, so the five counts can add up to more
            // than the number of lines.
            ++arten[4];
        }
        const QString rest = s.zeile.mid(orte.capturedEnd());
        // Groups: 1 card, 2 orientation, 3 the whole verdict, 4 the reasons for a misfit, 5 what
        // follows a fit. "passt nicht" stands before "passt", which would otherwise match it as
        // well.
        if (const auto t = passend(rest, QStringLiteral("^, Karte (\\d) in Lage (\\d) – (passt nicht: (.*)\\.|passt(.*))$"));
            t.hasMatch()) {
            EXPECT_EQ(s.nachher[platz].Nummer, zahl(t, 1));
            EXPECT_EQ(s.nachher[platz].Drehung, zahl(t, 2));
            EXPECT_EQ(geaendert(s.vorher, s.nachher) & ~(1u << platz), 0u);  // only this card turned
            const QString grund = passtNichtWeil(s.nachher, platz);
            // Covers both verdicts at once: for a fitting card group 4 took no part and is empty,
            // just as grund is.
            EXPECT_EQ(t.captured(4), grund);
            if (grund.isEmpty()) {
                // Place 8 has no next place, so there the tail is compared with itself; the
                // wording for a found solution is read in the test of all solutions.
                EXPECT_EQ(t.captured(5), platz < 8 ? QStringLiteral(", weiter mit Platz %1.").arg(platz + 1)
                                                    : t.captured(5));
                ++arten[0];
            } else {
                ++arten[1];
            }
        } else if (const auto h = passend(rest, QStringLiteral("^, nächste Karte: Karte (\\d) von Platz (\\d) hierher "
                                                               "(?:getauscht|gelegt) \\(Karte (\\d) dorthin\\)\\.$"));
                   h.hasMatch()) {
            // Group 1 is the card that arrives, 2 the place it comes from, 3 the card that goes
            // there in exchange.
            const int von = zahl(h, 2);
            EXPECT_EQ(s.vorher[von].Nummer, zahl(h, 1));
            EXPECT_EQ(s.nachher[platz].Nummer, zahl(h, 1));
            EXPECT_EQ(s.vorher[platz].Nummer, zahl(h, 3));
            EXPECT_EQ(s.nachher[von].Nummer, zahl(h, 3));
            // Equality, not a mask: both places must have changed and no other. For places 3 and 7
            // that is 8 + 128 = 136.
            EXPECT_EQ(geaendert(s.vorher, s.nachher), 1u << platz | 1u << von);
            ++arten[2];
        } else if (const auto z = passend(rest, QStringLiteral("^, Karte (\\d) fertig versucht, (?:zurück auf Platz (\\d) in "
                                                               "Lage (\\d) \\(Karte (\\d) wieder hierher\\)|wieder in Lage (\\d))\\.$"));
                   z.hasMatch()) {
            // Two ways of taking back: the card returns to the place it came from, or, with group
            // 2 empty, it stays where it is and only gets its orientation back, which is then in
            // group 5.
            if (z.captured(2).isEmpty()) {
                EXPECT_EQ(s.nachher[platz].Nummer, zahl(z, 1));
                EXPECT_EQ(s.nachher[platz].Drehung, zahl(z, 5));
            } else {
                const int nach = zahl(z, 2);
                EXPECT_EQ(s.nachher[nach].Nummer, zahl(z, 1));
                EXPECT_EQ(s.nachher[nach].Drehung, zahl(z, 3));
                EXPECT_EQ(s.nachher[platz].Nummer, zahl(z, 4));
                // The card sent back must have been lying here before the step; the three checks
                // above only look at the field after it.
                EXPECT_EQ(s.vorher[platz].Nummer, zahl(z, 1));
            }
            ++arten[3];
        } else {
            ADD_FAILURE() << "no kind of step";
        }
        vorigerPlatz = platz;
    }
    return arten;
}

TEST(Schrittzeilen, BacktrackingPasstZumFeld)
{
    const std::vector<Schritt> liste = geschaut(1, 0, 600);
    // Fails if the search ends before 600 steps or shows another one after being stopped. ASSERT,
    // because the checks below need the full list.
    ASSERT_EQ(liste.size(), 600u);
    const std::array<int, 5> arten = platzierendePruefen(liste, QStringLiteral("rekursives Backtracking"));
    for (const int i : {0, 1, 2, 4})
        EXPECT_GT(arten[i], 0) << i;
    EXPECT_EQ(arten[3], 0);  // the backtracking takes nothing back
}

TEST(Schrittzeilen, AlleLoesungenPasstZumFeldUndNenntJedeLoesung)
{
    // The whole watched search: each solution is named as it is found, the
    // eight of the built-in set, and with the cards of the first solution
    // held at positions 4 and 8, those that keep them.
    const TKartensatz satz = TKartensatz::standard();
    TFestgehalten fest{};
    // Both held cards come from the same solution, with their orientations, so at least that
    // solution remains to be found.
    fest[4] = alleLoesungen(satz).Liste[0][4];
    fest[8] = alleLoesungen(satz).Liste[0][8];
    for (const TFestgehalten& festgehalten : {TFestgehalten{}, fest}) {
        const int64_t anzahl = alleLoesungen(satz, festgehalten).Anzahl;
        SCOPED_TRACE(testing::Message() << anzahl << " solutions");
        ASSERT_GE(anzahl, 1);
        // A count of -1 lets the search run out, which is needed to see the last solution and the
        // taking back after it.
        const std::vector<Schritt> liste = geschaut(4, 0, -1, festgehalten);
        const std::array<int, 5> arten = platzierendePruefen(liste, QStringLiteral("alle Lösungen"));
        for (int i = 0; i < 5; ++i)
            EXPECT_GT(arten[i], 0) << i;
        std::vector<int> loesungen;
        for (const Schritt& s : liste) {
            // Not anchored at the start, since only the end of the line matters here. Lines
            // without a solution are passed over.
            const auto m = passend(s.zeile, QStringLiteral("– passt: Lösung (\\d+) gefunden\\.$"));
            if (!m.hasMatch())
                continue;
            loesungen.push_back(zahl(m, 1));
            TLoesung l;
            for (int p = 0; p < 9; ++p)
                l[p] = {s.nachher[p].Nummer, s.nachher[p].Drehung};
            // Nine cards with four fitting sides each: 9 * 4 = 36, recounted from the card set and
            // not taken from the field.
            EXPECT_EQ(exakt(satz, l), 36);
        }
        std::vector<int> erwartet(static_cast<std::size_t>(anzahl));
        // Filled with 1, 2, up to anzahl. Comparing whole lists catches a missing, repeated or
        // misnumbered solution as well as a wrong order.
        std::iota(erwartet.begin(), erwartet.end(), 1);
        EXPECT_EQ(loesungen, erwartet);
    }
}

TEST(Schrittzeilen, BruteforcePasstZumFeld)
{
    // 300 steps stay within the first arrangement, whose turns run far beyond that; the patterns
    // below can therefore fix "Aufstellung 1".
    const std::vector<Schritt> liste = geschaut(0, 0, 300);
    ASSERT_EQ(liste.size(), 300u);
    const auto erste = passend(liste[0].zeile, QStringLiteral("^Bruteforce: Aufstellung 1 gelegt \\(Karten ([0-8 ]+)\\), alle "
                                                               "ungedreht – Summe (\\d+)\\.$"));
    ASSERT_TRUE(erste.hasMatch()) << liste[0].zeile.toStdString();
    QStringList karten;
    // The field is read in place order, the order in which the line lists the card numbers.
    for (const TKartenstand& k : liste[0].nachher) {
        karten << QString::number(k.Nummer);
        EXPECT_EQ(k.Drehung, 0);
    }
    EXPECT_EQ(erste.captured(1), karten.join(QLatin1Char(' ')));
    EXPECT_EQ(zahl(erste, 2), gespeichert(liste[0].nachher));
    // The arrangement as laid, still unturned, is the first candidate for the best sum.
    int beste = gespeichert(liste[0].nachher);
    for (std::size_t i = 1; i < liste.size(); ++i) {
        const Schritt& s = liste[i];
        SCOPED_TRACE(s.zeile.toStdString());
        const auto m = passend(s.zeile, QStringLiteral("^Bruteforce: Aufstellung 1, Drehung (\\d+): Platz (\\d) gedreht, jetzt "
                                                       "Lage (\\d) – Summe (\\d+), beste dieser Aufstellung (\\d+)\\.$"));
        ASSERT_TRUE(m.hasMatch());
        const int platz = zahl(m, 2);
        // Entry 0 is the laying of the cards, so turn number i stands at index i.
        EXPECT_EQ(zahl(m, 1), static_cast<int>(i));
        EXPECT_EQ(geaendert(s.vorher, s.nachher), 1u << platz);
        // One quarter turn further; orientation 3 goes on to 0.
        EXPECT_EQ(s.nachher[platz].Drehung, (s.vorher[platz].Drehung + 1) % 4);
        EXPECT_EQ(zahl(m, 3), s.nachher[platz].Drehung);
        EXPECT_EQ(zahl(m, 4), gespeichert(s.nachher));
        // Raised before the comparison, because the printed best includes the turn just made. Sums
        // of 20, 23, 21 must print 20, 23, 23.
        beste = std::max(beste, gespeichert(s.nachher));
        EXPECT_EQ(zahl(m, 5), beste);
    }
}

TEST(Schrittzeilen, RandomsolvePasstZumFeld)
{
    const std::vector<Schritt> liste = geschaut(3, 0, 300);
    ASSERT_EQ(liste.size(), 300u);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const Schritt& s = liste[i];
        SCOPED_TRACE(s.zeile.toStdString());
        const auto m = passend(s.zeile, QStringLiteral("^randomsolve: Schritt (\\d+): Plätze (\\d) und (\\d) getauscht und zufällig "
                                                       "gedreht, Karte (\\d) in Lage (\\d) und Karte (\\d) in Lage (\\d) – "
                                                       "Summe (\\d+) \\(Ziel 37\\)\\.$"));
        ASSERT_TRUE(m.hasMatch());
        const int a = zahl(m, 2), b = zahl(m, 3);
        // Here every shown line is a numbered step starting at 1, hence index plus one.
        EXPECT_EQ(zahl(m, 1), static_cast<int>(i + 1));
        // Only rules out changes elsewhere. It does not demand two changed places, so it would
        // also hold if a and b were the same place.
        EXPECT_EQ(geaendert(s.vorher, s.nachher) & ~(1u << a | 1u << b), 0u);
        EXPECT_EQ(s.nachher[a].Nummer, s.vorher[b].Nummer);
        EXPECT_EQ(s.nachher[b].Nummer, s.vorher[a].Nummer);
        EXPECT_EQ(s.nachher[a].Nummer, zahl(m, 4));
        EXPECT_EQ(s.nachher[a].Drehung, zahl(m, 5));
        EXPECT_EQ(s.nachher[b].Nummer, zahl(m, 6));
        EXPECT_EQ(s.nachher[b].Drehung, zahl(m, 7));
        EXPECT_EQ(zahl(m, 8), gespeichert(s.nachher));
    }
}

// randomswitchsolve with "Autoturn": swaps, each followed by the settlings of
// autoturn, every eleventh step begun at the starting arrangement; with
// "Bruteturn", a swap and the turns of bruteturn after it.
TEST(Schrittzeilen, RandomswitchsolvePasstZumFeld)
{
    for (const int32_t strategie : {1, 0}) {
        SCOPED_TRACE(strategie);
        // Autoturn shows many settlings per swap, so it takes more lines to get as far as step 11.
        const int schritte = strategie == 1 ? 1500 : 500;  // autoturn: past the eleventh step
        const std::vector<Schritt> liste = geschaut(2, strategie, schritte);
        ASSERT_EQ(static_cast<int>(liste.size()), schritte);
        int tausche = 0, neu = 0, einstellungen = 0, drehungen = 0;
        for (const Schritt& s : liste) {
            SCOPED_TRACE(s.zeile.toStdString());
            // The back references \2 and \3 demand that the places named with the cards are the
            // same two that were swapped. Group 4 is thus the card now at a, group 5 the one now
            // at b.
            if (const auto t = passend(s.zeile, QStringLiteral("^randomswitchsolve: Schritt (\\d+): Plätze (\\d) und (\\d) getauscht, "
                                                                "Karte (\\d) nach Platz \\2 und Karte (\\d) nach Platz \\3 – Summe "
                                                                "(\\d+) \\(Ziel 37\\)\\.$"));
                t.hasMatch()) {
                const int a = zahl(t, 2), b = zahl(t, 3);
                // Compared with the machine's counter and not the index, since the lines of the
                // turning strategy come in between.
                EXPECT_EQ(zahl(t, 1), static_cast<int>(s.versuche));
                // Only these two cards moved. (The turning strategy before
                // may have put back orientations unshown, as it ends.)
                for (int p = 0; p < 9; ++p)
                    EXPECT_EQ(s.nachher[p].Nummer, p == a ? s.vorher[b].Nummer : p == b ? s.vorher[a].Nummer : s.vorher[p].Nummer);
                EXPECT_EQ(s.nachher[a].Nummer, zahl(t, 4));
                EXPECT_EQ(s.nachher[b].Nummer, zahl(t, 5));
                EXPECT_EQ(zahl(t, 6), gespeichert(s.nachher));
                ++tausche;
            } else if (const auto n = passend(s.zeile, QStringLiteral("^randomswitchsolve: Schritt (\\d+) beginnt, wie jeder elfte, "
                                                                       "in der Ausgangslage – Summe (\\d+) \\(Ziel 37\\)\\.$"));
                       n.hasMatch()) {
                EXPECT_EQ(zahl(n, 1) % 11, 0);
                for (int p = 0; p < 9; ++p) {
                    // The arrangement that geschaut laid with nothing held: card p at place p,
                    // unturned.
                    EXPECT_EQ(s.nachher[p].Nummer, p);
                    EXPECT_EQ(s.nachher[p].Drehung, 0);
                }
                EXPECT_EQ(zahl(n, 2), gespeichert(s.nachher));
                ++neu;
            } else if (const auto e = passend(s.zeile, QStringLiteral("^randomswitchsolve: Schritt (\\d+), Autoturn, Durchgang (\\d): "
                                                                       "Platz (\\d), Einstellung ([1-4]) von 4: Lage (\\d) mit der "
                                                                       "eigenen Passzahl (\\d) – Summe (\\d+)\\.$"));
                       e.hasMatch()) {
                const int platz = zahl(e, 3);
                EXPECT_EQ(zahl(e, 1), static_cast<int>(s.versuche));
                // A mask again, because a setting may leave the card in the orientation it already
                // has.
                EXPECT_EQ(geaendert(s.vorher, s.nachher) & ~(1u << platz), 0u);
                EXPECT_EQ(s.nachher[platz].Drehung, zahl(e, 5));
                // Its own count against its neighbours as they lie.
                int eigene = 4;
                const TKartensatz satz = TKartensatz::standard();
                for (int seite_ = 0; seite_ < 4; ++seite_) {
                    // The neighbour on each side, -1 where the field ends. The top case needs no
                    // test of its own: places 0 to 2 give a negative number, which the range check
                    // below drops.
                    const int q = seite_ == 0 ? (platz % 3 ? platz - 1 : -1)
                                  : seite_ == 1 ? platz - 3
                                  : seite_ == 2 ? (platz % 3 < 2 ? platz + 1 : -1)
                                                : (platz < 6 ? platz + 3 : -1);
                    // A side at the rim has no neighbour and keeps its point, so the count is 4
                    // less the misfits. Place 0 has neighbours only at 1 and 3; if one of them
                    // misfits, the count is 3. The touching side is the opposite one, (seite_ + 2)
                    // % 4.
                    if (q >= 0 && q < 9)
                        eigene -= !passen(seite(satz, s.nachher[platz].Nummer, s.nachher[platz].Drehung, seite_),
                                          seite(satz, s.nachher[q].Nummer, s.nachher[q].Drehung, (seite_ + 2) % 4));
                }
                EXPECT_EQ(zahl(e, 6), eigene);
                // The stored count of the card just set must be up to date too, not only the
                // printed one.
                EXPECT_EQ(s.nachher[platz].Passzahl, eigene);
                EXPECT_EQ(zahl(e, 7), gespeichert(s.nachher));
                ++einstellungen;
            } else if (const auto b = passend(s.zeile, QStringLiteral("^randomswitchsolve: Schritt (\\d+), Bruteturn(?: beginnt: alle Karten "
                                                                       "ungedreht – Summe (\\d+)|, Drehung (\\d+): Platz (\\d) gedreht, "
                                                                       "jetzt Lage (\\d) – Summe (\\d+), beste dieses Bruteturns (\\d+))\\.$"));
                       b.hasMatch()) {
                // Group 4, the place turned, is filled only in the line of a turn; when empty, the
                // line announces the start of a bruteturn.
                if (!b.captured(4).isEmpty()) {
                    const int platz = zahl(b, 4);
                    EXPECT_EQ(geaendert(s.vorher, s.nachher), 1u << platz);
                    EXPECT_EQ(s.nachher[platz].Drehung, zahl(b, 5));
                    EXPECT_EQ(zahl(b, 6), gespeichert(s.nachher));
                } else {
                    for (const TKartenstand& k : s.nachher)
                        EXPECT_EQ(k.Drehung, 0);
                }
                ++drehungen;
            } else {
                ADD_FAILURE() << "no kind of step";
            }
        }
        EXPECT_GT(tausche, 0);
        if (strategie == 1) {
            // Asked of autoturn alone: the 500 lines with bruteturn are used up long before an
            // eleventh step.
            EXPECT_GT(neu, 0);
            EXPECT_GT(einstellungen, 400);
        } else {
            EXPECT_GT(drehungen, 400);
        }
    }
}

// An unwatched run describes no step and shows none, on the fast paths and
// on the stepped ones (the live display lets nothing skip a step): every
// search, ended by a step limit.
TEST(Schrittzeilen, UngeschautKeinSchritt)
{
    for (const bool live : {false, true}) {
        // The first pair is spelled out so that the type of the list can be deduced; search 2
        // appears once for each turning strategy.
        for (const auto& [suche, drehstrategie] : {std::pair{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 0}, {4, 0}}) {
            SCOPED_TRACE(testing::Message() << "search " << suche << ", strategy " << drehstrategie << (live ? ", live" : ""));
            TFeldmodell feld;
            feld.Aktualisieren = live;
            TZufall zufall(31);
            TSuchmaschine m;
            m.Feld = &feld;
            m.Generator = &zufall;
            m.Optionen = {false, drehstrategie, false, 0};
            // The condition is (suche == 0 && live). The figure equals 4 + 4^2 + ... + 4^9; 2000
            // such bruteturns would come to 699 048 000 turns.
            m.Grenzen.Schritte = suche == 0 && live ? 1 : 2000;  // a stepped bruteturn has 349 524 turns
            int gezeigt = 0;
            m.Zeigen = [&gezeigt](uint32_t) { ++gezeigt; };
            m.laufen(suche, 37);
            // Shows that the search really worked; without it, zero calls would prove nothing.
            EXPECT_GT(m.Versuche, 0);
            EXPECT_EQ(gezeigt, 0);
            // Besides not calling Zeigen, the run must leave the step description unfilled: no
            // kind and no search.
            EXPECT_EQ(m.Schritt.Art, TSuchmaschine::TSchritt::TArt::Keiner);
            EXPECT_EQ(m.Schritt.Suche, -1);
        }
    }
}

// The same steps in English: the words change, the figures stay.
TEST(Schrittzeilen, AufEnglisch)
{
    // Has to exist before the run, because the lines are worded while the search is going.
    const TSpracheImTest englisch(TSprache::Englisch);
    const std::vector<Schritt> liste = geschaut(1, 0, 60);
    ASSERT_EQ(liste.size(), 60u);
    // Place 0 has neither a left nor a top neighbour, so the first card fits whatever its edges
    // are.
    EXPECT_EQ(liste[0].zeile, QStringLiteral("recursive backtracking: position 0, card 0 in orientation 0 – fits, on to position 1."))
        << liste[0].zeile.toStdString();
    bool passtNicht = false;
    for (const Schritt& s : liste) {
        EXPECT_FALSE(s.zeile.contains(QStringLiteral("Platz")) || s.zeile.contains(QStringLiteral("Karte"))
                     || s.zeile.contains(QStringLiteral("Kopf")) || s.zeile.contains(QStringLiteral("Fuss")))
            << s.zeile.toStdString();
        passtNicht = passtNicht
                     || passend(s.zeile, QStringLiteral("– does not fit: (left|top) (yellow|red|blue|green) (head|foot) meets")).hasMatch();
    }
    // Makes sure a misfit line occurred, as only those name sides, colours and halves in English.
    EXPECT_TRUE(passtNicht);
    // The edges name the colour first, as English does.
    EXPECT_EQ(kantenName({1, 1}), QStringLiteral("red head"));
}

}  // namespace
