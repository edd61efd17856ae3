// Tests of the field drawing: colours, shading fills, orientation marks,
// texts and when the picture changes, checked on the picture's pixels.
#include "hilfen.h"
#include "mFarbe.h"
#include "mZufall.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int Z = Zellgroesse;
constexpr QRgb Schwarz = 0xFF000000u;

QPoint ecke(int pos) { return {(pos % 3) * Z, (pos / 3) * Z}; }

QRgb pixel(const TSpielfeld& feld, int pos, int dx, int dy)
{
    return feld.bild().pixel(ecke(pos) + QPoint(dx, dy));
}

// The triangle of a point of a cell, by side; -1 on a diagonal.
int dreieck(int dx, int dy)
{
    if (dx + dy < Z && dx != dy)
        return dx < dy ? 0 : 1;
    if (dx + dy > Z && dx != dy)
        return dx > dy ? 2 : 3;
    return -1;
}

bool aufDiagonale(int dx, int dy, int abstand) { return std::abs(dx - dy) <= abstand || std::abs(dx + dy - Z) <= abstand; }

// A point well inside each triangle, away from texts and marks.
constexpr QPoint Probe[4] = {{20, 50}, {50, 20}, {146, 50}, {50, 146}};
// Where each side's orientation mark runs, five pixels in from the border.
constexpr QPoint Markenprobe[4] = {{5, 83}, {83, 5}, {161, 83}, {83, 161}};

QRgb hintergrund(const TSpielfeld& feld, int pos) { return bgrZuRgb(pos == feld.Auswahl ? 0xFFF0F0 : 0xFFFFFF); }
QRgb schattierung(const TSpielfeld& feld, int pos) { return bgrZuRgb(pos == feld.Auswahl ? 0xFFBFBF : 0xCFCFCF); }

// Where a cell's texts may lie: their smoothed edges mix the text colour
// with what lies below, which can hit a background or shading colour exactly.
// The boxes leave room for a wider font than the fallback.
constexpr QRect Textflaechen[6] = {{10, 70, 76, 32}, {58, 20, 76, 32}, {100, 70, 66, 32}, {58, 130, 76, 32}, {76, 88, 34, 30}, {5, 0, 34, 30}};

bool inText(int dx, int dy)
{
    return std::any_of(std::begin(Textflaechen), std::end(Textflaechen), [&](const QRect& r) { return r.contains(dx, dy); });
}

// Every cell, triangle by triangle and leaving out the texts: a triangle
// whose side fits is shaded completely (no background pixel left), any other
// holds no shading at all, and no pixel on a diagonal is anything but black.
// Valid while the picture shows every card's current fits flags.
testing::AssertionResult schattierungStimmt(const TSpielfeld& feld)
{
    const QImage& bild = feld.bild();
    for (int pos = 0; pos < 9; ++pos) {
        int schattiert[4] = {}, frei[4] = {}, fremd = 0;
        const QRgb hg = hintergrund(feld, pos);
        const QRgb sch = schattierung(feld, pos);
        const QRgb andere = bgrZuRgb(pos == feld.Auswahl ? 0xCFCFCF : 0xFFBFBF);
        for (int dy = 0; dy < Z; ++dy)
            for (int dx = 0; dx < Z; ++dx) {
                if (inText(dx, dy))
                    continue;
                const QRgb c = bild.pixel(ecke(pos) + QPoint(dx, dy));
                const int s = dreieck(dx, dy);
                if (s < 0) {
                    if (c != Schwarz)
                        return testing::AssertionFailure() << "cell " << pos << ": diagonal pixel (" << dx << ", " << dy << ") not black";
                    continue;
                }
                schattiert[s] += c == sch;
                frei[s] += c == hg;
                fremd += c == andere;
            }
        if (fremd)
            return testing::AssertionFailure() << "cell " << pos << ": " << fremd << " pixels in the other shading colour";
        const TKarte& karte = *feld.getKarte(pos);
        for (int s = 0; s < 4; ++s) {
            const bool soll = feld.ZeigeSeiten && karte.getKante(s)->getPasst();
            const bool ok = soll ? schattiert[s] > 2000 && frei[s] == 0 : schattiert[s] == 0 && frei[s] > 2000;
            if (!ok)
                return testing::AssertionFailure() << "cell " << pos << ", side " << s << (soll ? " should" : " should not")
                                                   << " be shaded: " << schattiert[s] << " shaded, " << frei[s] << " background pixels";
        }
    }
    return testing::AssertionSuccess();
}

