// Tests of printing and of the field's picture as a file: the PDF drawn by
// poppler (pdftoppm, pdftotext) and its cards compared with the field's
// drawing of them, the card sizes a page takes, files written whole or not
// at all, the menu items and their dialogs.
#include "dialoghilfen.h"
#include "hilfen.h"
#include "kartenhilfen.h"
#include "loesungshilfen.h"
#include "mAlleLoesungen.h"
#include "mCode.h"
#include "mDrucken.h"
#include "mFarbe.h"
#include "mFeldbild.h"
#include "mKartenEditor.h"
#include "mOplin.h"
#include "mSchwierigkeit.h"
#include "sprachhilfen.h"
#include "symbolhilfen.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <numbers>

namespace {

constexpr int Z = Zellgroesse;
constexpr int Aufloesung = 150;  // dots per inch of the drawn pages
constexpr double PixelProMm = Aufloesung / 25.4;

// --- Colours: a pixel close to a colour drawn counts as it; one between two
// of them (a smoothed edge of a text or a line) counts as each by its share;
// any other as a mixture.

constexpr QRgb Klassen[] = {
    0xFFFFFFFF, 0xFF000000, bgrZuRgb(0xCFCFCF), bgrZuRgb(0xFFF0F0), bgrZuRgb(0xFFBFBF),
    bgrZuRgb(farbe(0)), bgrZuRgb(farbe(1)), bgrZuRgb(farbe(2)), bgrZuRgb(farbe(3)),
};
constexpr const char* Klassennamen[] = {"weiß", "schwarz", "Schattierung", "Auswahl", "Auswahlschattierung",
                                        "gelb", "rot", "blau", "grün", "gemischt"};
constexpr int Klassenzahl = std::size(Klassen) + 1;
constexpr int Weiss = 0, Schwarz = 1, Schattierung = 2, Auswahl = 3, Auswahlschattierung = 4, Gemischt = Klassenzahl - 1;

using Farbanteile = std::array<double, Klassenzahl>;

struct Vektor {
    double r, g, b;
    explicit Vektor(QRgb c) : r(qRed(c)), g(qGreen(c)), b(qBlue(c)) {}
    Vektor(double r, double g, double b) : r(r), g(g), b(b) {}
    Vektor operator-(const Vektor& v) const { return {r - v.r, g - v.g, b - v.b}; }
    double operator*(const Vektor& v) const { return r * v.r + g * v.g + b * v.b; }
};

void zaehle(QRgb c, Farbanteile& anteile)
{
    const Vektor p(c);
    for (int k = 0; k < Gemischt; ++k) {
        const Vektor d = p - Vektor(Klassen[k]);
        if (std::max({std::abs(d.r), std::abs(d.g), std::abs(d.b)}) <= 12) {
            anteile[k] += 1;
            return;
        }
    }
    double besterRest = 25 * 25;
    int von = -1, nach = -1;
    double anteil = 0;
    for (int i = 0; i < Gemischt; ++i)
        for (int j = i + 1; j < Gemischt; ++j) {
            const Vektor a(Klassen[i]), strecke = Vektor(Klassen[j]) - a, d = p - a;
            const double t = std::clamp(d * strecke / (strecke * strecke), 0.0, 1.0);
            const Vektor rest(d.r - t * strecke.r, d.g - t * strecke.g, d.b - t * strecke.b);
            if (rest * rest < besterRest) {
                besterRest = rest * rest;
                von = i, nach = j, anteil = t;
            }
        }
    if (von < 0) {
        anteile[Gemischt] += 1;
        return;
    }
    anteile[von] += 1 - anteil;
    anteile[nach] += anteil;
}

int klasse(QRgb c)
{
    Farbanteile a{};
    zaehle(c, a);
    return static_cast<int>(std::max_element(a.begin(), a.end()) - a.begin());
}

// --- A cell in some picture: where its corner (0, 0) lies and how many
// pixels one of the field's 166 pixels takes there.
struct Zelle {
    const QImage* bild;
    QPointF ursprung;
    double einheit;

    int klasseBei(QPointF punkt) const
    {
        const QPointF p = ursprung + punkt * einheit;
        return klasse(bild->pixel(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))));
    }
};

// The triangle (by side) of a point of a cell, -1 within rand of the
// outline or a diagonal.
int dreieck(double u, double v, double rand)
{
    if (u < rand || v < rand || u > Z - rand || v > Z - rand)
        return -1;
    const double laengs = (u - v) / std::numbers::sqrt2, quer = (u + v - Z) / std::numbers::sqrt2;
    if (std::abs(laengs) < rand || std::abs(quer) < rand)
        return -1;
    if (quer < 0)
        return laengs < 0 ? 0 : 1;
    return laengs > 0 ? 2 : 3;
}

// Per triangle, the share of its pixels in each colour.
using Anteile = std::array<Farbanteile, 4>;

Anteile anteile(const Zelle& z)
{
    Anteile a{};
    std::array<int, 4> zahl{};
    const int x0 = static_cast<int>(std::floor(z.ursprung.x())), y0 = static_cast<int>(std::floor(z.ursprung.y()));
    const int n = static_cast<int>(std::ceil(Z * z.einheit));
    for (int y = y0; y <= y0 + n; ++y)
        for (int x = x0; x <= x0 + n; ++x) {
            const int s = dreieck((x + 0.5 - z.ursprung.x()) / z.einheit, (y + 0.5 - z.ursprung.y()) / z.einheit, 5);
            if (s < 0)
                continue;
            zaehle(z.bild->pixel(x, y), a[s]);
            ++zahl[s];
        }
    for (int s = 0; s < 4; ++s)
        for (double& anteil : a[s])
            anteil /= zahl[s];
    return a;
}

// Where each side's orientation mark runs, five pixels in from the border.
constexpr QPointF Markenprobe[4] = {{5, 83}, {83, 5}, {161, 83}, {83, 161}};

