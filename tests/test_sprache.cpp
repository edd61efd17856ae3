// The windows in both languages: in English no text of a window is left
// German, a switch back brings every German text back exactly, the numbers
// follow the language except the fixed elapsed time, and the menu's choice
// of language is one of the settings that last. Every English text of the
// program quotes with one kind of quotation marks.
#include "hilfen.h"
#include "mDrucken.h"
#include "mErzeugenDialog.h"
#include "mKartenEditor.h"
#include "mSchwierigkeitstext.h"
#include "mOplin.h"
#include "mUeber.h"
#include "mUhr.h"
#include "mVergleich.h"
#include "sprachhilfen.h"

#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The texts that are the same in both languages: the program's name, the
// names of the searches and turning strategies that are program words, the
// option items named after what they set, each language in its own words,
// and a few words English shares with German. Texts without letters
// (numbers, "<", rules) and the developer buttons, which name the program's
// functions, are the same too.
const QStringList GleichInBeiden = {
    QStringLiteral("Oplin Puzzle Solver"), QStringLiteral("Version 1.0"), QStringLiteral("oplin@example.org"),
    QStringLiteral("https://oplin.example.org"), QStringLiteral("Bruteforce"), QStringLiteral("randomswitchsolve"),
    QStringLiteral("randomsolve"), QStringLiteral("Bruteturn"), QStringLiteral("Autoturn"),
    QStringLiteral("Tabelpoints"), QStringLiteral("Doublebuffered"), QStringLiteral("application.processmessages"),
    QStringLiteral("Deutsch"), QStringLiteral("English"), QStringLiteral("Info"), QStringLiteral("Log:"),
    QStringLiteral("Start"), QStringLiteral("Pause"), QStringLiteral("Seed:"), QStringLiteral("s"),
};

bool gleichInBeiden(const QString& text)
{
    static const QRegularExpression ohneBuchstaben(QStringLiteral("^[^\\p{L}]*$"));
    static const QRegularExpression funktion(QStringLiteral("^\\w+\\([\\w,]*\\)$"));
    return GleichInBeiden.contains(text) || ohneBuchstaben.match(text).hasMatch() || funktion.match(text).hasMatch();
}

// Every text a person can read in w and the windows it owns, hidden ones
// included, in a fixed order: titles, captions, labels, tool tips, items of
// lists, tables, tabs and menus, chart titles. Not the log, whose lines stay as
// they were written, nor what a field holds.
QStringList texte(QWidget& w)
{
    QStringList t;
    const auto dazu = [&t](const QObject* o, const QString& text) {
        if (!text.isEmpty())
            t << QString::fromLatin1(o->metaObject()->className()) + QStringLiteral(": ") + text;
    };
    QList<QWidget*> alle{&w};
    alle << w.findChildren<QWidget*>();
    for (QWidget* k : alle) {
        if (k->isWindow())
            dazu(k, k->windowTitle());
        dazu(k, k->toolTip());
        if (auto* b = qobject_cast<QAbstractButton*>(k))
            dazu(k, b->text());
        else if (auto* l = qobject_cast<QLabel*>(k))
            dazu(k, l->text());
        else if (auto* g = qobject_cast<QGroupBox*>(k))
            dazu(k, g->title());
        if (auto* reiter = qobject_cast<QTabBar*>(k))
            for (int i = 0; i < reiter->count(); ++i)
                dazu(k, reiter->tabText(i));
        if (auto* c = qobject_cast<QComboBox*>(k))
            for (int i = 0; i < c->count(); ++i) {
                dazu(k, c->itemText(i));
                dazu(k, c->itemData(i, Qt::ToolTipRole).toString());
            }
        if (auto* m = qobject_cast<QMenu*>(k)) {
            dazu(k, angezeigt(m->title()));
            for (QAction* a : m->actions())
                dazu(a, angezeigt(a->text()));
        }
        if (auto* tab = qobject_cast<QTableWidget*>(k))
            for (int s = 0; s < tab->columnCount(); ++s) {
                dazu(k, tab->horizontalHeaderItem(s)->text());
                for (int z = 0; z < tab->rowCount(); ++z)
                    if (tab->item(z, s))
                        dazu(k, tab->item(z, s)->text());
            }
        if (auto* d = qobject_cast<QChartView*>(k)) {
            dazu(k, d->chart()->title());
            for (QAbstractAxis* achse : d->chart()->axes())
                dazu(k, achse->titleText());
        }
    }
    return t;
}

