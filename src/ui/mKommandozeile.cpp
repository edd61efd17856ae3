// The command line and the search run without a window.
#include "mKommandozeile.h"

#include "mFarbe.h"
#include "mFormat.h"
#include "mKartensatz.h"
#include "mFeldmodell.h"
#include "mSuchmaschine.h"
#include "mUhr.h"
#include "mZufall.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>
#include <iterator>

namespace {

// The names a script gives the searches, by their index in the algorithm list.
const char* const Kurznamen[5] = {"bruteforce", "backtracking", "randomswitchsolve", "randomsolve", "alle"};

// Works for arrays whose length the compiler knows and for containers, because std::begin and
// std::end must find both ends. The items are turned into QStrings in their order, so an index
// into the list is also an index into the array.
QStringList liste(const auto& namen) { return QStringList(std::begin(namen), std::end(namen)); }

// Index of the item whose text or short name is name, ignoring case; -1 if none.
int32_t eintragVon(const QString& name, const QStringList& texte, const QStringList& kurz = {})
{
    // Both lists are read with the same index, so a short name must stand at the place of its long
    // name: "backtracking" is Kurznamen[1] and gives 1. The check against kurz.size() lets kurz be
    // shorter than texte or left out, as for the turning strategies.
    for (int32_t i = 0; i < texte.size(); ++i)
        if (name.compare(texte[i], Qt::CaseInsensitive) == 0
            || (i < kurz.size() && name.compare(kurz[i], Qt::CaseInsensitive) == 0))
            return i;
    return -1;
}

// Gives two characters as long as the figure has one digit, for example "2K" for a head of figure
// 2. feldText builds its column widths on that.
QString kante(const TKarte& karte, int seite)
{
    const TKante* k = karte.getKante(seite);
    return QString::number(k->getFigur()) + QLatin1Char(kopfFuss(k->getHaelfte())[0]);
}

}  // namespace