// The colours drawn on every triangle agree within toleranz (the share of
// its pixels), and the orientation mark lies on the same side. Texts and
// lines count by the area they cover, so smoothed edges and font hinting
// change their shares by less than a percent. Background colours lose the
// pixels of those edges that are mixtures, more at a small scale than at a
// large one, and get twice the tolerance. A shaded or selected triangle, a
// text in another colour or a card turned moves ten times as much.
testing::AssertionResult gleich(const Zelle& ist, const Zelle& soll, double toleranz)
{
    const Anteile a = anteile(ist), b = anteile(soll);
    const auto grund = [](int k) { return k == Schattierung || k == Auswahl || k == Auswahlschattierung; };
    for (int s = 0; s < 4; ++s)
        for (int k = Weiss + 1; k < Gemischt; ++k)
            if (std::abs(a[s][k] - b[s][k]) > (grund(k) ? 2 * toleranz : toleranz))
                return testing::AssertionFailure() << "triangle " << s << ", " << Klassennamen[k] << ": " << a[s][k]
                                                   << " instead of " << b[s][k];
    for (int s = 0; s < 4; ++s)
        if ((ist.klasseBei(Markenprobe[s]) == Schwarz) != (soll.klasseBei(Markenprobe[s]) == Schwarz))
            return testing::AssertionFailure() << "orientation mark on side " << s;
    return testing::AssertionSuccess();
}

// The field's own drawing of a cell, 166 x 166 pixels.
QImage feldzelle(const TZellbild& zelle)
{
    QImage bild(Z, Z, QImage::Format_RGB32);
    bild.fill(Qt::white);
    zelleZeichnen(bild, {0, 0}, zelle);
    return bild;
}

// A printed cell against the field's drawing of soll, and against four
// faults the comparison must see: the card turned a quarter, the first
// side's text in another colour, the third side shaded, the orientation
// mark on the opposite side.
void vergleicheMitFeld(const Zelle& gedruckt, const TZellbild& soll)
{
    const QImage richtig = feldzelle(soll);
    EXPECT_TRUE(gleich(gedruckt, {&richtig, {0, 0}, 1}, 0.02));

    TZellbild gedreht = soll;
    for (int s = 0; s < 4; ++s)
        gedreht.Kanten[s] = soll.Kanten[(s + 3) % 4];
    gedreht.Marke = (soll.Marke + 1) % 4;
    TZellbild umgefaerbt = soll;
    umgefaerbt.Kanten[0].Figur = (soll.Kanten[0].Figur + 1) % 4;
    TZellbild schattiert = soll;
    schattiert.Schattiert[2] = true;
    TZellbild andereMarke = soll;
    andereMarke.Marke = (soll.Marke + 2) % 4;
    for (const TZellbild& falsch : {gedreht, umgefaerbt, schattiert, andereMarke}) {
        const QImage bild = feldzelle(falsch);
        EXPECT_FALSE(gleich(gedruckt, {&bild, {0, 0}, 1}, 0.02));
    }
}

// --- Reading the PDF back.

bool popplerDa() { return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(); }

QByteArray ausfuehren(const QString& programm, const QStringList& argumente)
{
    QProcess p;
    p.start(programm, argumente);
    EXPECT_TRUE(p.waitForFinished(60000)) << programm.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

int seitenzahl(const QString& pdf)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(QString::fromUtf8(ausfuehren(QStringLiteral("pdfinfo"), {pdf})));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A page as poppler draws it, without smoothing, so that every pixel has one
// of the colours drawn; or in grey, as a black-and-white printer prints it.
QImage seite(const QString& pdf, int nr, bool grau = false, int aufloesung = Aufloesung)
{
    QTemporaryDir ordner;
    const QString n = QString::number(nr);
    QStringList argumente{QStringLiteral("-r"), QString::number(aufloesung), QStringLiteral("-aa"), QStringLiteral("no"),
                          QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-f"), n, QStringLiteral("-l"),
                          n, QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, ordner.filePath(QStringLiteral("s"))};
    if (grau)
        argumente.prepend(QStringLiteral("-gray"));
    ausfuehren(QStringLiteral("pdftoppm"), argumente);
    return QImage(ordner.filePath(QStringLiteral("s.png"))).convertToFormat(QImage::Format_RGB32);
}

QString seitentext(const QString& pdf, int nr)
{
    const QString n = QString::number(nr);
    return QString::fromUtf8(ausfuehren(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf, QStringLiteral("-")}));
}

struct Wort {
    QRectF rahmen;  // in pixels of seite()
    QString text;
};

std::vector<Wort> woerter(const QString& pdf, int nr)
{
    const QString n = QString::number(nr);
    const QString html = QString::fromUtf8(ausfuehren(
        QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf,
                                      QStringLiteral("-")}));
    static const QRegularExpression wort(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<Wort> liste;
    const double px = Aufloesung / 72.0;  // poppler gives points
    for (const QRegularExpressionMatch& m : wort.globalMatch(html))
        liste.push_back({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) * px,
                                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()) * px),
                         m.captured(5)});
    return liste;
}

// The bounding boxes of the connected black areas at least mindestens
// pixels wide and high, in reading order: the cards with their outlines.
std::vector<QRect> schwarzeFlaechen(const QImage& bild, int mindestens)
{
    const int w = bild.width(), h = bild.height();
    std::vector<char> gesehen(static_cast<size_t>(w) * h);
    const auto schwarz = [&](int x, int y) { return klasse(bild.pixel(x, y)) == Schwarz; };
    std::vector<QRect> flaechen;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (gesehen[y0 * w + x0] || !schwarz(x0, y0))
                continue;
            QRect rahmen(x0, y0, 1, 1);
            std::vector<QPoint> stapel{{x0, y0}};
            gesehen[y0 * w + x0] = 1;
            while (!stapel.empty()) {
                const QPoint p = stapel.back();
                stapel.pop_back();
                rahmen |= QRect(p, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x() + dx, y = p.y() + dy;
                        if (x >= 0 && y >= 0 && x < w && y < h && !gesehen[y * w + x] && schwarz(x, y)) {
                            gesehen[y * w + x] = 1;
                            stapel.push_back({x, y});
                        }
                    }
            }
            if (rahmen.width() >= mindestens && rahmen.height() >= mindestens)
                flaechen.push_back(rahmen);
        }
    std::sort(flaechen.begin(), flaechen.end(), [mindestens](const QRect& a, const QRect& b) {
        return std::abs(a.top() - b.top()) > mindestens / 2 ? a.top() < b.top() : a.left() < b.left();
    });
    return flaechen;
}

