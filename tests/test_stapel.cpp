// Tests of the command line's sharing and designing: --code and oplin:CODE
// wherever a card file goes, wrong codes refused with where they are wrong,
// batches with their index (every set unique by the plain count), batches
// and single sets around a prescription, the PDF of a whole folder, and
// --eindeutig as text and with its exit codes.
#include "kartenhilfen.h"
#include "kartensaetze.h"
#include "mCode.h"
#include "mEindeutig.h"
#include "mEindeutigtext.h"
#include "mKommandozeile.h"
#include "mOhneFenster.h"
#include "mSchwierigkeit.h"
#include "mUhr.h"
#include "mVorgabe.h"
#include "schlicht.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What one call gave: its exit code and the texts of its two output streams. The code starts at
// -1, so a result that was never filled in does not pass for a success.
struct Lauf {
    int code = -1;
    QString aus, fehler;
};

// Runs one command function inside the test process: the arguments are parsed as on a command
// line, the parsed call goes to lauf, and what it writes to the two streams is collected. Cheaper
// than starte() and enough where the function's own return value serves as the exit code.
Lauf fuehreAus(int (*lauf)(const TAufruf&, QTextStream&, QTextStream&), const QStringList& argumente)
{
    Lauf l;
    // The streams write into the strings of l, so l has to be declared before them and outlive
    // them.
    QTextStream aus(&l.aus), fehler(&l.fehler);
    // The program's name stands first in the list, as it does in a real argument list. Arguments
    // that do not parse fail the test with the parser's message, but the call still goes on to
    // lauf.
    const TAufruf a = auswerten(QStringList{QStringLiteral("oplin")} + argumente);
    EXPECT_NE(a.Art, TAufruf::TArt::Fehler) << a.Text.toStdString();
    l.code = lauf(a, aus, fehler);
    // Flushed before l is returned, so that both texts are complete when the caller compares them.
    aus.flush();
    fehler.flush();
    return l;
}