// The checks run in a fixed order and the first one that applies decides: parser fault, help,
// version, stray argument, then the rules of the window or of the search. Nothing is printed here
// and the program is not ended; the caller acts on Art and Text.
TAufruf auswerten(const QStringList& argumente)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Oplin Puzzle löst ein Legespiel aus neun Karten, deren Seiten Kopf oder Fuß\n"
        "einer von vier Figuren zeigen. Ohne --loesen öffnet sich das Fenster.\n\n"
        "Beispiele:\n"
        "  oplin --karten meine-karten.json\n"
        "  oplin --loesen bruteforce --karten meine-karten.json\n"
        "  oplin --loesen randomswitchsolve --drehen autoturn --ziel 30 --seed 7\n\n"
        "Rückgabewert von --loesen: 0 Ziel erreicht, 1 nicht erreicht, 2 falscher Aufruf\n"
        "oder fehlerhafte Kartendatei, 130 mit Strg+C abgebrochen."));
    const QCommandLineOption hilfe = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption karten(QStringLiteral("karten"),
                                    QStringLiteral("Kartensatz aus der JSON-Datei DATEI statt der eingebauten Karten."),
                                    QStringLiteral("DATEI"));
    const QCommandLineOption loesen(QStringLiteral("loesen"),
                                    QStringLiteral("Führt eine Suche ohne Fenster aus und gibt das Ergebnis aus. "
                                                   "NAME: bruteforce, backtracking, randomswitchsolve, randomsolve "
                                                   "oder alle (zählt und zeigt alle Lösungen)."),
                                    QStringLiteral("NAME"));
    const QCommandLineOption ziel(QStringLiteral("ziel"),
                                  QStringLiteral("Ziel der Zufallssuchen in Tabelpoints, 12 bis 36 (Vorgabe: 36)."),
                                  QStringLiteral("N"));
    const QCommandLineOption drehen(QStringLiteral("drehen"),
                                    QStringLiteral("Drehalgorithmus von randomswitchsolve: bruteturn (Vorgabe) "
                                                   "oder autoturn."),
                                    QStringLiteral("ART"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Startwert des Zufallsgenerators, damit sich ein Lauf wiederholen lässt."),
                                  QStringLiteral("N"));
    const QCommandLineOption leise(QStringLiteral("leise"),
                                   QStringLiteral("Kein Fortschritt auf der Standardfehlerausgabe während --loesen."));
    const QCommandLineOption zuschauen(QStringLiteral("zuschauen"),
                                       QStringLiteral("Öffnet das Fenster im Zuschaumodus: jede Suche zeigt jeden "
                                                      "Schritt, N Schritte je Sekunde (1 bis 1000)."),
                                       QStringLiteral("N"));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Gibt das Ergebnis von --loesen als ein JSON-Objekt aus statt als Text."));
    parser.addOptions({karten, loesen, ziel, drehen, seed, leise, zuschauen, json});

    // A whole number von..bis as the value of option o, into wert.
    const auto ganzeZahl = [&parser](const QCommandLineOption& o, int32_t von, int32_t bis, int32_t& wert) {
        bool zahl = false;
        // The value is written even when the check fails: "abc" leaves 0 in wert and "40" leaves
        // 40 although the range ends at 36. So callers must return the fault at once and not go on
        // with the value.
        wert = parser.value(o).toInt(&zahl);
        return zahl && wert >= von && wert <= bis;
    };
    const auto bereichsfehler = [&parser](const QCommandLineOption& o, int32_t von, int32_t bis) {
        // The user's text is put in last. A "%1" typed there would otherwise be taken for a
        // placeholder by the next arg call.
        return QStringLiteral("--%1 muss eine ganze Zahl von %2 bis %3 sein, nicht „%4“.")
            .arg(o.names().front())
            .arg(von)
            .arg(bis)
            .arg(parser.value(o));
    };
    TAufruf a;
    // Captures a by reference but returns a copy of it, so a fault result still carries the fields
    // filled in before the fault was found.
    const auto fehler = [&a](const QString& text) {
        a.Art = TAufruf::TArt::Fehler;
        a.Text = text;
        return a;
    };
    // parse only reports a fault, whereas QCommandLineParser::process would print the message and
    // end the program itself. An unknown option is refused here even when --help stands beside it.
    if (!parser.parse(argumente))
        return fehler(parser.errorText());
    // Comes before the checks below, so --help also answers when the remaining options do not fit
    // together.
    if (parser.isSet(hilfe)) {
        a.Art = TAufruf::TArt::Hilfe;
        a.Text = parser.helpText();
        return a;
    }
    if (parser.isSet(version)) {
        a.Art = TAufruf::TArt::Version;
        return a;
    }
    if (!parser.positionalArguments().isEmpty())
        return fehler(QStringLiteral("Unerwartetes Argument „%1“.").arg(parser.positionalArguments().front()));
    // Valid for the window and for a search alike, so it is read before the two ways part. Without
    // the option the value is empty, which stands for the built-in cards.
    a.Karten = parser.value(karten);
    // Without --loesen the call keeps TAufruf's default Art, Fenster. Options that only a search
    // uses are refused rather than silently ignored.
    if (!parser.isSet(loesen)) {
        for (const QCommandLineOption* nurBeimLoesen : {&ziel, &drehen, &seed, &leise, &json})
            if (parser.isSet(*nurBeimLoesen))
                return fehler(QStringLiteral("--%1 gilt nur zusammen mit --loesen.").arg(nurBeimLoesen->names().front()));
        // ganzeZahl runs only if the option was given; otherwise Zuschauen keeps its 0, which
        // means not watching. The range starts at 1, so a given value cannot be mistaken for that.
        if (parser.isSet(zuschauen) && !ganzeZahl(zuschauen, 1, 1000, a.Zuschauen))
            return fehler(bereichsfehler(zuschauen, 1, 1000));
        return a;
    }
    if (parser.isSet(zuschauen))
        return fehler(QStringLiteral("--zuschauen gilt nur für das Fenster, nicht zusammen mit --loesen."));
    a.Leise = parser.isSet(leise);
    a.Json = parser.isSet(json);
    a.Art = TAufruf::TArt::Loesen;
    // The names of the search and the turning strategy are taken over unchecked. loesen compares
    // them with the lists and returns 2 for an unknown one.
    a.Loesen = parser.value(loesen);
    a.Drehen = parser.value(drehen);
    // Without --ziel the default of 36 from TAufruf stays.
    if (parser.isSet(ziel) && !ganzeZahl(ziel, 12, 36, a.Ziel))
        return fehler(bereichsfehler(ziel, 12, 36));
    // Seed is an optional, so "--seed 0" differs from no seed at all. toULongLong refuses negative
    // numbers and those beyond 64 bits, which end in the same message as plain text does.
    if (parser.isSet(seed)) {
        bool zahl = false;
        a.Seed = parser.value(seed).toULongLong(&zahl);
        if (!zahl)
            return fehler(QStringLiteral("--seed muss eine ganze Zahl ab 0 sein, nicht „%1“.").arg(parser.value(seed)));
    }
    return a;
}