// The cell whose outline's bounding box is rahmen, drawn kante pixels wide:
// centred in it, the outline reaching 1.5 of the field's pixels beyond.
Zelle zelleIn(const QImage& bild, const QRect& rahmen, double kante)
{
    const QPointF mitte(rahmen.left() + rahmen.width() / 2.0, rahmen.top() + rahmen.height() / 2.0);
    return {&bild, mitte - QPointF(kante, kante) / 2, kante / Z};
}

// The outline's bounding box of a row of zellen cells of kante pixels: the
// square ends of the 3 pixels wide diagonals reach 1.5 * sqrt(2) of the
// cell's pixels beyond the outer corners.
testing::AssertionResult groesseStimmt(const QRect& rahmen, double kante, int zellen = 1)
{
    const double soll = zellen * kante + 3 * std::numbers::sqrt2 * kante / Z;
    if (std::abs(rahmen.width() - soll) > 2 || std::abs(rahmen.height() - soll) > 2)
        return testing::AssertionFailure() << rahmen.width() << " x " << rahmen.height() << " pixels instead of " << soll;
    return testing::AssertionSuccess();
}

// The cell of card lage.Karte as the field draws it lying so, with its
// number and, as printed, the figures' symbols.
TZellbild liegend(const TKartensatz& satz, TLage lage)
{
    TZellbild zelle;
    for (int s = 0; s < 4; ++s)
        zelle.Kanten[s] = satz.Karten[lage.Karte][(s - lage.Drehung + 4) % 4];
    zelle.Marke = lage.Drehung;
    zelle.Nummer = lage.Karte;
    zelle.Symbole = true;
    return zelle;
}

// The box of a word found in a cell, in the cell's 166 pixels.
QRectF inDerZelle(const Wort& w, const Zelle& z)
{
    return {(w.rahmen.topLeft() - z.ursprung) / z.einheit, (w.rahmen.bottomRight() - z.ursprung) / z.einheit};
}

// All four corners of the box in the triangle of side s, rand from its edges.
bool ganzImDreieck(const QRectF& box, int s, double rand)
{
    for (const QPointF ecke : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        if (dreieck(ecke.x(), ecke.y(), rand) != s)
            return false;
    return true;
}

// Every inner contact of the field shows one figure with opposite halves.
bool geloest(const TKartensatz& satz, const TLoesung& l)
{
    const auto kante = [&](int pos, int seite) { return liegend(satz, l[pos]).Kanten[seite]; };
    for (int p = 0; p < 9; ++p) {
        if (p % 3 < 2 && (kante(p, 2).Figur != kante(p + 1, 0).Figur || kante(p, 2).Haelfte == kante(p + 1, 0).Haelfte))
            return false;
        if (p < 6 && (kante(p, 3).Figur != kante(p + 3, 1).Figur || kante(p, 3).Haelfte == kante(p + 3, 1).Haelfte))
            return false;
    }
    return true;
}

class Drucken : public testing::Test {
protected:
    void SetUp() override
    {
        // scripts/lib/pakete.sh installs poppler-utils, so CI always runs these.
        if (!popplerDa())
            GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
        ASSERT_TRUE(ordner.isValid());
    }

    QString pdf(const TKartensatz& satz, const QString& name, double cm)
    {
        const QString datei = ordner.filePath(QStringLiteral("%1-%2.pdf").arg(name).arg(cm));
        QString fehler;
        EXPECT_TRUE(pdfSchreiben(datei, satz, name, cm, fehler)) << fehler.toStdString();
        return datei;
    }

    QTemporaryDir ordner;
};

// Page 1: the set's name as its title above the cards; the nine cards at the
// size asked for, in card order, each drawn as the field draws it in
// orientation 0 without shading, with the figures' symbols, its halves
// written where the field writes them, its number small in its top triangle
// clear of the diagonal (so that it stays on the card cut out), "Karte k"
// below it.
TEST_F(Drucken, KartenWieImFeld)
{
    const struct {
        const char* name;
        TKartensatz satz;
        double cm;
    } faelle[] = {
        {"standard", TKartensatz::standard(), StandardKartenCm},
        {"zweiter", satzAus("zweiter.json"), 4.5},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString datei = pdf(f.satz, QString::fromLatin1(f.name), f.cm);
        EXPECT_EQ(seitenzahl(datei), 2);
        const QImage bild = seite(datei, 1);
        const double kante = f.cm * 10 * PixelProMm;
        const std::vector<QRect> karten = schwarzeFlaechen(bild, static_cast<int>(kante / 2));
        ASSERT_EQ(karten.size(), 9u);
        const std::vector<Wort> text = woerter(datei, 1);
        // The title: the first line, above the cards' top cut marks.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(seitentext(datei, 1).split(QLatin1Char('\n')).front(), QString::fromLatin1(f.name));
        EXPECT_EQ(text.front().text, QString::fromLatin1(f.name));
        EXPECT_LT(text.front().rahmen.bottom(), karten.front().top() - 2.75 * PixelProMm);
        for (int k = 0; k < 9; ++k) {
            SCOPED_TRACE(k);
            EXPECT_TRUE(groesseStimmt(karten[k], kante));
            TZellbild soll;
            soll.Kanten = f.satz.Karten[k];
            soll.Marke = 0;
            soll.Symbole = true;  // printed cards always carry the figures' symbols
            soll.Nummer = k;
            soll.NummerKlein = true;
            const Zelle gedruckt = zelleIn(bild, karten[k], kante);
            vergleicheMitFeld(gedruckt, soll);

            int haelften = 0, aufDerKarte = 0;
            bool darunter = false;
            for (const Wort& w : text) {
                const QPointF mitte = (w.rahmen.center() - gedruckt.ursprung) / gedruckt.einheit;
                const int s = dreieck(mitte.x(), mitte.y(), 0);
                const bool nummer = w.text == QString::number(k);
                const bool drauf = karten[k].contains(w.rahmen.center().toPoint());
                if (s >= 0 && drauf && !nummer) {
                    EXPECT_EQ(w.text, QLatin1String(kopfFuss(soll.Kanten[s].Haelfte))) << "side " << s;
                    ++haelften;
                }
                // On the card: in its top triangle, clear of the diagonal and the border.
                if (nummer && drauf) {
                    EXPECT_TRUE(ganzImDreieck(inDerZelle(w, gedruckt), 1, 3)) << "the number on the card";
                    ++aufDerKarte;
                }
                // Below the card, between its lower cut marks.
                if (nummer && mitte.y() > Z && mitte.y() < Z * 1.2 && mitte.x() > 0 && mitte.x() < Z)
                    darunter = true;
            }
            EXPECT_EQ(haelften, 4);
            EXPECT_EQ(aufDerKarte, 1);
            EXPECT_TRUE(darunter);
        }
    }
}

// Page 2: the set's name, its difficulty and the first solution of the
// complete search as a field of cards lying as it says, with their numbers.
TEST_F(Drucken, LoesungAufSeiteZwei)
{
    const struct {
        const char* name;
        TKartensatz satz;
        const char* titel;
    } faelle[] = {
        {"Eingebaute Karten", TKartensatz::standard(), "Lösung 1 von 2 (bis auf Drehung des ganzen Feldes)"},
        {"zweiter.json", satzAus("zweiter.json"), "Lösung"},
    };
    // Only the set with one solution up to turning has a grade.
    const QString grade[] = {QStringLiteral("Schwierigkeit: mehrdeutig (2 Lösungen)"),
                             QStringLiteral("Schwierigkeit %1 von 10").arg(schwierigkeit(satzAus("zweiter.json")).Grad)};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString datei = pdf(f.satz, QString::fromUtf8(f.name), StandardKartenCm);
        const QString& grad = grade[&f - faelle];
        const TAlleLoesungen alle = alleLoesungen(f.satz);
        ASSERT_FALSE(alle.Liste.empty());
        const TLoesung& erste = alle.Liste.front();
        ASSERT_TRUE(geloest(f.satz, erste));

        const QStringList zeilen = seitentext(datei, 2).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_TRUE(zeilen.contains(QString::fromUtf8(f.name)));
        EXPECT_TRUE(zeilen.contains(grad)) << zeilen.join(u'|').toStdString();
        EXPECT_TRUE(zeilen.contains(QString::fromUtf8(f.titel)));
        EXPECT_FALSE(zeilen.contains(QStringLiteral("Keine Lösung")));

        const QImage bild = seite(datei, 2);
        const double kante = StandardKartenCm * 10 * PixelProMm;
        const std::vector<QRect> feld = schwarzeFlaechen(bild, static_cast<int>(kante / 2));
        ASSERT_EQ(feld.size(), 1u);
        EXPECT_TRUE(groesseStimmt(feld.front(), kante, 3));
        const Zelle ganz = zelleIn(bild, feld.front(), 3 * kante);
        const std::vector<Wort> text = woerter(datei, 2);
        for (int p = 0; p < 9; ++p) {
            SCOPED_TRACE(p);
            const Zelle gedruckt{&bild, ganz.ursprung + QPointF(p % 3, p / 3) * kante, kante / Z};
            TZellbild soll = liegend(f.satz, erste[p]);
            soll.Freigestellt = true;  // the words as the printed solution lays them
            vergleicheMitFeld(gedruckt, soll);
            const QRectF zelle(gedruckt.ursprung, QSizeF(kante, kante));
            int nummern = 0;
            for (const Wort& w : text)
                if (zelle.contains(w.rahmen.center()) && w.text.size() == 1 && w.text.front().isDigit()) {
                    EXPECT_EQ(w.text, QString::number(erste[p].Karte));
                    ++nummern;
                }
            EXPECT_EQ(nummern, 1);
        }
    }
}

