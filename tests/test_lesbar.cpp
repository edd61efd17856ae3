// Every text the window shows stays readable in the states a user reaches,
// in German and in English: it fits inside its control, and no two controls
// cover each other except where the window's layout lets them.
#include "mUhr.h"
#include "mOplin.h"
#include "sprachhilfen.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

QString name(const QWidget* w)
{
    const QString text = qobject_cast<const QAbstractButton*>(w) ? static_cast<const QAbstractButton*>(w)->text()
                         : qobject_cast<const QLabel*>(w)         ? static_cast<const QLabel*>(w)->text()
                         : qobject_cast<const QLineEdit*>(w)      ? static_cast<const QLineEdit*>(w)->text()
                                                                  : QString();
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), text);
}

// Why the text of w does not fit; empty when it does.
QString passtNicht(const QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    const QRect innen = w->contentsRect();
    auto zuKlein = [](QSize noetig, QSize da) {
        return noetig.width() > da.width() || noetig.height() > da.height()
                   ? QStringLiteral("needs %1x%2, has %3x%4")
                         .arg(noetig.width()).arg(noetig.height()).arg(da.width()).arg(da.height())
                   : QString();
    };
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty())
            return {};  // a picture
        const QRect text = l->wordWrap() ? fm.boundingRect(innen, Qt::TextWordWrap | l->alignment(), l->text())
                                         : QRect(0, 0, fm.horizontalAdvance(l->text()), fm.height());
        return zuKlein(text.size(), innen.size());
    }
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        const QSize text(fm.horizontalAdvance(e->text()), fm.height());
        const QString fehlt = zuKlein(text, QSize(platzFuerText(*e), innen.height()));
        // What a field cannot show at once it shows whole as its tool tip.
        return fehlt.isEmpty() || e->toolTip() == e->text() ? QString() : fehlt + QStringLiteral(", no tool tip");
    }
    if (const auto* k = qobject_cast<const QPushButton*>(w)) {
        QStyleOptionButton o;
        o.initFrom(k);
        o.text = k->text();
        const QRect platz = k->style()->subElementRect(QStyle::SE_PushButtonContents, &o, k);
        return zuKlein(QSize(fm.horizontalAdvance(k->text()), fm.height()), platz.size());
    }
    if (qobject_cast<const TBild*>(w))
        return {};  // a picture
    if (const auto* k = qobject_cast<const QAbstractButton*>(w)) {
        const bool radio = qobject_cast<const QRadioButton*>(k);
        QStyleOptionButton o;
        o.initFrom(k);
        o.text = k->text();
        const QRect platz = k->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents
                                                             : QStyle::SE_CheckBoxContents, &o, k);
        if (radio && k->height() < k->minimumSizeHint().height())
            return QStringLiteral("lower than its minimum height %1").arg(k->minimumSizeHint().height());
        return zuKlein(QSize(fm.horizontalAdvance(k->text()), fm.height()), platz.size());
    }
    return {};
}

// Where w paints, in its parent's coordinates: a label without a background
// of its own only where its letters are, every other control all over.
QRect bedeckt(const QWidget* w)
{
    const auto* l = qobject_cast<const QLabel*>(w);
    if (!l || l->autoFillBackground() || l->text().isEmpty())
        return w->geometry();
    const QFontMetrics fm = l->fontMetrics();
    const QRect innen = l->contentsRect();
    if (l->wordWrap())
        return fm.boundingRect(innen, Qt::TextWordWrap | l->alignment(), l->text()).translated(l->pos());
    const QRect zeile = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                            QSize(fm.horizontalAdvance(l->text()), fm.height()), innen);
    return fm.tightBoundingRect(l->text()).translated(zeile.left(), zeile.top() + fm.ascent()).translated(l->pos());
}