QString TDeutsch::translate(const char* kontext, const char* text, const char*, int) const
{
    // The English texts are the keys and must match Qt's source texts character for character; one
    // that differs simply stays English. Each %1 has to be kept in the German text, because the
    // parser fills it in after the translation.
    static const struct {
        const char* englisch;
        const char* deutsch;
    } Texte[] = {
        {"Displays help on commandline options.", "Zeigt diese Hilfe."},
        {"Displays help including Qt specific options.", "Zeigt diese Hilfe mit den Optionen von Qt."},
        {"Displays version information.", "Zeigt die Version."},
        {"Usage: %1", "Aufruf: %1"},
        {"[options]", "[Optionen]"},
        {"Options:", "Optionen:"},
        {"Arguments:", "Argumente:"},
        {"Unknown option '%1'.", "Unbekannte Option „%1“."},
        {"Unknown options: %1.", "Unbekannte Optionen: %1."},
        {"Missing value after '%1'.", "Nach „%1“ fehlt ein Wert."},
        {"Unexpected value after '%1'.", "Unerwarteter Wert nach „%1“."},
    };
    if (qstrcmp(kontext, "QCommandLineParser") == 0)
        for (const auto& t : Texte)
            if (qstrcmp(text, t.englisch) == 0)
                return QString::fromUtf8(t.deutsch);
    // A null string tells Qt that this translator has no entry, so it asks the next one and
    // finally uses the source text.
    return {};
}

// Each row of cells becomes three lines of text that grow side by side, followed by a rule. A cell
// is 11 characters wide between the bars, which holds while card number, orientation and figure
// have one digit each: " 1K 5/2 3F " fills it exactly.
QString feldText(const TFeldmodell& feld)
{
    const QString linie = QStringLiteral("+-----------+-----------+-----------+\n");
    QString text = linie;
    for (int32_t zeile = 0; zeile < 3; ++zeile) {
        QString oben, mitte, unten;
        for (int32_t spalte = 0; spalte < 3; ++spalte) {
            // Positions count row by row from 0: row 1, column 2 is position 5. The sides used
            // below run clockwise from the left: 0 left, 1 top, 2 right, 3 bottom.
            const TKarte& k = *feld.getKarte(zeile * 3 + spalte);
            oben += QStringLiteral("|    %1     ").arg(kante(k, 1));
            mitte += QStringLiteral("| %1 %2/%3 %4 ").arg(kante(k, 0)).arg(k.getNummer()).arg(k.getDrehung()).arg(kante(k, 2));
            unten += QStringLiteral("|    %1     ").arg(kante(k, 3));
        }
        text += oben + QStringLiteral("|\n") + mitte + QStringLiteral("|\n") + unten + QStringLiteral("|\n") + linie;
    }
    return text;
}

