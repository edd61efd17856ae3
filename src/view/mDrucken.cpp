// The two printed pages, laid out in millimetres on the page's printable
// area; the cards are the field's cells drawn as vectors.
#include "mDrucken.h"

#include "mAlleLoesungen.h"
#include "mGanzSchreiben.h"
#include "mKartengroesse.h"
#include "mLoesungsbild.h"
#include "mSchrift.h"
#include "mSchwierigkeit.h"
#include "mSchwierigkeitstext.h"
#include "mZellbild.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

// The context of the printed texts.
struct Drucken {
    Q_DECLARE_TR_FUNCTIONS(Drucken)
};

using namespace Druckmass;

// In millimetres, beside the measures that decide the cards' size.
constexpr double Nummernabstand = 0.75;  // from the card's lower edge to its number
constexpr double Markenstrich = 0.2;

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

// The figures of the printed cards: always with their symbols.
TAnsicht gedruckt(const TAnsicht& ansicht)
{
    TAnsicht a = ansicht;
    a.Symbole = true;
    return a;
}

void ersteSeite(TSeite& seite, QSizeF flaeche, const TKartensatz& satz, double karte, const TAnsicht& ansicht)
{
    const QSizeF block = kartenblock(karte);
    const QPointF anfang((flaeche.width() - block.width()) / 2 + Markenband,
                         (flaeche.height() - block.height()) / 2 + Markenband);
    for (int32_t k = 0; k < 9; ++k) {
        const QPointF ecke = anfang + QPointF((k % 3) * (karte + Spalt), (k / 3) * (karte + Spalt));
        TZellbild zelle;
        zelle.Kanten = satz.Karten[k];
        zelle.Marke = 0;
        figurenWie(zelle, gedruckt(ansicht));
        seite.karte(ecke, karte, zelle);
        schnittmarken(seite, ecke, karte);
        seite.text(QRectF(ecke.x(), ecke.y() + karte + Nummernabstand, karte, Nummernband),
                   Qt::AlignHCenter | Qt::AlignTop, Drucken::tr("Karte %1").arg(k), druckschrift(7));
    }
}

void zweiteSeite(TSeite& seite, QSizeF flaeche, const TKartensatz& satz, const QString& name, double karte,
                 const TAnsicht& ansicht)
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
    for (int32_t p = 0; p < 9; ++p)
        seite.karte(QPointF(links + (p % 3) * kante, y + (p / 3) * kante), kante,
                    loesungszelle(satz, alle.Liste.front()[p], gedruckt(ansicht)));
}

}  // namespace

QPageLayout druckseite()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(Rand, Rand, Rand, Rand),
                       QPageLayout::Millimeter);
}

double groessteKartenCm(const QPageLayout& seite) { return groessteKartenCm(seite.paintRect(QPageLayout::Millimeter).size()); }

QString kartengroesseFehler(double kartenCm, const QPageLayout& seite)
{
    return kartengroesseFehler(kartenCm, {seite.paintRect(QPageLayout::Millimeter).size(), seite.pageSize().name()});
}

QString satzname(const QString& datei)
{
    if (datei.isEmpty())
        return Drucken::tr("Eingebaute Karten");
    return TKartensatz::anzeigename(datei == QLatin1String("-") ? datei : QFileInfo(datei).fileName());
}

bool seitenMalen(QPagedPaintDevice& geraet, const TKartensatz& satz, const QString& name, double kartenCm,
                 QString& fehler, const TAnsicht& ansicht)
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
    ersteSeite(seite, flaeche, satz, kartenCm * 10, ansicht);
    geraet.newPage();
    zweiteSeite(seite, flaeche, satz, name, kartenCm * 10, ansicht);
    return p.end();
}

bool pdfSchreiben(const QString& datei, const TKartensatz& satz, const QString& name, double kartenCm,
                  QString& fehler, const TAnsicht& ansicht)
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
            return seitenMalen(pdf, satz, name, kartenCm, passt, ansicht);
        },
        grund);
    if (!geschrieben)
        fehler = Drucken::tr("PDF-Datei „%1“ kann nicht geschrieben werden (%2). Eine vorhandene Datei bleibt, wie sie war.")
                     .arg(zielname(datei), grund);
    return geschrieben;
}