// The side whose orientation mark the cell shows, -1 for none or several.
int markeBei(const TSpielfeld& feld, int pos)
{
    int seite = -1;
    for (int s = 0; s < 4; ++s)
        if (pixel(feld, pos, Markenprobe[s].x(), Markenprobe[s].y()) == Schwarz) {
            if (seite != -1)
                return -1;
            seite = s;
        }
    return seite;
}

// Black pixels in a text box of a cell, leaving out the outline and the diagonals.
int schwarzImKasten(const TSpielfeld& feld, int pos, QPoint obenLinks)
{
    int n = 0;
    for (int dy = obenLinks.y(); dy < obenLinks.y() + 28; ++dy)
        for (int dx = obenLinks.x(); dx < obenLinks.x() + 30; ++dx)
            if (dx > 2 && dy > 2 && !aufDiagonale(dx, dy, 3) && pixel(feld, pos, dx, dy) == Schwarz)
                ++n;
    return n;
}

bool zeigtText(const TSpielfeld& feld, int pos, QPoint obenLinks, uint32_t farbeBgr)
{
    for (int dy = obenLinks.y(); dy < obenLinks.y() + 30; ++dy)
        for (int dx = obenLinks.x(); dx < std::min(obenLinks.x() + 70, Z); ++dx)
            if (pixel(feld, pos, dx, dy) == bgrZuRgb(farbeBgr))
                return true;
    return false;
}

constexpr QPoint Passzahlpunkt{76, 88};
constexpr QPoint Nummernpunkt{5, 0};
constexpr QPoint Textpunkt[4] = {{10, 70}, {58, 20}, {100, 70}, {58, 130}};

}  // namespace

TEST(Farben, BgrWirdZuRgb)
{
    struct Fall {
        uint32_t bgr;
        QRgb rgb;
    };
    const Fall faelle[] = {
        {0xFFF0F0, qRgb(0xF0, 0xF0, 0xFF)},  // light blue
        {0x00DAFF, qRgb(0xFF, 0xDA, 0x00)},  // golden yellow
        {0x0000FF, qRgb(0xFF, 0, 0)},
        {0xFF0000, qRgb(0, 0, 0xFF)},
        {0x000000, qRgb(0, 0, 0)},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(bgrZuRgb(f.bgr), f.rgb) << std::hex << f.bgr;
}

TEST(Farben, FigurfarbenUndHaelften)
{
    const std::pair<int, uint32_t> farben[] = {{0, 0x00DAFF}, {1, 0x0000FF}, {2, 0xFF0000}, {3, 0x00FF00}, {7, 0x00DAFF}, {-1, 0x00DAFF}};
    for (const auto& [figur, bgr] : farben)
        EXPECT_EQ(farbe(figur), bgr) << "figure " << figur;
    EXPECT_STREQ(kopfFuss(1), "Kopf");
    EXPECT_STREQ(kopfFuss(0), "Fuss");
    EXPECT_STREQ(kopfFuss(2), "Fuss");
}

TEST(Zeichnen, NachDemStart)
{
    FeldFixture f;
    const TSpielfeld& feld = f.feld;
    // Top-left cell: selected; left and top lie on the border and are shaded.
    const QRgb obenLinks[4] = {bgrZuRgb(0xFFBFBF), bgrZuRgb(0xFFBFBF), bgrZuRgb(0xFFF0F0), bgrZuRgb(0xFFF0F0)};
    // Bottom-right cell: right and bottom lie on the border.
    const QRgb untenRechts[4] = {bgrZuRgb(0xFFFFFF), bgrZuRgb(0xFFFFFF), bgrZuRgb(0xCFCFCF), bgrZuRgb(0xCFCFCF)};
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(testing::Message() << "side " << s);
        EXPECT_EQ(pixel(feld, 0, Probe[s].x(), Probe[s].y()), obenLinks[s]);
        EXPECT_EQ(pixel(feld, 8, Probe[s].x(), Probe[s].y()), untenRechts[s]);
        EXPECT_EQ(pixel(feld, 4, Probe[s].x(), Probe[s].y()), bgrZuRgb(0xFFFFFF));  // fits nothing
    }
    EXPECT_TRUE(schattierungStimmt(feld));
    for (int pos = 0; pos < 9; ++pos) {
        EXPECT_EQ(markeBei(feld, pos), 0) << "cell " << pos;
        EXPECT_GT(schwarzImKasten(feld, pos, Passzahlpunkt), 0) << "cell " << pos;
        EXPECT_GT(schwarzImKasten(feld, pos, Nummernpunkt), 0) << "cell " << pos;
    }
    EXPECT_EQ(f.label.text(), "16");
}

