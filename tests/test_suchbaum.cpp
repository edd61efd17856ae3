// Tests of the search trees by depth: the backtracking's against the plain
// model's own backtracking, the watched complete search's (the plain
// placement search on the field) against a plain enumeration of the
// placements by depth, the counting search's within that plain tree; each
// adds up to the search's count, on small sets and large ones. The card
// editor shows both trees, the comparison charts them.
#include "kartenhilfen.h"
#include "kartensaetze.h"
#include "loesungshilfen.h"
#include "mFeldmodell.h"
#include "mKartenEditor.h"
#include "mSuchbaumtext.h"
#include "mSuchmaschine.h"
#include "mVergleichsfenster.h"
#include "referenz.h"

#include <QBarSeries>
#include <QBarSet>
#include <QLabel>
#include <QLogValueAxis>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace {

// The plain placement search by depth, written from the rules alone: at
// position d every free card in every orientation is tried (knoten), and
// goes on when its left and top sides fit the cards laid (passend).
TSuchbaum schlichterBaum(const TKartensatz& satz)
{
    TSuchbaum b;
    TLoesung l{};
    std::array<bool, 9> gelegt{};
    std::function<void(int)> weiter = [&](int d) {
        if (d == 9)
            return;
        for (int k = 0; k < 9; ++k) {
            if (gelegt[k])
                continue;
            for (int r = 0; r < 4; ++r) {
                ++b.Knoten[d];
                if (d % 3 > 0 && !passen(seite(satz, l[d - 1].Karte, l[d - 1].Drehung, 2), seite(satz, k, r, 0)))
                    continue;
                if (d >= 3 && !passen(seite(satz, l[d - 3].Karte, l[d - 3].Drehung, 3), seite(satz, k, r, 1)))
                    continue;
                ++b.Passend[d];
                l[d] = {k, r};
                gelegt[k] = true;
                weiter(d + 1);
                gelegt[k] = false;
            }
        }
    };
    weiter(0);
    return b;
}

int64_t summe(const std::array<int64_t, 9>& a) { return std::accumulate(a.begin(), a.end(), int64_t{0}); }

// Sets with small trees and large ones: the shipped ones, sets solved in a
// given order, and random sets of four figures.
std::vector<std::pair<std::string, TKartensatz>> saetze()
{
    std::vector<std::pair<std::string, TKartensatz>> s = {
        {"Standard", TKartensatz::standard()},
        {"zweiter", satzAus("zweiter.json")},
        {"unloesbar", satzAus("unloesbar.json")},
        {"drei Arten", dreiArten()},
        {"geloest in 1 2 3 4 5 6 7 0 8", satzGeloestIn({1, 2, 3, 4, 5, 6, 7, 0, 8}, 3)},
        {"geloest in 8 7 6 5 4 3 2 1 0", satzGeloestIn({8, 7, 6, 5, 4, 3, 2, 1, 0}, 9)},
    };
    std::mt19937 zufall(17);
    for (int i = 0; i < 6; ++i) {
        TKartensatz satz;
        for (auto& karte : satz.Karten)
            for (TKantenbild& kante : karte)
                kante = {static_cast<int32_t>(zufall() % 4), static_cast<int32_t>(zufall() % 2)};
        s.emplace_back("zufaellig " + std::to_string(i), satz);
    }
    return s;
}

// A run of search suche on satz from its starting order, on a field nobody shows.
struct Lauf {
    TFeldmodell feld;
    TSuchmaschine m;
    TSuchmaschine::TLauf lauf;

    Lauf(const TKartensatz& satz, int32_t suche, bool zuschauen)
    {
        feld.setKartensatz(satz);
        feld.reset();
        m.Feld = &feld;
        m.Optionen = {false, 0, zuschauen, 0};
        lauf = m.laufen(suche, 36);
    }
};