// Printed in grey, the page of the cards still tells every half's figure and
// whether it is a head or a foot, by its symbol alone, in both palettes: the
// symbols' boxes are read from the grey pixels and nothing else.
TEST_F(Drucken, SymboleInGrau)
{
    for (const bool farbfehlsichtig : {false, true}) {
        SCOPED_TRACE(farbfehlsichtig);
        const TKartensatz satz = satzAus("zweiter.json");
        TAnsicht ansicht;
        ansicht.Farbfehlsichtig = farbfehlsichtig;
        const QString datei = ordner.filePath(QStringLiteral("grau-%1.pdf").arg(farbfehlsichtig));
        QString fehler;
        ASSERT_TRUE(pdfSchreiben(datei, satz, QStringLiteral("grau"), StandardKartenCm, fehler, ansicht));
        // At a printer's 300 dpi, so that the symbols' edges fall on the cell's pixels wherever the cards lie.
        constexpr int Druckaufloesung = 300;
        const QImage bild = seite(datei, 1, true, Druckaufloesung);
        ASSERT_TRUE(bild.allGray());
        const double kante = StandardKartenCm * 10 * Druckaufloesung / 25.4;
        const std::vector<QRect> karten = schwarzeFlaechen(bild, static_cast<int>(kante / 2));
        ASSERT_EQ(karten.size(), 9u);
        for (int k = 0; k < 9; ++k) {
            const Zelle z = zelleIn(bild, karten[k], kante);
            for (int s = 0; s < 4; ++s) {
                const TGelesen g = symbolLesen(bild, z.ursprung, z.einheit, s);
                EXPECT_EQ(g.Kante, satz.Karten[k][s]) << "card " << k << ", side " << s;
                EXPECT_LT(2 * g.Abstand, g.NaechsterAbstand) << "card " << k << ", side " << s;
            }
        }
    }
}