// Each turn moves the mark one side clockwise, and the half texts with it.
TEST(Zeichnen, MarkeUndTexteWandernMitDerDrehung)
{
    FeldFixture f;
    for (int n = 1; n <= 4; ++n) {
        f.feld.drehen(0);
        f.feld.drawkarte(0);
        EXPECT_EQ(markeBei(f.feld, 0), n % 4) << "turn " << n;
        for (int s = 0; s < 4; ++s)
            EXPECT_TRUE(zeigtText(f.feld, 0, Textpunkt[s], farbe(f.feld.getKarte(0)->getKante(s)->getFigur())))
                << "turn " << n << ", side " << s;
    }
}

TEST(Zeichnen, AnzeigeschalterWirkenErstBeimNeuzeichnen)
{
    struct Fall {
        bool seiten, passzahl, nummer;
    };
    const Fall faelle[] = {{false, true, true}, {true, false, true}, {true, true, false}, {false, false, false}, {true, true, true}};
    FeldFixture f;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "seiten " << fall.seiten << ", passzahl " << fall.passzahl << ", nummer " << fall.nummer);
        const QImage vorher = f.feld.bild();
        f.feld.setZeigeSeiten(fall.seiten);
        f.feld.setZeigePasszahl(fall.passzahl);
        f.feld.setZeigeNummer(fall.nummer);
        EXPECT_EQ(f.feld.bild(), vorher);
        f.feld.drawfield();
        EXPECT_TRUE(schattierungStimmt(f.feld));
        for (int pos = 0; pos < 9; ++pos) {
            EXPECT_EQ(schwarzImKasten(f.feld, pos, Passzahlpunkt) > 0, fall.passzahl) << "cell " << pos;
            EXPECT_EQ(schwarzImKasten(f.feld, pos, Nummernpunkt) > 0, fall.nummer) << "cell " << pos;
            EXPECT_EQ(markeBei(f.feld, pos), 0) << "cell " << pos;
            for (int s = 0; s < 4; ++s)
                EXPECT_TRUE(zeigtText(f.feld, pos, Textpunkt[s], farbe(f.feld.getKarte(pos)->getKante(s)->getFigur())));
        }
    }
}

TEST(Zeichnen, AuswahlWirktErstBeimNeuzeichnen)
{
    FeldFixture f;
    const QImage vorher = f.feld.bild();
    f.feld.setAuswahl(4);
    EXPECT_EQ(f.feld.bild(), vorher);
    f.feld.drawfield();
    EXPECT_EQ(pixel(f.feld, 4, Probe[2].x(), Probe[2].y()), bgrZuRgb(0xFFF0F0));
    EXPECT_EQ(pixel(f.feld, 0, Probe[2].x(), Probe[2].y()), bgrZuRgb(0xFFFFFF));
    EXPECT_EQ(pixel(f.feld, 0, Probe[0].x(), Probe[0].y()), bgrZuRgb(0xCFCFCF));
    EXPECT_TRUE(schattierungStimmt(f.feld));
}

