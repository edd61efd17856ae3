// The command line and the search run without a window.
#include "mKommandozeile.h"

#include "mKartensatz.h"
#include "mOplin.h"
#include "mZufall.h"

#include <QCommandLineParser>

#include <iterator>

namespace {

// The names a script gives the searches, by their index in the algorithm list.
const char* const Suchnamen[4] = {"bruteforce", "backtracking", "randomswitchsolve", "randomsolve"};

// Index of the item whose text or short name is name, ignoring case; -1 if none.
int32_t eintragVon(const QString& name, const QStringList& texte, const QStringList& kurz = {})
{
    for (int32_t i = 0; i < texte.size(); ++i)
        if (name.compare(texte[i], Qt::CaseInsensitive) == 0
            || (i < kurz.size() && name.compare(kurz[i], Qt::CaseInsensitive) == 0))
            return i;
    return -1;
}

QString kante(const TKarte& karte, int seite)
{
    const TKante* k = karte.getKante(seite);
    return QString::number(k->getFigur()) + QLatin1Char(kopfFuss(k->getHaelfte())[0]);
}

}  // namespace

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
        "oder fehlerhafte Kartendatei."));
    const QCommandLineOption hilfe = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption karten(QStringLiteral("karten"),
                                    QStringLiteral("Kartensatz aus der JSON-Datei DATEI statt der eingebauten Karten."),
                                    QStringLiteral("DATEI"));
    const QCommandLineOption loesen(QStringLiteral("loesen"),
                                    QStringLiteral("Führt eine Suche ohne Fenster aus und gibt das Ergebnis aus. "
                                                   "NAME: bruteforce, backtracking, randomswitchsolve oder randomsolve."),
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
    parser.addOptions({karten, loesen, ziel, drehen, seed});

    TAufruf a;
    const auto fehler = [&a](const QString& text) {
        a.Art = TAufruf::TArt::Fehler;
        a.Text = text;
        return a;
    };
    if (!parser.parse(argumente))
        return fehler(parser.errorText());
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
    a.Karten = parser.value(karten);
    if (!parser.isSet(loesen)) {
        for (const QCommandLineOption* nurBeimLoesen : {&ziel, &drehen, &seed})
            if (parser.isSet(*nurBeimLoesen))
                return fehler(QStringLiteral("--%1 gilt nur zusammen mit --loesen.").arg(nurBeimLoesen->names().front()));
        return a;
    }
    a.Art = TAufruf::TArt::Loesen;
    a.Loesen = parser.value(loesen);
    a.Drehen = parser.value(drehen);
    if (parser.isSet(ziel)) {
        bool zahl = false;
        a.Ziel = parser.value(ziel).toInt(&zahl);
        if (!zahl || a.Ziel < 12 || a.Ziel > 36)
            return fehler(QStringLiteral("--ziel muss eine ganze Zahl von 12 bis 36 sein, nicht „%1“.").arg(parser.value(ziel)));
    }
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
    return {};
}

QString feldText(const TSpielfeld& feld)
{
    const QString linie = QStringLiteral("+-----------+-----------+-----------+\n");
    QString text = linie;
    for (int32_t zeile = 0; zeile < 3; ++zeile) {
        QString oben, mitte, unten;
        for (int32_t spalte = 0; spalte < 3; ++spalte) {
            const TKarte& k = *feld.getKarte(zeile * 3 + spalte);
            oben += QStringLiteral("|    %1     ").arg(kante(k, 1));
            mitte += QStringLiteral("| %1 %2/%3 %4 ").arg(kante(k, 0)).arg(k.getNummer()).arg(k.getDrehung()).arg(kante(k, 2));
            unten += QStringLiteral("|    %1     ").arg(kante(k, 3));
        }
        text += oben + QStringLiteral("|\n") + mitte + QStringLiteral("|\n") + unten + QStringLiteral("|\n") + linie;
    }
    return text;
}

int loesen(const TAufruf& aufruf, QTextStream& aus, QTextStream& fehler)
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
    setzeKartensatz(satz);

    TOplin o;  // never shown: the same field and searches as in the window
    QStringList suchen, drehungen;
    for (int32_t i = 0; i < o.cbAlgorithmus->count(); ++i)
        suchen << o.cbAlgorithmus->itemText(i);
    const int32_t suche = eintragVon(aufruf.Loesen, suchen, QStringList(std::begin(Suchnamen), std::end(Suchnamen)));
    for (int32_t i = 0; i < 2; ++i)
        drehungen << o.rgDrehalgorithmus->knopf(i)->text();
    const int32_t drehung = aufruf.Drehen.isEmpty() ? 0 : eintragVon(aufruf.Drehen, drehungen);
    if (suche < 0 || drehung < 0) {
        fehler << (suche < 0 ? QStringLiteral("Unbekannte Suche „%1“; möglich sind %2.")
                                   .arg(aufruf.Loesen, QStringList(std::begin(Suchnamen), std::end(Suchnamen)).join(QStringLiteral(", ")))
                             : QStringLiteral("Unbekannter Drehalgorithmus „%1“; möglich sind bruteturn und autoturn.")
                                   .arg(aufruf.Drehen))
               << Qt::endl;
        return 2;
    }
    o.rgDrehalgorithmus->setItemIndex(drehung);
    if (aufruf.Seed)
        Zufall::setSeed(*aufruf.Seed);

    const int32_t ziel = suche <= 1 ? 36 : aufruf.Ziel;
    const int erste = o.lbLog->count();
    o.laufen(suche, ziel);
    for (int i = erste; i < o.lbLog->count(); ++i)
        aus << o.lbLog->item(i)->text() << '\n';
    const int32_t summe = o.Spielfeld->tablepoints();  // exact: the run ended with a full redraw
    static const char* const Zaehlweise[4] = {"Aufstellungen", "Geprüfte Lagen", "Schritte", "Schritte"};
    aus << QStringLiteral("Karten: %1\n").arg(aufruf.Karten.isEmpty() ? QStringLiteral("Standardkarten") : aufruf.Karten)
        << QStringLiteral("Suche: %1\n").arg(o.cbAlgorithmus->itemText(suche))
        << QStringLiteral("Jedes Feld: Karte/Drehung, an den Seiten Figur und K (Kopf) oder F (Fuss)\n")
        << feldText(*o.Spielfeld)
        << QStringLiteral("Tabelpoints: %1 (Ziel %2)\n").arg(summe).arg(ziel)
        << QStringLiteral("Zeit: %1 s\n").arg(o.edZeit->text())
        << QString::fromUtf8(Zaehlweise[suche]) << QStringLiteral(": ") << o.Versuche << Qt::endl;
    return summe >= ziel ? 0 : 1;
}