// The page of the solution gives a grade only to a set with exactly one
// solution up to turning; otherwise it says that there is none or how many
// there are, in both languages.
TEST_F(Drucken, SchwierigkeitNurBeiEinerLoesung)
{
    for (const TSprache sprache : {TSprache::Deutsch, TSprache::Englisch}) {
        const TSpracheImTest imTest(sprache);
        const bool englisch = sprache == TSprache::Englisch;
        for (const TSatzfall& f : saetzeMitAnzahl()) {
            SCOPED_TRACE(testing::Message() << f.name << (englisch ? ", English" : ""));
            const QString datei = pdf(f.satz, QString::fromUtf8(f.name), 3);
            // Ligatures as the letters they join ("ﬃ" in "Difficulty").
            const QStringList zeilen = seitentext(datei, 2).normalized(QString::NormalizationForm_KC).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            EXPECT_TRUE(zeilen.contains(gradErwartet(englisch, f.alle, schwierigkeit(f.satz).Grad)))
                << zeilen.join(u'|').toStdString();
            const QRegularExpression einGrad(englisch ? QStringLiteral("^Difficulty \\d+ of 10$") : QStringLiteral("^Schwierigkeit \\d+ von 10$"));
            EXPECT_EQ(zeilen.indexOf(einGrad) >= 0, f.alle == 4) << zeilen.join(u'|').toStdString();
        }
    }
}

// The card page carries the set's code, to type it in again, and its QR
// code, which zbarimg reads from the page as pdftoppm draws it at a printer's
// 300 dpi (wherever the modules fall on the pixels): below the
// cards on A4, beside them on A4 landscape, where the cards take the height;
// several sets, each on its card page, their solutions after them all.
TEST_F(Drucken, CodeUndQrCodeAufDerKartenseite)
{
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";  // scripts/lib/pakete.sh installs it
    const auto qrGelesen = [this](const QImage& bild) {
        const QString png = ordner.filePath(QStringLiteral("seite.png"));
        EXPECT_TRUE(bild.save(png));
        return QString::fromUtf8(ausfuehren(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), png})).trimmed();
    };
    const TKartensatz zweiter = satzAus("zweiter.json");
    for (const double cm : {StandardKartenCm, 4.0, KleinsteKartenCm}) {
        SCOPED_TRACE(cm);
        const QString datei = pdf(zweiter, QStringLiteral("zweiter"), cm);
        const QStringList zeilen = seitentext(datei, 1).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_TRUE(zeilen.contains(code(zweiter)));
        EXPECT_TRUE(zeilen.contains(QStringLiteral("Code des Rätsels")));
        EXPECT_FALSE(seitentext(datei, 2).contains(code(zweiter)));
        EXPECT_EQ(qrGelesen(seite(datei, 1, false, 300)), code(zweiter));
    }
    // A4 landscape with cards as large as its height allows: the code beside them.
    const QString quer = ordner.filePath(QStringLiteral("quer.pdf"));
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(quer);
    ASSERT_TRUE(drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter)));
    QString fehler;
    ASSERT_TRUE(seitenMalen(drucker, TKartensatz::standard(), QStringLiteral("x"), 6.0, fehler)) << fehler.toStdString();
    EXPECT_EQ(qrGelesen(seite(quer, 1, false, 300)), code(TKartensatz::standard()));
    EXPECT_EQ(schwarzeFlaechen(seite(quer, 1), static_cast<int>(6.0 * 10 * PixelProMm / 2)).size(), 9u);  // nothing taken for a card
    // Three sets: their card pages, then their solutions.
    const std::vector<TDrucksatz> saetze = {{TKartensatz::standard(), QStringLiteral("eins")}, {zweiter, QStringLiteral("zwei")},
                                            {satzAus("unloesbar.json"), QStringLiteral("drei")}};
    const QString heft = ordner.filePath(QStringLiteral("heft.pdf"));
    ASSERT_TRUE(pdfSchreiben(heft, saetze, 5.0, fehler)) << fehler.toStdString();
    EXPECT_EQ(seitenzahl(heft), 6);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(seitentext(heft, i + 1).contains(code(saetze[static_cast<std::size_t>(i)].Satz)));
        EXPECT_TRUE(seitentext(heft, i + 4).split(QLatin1Char('\n')).contains(saetze[static_cast<std::size_t>(i)].Name));
    }
    EXPECT_TRUE(seitentext(heft, 6).contains(QStringLiteral("Keine Lösung")));
}

// On the solution page no word touches an orientation mark, a diagonal or
// the outline, at the largest cards and the smallest: drawn by poppler
// without smoothing at 300 dpi, no pixel of a figure's colour has a black
// one within two pixels (0,17 mm). pdftotext still reads every half in its
// triangle.
TEST_F(Drucken, LoesungsworteFreiVonMarkenUndDiagonalen)
{
    constexpr int Feinaufloesung = 300;
    const TKartensatz satz = TKartensatz::standard();
    const TLoesung loesung = alleLoesungen(satz).Liste.front();
    for (const double cm : {StandardKartenCm, 5.0, KleinsteKartenCm}) {
        SCOPED_TRACE(cm);
        const QString datei = pdf(satz, QStringLiteral("Standard"), cm);
        QTemporaryDir bilder;
        ausfuehren(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(Feinaufloesung), QStringLiteral("-aa"), QStringLiteral("no"),
                    QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-f"), QStringLiteral("2"),
                    QStringLiteral("-l"), QStringLiteral("2"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                    datei, bilder.filePath(QStringLiteral("s"))});
        const QImage fein = QImage(bilder.filePath(QStringLiteral("s.png"))).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(fein.isNull());
        const std::vector<QRect> feld = schwarzeFlaechen(fein, static_cast<int>(cm * 10 * Feinaufloesung / 25.4 / 2));
        ASSERT_EQ(feld.size(), 1u);
        int farbig = 0, beruehrt = 0;
        QPoint erste;
        for (int y = feld.front().top(); y <= feld.front().bottom(); ++y)
            for (int x = feld.front().left(); x <= feld.front().right(); ++x) {
                const int k = klasse(fein.pixel(x, y));
                if (k <= Auswahlschattierung || k == Gemischt)
                    continue;  // not a figure's colour
                ++farbig;
                bool nah = false;
                for (int dy = -2; dy <= 2 && !nah; ++dy)
                    for (int dx = -2; dx <= 2 && !nah; ++dx)
                        nah = klasse(fein.pixel(x + dx, y + dy)) == Schwarz;
                if (nah && beruehrt++ == 0)
                    erste = {x, y};
            }
        EXPECT_GT(farbig, 0);
        EXPECT_EQ(beruehrt, 0) << "the first at " << erste.x() << "," << erste.y() << " of " << datei.toStdString();

        const double kante = cm * 10 * PixelProMm;
        const QImage bild = seite(datei, 2);
        const Zelle ganz = zelleIn(bild, schwarzeFlaechen(bild, static_cast<int>(kante / 2)).front(), 3 * kante);
        int haelften = 0;
        for (const Wort& w : woerter(datei, 2)) {
            const QPointF mitte = (w.rahmen.center() - ganz.ursprung) / (kante / Z);  // in cells of 166
            if (mitte.x() < 0 || mitte.y() < 0 || mitte.x() >= 3 * Z || mitte.y() >= 3 * Z || w.text.front().isDigit())
                continue;
            const int p = static_cast<int>(mitte.y() / Z) * 3 + static_cast<int>(mitte.x() / Z);
            const int s = dreieck(std::fmod(mitte.x(), Z), std::fmod(mitte.y(), Z), 0);
            ASSERT_GE(s, 0) << w.text.toStdString();
            EXPECT_EQ(w.text, QLatin1String(kopfFuss(liegend(satz, loesung[p]).Kanten[s].Haelfte))) << p << " " << s;
            ++haelften;
        }
        EXPECT_EQ(haelften, 36);
    }
}