// The controls a user sees inside eltern (not its grandchildren).
QList<QWidget*> sichtbareKinder(QWidget* eltern)
{
    QList<QWidget*> kinder;
    for (QWidget* w : eltern->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(eltern) && !w->isWindow())
            kinder << w;
    return kinder;
}

void pruefe(TOplin& o, const QString& zustand)
{
    SCOPED_TRACE(zustand.toStdString());
    // Where the window places its controls, some already cover others: the
    // turning-strategy choice lies over the estimate row (never shown
    // together), the progress label reaches into the target label, and several
    // neighbours share a row or column of pixels. Those stay; no new ones.
    const std::map<const QWidget*, QRect> platz = {
        {o.Spielfeld, {5, 32, 500, 500}},          {o.laAlgorithmus, {512, 32, 83, 13}},
        {o.laZeit, {512, 266, 29, 13}},            {o.laStrich, {512, 240, 174, 13}},
        {o.imPfeil, {672, 504, 38, 28}},           {o.laErklaerung, {512, 72, 177, 57}},
        {o.laLogdoppelpunkt, {715, 15, 21, 13}},   {o.imRandomize, {32, 8, 17, 17}},
        {o.imReset, {8, 8, 16, 16}},               {o.laStrich2, {507, 448, 174, 13}},
        {o.laStrich3, {512, 280, 174, 13}},        {o.laTablepoints, {512, 512, 14, 13}},
        {o.laTablepontstitel, {512, 496, 76, 13}}, {o.laEinheit1, {664, 131, 9, 18}},
        {o.laEinheit2, {624, 262, 9, 18}},         {o.laMintbp, {512, 172, 139, 13}},
        {o.laFortschritt, {512, 160, 133, 18}},    {o.cbAlgorithmus, {512, 48, 177, 21}},
        {o.cbAnzeigen, {512, 472, 177, 17}},       {o.edZeit, {544, 261, 73, 21}},
        {o.btStarten, {512, 216, 177, 25}},        {o.btZeitschaetzen, {512, 128, 89, 25}},
        {o.edGeschaetzte, {616, 130, 41, 21}},     {o.tbGenauigkeit, {512, 184, 177, 33}},
        {o.lbLog, {715, 32, 230, 500}},            {o.rgDrehalgorithmus, {512, 124, 177, 49}},
        {o.gbEntwickler, {512, 304, 177, 153}},    {o.bt_dev_orientieren, {8, 16, 161, 25}},
        {o.bt_dev_refreshPasszahl, {8, 48, 161, 25}}, {o.bt_dev_autoturn, {8, 80, 73, 25}},
        {o.bt_dev_Tablepoints, {80, 80, 89, 25}},  {o.bt_dev_drehen, {8, 112, 89, 25}},
        {o.bt_dev_drawfield, {96, 112, 73, 25}},
    };
    auto erlaubt = [&platz](const QWidget* a, const QWidget* b) {
        return platz.count(a) && platz.count(b) && platz.at(a).intersects(platz.at(b));
    };
    QList<QWidget*> eltern{o.Client};
    for (int i = 0; i < eltern.size(); ++i) {
        const QList<QWidget*> kinder = sichtbareKinder(eltern[i]);
        for (QWidget* w : kinder) {
            if (const QString warum = passtNicht(w); !warum.isEmpty())
                ADD_FAILURE() << name(w).toStdString() << ": text does not fit, " << warum.toStdString();
            if (qobject_cast<QGroupBox*>(w))
                eltern << w;
        }
        for (int a = 0; a < kinder.size(); ++a)
            for (int b = a + 1; b < kinder.size(); ++b)
                if (bedeckt(kinder[a]).intersects(bedeckt(kinder[b])) && !erlaubt(kinder[a], kinder[b]))
                    ADD_FAILURE() << name(kinder[a]).toStdString() << " overlaps " << name(kinder[b]).toStdString();
    }
    // A group's items lie below its caption.
    for (auto* g : o.Client->findChildren<QGroupBox*>()) {
        if (!g->isVisibleTo(o.Client))
            continue;
        const int unterTitel = g->fontMetrics().height();
        EXPECT_LE(g->fontMetrics().horizontalAdvance(g->title()), g->width()) << g->title().toStdString();
        for (QWidget* w : sichtbareKinder(g))
            EXPECT_GE(w->y(), unterTitel) << name(w).toStdString();
    }
}

