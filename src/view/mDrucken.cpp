// The two printed pages, laid out in millimetres on the page's printable
// area; the cards are the field's cells drawn as vectors.
#include "mDrucken.h"

#include "mAlleLoesungen.h"
#include "mGanzSchreiben.h"
#include "mLoesungsbild.h"
#include "mSchrift.h"
#include "mSchwierigkeit.h"
#include "mSchwierigkeitstext.h"
#include "mSprache.h"
#include "mZellbild.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace {

// The context of the printed texts.
struct Drucken {
    Q_DECLARE_TR_FUNCTIONS(Drucken)
};

// In millimetres.
constexpr double Rand = 5;  // the margins of druckseite(), as narrow as most printers print
// A cut mark continues an edge of the card beyond its corner, starting
// clear of the card's outline: its outer half lies beyond the edge, and the
// square ends of the diagonals reach 2.1 of the cell's 166 pixels beyond the
// corner (0.8 mm on a card of 6 cm).
constexpr double Markenabstand = 1.25;
constexpr double Markenlaenge = 1.5;
constexpr double Markenband = Markenabstand + Markenlaenge;
// Between two cards: the marks of both, and the number of the upper one.
constexpr double Spalt = 6;
constexpr double Nummernabstand = 0.75;  // from the card's lower edge to its number
constexpr double Nummernband = 3.5;      // below the last row, for its numbers
constexpr double Markenstrich = 0.2;
// The first page's title, the set's name: one line of 12 pt above the cards,
// cut short if need be, or beside them, wrapped in a column at least
// Titelbreite wide.
constexpr double Titelpunkt = 12;
constexpr double Titelhoehe = 6;
constexpr double Titelabstand = 3;
constexpr double Titelbreite = 25;

// The first page's cards with their marks and numbers.
QSizeF kartenblock(double karte)
{
    return {3 * karte + 2 * Spalt + 2 * Markenband, 3 * karte + 2 * Spalt + Markenband + Nummernband};
}

QFont druckschrift(double punkt, bool fett = false)
{
    QFont f = verdana(1, fett);
    f.setPointSizeF(punkt);
    return f;
}

// A painter on a page whose coordinates are given in millimetres from the
// printable area's top-left corner. Texts are drawn untransformed, so that
// their point sizes mean what they say on any device.
class TSeite {
public:
    TSeite(QPainter& p, double pixelProMm) : P(p), S(pixelProMm) {}

    void karte(QPointF ecke, double kante, const TZellbild& zelle)
    {
        P.save();
        P.translate(ecke * S);
        P.scale(kante * S / Zellgroesse, kante * S / Zellgroesse);
        zelleMalen(P, zelle);
        P.restore();
    }

    void linie(QPointF von, QPointF bis, double breite)
    {
        P.setPen(QPen(Qt::black, breite * S, Qt::SolidLine, Qt::FlatCap));
        P.drawLine(von * S, bis * S);
    }

    // Returns the height the text took, in millimetres.
    double text(const QRectF& rahmen, int ausrichtung, const QString& text, const QFont& schrift)
    {
        P.setFont(schrift);
        P.setPen(Qt::black);
        QRectF genommen;
        P.drawText(QRectF(rahmen.topLeft() * S, rahmen.size() * S), ausrichtung, text, &genommen);
        return genommen.height() / S;
    }

    // One line, cut short with "…" where it is wider than rahmen.
    void zeile(const QRectF& rahmen, const QString& text, const QFont& schrift)
    {
        P.setFont(schrift);
        const QString passend = P.fontMetrics().elidedText(text, Qt::ElideRight, static_cast<int>(rahmen.width() * S));
        this->text(rahmen, Qt::AlignLeft | Qt::AlignTop, passend, schrift);
    }

private:
    QPainter& P;
    double S;
};

void schnittmarken(TSeite& seite, QPointF ecke, double kante)
{
    for (const QPointF richtung : {QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1)}) {
        const QPointF punkt = ecke + QPointF(richtung.x() > 0 ? kante : 0, richtung.y() > 0 ? kante : 0);
        const QPointF waagrecht(richtung.x(), 0), senkrecht(0, richtung.y());
        seite.linie(punkt + Markenabstand * waagrecht, punkt + Markenband * waagrecht, Markenstrich);
        seite.linie(punkt + Markenabstand * senkrecht, punkt + Markenband * senkrecht, Markenstrich);
    }
}