TEST_F(Drucken, KeineLoesung)
{
    const QString datei = pdf(satzAus("unloesbar.json"), QStringLiteral("unloesbar.json"), StandardKartenCm);
    const QStringList zeilen = seitentext(datei, 2).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_TRUE(zeilen.contains(QStringLiteral("unloesbar.json")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Keine Lösung")));
    EXPECT_TRUE(schwarzeFlaechen(seite(datei, 2), 100).empty());
}

// The largest size a page takes fits it: rendered, the nine cards lie whole
// inside the printable area at their size. A larger one and sizes below the
// least are refused with a message naming what is possible.
TEST_F(Drucken, KartengroesseUndSeite)
{
    const struct {
        const char* name;
        QPageLayout seite;
        double groesste;
    } faelle[] = {
        {"A4", druckseite(), 6.0},
        {"A4 quer", QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter), 6.0},
        {"A5", QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter), 4.0},
        {"Letter", QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter), 5.9},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_DOUBLE_EQ(groessteKartenCm(f.seite), f.groesste);
        EXPECT_EQ(kartengroesseFehler(f.groesste, f.seite), QString());
        EXPECT_EQ(kartengroesseFehler(KleinsteKartenCm, f.seite), QString());

        // Through a printer writing PDF, as "Drucken …" prints.
        const QString datei = ordner.filePath(QString::fromLatin1(f.name) + QStringLiteral(".pdf"));
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(datei);
        ASSERT_TRUE(drucker.setPageLayout(f.seite));
        QString fehler;
        const double zuGross = f.groesste + 0.1;
        EXPECT_FALSE(seitenMalen(drucker, TKartensatz::standard(), QStringLiteral("x"), zuGross, fehler));
        EXPECT_EQ(fehler, QStringLiteral("Karten von %1 cm: auf einer Seite %2 sind 2,0 bis %3 cm möglich.")
                              .arg(QLocale(QLocale::German).toString(zuGross), f.seite.pageSize().name(),
                                   QLocale(QLocale::German).toString(f.groesste, 'f', 1)));
        EXPECT_FALSE(QFile::exists(datei));
        ASSERT_TRUE(seitenMalen(drucker, TKartensatz::standard(), QStringLiteral("x"), f.groesste, fehler))
            << fehler.toStdString();
        EXPECT_EQ(seitenzahl(datei), 2);
        const QImage bild = seite(datei, 1);
        const double kante = f.groesste * 10 * PixelProMm;
        const std::vector<QRect> karten = schwarzeFlaechen(bild, static_cast<int>(kante / 2));
        ASSERT_EQ(karten.size(), 9u);
        const QRectF flaeche = f.seite.paintRect(QPageLayout::Millimeter);
        const QRect innen(QPointF(flaeche.topLeft() * PixelProMm).toPoint(),
                          QPointF(flaeche.bottomRight() * PixelProMm).toPoint());
        QRect alle;
        for (const QRect& karte : karten) {
            EXPECT_TRUE(groesseStimmt(karte, kante));
            EXPECT_TRUE(innen.contains(karte));
            alle |= karte;
        }
        // The title, above or beside the cards, clear of their cut marks, on the printable area.
        const std::vector<Wort> text = woerter(datei, 1);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.front().text, QStringLiteral("x"));
        const double marken = 2.75 * PixelProMm;
        EXPECT_FALSE(text.front().rahmen.intersects(QRectF(alle).adjusted(-marken, -marken, marken, marken)));
        EXPECT_TRUE(QRectF(innen).adjusted(-1, -1, 1, 1).contains(text.front().rahmen));  // innen is rounded
    }

    const QPageLayout a4 = druckseite();
    for (const double cm : {1.9, 0.0, -6.0, 6.05, 7.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(cm);
        EXPECT_TRUE(kartengroesseFehler(cm, a4).startsWith(QStringLiteral("Karten von "))) << kartengroesseFehler(cm, a4).toStdString();
    }
    EXPECT_EQ(kartengroesseFehler(7.25, a4), QStringLiteral("Karten von 7,25 cm: auf einer Seite A4 sind 2,0 bis 6,0 cm möglich."));
    const QPageLayout klein(QPageSize(QPageSize::A7), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    EXPECT_EQ(kartengroesseFehler(2, klein), QStringLiteral("Auf einer Seite A7 haben neun Karten von mindestens 2,0 cm keinen Platz."));

    // The command line checks a size on the PDF's page without drawing it.
    EXPECT_EQ(a4Flaeche().Mm, a4.paintRect(QPageLayout::Millimeter).size());
    EXPECT_EQ(a4Flaeche().Papier, a4.pageSize().name());
}

// A PDF is written whole or not at all: a refused size, a missing folder, a
// file where a folder should be and a full disk leave an old file and the
// folder as they were, and the message gives the reason in German.
TEST_F(Drucken, PdfGanzOderGarNicht)
{
    const QByteArray alt = "das alte PDF\n";
    const QString vorhanden = ordner.filePath(QStringLiteral("alt.pdf"));
    const auto schreibe = [](const QString& datei, const QByteArray& inhalt) {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    };
    schreibe(vorhanden, alt);
    schreibe(ordner.filePath(QStringLiteral("datei")), "keine Mappe");
    const struct {
        const char* name;
        QString pfad;
        double cm;
        bool voll;
        QString fehler;
    } faelle[] = {
        {"zu groß", vorhanden, 6.5, false, QStringLiteral("Karten von 6,5 cm: auf einer Seite A4 sind 2,0 bis 6,0 cm möglich.")},
        {"Mappe fehlt", ordner.filePath(QStringLiteral("fehlt/karten.pdf")), 6, false,
         QStringLiteral("PDF-Datei „%1“ kann nicht geschrieben werden (die Datei oder der Ordner existiert nicht). "
                        "Eine vorhandene Datei bleibt, wie sie war.")},
        {"Mappe ist eine Datei", ordner.filePath(QStringLiteral("datei/karten.pdf")), 6, false,
         QStringLiteral("PDF-Datei „%1“ kann nicht geschrieben werden (ein Teil des Pfades ist kein Ordner). "
                        "Eine vorhandene Datei bleibt, wie sie war.")},
        {"Platte voll", vorhanden, 6, true,
         QStringLiteral("PDF-Datei „%1“ kann nicht geschrieben werden (die Datei würde zu groß). "
                        "Eine vorhandene Datei bleibt, wie sie war.")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QString fehler;
        const auto schreiben = [&] { return pdfSchreiben(f.pfad, TKartensatz::standard(), QStringLiteral("x"), f.cm, fehler); };
        // The PDF takes some 20 KiB.
        const bool geschrieben = f.voll ? aufVollerPlatte(1000, schreiben) : schreiben();
        EXPECT_FALSE(geschrieben);
        EXPECT_EQ(fehler, f.fehler.contains(QLatin1String("%1")) ? f.fehler.arg(f.pfad) : f.fehler);
        QFile danach(vorhanden);
        ASSERT_TRUE(danach.open(QIODevice::ReadOnly));
        EXPECT_EQ(danach.readAll(), alt);
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                  (QStringList{"alt.pdf", "datei"}));
    }
    // And written in place of the old one when it can be.
    QString fehler;
    ASSERT_TRUE(pdfSchreiben(vorhanden, TKartensatz::standard(), QStringLiteral("x"), 6, fehler));
    EXPECT_EQ(seitenzahl(vorhanden), 2);
}

TEST(Satzname, WieDieZweiteSeiteIhnNennt)
{
    EXPECT_EQ(satzname(QString()), QStringLiteral("Eingebaute Karten"));
    EXPECT_EQ(satzname(QStringLiteral("-")), QStringLiteral("Standardeingabe"));
    EXPECT_EQ(satzname(QStringLiteral("/irgendwo/meine Karten/zweiter.json")), QStringLiteral("zweiter.json"));
}

// --- "Bild speichern": the field's picture at a scale.

// At factor 1 exactly the field's picture; at 3 three times the size, every
// cell's triangles in the field's colours (shading, selection, texts) and
// its mark on the same side.
TEST(Feldbild, InJederGroesse)
{
    FeldFixture f;
    f.lege({{{4, 1}, {0, 3}, {2, 0}, {8, 2}, {1, 1}, {5, 0}, {3, 3}, {7, 2}, {6, 1}}});
    f.feld.Auswahl = 4;
    f.feld.drawfield();
    int schattiert = 0;
    for (int p = 0; p < 9; ++p)
        for (int s = 0; s < 4; ++s)
            schattiert += f.feld.getKarte(p)->getKante(s)->getPasst();
    ASSERT_GT(schattiert, 0);  // some sides fit, so the picture shows shading

    EXPECT_EQ(feldbild(f.feld, 1), f.feld.bild());
    const QImage gross = feldbild(f.feld, 3);
    ASSERT_EQ(gross.size(), QSize(1500, 1500));
    for (int p = 0; p < 9; ++p) {
        SCOPED_TRACE(p);
        const QPointF ecke((p % 3) * Z, (p / 3) * Z);
        EXPECT_TRUE(gleich({&gross, ecke * 3, 3}, {&f.feld.bild(), ecke, 1}, 0.02));
    }
    // The frame round the picture, as the field draws it.
    for (const QPoint punkt : {QPoint(0, 700), QPoint(1499, 700), QPoint(700, 0), QPoint(700, 1499)})
        EXPECT_EQ(gross.pixel(punkt), 0xFF000000u);
}

TEST(Feldbild, GanzOderGarNicht)
{
    QTemporaryDir ordner;
    FeldFixture f;
    f.feld.drawfield();
    const QImage bild = feldbild(f.feld, 2);
    const QString datei = ordner.filePath(QStringLiteral("feld.png"));
    QString fehler;
    ASSERT_TRUE(bildSchreiben(datei, bild, fehler)) << fehler.toStdString();
    EXPECT_EQ(QImage(datei).convertToFormat(QImage::Format_RGB32), bild);

    const QString fehlt = ordner.filePath(QStringLiteral("fehlt/feld.png"));
    EXPECT_FALSE(bildSchreiben(fehlt, bild, fehler));
    EXPECT_EQ(fehler, QStringLiteral("Bild „%1“ kann nicht geschrieben werden (die Datei oder der Ordner existiert nicht). "
                                     "Eine vorhandene Datei bleibt, wie sie war.")
                          .arg(fehlt));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"feld.png"});
}