// The estimate with a clock that lets sekunden pass during the timed sample.
void schaetze(TOplin& o, double sekunden)
{
    Uhr::setzeTestuhr([schritt = static_cast<int64_t>(sekunden * 1000000), t = int64_t{0}]() mutable {
        return t += schritt;
    });
    o.btZeitschaetzenClick();
    Uhr::setzeTestuhr({});
}

// A run without a search that the clock makes last millisekunden.
void laufe(TOplin& o, int64_t millisekunden)
{
    const int alt = o.cbAlgorithmus->currentIndex();
    o.cbAlgorithmus->setCurrentIndex(-1);
    Uhr::setzeTestuhr([millisekunden, t = -millisekunden]() mutable { return (t += millisekunden) * 1000; });
    o.btStartenClick();
    Uhr::setzeTestuhr({});
    o.cbAlgorithmus->setCurrentIndex(alt);
}

struct Lesbar : testing::TestWithParam<TSprache> {};

TEST_P(Lesbar, JederZustandZeigtJedenTextGanz)
{
    const TSpracheImTest sprache(GetParam());
    QTemporaryDir ordner;  // no pictures there: the log toggle reports them missing
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(ordner.path());
    TOplin o;
    pruefe(o, "start");

    // One brute-force sample takes the estimate to minutes, hours, days and
    // to a number of days in scientific form.
    for (double probe : {0.01, 0.1, 10.0, 30000.0}) {
        schaetze(o, probe);
        pruefe(o, "estimate " + o.edGeschaetzte->text() + " " + o.laEinheit1->text());
    }
    for (int64_t ms : {3725300, 90000000}) {
        laufe(o, ms);
        pruefe(o, "elapsed " + o.edZeit->text());
    }
    for (int algorithmus : {1, 2, 3, 0}) {
        o.cbAlgorithmus->setCurrentIndex(algorithmus);
        pruefe(o, "algorithm " + o.cbAlgorithmus->currentText());
        o.rgDrehalgorithmus->setItemIndex(1);
        pruefe(o, "algorithm " + o.cbAlgorithmus->currentText() + ", Autoturn");
        o.rgDrehalgorithmus->setItemIndex(0);
    }
    // The counter of the brute-force search at its last arrangement, under
    // every algorithm choice that follows it.
    o.Maschine.NeueAufstellung(362879);
    o.laFortschritt->show();
    for (int algorithmus : {0, 1, 2, 3}) {
        o.cbAlgorithmus->setCurrentIndex(algorithmus);
        pruefe(o, "counter, algorithm " + o.cbAlgorithmus->currentText());
    }
    o.miEntwickler->trigger();
    pruefe(o, "developer panel");
    o.imPfeilClick();
    pruefe(o, "log panel out");

    // The captions of the start button while a run is under way: the clock
    // is first read once the caption is set.
    o.cbAlgorithmus->setCurrentIndex(-1);
    for (bool option : {true, false}) {
        o.miProcess->setChecked(option);
        bool geprueft = false;
        Uhr::setzeTestuhr([&] {
            if (!std::exchange(geprueft, true))
                pruefe(o, "during a run, button " + o.btStarten->text());
            return int64_t{0};
        });
        o.btStartenClick();
        Uhr::setzeTestuhr({});
    }
    QDir::setCurrent(vorher);
}

INSTANTIATE_TEST_SUITE_P(Sprachen, Lesbar, testing::Values(TSprache::Deutsch, TSprache::Englisch), sprachname);

}  // namespace