namespace {

// sigaction takes a plain function with C linkage and an int parameter, so the static method of
// the engine is wrapped here.
extern "C" void unterbrechen(int) { TSuchmaschine::unterbrechen(); }

QString grossAnfang(QString text)
{
    // An empty text has no first character to index. The parameter is a copy, so the caller's
    // string stays as it is.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

}  // namespace

// File and names are checked before the search starts, so a return of 2 leaves aus untouched.
// Faults and progress go to fehler alone, which keeps a redirected result free of them.
int loesen(const TAufruf& aufruf, QTextStream& aus, QTextStream& fehler, bool fortschritt)
{
    TKartensatz satz = TKartensatz::standard();
    if (!aufruf.Karten.isEmpty()) {
        QString meldung;
        const std::optional<TKartensatz> gelesen = TKartensatz::laden(aufruf.Karten, meldung);
        if (!gelesen) {
            fehler << meldung << Qt::endl;
            return 2;
        }
        satz = *gelesen;
    }
    // The index chooses the search from here on: 2 and 3 are the random searches with a target of
    // their own, 4 finds all solutions. The long names from Suchnamen are accepted as well as the
    // short ones.
    const int32_t suche = eintragVon(aufruf.Loesen, liste(Suchnamen), liste(Kurznamen));
    const int32_t drehung = aufruf.Drehen.isEmpty() ? 0 : eintragVon(aufruf.Drehen, liste(Drehstrategien));
    if (suche < 0 || drehung < 0) {
        // If both names are wrong, only the search is reported. The arg call with two strings
        // fills both places in one pass, so a "%2" inside the user's name stays as typed.
        fehler << (suche < 0 ? QStringLiteral("Unbekannte Suche „%1“; möglich sind %2.")
                                   .arg(aufruf.Loesen, liste(Kurznamen).join(QStringLiteral(", ")))
                             : QStringLiteral("Unbekannter Drehalgorithmus „%1“; möglich sind bruteturn und autoturn.")
                                   .arg(aufruf.Drehen))
               << Qt::endl;
        return 2;
    }
    TFeldmodell feld;  // the same field as in the window, nobody shows it
    // The field starts with the built-in set; lay card n at position n of the loaded one.
    feld.setKartensatz(satz);
    feld.reset();
    TSuchmaschine maschine;
    // The engine holds only a pointer; feld is declared before maschine and therefore outlives it.
    maschine.Feld = &feld;
    maschine.Optionen.Drehstrategie = drehung;
    // Without a seed this function leaves the generator as it finds it.
    if (aufruf.Seed)
        Zufall::setSeed(*aufruf.Seed);
    if (fortschritt)
        maschine.Fortschritt = [&fehler](const TSuchmaschine::TFortschritt& f) {
            // The carriage return goes back to the start of the line and the escape sequence
            // clears the rest of it, so a shorter text leaves no tail of a longer one.
            fehler << '\r' << fortschrittText(f) << "\x1b[K" << Qt::flush;
        };
    // The first Ctrl+C stops the search through the stop check; a second one
    // ends the program at once.
    struct sigaction aktion {};
    aktion.sa_handler = unterbrechen;
    // This flag puts the default action back as soon as the handler is entered, which is what
    // makes the second Ctrl+C end the program.
    aktion.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &aktion, nullptr);

    // The other searches run for the full 36 whatever --ziel says: bruteforce with --ziel 20 is
    // accepted but still aims at 36.
    const int32_t ziel = suche == 2 || suche == 3 ? aufruf.Ziel : 36;
    if (!aufruf.Json)
        aus << QStringLiteral("Starte Algorithmus...\n") << Qt::flush;
    const TSuchmaschine::TLauf lauf = maschine.laufen(suche, ziel);
    // From here on Ctrl+C ends the program at once, also while a long list is being printed.
    signal(SIGINT, SIG_DFL);
    if (fortschritt)
        fehler << "\r\x1b[K" << Qt::flush;
    feld.exakteSumme();  // every count exact, as after a run in the window
    const QString zeit = Uhr::zeitText(lauf.Millisekunden);
    // Must follow exakteSumme, since both the output and the exit code rest on this total.
    const int32_t summe = feld.tablepoints();
    const bool abgebrochen = TSuchmaschine::unterbrochen();
    const TAlleLoesungen& loesungen = maschine.Loesungen;
    // Counting all solutions succeeds only if the run was not stopped, because a partial count
    // proves nothing about the whole. For the others the total decides: 32 with a target of 30 is
    // solved.
    const bool geloest = suche == 4 ? loesungen.Anzahl > 0 && !lauf.Angehalten : summe >= ziel;
    const QString kartenName = aufruf.Karten.isEmpty() ? QString() : TKartensatz::anzeigename(aufruf.Karten);

