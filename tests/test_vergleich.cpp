// Tests of the comparison of the searches: its runs equal those of the command
// line with the same seed, its threads end on a stop, the table and the
// charts in the window, and CSV, JSON, PNG and SVG read back.
#include "dialoghilfen.h"
#include "mKommandozeile.h"
#include "mOhneFenster.h"
#include "mOplin.h"
#include "mVergleichsfenster.h"
#include "mVergleichstext.h"
#include "sprachhilfen.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TVergleichsauftrag auftrag(int32_t wiederholungen = 2, uint64_t seed = 17)
{
    TVergleichsauftrag a;
    for (int32_t p = 0; p < 9; ++p)
        a.Start[p] = {p, 0};  // the field as the command line starts it
    a.Ziel = 26;
    a.Wiederholungen = wiederholungen;
    a.Seed = seed;
    // No time limit: every run ends by itself, so its count does not depend
    // on how fast or busy the machine is.
    a.Zeitlimit = 0;
    return a;
}

// Every run of a comparison has the figures `oplin --loesen` prints for the
// same search, target and seed: the same steps, the same best total and the
// same end.
TEST(Vergleich, LaeufeGleichenDerKommandozeile)
{
    const TVergleichsauftrag a = auftrag();
    std::vector<TVergleichslauf> laeufe = vergleichslaeufe(a);
    ASSERT_EQ(laeufe.size(), 3u + 3u * 2u);
    for (TVergleichslauf& l : laeufe) {
        const TSuchart& art = Sucharten[l.Art];
        SCOPED_TRACE(testing::Message() << art.Kurzname << " run " << l.Nummer);
        EXPECT_EQ(l.Seed, a.Seed + static_cast<uint64_t>(l.Nummer - 1));
        laufen(a, l);
        QStringList argumente{QStringLiteral("oplin"), QStringLiteral("--loesen"),
                              QString::fromLatin1(art.Suche == 2   ? "randomswitchsolve"
                                                  : art.Suche == 0 ? "bruteforce"
                                                  : art.Suche == 1 ? "backtracking"
                                                  : art.Suche == 3 ? "randomsolve"
                                                                   : "alle"),
                              QStringLiteral("--json"), QStringLiteral("--leise")};
        if (art.zufaellig())
            argumente << QStringLiteral("--ziel") << QString::number(a.Ziel) << QStringLiteral("--seed")
                      << QString::number(l.Seed);
        if (art.Suche == 2)
            argumente << QStringLiteral("--drehen") << QString::fromLatin1(art.Drehstrategie ? "autoturn" : "bruteturn");
        QString aus, fehler;
        QTextStream ausStrom(&aus), fehlerStrom(&fehler);
        const int code = loesen(auswerten(argumente), ausStrom, fehlerStrom, false);
        const QJsonObject o = QJsonDocument::fromJson(aus.toUtf8()).object();
        EXPECT_EQ(o.value(QStringLiteral("schritte")).toInteger(), l.Schritte);
        EXPECT_EQ(o.value(QStringLiteral("beste_tabelpoints")).toInt(), l.Beste);
        EXPECT_EQ(o.value(QStringLiteral("geloest")).toBool(), l.Ausgang == TAusgang::Geloest);
        const bool erreicht = l.Ausgang == TAusgang::Geloest || l.Ausgang == TAusgang::ZielErreicht;
        EXPECT_EQ(code, erreicht ? 0 : 1) << fehler.toStdString();
        if (art.zufaellig())
            EXPECT_EQ(o.value(QStringLiteral("ziel_erreicht")).toBool(), erreicht);
        else
            EXPECT_EQ(l.Ausgang, TAusgang::Geloest);
        EXPECT_FALSE(l.Bestverlauf.empty());
        EXPECT_EQ(l.Bestverlauf.back().second, l.Beste);
    }
}