// The main window with every window it opens: the about window on the page
// given, the card editor, the race, the comparison and the generator dialog.
std::unique_ptr<TOplin> alleFenster(bool autor)
{
    auto o = std::make_unique<TOplin>();
    autor ? o->miAutorClick() : o->miUeberprogrammClick();
    o->miKartenBearbeitenClick();
    o->miWettlaufClick();
    o->miVergleichenClick();
    o->miRaetselErzeugenClick();
    o->cbAlgorithmus->setCurrentIndex(2);  // the turning strategies and the target shown
    return o;
}

struct Sprache : testing::TestWithParam<bool> {
    ~Sprache() override
    {
        if (Ueber)
            Ueber->close();
        spracheSetzen(TSprache::Deutsch);
    }
};

TEST_P(Sprache, EnglischLaesstNichtsDeutschUndZurueckKommtJederTextWieder)
{
    ASSERT_EQ(sprache(), TSprache::Deutsch);
    auto o = alleFenster(GetParam());
    const QStringList deutsch = texte(*o);
    ASSERT_TRUE(o->findChild<TErzeugenDialog*>() && o->findChild<TKartenEditor*>());
    o->miEnglisch->trigger();
    ASSERT_EQ(sprache(), TSprache::Englisch);
    const QStringList englisch = texte(*o);
    ASSERT_EQ(englisch.size(), deutsch.size());
    for (qsizetype i = 0; i < deutsch.size(); ++i) {
        const QString text = deutsch[i].section(QStringLiteral(": "), 1);
        if (englisch[i] == deutsch[i] && !gleichInBeiden(text))
            ADD_FAILURE() << "not translated: " << deutsch[i].toStdString();
    }
    EXPECT_EQ(angezeigt(o->menuBar()->actions().front()->text()), QStringLiteral("View"));
    EXPECT_TRUE(o->miEnglisch->isChecked());
    EXPECT_FALSE(o->miDeutsch->isChecked());

    // Back: exactly the texts of a window that never spoke English.
    o->miDeutsch->trigger();
    EXPECT_EQ(texte(*o), deutsch);
    o.reset();  // one about window at a time
    EXPECT_EQ(texte(*alleFenster(GetParam())), deutsch);
}