TEST(Zeichnen, OperationenOhneZeichnenLassenDasBildStehen)
{
    const std::pair<const char*, void (*)(TSpielfeld&)> faelle[] = {
        {"tauschen", [](TSpielfeld& s) { s.tauschen(2, 4); }},
        {"drehen", [](TSpielfeld& s) { s.drehen(0); }},
        {"orientieren", [](TSpielfeld& s) { s.orientieren(5, 2); }},
        {"refreshPasszahl", [](TSpielfeld& s) { s.refreshPasszahl(3); }},
        {"setKarte", [](TSpielfeld& s) { s.setKarte(1, 7); }},
        {"reset", [](TSpielfeld& s) { s.reset(); }},
        {"mischen", [](TSpielfeld& s) { s.mischen(); }},
        {"tablepoints", [](TSpielfeld& s) { s.tablepoints(); }},
    };
    Zufall::setSeed(3);
    FeldFixture f;
    const QImage vorher = f.feld.bild();
    for (const auto& [name, schritt] : faelle) {
        schritt(f.feld);
        EXPECT_EQ(f.feld.bild(), vorher) << name;
    }
}

// With the live display on, a turn redraws just its own cell.
TEST(Zeichnen, LiveAnzeigeZeichnetNurDieGedrehteZelle)
{
    FeldFixture f;
    f.feld.setAktualisieren(true);
    const QImage vorher = f.feld.bild();
    f.feld.drehen(4);
    EXPECT_EQ(markeBei(f.feld, 4), 1);
    const QRect zelle(ecke(4) - QPoint(2, 2), QSize(Z + 5, Z + 5));
    int ausserhalb = 0;
    for (int y = 0; y < Bildgroesse; ++y)
        for (int x = 0; x < Bildgroesse; ++x)
            ausserhalb += !zelle.contains(x, y) && f.feld.bild().pixel(x, y) != vorher.pixel(x, y);
    EXPECT_EQ(ausserhalb, 0);
    f.feld.tauschen(4, 5);  // never draws
    EXPECT_EQ(markeBei(f.feld, 4), 1);
}

// Random turns, orientations and swaps, each followed by drawing just the
// cells it changed, so cells get drawn over their neighbours' borders in
// every order; the shading must stay inside its triangles throughout.
TEST(Zeichnen, FuellungenBleibenInIhremDreieck)
{
    constexpr uint64_t Seed = 777;
    Zufall::setSeed(Seed);
    FeldFixture f;
    f.feld.setAktualisieren(true);
    for (int schritt = 0; schritt < 40; ++schritt) {
        const int a = Zufall::Random(9);
        switch (Zufall::Random(3)) {
        case 0: f.feld.drehen(a); break;
        case 1: f.feld.orientieren(a, Zufall::Random(4)); break;
        default: {
            const int b = Zufall::Random(9);
            f.feld.tauschen(a, b);
            f.feld.drawkarte(b);
            f.feld.drawkarte(a);
        }
        }
        if (schritt == 20) {
            f.feld.setAuswahl(a);
            f.feld.drawfield();
        }
        ASSERT_TRUE(schattierungStimmt(f.feld)) << "step " << schritt << ", seed " << Seed;
    }
}

TEST(Zeichnen, RahmenDecktDenRandstreifen)
{
    FeldFixture f;
    f.feld.rahmenZeichnen();
    const QImage& bild = f.feld.bild();
    for (int i = 0; i < Bildgroesse; ++i)
        for (int streifen : {498, 499}) {
            EXPECT_EQ(bild.pixel(streifen, i), Schwarz) << "x " << streifen << ", y " << i;
            EXPECT_EQ(bild.pixel(i, streifen), Schwarz) << "x " << i << ", y " << streifen;
        }
    EXPECT_TRUE(schattierungStimmt(f.feld));
}