// In worker threads the runs end as they end one by one; a stop ends every
// run that is still at work at its next check.
TEST(Vergleich, InThreadsWieNacheinanderUndStopp)
{
    TVergleich v;
    QSignalSpy fertig(&v, &TVergleich::fertig);
    const TVergleichsauftrag a = auftrag(3);
    v.starten(a);
    EXPECT_TRUE(v.laeuft());
    ASSERT_TRUE(fertig.wait(60000));
    std::vector<TVergleichslauf> nacheinander = vergleichslaeufe(a);
    for (std::size_t i = 0; i < nacheinander.size(); ++i) {
        laufen(a, nacheinander[i]);
        EXPECT_EQ(v.laeufe()[i].Schritte, nacheinander[i].Schritte) << i;
        EXPECT_EQ(v.laeufe()[i].Beste, nacheinander[i].Beste) << i;
        EXPECT_EQ(v.laeufe()[i].Ausgang, nacheinander[i].Ausgang) << i;
    }

    // A set without a solution keeps the brute force busy for seconds: the stop ends it.
    TVergleichsauftrag lang = a;
    lang.Ziel = 36;
    lang.Satz.Karten.fill({{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});  // nothing ever fits: no solution
    lang.Zeitlimit = 600000000;
    v.starten(lang);
    QTest::qWait(200);
    v.stoppen();
    ASSERT_TRUE(fertig.wait(10000));
    EXPECT_EQ(v.laeufe()[0].Ausgang, TAusgang::Gestoppt);
}

TEST(Vergleich, ZeitlimitBeendetEinenLauf)
{
    TVergleichsauftrag a = auftrag(1);
    a.Satz.Karten.fill({{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    a.Zeitlimit = 50000;
    TVergleichslauf l;  // the brute force
    laufen(a, l);
    EXPECT_EQ(l.Ausgang, TAusgang::Zeitlimit);
    EXPECT_GE(l.Mikrosekunden, a.Zeitlimit);
    EXPECT_LT(l.Mikrosekunden, a.Zeitlimit + 30000000);  // soon after, on a busy machine too
}

// The window: the table after a comparison, and its exports read back.
TEST(Vergleich, FensterTabelleUndAusgaben)
{
    TOplin o;
    o.miVergleichen->trigger();
    auto* f = o.findChild<TVergleichsfenster*>();
    ASSERT_NE(f, nullptr);
    f->seWiederholungen->setValue(3);
    f->seZiel->setValue(24);
    f->edSeed->setText(QStringLiteral("5"));
    QSignalSpy fertig(&f->Vergleich, &TVergleich::fertig);
    f->btStart->click();
    EXPECT_FALSE(f->btStart->isEnabled());
    ASSERT_TRUE(fertig.wait(60000));
    EXPECT_TRUE(f->btStart->isEnabled());
    // randomsolve ran three times: its cells give the median and the span.
    EXPECT_EQ(f->Tabelle->item(4, 0)->text(), QStringLiteral("randomsolve"));
    EXPECT_TRUE(f->Tabelle->item(4, 1)->text().contains(QStringLiteral("× "))) << f->Tabelle->item(4, 1)->text().toStdString();
    EXPECT_TRUE(f->Tabelle->item(4, 2)->text().contains(QStringLiteral(" – "))) << f->Tabelle->item(4, 2)->text().toStdString();
    EXPECT_EQ(f->Tabelle->item(1, 1)->text(), QStringLiteral("gelöst"));

    QTemporaryDir ordner;
    const QString csv = ordner.filePath(QStringLiteral("vergleich.csv"));
    ASSERT_EQ(f->csvSchreiben(csv), QString());
    QFile datei(csv);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 1 + static_cast<int>(f->Vergleich.laeufe().size()));
    for (int i = 1; i < zeilen.size(); ++i) {
        const QStringList felder = zeilen[i].split(QLatin1Char(','));
        ASSERT_EQ(felder.size(), 8) << zeilen[i].toStdString();
        const TVergleichslauf& l = f->Vergleich.laeufe()[i - 1];
        EXPECT_EQ(felder[0], QLatin1String(Sucharten[l.Art].Kurzname));
        EXPECT_EQ(felder[4].toLongLong(), l.Schritte);
        EXPECT_EQ(felder[7].toInt(), l.Beste);
    }
    const QString png = ordner.filePath(QStringLiteral("vergleich.png"));
    ASSERT_EQ(f->bildSchreiben(png), QString());
    EXPECT_EQ(QImage(png).width(), f->ZeitDiagramm->width() + f->BestDiagramm->width());
    const QString svg = ordner.filePath(QStringLiteral("vergleich.svg"));
    ASSERT_EQ(f->bildSchreiben(svg), QString());
    QFile svgDatei(svg);
    ASSERT_TRUE(svgDatei.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(svgDatei.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml"))) << text.left(80).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<svg")));
    const QSvgRenderer gelesen(svg);
    ASSERT_TRUE(gelesen.isValid());
    EXPECT_EQ(gelesen.viewBox().size(), QImage(png).size());
    EXPECT_TRUE(f->bildSchreiben(ordner.filePath(QStringLiteral("fehlt/x.png"))).contains(QStringLiteral("existiert nicht")));
}

// The save dialogs of the table and the charts offer "vergleich.csv",
// ".png" and ".svg" ("comparison.csv" … in English): at first in the working
// directory, then in the folder saved to last, also in the next comparison
// the main window opens.
TEST(Vergleich, AusgabenInDemOrdnerVonZuletzt)
{
    // A comparison of the main window's field, run to its end.
    const auto vergleich = [](TOplin& o) {
        o.miVergleichen->trigger();
        auto* f = o.findChild<TVergleichsfenster*>();
        f->seWiederholungen->setValue(1);
        f->seZiel->setValue(24);
        f->seZeitlimit->setValue(1);
        QSignalSpy fertig(&f->Vergleich, &TVergleich::fertig);
        f->btStart->click();
        EXPECT_TRUE(fertig.wait(120000));
        return f;
    };
    // Clicks knopf, notes the file its dialog offers, saves as datei (cancels for none).
    const auto speichern = [](TVergleichsfenster* f, QPushButton* knopf, const QString& datei) {
        QString angeboten;
        speicherdialogBeantworten(*f, datei, angeboten);
        knopf->click();
        return angeboten;
    };
    const struct {
        TSprache sprache;
        const char* name;
    } faelle[] = {{TSprache::Deutsch, "vergleich"}, {TSprache::Englisch, "comparison"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const TSpracheImTest sprache(fall.sprache);
        const QString name = QString::fromLatin1(fall.name);
        QTemporaryDir ordner;
        const QString erster = ordner.filePath(QStringLiteral("erster")), zweiter = ordner.filePath(QStringLiteral("zweiter"));
        ASSERT_TRUE(QDir().mkpath(erster) && QDir().mkpath(zweiter));
        TOplin o;
        TVergleichsfenster* f = vergleich(o);
        EXPECT_EQ(speichern(f, f->btCsv, erster + QStringLiteral("/tabelle.csv")),
                  QDir::current().filePath(name + QStringLiteral(".csv")));
        EXPECT_TRUE(QFile::exists(erster + QStringLiteral("/tabelle.csv")));
        EXPECT_EQ(speichern(f, f->btPng, zweiter + QStringLiteral("/bild.png")), erster + QLatin1Char('/') + name + QStringLiteral(".png"));
        EXPECT_EQ(speichern(f, f->btSvg, {}), zweiter + QLatin1Char('/') + name + QStringLiteral(".svg"));
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f = vergleich(o);
        EXPECT_EQ(speichern(f, f->btCsv, {}), zweiter + QLatin1Char('/') + name + QStringLiteral(".csv"));
        f->close();
    }
}

TEST(Vergleich, JsonLiestSichZurueck)
{
    TVergleichsauftrag a = auftrag(3);
    std::vector<TVergleichslauf> laeufe = vergleichslaeufe(a);
    for (TVergleichslauf& l : laeufe)
        laufen(a, l);
    const QJsonObject o = QJsonDocument::fromJson(QJsonDocument(vergleichJson(a, laeufe, QString())).toJson()).object();
    EXPECT_EQ(o.value(QStringLiteral("wiederholungen")).toInt(), 3);
    EXPECT_EQ(o.value(QStringLiteral("laeufe")).toArray().size(), static_cast<int>(laeufe.size()));
    const QJsonArray zusammen = o.value(QStringLiteral("zusammenfassung")).toArray();
    ASSERT_EQ(zusammen.size(), static_cast<int>(Sucharten.size()));
    const QJsonObject rs = zusammen[4].toObject();
    EXPECT_EQ(rs.value(QStringLiteral("suche")).toString(), QStringLiteral("randomsolve"));
    std::vector<double> schritte;
    for (const TVergleichslauf& l : laeufe)
        if (l.Art == 4)
            schritte.push_back(static_cast<double>(l.Schritte));
    const TSpanne s = spanne(schritte);
    EXPECT_EQ(rs.value(QStringLiteral("schritte")).toObject().value(QStringLiteral("median")).toDouble(), s.Median);
    EXPECT_EQ(rs.value(QStringLiteral("schritte")).toObject().value(QStringLiteral("min")).toDouble(), s.Min);
    EXPECT_EQ(rs.value(QStringLiteral("schritte")).toObject().value(QStringLiteral("max")).toDouble(), s.Max);
}

// The median of an even count is the lower middle value, so it is always one
// of the values: a count stays a count.
TEST(Vergleich, MedianIstEinerDerWerte)
{
    const struct {
        std::vector<double> werte;
        double median, min, max;
    } faelle[] = {
        {{7}, 7, 7, 7},
        {{10988, 10987}, 10987, 10987, 10988},
        {{4, 1, 3, 2}, 2, 1, 4},
        {{5, 1, 3}, 3, 1, 5},
        {{0.243549, 0.243547}, 0.243547, 0.243547, 0.243549},
    };
    for (const auto& f : faelle) {
        const TSpanne s = spanne(f.werte);
        EXPECT_EQ(s.Median, f.median);
        EXPECT_EQ(s.Min, f.min);
        EXPECT_EQ(s.Max, f.max);
    }
}

// A comparison stopped before some runs began lists those as not started:
// no figures, in no median or span, in the table only among the outcomes.
TEST(Vergleich, NichtGestarteteLaeufe)
{
    const TVergleichsauftrag a = auftrag(3);
    std::vector<TVergleichslauf> laeufe = vergleichslaeufe(a);
    const std::atomic<bool> gestoppt = true;
    std::vector<double> schritte;  // of the randomsolve runs that ran
    for (TVergleichslauf& l : laeufe) {
        const bool starten = !(l.Art == 4 && l.Nummer == 3) && l.Art != 1;
        laufen(a, l, starten ? nullptr : &gestoppt);
        EXPECT_EQ(l.Ausgang == TAusgang::NichtGestartet, !starten);
        if (l.Art == 4 && starten)
            schritte.push_back(static_cast<double>(l.Schritte));
    }
    const QJsonObject o = vergleichJson(a, laeufe, QStringLiteral("sigint"));
    EXPECT_EQ(o.value(QStringLiteral("laeufe")).toArray().size(), static_cast<int>(laeufe.size()) - 2);
    const QJsonArray nicht = o.value(QStringLiteral("nicht_gestartet")).toArray();
    ASSERT_EQ(nicht.size(), 2);
    EXPECT_EQ(nicht[0].toObject(), (QJsonObject{{QStringLiteral("suche"), QStringLiteral("backtracking")},
                                                {QStringLiteral("drehen"), QJsonValue::Null},
                                                {QStringLiteral("lauf"), 1},
                                                {QStringLiteral("seed"), QJsonValue::Null}}));
    EXPECT_EQ(nicht[1].toObject().value(QStringLiteral("seed")).toInteger(), static_cast<qint64>(a.Seed + 2));
    const QJsonArray zusammen = o.value(QStringLiteral("zusammenfassung")).toArray();
    ASSERT_EQ(zusammen.size(), static_cast<int>(Sucharten.size()) - 1);  // no row for the backtracking
    const QJsonObject rs = zusammen[3].toObject();
    EXPECT_EQ(rs.value(QStringLiteral("suche")).toString(), QStringLiteral("randomsolve"));
    EXPECT_EQ(rs.value(QStringLiteral("gewertet")).toInt(), 2);
    EXPECT_EQ(rs.value(QStringLiteral("schritte")).toObject().value(QStringLiteral("median")).toInteger(),
              static_cast<qint64>(std::min(schritte[0], schritte[1])));
    const std::vector<QStringList> tabelle = vergleichTabelle(laeufe);
    EXPECT_TRUE(tabelle[1][1] == QStringLiteral("nicht gestartet") && tabelle[1][2].isEmpty()) << tabelle[1].join(u'|').toStdString();
    EXPECT_TRUE(tabelle[4][1].contains(QStringLiteral("1× nicht gestartet"))) << tabelle[4][1].toStdString();
    const TSpanne sp = spanne(schritte);  // of two: the median is the lower one
    const QLocale de(QLocale::German);
    EXPECT_EQ(tabelle[4][2], QStringLiteral("%1 (%1 – %2)").arg(de.toString(static_cast<qint64>(sp.Min)), de.toString(static_cast<qint64>(sp.Max))));
    const QStringList csv = vergleichCsv(laeufe).split(u'\n');
    EXPECT_EQ(csv[2], QStringLiteral("backtracking,1,17,nicht gestartet,,,,"));
}

// How many runs a cell of the outcomes names as running and as waiting for a
// worker thread, in the language in force.
struct TOffen {
    int laufend = 0, wartend = 0;
};
TOffen offenImText(const QString& zelle)
{
    const bool deutsch = sprache() == TSprache::Deutsch;
    const QRegularExpression laufend(deutsch ? QStringLiteral("^(1) läuft$|^(\\d+) laufen$") : QStringLiteral("^(\\d+) running$"));
    const QRegularExpression wartend(deutsch ? QStringLiteral("^(1) wartet$|^(\\d+) warten$") : QStringLiteral("^(\\d+) waiting$"));
    const auto zahl = [](const QRegularExpressionMatch& m) { return (m.captured(1) + m.captured(2)).toInt(); };
    TOffen o;
    for (const QString& teil : zelle.split(QStringLiteral(", "))) {
        if (const QRegularExpressionMatch m = laufend.match(teil); m.hasMatch())
            o.laufend += zahl(m);
        if (const QRegularExpressionMatch m = wartend.match(teil); m.hasMatch())
            o.wartend += zahl(m);
    }
    return o;
}

struct VergleichWartet : testing::TestWithParam<TSprache> {};

// Runs that wait for a worker thread say so; the table never counts more
// runs as running than there are threads, and once every thread is at work
// on a run that does not end, it counts exactly as many.
TEST_P(VergleichWartet, NurSoVieleLaufenWieFaedenArbeiten)
{
    const TSpracheImTest sprache(GetParam());
    TVergleichsauftrag a = auftrag();
    a.Ziel = 36;
    a.Satz.Karten.fill({{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});  // nothing ever fits: the random searches never end
    TVergleichsfenster f([&a] { return a; }, 5, nullptr);
    const int faeden = f.Vergleich.faeden();
    // More runs that never end than threads: the last run, "alle Lösungen", waits until the stop.
    f.seWiederholungen->setValue(faeden);
    f.seZeitlimit->setValue(3600);
    f.seZiel->setValue(36);
    const int laeufe = 3 + 3 * faeden;
    const auto offen = [&f] {
        TOffen summe;
        for (int z = 0; z < f.Tabelle->rowCount(); ++z) {
            const TOffen o = offenImText(f.Tabelle->item(z, 1)->text());
            summe.laufend += o.laufend;
            summe.wartend += o.wartend;
        }
        return summe;
    };
    int geprueft = 0;
    const auto pruefen = [&] {
        ++geprueft;
        const TOffen o = offen();
        EXPECT_LE(o.laufend, faeden);
        int beendet = 0;
        for (const TVergleichslauf& l : f.Vergleich.laeufe())
            beendet += l.Ausgang != TAusgang::Laeuft;
        EXPECT_EQ(o.laufend + o.wartend + beendet, laeufe);
    };
    QObject::connect(&f.Vergleich, &TVergleich::laufBeginnt, &f, pruefen);
    QObject::connect(&f.Vergleich, &TVergleich::laufFertig, &f, pruefen);
    QSignalSpy fertig(&f.Vergleich, &TVergleich::fertig);
    f.btStart->click();
    ASSERT_EQ(f.Vergleich.laeufe().size(), static_cast<std::size_t>(laeufe));
    // Before any thread has reported, every run waits.
    EXPECT_EQ(offen().wartend, laeufe);
    EXPECT_EQ(offen().laufend, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return offen().laufend == faeden; }, 60000));
    EXPECT_EQ(f.Tabelle->item(5, 1)->text(), GetParam() == TSprache::Deutsch ? QStringLiteral("1 wartet") : QStringLiteral("1 waiting"));
    EXPECT_GT(geprueft, 0);
    f.btStopp->click();
    ASSERT_TRUE(fertig.wait(60000));
    EXPECT_EQ(offen().laufend + offen().wartend, 0);
    EXPECT_EQ(f.Tabelle->item(5, 1)->text(), ausgangText(TAusgang::NichtGestartet));
}

INSTANTIATE_TEST_SUITE_P(Sprachen, VergleichWartet, testing::Values(TSprache::Deutsch, TSprache::Englisch), sprachname);

// Every text an SVG file of the charts draws, in order.
QStringList svgTexte(const QString& datei)
{
    QFile f(datei);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList texte;
    for (QXmlStreamReader xml(&f); !xml.atEnd();) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("text"))
            texte << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    return texte;
}

struct Achsen : testing::TestWithParam<TSprache> {};

// The charts' axes write their numbers as the language does: the powers of
// ten of the logarithmic time axes with the language's decimal sign, from
// 1 µs on ("0,000001" in German, "0.000001" in English) to the time limit,
// the Tabelpoints as whole numbers; never Qt's "1e-05" or "36.0", and no
// label cut short. A narrow chart labels every second power of its time
// axis, a wide one every power.
TEST_P(Achsen, ZahlenDerSprache)
{
    const TSpracheImTest sprache(GetParam());
    const bool deutsch = GetParam() == TSprache::Deutsch;
    TVergleichsauftrag a = auftrag(1);
    TVergleichsfenster f([&a] { return a; }, 5, nullptr);
    f.seZeitlimit->setValue(10);
    f.seZiel->setValue(22);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QSignalSpy fertig(&f.Vergleich, &TVergleich::fertig);
    f.btStart->click();
    ASSERT_TRUE(fertig.wait(60000));
    QTemporaryDir ordner;
    const QString svg = ordner.filePath(QStringLiteral("achsen.svg"));
    const QString komma = deutsch ? QStringLiteral(",") : QStringLiteral(".");
    QStringList zeit;  // each time axis: 1 µs to 10 s
    for (int k = 6; k >= 1; --k)
        zeit << QStringLiteral("0") + komma + QString(k - 1, QLatin1Char('0')) + QStringLiteral("1");
    zeit << QStringLiteral("1") << QStringLiteral("10");
    const auto pruefen = [&](int mindestens) {
        SCOPED_TRACE(testing::Message() << "charts " << f.ZeitDiagramm->width() << " and " << f.BestDiagramm->width() << " wide");
        ASSERT_EQ(f.bildSchreiben(svg), QString());
        const QStringList texte = svgTexte(svg);
        const std::string alle = texte.join(u'|').toStdString();
        // The vertical axis every power, the horizontal one at least every second.
        for (const QString& z : zeit)
            EXPECT_GE(texte.count(z), zeit.indexOf(z) % 2 ? mindestens : 2) << z.toStdString() << " in " << alle;
        for (const char* punkte : {"12", "16", "20", "24", "28", "32", "36"})
            EXPECT_EQ(texte.count(QLatin1String(punkte)), 1) << punkte << " in " << alle;
        for (const QString& t : texte) {
            EXPECT_FALSE(t.endsWith(QStringLiteral("..."))) << t.toStdString() << " in " << alle;
            EXPECT_FALSE(QRegularExpression(QStringLiteral("^\\d+e[-+]?\\d+$|^\\d+[.,]0$")).match(t).hasMatch()) << t.toStdString();
            if (QRegularExpression(QStringLiteral("^[\\d.,]+$")).match(t).hasMatch()) {
                EXPECT_FALSE(t.contains(deutsch ? QLatin1Char('.') : QLatin1Char(','))) << t.toStdString();
            }
        }
    };
    pruefen(1);
    // Wide, the chart of the best totals shown: room for every label.
    f.resize(1800, f.height());
    f.Diagramme->setCurrentIndex(1);
    ASSERT_TRUE(QTest::qWaitFor([&f] { return f.BestDiagramm->width() > 1600; }, 10000));
    pruefen(2);
}

INSTANTIATE_TEST_SUITE_P(Sprachen, Achsen, testing::Values(TSprache::Deutsch, TSprache::Englisch), sprachname);

}  // namespace