    if (aufruf.Json) {
        // Takes any callable that gives Karte and Drehung for a position, so the field and the
        // stored solutions share one format: nine pairs [card, orientation] in the order of the
        // positions.
        const auto lagen = [](const auto& lage) {
            QJsonArray a;
            for (int32_t p = 0; p < 9; ++p)
                a.append(QJsonArray{lage(p).Karte, lage(p).Drehung});
            return a;
        };
        // The key of the counter depends on the search, so a script has to look for "knoten" after
        // "alle" but "schritte" after a random search.
        static const char* const Zaehlnamen[5] = {"aufstellungen", "orientierungen", "schritte", "schritte", "knoten"};
        // QJsonObject keeps its keys sorted, so the order written here is not the order printed.
        // "karten" is null for the built-in set.
        QJsonObject o{
            {QStringLiteral("karten"), kartenName.isEmpty() ? QJsonValue() : QJsonValue(kartenName)},
            {QStringLiteral("suche"), QString::fromUtf8(Kurznamen[suche])},
            {QStringLiteral("tabelpoints"), summe},
            {QStringLiteral("ziel"), ziel},
            {QStringLiteral("geloest"), geloest},
            {QStringLiteral("abgebrochen"), abgebrochen},
            {QStringLiteral("zeit_s"), static_cast<double>(lauf.Millisekunden) / 1000},
            {QStringLiteral("feld"), lagen([&feld](int32_t p) {
                 return TLage{feld.getKarte(p)->getNummer(), feld.getKarte(p)->getDrehung()};
             })},
            {QLatin1String(Zaehlnamen[suche]), static_cast<qint64>(maschine.Versuche)},
        };
        if (suche == 4) {
            // Hides the function liste within this block. The array can be shorter than the number
            // under "loesungen", as the text output says when Mehr is set.
            QJsonArray liste;
            for (const TLoesung& l : loesungen.Liste)
                liste.append(lagen([&l](int32_t p) { return l[p]; }));
            o.insert(QStringLiteral("loesungen"), static_cast<qint64>(loesungen.Anzahl));
            o.insert(QStringLiteral("loesungen_bis_auf_drehung"), static_cast<qint64>(loesungen.BisAufDrehung));
            o.insert(QStringLiteral("liste"), liste);
        }
        aus << QJsonDocument(o).toJson(QJsonDocument::Compact) << Qt::endl;
    } else {
        aus << QStringLiteral("...Fertig. Zeit betrug: ") << zeit << QStringLiteral(" s\n");
        if (lauf.Erschoepft && summe < 36)
            aus << QStringLiteral("Keine Lösung gefunden.\n");
        aus << QStringLiteral("Karten: %1\n").arg(kartenName.isEmpty() ? QStringLiteral("Standardkarten") : kartenName)
            << QStringLiteral("Suche: %1%2\n").arg(QString::fromUtf8(Suchnamen[suche]),
                                                   abgebrochen ? QStringLiteral(" – abgebrochen") : QString())
            << QStringLiteral("Jedes Feld: Karte/Drehung, an den Seiten Figur und K (Kopf) oder F (Fuss)\n")
            << feldText(feld)
            << QStringLiteral("Tabelpoints: %1 (Ziel %2)\n").arg(summe).arg(ziel)
            << QStringLiteral("Zeit: %1 s\n").arg(zeit)
            << grossAnfang(zaehlweise(suche)) << QStringLiteral(": ") << maschine.Versuche << '\n';
        if (suche == 4) {
            aus << QStringLiteral("Lösungen: %1 (%2 bis auf Drehung des ganzen Feldes)\n")
                       .arg(loesungen.Anzahl)
                       .arg(loesungen.BisAufDrehung);
            for (std::size_t i = 0; i < loesungen.Liste.size(); ++i) {
                // Lays the solution onto the same feld the search used and so overwrites its
                // result. That is why the final field is printed and its total read before this
                // loop.
                maschine.legen(loesungen.Liste[i]);
                aus << QStringLiteral("Lösung %1:\n").arg(i + 1) << feldText(feld);
            }
            if (loesungen.Mehr)
                aus << QStringLiteral("Nur die ersten %1 sind aufgeführt.\n").arg(loesungen.Liste.size());
        }
        aus << Qt::flush;
    }
    // Tested before geloest, so an interrupted run returns 130 even if its field reached the
    // target. The value follows the shell convention of 128 plus the signal number, 2 for SIGINT.
    if (abgebrochen)
        return 130;
    return geloest ? 0 : 1;
}
