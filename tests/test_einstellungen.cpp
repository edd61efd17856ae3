// Tests of the settings that last: a round trip from one window to the next,
// a damaged file, a last card set that no longer reads, "Zuletzt geöffnet",
// and "Einstellungen zurücksetzen" back to the start state.
#include "hilfen.h"
#include "kartenhilfen.h"
#include "sprachhilfen.h"
#include "suchhilfen.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Einstellungen : KartensatzTest {
    QString Vorher = QDir::currentPath();
    QString Datei = ordner.filePath(QStringLiteral("oplin.conf"));

    Einstellungen()
    {
        // The log pictures in the working directory, so the log folds out without a message.
        for (const char* name : {"LogIn.bmp", "LogOut.bmp"})
            QFile::copy(QStringLiteral(OPLIN_ASSETS "/") + QLatin1String(name), ordner.filePath(QLatin1String(name)));
        QDir::setCurrent(ordner.path());
    }
    ~Einstellungen() override { QDir::setCurrent(Vorher); }

    // A window keeping its settings in Datei.
    std::unique_ptr<TOplin> fenster()
    {
        auto o = std::make_unique<TOplin>();
        o->einstellungenVerwenden(std::make_unique<TEinstellungen>(std::make_unique<QSettings>(Datei, QSettings::IniFormat)));
        return o;
    }
    // The window as the program's start opens it, with the settings in Datei
    // and the language of the command line.
    std::unique_ptr<TOplin> oeffnen(std::optional<TSprache> sprache)
    {
        return TOplin::oeffnen(std::make_unique<TEinstellungen>(std::make_unique<QSettings>(Datei, QSettings::IniFormat)), sprache);
    }
    // The question of "Einstellungen zurücksetzen" while it is open.
    static QMessageBox* frage(const TOplin& o)
    {
        for (QMessageBox* box : o.findChildren<QMessageBox*>())
            if (box->isVisible())
                return box;
        return nullptr;
    }
    // "Einstellungen zurücksetzen", its question answered with the button of that text.
    static void zuruecksetzen(TOplin& o, const QString& antwort = QStringLiteral("Zurücksetzen"))
    {
        o.miEinstellungenZuruecksetzen->trigger();
        QMessageBox* box = frage(o);
        ASSERT_NE(box, nullptr);
        QAbstractButton* knopf = nullptr;
        for (QAbstractButton* b : box->buttons())
            if (b->text() == antwort)
                knopf = b;
        ASSERT_NE(knopf, nullptr) << antwort.toStdString();
        knopf->click();
        EXPECT_EQ(frage(o), nullptr);
    }
    static QStringList log(const TOplin& o)
    {
        QStringList zeilen;
        for (int i = 0; i < o.lbLog->count(); ++i)
            zeilen << o.lbLog->item(i)->text();
        return zeilen;
    }
};

// What a window shows of the settings.
struct TZustand {
    bool nummer, passzahl, seiten, symbole, farbfehlsichtig, doublebuffered, process;
    int32_t tempo, algorithmus, genauigkeit, drehalgorithmus, breite;
    bool zuschauen;
    TKartensatz satz;
    QStringList zuletzt;
    bool operator==(const TZustand&) const = default;
};
TZustand zustand(const TOplin& o)
{
    return {o.miNummer->isChecked(), o.miPasszahl->isChecked(), o.miSeiten->isChecked(), o.miSymbole->isChecked(),
            o.miFarbfehlsichtig->isChecked(), o.miDoublebuffered->isChecked(),
            o.miProcess->isChecked(), o.Maschine.Optionen.Tempo, o.cbAlgorithmus->currentIndex(), o.tbGenauigkeit->value(),
            o.rgDrehalgorithmus->itemIndex(), o.Client->width(), o.miZuschauen->isChecked(), o.Spielfeld->Kartensatz, o.Zuletzt};
}