// Where the first page's title goes: above the cards where the page has
// room for it there, else beside them at the page's top-left corner; its
// box, and where the cards' block begins. An empty box: the page has no
// room for a title beside cards of that size.
struct TErsteSeite {
    QRectF titel;
    bool darueber;  // above the cards, else beside them
    QPointF block;
};
TErsteSeite ersteSeiteAufteilen(QSizeF flaeche, double karte)
{
    const QSizeF block = kartenblock(karte);
    const double frei = flaeche.height() - block.height();
    if (frei >= Titelhoehe + Titelabstand)
        return {QRectF(0, 0, flaeche.width(), Titelhoehe), true,
                QPointF((flaeche.width() - block.width()) / 2, Titelhoehe + Titelabstand + (frei - Titelhoehe - Titelabstand) / 2)};
    const QPointF anfang((flaeche.width() - block.width()) / 2, frei / 2);
    const double daneben = anfang.x() - Titelabstand;
    if (daneben < Titelbreite)
        return {QRectF(), false, anfang};
    return {QRectF(0, 0, daneben, flaeche.height()), false, anfang};
}

void ersteSeite(TSeite& seite, QSizeF flaeche, const TKartensatz& satz, const QString& name, double karte)
{
    const TErsteSeite teile = ersteSeiteAufteilen(flaeche, karte);
    if (teile.darueber)
        seite.zeile(teile.titel, name, druckschrift(Titelpunkt, true));
    else if (!teile.titel.isEmpty())
        seite.text(teile.titel, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, name, druckschrift(Titelpunkt, true));
    const QPointF anfang = teile.block + QPointF(Markenband, Markenband);
    for (int32_t k = 0; k < 9; ++k) {
        const QPointF ecke = anfang + QPointF((k % 3) * (karte + Spalt), (k / 3) * (karte + Spalt));
        TZellbild zelle;
        zelle.Kanten = satz.Karten[k];
        zelle.Marke = 0;
        zelle.Nummer = k;  // small: it stays on the card once cut out
        zelle.NummerKlein = true;
        seite.karte(ecke, karte, zelle);
        schnittmarken(seite, ecke, karte);
        seite.text(QRectF(ecke.x(), ecke.y() + karte + Nummernabstand, karte, Nummernband),
                   Qt::AlignHCenter | Qt::AlignTop, Drucken::tr("Karte %1").arg(k), druckschrift(7));
    }
}

void zweiteSeite(TSeite& seite, QSizeF flaeche, const TKartensatz& satz, const QString& name, double karte)
{
    const auto zeile = [&](double y, const QString& text, const QFont& schrift) {
        return y + seite.text(QRectF(QPointF(0, y), flaeche), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text,
                              schrift);
    };
    double y = zeile(0, name, druckschrift(16, true)) + 2;
    y = zeile(y, schwierigkeitText(schwierigkeit(satz)), druckschrift(11)) + 6;
    const TAlleLoesungen alle = alleLoesungen(satz);
    if (alle.Liste.empty()) {
        zeile(y, Drucken::tr("Keine Lösung"), druckschrift(14, true));
        return;
    }
    const QString titel = alle.BisAufDrehung > 1 ? Drucken::tr("Lösung 1 von %1 (bis auf Drehung des ganzen Feldes)")
                                                       .arg(alle.BisAufDrehung)
                                                 : Drucken::tr("Lösung");
    y = zeile(y, titel, druckschrift(14, true)) + 3;
    // As large as the cards, unless the page is too small for that.
    const double kante = std::min({3 * karte, flaeche.width(), flaeche.height() - y}) / 3;
    const double links = (flaeche.width() - 3 * kante) / 2;
    for (int32_t p = 0; p < 9; ++p) {
        TZellbild zelle = loesungszelle(satz, alle.Liste.front()[p]);
        zelle.Freigestellt = true;  // the words clear of the orientation marks and the diagonals
        seite.karte(QPointF(links + (p % 3) * kante, y + (p / 3) * kante), kante, zelle);
    }
}

}  // namespace

