// The command line: the table of options, reading them with every fault
// named, and the help text made from the same table.
#include "mKommandozeile.h"

#include "mFeldtext.h"
#include "mKartengroesse.h"
#include "mLaufJson.h"
#include "mNamen.h"

#include <QCoreApplication>

#include <array>
#include <cmath>
#include <iterator>

// Turns the argument list into a TAufruf, or into the text of the first fault, and builds the help
// from the same tables. auswerten works in stages: it collects the options by their index, picks
// the one that decides the kind of call, checks the others against that kind's bits, and only then
// reads the values. hilfeText walks the same rows for the calls and the descriptions, so a changed
// row changes the check and the help together. TIndex and Optionen are tied by position alone and
// must keep the same order.
const char* const Programmversion = OPLIN_VERSION;

namespace {

// The texts of this file, in the context Kommandozeile of the translations.
struct TText {
    // Gives TText a static tr in the context Kommandozeile. The table's texts are marked with the
    // same context by QT_TRANSLATE_NOOP; if the two differed, the lookup would find no translation
    // and show the source text.
    Q_DECLARE_TR_FUNCTIONS(Kommandozeile)
};

// Where an option counts, as bits: the window, each search of --loesen,
// --tipp, --erzeugen, --vergleichen, --pdf, --code, --eindeutig.
enum TBereich : uint32_t {
    Fenster = 1,
    // Five bits, 1 to 5, one for each search, which is why Tipp starts at bit 6. A sixth search
    // would have to move the bits after it and extend the loop in bereichText.
    Loesen = 0b11111 << 1,  // bit 1 + index of the search
    Tipp = 1 << 6,
    Erzeugen = 1 << 7,
    Vergleichen = 1 << 8,
    Pdf = 1 << 9,
    Code = 1 << 10,
    Eindeutig = 1 << 11,
    // Bits 3 and 4, the same as suche(2) | suche(3): randomswitchsolve and randomsolve.
    Zufallssuchen = 0b01100 << 1,
    Ueberall = Fenster | Loesen | Tipp | Erzeugen | Vergleichen | Pdf | Code | Eindeutig,
};
// The index is the position in Kurznamen, so the order of that list fixes the meaning of the bits:
// suche(0) is 2, suche(4) is 32. Reordering the names would attach the options to other searches.
constexpr uint32_t suche(int32_t index) { return 1u << (1 + index); }

// One row of the table below. The texts are stored untranslated, since the table exists before
// main can install a translator; TText::tr translates them when the help is built.
struct TOption {
    const char* Name;
    char Kurz;          // one letter after one dash, or 0
    // Also steers the reading: with a name here auswerten demands a value, with nullptr it refuses
    // one.
    const char* Wert;   // the value's name in the help; nullptr: a switch
    uint32_t Bereich;   // where it counts; 0: it stands alone (help, version)
    const char* Hilfe;
};

// The options by their index, in the order of the help; an empty name
// starts the next part of the help, whose heading is its text. The value
// names and the texts are translated in the context Kommandozeile.
enum TIndex {
    // Each entry is the position of a row in Optionen. Teil1 to Teil8 hold the places of the
    // headings, and SaetzeOption is the row named "anzahl". AnzahlOptionen must stay last: it
    // sizes the arrays, and as an index it also stands for "no such option", which means the
    // window.
    HilfeOption, HilfeMitQtOption, VersionOption, SpracheOption, KartenOption, Teil1, ZuschauenOption,
    OhneEinstellungenOption, Teil2, LoesenOption, FeldOption, ZielOption, DrehenOption, SeedOption, ZeitlimitOption,
    SchritteOption, FestOption, AlleAuflistenOption, NurZaehlenOption, LeiseOption, JsonOption, Teil3, TippOption,
    Teil4, ErzeugenOption, SchwierigkeitOption, AusgabeOption, SaetzeOption, VorgabeOption, Teil5, VergleichenOption,
    WiederholungenOption, CsvOption, Teil6, PdfOption, KartengroesseOption, Teil7, CodeOption, KanonischOption, Teil8,
    EindeutigOption, AnzahlOptionen
};
// A new row needs its entry in TIndex at the same place. The compiler refuses a row too many, but
// not one too few: the last entry would then have a null Name, which the loops over the table
// dereference.
const TOption Optionen[AnzahlOptionen] = {
    {"help", 'h', nullptr, 0, QT_TRANSLATE_NOOP("Kommandozeile", "Zeigt diese Hilfe.")},
    {"help-all", 0, nullptr, 0,
     QT_TRANSLATE_NOOP("Kommandozeile", "Zeigt diese Hilfe mit den Optionen von Qt für das Fenster.")},
    {"version", 'v', nullptr, 0, QT_TRANSLATE_NOOP("Kommandozeile", "Zeigt die Version.")},
    {"sprache", 0, QT_TRANSLATE_NOOP("Kommandozeile", "SPRACHE"), Ueberall,
     QT_TRANSLATE_NOOP("Kommandozeile",
                       "Sprache der Texte: de (Deutsch, Vorgabe) oder en (Englisch); für jeden Aufruf, auch mit "
                       "--help und --version. Im Fenster gilt sie statt der gemerkten Wahl.")},
    {"karten", 0, QT_TRANSLATE_NOOP("Kommandozeile", "DATEI"), Fenster | Loesen | Tipp | Vergleichen | Pdf | Code | Eindeutig,
     QT_TRANSLATE_NOOP("Kommandozeile",
                       "Kartensatz aus der JSON-Datei DATEI (höchstens 64 KiB) statt der eingebauten Karten; mit "
                       "„-“ von der Standardeingabe, mit oplin:CODE aus dem Code eines Rätsels (--code), bei --pdf "
                       "auch jeder Satz eines Ordners. Für das Fenster, --loesen, --tipp, --vergleichen, --pdf, "
                       "--code und --eindeutig.")},
    {"", 0, nullptr, 0, QT_TRANSLATE_NOOP("Kommandozeile", "Fenster")},
    {"zuschauen", 0, "N", Fenster,
     QT_TRANSLATE_NOOP("Kommandozeile", "Öffnet das Fenster im Zuschaumodus: jede Suche zeigt jeden Schritt, N "
                                        "Schritte je Sekunde (1 bis 1000).")},
    {"ohne-einstellungen", 0, nullptr, Fenster,
     QT_TRANSLATE_NOOP("Kommandozeile", "Öffnet das Fenster wie beim ersten Start und speichert keine Einstellungen.")},
    {"", 0, nullptr, 0, QT_TRANSLATE_NOOP("Kommandozeile", "Suche ohne Fenster")},
    {"loesen", 0, "NAME", Loesen,
     QT_TRANSLATE_NOOP("Kommandozeile",
                       "Führt eine Suche ohne Fenster aus und gibt das Ergebnis aus. NAME: bruteforce, backtracking, "
                       "randomswitchsolve, randomsolve oder alle (alle Lösungen: zählt sie und führt die ersten 1000 "
                       "bis auf Drehung des ganzen Feldes auf).")},
    {"feld", 0, QT_TRANSLATE_NOOP("Kommandozeile", "FELD"), Zufallssuchen | Tipp | Vergleichen,
     QT_TRANSLATE_NOOP("Kommandozeile",
                       "Startfeld von randomswitchsolve, randomsolve, --tipp und --vergleichen: neun Paare "
                       "Karte/Lage nach Platz 0 bis 8, z. B. \"2/3 3/2 4/3 7/3 1/3 0/3 6/3 5/0 8/3\" (Vorgabe: "
                       "Karte n auf Platz n in Lage 0).")},
    {"ziel", 0, "N", Zufallssuchen | Vergleichen,
     QT_TRANSLATE_NOOP("Kommandozeile",
                       "Ziel von randomswitchsolve und randomsolve in Tabelpoints, 12 bis 36 (Vorgabe: 36).")},
    {"drehen", 0, QT_TRANSLATE_NOOP("Kommandozeile", "ART"), suche(2),
     QT_TRANSLATE_NOOP("Kommandozeile", "Drehalgorithmus von randomswitchsolve: bruteturn (Vorgabe) oder autoturn.")},
    {"seed", 0, "N", Zufallssuchen | Erzeugen | Vergleichen,
     QT_TRANSLATE_NOOP("Kommandozeile",
                       "Startwert des Zufalls von randomswitchsolve, randomsolve, --erzeugen und --vergleichen (dort "
                       "nimmt Lauf i N + i − 1), 0 bis 9007199254740991. Ohne ihn kommt er aus der Uhr und wird "
                       "mit ausgegeben, damit sich jeder Lauf wiederholen lässt.")},
    {"zeitlimit", 0, "S", Loesen | Vergleichen | Erzeugen,
     QT_TRANSLATE_NOOP("Kommandozeile",
                       "Beendet die Suche nach S Sekunden (z. B. 2,5) wie Strg+C, mit Rückgabewert 3; bei "
                       "--vergleichen jeden Lauf (Vorgabe: 10), mit dem Ergebnis „Zeitlimit“; bei --erzeugen "
                       "--vorgabe die Suche nach einer Ergänzung (Vorgabe: 10), mit Rückgabewert 1.")},
    {"schritte", 0, "N", Loesen,
     QT_TRANSLATE_NOOP("Kommandozeile",
                       "Beendet die Suche, sobald ihre Zählung N erreicht (Aufstellungen, geprüfte Lagen, Schritte "
                       "oder gelegte Karten), wie Strg+C, mit Rückgabewert 3.")},
    {"fest", 0, QT_TRANSLATE_NOOP("Kommandozeile", "FEST"), suche(4) | Tipp,
     QT_TRANSLATE_NOOP("Kommandozeile", "Hält Karten fest, für --loesen alle und --tipp: Platz=Karte/Lage, durch "
                                        "Kommas getrennt, z. B. \"4=1/0,0=2/3\".")},
    {"alle-auflisten", 0, nullptr, suche(4),
     QT_TRANSLATE_NOOP("Kommandozeile", "--loesen alle führt jede Lösung auf, nicht nur die ersten 1000.")},
    {"nur-zaehlen", 0, nullptr, suche(4),
     QT_TRANSLATE_NOOP("Kommandozeile", "--loesen alle gibt nur die Zahl der Lösungen aus.")},
    {"leise", 0, nullptr, Loesen | Vergleichen | Erzeugen,
     QT_TRANSLATE_NOOP("Kommandozeile", "Keine Fortschrittszeile von --loesen und --vergleichen und keine Zeile von "
                                        "--erzeugen auf der Standardfehlerausgabe.")},
    {"json", 0, nullptr, Loesen | Tipp | Vergleichen | Eindeutig,
     QT_TRANSLATE_NOOP("Kommandozeile", "Gibt das Ergebnis von --loesen, --tipp, --vergleichen oder --eindeutig als "
                                        "ein JSON-Objekt aus.")},
    {"", 0, nullptr, 0, QT_TRANSLATE_NOOP("Kommandozeile", "Tipp ohne Fenster")},
    {"tipp", 0, nullptr, Tipp,
     QT_TRANSLATE_NOOP("Kommandozeile", "Nennt einen Zug zur nächsten Lösung, z. B. „Lege Karte 5 auf Platz 0 und "
                                        "drehe sie zweimal nach rechts.“ (mit --karten, --feld, --fest und --json).")},
    {"", 0, nullptr, 0, QT_TRANSLATE_NOOP("Kommandozeile", "Ein Rätsel erzeugen")},
    {"erzeugen", 0, nullptr, Erzeugen,
     QT_TRANSLATE_NOOP("Kommandozeile", "Erzeugt einen Kartensatz mit genau einer Lösung bis auf Drehung des "
                                        "ganzen Feldes und gibt ihn als Kartendatei aus (mit --seed).")},
    {"schwierigkeit", 0, QT_TRANSLATE_NOOP("Kommandozeile", "STUFE"), Erzeugen,
     QT_TRANSLATE_NOOP("Kommandozeile",
                       "Schwierigkeit von --erzeugen: leicht, mittel (Vorgabe), schwer oder beliebig.")},
    {"ausgabe", 0, QT_TRANSLATE_NOOP("Kommandozeile", "DATEI"), Erzeugen,
     QT_TRANSLATE_NOOP("Kommandozeile", "--erzeugen schreibt den Satz in DATEI statt auf die Standardausgabe; mit "
                                        "--anzahl ist DATEI ein Ordner.")},
    {"anzahl", 0, "N", Erzeugen,
     QT_TRANSLATE_NOOP("Kommandozeile",
                       "--erzeugen schreibt N Sätze (Seeds S bis S + N − 1), jeden als Datei, in den Ordner von "
                       "--ausgabe, dazu index.csv mit Datei, Seed, Schwierigkeit, Suchbaum, Beinahe-Lösungen und "
                       "Code; 1 bis 100000.")},
    {"vorgabe", 0, QT_TRANSLATE_NOOP("Kommandozeile", "DATEI"), Erzeugen,
     QT_TRANSLATE_NOOP("Kommandozeile",
                       "--erzeugen ergänzt die Kartendatei DATEI, in der offene Seiten null sind, zu einem Satz mit "
                       "genau einer Lösung und behält jede vorgegebene Seite (jede Schwierigkeit, wenn "
                       "--schwierigkeit sie nicht nennt).")},
    {"", 0, nullptr, 0, QT_TRANSLATE_NOOP("Kommandozeile", "Die Suchen vergleichen")},
    {"vergleichen", 0, nullptr, Vergleichen,
     QT_TRANSLATE_NOOP("Kommandozeile",
                       "Lässt jede Suche vom selben Feld aus laufen, ungesehen und in mehreren Threads, die "
                       "Zufallssuchen mehrmals, und gibt eine Tabelle mit Median und Spanne aus (mit --karten, "
                       "--feld, --ziel, --seed, --zeitlimit, --wiederholungen, --json oder --csv).")},
    {"wiederholungen", 0, "N", Vergleichen,
     QT_TRANSLATE_NOOP("Kommandozeile", "Läufe jeder Zufallssuche von --vergleichen, 1 bis 1000 (Vorgabe: 5).")},
    {"csv", 0, nullptr, Vergleichen,
     QT_TRANSLATE_NOOP("Kommandozeile", "Gibt jeden Lauf von --vergleichen als eine Zeile mit Kommas aus.")},
    {"", 0, nullptr, 0, QT_TRANSLATE_NOOP("Kommandozeile", "Drucken")},
    {"pdf", 0, QT_TRANSLATE_NOOP("Kommandozeile", "DATEI"), Pdf,
     QT_TRANSLATE_NOOP("Kommandozeile", "Schreibt die Karten zum Ausschneiden mit Schnittmarken und ihre Lösung als "
                                        "PDF in DATEI (mit --karten und --kartengroesse).")},
    {"kartengroesse", 0, "CM", Pdf,
     QT_TRANSLATE_NOOP("Kommandozeile", "Kantenlänge der Karten im PDF in Zentimetern, z. B. 5,5 (Vorgabe: 6).")},
    {"", 0, nullptr, 0, QT_TRANSLATE_NOOP("Kommandozeile", "Ein Rätsel teilen")},
    {"code", 0, nullptr, Code,
     QT_TRANSLATE_NOOP("Kommandozeile", "Gibt den Code des Kartensatzes aus, z. B. OPL1-1BB8-SYGC-YMW5-8HZT-GT66-M7QA, "
                                        "zum Weitergeben; --karten oplin:CODE liest ihn wieder (mit --karten).")},
    {"kanonisch", 0, nullptr, Code,
     QT_TRANSLATE_NOOP("Kommandozeile", "--code gibt den Code, den jede Reihenfolge und Drehung derselben neun "
                                        "Karten teilt, so dass sich gleiche Rätsel erkennen lassen.")},
    {"", 0, nullptr, 0, QT_TRANSLATE_NOOP("Kommandozeile", "Eindeutig machen")},
    {"eindeutig", 0, nullptr, Eindeutig,
     QT_TRANSLATE_NOOP("Kommandozeile",
                       "Führt die einzelnen Änderungen auf, nach denen die erste Lösung die einzige ist, oder, wo "
                       "keine das schafft, die, nach denen am wenigsten Lösungen bleiben (mit --karten und --json).")},
};

// Qt's own options of the window: the application object takes them from
// the arguments; written with one dash or two, the value after a blank.
struct TQtOption {
    const char* Name;
    // As in TOption, a name here makes auswerten take the next argument as the value; nullptr, as
    // for reverse, takes none.
    const char* Wert;
    const char* Hilfe;
};
// Rows are found by name alone, so their order matters only for the help.
const TQtOption QtOptionen[] = {
    {"platform", "NAME",
     QT_TRANSLATE_NOOP("Kommandozeile", "Plattform von Qt, z. B. xcb, wayland oder offscreen (wie QT_QPA_PLATFORM).")},
    {"platformpluginpath", QT_TRANSLATE_NOOP("Kommandozeile", "ORDNER"),
     QT_TRANSLATE_NOOP("Kommandozeile", "Ordner der Plattform-Plugins.")},
    {"platformtheme", "NAME", QT_TRANSLATE_NOOP("Kommandozeile", "Thema der Plattform.")},
    {"plugin", "NAME", QT_TRANSLATE_NOOP("Kommandozeile", "Lädt ein weiteres Plugin.")},
    {"qwindowgeometry", QT_TRANSLATE_NOOP("Kommandozeile", "GEOMETRIE"),
     QT_TRANSLATE_NOOP("Kommandozeile", "Größe und Lage des Fensters, z. B. 900x600+0+0.")},
    {"qwindowicon", QT_TRANSLATE_NOOP("Kommandozeile", "DATEI"), QT_TRANSLATE_NOOP("Kommandozeile", "Symbol des Fensters.")},
    {"qwindowtitle", QT_TRANSLATE_NOOP("Kommandozeile", "TITEL"), QT_TRANSLATE_NOOP("Kommandozeile", "Titel des Fensters.")},
    {"reverse", nullptr, QT_TRANSLATE_NOOP("Kommandozeile", "Ordnet das Fenster von rechts nach links an.")},
    {"session", "NAME", QT_TRANSLATE_NOOP("Kommandozeile", "Stellt eine Sitzung der Sitzungsverwaltung wieder her.")},
    {"display", QT_TRANSLATE_NOOP("Kommandozeile", "ANZEIGE"),
     QT_TRANSLATE_NOOP("Kommandozeile", "X11: der Bildschirm (wie DISPLAY).")},
    {"geometry", QT_TRANSLATE_NOOP("Kommandozeile", "GEOMETRIE"),
     QT_TRANSLATE_NOOP("Kommandozeile", "X11: Größe und Lage des Fensters.")},
    {"style", "NAME", QT_TRANSLATE_NOOP("Kommandozeile", "Stil der Bedienelemente, z. B. Fusion.")},
    {"stylesheet", QT_TRANSLATE_NOOP("Kommandozeile", "DATEI"),
     QT_TRANSLATE_NOOP("Kommandozeile", "Stylesheet der Bedienelemente.")},
    {"widgetcount", nullptr, QT_TRANSLATE_NOOP("Kommandozeile", "Nennt am Ende die Zahl der Bedienelemente.")},
};

// "a", "a und b", "a, b und c".
QString aufzaehlung(const QStringList& teile)
{
    // No entries give an empty text and one entry gives itself. From three on, all but the last
    // are joined by commas first: "a, b" and then "c".
    if (teile.size() <= 1)
        return teile.join(QString());
    return TText::tr("%1 und %2").arg(teile.mid(0, teile.size() - 1).join(QStringLiteral(", ")), teile.back());
}

// Where bits of TBereich count, in words: "das Fenster, --loesen randomsolve und --tipp".
QString bereichText(uint32_t bereich)
{
    QStringList teile;
    if (bereich & Fenster)
        teile << TText::tr("das Fenster");
    // All five search bits together read as plain --loesen; with fewer, each search is named. The
    // bits of --ziel thus give "--loesen randomswitchsolve, --loesen randomsolve und
    // --vergleichen".
    if ((bereich & Loesen) == Loesen) {
        teile << QStringLiteral("--loesen");
    } else {
        for (int32_t i = 0; i < 5; ++i)
            if (bereich & suche(i))
                teile << QStringLiteral("--loesen ") + QLatin1String(Kurznamen[i]);
    }
    if (bereich & Tipp)
        teile << QStringLiteral("--tipp");
    if (bereich & Erzeugen)
        teile << QStringLiteral("--erzeugen");
    if (bereich & Vergleichen)
        teile << QStringLiteral("--vergleichen");
    if (bereich & Pdf)
        teile << QStringLiteral("--pdf");
    if (bereich & Code)
        teile << QStringLiteral("--code");
    if (bereich & Eindeutig)
        teile << QStringLiteral("--eindeutig");
    return aufzaehlung(teile);
}

// Index of the search or strategy whose name is name, ignoring case; -1 if none.
int32_t eintragVon(const QString& name, const auto& namen, const auto& weitere)
{
    // The two lists run in parallel, so weitere needs at least as many entries as namen. The whole
    // name must match, not a beginning of it. The entries of weitere are read as UTF-8 and may
    // hold umlauts, those of namen as Latin-1.
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(namen)); ++i)
        if (name.compare(QLatin1String(namen[i]), Qt::CaseInsensitive) == 0
            || name.compare(QString::fromUtf8(weitere[i]), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// What was given for one option. The spelling is kept so that a message can repeat "-feld" as it
// was typed; for a switch Wert stays empty.
struct TAngabe {
    QString Schreibung;  // the option as written, with its dashes
    QString Wert;
};

}  // namespace

QString hilfezeile() { return TText::tr("„oplin --help“ zeigt alle Optionen."); }

// Returns 2, the exit code the help gives for a wrong call, so that a caller can end with it
// directly. Qt::endl flushes the stream, so the message is out before the program ends.
int fehlerMelden(QTextStream& fehler, const QString& text)
{
    fehler << text << '\n' << hilfezeile() << Qt::endl;
    return 2;
}

// Stops at the first fault instead of gathering them. Options may come in any order on the command
// line, but their values are read in a fixed order further down, because some checks need values
// read before them.
TAufruf auswerten(const QStringList& argumente)
{
    TAufruf a;
    // Returns a copy of a as filled so far. A language read before the fault therefore stays in
    // the result, and the caller still has it when it shows the text.
    const auto fehler = [&a](const QString& text) {
        a.Art = TAufruf::TArt::Fehler;
        a.Text = text;
        return a;
    };
    // Indexed by TIndex; an empty entry means the option was not given. The places of the headings
    // stay empty, as an empty name is not matched below.
    std::array<std::optional<TAngabe>, AnzahlOptionen> angaben;
    QString qtOption;  // the first of Qt's options, as written
    // The program takes no free arguments, so after "--" whatever follows is a fault; a "--" at
    // the very end passes.
    bool nurNochArgumente = false;
    // Starts at 1, as the first argument is the program's own name.
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const QString& arg = argumente[i];
        // A lone "-" is a fault here too. As the value in "--karten -" it does not get this far,
        // because the option before it has already taken it.
        if (nurNochArgumente || arg.size() < 2 || !arg.startsWith(QLatin1Char('-')))
            return fehler(TText::tr("Unerwartetes Argument „%1“.").arg(arg));
        if (arg == QLatin1String("--")) {
            nurNochArgumente = true;
            continue;
        }
        // One dash or two are accepted for the long names. For "--ziel=30" ohne is "ziel=30",
        // gleich is 4, name is "ziel", and the 9 - 7 = 2 characters cut off go back in front of it
        // for schreibung.
        const QString ohne = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype gleich = ohne.indexOf(QLatin1Char('='));
        const QString name = gleich < 0 ? ohne : ohne.left(gleich);
        const QString schreibung = arg.left(arg.size() - ohne.size()) + name;
        int32_t o = -1;
        // The test for an empty name passes over the headings; without it "--=x", whose name is
        // empty, would match one. A short letter counts only in an argument of two characters, so
        // "-h" is the help, while "--h" and "-hv" are unknown.
        for (int32_t k = 0; k < AnzahlOptionen; ++k)
            if (*Optionen[k].Name
                && (name == QLatin1String(Optionen[k].Name)
                    || (Optionen[k].Kurz && arg.size() == 2 && name == QLatin1Char(Optionen[k].Kurz))))
                o = k;
        // Qt's options of the window: its application object reads them.
        const TQtOption* qt = nullptr;
        // The program's own options go first. With an equals sign none of Qt's match, so
        // "--platform=xcb" ends as an unknown option, in line with the rule that the value follows
        // after a blank.
        for (const TQtOption& q : QtOptionen)
            if (o < 0 && gleich < 0 && name == QLatin1String(q.Name))
                qt = &q;
        if (qt) {
            // The value is skipped along with its option; otherwise the next round would report it
            // as an unexpected argument.
            if (qt->Wert && i + 1 >= argumente.size())
                return fehler(TText::tr("Nach „%1“ fehlt ein Wert.").arg(schreibung));
            const QString wert = qt->Wert ? argumente[++i] : QString();
            // The only two values kept. Unlike the program's own options, Qt's may be repeated,
            // and the last value stands.
            if (name == QLatin1String("platform"))
                a.Plattform = wert;
            else if (name == QLatin1String("display"))
                a.Anzeige = wert;
            // One name is enough for the messages below, which refuse Qt's options in a call
            // without the window.
            if (qtOption.isEmpty())
                qtOption = schreibung;
            continue;
        }
        if (o < 0)
            return fehler(TText::tr("Unbekannte Option „%1“.").arg(schreibung));
        // Tested before the value is taken, so that the first one given cannot be overwritten
        // silently.
        if (angaben[o])
            return fehler(TText::tr("„%1“ ist mehrfach angegeben; jede Option gilt nur einmal.").arg(schreibung));
        QString wert;
        // Only the first equals sign parts name and value, so "--fest=4=1/0" gives "4=1/0".
        // Without one, the next argument is taken whatever it looks like, even "-" or another
        // option. An empty value after the sign passes here and is left to the checks of the
        // single options.
        if (Optionen[o].Wert) {
            if (gleich >= 0)
                wert = ohne.mid(gleich + 1);
            else if (i + 1 < argumente.size())
                wert = argumente[++i];
            else
                return fehler(TText::tr("Nach „%1“ fehlt ein Wert.").arg(schreibung));
        } else if (gleich >= 0) {
            return fehler(TText::tr("Unerwarteter Wert nach „%1“: „%2“ nimmt keinen Wert.").arg(arg, schreibung));
        }
        angaben[o] = TAngabe{schreibung, wert};
        // Read at once: a later fault is told in the language chosen before it.
        if (o == SpracheOption) {
            a.Sprache = spracheAusKuerzel(wert);
            if (!a.Sprache)
                return fehler(TText::tr("Unbekannte Sprache „%1“ nach „%2“; möglich sind de und en.").arg(wert, schreibung));
        }
    }

    // What the call does: one of these, or the window.
    constexpr TIndex Arten[] = {HilfeOption,    HilfeMitQtOption,  VersionOption, LoesenOption, TippOption,
                                ErzeugenOption, VergleichenOption, PdfOption,     CodeOption,   EindeutigOption};
    // Points into Optionen, so that art - Optionen gives back the index for angaben.
    const TOption* art = nullptr;
    // Two of these in one call are a fault, even two harmless ones such as --help and --version.
    // The message names them in the order of Arten, not in the order typed.
    for (const TIndex k : Arten)
        if (angaben[k]) {
            if (art)
                return fehler(TText::tr("„%1“ und „%2“ schließen einander aus.")
                                  .arg(angaben[art - Optionen]->Schreibung, angaben[k]->Schreibung));
            art = &Optionen[k];
        }
    // Without such an option the index is AnzahlOptionen, which equals none of the comparisons
    // below, so the call stays one for the window.
    const TIndex artIndex = art ? static_cast<TIndex>(art - Optionen) : AnzahlOptionen;
    // Among the kinds of call, only the help, the help with Qt's options and the version have no
    // bits. They return here, before the check of the bits, which they could not pass.
    if (art && art->Bereich == 0) {
        // Only the language goes with them: the help and the version in it.
        for (int32_t k = 0; k < AnzahlOptionen; ++k)
            if (angaben[k] && k != artIndex && k != SpracheOption)
                return fehler(TText::tr("„%1“ steht allein, ohne „%2“.").arg(angaben[artIndex]->Schreibung, angaben[k]->Schreibung));
        if (!qtOption.isEmpty())
            return fehler(TText::tr("„%1“ steht allein, ohne „%2“.").arg(angaben[artIndex]->Schreibung, qtOption));
        a.Art = artIndex == HilfeOption ? TAufruf::TArt::Hilfe
                : artIndex == HilfeMitQtOption ? TAufruf::TArt::HilfeMitQt
                                               : TAufruf::TArt::Version;
        return a;
    }

    // Where the call counts, for the check of every other option.
    uint32_t bereich = Fenster;
    // The bits and the name of the window stand until a branch below replaces both; they must
    // change together, as the messages put the name beside the bits that were checked.
    QString bereichName = TText::tr("das Fenster");
    if (artIndex == LoesenOption) {
        const QString& name = angaben[LoesenOption]->Wert;
        // Accepts the short name or the one in Suchnamen; the message for an unknown one lists the
        // short names only.
        a.Suche = eintragVon(name, Kurznamen, Suchnamen);
        if (a.Suche < 0)
            return fehler(TText::tr("Unbekannte Suche „%1“ nach „%2“; möglich sind %3.")
                              .arg(name, angaben[LoesenOption]->Schreibung,
                                   aufzaehlung(QStringList(std::begin(Kurznamen), std::end(Kurznamen)))));
        a.Art = TAufruf::TArt::Loesen;
        // Just the bit of the chosen search, not all of Loesen, so that options of single searches
        // can be told apart. randomsolve has index 3 and bit value 16: --ziel, whose bits include
        // 16 and 8, passes, while --drehen with 8 alone is refused.
        bereich = suche(a.Suche);
        bereichName = QStringLiteral("--loesen ") + QLatin1String(Kurznamen[a.Suche]);
    } else if (artIndex == TippOption) {
        a.Art = TAufruf::TArt::Tipp;
        bereich = Tipp;
        bereichName = QStringLiteral("--tipp");
    } else if (artIndex == ErzeugenOption) {
        a.Art = TAufruf::TArt::Erzeugen;
        bereich = Erzeugen;
        bereichName = QStringLiteral("--erzeugen");
    } else if (artIndex == VergleichenOption) {
        a.Art = TAufruf::TArt::Vergleichen;
        bereich = Vergleichen;
        bereichName = QStringLiteral("--vergleichen");
    } else if (artIndex == PdfOption) {
        a.Art = TAufruf::TArt::Pdf;
        bereich = Pdf;
        bereichName = QStringLiteral("--pdf");
    } else if (artIndex == CodeOption) {
        a.Art = TAufruf::TArt::Code;
        bereich = Code;
        bereichName = QStringLiteral("--code");
    } else if (artIndex == EindeutigOption) {
        a.Art = TAufruf::TArt::Eindeutig;
        bereich = Eindeutig;
        bereichName = QStringLiteral("--eindeutig");
    }
    // Qt's options have no place in angaben, so the loop over the bits below cannot see them and
    // they need this check of their own.
    if (bereich != Fenster && !qtOption.isEmpty())
        return fehler(TText::tr("„%1“ gilt nur für das Fenster, nicht für %2.").arg(qtOption, bereichName));
    // One common bit is enough. The option that chose the call passes as well, since its own row
    // holds the bit of that call. From here on an option that is present also fits the call, and
    // the values can be read without asking again.
    for (int32_t k = 0; k < AnzahlOptionen; ++k)
        if (angaben[k] && !(Optionen[k].Bereich & bereich))
            return fehler(TText::tr("„%1“ gilt nur für %2, nicht für %3.")
                              .arg(angaben[k]->Schreibung, bereichText(Optionen[k].Bereich), bereichName));

    // The values.
    const auto angabe = [&angaben](TIndex k) -> const TAngabe& { return *angaben[k]; };
    // Reads a whole number into wert and returns nothing, or returns the finished fault, which the
    // caller passes on with "return *f". It may be called only for an option that is present,
    // because angabe dereferences its entry unchecked.
    const auto ganzeZahl = [&](TIndex k, int64_t von, int64_t bis, auto& wert) -> std::optional<TAufruf> {
        bool zahl = false;
        const int64_t gelesen = angabe(k).Wert.toLongLong(&zahl);
        // toLongLong reports an empty text, other characters and a number beyond 64 bits as no
        // number, so those get the same message as one out of range. The typed value goes into the
        // message last; put in earlier, a "%4" inside it would be replaced by the next arg.
        if (!zahl || gelesen < von || gelesen > bis)
            return fehler(TText::tr("„%1“ muss eine ganze Zahl von %2 bis %3 sein, nicht „%4“.")
                              .arg(angabe(k).Schreibung)
                              .arg(von)
                              .arg(bis)
                              .arg(angabe(k).Wert));
        // The cast does not check again, so the bounds a caller passes must fit the type of its
        // variable.
        wert = static_cast<std::remove_reference_t<decltype(wert)>>(gelesen);
        return std::nullopt;
    };
    // Refuses only an empty name, as "--karten=" gives it. Whether the file exists or can be read
    // is not tested here.
    const auto datei = [&](TIndex k, QString& wert) -> std::optional<TAufruf> {
        if (angabe(k).Wert.isEmpty())
            return fehler(TText::tr("Nach „%1“ fehlt der Dateiname.").arg(angabe(k).Schreibung));
        wert = angabe(k).Wert;
        return std::nullopt;
    };
    // An optional that holds something is a fault here, so the condition is true on failure, not
    // on success.
    if (angaben[KartenOption])
        if (auto f = datei(KartenOption, a.Karten))
            return *f;
    if (angaben[AusgabeOption])
        if (auto f = datei(AusgabeOption, a.Ausgabe))
            return *f;
    if (angaben[PdfOption])
        if (auto f = datei(PdfOption, a.Pdf))
            return *f;
    if (angaben[VorgabeOption])
        if (auto f = datei(VorgabeOption, a.Vorgabe))
            return *f;
    if (angaben[SaetzeOption]) {
        if (auto f = ganzeZahl(SaetzeOption, 1, 100000, a.Anzahl))
            return *f;
        // Needs a.Ausgabe, which is therefore read further up. "-" is refused as well, since
        // several files cannot go anywhere but into a folder.
        if (!angaben[AusgabeOption] || a.Ausgabe == QLatin1String("-"))
            return fehler(TText::tr("„%1“ braucht „--ausgabe ORDNER“: die Sätze kommen als Dateien in einen Ordner.")
                              .arg(angabe(SaetzeOption).Schreibung));
    }
    // The bits can say that an option goes with --erzeugen, but not that it needs a second option
    // beside it, so that is checked here.
    if (angaben[ZeitlimitOption] && a.Art == TAufruf::TArt::Erzeugen && !angaben[VorgabeOption])
        return fehler(TText::tr("„%1“ gilt bei --erzeugen nur mit „--vorgabe“: ohne sie endet das Erzeugen von selbst.")
                          .arg(angabe(ZeitlimitOption).Schreibung));
    // Must be read before the seed: the check of the last seed adds a.Wiederholungen, and would
    // otherwise work with the default.
    if (angaben[WiederholungenOption])
        if (auto f = ganzeZahl(WiederholungenOption, 1, 1000, a.Wiederholungen))
            return *f;
    if (angaben[ZuschauenOption])
        if (auto f = ganzeZahl(ZuschauenOption, 1, 1000, a.Zuschauen))
            return *f;
    if (angaben[ZielOption])
        if (auto f = ganzeZahl(ZielOption, 12, 36, a.Ziel))
            return *f;
    // The upper bound is the largest 64-bit number, so above it only the reading itself can fail.
    if (angaben[SchritteOption])
        if (auto f = ganzeZahl(SchritteOption, 1, INT64_MAX, a.Grenzen.Schritte))
            return *f;
    if (angaben[DrehenOption]) {
        // Keeps the position in Drehnamen; -1 leaves the function at once with a fault.
        a.Drehstrategie = eintragVon(angabe(DrehenOption).Wert, Drehnamen, Drehstrategien);
        if (a.Drehstrategie < 0)
            return fehler(TText::tr("Unbekannter Drehalgorithmus „%1“ nach „%2“; möglich sind bruteturn und autoturn.")
                              .arg(angabe(DrehenOption).Wert, angabe(DrehenOption).Schreibung));
    }
    if (angaben[SeedOption]) {
        // Up to 2^53 - 1, which every JSON reader takes exactly.
        int64_t seed = 0;
        if (auto f = ganzeZahl(SeedOption, 0, static_cast<int64_t>(Hoechsterseed), seed))
            return *f;
        a.Seed = static_cast<uint64_t>(seed);
        // A comparison takes the seeds from it on, one a run.
        const uint64_t letzter = *a.Seed + static_cast<uint64_t>(a.Wiederholungen - 1);
        // Five runs from seed 9007199254740990 would need the seeds up to 9007199254740994, three
        // beyond the largest, and are refused. The sum cannot overflow, as both parts are bounded
        // far below 64 bits. The test of the kind matters: for a single search the default number
        // of runs would otherwise refuse a seed that is valid.
        if (a.Art == TAufruf::TArt::Vergleichen && letzter > Hoechsterseed)
            return fehler(TText::tr("„%1“ %2 mit %3 Wiederholungen bräuchte die Seeds bis %4; der größte ist %5.")
                              .arg(angabe(SeedOption).Schreibung)
                              .arg(*a.Seed)
                              .arg(a.Wiederholungen)
                              .arg(letzter)
                              .arg(Hoechsterseed));
        // A batch too, one a set.
        const uint64_t letzterSatz = *a.Seed + static_cast<uint64_t>(std::max(a.Anzahl, 1) - 1);
        // A number of sets below 1 counts as one, so that without --anzahl the last seed is the
        // seed itself and passes. With it, 50 sets from seed 1 need the seeds up to 50.
        if (letzterSatz > Hoechsterseed)
            return fehler(TText::tr("„%1“ %2 mit %3 Sätzen bräuchte die Seeds bis %4; der größte ist %5.")
                              .arg(angabe(SeedOption).Schreibung)
                              .arg(*a.Seed)
                              .arg(a.Anzahl)
                              .arg(letzterSatz)
                              .arg(Hoechsterseed));
    }
    // A number with a decimal point or comma; NaN when it is none.
    const auto kommazahl = [&](TIndex k) {
        // A copy, because replace changes the text in place and the message must show the value as
        // typed.
        QString wert = angabe(k).Wert;
        bool zahl = false;
        const double gelesen = wert.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&zahl);
        return zahl && std::isfinite(gelesen) ? gelesen : std::nan("");
    };
    if (angaben[ZeitlimitOption]) {
        // Seconds, down to the microsecond.
        const double sekunden = kommazahl(ZeitlimitOption);
        // The condition is written as a negated range on purpose of NaN: each comparison with it
        // is false, so the negation catches it, whereas "smaller than or greater than" would let
        // it through.
        if (!(sekunden >= 1e-6 && sekunden <= 1e9))
            return fehler(TText::tr("„%1“ muss eine Zahl von Sekunden von 0,000001 bis 1000000000 sein "
                                         "(z. B. 2,5), nicht „%2“.")
                              .arg(angabe(ZeitlimitOption).Schreibung, angabe(ZeitlimitOption).Wert));
        // 2.5 seconds become 2 500 000. The lower bound gives 1 microsecond, so a limit that was
        // asked for does not round to 0, and the upper bound gives 10^15, well within 64 bits.
        a.Grenzen.Mikrosekunden = std::llround(sekunden * 1e6);
    }
    if (angaben[KartengroesseOption]) {
        a.KartenCm = kommazahl(KartengroesseOption);
        // Tested before the size is compared with the sheet, so that text that is no number gets a
        // message of its own.
        if (std::isnan(a.KartenCm))
            return fehler(TText::tr("„%1“ muss eine Zahl von Zentimetern sein (z. B. 5,5), nicht „%2“.")
                              .arg(angabe(KartengroesseOption).Schreibung, angabe(KartengroesseOption).Wert));
        // An empty text means that the size fits; otherwise it holds the reason, which is put
        // behind the option's name.
        if (const QString passt = kartengroesseFehler(a.KartenCm, a4Flaeche()); !passt.isEmpty())
            return fehler(TText::tr("„%1“: %2").arg(angabe(KartengroesseOption).Schreibung, passt));
    }
    // The messages of the field's text begin with the option as "--feld" or
    // "--fest"; they name it as it was typed ("-feld").
    const auto wieGeschrieben = [&](TIndex k, QString meldung) {
        const QString lang = QStringLiteral("--") + QLatin1String(Optionen[k].Name);
        // Only a name at the very start is replaced; a message that begins otherwise is returned
        // unchanged.
        if (meldung.startsWith(lang))
            meldung.replace(0, lang.size(), angabe(k).Schreibung);
        return meldung;
    };
    if (angaben[FeldOption]) {
        QString meldung;
        // An empty result is the sign of a fault, and meldung then holds its text. a.Feld stays
        // empty when no field was given, which switches off the comparison with the held cards
        // below.
        a.Feld = feldAusText(angabe(FeldOption).Wert, meldung);
        if (!a.Feld)
            return fehler(wieGeschrieben(FeldOption, meldung));
    }
    if (angaben[FestOption]) {
        QString meldung;
        const std::optional<TFestgehalten> fest = festAusText(angabe(FestOption).Wert, meldung);
        if (!fest)
            return fehler(wieGeschrieben(FestOption, meldung));
        a.Fest = *fest;
    }
    // A held card lies where and as it is held.
    for (int32_t p = 0; p < 9 && a.Feld; ++p)
        if (a.Fest[p] && *a.Fest[p] != (*a.Feld)[p])
            return fehler(TText::tr("„%1“ hält auf Platz %2 Karte %3 in Lage %4 fest, aber „%5“ legt dort Karte %6 in Lage %7.")
                              .arg(angabe(FestOption).Schreibung)
                              .arg(p)
                              .arg(a.Fest[p]->Karte)
                              .arg(a.Fest[p]->Drehung)
                              .arg(angabe(FeldOption).Schreibung)
                              .arg((*a.Feld)[p].Karte)
                              .arg((*a.Feld)[p].Drehung));
    if (angaben[SchwierigkeitOption]) {
        // Needed apart from the default of a.Stufe: a difficulty that was named wins over the one
        // --vorgabe brings with it.
        const std::optional<TStufe> stufe = stufeAusName(angabe(SchwierigkeitOption).Wert);
        if (!stufe)
            return fehler(TText::tr("Unbekannte Schwierigkeit „%1“ nach „%2“; möglich sind leicht, mittel, schwer und beliebig.")
                              .arg(angabe(SchwierigkeitOption).Wert, angabe(SchwierigkeitOption).Schreibung));
        a.Stufe = *stufe;
    } else if (angaben[VorgabeOption]) {
        a.Stufe = TStufe::Beliebig;  // a prescription takes any grade unless one is asked for
    }
    // Both options count for --vergleichen, so the check of the bits lets them through together.
    if (angaben[JsonOption] && angaben[CsvOption])
        return fehler(TText::tr("„%1“ und „%2“ schließen einander aus.")
                          .arg(angabe(JsonOption).Schreibung, angabe(CsvOption).Schreibung));
    // The same holds for these two, which both belong to the search for all solutions.
    if (angaben[AlleAuflistenOption] && angaben[NurZaehlenOption])
        return fehler(TText::tr("„%1“ und „%2“ schließen einander aus.")
                          .arg(angabe(AlleAuflistenOption).Schreibung, angabe(NurZaehlenOption).Schreibung));
    // Switches carry no value; being present is all they say. The check of the bits has already
    // refused them where they do not count.
    a.AlleAuflisten = angaben[AlleAuflistenOption].has_value();
    a.NurZaehlen = angaben[NurZaehlenOption].has_value();
    a.Leise = angaben[LeiseOption].has_value();
    a.Json = angaben[JsonOption].has_value();
    a.Csv = angaben[CsvOption].has_value();
    a.Kanonisch = angaben[KanonischOption].has_value();
    a.OhneEinstellungen = angaben[OhneEinstellungenOption].has_value();
    return a;
}