// The program itself, for what only it does: the exit code of a fault.
Lauf starte(const QStringList& argumente)
{
    // QProcess keeps standard output and standard error apart by default, which lets the tests
    // check that a refused call prints nothing on the first.
    QProcess p;
    p.start(QStringLiteral(OPLIN_PROGRAMM), argumente);
    // Only a hang misses this deadline (it is no measure of speed).
    EXPECT_TRUE(p.waitForFinished(120000));
    // The values follow the order of Lauf's members: exit code, output, errors.
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Runs an outside tool found by its name and returns what it prints on standard output. A tool
// that does not start or finish is not reported here; it shows as missing text in the caller's
// expectation.
QString werkzeug(const QString& name, const QStringList& argumente)
{
    QProcess p;
    p.start(name, argumente);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(CodeAufruf, AusgebenUndWiederLesen)
{
    // Without --karten the code is that of the built-in set. This line also pins the exact form of
    // the output, groups with hyphens and one line end, which the comparisons below trim away.
    EXPECT_EQ(fuehreAus(codeAusgeben, {"--code"}).aus, QStringLiteral("OPL1-1BB8-SYGC-YMW5-8HZT-GT66-M7QA\n"));
    EXPECT_EQ(fuehreAus(codeAusgeben, {"--code", "--kanonisch"}).aus, code(kanonisch(TKartensatz::standard())) + QLatin1Char('\n'));
    for (const char* name : {"standard.json", "zweiter.json", "unloesbar.json"}) {
        SCOPED_TRACE(name);
        const TKartensatz satz = satzAus(name);
        const Lauf l = fuehreAus(codeAusgeben, {"--code", "--karten", mitgeliefert(name)});
        EXPECT_EQ(l.code, 0);
        const QString c = l.aus.trimmed();
        EXPECT_EQ(c, code(satz));
        // The code wherever a card file goes: the same set, the same results.
        const QString angabe = QStringLiteral("oplin:") + c;
        EXPECT_EQ(fuehreAus(codeAusgeben, {"--code", "--karten", angabe}).aus.trimmed(), c);
        EXPECT_EQ(fuehreAus(codeAusgeben, {"--code", "--kanonisch", "--karten", angabe}).aus.trimmed(), code(kanonisch(satz)));
        // loesen takes a fourth parameter that fuehreAus does not know, so a lambda supplies it.
        // It must capture nothing, or it would not convert to the plain function pointer.
        const auto loese = [](const QStringList& a) {
            return fuehreAus([](const TAufruf& x, QTextStream& aus, QTextStream& f) { return loesen(x, aus, f, false); }, a);
        };
        // Compared whole: with --nur-zaehlen the output has to be the same whichever way the set
        // was named. The solving calls below do name the source and are checked for it.
        EXPECT_EQ(loese({"--loesen", "alle", "--nur-zaehlen", "--karten", angabe}).aus,
                  loese({"--loesen", "alle", "--nur-zaehlen", "--karten", mitgeliefert(name)}).aus);
        EXPECT_EQ(fuehreAus(tippen, {"--tipp", "--karten", angabe}).aus, fuehreAus(tippen, {"--tipp", "--karten", mitgeliefert(name)}).aus);
        const Lauf text = loese({"--loesen", "backtracking", "--karten", angabe});
        EXPECT_TRUE(text.aus.startsWith(QStringLiteral("Karten: Rätselcode %1\n").arg(c))) << text.aus.toStdString();
        const QJsonObject o = QJsonDocument::fromJson(loese({"--loesen", "backtracking", "--karten", angabe, "--json"}).aus.toUtf8()).object();
        // The whole object is compared, so "datei" has to be there as null for a set given by
        // code; leaving the key out would fail.
        EXPECT_EQ(o.value(QStringLiteral("karten")).toObject(),
                  (QJsonObject{{"art", "code"}, {"datei", QJsonValue::Null}, {"code", c}}));
    }
}

// A wrong code ends the call with 2 and says where it is wrong.
TEST(CodeAufruf, FalscherCodeSagtWo)
{
    const QString c = QStringLiteral("OPL1-1BB8-SYGC-YMW5-8HZT-GT66-M7QA");
    // Each case reaches a different check. In the first, U is the ninth character, counting from
    // the O of OPL1 with the hyphen included. In the second, SYGC became SYCG: every character is
    // valid, so the checksum has to notice the swap. In the third, the last group is gone, and the
    // five groups left after OPL1 make 5 * 4 = 20 characters, hyphens not counted.
    const struct {
        QString code;
        const char* meldung;
    } faelle[] = {
        {QStringLiteral("OPL1-1BBU-SYGC-YMW5-8HZT-GT66-M7QA"),
         "Zeichen 9 ist kein gültiges Zeichen (ein Code hat Ziffern, Buchstaben außer U und Bindestriche)"},
        {QStringLiteral("OPL1-1BB8-SYCG-YMW5-8HZT-GT66-M7QA"), "die Prüfsumme stimmt nicht — vielleicht ein Tippfehler"},
        {QStringLiteral("OPL1-1BB8-SYGC-YMW5-8HZT-GT66"), "der Code ist zu kurz: 20 statt 24 Zeichen nach „OPL1“"},
    };
    // The three calls do different work with a set, yet a wrong code has to end each of them with
    // the same exit code and the same message.
    for (const auto& f : faelle)
        for (const char* aufruf : {"--tipp", "--code", "--eindeutig"}) {
            SCOPED_TRACE(testing::Message() << aufruf << " " << f.code.toStdString());
            const Lauf l = starte({QLatin1String(aufruf), "--karten", QStringLiteral("oplin:") + f.code});
            EXPECT_EQ(l.code, 2);
            EXPECT_TRUE(l.aus.isEmpty());
            // The message quotes the code as typed but without the "oplin:" before it.
            EXPECT_EQ(l.fehler, QStringLiteral("Code „%1“: %2.\n„oplin --help“ zeigt alle Optionen.\n").arg(f.code, QString::fromUtf8(f.meldung)));
        }
    // The counter-check: the right code, given the same way to the same program, comes back
    // unchanged.
    EXPECT_EQ(starte({"--code", "--karten", QStringLiteral("oplin:") + c}).aus, c + QLatin1Char('\n'));
}

// The index of a batch folder: by file, its line's fields.
std::map<QString, QStringList> indexVon(const QDir& ordner)
{
    QFile f(ordner.filePath(QStringLiteral("index.csv")));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    // Skipping empty parts drops the piece after the last line end. An index with nothing but its
    // header thus gives one line here and an empty map, which the tests of failed batches rely on.
    const QStringList zeilen = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_FALSE(zeilen.isEmpty());
    // value(0) gives an empty string for an empty file, so the comparison fails in the ordinary
    // way instead of reading past the list.
    EXPECT_EQ(zeilen.value(0), QStringLiteral("datei,seed,schwierigkeit,suchbaum,beinahe_loesungen,code"));
    std::map<QString, QStringList> index;
    // Splitting at plain commas is enough as long as no field holds one. The key is the first
    // field, the file's name, and it stays in the list as field 0 too.
    for (const QString& z : zeilen.mid(1))
        index[z.section(QLatin1Char(','), 0, 0)] = z.split(QLatin1Char(','));
    return index;
}

// A batch: the sets of seeds S to S + N - 1, each a file whole and unique by
// the plain count, each listed once in the index with its figures and code.
TEST(Stapel, SaetzeUndIndex)
{
    QTemporaryDir tmp;
    const QString ordner = tmp.filePath(QStringLiteral("heft/neu"));  // made as needed
    // Twelve seeds from 95 on end at 95 + 12 - 1 = 106. No level is given, and the report below
    // names mittel.
    const Lauf l = fuehreAus(raetselErzeugen, {"--erzeugen", "--anzahl", "12", "--seed", "95", "--ausgabe", ordner});
    EXPECT_EQ(l.code, 0) << l.fehler.toStdString();
    EXPECT_TRUE(l.aus.isEmpty());
    EXPECT_EQ(l.fehler, QStringLiteral("12 Rätsel erzeugt (mittel, Seeds 95 bis 106) in „%1“.\n").arg(ordner));
    const QDir d(ordner);
    // Twelve sets and index.csv.
    EXPECT_EQ(d.entryList(QDir::Files).size(), 13);
    const std::map<QString, QStringList> index = indexVon(d);
    ASSERT_EQ(index.size(), 12u);
    for (uint64_t seed = 95; seed <= 106; ++seed) {
        SCOPED_TRACE(seed);
        const QString name = QStringLiteral("raetsel-%1.json").arg(seed);
        QString fehler;
        const std::optional<TKartensatz> satz = TKartensatz::laden(d.filePath(name), fehler);
        ASSERT_TRUE(satz) << fehler.toStdString();
        // The level and the seed alone decide a set: the file from the batch has to equal the one
        // generated directly, whatever was made before it in the same run.
        EXPECT_EQ(*satz, erzeugen(TStufe::Mittel, seed).Satz);
        // The plain count takes the four turns of the whole field as separate solutions, so 4
        // means one solution.
        EXPECT_EQ(schlichtZaehlen(*satz, false).loesungen, 4);
        const TSchwierigkeit s = schwierigkeit(*satz);
        ASSERT_EQ(index.count(name), 1u);
        // The expected line is worked out anew from the loaded set, in the order of the header, so
        // the index is checked against the file and not against the generator's own figures.
        EXPECT_EQ(index.at(name), (QStringList{name, QString::number(seed), QString::number(s.Grad), QString::number(s.Suchbaum),
                                               QString::number(s.Beinahe), code(*satz)}));
        EXPECT_TRUE(gradbereich(TStufe::Mittel).enthaelt(s.Grad));
    }
    // Where a file stands instead of a folder: refused, nothing written.
    const QString datei = tmp.filePath(QStringLiteral("datei"));
    // Opening for writing creates the empty file; the temporary QFile closes it again at the end
    // of the statement.
    QFile(datei).open(QIODevice::WriteOnly);
    const Lauf falsch = fuehreAus(raetselErzeugen, {"--erzeugen", "--anzahl", "2", "--ausgabe", datei});
    EXPECT_EQ(falsch.code, 2);
    EXPECT_EQ(falsch.fehler, QStringLiteral("„%1“ ist kein Ordner; mit --anzahl nimmt --ausgabe einen Ordner.\n„oplin --help“ zeigt alle Optionen.\n").arg(datei));
}

// Around a prescription: a single set and every set of a batch keep every
// given side and are unique; one that cannot be completed ends with 1 and
// the reason, and a batch of it writes nothing but its empty index.
TEST(Stapel, UmEineVorgabe)
{
    QTemporaryDir tmp;
    // The first five cards of the second set given, the rest open.
    const TKartensatz zweiter = satzAus("zweiter.json");
    // The prescription is written by hand as JSON: cards 0 to 4 with their four sides as [figure,
    // half], cards 5 to 8 with four nulls. The commas depend on the position, since JSON allows
    // none after the last side or the last card.
    QByteArray text = "{\"karten\": [\n";
    for (int k = 0; k < 9; ++k) {
        text += "  [";
        for (int s = 0; s < 4; ++s)
            text += (k < 5 ? QByteArray("[") + QByteArray::number(zweiter.Karten[k][s].Figur) + ", \"" + kopfFuss(zweiter.Karten[k][s].Haelfte) + "\"]"
                           : QByteArray("null"))
                    + (s < 3 ? ", " : "");
        text += k < 8 ? "],\n" : "]\n";
    }
    text += "]}\n";
    const QString vorgabe = tmp.filePath(QStringLiteral("entwurf.json"));
    QFile f(vorgabe);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();

    // Without --ausgabe the set itself goes to standard output and the report to standard error,
    // so the two can be checked separately.
    const Lauf eins = fuehreAus(raetselErzeugen, {"--erzeugen", "--vorgabe", vorgabe, "--seed", "8"});
    ASSERT_EQ(eins.code, 0) << eins.fehler.toStdString();
    QString fehler;
    const std::optional<TVorgabe> v = TKartensatz::vorgabeLaden(vorgabe, fehler);
    ASSERT_TRUE(v);
    // The same completion made directly. With a prescription and no --schwierigkeit the level is
    // beliebig, not mittel as for a set made from nothing, and the seed has to match the call's
    // for the texts to be equal.
    const TErgaenzung e = ergaenzen(*v, TStufe::Beliebig, 8);
    ASSERT_TRUE(e.Erzeugt);
    EXPECT_EQ(eins.aus, QString::fromUtf8(e.Erzeugt->Satz.json()));
    EXPECT_EQ(eins.fehler, QStringLiteral("Vorgabe ergänzt (beliebig, Seed 8): Schwierigkeit %1 von 10.\n").arg(e.Erzeugt->Schwierigkeit.Grad));

    const QString ordner = tmp.filePath(QStringLiteral("heft"));
    const Lauf stapel = fuehreAus(raetselErzeugen, {"--erzeugen", "--vorgabe", vorgabe, "--anzahl", "5", "--seed", "1", "--ausgabe", ordner});
    ASSERT_EQ(stapel.code, 0) << stapel.fehler.toStdString();
    const std::map<QString, QStringList> index = indexVon(QDir(ordner));
    EXPECT_EQ(index.size(), 5u);
    for (const auto& [name, zeile] : index) {
        SCOPED_TRACE(name.toStdString());
        const std::optional<TKartensatz> satz = TKartensatz::laden(QDir(ordner).filePath(name), fehler);
        ASSERT_TRUE(satz);
        // The given cards have to stay in their places, not merely occur somewhere in the set.
        for (int k = 0; k < 5; ++k)
            EXPECT_TRUE(satz->Karten[k] == zweiter.Karten[k]) << "card " << k;
        EXPECT_EQ(schlichtZaehlen(*satz, false).loesungen, 4);
        // Field 5, counted from 0, is the code, the last of the six columns.
        EXPECT_EQ(zeile.value(5), code(*satz));
    }

    // Cards 3 and 6 of the built-in set are alike: given whole, no completion is unique.
    const QString unmoeglich = tmp.filePath(QStringLiteral("unmoeglich.json"));
    QFile u(unmoeglich);
    ASSERT_TRUE(u.open(QIODevice::WriteOnly));
    // Opens all four sides of one card and leaves the others whole. This depends on the exact
    // spacing json() writes: if the text did not match, nothing would be replaced and the file
    // would prescribe the complete set.
    u.write(QByteArray(TKartensatz::standard().json()).replace("[[0, \"Kopf\"], [1, \"Fuss\"], [3, \"Fuss\"], [2, \"Kopf\"]]",
                                                                 "[null, null, null, null]"));
    u.close();
    // Once as a single set and once as a batch; both have to give the same code and the same
    // reason.
    for (const QStringList& mehr : {QStringList{}, QStringList{"--anzahl", "3", "--ausgabe", tmp.filePath(QStringLiteral("leer"))}}) {
        const Lauf nein = fuehreAus(raetselErzeugen, QStringList{"--erzeugen", "--vorgabe", unmoeglich} + mehr);
        EXPECT_EQ(nein.code, 1);
        EXPECT_TRUE(nein.aus.isEmpty());
        EXPECT_EQ(nein.fehler, QStringLiteral("Vorgabe „%1“: Die Vorgabe lässt sich nicht zu einem Satz mit genau einer Lösung "
                                              "ergänzen:\n– die Karten 3 und 6 sind ganz vorgegeben und gleich (eine ist die "
                                              "andere gedreht): jede Lösung hätte eine zweite mit ihnen vertauscht.\n")
                                   .arg(unmoeglich));
    }
    // The folder and the index exist even so, since indexVon also expects the file to open and its
    // header to be right.
    EXPECT_TRUE(indexVon(QDir(tmp.filePath(QStringLiteral("leer")))).empty());
}

// A prescription not completed within the time limit: exit 1 and the limit
// named, 10 s unless --zeitlimit says otherwise, for one set and for a
// batch. The clock is the test's: each reading lies an hour after the one
// before, so the limit has passed at the first look.
TEST(Stapel, VorgabeNichtInDerZeit)
{
    QTemporaryDir tmp;
    const QString offen = tmp.filePath(QStringLiteral("offen.json"));
    QFile f(offen);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray text = "{\"karten\": [";
    for (int k = 0; k < 9; ++k)
        text += k < 8 ? "[null, null, null, null], " : "[null, null, null, null]]}\n";
    f.write(text);
    f.close();
    // The limit is read and reported with a decimal comma, as "2,5" shows. The batch runs with the
    // default limit, and its message is that of a single set.
    const struct {
        QStringList mehr;
        const char* sekunden;
    } faelle[] = {
        {{}, "10"},
        {{"--zeitlimit", "2,5"}, "2,5"},
        {{"--anzahl", "2", "--ausgabe", tmp.filePath(QStringLiteral("heft"))}, "10"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.mehr.join(QLatin1Char(' ')).toStdString());
        int64_t lesungen = 0;
        // Reading n returns n * 3600 * 1000000 microseconds: 0 first, then one hour, far beyond 10
        // s. The function refers to the local counter, so it has to be taken away again before the
        // counter goes.
        Uhr::setzeTestuhr([&lesungen] { return lesungen++ * int64_t{3600} * 1000000; });
        const Lauf l = fuehreAus(raetselErzeugen,
                                 QStringList{"--erzeugen", "--vorgabe", offen, "--schwierigkeit", "schwer", "--seed", "1"} + fall.mehr);
        Uhr::setzeTestuhr({});
        EXPECT_EQ(l.code, 1);
        EXPECT_TRUE(l.aus.isEmpty());
        EXPECT_EQ(l.fehler, QStringLiteral("Vorgabe „%1“: Keine Ergänzung mit genau einer Lösung der Schwierigkeit schwer "
                                           "in %2 s gefunden.\n")
                                .arg(offen, QLatin1String(fall.sekunden)));
    }
    EXPECT_TRUE(indexVon(QDir(tmp.filePath(QStringLiteral("heft")))).empty());
}

// Every set of a folder in one PDF: the card pages in the order of the
// names, numbers as numbers, each with its code; the solutions after them.
TEST(Stapel, PdfEinesOrdners)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";  // scripts/lib/pakete.sh installs it
    QTemporaryDir tmp;
    const QString ordner = tmp.filePath(QStringLiteral("heft"));
    // Seeds 9 to 11 go from one digit to two, where the order by number differs from the order by
    // text, which would put raetsel-10 first.
    ASSERT_EQ(fuehreAus(raetselErzeugen, {"--erzeugen", "--anzahl", "3", "--seed", "9", "--ausgabe", ordner, "--leise"}).code, 0);
    const QString pdf = tmp.filePath(QStringLiteral("heft.pdf"));
    const Lauf l = starte({"--pdf", pdf, "--karten", ordner, "--kartengroesse", "4"});
    ASSERT_EQ(l.code, 0) << l.fehler.toStdString();
    // Three pages of cards and three of solutions.
    EXPECT_TRUE(werkzeug(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+6\n"))));
    const uint64_t seeds[] = {9, 10, 11};  // "raetsel-9" before "raetsel-10"
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TKartensatz satz = erzeugen(TStufe::Mittel, seeds[i]).Satz;
        // pdftotext reads just the page from -f to -l and prints it because of the final "-". The
        // cards of set i are on page i + 1, its solution on page i + 4: for i = 2 these are pages
        // 3 and 6.
        const QString karten = werkzeug(QStringLiteral("pdftotext"), {"-f", QString::number(i + 1), "-l", QString::number(i + 1), pdf, "-"});
        EXPECT_TRUE(karten.contains(code(satz))) << karten.toStdString();
        EXPECT_TRUE(karten.contains(QStringLiteral("Karte 8")));
        const QString loesung = werkzeug(QStringLiteral("pdftotext"), {"-f", QString::number(i + 4), "-l", QString::number(i + 4), pdf, "-"});
        EXPECT_TRUE(loesung.contains(QStringLiteral("raetsel-%1.json").arg(seeds[i]))) << loesung.toStdString();
        EXPECT_TRUE(loesung.contains(QStringLiteral("Lösung\n")));
    }
    // A folder without sets, or with a faulty one, writes nothing.
    const QString leer = tmp.filePath(QStringLiteral("leer"));
    QDir().mkpath(leer);
    const Lauf nichts = starte({"--pdf", tmp.filePath(QStringLiteral("x.pdf")), "--karten", leer});
    EXPECT_EQ(nichts.code, 2);
    EXPECT_TRUE(nichts.fehler.startsWith(QStringLiteral("Im Ordner „%1“ liegt kein Kartensatz (*.json).\n").arg(leer)));
    // From here on the folder holds a file that is no complete JSON. The three good sets beside it
    // do not save the call: one faulty file refuses the whole folder. This has to come after the
    // checks of the good PDF.
    QFile kaputt(QDir(ordner).filePath(QStringLiteral("raetsel-99.json")));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("{");
    kaputt.close();
    const Lauf fehler = starte({"--pdf", tmp.filePath(QStringLiteral("y.pdf")), "--karten", ordner});
    EXPECT_EQ(fehler.code, 2);
    // fileName() returns the name the QFile was made with, here the full path, and that is what
    // the message shows.
    EXPECT_TRUE(fehler.fehler.startsWith(QStringLiteral("Kartendatei „%1“: ").arg(kaputt.fileName()))) << fehler.fehler.toStdString();
    EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("x.pdf"))));
    EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("y.pdf"))));
}

