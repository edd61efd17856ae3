// Tests of a set's code: its form, the round trip over every shipped and
// many generated and random sets, every single wrong character and every
// swap of neighbours refused, the messages, the code shared by every
// ordering and turning of the same cards, and its QR code read back by
// zbarimg as a phone would read it.
#include "kartenhilfen.h"
#include "kartensaetze.h"
#include "mCode.h"
#include "mCodetext.h"
#include "mErzeugen.h"
#include "mQrbild.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

#include <numeric>
#include <random>

#include <gtest/gtest.h>

namespace {

// Any nine cards, not only solvable ones.
TKartensatz zufallssatz(QRandomGenerator& zufall)
{
    TKartensatz satz;
    for (auto& karte : satz.Karten)
        for (TKantenbild& k : karte)
            k = {static_cast<int32_t>(zufall.bounded(4)), static_cast<int32_t>(zufall.bounded(2))};
    return satz;
}

// The shipped sets, the built-in one, generated ones of every difficulty and
// random ones: the sets the tests of this file run over.
std::vector<TKartensatz> beispielsaetze(int zufaellige)
{
    std::vector<TKartensatz> saetze{TKartensatz::standard()};
    for (const QString& datei : QDir(QStringLiteral(OPLIN_ASSETS "/karten")).entryList({QStringLiteral("*.json")}))
        saetze.push_back(satzAus(datei.toUtf8().constData()));
    for (TStufe stufe : {TStufe::Leicht, TStufe::Mittel, TStufe::Schwer, TStufe::Beliebig})
        for (uint64_t seed = 1; seed <= 5; ++seed)
            saetze.push_back(erzeugen(stufe, seed).Satz);
    saetze.push_back(neunGleiche({{{0, 1}, {0, 0}, {0, 1}, {0, 0}}}));
    saetze.push_back(zweiFiguren());
    QRandomGenerator zufall(35);
    for (int i = 0; i < zufaellige; ++i)
        saetze.push_back(zufallssatz(zufall));
    return saetze;
}

// The characters of a QR code's alphanumeric mode.
const QString QrZeichen = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:");

TEST(Code, FormUndRueckweg)
{
    static const QRegularExpression form(QStringLiteral("^OPL1(-[0-9A-HJKMNP-TV-Z]{4}){6}$"));
    const std::vector<TKartensatz> saetze = beispielsaetze(2000);
    EXPECT_GE(saetze.size(), 2000u + 3u + 20u);
    for (const TKartensatz& satz : saetze) {
        const QString c = code(satz);
        ASSERT_TRUE(form.match(c).hasMatch()) << c.toStdString();
        for (const QChar z : c)
            ASSERT_TRUE(QrZeichen.contains(z)) << c.toStdString();
        EXPECT_EQ(code(satz), c);  // the same set, the same code
        const TCodelesung gelesen = ausCode(c);
        ASSERT_TRUE(gelesen.Satz) << c.toStdString();
        EXPECT_EQ(*gelesen.Satz, satz) << c.toStdString();
    }
    // Two sets that differ in one side have different codes.
    TKartensatz anders = TKartensatz::standard();
    anders.Karten[8][3].Haelfte = 1 - anders.Karten[8][3].Haelfte;
    EXPECT_NE(code(anders), code(TKartensatz::standard()));
}

// As a person types or pastes it: small letters, no hyphens, blanks, the
// look-alikes O, I and L, "oplin:" before it.
TEST(Code, WieEinMenschIhnSchreibt)
{
    const TKartensatz satz = satzAus("zweiter.json");
    const QString c = code(satz);
    QString ohneStriche = c;
    ohneStriche.remove(QLatin1Char('-'));
    QString mitLeerzeichen = c;
    mitLeerzeichen.replace(QLatin1Char('-'), QLatin1Char(' '));
    QString verwechselt = c.mid(0, 5) + c.mid(5).replace(QLatin1Char('0'), QLatin1Char('o')).replace(QLatin1Char('1'), QLatin1Char('l'));
    for (const QString& text : {c.toLower(), ohneStriche, mitLeerzeichen, QStringLiteral("  ") + c + QStringLiteral("\n"),
                                QStringLiteral("oplin:") + c, QStringLiteral("OPLIN:") + c.toLower(), verwechselt}) {
        SCOPED_TRACE(text.toStdString());
        const TCodelesung gelesen = ausCode(text);
        ASSERT_TRUE(gelesen.Satz) << codefehlerText(gelesen.Fehler).toStdString();
        EXPECT_EQ(*gelesen.Satz, satz);
    }
}

// No single wrong character and no swap of two neighbours gives another set:
// the code is refused, or (a small letter, a look-alike, a blank for a
// hyphen) it reads as the same set.
TEST(Code, JederEinzelneFehlerErkannt)
{
    QString zeichen = QrZeichen + QStringLiteral("abcdefghijklmnopqrstuvwxyzÄÖÜäöüß_!#,;");
    int geprueft = 0, abgewiesen = 0;
    for (const TKartensatz& satz : beispielsaetze(60)) {
        const QString c = code(satz);
        const auto pruefe = [&](const QString& falsch) {
            ++geprueft;
            const TCodelesung gelesen = ausCode(falsch);
            if (!gelesen.Satz)
                ++abgewiesen;
            else
                EXPECT_EQ(*gelesen.Satz, satz) << c.toStdString() << " -> " << falsch.toStdString();
        };
        for (qsizetype i = 0; i < c.size(); ++i) {
            for (const QChar z : zeichen)
                if (z != c[i]) {
                    QString falsch = c;
                    falsch[i] = z;
                    pruefe(falsch);
                }
            if (i + 1 < c.size() && c[i] != c[i + 1]) {
                QString getauscht = c;
                std::swap(getauscht[i], getauscht[i + 1]);
                pruefe(getauscht);
            }
        }
    }
    // Nearly all are refused; the rest are small letters, look-alikes and blanks.
    EXPECT_GT(geprueft, 100000);
    EXPECT_GT(abgewiesen, geprueft * 9 / 10);
}

TEST(Code, FehlerSagenWo)
{
    const QString c = code(TKartensatz::standard());  // "OPL1-…"
    const auto mitZeichen = [&c](qsizetype stelle, QChar z) {
        QString t = c;
        t[stelle] = z;
        return t;
    };
    QString vertauscht = c;
    std::swap(vertauscht[6], vertauscht[7]);
    if (vertauscht == c)
        std::swap(vertauscht[7], vertauscht[8]);
    const struct {
        QString text;
        TCodefehler::TArt art;
        QString meldung;
    } faelle[] = {
        {mitZeichen(8, QLatin1Char('U')), TCodefehler::Zeichen,
         QStringLiteral("Zeichen 9 ist kein gültiges Zeichen (ein Code hat Ziffern, Buchstaben außer U und Bindestriche)")},
        {mitZeichen(12, QLatin1Char('!')), TCodefehler::Zeichen,
         QStringLiteral("Zeichen 13 ist kein gültiges Zeichen (ein Code hat Ziffern, Buchstaben außer U und Bindestriche)")},
        {vertauscht, TCodefehler::Pruefsumme, QStringLiteral("die Prüfsumme stimmt nicht — vielleicht ein Tippfehler")},
        {mitZeichen(5, c[5] == QLatin1Char('2') ? QLatin1Char('3') : QLatin1Char('2')), TCodefehler::Pruefsumme,
         QStringLiteral("die Prüfsumme stimmt nicht — vielleicht ein Tippfehler")},
        {c.chopped(1), TCodefehler::ZuKurz, QStringLiteral("der Code ist zu kurz: 23 statt 24 Zeichen nach „OPL1“")},
        {c + QStringLiteral("7"), TCodefehler::ZuLang,
         QStringLiteral("der Code ist zu lang: mit Zeichen 35 mehr als 24 Zeichen nach „OPL1“")},
        {QStringLiteral("OPL2") + c.mid(4), TCodefehler::FremdeVersion,
         QStringLiteral("Zeichen 4: die Version „2“ kennt dieses Programm nicht, es liest Codes „OPL1“")},
        {QStringLiteral("XPL1") + c.mid(4), TCodefehler::KeinCode, QStringLiteral("kein Rätselcode: ein Code beginnt mit „OPL1“")},
        {QString(), TCodefehler::KeinCode, QStringLiteral("kein Rätselcode: ein Code beginnt mit „OPL1“")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        const TCodelesung gelesen = ausCode(f.text);
        EXPECT_FALSE(gelesen.Satz);
        EXPECT_EQ(gelesen.Fehler.Art, f.art);
        EXPECT_EQ(codefehlerText(gelesen.Fehler), f.meldung);
    }
    EXPECT_EQ(codeMeldung(QStringLiteral("oplin:OPL1-!"), ausCode(QStringLiteral("oplin:OPL1-!")).Fehler),
              QStringLiteral("Code „OPL1-!“: Zeichen 6 ist kein gültiges Zeichen (ein Code hat Ziffern, Buchstaben außer U und "
                             "Bindestriche)."));
    // A code from the right characters whose check fits, but whose first
    // character after "OPL1" carries bits no set has, is refused too.
    int unmoeglich = 0;
    for (const QChar erstes : QStringLiteral("89ABCDEFGHJKMNPQRSTVWXYZ"))
        for (const QChar zweites : QStringLiteral("0123456789ABCDEFGHJKMNPQRSTVWXYZ"))
            for (const QChar drittes : QStringLiteral("0123456789ABCDEFGHJKMNPQRSTVWXYZ")) {
                QString t = c;
                t[5] = erstes;
                t[32] = zweites;
                t[33] = drittes;
                const TCodelesung gelesen = ausCode(t);
                EXPECT_FALSE(gelesen.Satz);
                if (gelesen.Fehler.Art == TCodefehler::Unmoeglich) {
                    EXPECT_EQ(codefehlerText(gelesen.Fehler), QStringLiteral("Zeichen 6 kann an dieser Stelle nicht stehen"));
                    ++unmoeglich;
                }
            }
    EXPECT_EQ(unmoeglich, 24);  // one check fits each first character
}

// Every ordering and every turning of the same nine cards: one code. Other cards: another.
TEST(Code, KanonischFuerJedeOrdnungUndDrehung)
{
    QRandomGenerator zufall(3);
    for (const TKartensatz& satz : beispielsaetze(200)) {
        const QString kanonischerCode = code(kanonisch(satz));
        for (int versuch = 0; versuch < 5; ++versuch) {
            std::array<int, 9> ordnung;
            std::iota(ordnung.begin(), ordnung.end(), 0);
            std::shuffle(ordnung.begin(), ordnung.end(), std::mt19937(zufall.generate()));
            TKartensatz anders;
            for (int k = 0; k < 9; ++k) {
                const int r = static_cast<int>(zufall.bounded(4));
                for (int s = 0; s < 4; ++s)
                    anders.Karten[ordnung[k]][(s + r) % 4] = satz.Karten[k][s];
            }
            EXPECT_EQ(code(kanonisch(anders)), kanonischerCode);
        }
        EXPECT_EQ(kanonisch(kanonisch(satz)), kanonisch(satz));
    }
    EXPECT_NE(code(kanonisch(TKartensatz::standard())), code(kanonisch(satzAus("zweiter.json"))));
    // A card's mirror image is another card.
    TKartensatz satz = satzAus("zweiter.json");
    satz.Karten[0] = {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}};
    TKartensatz gespiegelt = satz;
    std::swap(gespiegelt.Karten[0][0], gespiegelt.Karten[0][2]);
    EXPECT_NE(code(kanonisch(gespiegelt)).toStdString(), code(kanonisch(satz)).toStdString());
}

// What zbarimg reads from a picture file, or empty.
QString zbarLiest(const QString& bilddatei)
{
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), bilddatei});
    if (!zbar.waitForFinished(60000))
        return {};
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

TEST(Code, QrCodeLesbar)
{
    // scripts/lib/pakete.sh installs zbar-tools, so CI always runs this.
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const std::vector<TKartensatz> saetze = beispielsaetze(10);
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        const QString c = code(saetze[i]);
        const TQrcode qr = qrcode(c);
        EXPECT_EQ(qr.Breite, 25) << c.toStdString();  // version 2: 34 characters in the alphanumeric mode
        const QString datei = ordner.filePath(QStringLiteral("qr%1.png").arg(i));
        ASSERT_TRUE(qrBild(qr, 4).save(datei));
        EXPECT_EQ(zbarLiest(datei), c);
        EXPECT_EQ(*ausCode(zbarLiest(datei)).Satz, saetze[i]);
    }
}

}  // namespace