// --- The menu items and their dialogs.

// Triggers punkt, answers its question with antwort and its save dialog with
// ziel (cancels it when ziel is empty); returns the file the dialog offered.
QString speichernUeber(TOplin& o, QAction* punkt, const QString& ziel, const std::function<void(QInputDialog*)>& antwort)
{
    QString angeboten;
    beantworte<QInputDialog>(o, [&](QInputDialog* frage) {
        antwort(frage);
        speicherdialogBeantworten(o, ziel, angeboten);
        frage->accept();
    });
    punkt->trigger();
    return angeboten;
}

QString letzteZeile(const TOplin& o) { return o.lbLog->count() ? o.lbLog->item(o.lbLog->count() - 1)->text() : QString(); }

// One after the other in "Optionen", before the card sets' items.
TEST(Druckmenue, Eintraege)
{
    TOplin o;
    const QList<QAction*> punkte = o.miOptionen->actions();
    const qsizetype erster = punkte.indexOf(o.miDrucken);
    ASSERT_GE(erster, 0);
    EXPECT_EQ(punkte.mid(erster, 3), (QList<QAction*>{o.miDrucken, o.miPdfSpeichern, o.miBildSpeichern}));
    EXPECT_LT(erster, punkte.indexOf(o.miKartenBearbeiten));
    EXPECT_EQ(angezeigt(o.miDrucken->text()), QStringLiteral("Drucken …"));
    EXPECT_EQ(angezeigt(o.miPdfSpeichern->text()), QStringLiteral("Als PDF speichern …"));
    EXPECT_EQ(angezeigt(o.miBildSpeichern->text()), QStringLiteral("Bild speichern …"));
}