QPageLayout druckseite()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(Rand, Rand, Rand, Rand),
                       QPageLayout::Millimeter);
}

double groessteKartenCm(const QPageLayout& seite)
{
    const QSizeF flaeche = seite.paintRect(QPageLayout::Millimeter).size();
    const QSizeF ohneKarten = kartenblock(0);
    const double mm = std::min(flaeche.width() - ohneKarten.width(), flaeche.height() - ohneKarten.height()) / 3;
    // In whole millimetres, with room for the title above or beside the cards.
    double groesste = std::floor(mm);
    while (groesste > 0 && ersteSeiteAufteilen(flaeche, groesste).titel.isEmpty())
        groesste -= 1;
    return groesste / 10;
}

QString kartengroesseFehler(double kartenCm, const QPageLayout& seite)
{
    const double hoechstens = groessteKartenCm(seite);
    if (kartenCm >= KleinsteKartenCm && kartenCm <= hoechstens)
        return {};
    // The size as given, the bounds with one decimal: "7,25", "6,0" in German.
    const QLocale zahlen = sprachLocale();
    const QString papier = seite.pageSize().name();
    const QString kleinste = zahlen.toString(KleinsteKartenCm, 'f', 1);
    if (hoechstens < KleinsteKartenCm)
        return Drucken::tr("Auf einer Seite %1 haben neun Karten von mindestens %2 cm keinen Platz.").arg(papier, kleinste);
    return Drucken::tr("Karten von %1 cm: auf einer Seite %2 sind %3 bis %4 cm möglich.")
        .arg(zahlen.toString(kartenCm, 'g', QLocale::FloatingPointShortest), papier, kleinste,
             zahlen.toString(hoechstens, 'f', 1));
}

QString satzname(const QString& datei)
{
    if (datei.isEmpty())
        return Drucken::tr("Eingebaute Karten");
    return TKartensatz::anzeigename(datei == QLatin1String("-") ? datei : QFileInfo(datei).fileName());
}

bool seitenMalen(QPagedPaintDevice& geraet, const TKartensatz& satz, const QString& name, double kartenCm,
                 QString& fehler)
{
    const QPageLayout layout = geraet.pageLayout();
    if (QString zuGross = kartengroesseFehler(kartenCm, layout); !zuGross.isEmpty()) {
        fehler = zuGross;
        return false;
    }
    QPainter p;
    if (!p.begin(&geraet)) {
        fehler = Drucken::tr("Das Drucken kann nicht beginnen.");
        return false;
    }
    p.setRenderHint(QPainter::Antialiasing);
    // The painter starts at the printable area's top-left corner.
    TSeite seite(p, geraet.logicalDpiX() / 25.4);
    const QSizeF flaeche = layout.paintRect(QPageLayout::Millimeter).size();
    ersteSeite(seite, flaeche, satz, name, kartenCm * 10);
    geraet.newPage();
    zweiteSeite(seite, flaeche, satz, name, kartenCm * 10);
    return p.end();
}

bool pdfSchreiben(const QString& datei, const TKartensatz& satz, const QString& name, double kartenCm,
                  QString& fehler)
{
    // Checked before the file is touched, so that a refused size leaves nothing behind.
    if (QString zuGross = kartengroesseFehler(kartenCm, druckseite()); !zuGross.isEmpty()) {
        fehler = zuGross;
        return false;
    }
    QString grund;
    const bool geschrieben = ganzSchreiben(
        datei,
        [&](QIODevice& d) {
            QPdfWriter pdf(&d);
            pdf.setPageLayout(druckseite());
            pdf.setTitle(QStringLiteral("Oplin Puzzle – %1").arg(name));
            pdf.setCreator(QStringLiteral("Oplin Puzzle"));
            QString passt;  // checked above
            return seitenMalen(pdf, satz, name, kartenCm, passt);
        },
        grund);
    if (!geschrieben)
        fehler = Drucken::tr("PDF-Datei „%1“ kann nicht geschrieben werden (%2). Eine vorhandene Datei bleibt, wie sie war.")
                     .arg(zielname(datei), grund);
    return geschrieben;
}