// The backtracking's tree, on its fast path and stepped on the field (the
// path a watched run takes), is the plain model's own backtracking's by
// depth, and its placements tested add up to its count.
TEST(Suchbaum, BacktrackingWieDasSchlichteModell)
{
    for (const auto& [name, satz] : saetze()) {
        SCOPED_TRACE(name);
        referenz::Modell modell(satz);
        const bool geloest = modell.backtracking();
        for (const bool zuschauen : {false, true}) {
            SCOPED_TRACE(zuschauen ? "watched" : "unwatched");
            const Lauf l(satz, 1, zuschauen);
            EXPECT_EQ(l.m.Suchbaum.Knoten, modell.knoten);
            EXPECT_EQ(l.m.Suchbaum.Passend, modell.passend);
            EXPECT_EQ(summe(l.m.Suchbaum.Knoten), l.m.Versuche);
            // A fitting placement at the last position completes the field.
            EXPECT_EQ(l.m.Suchbaum.Passend[8], geloest ? 1 : 0);
        }
    }
}

// Watched, the complete search is the plain placement search on the field:
// its tree by depth is the plain enumeration's, its tests add up to its
// count, and the fitting placements at the last position are the solutions.
TEST(Suchbaum, AlleLoesungenGeschautWieDieSchlichteAufzaehlung)
{
    for (const auto& [name, satz] : saetze()) {
        if (name == "drei Arten")
            continue;  // 4 320 solutions: too many steps to watch
        SCOPED_TRACE(name);
        const TSuchbaum schlicht = schlichterBaum(satz);
        const Lauf l(satz, 4, true);
        EXPECT_EQ(l.m.Suchbaum, schlicht);
        EXPECT_EQ(summe(l.m.Suchbaum.Knoten), l.m.Versuche);
        EXPECT_EQ(l.m.Suchbaum.Passend[8], l.m.Loesungen.Anzahl);
        EXPECT_EQ(l.m.Loesungen.Baum, schlicht);
    }
}

// Unwatched, the complete search counts what it has counted before once:
// its nodes by depth (depth 0 the empty field) add up to its count of cards
// laid, and every node and fitting placement it looks at is one of the plain
// tree's, at the same depth; nodes below a depth are fitting placements there.
TEST(Suchbaum, AlleLoesungenZaehlendImSchlichtenBaum)
{
    auto alle = saetze();
    alle.emplace_back("zwei Figuren", zweiFiguren());
    alle.emplace_back("neun gleiche", neunGleiche({TKantenbild{0, 1}, {0, 0}, {0, 1}, {0, 0}}));
    for (const auto& [name, satz] : alle) {
        SCOPED_TRACE(name);
        const Lauf l(satz, 4, false);
        const TSuchbaum& baum = l.m.Suchbaum;
        EXPECT_EQ(baum, l.m.Loesungen.Baum);
        EXPECT_EQ(summe(baum.Knoten), l.m.Versuche);
        EXPECT_EQ(summe(baum.Knoten), l.m.Loesungen.Knoten);
        EXPECT_EQ(baum.Knoten[0], 1);
        EXPECT_EQ(baum.Passend[8] > 0, l.m.Loesungen.Anzahl > 0);
        EXPECT_LE(baum.Passend[8], l.m.Loesungen.Anzahl);
        const bool klein = name != "zwei Figuren" && name != "neun gleiche" && name != "drei Arten";
        const TSuchbaum schlicht = klein ? schlichterBaum(satz) : TSuchbaum{};
        for (int d = 0; d < 9; ++d) {
            SCOPED_TRACE(d);
            if (d < 8) {
                EXPECT_LE(baum.Knoten[d + 1], baum.Passend[d]);
            }
            if (klein) {
                EXPECT_LE(baum.Passend[d], schlicht.Passend[d]);
                EXPECT_LE(baum.Knoten[d], d == 0 ? 1 : schlicht.Passend[d - 1]);
            }
        }
    }
}

// The other searches lay no tree; a run of one empties it.
TEST(Suchbaum, AndereSuchenOhneBaum)
{
    Lauf l(TKartensatz::standard(), 1, false);
    ASSERT_GT(summe(l.m.Suchbaum.Knoten), 0);
    l.m.laufen(0, 36);
    EXPECT_EQ(l.m.Suchbaum, TSuchbaum{});
}