// --eindeutig prints what the card editor lists, with its exit code.
TEST(EindeutigAufruf, WieImKarteneditor)
{
    QTemporaryDir tmp;
    const QString drei = tmp.filePath(QStringLiteral("drei.json"));
    QString meldung;
    ASSERT_TRUE(dreiArten().speichern(drei, meldung)) << meldung.toStdString();
    const TKartensatz standard = TKartensatz::standard();
    // The expected text is built from the functions for suggestions and their wording, so the test
    // holds the command to their order and numbering without fixing the suggestions themselves.
    const std::vector<TVorschlag> vorschlaege = eindeutigMachen(standard, alleLoesungen(standard));
    // 8 solutions in four turns each are 8 / 4 = 2 different ones.
    QString erwartet = QStringLiteral("Karten: Standardkarten\nLösungen: 8 (2 bis auf Drehung des ganzen Feldes)\n"
                                      "Eindeutig machen: eine Änderung an der ersten Lösung, nach der sie die einzige ist:\n");
    for (std::size_t i = 0; i < vorschlaege.size(); ++i)
        erwartet += QStringLiteral("%1. %2\n").arg(i + 1).arg(vorschlagText(standard, vorschlaege[i]));
    const Lauf l = fuehreAus(eindeutigAusgeben, {"--eindeutig"});
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.aus, erwartet);

    // For this set no single change is enough, so the output goes over to steps. Its 4320
    // solutions are 4320 / 4 = 1080 up to turning.
    const std::vector<TSchritt> schritte = schritteZurEindeutigkeit(dreiArten(), alleLoesungen(dreiArten()));
    ASSERT_FALSE(schritte.empty());
    erwartet = QStringLiteral("Karten: %1\nLösungen: 4320 (1080 bis auf Drehung des ganzen Feldes)\n"
                              "Keine einzelne Änderung macht die erste Lösung zur einzigen.\n"
                              "Schritt für Schritt: die Änderungen, nach denen am wenigsten Lösungen bleiben (bis auf Drehung):\n")
                   .arg(drei);
    for (std::size_t i = 0; i < schritte.size(); ++i)
        erwartet += QStringLiteral("%1. %2\n").arg(i + 1).arg(schrittText(dreiArten(), schritte[i]));
    const Lauf d = fuehreAus(eindeutigAusgeben, {"--eindeutig", "--karten", drei});
    EXPECT_EQ(d.code, 0);
    EXPECT_EQ(d.aus, erwartet);
    const QJsonObject o = QJsonDocument::fromJson(fuehreAus(eindeutigAusgeben, {"--eindeutig", "--karten", drei, "--json"}).aus.toUtf8()).object();
    EXPECT_EQ(o.value(QStringLiteral("ergebnis")).toString(), QStringLiteral("schrittweise"));
    const QJsonArray liste = o.value(QStringLiteral("aenderungen")).toArray();
    // Asserted, not just expected, because the loop below uses the index of one list for the
    // other.
    ASSERT_EQ(liste.size(), static_cast<qsizetype>(schritte.size()));
    for (qsizetype i = 0; i < liste.size(); ++i)
        EXPECT_EQ(liste[i].toObject().value(QStringLiteral("loesungen_danach")).toInteger(), schritte[static_cast<std::size_t>(i)].Loesungen);

    // Exit code 0 does not mean unique: the built-in set with its two solutions gave 0 above, as
    // this one with a single solution does. Only the set without a solution, below, gives 1.
    const Lauf einzig = fuehreAus(eindeutigAusgeben, {"--eindeutig", "--karten", mitgeliefert("zweiter.json")});
    EXPECT_EQ(einzig.code, 0);
    EXPECT_TRUE(einzig.aus.endsWith(QStringLiteral("Lösungen: 4 (1 bis auf Drehung des ganzen Feldes)\nDas Rätsel hat genau eine Lösung.\n")));
    const Lauf keine = fuehreAus(eindeutigAusgeben, {"--eindeutig", "--karten", mitgeliefert("unloesbar.json")});
    EXPECT_EQ(keine.code, 1);
    EXPECT_TRUE(keine.aus.contains(QStringLiteral("Dieses Rätsel hat keine Lösung.\nKöpfe und Füße passen nicht zusammen")));
}

}  // namespace