// Works in two passes. The first gathers the left parts, the descriptions and the headings,
// because the width of the column is known only when the program's own options are complete; the
// second lays out the calls, the options, the examples and the exit codes.
QString hilfeText(bool mitQt)
{
    struct TZeile {
        QString Links;
        QString Hilfe;
    };
    QList<TZeile> zeilen;
    // Has one entry for each entry of zeilen, which holds because the lambda below appends to
    // both.
    QList<QString> ueberschriften;  // by line: a heading before it, or empty
    const auto zeile = [&](QString links, const char* hilfe, QString ueberschrift = {}) {
        zeilen.append({std::move(links), TText::tr(hilfe)});
        ueberschriften.append(std::move(ueberschrift));
    };
    // Gives " <DATEI>" with its leading blank, or nothing for a switch, so that it can be added to
    // a name without a further test.
    const auto wert = [](const char* name) { return name ? QStringLiteral(" <%1>").arg(TText::tr(name)) : QString(); };
    QString naechste;
    for (const TOption& o : Optionen) {
        // A heading makes no line of its own. It waits in naechste until the next option takes it;
        // std::exchange empties it then, so that the second option of the same part does not
        // repeat it.
        if (!*o.Name) {
            naechste = TText::tr(o.Hilfe) + QLatin1Char(':');
            continue;
        }
        QString links = o.Kurz ? QStringLiteral("-%1, ").arg(QLatin1Char(o.Kurz)) : QString();
        links += QStringLiteral("--") + QLatin1String(o.Name) + wert(o.Wert);
        zeile(links, o.Hilfe, std::exchange(naechste, {}));
    }
    // Taken before Qt's options are added, so that the width below is measured over the program's
    // own lines only.
    const qsizetype eigene = zeilen.size();
    if (mitQt) {
        naechste = TText::tr("Optionen von Qt für das Fenster:");
        for (const TQtOption& q : QtOptionen)
            zeile(QStringLiteral("-") + QLatin1String(q.Name) + wert(q.Wert), q.Hilfe, std::exchange(naechste, {}));
    }
    // The column of the descriptions fits the program's own options; a
    // longer entry (of Qt's) has its description on the next line.
    qsizetype breite = 0;
    for (qsizetype i = 0; i < eigene; ++i)
        breite = std::max(breite, zeilen[i].Links.size());
    // In the untranslated texts the longest entry is "--schwierigkeit <STUFE>" with 23 characters.
    // That makes 27, and leaves 52 of the 79 characters for the descriptions.
    breite += 4;  // two blanks before, two after

    // Words wrapped to lines of at most 79 characters, indented by einzug.
    const auto umbrechen = [](const QString& text, qsizetype einzug, qsizetype erste) {
        QString ergebnis, zeile;
        // erste is the number of columns already filled on the line where the text begins, einzug
        // the blanks before each further line. The two differ for the calls, which begin at column
        // 2 and go on at column 8.
        qsizetype platz = 79 - erste;
        for (const QString& wort : text.split(QLatin1Char(' '))) {
            // The 1 is the blank between two words. A word too long for the line is not cut: with
            // zeile empty it is placed anyway, which also avoids a blank line before it.
            if (!zeile.isEmpty() && zeile.size() + 1 + wort.size() > platz) {
                ergebnis += zeile + QLatin1Char('\n') + QString(einzug, QLatin1Char(' '));
                zeile.clear();
                platz = 79 - einzug;
            }
            zeile += (zeile.isEmpty() ? QString() : QStringLiteral(" ")) + wort;
        }
        // A non-breaking space keeps "z. B." on one line; printed as a plain one.
        return QString(ergebnis + zeile + QLatin1Char('\n')).replace(QChar(0xA0), QLatin1Char(' '));
    };

    QString text = TText::tr("Aufruf: oplin [Optionen]") + QLatin1Char('\n');
    text += umbrechen(TText::tr("Oplin Puzzle löst ein Legespiel aus neun Karten, deren Seiten Kopf oder Fuß einer von "
                                "vier Figuren zeigen, im Fenster oder ohne. Ohne --loesen, --tipp, --erzeugen, "
                                "--vergleichen, --pdf, --code und --eindeutig öffnet sich das Fenster; dafür braucht es "
                                "eine grafische Sitzung."),
                      0, 0);
    // Each call with the options that count for it, from the table as the
    // check of every option reads it.
    text += QLatin1Char('\n') + TText::tr("Aufrufe:") + QLatin1Char('\n');
    const QChar fest(0xA0);  // keeps an option and its value on one line
    const auto mitWert = [&](const TOption& o) {
        // umbrechen splits at plain blanks only, so "--karten <DATEI>" with this blank counts as
        // one word; at its end it turns the blank into a plain one.
        return QStringLiteral("--") + QLatin1String(o.Name) + wert(o.Wert).replace(QLatin1Char(' '), fest);
    };
    // AnzahlOptionen marks the call for the window, which no option starts. A new kind of call
    // needs a pair here, besides its places in Arten and in the branches of auswerten.
    const std::pair<TIndex, uint32_t> Aufrufe[] = {{AnzahlOptionen, Fenster},        {LoesenOption, Loesen},
                                                   {TippOption, Tipp},               {ErzeugenOption, Erzeugen},
                                                   {VergleichenOption, Vergleichen}, {PdfOption, Pdf},
                                                   {CodeOption, Code},               {EindeutigOption, Eindeutig}};
    for (const auto& [art, bereich] : Aufrufe) {
        QString aufruf = QStringLiteral("oplin");
        if (art != AnzahlOptionen)
            aufruf += QLatin1Char(' ') + mitWert(Optionen[art]);
        // An option is listed if at least one bit matches. For --loesen all five bits are asked at
        // once, so --drehen appears there although a single search takes it. Headings drop out by
        // their empty name, the help and the version by having no bits, and --sprache is left to
        // the sentence after the calls.
        for (int32_t k = 0; k < AnzahlOptionen; ++k)
            if (*Optionen[k].Name && k != art && k != SpracheOption && (Optionen[k].Bereich & bereich))
                aufruf += QStringLiteral(" [") + mitWert(Optionen[k]) + QLatin1Char(']');
        text += QStringLiteral("  ") + umbrechen(aufruf, 8, 2);
    }
    text += QStringLiteral("  oplin --help | --help-all | --version\n")
            + umbrechen(TText::tr("Jeder Aufruf nimmt auch %1.").arg(mitWert(Optionen[SpracheOption])), 0, 0);
    text += QLatin1Char('\n') + TText::tr("Optionen:") + QLatin1Char('\n');
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        // Only the first option of a part has a heading here; the others have an empty text and
        // follow without a gap.
        if (!ueberschriften[i].isEmpty())
            text += QLatin1Char('\n') + ueberschriften[i] + QLatin1Char('\n');
        const QString links = QStringLiteral("  ") + zeilen[i].Links;
        // With breite 27 the left part, two leading blanks included, may take 25 characters and is
        // then padded. Qt's "-qwindowgeometry <GEOMETRIE>" takes 30, so its description starts on
        // the next line, behind 27 blanks.
        text += links.size() > breite - 2 ? links + QLatin1Char('\n') + QString(breite, QLatin1Char(' '))
                                          : links.leftJustified(breite - 2, QLatin1Char(' ')) + QStringLiteral("  ");
        // In both cases the cursor stands at column breite, so the first line and the further ones
        // have the same room.
        text += umbrechen(zeilen[i].Hilfe, breite, breite);
    }
    // The examples in one piece, so that a translation can name its own files.
    text += QLatin1Char('\n') + TText::tr("Beispiele:\n"
                           "  oplin --karten meine-karten.json\n"
                           "  oplin --loesen bruteforce --karten meine-karten.json\n"
                           "  oplin --loesen randomswitchsolve --drehen autoturn --ziel 30 --seed 7 --json\n"
                           "  oplin --loesen alle --nur-zaehlen --karten - < meine-karten.json\n"
                           "  oplin --tipp --feld \"2/3 3/2 4/3 7/3 1/3 0/3 6/3 5/0 8/3\"\n"
                           "  oplin --erzeugen --schwierigkeit schwer --ausgabe neu.json\n"
                           "  oplin --vergleichen --wiederholungen 10 --zeitlimit 2 --csv > vergleich.csv\n"
                           "  oplin --pdf karten.pdf --karten neu.json --kartengroesse 5\n"
                           "  oplin --code --karten neu.json\n"
                           "  oplin --loesen alle --karten oplin:OPL1-1BB8-SYGC-YMW5-8HZT-GT66-M7QA\n"
                           "  oplin --erzeugen --anzahl 50 --seed 1 --ausgabe heft\n"
                           "  oplin --pdf heft.pdf --karten heft\n"
                           "  oplin --erzeugen --vorgabe entwurf.json --ausgabe fertig.json\n"
                           "  oplin --eindeutig --karten entwurf.json\n")
            + QLatin1Char('\n') + TText::tr("Rückgabewert:") + QLatin1Char('\n');
    // The codes are kept as text next to their meaning and are only printed here. They are not
    // tied to the values the program returns, such as the 2 of fehlerMelden, so a change there has
    // to be repeated in this table.
    const char* const Rueckgaben[][2] = {
        {"0", QT_TRANSLATE_NOOP("Kommandozeile", "Ziel erreicht (bei alle: mindestens eine Lösung), Tipp gegeben oder Rätsel gelöst, Satz erzeugt, "
              "Vergleich beendet, PDF geschrieben, Code ausgegeben, Rätsel eindeutig oder Änderungen aufgeführt.")},
        {"1", QT_TRANSLATE_NOOP("Kommandozeile", "Ziel nicht erreicht, keine Lösung; ob es keine gibt, zeigen nur bruteforce und alle. "
              "Keine Ergänzung der Vorgabe gefunden, keine Änderung hilft.")},
        {"2", QT_TRANSLATE_NOOP("Kommandozeile", "Falscher Aufruf, fehlerhafte Kartendatei, Ausgabe nicht geschrieben oder keine grafische Sitzung für "
              "das Fenster; die Meldung steht auf der Standardfehlerausgabe.")},
        {"3", QT_TRANSLATE_NOOP("Kommandozeile", "Die Suche wurde mit --zeitlimit oder --schritte beendet.")},
        {"130", QT_TRANSLATE_NOOP("Kommandozeile", "Mit Strg+C (SIGINT) abgebrochen, 143 mit SIGTERM; das Feld wird wie es ist ausgegeben.")},
    };
    // Two blanks and the code are filled up to 7 columns, so "130" is followed by two blanks and
    // "0" by four, and the meanings stand below each other.
    for (const auto& [wert, bedeutung] : Rueckgaben)
        text += QStringLiteral("  %1").arg(QLatin1String(wert)).leftJustified(7, QLatin1Char(' '))
                + umbrechen(TText::tr(bedeutung), 7, 7);
    return text;
}