TEST_F(Einstellungen, EinFensterBeginntWieDasLetzteAufhoerte)
{
    const TZustand start = zustand(TOplin());
    TZustand geaendert;
    QPoint lage;
    {
        auto o = fenster();
        EXPECT_EQ(zustand(*o), start);  // a first start shows the start state
        o->miNummer->trigger();
        o->miSymbole->trigger();
        o->miFarbfehlsichtig->trigger();
        o->miZuschauen->trigger();
        for (QAction* a : o->agTempo->actions())
            if (a->data().toInt() == 100)
                a->trigger();
        o->miProcess->trigger();
        o->cbAlgorithmus->setCurrentIndex(2);
        o->tbGenauigkeit->setValue(5);
        o->rgDrehalgorithmus->setItemIndex(1);
        o->imPfeilClick();
        ASSERT_TRUE(o->kartenLaden(mitgeliefert("unloesbar.json")));
        ASSERT_TRUE(o->kartenLaden(mitgeliefert("zweiter.json")));
        o->move(o->pos() + QPoint(13, 7));
        lage = o->frameGeometry().topLeft();
        geaendert = zustand(*o);
        o->close();
    }
    auto o = fenster();
    TZustand erwartet = geaendert;
    erwartet.zuschauen = false;  // watch mode always starts off; its pace stays
    EXPECT_EQ(zustand(*o), erwartet);
    EXPECT_FALSE(o->Spielfeld->ZeigeNummer);
    EXPECT_TRUE(o->Spielfeld->ZeigeSymbole && o->Spielfeld->Farbfehlsichtig);
    EXPECT_EQ(o->Spielfeld->Kartensatz, satzAus("zweiter.json"));
    EXPECT_EQ(o->Zuletzt, (QStringList{mitgeliefert("zweiter.json"), mitgeliefert("unloesbar.json")}));
    EXPECT_EQ(o->miZuletzt->actions().size(), 2);
    EXPECT_EQ(o->frameGeometry().topLeft(), lage);
}

TEST_F(Einstellungen, BeschaedigteDateiWirdUebergangen)
{
    datei(QStringLiteral("oplin.conf"), "\x01\x02\xff\xfe Unsinn\n[[[\n=\n");
    auto o = fenster();
    EXPECT_EQ(zustand(*o), zustand(TOplin()));
    EXPECT_TRUE(log(*o).join(QLatin1Char('\n')).contains(QStringLiteral("beschädigt"))) << log(*o).join(QLatin1Char('\n')).toStdString();
    // The next change writes a good file again.
    o->cbAlgorithmus->setCurrentIndex(3);
    o->close();
    EXPECT_EQ(fenster()->cbAlgorithmus->currentIndex(), 3);
}

// The message about a damaged file comes in the language of the start.
TEST_F(Einstellungen, BeschaedigteDateiInDerSpracheDesStarts)
{
    const TSpracheImTest deutschDanach(TSprache::Deutsch);
    for (const std::optional<TSprache> sprache : {std::optional<TSprache>(), std::optional(TSprache::Englisch)}) {
        SCOPED_TRACE(sprache ? "--sprache en" : "no language");
        datei(QStringLiteral("oplin.conf"), "\x01\x02\xff\xfe Unsinn\n[[[\n=\n");
        const auto o = oeffnen(sprache);
        const QString text = log(*o).join(QLatin1Char('\n'));
        EXPECT_TRUE(text.contains(sprache ? QStringLiteral("are damaged and are passed over") : QStringLiteral("sind beschädigt")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(Datei)) || text.contains(Datei)) << text.toStdString();
        if (sprache) {
            EXPECT_EQ(fremdeAnfuehrung(text), QString()) << text.toStdString();
        }
        QFile::remove(Datei);
    }
}

// From the first log line on, the window speaks the language of the command
// line, else the one remembered: the greeting and the card set loaded again.
TEST_F(Einstellungen, ErsteZeilenInDerSpracheDesStarts)
{
    const TSpracheImTest deutschDanach(TSprache::Deutsch);
    const QString karten = ordner.filePath(QStringLiteral("zweiter.json"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(OPLIN_ASSETS "/karten/zweiter.json"), karten));
    const QStringList deutsch = {QStringLiteral("Herzlich Willkommen"), QStringLiteral("zum Oplin Game Solver V1.0"),
                                 QStringLiteral("Karten geladen aus „%1“.").arg(karten)};
    const QStringList englisch = {QStringLiteral("Welcome"), QStringLiteral("to the Oplin Game Solver V1.0"),
                                  QStringLiteral("Cards loaded from \"%1\".").arg(karten)};
    const struct {
        const char* gemerkt;  // the language in the settings file
        std::optional<TSprache> befehl;  // --sprache
        const QStringList& zeilen;
    } faelle[] = {
        {"en", std::nullopt, englisch},
        {"de", TSprache::Englisch, englisch},
        {"en", TSprache::Deutsch, deutsch},
        {"de", std::nullopt, deutsch},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "remembered " << f.gemerkt << ", --sprache " << (f.befehl ? kuerzel(*f.befehl).toStdString() : "-"));
        {
            QSettings s(Datei, QSettings::IniFormat);
            s.clear();
            s.setValue(QStringLiteral("Sprache"), QLatin1String(f.gemerkt));
            s.setValue(QStringLiteral("Karten/Datei"), karten);
        }
        spracheSetzen(TSprache::Deutsch);  // as a new start begins
        const auto o = oeffnen(f.befehl);
        ASSERT_GE(o->lbLog->count(), 3);
        EXPECT_EQ(log(*o).mid(0, 3).join(u'\n').toStdString(), f.zeilen.join(u'\n').toStdString());
        EXPECT_EQ(sprache(), f.befehl.value_or(*spracheAusKuerzel(QLatin1String(f.gemerkt))));
        o->close();
        // The command line's choice is remembered.
        EXPECT_EQ(QSettings(Datei, QSettings::IniFormat).value(QStringLiteral("Sprache")).toString(), kuerzel(sprache()));
    }
    // Without settings (--ohne-einstellungen), --sprache en alone.
    spracheSetzen(TSprache::Deutsch);
    const auto o = TOplin::oeffnen(nullptr, TSprache::Englisch);
    EXPECT_EQ(log(*o).mid(0, 2).join(u'\n').toStdString(), englisch.mid(0, 2).join(u'\n').toStdString());
}