// The card editor shows both trees of its set beside the difficulty, by depth.
TEST(Suchbaum, KarteneditorZeigtBeideBaeume)
{
    const TKartensatz satz = satzAus("zweiter.json");
    TKartenEditor editor(satz, [](const TKartensatz&) { return true; }, nullptr);
    const Lauf backtracking(satz, 1, false), alle(satz, 4, false);
    EXPECT_EQ(editor.laSuchbaum->text(), suchbaumTabelle(backtracking.m.Suchbaum, alle.m.Suchbaum));
    // The numbers themselves, as the table writes them.
    QString text = editor.laSuchbaum->text();
    text.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    QStringList erwartet{QStringLiteral("Suchbaum je Tiefe")};
    for (int d = 0; d < 9; ++d)
        erwartet << QString::number(d);
    const auto zeile = [&erwartet](const QString& name, const std::array<int64_t, 9>& zahlen) {
        erwartet << name;
        for (const int64_t n : zahlen)
            erwartet << QLocale(QLocale::German).toString(static_cast<qlonglong>(n));
    };
    zeile(QStringLiteral("Backtracking: Knoten"), backtracking.m.Suchbaum.Knoten);
    zeile(QStringLiteral("passend"), backtracking.m.Suchbaum.Passend);
    zeile(QStringLiteral("alle Lösungen: Knoten"), alle.m.Suchbaum.Knoten);
    zeile(QStringLiteral("passend"), alle.m.Suchbaum.Passend);
    EXPECT_EQ(text.simplified().toStdString(), erwartet.join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(editor.laSuchbaum->parentWidget(), editor.laSchwierigkeit->parentWidget());
}

// The comparison's third chart: per depth the nodes and fitting placements
// of the backtracking and the complete search, as the runs counted them, on
// a logarithmic axis (an empty depth at its foot).
TEST(Suchbaum, VergleichsdiagrammZeigtDieRunden)
{
    TVergleichsfenster fenster([] { return TVergleichsauftrag{}; }, 7, nullptr);
    fenster.seWiederholungen->setValue(1);
    // No run is cut by the clock, so the trees compared below are whole on
    // any machine: once the backtracking and the complete search have ended
    // by themselves, the comparison is stopped (the brute force may take long).
    fenster.seZeitlimit->setValue(3600);
    fenster.seZiel->setValue(24);
    QSignalSpy fertig(&fenster.Vergleich, &TVergleich::fertig);
    fenster.starten();
    const auto beendet = [&fenster](int art) {
        for (const TVergleichslauf& l : fenster.Vergleich.laeufe())
            if (l.Art == art)
                return l.Ausgang == TAusgang::Geloest || l.Ausgang == TAusgang::KeineLoesung;
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return (beendet(1) && beendet(5)) || !fertig.isEmpty(); }, 600000));
    fenster.Vergleich.stoppen();
    ASSERT_TRUE(!fertig.isEmpty() || fertig.wait(60000));
    ASSERT_TRUE(beendet(1) && beendet(5));
    EXPECT_EQ(fenster.Diagramme->count(), 3);
    EXPECT_EQ(fenster.Diagramme->tabText(2), QStringLiteral("Suchbaum"));
    const QChart* diagramm = fenster.BaumDiagramm->chart();
    ASSERT_EQ(diagramm->series().size(), 1);
    const auto* saeulen = qobject_cast<const QBarSeries*>(diagramm->series().front());
    ASSERT_NE(saeulen, nullptr);
    ASSERT_EQ(saeulen->count(), 4);
    const auto achsen = diagramm->axes(Qt::Vertical);
    ASSERT_EQ(achsen.size(), 1);
    EXPECT_NE(qobject_cast<const QLogValueAxis*>(achsen.front()), nullptr);
    int satznummer = 0;
    for (const int art : {1, 5}) {
        const TVergleichslauf* lauf = nullptr;
        for (const TVergleichslauf& l : fenster.Vergleich.laeufe())
            if (l.Art == art)
                lauf = &l;
        ASSERT_NE(lauf, nullptr);
        // The same tree as the same search on the same field.
        const Lauf allein(TKartensatz::standard(), art == 1 ? 1 : 4, false);
        EXPECT_EQ(lauf->Suchbaum, allein.m.Suchbaum);
        for (const auto* zahlen : {&lauf->Suchbaum.Knoten, &lauf->Suchbaum.Passend}) {
            const QBarSet* satz = saeulen->barSets()[satznummer++];
            ASSERT_EQ(satz->count(), 9);
            for (int d = 0; d < 9; ++d)
                EXPECT_EQ(satz->at(d), (*zahlen)[d] > 0 ? static_cast<double>((*zahlen)[d]) : 0.5) << d;
        }
    }
}

}  // namespace
