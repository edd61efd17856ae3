// Figures told apart without colour: the symbols read back from grey
// pictures of the field, the race and the card editor; the colours for
// colour-blind players measured (contrast on white, and as deuteranopes and
// protanopes see them); both menu items off at start.
#include "bildhilfen.h"
#include "mErzeugenDialog.h"
#include "mFarbe.h"
#include "mKartenEditor.h"
#include "mLoesungsbild.h"
#include "mOplin.h"
#include "mWettlauf.h"
#include "mZellbild.h"
#include "symbolhilfen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// --- Colours as eyes see them.

struct Rgb {
    double r, g, b;  // 0..1, linear light
};

double linear(int wert)
{
    const double c = wert / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb linear(uint32_t bgr)
{
    const QRgb c = bgrZuRgb(bgr);
    return {linear(qRed(c)), linear(qGreen(c)), linear(qBlue(c))};
}

double leuchtdichte(const Rgb& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

// WCAG's contrast ratio against white.
double kontrastAufWeiss(uint32_t bgr) { return 1.05 / (leuchtdichte(linear(bgr)) + 0.05); }

// Machado, Oliveira and Fernandes (2009), severity 1, on linear RGB.
using Matrix = std::array<std::array<double, 3>, 3>;
constexpr Matrix Normal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix Deuteranopie{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413},
                               {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix Protanopie{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}};

Rgb gesehen(const Matrix& m, const Rgb& c)
{
    const auto zeile = [&](int i) { return std::clamp(m[i][0] * c.r + m[i][1] * c.g + m[i][2] * c.b, 0.0, 1.0); };
    return {zeile(0), zeile(1), zeile(2)};
}

// CIELAB (D65) of a linear colour.
std::array<double, 3> lab(const Rgb& c)
{
    const double x = (0.4124 * c.r + 0.3576 * c.g + 0.1805 * c.b) / 0.95047;
    const double y = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
    const double z = (0.0193 * c.r + 0.1192 * c.g + 0.9505 * c.b) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The smallest colour difference (CIE76) between two of the four figures.
double kleinsterAbstand(const Matrix& auge, uint32_t (*farbeVon)(int32_t))
{
    double kleinster = 1e9;
    for (int32_t a = 0; a < 4; ++a)
        for (int32_t b = a + 1; b < 4; ++b) {
            const auto la = lab(gesehen(auge, linear(farbeVon(a)))), lb = lab(gesehen(auge, linear(farbeVon(b))));
            kleinster = std::min(kleinster, std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]));
        }
    return kleinster;
}

uint32_t standardfarbe(int32_t figur) { return farbe(figur); }
uint32_t fehlsichtigenfarbe(int32_t figur) { return farbeFuerFarbfehlsichtige(figur); }

// Each colour for colour-blind players stands out from white paper as
// large text and graphics must (3 : 1); the stated yellow and green do not,
// which is what this measure catches.
TEST(Figuren, KontrastAufWeiss)
{
    for (int32_t f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        EXPECT_GE(kontrastAufWeiss(farbeFuerFarbfehlsichtige(f)), 3.0);
    }
    EXPECT_LT(kontrastAufWeiss(farbe(0)), 3.0);
    EXPECT_LT(kontrastAufWeiss(farbe(3)), 3.0);
}

// Seen by a normal eye, by a deuteranope and by a protanope, the four
// colours stay clearly apart (a difference of 20 is plain at a glance); the
// stated ones come close together for both deficiencies.
TEST(Figuren, FarbenFuerFarbfehlsichtige)
{
    const struct {
        const char* auge;
        const Matrix& m;
    } augen[] = {{"normal", Normal}, {"Deuteranopie", Deuteranopie}, {"Protanopie", Protanopie}};
    for (const auto& a : augen) {
        SCOPED_TRACE(a.auge);
        EXPECT_GE(kleinsterAbstand(a.m, fehlsichtigenfarbe), 20.0);
    }
    EXPECT_LT(kleinsterAbstand(Deuteranopie, standardfarbe), 20.0);
    EXPECT_LT(kleinsterAbstand(Protanopie, standardfarbe), 20.0);
}

// --- Symbols in grey.

// The eight symbols differ from each other in many samples, the head's from
// the foot's of the same figure too.
TEST(Figuren, SymboleSindVerschieden)
{
    const auto& muster = symbolmuster();
    for (int i = 0; i < 8; ++i) {
        EXPECT_GT(std::count(muster[i].begin(), muster[i].end(), true), 40) << i;
        for (int j = i + 1; j < 8; ++j)
            EXPECT_GT(unterschied(muster[i], muster[j]), 30) << i << " " << j;
    }
}

// Eight cards that show every figure and half on every side.
TZellbild karte(int32_t i)
{
    TZellbild zelle;
    for (int s = 0; s < 4; ++s)
        zelle.Kanten[s] = {(i + s) % 4, (i / 4 + s) % 2};
    zelle.Marke = i % 4;
    zelle.Nummer = i;
    zelle.Passzahl = i % 5;
    zelle.Symbole = true;
    return zelle;
}

// In a grey picture of a card the figure and half of every side are read
// from its symbol alone, whatever the colours, the shading, the selection,
// the frames and the pin, drawn in pixels as the field does and as vectors
// three times as large as "Bild speichern" and printing do.
TEST(Figuren, SymboleImGrauenBild)
{
    const struct {
        const char* name;
        bool farbfehlsichtig, schattiert, gewaehlt, rahmen;
    } faelle[] = {
        {"schlicht", false, false, false, false},
        {"schattiert", false, true, false, false},
        {"gewählt", false, true, true, true},
        {"Farbfehlsichtige", true, true, false, false},
    };
    for (const auto& f : faelle)
        for (int32_t i = 0; i < 8; ++i)
            for (const int faktor : {1, 3}) {
                SCOPED_TRACE(testing::Message() << f.name << ", card " << i << ", scale " << faktor);
                TZellbild zelle = karte(i);
                zelle.Farbfehlsichtig = f.farbfehlsichtig;
                zelle.Schattiert = {f.schattiert, true, false, f.schattiert};
                zelle.Gewaehlt = f.gewaehlt;
                zelle.Rahmen = f.rahmen ? Tippfarbe : 0;
                zelle.Festgehalten = f.rahmen;
                QImage bild((Zellgroesse + 2) * faktor, (Zellgroesse + 2) * faktor, QImage::Format_RGB32);
                bild.fill(Qt::white);
                if (faktor == 1) {
                    zelleZeichnen(bild, {0, 0}, zelle);
                } else {
                    QPainter p(&bild);
                    p.scale(faktor, faktor);
                    zelleMalen(p, zelle);
                }
                const QImage grau = bild.convertToFormat(QImage::Format_Grayscale8);
                for (int32_t s = 0; s < 4; ++s) {
                    const TGelesen g = symbolLesen(grau, {0, 0}, faktor, s);
                    EXPECT_EQ(g.Kante, zelle.Kanten[s]) << "side " << s;
                    EXPECT_LT(2 * g.Abstand, g.NaechsterAbstand) << "side " << s;
                }
            }
}

// Without the symbols the boxes stay as the stated drawing leaves them: no
// ink but a corner of a diagonal.
TEST(Figuren, OhneSymboleKeineTinte)
{
    for (int32_t i = 0; i < 8; ++i) {
        TZellbild zelle = karte(i);
        zelle.Symbole = false;
        QImage bild(Zellgroesse + 2, Zellgroesse + 2, QImage::Format_RGB32);
        bild.fill(Qt::white);
        zelleZeichnen(bild, {0, 0}, zelle);
        const QImage grau = bild.convertToFormat(QImage::Format_Grayscale8);
        for (int32_t s = 0; s < 4; ++s) {
            const std::vector<bool> t = tinte(grau, {0, 0}, 1, s);
            EXPECT_LE(std::count(t.begin(), t.end(), true), 3) << i << " " << s;
        }
    }
}

// Reads every card of a field's picture of 500 x 500 pixels (or a multiple)
// in grey and compares it with the cards as they lie.
void feldLesen(const QImage& bild, const TFeldstand& stand)
{
    const QImage grau = bild.convertToFormat(QImage::Format_Grayscale8);
    const double einheit = bild.width() / double(Bildgroesse);
    for (int32_t pos = 0; pos < 9; ++pos)
        for (int32_t s = 0; s < 4; ++s)
            EXPECT_EQ(symbolLesen(grau, QPointF((pos % 3) * Zellgroesse, (pos / 3) * Zellgroesse) * einheit, einheit, s).Kante,
                      stand[pos].Kanten[s])
                << "position " << pos << ", side " << s;
}

// Both items are off at start, so the field shows the stated picture; with
// "Figurensymbole" the field, the race's lanes, the card editor and the
// generator dialog's sides to keep show the symbols, and the solution
// pictures change; "Farben für Farbfehlsichtige" colours the halves' texts anew.
TEST(Figuren, AnsichtFolgt)
{
    TOplin o;
    EXPECT_TRUE(o.miSymbole->isCheckable() && o.miFarbfehlsichtig->isCheckable());
    EXPECT_FALSE(o.miSymbole->isChecked() || o.miFarbfehlsichtig->isChecked());
    EXPECT_EQ(o.Spielfeld->bild(), feldbild(o.Spielfeld->Modell.stand(), o.Spielfeld->Auswahl, 0));
    o.imRandomizeClick();
    const QImage ohne = o.Spielfeld->bild();

    o.miWettlaufClick();
    auto* wettlauf = o.findChild<TWettlauf*>();
    ASSERT_TRUE(wettlauf);
    o.miKartenBearbeitenClick();
    auto* editor = o.findChild<TKartenEditor*>();
    ASSERT_TRUE(editor);
    const QImage editorOhne = editor->imKarten->bild();
    o.miRaetselErzeugenClick();  // from the editor's set, whose sides it shows
    auto* erzeugen = o.findChild<TErzeugenDialog*>();
    ASSERT_TRUE(erzeugen);

    o.miSymbole->trigger();
    EXPECT_EQ(o.Spielfeld->bild(), frischesBild(*o.Spielfeld));
    EXPECT_NE(o.Spielfeld->bild(), ohne);
    feldLesen(o.Spielfeld->bild(), o.Spielfeld->Modell.stand());
    feldLesen(wettlauf->Bahnen[0].Feld->Bild, o.Spielfeld->Modell.stand());
    TFeldmodell karten;
    karten.setKartensatz(o.Spielfeld->Kartensatz);
    feldLesen(editor->imKarten->bild(), karten.stand());
    EXPECT_NE(editor->imKarten->bild(), editorOhne);
    feldLesen(erzeugen->imSeiten->bild(), karten.stand());
    const TAlleLoesungen alle = alleLoesungen(o.Spielfeld->Kartensatz);
    ASSERT_FALSE(alle.Liste.empty());
    EXPECT_NE(loesungsbild(o.Spielfeld->Kartensatz, alle.Liste[0], {}, 500, o.figurenansicht()),
              loesungsbild(o.Spielfeld->Kartensatz, alle.Liste[0], {}, 500));

    // The colours change, the symbols stay.
    const QImage mitSymbolen = o.Spielfeld->bild();
    o.miFarbfehlsichtig->trigger();
    EXPECT_EQ(o.Spielfeld->bild(), frischesBild(*o.Spielfeld));
    EXPECT_NE(o.Spielfeld->bild(), mitSymbolen);
    EXPECT_TRUE(zellenMitFarbe(o.Spielfeld->bild(), farbeFuerFarbfehlsichtige(2)));
    EXPECT_FALSE(zellenMitFarbe(o.Spielfeld->bild(), farbe(2)));
    EXPECT_TRUE(zellenMitFarbe(wettlauf->Bahnen[0].Feld->Bild, farbeFuerFarbfehlsichtige(2)));
    EXPECT_TRUE(zellenMitFarbe(editor->imKarten->bild(), farbeFuerFarbfehlsichtige(2)));
    EXPECT_TRUE(zellenMitFarbe(erzeugen->imSeiten->bild(), farbeFuerFarbfehlsichtige(2)));

    // Both off: the stated picture again.
    o.miSymbole->trigger();
    o.miFarbfehlsichtig->trigger();
    EXPECT_EQ(o.Spielfeld->bild(), ohne);
    EXPECT_EQ(editor->imKarten->bild(), editorOhne);
    wettlauf->close();
    editor->close();
}

}  // namespace