TEST_F(Einstellungen, LetzterKartensatzDerNichtMehrLesbarIst)
{
    const QString kaputt = datei(QStringLiteral("kaputt.json"), "{\"karten\": [");
    {
        auto o = fenster();
        ASSERT_TRUE(o->kartenLaden(mitgeliefert("zweiter.json")));
        o->close();
    }
    {
        QSettings s(Datei, QSettings::IniFormat);
        s.setValue(QStringLiteral("Karten/Datei"), kaputt);
    }
    auto o = fenster();
    EXPECT_EQ(o->Spielfeld->Kartensatz, TKartensatz::standard());
    const QString zeilen = log(*o).join(QLatin1Char('\n'));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("eingebauten Karten"))) << zeilen.toStdString();
    EXPECT_TRUE(zeilen.contains(kaputt)) << zeilen.toStdString();  // the reason names the file
}

// A set loaded from its code is the last set as well: the next window loads
// it from the code again; "Zuletzt geöffnet" lists files only.
TEST_F(Einstellungen, LetzterKartensatzAusEinemCode)
{
    const QString code = QStringLiteral("OPL1-53GF-22Y3-ZJMF-2CXH-54AM-89QQ");  // of zweiter.json
    {
        auto o = fenster();
        ASSERT_TRUE(o->kartenLaden(QStringLiteral("oplin:") + code.toLower()));
        EXPECT_TRUE(o->Zuletzt.isEmpty());
        o->close();
    }
    auto o = fenster();
    EXPECT_EQ(o->Spielfeld->Kartensatz, satzAus("zweiter.json"));
    EXPECT_EQ(o->Kartendatei, QStringLiteral("oplin:") + code);
    EXPECT_TRUE(log(*o).contains(QStringLiteral("Karten aus dem Code „%1“ geladen.").arg(code))) << log(*o).join(QLatin1Char('\n')).toStdString();
}

TEST_F(Einstellungen, ZuletztGeoeffnetHaeltDieLetztenAcht)
{
    auto o = fenster();
    QFile zweiter(mitgeliefert("zweiter.json"));
    ASSERT_TRUE(zweiter.open(QIODevice::ReadOnly));
    const QByteArray inhalt = zweiter.readAll();
    QStringList dateien;
    for (int i = 0; i < 9; ++i) {
        dateien.prepend(datei(QStringLiteral("satz%1.json").arg(i), inhalt));
        ASSERT_TRUE(o->kartenLaden(dateien.front()));
    }
    EXPECT_EQ(o->Zuletzt, dateien.mid(0, 8));
    ASSERT_TRUE(o->kartenLaden(dateien[5]));  // again: to the top, not twice
    EXPECT_EQ(o->Zuletzt.front(), dateien[5]);
    EXPECT_EQ(o->Zuletzt.count(dateien[5]), 1);
    // An entry of the menu loads its file.
    ASSERT_TRUE(o->kartenLaden(mitgeliefert("standard.json")));
    o->miZuletzt->actions()[1]->trigger();
    EXPECT_EQ(o->Kartendatei, dateien[5]);
}