INSTANTIATE_TEST_SUITE_P(Ueberseite, Sprache, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Autor" : "Programm"; });

TEST(Sprache, TexteNachDemZustandFolgenDerSprache)
{
    // Texts that follow the window's state: the start button during a run,
    // the pin item of the selected card, the card's context menu.
    TSpracheImTest englisch(TSprache::Englisch);
    TOplin o;
    EXPECT_EQ(o.btStarten->text(), QStringLiteral("Start"));
    EXPECT_EQ(angezeigt(o.miFesthalten->text()), QStringLiteral("Pin"));
    o.festhalten(o.Spielfeld->getAuswahl());
    EXPECT_EQ(angezeigt(o.miFesthalten->text()), QStringLiteral("Release"));
    std::unique_ptr<QMenu> menue(o.kartenmenue(o.Spielfeld->getAuswahl()));
    EXPECT_EQ(menue->actions().front()->text(), QStringLiteral("Release"));

    // A switch during a run keeps the run's caption, in the other language.
    o.cbAlgorithmus->setCurrentIndex(-1);
    o.miProcess->setChecked(true);
    QString waehrend;
    Uhr::setzeTestuhr([&] {
        if (waehrend.isEmpty()) {
            o.spracheWaehlen(TSprache::Deutsch);
            waehrend = o.btStarten->text();
        }
        return int64_t{0};
    });
    o.btStartenClick();
    Uhr::setzeTestuhr({});
    EXPECT_EQ(waehrend, QStringLiteral("Stoppen"));
    EXPECT_EQ(o.btStarten->text(), QStringLiteral("Starten"));
}

// The estimate, the card editor's counts and the printed card size follow
// the language; the elapsed time keeps its comma in both.
struct Zahlen {
    TSprache sprache;
    const char *schaetzmuster, *zeit, *schwierigkeit, *kartengroesse;
};

TEST(Sprache, ZahlenFolgenDerSpracheAusserDerLaufzeit)
{
    const Zahlen faelle[] = {
        {TSprache::Deutsch, "^\\d+,\\d\\d$", "3725,300", "Schwierigkeit 4 von 10\nSuchbaum 12.345 Knoten, 1 Beinahe-Lösung",
         "Karten von 99,5 cm"},
        {TSprache::Englisch, "^\\d+\\.\\d\\d$", "3725,300", "Difficulty 4 of 10\nSearch tree 12,345 nodes, 1 near-solution",
         "Cards of 99.5 cm"},
    };
    for (const Zahlen& f : faelle) {
        SCOPED_TRACE(kuerzel(f.sprache).toStdString());
        TSpracheImTest sprache(f.sprache);
        TOplin o;
        Uhr::setzeTestuhr([t = int64_t{0}]() mutable { return t += 100000; });
        o.btZeitschaetzenClick();
        Uhr::setzeTestuhr({});
        EXPECT_TRUE(QRegularExpression(QLatin1String(f.schaetzmuster)).match(o.edGeschaetzte->text()).hasMatch())
            << o.edGeschaetzte->text().toStdString();

        o.cbAlgorithmus->setCurrentIndex(-1);
        Uhr::setzeTestuhr([t = int64_t{-3725300}]() mutable { return (t += 3725300) * 1000; });
        o.btStartenClick();
        Uhr::setzeTestuhr({});
        EXPECT_EQ(o.edZeit->text(), QLatin1String(f.zeit));

        TSchwierigkeit s;
        s.Grad = 4;
        s.Loesungen = 4;  // one solution up to turning: the grade applies
        s.Suchbaum = 12345;
        s.Beinahe = 1;
        EXPECT_EQ(schwierigkeitText(s), QString::fromUtf8(f.schwierigkeit));
        EXPECT_TRUE(kartengroesseFehler(99.5, druckseite()).startsWith(QString::fromUtf8(f.kartengroesse)))
            << kartengroesseFehler(99.5, druckseite()).toStdString();
    }
}

TEST(Sprache, DasSchaetzfeldWechseltMitDerSprache)
{
    TOplin o;
    Uhr::setzeTestuhr([t = int64_t{0}]() mutable { return t += 100000; });
    o.btZeitschaetzenClick();
    Uhr::setzeTestuhr({});
    const QString deutsch = o.edGeschaetzte->text();
    ASSERT_TRUE(deutsch.contains(QLatin1Char(','))) << deutsch.toStdString();
    o.spracheWaehlen(TSprache::Englisch);
    EXPECT_EQ(o.edGeschaetzte->text(), QString(deutsch).replace(QLatin1Char(','), QLatin1Char('.')));
    EXPECT_EQ(o.laMintbp->text(), QStringLiteral("Minimum tablepoints: 36"));
    o.spracheWaehlen(TSprache::Deutsch);
    EXPECT_EQ(o.edGeschaetzte->text(), deutsch);
}

// The status bar keeps the last run's figures in the language chosen after
// the run, and back; a text shown since (a hint) stays as it is.
TEST(Sprache, StatusleisteFolgtDerSprache)
{
    TOplin o;
    o.cbAlgorithmus->setCurrentIndex(1);
    o.btStartenClick();
    const QString deutsch = o.laStatus->text();
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^rekursives Backtracking: ([\\d.]+) geprüfte Lagen(, ([\\d.]+)/s)?, beste Tabelpoints (\\d+), (\\d+),(\\d) s$"))
            .match(deutsch);
    ASSERT_TRUE(m.hasMatch()) << deutsch.toStdString();
    const auto englisch = [](const QString& zahl) { return QString(zahl).replace(QLatin1Char('.'), QLatin1Char(',')); };
    const QString erwartet = QStringLiteral("recursive backtracking: %1 orientations tried%2, best Tabelpoints %3, %4.%5 s")
                                 .arg(englisch(m.captured(1)),
                                      m.captured(2).isEmpty() ? QString() : QStringLiteral(", %1/s").arg(englisch(m.captured(3))),
                                      m.captured(4), m.captured(5), m.captured(6));
    o.spracheWaehlen(TSprache::Englisch);
    EXPECT_EQ(o.laStatus->text().toStdString(), erwartet.toStdString());
    o.spracheWaehlen(TSprache::Deutsch);
    EXPECT_EQ(o.laStatus->text().toStdString(), deutsch.toStdString());
    // Something else in the status bar since the run: a switch leaves it.
    o.laStatus->setText(QStringLiteral("Tipp"));
    o.spracheWaehlen(TSprache::Englisch);
    EXPECT_EQ(o.laStatus->text(), QStringLiteral("Tipp"));
    o.spracheWaehlen(TSprache::Deutsch);
}

// The labels of the column end with a colon in both languages.
TEST(Sprache, BeschriftungenMitDoppelpunkt)
{
    const struct {
        TSprache sprache;
        const char *algorithmus, *zeit, *log;
    } faelle[] = {
        {TSprache::Deutsch, "Algorithmus:", "Zeit:", "Log:"},
        {TSprache::Englisch, "Algorithm:", "Time:", "Log:"},
    };
    for (const auto& f : faelle) {
        const TSpracheImTest sprache(f.sprache);
        TOplin o;
        EXPECT_EQ(o.laAlgorithmus->text(), QLatin1String(f.algorithmus));
        EXPECT_EQ(o.laZeit->text(), QLatin1String(f.zeit));
        EXPECT_EQ(o.laLogdoppelpunkt->text(), QLatin1String(f.log));
    }
}

// Every text of the English translation as the program's translator gives
// it: each source text of the translation file translated in its context.
QStringList englischeTexte()
{
    QFile ts(QStringLiteral(OPLIN_UEBERSETZUNG));
    EXPECT_TRUE(ts.open(QIODevice::ReadOnly)) << OPLIN_UEBERSETZUNG;
    const TSpracheImTest englisch(TSprache::Englisch);
    QStringList texte;
    QByteArray kontext, quelle, kommentar;
    for (QXmlStreamReader xml(&ts); !xml.atEnd();) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("name"))
            kontext = xml.readElementText().toUtf8();
        else if (xml.isStartElement() && xml.name() == QLatin1String("source"))
            quelle = xml.readElementText().toUtf8();
        else if (xml.isStartElement() && xml.name() == QLatin1String("comment"))
            kommentar = xml.readElementText().toUtf8();
        else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            texte << QCoreApplication::translate(kontext, quelle, kommentar.isEmpty() ? nullptr : kommentar.constData());
            kommentar.clear();
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    }
    return texte;
}

// English quotes with one kind of quotation marks, the straight double
// quote most of its messages always used; German keeps its „…“.
TEST(Sprache, EnglischZitiertMitEinerArtAnfuehrungszeichen)
{
    const QStringList texte = englischeTexte();
    ASSERT_FALSE(texte.isEmpty());
    for (const QString& text : texte)
        EXPECT_EQ(fremdeAnfuehrung(text).toStdString(), "") << text.toStdString();
}

}  // namespace
