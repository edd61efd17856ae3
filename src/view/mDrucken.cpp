// The two printed pages, laid out in millimetres on the page's printable
// area; the cards are the field's cells drawn as vectors.
#include "mDrucken.h"

#include "mAlleLoesungen.h"
#include "mCode.h"
#include "mGanzSchreiben.h"
#include "mKartengroesse.h"
#include "mLoesungsbild.h"
#include "mQrbild.h"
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
#include <cmath>
#include <utility>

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

// The code of the set: every character as wide as the next, so that the groups line up.
QFont codeschrift(double punkt)
{
    QFont f = schrift(QStringLiteral("DejaVu Sans Mono"), 1);
    f.setStyleHint(QFont::Monospace);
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

    // The size the text takes, in millimetres.
    QSizeF textgroesse(const QString& text, const QFont& schrift)
    {
        P.setFont(schrift);
        return P.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop, text).size() / S;
    }

    void qr(const QRectF& rahmen, const TQrcode& code) { qrMalen(P, QRectF(rahmen.topLeft() * S, rahmen.size() * S), code); }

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

// The figures of the printed cards: always with their symbols.
TAnsicht gedruckt(const TAnsicht& ansicht)
{
    TAnsicht a = ansicht;
    a.Symbole = true;
    return a;
}

// The set's code, to type it in again, and its QR code, to scan it: below
// the cards where the page has room there, else beside them, the text then
// in lines of three groups. The QR code is half a card, 15 to 20 mm, so that
// it is read at ease and does not look like a card; on a page with no room
// for it, only the text, or nothing.
void codeband(TSeite& seite, QSizeF flaeche, QRectF block, double karte, const TKartensatz& satz)
{
    constexpr double Abstand = 4;
    const QString text = code(satz);
    const QString titel = Drucken::tr("Code des Rätsels");
    const QFont klein = druckschrift(7), gross = codeschrift(10);
    const TQrcode qr = qrcode(text);
    const double unten = flaeche.height() - block.bottom(), rechts = flaeche.width() - block.right();
    const QSizeF zeile = seite.textgroesse(text, gross);
    const double titelhoehe = seite.textgroesse(titel, klein).height();
    // Half a card, but at least 15 mm, which a phone reads from paper at ease.
    double q = std::clamp(karte / 2, 15.0, 20.0);
    // Below: the QR code, and the caption and the code to its right.
    const double breiteUnten = q + Abstand + zeile.width();
    if (unten >= std::min(q, 10.0) + Abstand && breiteUnten <= flaeche.width()) {
        q = std::min(q, unten - Abstand);
        const double links = std::min(block.left() + Markenband, flaeche.width() - breiteUnten);
        const QRectF rahmen(links, block.bottom() + Abstand, q, q);
        seite.qr(rahmen, qr);
        const double y = rahmen.center().y() - (titelhoehe + zeile.height()) / 2;
        seite.text(QRectF(rahmen.right() + Abstand, y, zeile.width() + 1, titelhoehe), Qt::AlignLeft | Qt::AlignTop, titel, klein);
        seite.text(QRectF(rahmen.right() + Abstand, y + titelhoehe, zeile.width() + 1, zeile.height()),
                   Qt::AlignLeft | Qt::AlignTop, text, gross);
        return;
    }
    // Beside: the QR code on top, the caption and the code in three lines below it.
    const QStringList gruppen = text.split(QLatin1Char('-'));
    const QString zeilen = QStringList(gruppen.mid(0, 3)).join(QLatin1Char('-')) + QStringLiteral("-\n")
                           + QStringList(gruppen.mid(3, 3)).join(QLatin1Char('-')) + QStringLiteral("-\n")
                           + QStringList(gruppen.mid(6)).join(QLatin1Char('-'));
    const QSizeF drei = seite.textgroesse(zeilen, gross);
    if (rechts >= Abstand + std::max(std::min(q, 10.0), drei.width())) {
        q = std::min(q, rechts - Abstand);
        const double hoehe = q + Abstand + titelhoehe + drei.height();
        const double x = block.right() + Abstand, y = std::max(0.0, block.bottom() - Markenband - Nummernband - hoehe);
        seite.qr(QRectF(x, y, q, q), qr);
        seite.text(QRectF(x, y + q + Abstand, drei.width() + 1, titelhoehe), Qt::AlignLeft | Qt::AlignTop, titel, klein);
        seite.text(QRectF(x, y + q + Abstand + titelhoehe, drei.width() + 1, drei.height()), Qt::AlignLeft | Qt::AlignTop,
                   zeilen, gross);
        return;
    }
    if (unten >= zeile.height() + 1)
        seite.text(QRectF(0, block.bottom() + 1, flaeche.width(), zeile.height()), Qt::AlignHCenter | Qt::AlignTop, text, gross);
}