TEST_F(Einstellungen, ZuruecksetzenBringtDenStartzustand)
{
    const TZustand start = zustand(TOplin());
    auto o = fenster();
    o->miSeiten->trigger();
    o->miSymbole->trigger();
    o->miFarbfehlsichtig->trigger();
    o->cbAlgorithmus->setCurrentIndex(4);
    o->tbGenauigkeit->setValue(3);
    o->imPfeilClick();
    ASSERT_TRUE(o->kartenLaden(mitgeliefert("zweiter.json")));
    zuruecksetzen(*o);
    EXPECT_EQ(zustand(*o), start);
    EXPECT_FALSE(o->Spielfeld->ZeigeSymbole || o->Spielfeld->Farbfehlsichtig);
    EXPECT_EQ(o->laMintbp->text(), QStringLiteral("Minimale tablepoints: 36"));
    EXPECT_EQ(o->laMintbp->palette().color(QPalette::WindowText), QColor(0xD6, 0x5C, 0x03));
    EXPECT_TRUE(QSettings(Datei, QSettings::IniFormat).allKeys().isEmpty());
}

// "Einstellungen zurücksetzen" asks first, in the language chosen: until
// the answer, and after "Abbrechen", the window and the file stay as they
// are.
TEST_F(Einstellungen, ZuruecksetzenFragtZuerst)
{
    const struct {
        TSprache sprache;
        const char *titel, *text, *ja, *nein;
    } faelle[] = {
        {TSprache::Deutsch, "Einstellungen zurücksetzen",
         "Alle Einstellungen zurücksetzen? Ansicht, Sprache, Optionen, die gewählte Suche, „Zuletzt geöffnet“ und die "
         "Karten sind danach wie beim ersten Start.",
         "Zurücksetzen", "Abbrechen"},
        {TSprache::Englisch, "Reset settings",
         "Reset all settings? View, language, options, the chosen search, \"Recently opened\" and the cards will be as "
         "at the first start.",
         "Reset", "Cancel"},
    };
    const TZustand start = zustand(TOplin());
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.sprache));
        const TSpracheImTest sprache(TSprache::Deutsch);
        {
            auto vorher = fenster();
            vorher->spracheWaehlen(f.sprache);
            vorher->tbGenauigkeit->setValue(3);
            ASSERT_TRUE(vorher->kartenLaden(mitgeliefert("zweiter.json")));
            vorher->close();
        }
        auto o = fenster();
        const TZustand geaendert = zustand(*o);
        ASSERT_NE(geaendert, start);
        const QStringList schluessel = QSettings(Datei, QSettings::IniFormat).allKeys();
        ASSERT_FALSE(schluessel.isEmpty());

        o->miEinstellungenZuruecksetzen->trigger();
        QMessageBox* box = frage(*o);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8(f.titel));
        EXPECT_EQ(box->text(), QString::fromUtf8(f.text));
        EXPECT_EQ(box->defaultButton()->text(), QString::fromUtf8(f.nein));
        EXPECT_EQ(zustand(*o), geaendert);  // asked, not done
        o->miEinstellungenZuruecksetzen->trigger();  // the same question, not a second one
        EXPECT_EQ(o->findChildren<QMessageBox*>().size(), 1);
        box->close();
        zuruecksetzen(*o, QString::fromUtf8(f.nein));
        QCoreApplication::processEvents();
        EXPECT_EQ(zustand(*o), geaendert);
        EXPECT_EQ(QSettings(Datei, QSettings::IniFormat).allKeys(), schluessel);

        zuruecksetzen(*o, QString::fromUtf8(f.ja));
        EXPECT_EQ(zustand(*o), start);
        EXPECT_TRUE(QSettings(Datei, QSettings::IniFormat).allKeys().isEmpty());
    }
}

// The language of the menu: the next start speaks it, whatever the program
// began with; "Einstellungen zurücksetzen" speaks German again.
TEST_F(Einstellungen, DieSpracheBleibt)
{
    const TSpracheImTest deutschDanach(TSprache::Deutsch);
    {
        auto o = fenster();
        EXPECT_TRUE(o->miDeutsch->isChecked());
        o->miEnglisch->trigger();
        o->close();
    }
    EXPECT_EQ(QSettings(Datei, QSettings::IniFormat).value(QStringLiteral("Sprache")).toString(), QStringLiteral("en"));
    spracheSetzen(TSprache::Deutsch);  // as a new start begins
    auto o = fenster();
    EXPECT_EQ(sprache(), TSprache::Englisch);
    EXPECT_TRUE(o->miEnglisch->isChecked());
    EXPECT_EQ(angezeigt(o->miAnsicht->title()), QStringLiteral("View"));
    zuruecksetzen(*o, QStringLiteral("Reset"));
    EXPECT_EQ(sprache(), TSprache::Deutsch);
    EXPECT_TRUE(o->miDeutsch->isChecked());
    EXPECT_EQ(angezeigt(o->miAnsicht->title()), QStringLiteral("Ansicht"));
    EXPECT_EQ(o->lbLog->item(o->lbLog->count() - 1)->text(), QStringLiteral("Einstellungen zurückgesetzt."));
}

}  // namespace