// "Als PDF speichern …": the card size (6 at first, then the one used last),
// a save dialog offering the set's name beside the set loaded last, the PDF.
TEST(Druckmenue, AlsPdfSpeichern)
{
    if (!popplerDa())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir ordner;
    TOplin o;
    const QString zweiter = mitgeliefert("zweiter.json");
    ASSERT_TRUE(o.kartenLaden(zweiter));
    const QString ziel = ordner.filePath(QStringLiteral("ausdruck.pdf"));
    double angeboteneGroesse = 0;
    const QString angeboten = speichernUeber(o, o.miPdfSpeichern, ziel, [&](QInputDialog* d) {
        angeboteneGroesse = d->doubleValue();
        EXPECT_EQ(d->labelText(), QStringLiteral("Kartengröße in cm:"));
        EXPECT_DOUBLE_EQ(d->doubleMaximum(), 6.0);
        d->setDoubleValue(4.5);
    });
    EXPECT_DOUBLE_EQ(angeboteneGroesse, 6.0);
    EXPECT_EQ(angeboten, QFileInfo(zweiter).absolutePath() + QStringLiteral("/zweiter.pdf"));
    EXPECT_EQ(letzteZeile(o), QStringLiteral("PDF gespeichert in „%1“.").arg(ziel));
    EXPECT_DOUBLE_EQ(o.KartenCm, 4.5);
    EXPECT_TRUE(seitentext(ziel, 2).split(QLatin1Char('\n')).contains(QStringLiteral("zweiter.json")));
    const double kante = 45 * PixelProMm;
    const std::vector<QRect> karten = schwarzeFlaechen(seite(ziel, 1), static_cast<int>(kante / 2));
    ASSERT_EQ(karten.size(), 9u);
    EXPECT_TRUE(groesseStimmt(karten.front(), kante));

    // Cancelling the size writes nothing.
    const int zeilen = o.lbLog->count();
    beantworte<QInputDialog>(o, [&](QInputDialog* d) {
        angeboteneGroesse = d->doubleValue();
        d->reject();
    });
    o.miPdfSpeichern->trigger();
    EXPECT_DOUBLE_EQ(angeboteneGroesse, 4.5);
    EXPECT_EQ(o.lbLog->count(), zeilen);
}

// The set's name, as the second page and the offered file name give it: the
// file loaded, the built-in set, a set taken over from the card editor.
TEST(Druckmenue, NameDesSatzes)
{
    TOplin o;
    const auto angeboten = [&o] {
        return QFileInfo(speichernUeber(o, o.miPdfSpeichern, {}, [](QInputDialog*) {})).fileName();
    };
    EXPECT_EQ(angeboten(), QStringLiteral("Eingebaute Karten.pdf"));
    ASSERT_TRUE(o.kartenLaden(mitgeliefert("zweiter.json")));
    EXPECT_EQ(angeboten(), QStringLiteral("zweiter.pdf"));
    o.miKartenBearbeiten->trigger();
    auto* ed = o.findChild<TKartenEditor*>();
    ASSERT_NE(ed, nullptr);
    ed->imKarten->aendern(satzAus("unloesbar.json"), QStringLiteral("unlösbar"));
    ed->btUebernehmen->click();
    EXPECT_EQ(angeboten(), QStringLiteral("Karten aus dem Karteneditor.pdf"));
    o.miStandardkarten->trigger();
    EXPECT_EQ(angeboten(), QStringLiteral("Eingebaute Karten.pdf"));
    ed->close();
}

// "Bild speichern …": the scale, then the file; at 3 a picture of 1500 pixels.
TEST(Druckmenue, BildSpeichern)
{
    QTemporaryDir ordner;
    TOplin o;
    const QString ziel = ordner.filePath(QStringLiteral("feld.png"));
    const QString angeboten = speichernUeber(o, o.miBildSpeichern, ziel, [](QInputDialog* d) {
        EXPECT_EQ(d->intValue(), 1);
        EXPECT_EQ(d->intMaximum(), 8);
        d->setIntValue(3);
    });
    EXPECT_EQ(QFileInfo(angeboten).fileName(), QStringLiteral("Eingebaute Karten.png"));
    EXPECT_EQ(letzteZeile(o), QStringLiteral("Bild gespeichert in „%1“ (1500 × 1500 Pixel).").arg(ziel));
    EXPECT_EQ(QImage(ziel).convertToFormat(QImage::Format_RGB32), feldbild(*o.Spielfeld, 3));
}

// "Drucken …" opens Qt's print dialog; cancelled, it prints nothing.
TEST(Druckmenue, DruckdialogAbgebrochen)
{
    TOplin o;
    const int zeilen = o.lbLog->count();
    bool gezeigt = false;
    beantworte<QPrintDialog>(o, [&](QPrintDialog* d) {
        gezeigt = true;
        d->reject();
    });
    o.miDrucken->trigger();
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(o.lbLog->count(), zeilen);
    EXPECT_EQ(o.findChild<QInputDialog*>(), nullptr);
}

}  // namespace