void ersteSeite(TSeite& seite, QSizeF flaeche, const TKartensatz& satz, const QString& name, double karte,
                const TAnsicht& ansicht)
{
    const TErsteSeite teile = ersteSeiteAufteilen(flaeche, karte);
    if (teile.Darueber)
        seite.zeile(teile.Titel, name, druckschrift(Titelpunkt, true));
    else if (!teile.Titel.isEmpty())
        seite.text(teile.Titel, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, name, druckschrift(Titelpunkt, true));
    codeband(seite, flaeche, QRectF(teile.Block, kartenblock(karte)), karte, satz);
    const QPointF anfang = teile.Block + QPointF(Markenband, Markenband);
    for (int32_t k = 0; k < 9; ++k) {
        const QPointF ecke = anfang + QPointF((k % 3) * (karte + Spalt), (k / 3) * (karte + Spalt));
        TZellbild zelle;
        zelle.Kanten = satz.Karten[k];
        zelle.Marke = 0;
        figurenWie(zelle, gedruckt(ansicht));
        zelle.Nummer = k;  // small: it stays on the card once cut out
        zelle.NummerKlein = true;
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
    for (int32_t p = 0; p < 9; ++p) {
        TZellbild zelle = loesungszelle(satz, alle.Liste.front()[p], gedruckt(ansicht));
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

double groessteKartenCm(const QPageLayout& seite) { return groessteKartenCm(seite.paintRect(QPageLayout::Millimeter).size()); }

QString kartengroesseFehler(double kartenCm, const QPageLayout& seite)
{
    return kartengroesseFehler(kartenCm, {seite.paintRect(QPageLayout::Millimeter).size(), seite.pageSize().name()});
}

QString satzname(const QString& datei)
{
    if (datei.isEmpty())
        return Drucken::tr("Eingebaute Karten");
    if (istCodeangabe(datei)) {
        const TCodelesung gelesen = ausCode(datei);
        return gelesen.Satz ? code(*gelesen.Satz) : datei;
    }
    return TKartensatz::anzeigename(datei == QLatin1String("-") ? datei : QFileInfo(datei).fileName());
}

bool seitenMalen(QPagedPaintDevice& geraet, const TKartensatz& satz, const QString& name, double kartenCm,
                 QString& fehler, const TAnsicht& ansicht)
{
    return seitenMalen(geraet, {{satz, name}}, kartenCm, fehler, ansicht);
}

bool seitenMalen(QPagedPaintDevice& geraet, const std::vector<TDrucksatz>& saetze, double kartenCm, QString& fehler,
                 const TAnsicht& ansicht)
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
    // The cards of every set first, the solutions after them all.
    bool erste = true;
    for (const TDrucksatz& s : saetze) {
        if (!std::exchange(erste, false))
            geraet.newPage();
        ersteSeite(seite, flaeche, s.Satz, s.Name, kartenCm * 10, ansicht);
    }
    for (const TDrucksatz& s : saetze) {
        geraet.newPage();
        zweiteSeite(seite, flaeche, s.Satz, s.Name, kartenCm * 10, ansicht);
    }
    return p.end();
}

bool pdfSchreiben(const QString& datei, const TKartensatz& satz, const QString& name, double kartenCm,
                  QString& fehler, const TAnsicht& ansicht)
{
    return pdfSchreiben(datei, {{satz, name}}, kartenCm, fehler, ansicht);
}

bool pdfSchreiben(const QString& datei, const std::vector<TDrucksatz>& saetze, double kartenCm, QString& fehler,
                  const TAnsicht& ansicht)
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
            pdf.setTitle(saetze.size() == 1 ? QStringLiteral("Oplin Puzzle – %1").arg(saetze.front().Name)
                                            : QStringLiteral("Oplin Puzzle – %1").arg(Drucken::tr("%n Rätsel", nullptr,
                                                                                                  static_cast<int>(saetze.size()))));
            pdf.setCreator(QStringLiteral("Oplin Puzzle"));
            QString passt;  // checked above
            return seitenMalen(pdf, saetze, kartenCm, passt, ansicht);
        },
        grund);
    if (!geschrieben)
        fehler = Drucken::tr("PDF-Datei „%1“ kann nicht geschrieben werden (%2). Eine vorhandene Datei bleibt, wie sie war.")
                     .arg(zielname(datei), grund);
    return geschrieben;
}
