// The runs without a window and their results as text and JSON.
#include "mOhneFenster.h"

#include "mAusgabe.h"
#include "mCode.h"
#include "mCodetext.h"
#include "mDateiname.h"
#include "mEindeutig.h"
#include "mEindeutigtext.h"
#include "mFeldmodell.h"
#include "mFormat.h"
#include "mGanzSchreiben.h"
#include "mKopfUndFuss.h"
#include "mLaufJson.h"
#include "mNamen.h"
#include "mSchwierigkeit.h"
#include "mSchwierigkeitstext.h"
#include "mSignale.h"
#include "mSprache.h"
#include "mTipptexte.h"
#include "mVergleich.h"
#include "mVergleichstext.h"
#include "mVorgabe.h"
#include "mVorgabetext.h"
#include "mZufall.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>
#include <unistd.h>

namespace {

// The texts of this file, in the context OhneFenster of the translations.
struct TText {
    // Gives the struct a static tr() without making it a QObject. The texts are looked up under
    // the context named here, not under TText, so a changed name would leave them untranslated.
    Q_DECLARE_TR_FUNCTIONS(OhneFenster)
};

// A seed from the clock such that it and the weitere seeds after it stay
// within the seeds every JSON reader takes exactly.
uint64_t uhrSeed(int32_t weitere = 0) { return TZufall().randomize() % (Hoechsterseed + 1 - static_cast<uint64_t>(weitere)); }

// Names the edge lying on one side of a placed card: 0 left, 1 top, 2 right, 3 bottom, as feldText
// asks for them. The "& 3" brings a negative difference back into 0 to 3: side 0 of a card turned
// once gives -1 & 3 = 3, and edge 3 does lie on side 3 + 1 = 4, which is side 0.
QString kante(const TKartensatz& satz, const TLage& lage, int32_t seite)
{
    // The edge made for side s lies on side s + orientation.
    const TKantenbild& k = satz.Karten[lage.Karte][(seite - lage.Drehung) & 3];
    // Only the first letter of the half is kept, so a one-digit figure gives two characters. The
    // fixed columns of feldText count on that width.
    return QString::number(k.Figur) + QLatin1Char(kopfFuss(k.Haelfte)[0]);
}

// Reads the field back as card and turn for each of the nine places. loesen calls it before the
// search for the starting field and afterwards for the result, since the search works on that same
// field.
TLoesung lagen(const TFeldmodell& feld)
{
    TLoesung l;
    for (int32_t p = 0; p < 9; ++p)
        l[p] = {feld.getKarte(p)->getNummer(), feld.getKarte(p)->getDrehung()};
    return l;
}

// The JSON key for the count of work, indexed by the number of the search. The order must follow
// the search numbers: 2 and 3, the random ones, share "schritte", and 4, the complete one, counts
// "knoten".
const char* const Zaehlnamen[5] = {"aufstellungen", "orientierungen", "schritte", "schritte", "knoten"};

// Works on its own copy of the text. The check for empty is needed because text[0] may not be
// accessed in an empty string.
QString grossAnfang(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Writes numbers for readers, with the separators of the program's language. The JSON and the
// index of a batch take the bare number instead, as a comma inside a number would split a CSV
// column.
QString zahl(int64_t n) { return sprachLocale().toString(static_cast<qlonglong>(n)); }

// Seconds as a limit was given: "2,5 s" in German, "2.5 s" in English.
QString sekundenText(int64_t mikrosekunden)
{
    // Format 'g' drops trailing zeros, so 2500000 microseconds become 2.5 and 3000000 become 3.
    // Fifteen digits are what a double holds reliably in decimal.
    return sprachLocale().toString(static_cast<double>(mikrosekunden) / 1e6, 'g', 15) + QStringLiteral(" s");
}

// " – abgebrochen (Strg+C)" after the name of a stopped run; nothing when why is empty.
QString abgebrochenText(const QString& warum)
{
    // The blank and the dash in front belong to this text, so callers append it directly to the
    // name and get no stray separator when nothing was stopped.
    return warum.isEmpty() ? QString() : TText::tr(" – abgebrochen (%1)").arg(warum);
}

// How the run ended, as the JSON says it and as the text says it.
struct TEnde {
    // Callers test this string, not Code, to learn whether a run was stopped. An ending added to
    // endeVon therefore needs a text here, or it would pass for a normal end.
    QString Json;  // empty: not stopped
    QString Text;
    // Counts only for a stopped run: 3 for a limit, 128 plus the signal's number for a signal.
    // Otherwise the caller picks 0 or 1 from the result.
    int Code = 0;
};

// Turns the way a search stopped into its JSON word, its text and its exit code. The order of the
// checks decides when several causes apply: SIGTERM comes before a limit, and a limit before
// Ctrl+C.
TEnde endeVon(const TSuchmaschine::TLauf& lauf, const TAufruf& aufruf)
{
    if (!lauf.Angehalten)
        return {};
    if (empfangenesSignal() == SIGTERM)
        return {QStringLiteral("sigterm"), QStringLiteral("SIGTERM"), 128 + SIGTERM};
    if (lauf.Grenze == TSuchmaschine::TGrenze::Zeit)
        return {QStringLiteral("zeitlimit"),
                TText::tr("Zeitlimit %1").arg(sekundenText(aufruf.Grenzen.Mikrosekunden)),
                3};
    if (lauf.Grenze == TSuchmaschine::TGrenze::Schritte)
        return {QStringLiteral("schritte"), QStringLiteral("%1 %2").arg(zahl(aufruf.Grenzen.Schritte), zaehlweise(aufruf.Suche, aufruf.Grenzen.Schritte)), 3};
    // What is left: stopped, but neither by SIGTERM nor by a limit, which is taken for Ctrl+C.
    // allesAuflisten relies on this when it sets the limit to Keine after an interruption. SIGINT
    // is 2, so the exit code is 130.
    return {QStringLiteral("sigint"), TText::tr("Strg+C"), 128 + SIGINT};
}

}  // namespace

// Finds the cards of a call along with their name for the text and their description for the JSON.
// A fault has already been printed when this returns nothing, so callers just return 2 and must
// not report it again.
std::optional<TQuelle> kartenLesen(const TAufruf& aufruf, QTextStream& fehler)
{
    TQuelle q;
    // Without a card argument q.Satz is left as TQuelle creates it, which is the built-in set.
    if (aufruf.Karten.isEmpty()) {
        q.Name = TText::tr("Standardkarten");
        q.Json = {{QStringLiteral("art"), QStringLiteral("eingebaut")}, {QStringLiteral("datei"), QJsonValue::Null}};
        return q;
    }
    QString meldung;
    const std::optional<TKartensatz> satz = kartenangabeLaden(aufruf.Karten, meldung);
    if (!satz) {
        fehlerMelden(fehler, meldung);
        return std::nullopt;
    }
    q.Satz = *satz;
    q.Name = kartenangabeName(aufruf.Karten);
    // For a card code the JSON carries the code computed from the set just read, not the argument
    // as typed. "datei" stays in the object as null, so the key is there for each kind of source.
    if (istCodeangabe(aufruf.Karten)) {
        q.Json = {{QStringLiteral("art"), QStringLiteral("code")},
                  {QStringLiteral("datei"), QJsonValue::Null},
                  {QStringLiteral("code"), code(*satz)}};
        return q;
    }
    // "-" is standard input and has no file name, so "datei" is null here as well.
    const bool eingabe = aufruf.Karten == QLatin1String("-");
    q.Json = {{QStringLiteral("art"), eingabe ? QStringLiteral("standardeingabe") : QStringLiteral("datei")},
              {QStringLiteral("datei"), eingabe ? QJsonValue(QJsonValue::Null) : QJsonValue(aufruf.Karten)}};
    return q;
}

// Draws the field as a grid of three by three. Each cell is 11 characters wide between the bars,
// matching the dashes of linie, as long as figure, card and turn have one digit each. Places run
// row by row: row 1, column 2 is place 1 * 3 + 2 = 5.
QString feldText(const TKartensatz& satz, const TLoesung& feld)
{
    const QString linie = QStringLiteral("+-----------+-----------+-----------+\n");
    QString text = linie;
    for (int32_t zeile = 0; zeile < 3; ++zeile) {
        QString oben, mitte, unten;
        for (int32_t spalte = 0; spalte < 3; ++spalte) {
            const TLage& l = feld[zeile * 3 + spalte];
            oben += QStringLiteral("|    %1     ").arg(kante(satz, l, 1));
            mitte += QStringLiteral("| %1 %2/%3 %4 ").arg(kante(satz, l, 0)).arg(l.Karte).arg(l.Drehung).arg(kante(satz, l, 2));
            unten += QStringLiteral("|    %1     ").arg(kante(satz, l, 3));
        }
        text += oben + QStringLiteral("|\n") + mitte + QStringLiteral("|\n") + unten + QStringLiteral("|\n") + linie;
    }
    return text;
}

// Runs one search and writes its result as JSON, as the bare counts or as full text. Returns 2
// when the cards cannot be read, the code from endeVon when something was stopped, otherwise 0 if
// the field reaches the target and 1 if not.
int loesen(const TAufruf& aufruf, QTextStream& aus, QTextStream& fehler, bool fortschritt)
{
    const std::optional<TQuelle> quelle = kartenLesen(aufruf, fehler);
    if (!quelle)
        return 2;
    const TKartensatz& satz = quelle->Satz;
    const int32_t suche = aufruf.Suche;
    TFeldmodell feld;  // the same field as in the window, nobody shows it
    feld.setKartensatz(satz);
    feld.reset();  // card n at position n of this set
    TSuchmaschine maschine;
    maschine.Feld = &feld;
    // A given starting field has to be laid after reset(), which would otherwise put card n back
    // at position n.
    if (aufruf.Feld)
        maschine.legen(*aufruf.Feld);
    maschine.Optionen.Drehstrategie = aufruf.Drehstrategie;
    maschine.Grenzen = aufruf.Grenzen;
    maschine.Festgehalten = aufruf.Fest;
    // Only searches 2 and 3 draw random numbers. For the others seed stays empty, and neither the
    // text nor the JSON then claims one that had no part in the result.
    const bool zufaellig = suche == 2 || suche == 3;
    std::optional<uint64_t> seed;
    TZufall zufall;
    if (zufaellig) {
        seed = aufruf.Seed ? *aufruf.Seed : uhrSeed();
        zufall.setSeed(*seed);
    }
    // The machine holds plain pointers to feld and zufall, and its progress callback a reference
    // to zeile. All three are locals here and must live until laufen has returned.
    maschine.Generator = &zufall;
    TFortschrittszeile zeile(fehler);
    // Has to be taken before laufen, which moves the cards of this same field. Read afterwards, it
    // would show the result as the start.
    const TLoesung startfeld = lagen(feld);
    if (fortschritt) {
        fehler << TText::tr("Starte Algorithmus...") << '\n' << Qt::flush;
        maschine.Fortschritt = [&zeile](const TSuchmaschine::TFortschritt& f) { zeile.zeigen(fortschrittText(f)); };
    }
    // A target of the call's own applies to the random searches alone. The others are measured
    // against 36, so their exit code is 0 only for a solved field.
    const int32_t ziel = zufaellig ? aufruf.Ziel : 36;
    // Also the start of the clock for the later listing of all solutions, so search and listing
    // share one time limit: with 10 s allowed and 4 s spent searching, 6 s remain for the listing.
    const int64_t beginn = Uhr::mikro();
    const TSuchmaschine::TLauf lauf = maschine.laufen(suche, ziel);
    if (fortschritt)
        zeile.loeschen();
    feld.exakteSumme();  // every count exact, as after a run in the window
    const int32_t summe = feld.tablepoints();
    const TEnde abbruch = endeVon(lauf, aufruf);
    const TAlleLoesungen& loesungen = maschine.Loesungen;
    const bool alle = suche == 4;
    // The leading :: is needed, since the variable being declared hides the function of the same
    // name.
    const bool vollstaendig = ::vollstaendig(suche, lauf);
    // True only when the search came to its own end without a solved field. A run that was stopped
    // says nothing about whether a solution exists, so it must not lead to the message that none
    // was found or to the look for missing pairs.
    const bool keineGefunden = (lauf.Erschoepft || (alle && !lauf.Angehalten)) && summe < 36;
    const std::optional<TPaarmangel> mangel = keineGefunden ? paarmangel(satz) : std::nullopt;
    // What the complete search counted. Stopped, it has met only part of the
    // solutions: it counts those it listed, each with the turns of the whole
    // field when no card is held, as a lower bound.
    const int64_t jeVertreter = keineFestgehalten(aufruf.Fest) ? 4 : 1;
    // Returns the count of all solutions and the count up to turning, in that order. With no card
    // held, 1000 listed solutions give 4000 and 1000. With a held card both are 1000, because
    // turning the whole field would move that card.
    const auto zaehlung = [&](int64_t vertreter) { return std::pair{vertreter * jeVertreter, vertreter}; };
    // The search's own totals, replaced by the lower bound just below if the search was stopped,
    // and in the JSON once more if the listing is stopped.
    int64_t anzahl = loesungen.Anzahl, bisAufDrehung = loesungen.BisAufDrehung;
    if (lauf.Angehalten)
        std::tie(anzahl, bisAufDrehung) = zaehlung(static_cast<int64_t>(loesungen.Liste.size()));
    // Every solution listed once more, as it comes, when the first 1 000 are not all.
    const bool auflisten = alle && aufruf.AlleAuflisten && loesungen.Mehr && abbruch.Json.isEmpty();

    // The listing of every solution, written as the search finds them; only
    // Ctrl+C, SIGTERM and the time limit end it early.
    int64_t aufgelistet = 0;
    // Searches a second time and hands each solution to jede at once instead of collecting them,
    // so the list may grow far beyond the first 1 000 without filling memory. Returns how the
    // listing ended, in the form endeVon gives for the search.
    const auto allesAuflisten = [&](const std::function<void(const TLoesung&)>& jede) {
        const TAlleLoesungen ganz = alleLoesungen(
            satz, aufruf.Fest,
            [&](int64_t, int64_t) {
                // Measures from beginn, before the first search, and not from the start of this
                // listing. A limit of 0 means that no time limit was given.
                return TSuchmaschine::unterbrochen()
                       || (aufruf.Grenzen.Mikrosekunden > 0 && Uhr::mikro() - beginn >= aufruf.Grenzen.Mikrosekunden);
            },
            1024,
            [&](const TLoesung& l) {
                // Counted before the call, so jede sees the number of its own solution starting at
                // 1. The text prints it as the heading, and the JSON uses it to leave out the
                // comma before the first entry.
                ++aufgelistet;
                jede(l);
            });
        // A copy of the search's result with only the ending replaced, so that endeVon can word
        // it. An interruption is passed on with no limit, which leads to SIGTERM or Ctrl+C; any
        // other stop can only have come from the time check above.
        TSuchmaschine::TLauf gestoppt = lauf;
        gestoppt.Angehalten = ganz.Gestoppt;
        gestoppt.Grenze = ganz.Gestoppt && !TSuchmaschine::unterbrochen() ? TSuchmaschine::TGrenze::Zeit
                                                                         : TSuchmaschine::TGrenze::Keine;
        return endeVon(gestoppt, aufruf);
    };

    if (aufruf.Json) {
        QJsonObject o = laufJson({
            .Suche = suche,
            .Drehstrategie = aufruf.Drehstrategie,
            .Seed = seed,
            .Ziel = ziel,
            .Startfeld = startfeld,
            .Feld = lagen(feld),
            .Summe = summe,
            .Vollstaendig = vollstaendig,
            .Schritte = maschine.Versuche,
            .Mikrosekunden = lauf.Mikrosekunden,
            .Beste = lauf.Beste,
            .BestesFeld = lauf.BestesFeld,
            .Abbruch = abbruch.Json,
        });
        // insert replaces a key that is already there, so what is added from here on wins over an
        // entry of the same name from laufJson.
        o.insert(QStringLiteral("format"), formatName("loesen"));
        o.insert(QStringLiteral("karten"), quelle->Json);
        o.insert(QStringLiteral("kartensatz"), QJsonDocument::fromJson(satz.json()).object());
        o.insert(QLatin1String(Zaehlnamen[suche]), static_cast<qint64>(maschine.Versuche));
        // The search tree's profile: where the work of the searches that lay place by place went.
        if (suche == 1 || alle) {
            o.insert(QStringLiteral("knoten_je_tiefe"), tiefenJson(maschine.Suchbaum.Knoten));
            o.insert(QStringLiteral("passend_je_tiefe"), tiefenJson(maschine.Suchbaum.Passend));
        }
        o.insert(QStringLiteral("kopf_fuss"),
                 mangel ? QJsonValue(QJsonObject{{QStringLiteral("figur"), mangel->Figur},
                                                 {QStringLiteral("koepfe"), mangel->Koepfe},
                                                 {QStringLiteral("fuesse"), mangel->Fuesse},
                                                 {QStringLiteral("paare"), mangel->Paare}})
                        : QJsonValue(QJsonValue::Null));
        if (alle) {
            // The difficulty's keys are put directly into the result, not into an object of their
            // own. They are computed from the cards alone, so held cards have no influence on
            // them.
            const QJsonObject grad = schwierigkeit(satz).json();
            for (auto it = grad.constBegin(); it != grad.constEnd(); ++it)
                o.insert(it.key(), it.value());
        }
        // The keys that the listing can still change come last, after it.
        for (const char* spaeter : {"vollstaendig", "abgebrochen", "abbruch"})
            o.remove(QLatin1String(spaeter));
        // The object is written in pieces by hand: the fixed keys, then the list as it is found,
        // then the closing keys. The three keys removed above would otherwise appear twice, first
        // with the values from before the listing.
        aus << '{' << jsonInneres(o);
        TEnde ende = abbruch;
        bool vollstaendigeListe = false;
        if (alle && !aufruf.NurZaehlen) {
            // With only the counts wanted, the key "liste" is missing altogether and
            // "liste_vollstaendig" stays false.
            aus << ",\"liste\":[";
            if (auflisten) {
                ende = allesAuflisten([&](const TLoesung& l) {
                    aus << (aufgelistet > 1 ? "," : "") << QJsonDocument(feldJson(l)).toJson(QJsonDocument::Compact);
                });
                // The listing has just found every solution itself, unless it was stopped. Then
                // the totals shrink to what was actually written: 1200 solutions listed with no
                // card held give 4800 and 1200, marked below as a lower bound.
                vollstaendigeListe = ende.Json.isEmpty();
                if (!vollstaendigeListe)
                    std::tie(anzahl, bisAufDrehung) = zaehlung(aufgelistet);
            } else {
                for (std::size_t i = 0; i < loesungen.Liste.size(); ++i)
                    aus << (i ? "," : "") << QJsonDocument(feldJson(loesungen.Liste[i])).toJson(QJsonDocument::Compact);
                // The stored list is complete only if the search ran to its end and had no more
                // solutions than it kept.
                vollstaendigeListe = !loesungen.Mehr && !lauf.Angehalten;
            }
            aus << "]";
        }
        // Built after the list, because a listing that was stopped also makes the whole result
        // incomplete and sets "abgebrochen", even if the search before it had finished.
        QJsonObject schluss{
            {QStringLiteral("vollstaendig"), vollstaendig && ende.Json.isEmpty()},
            {QStringLiteral("abgebrochen"), !ende.Json.isEmpty()},
            {QStringLiteral("abbruch"), ende.Json.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(ende.Json)},
        };
        if (alle) {
            schluss.insert(QStringLiteral("loesungen"), static_cast<qint64>(anzahl));
            schluss.insert(QStringLiteral("loesungen_bis_auf_drehung"), static_cast<qint64>(bisAufDrehung));
            schluss.insert(QStringLiteral("loesungen_untergrenze"), !ende.Json.isEmpty());
            schluss.insert(QStringLiteral("liste_vollstaendig"), vollstaendigeListe);
        }
        aus << ',' << jsonInneres(schluss) << "}\n" << Qt::flush;
        // A stop goes before the result: even a field that reaches the target returns the code of
        // the stop, so a script can tell a cut-off run from a finished one.
        return !ende.Json.isEmpty() ? ende.Code : summe >= ziel ? 0 : 1;
    }

    // Both text forms print this line before any listing, so it rests on the search alone. If
    // cards are held, a second line says so, since the numbers then count only the solutions that
    // fit them.
    const auto loesungenZeile = [&] {
        aus << (lauf.Angehalten ? TText::tr("Lösungen: mindestens %1 (%2 bis auf Drehung des ganzen Feldes), bis zum "
                                            "Abbruch gefunden")
                                : TText::tr("Lösungen: %1 (%2 bis auf Drehung des ganzen Feldes)"))
                   .arg(anzahl)
                   .arg(bisAufDrehung)
            << '\n';
        if (!keineFestgehalten(aufruf.Fest))
            aus << festgehaltenText(anzahl) << '\n';
    };
    // Prints the counts alone, without cards, seed, field or time. It has to come before the
    // header lines below.
    if (alle && aufruf.NurZaehlen) {
        loesungenZeile();
        aus << Qt::flush;
        return !abbruch.Json.isEmpty() ? abbruch.Code : summe >= ziel ? 0 : 1;
    }
    aus << TText::tr("Karten: %1").arg(quelle->Name) << '\n'
        << TText::tr("Suche: %1%2").arg(suchname(suche), abgebrochenText(abbruch.Text))
        << '\n';
    if (seed)
        aus << TText::tr("Seed: %1").arg(*seed) << '\n';
    aus << TText::tr("Jedes Feld: Karte/Drehung, an den Seiten Figur und K (Kopf) oder F (Fuss)") << '\n'
        << feldText(satz, lagen(feld)) << TText::tr("Tabelpoints: %1 (Ziel %2)").arg(summe).arg(ziel) << '\n';
    if (lauf.Beste >= 0)
        aus << TText::tr("Beste Tabelpoints: %1 (%2)").arg(lauf.Beste).arg(loesungText(lauf.BestesFeld)) << '\n';
    aus << TText::tr("Zeit: %1 s").arg(Uhr::zeitText(lauf.Millisekunden)) << '\n'
        << grossAnfang(zaehlweise(suche)) << QStringLiteral(": ") << maschine.Versuche << '\n';
    // That no solution exists is claimed only for a search that vollstaendig() accepts.
    // Backtracking can run to its end and still miss some, so its text points to the searches that
    // can settle the question.
    if (keineGefunden) {
        aus << TText::tr("Keine Lösung gefunden.") << '\n'
            << (vollstaendig ? TText::tr("Es gibt keine: die Suche hat jede Möglichkeit geprüft.")
                             : TText::tr("Das Backtracking übersieht manche Lösungen; ob es keine gibt, zeigen nur "
                                         "bruteforce und alle."))
            << '\n';
        if (mangel)
            aus << kopfFussHinweis(satz) << '\n';
    }
    TEnde ende = abbruch;
    if (alle) {
        loesungenZeile();
        const TSchwierigkeit s = schwierigkeit(satz);
        // A grade only for a set with exactly one solution up to turning.
        aus << (s.eindeutig() ? TText::tr("Schwierigkeit %1 von 10 (Suchbaum %2 Knoten, %3 Beinahe-Lösungen)").arg(s.Grad)
                              : TText::tr("%1, Suchbaum %2 Knoten, %3 Beinahe-Lösungen").arg(schwierigkeitGrad(s)))
                   .arg(zahl(s.Suchbaum), zahl(s.Beinahe))
            << '\n';
        // Either every solution is searched again and written as found, or the stored ones are
        // printed, with a note if there are more. The second way leaves ende as the search set it.
        if (auflisten) {
            ende = allesAuflisten([&](const TLoesung& l) {
                aus << TText::tr("Lösung %1:").arg(aufgelistet) << '\n' << feldText(satz, l);
            });
            if (!ende.Json.isEmpty())
                aus << TText::tr("Aufführung abgebrochen (%1) nach %2 Lösungen.").arg(ende.Text).arg(aufgelistet) << '\n';
        } else {
            for (std::size_t i = 0; i < loesungen.Liste.size(); ++i)
                aus << TText::tr("Lösung %1:").arg(i + 1) << '\n' << feldText(satz, loesungen.Liste[i]);
            if (loesungen.Mehr)
                aus << TText::tr("Nur die ersten %1 sind aufgeführt; --alle-auflisten führt alle auf.")
                           .arg(loesungen.Liste.size())
                    << '\n';
        }
    }
    aus << Qt::flush;
    return !ende.Json.isEmpty() ? ende.Code : summe >= ziel ? 0 : 1;
}

// Gives one hint for a field. Returns 0 when there is a solution to lead to, also if the field is
// solved already, 1 when there is none and 2 when the cards cannot be read.
int tippen(const TAufruf& aufruf, QTextStream& aus, QTextStream& fehler)
{
    const std::optional<TQuelle> quelle = kartenLesen(aufruf, fehler);
    if (!quelle)
        return 2;
    TLoesung feld;
    // Without a given field the hint starts from card p at place p, unturned, the same start as
    // loesen and vergleichen use.
    for (int32_t p = 0; p < 9; ++p)
        feld[p] = {p, 0};
    if (aufruf.Feld)
        feld = *aufruf.Feld;
    const TTipp t = tipp(quelle->Satz, feld, aufruf.Fest);
    const bool gibtEine = t.Ergebnis == TTipp::Setzen || t.Ergebnis == TTipp::Geloest;
    if (aufruf.Json) {
        const bool setzen = t.Ergebnis == TTipp::Setzen;
        // Card, place and turns mean something only when a card is to be laid. In the other cases
        // they are written as null, so that 0, a valid card and place, is not mistaken for a hint.
        const auto wert = [setzen](int32_t w) { return setzen ? QJsonValue(w) : QJsonValue(QJsonValue::Null); };
        // What the hint says, as a script tells the cases apart.
        const char* const Ergebnisse[] = {"setzen", "geloest", "keine_loesung", "keine_mit_festen"};
        // The places a check calls wrong, against the same solution; none without one.
        QJsonValue falsch(QJsonValue::Null);
        if (gibtEine) {
            QJsonArray plaetze;
            // Falsch holds one bit for each place: the value 5 has bits 0 and 2 set and becomes
            // [0,2]. An empty list means that nothing is wrong, while null means there was no
            // solution to check against.
            for (int32_t p = 0; p < 9; ++p)
                if (t.Falsch >> p & 1)
                    plaetze.append(p);
            falsch = plaetze;
        }
        // Ergebnisse is indexed by the value of t.Ergebnis, so its words must stay in the order of
        // that enumeration. "loesungen" comes from a separate complete search with the same held
        // cards.
        const QJsonObject o{
            {QStringLiteral("format"), formatName("tipp")},
            {QStringLiteral("ergebnis"), QLatin1String(Ergebnisse[t.Ergebnis])},
            {QStringLiteral("karte"), wert(t.Karte)},
            {QStringLiteral("platz"), wert(t.Platz)},
            {QStringLiteral("lage"), wert(t.Drehung)},
            {QStringLiteral("drehungen"), wert(t.Vierteldrehungen)},
            {QStringLiteral("falsch"), falsch},
            {QStringLiteral("loesungen"), static_cast<qint64>(alleLoesungen(quelle->Satz, aufruf.Fest).Anzahl)},
            {QStringLiteral("geloest"), t.Ergebnis == TTipp::Geloest},
        };
        aus << jsonZeile(o);
    } else {
        aus << tippZeile(t) << '\n';
    }
    aus << Qt::flush;
    return gibtEine ? 0 : 1;
}

int raetselErzeugen(const TAufruf& aufruf, QTextStream& aus, QTextStream& fehler)
{
    return raetselErzeugen(aufruf, aus, fehler, false);
}

namespace {

// The set of one seed: generated, or the prescription completed within the
// time limit (10 s unless --zeitlimit); Ctrl+C and SIGTERM stop the search.
TErgaenzung einSatz(const TAufruf& aufruf, const std::optional<TVorgabe>& vorgabe, uint64_t seed)
{
    TErgaenzung e;
    // Without a prescription the set is made from level and seed alone, with no time limit and no
    // check for a signal on the way.
    if (!vorgabe) {
        e.Erzeugt = erzeugen(aufruf.Stufe, seed);
        return e;
    }
    // The deadline is set anew on each call, so in a batch every seed gets the full time and the
    // limit does not cover the batch as a whole.
    const int64_t ende = Uhr::mikro() + vorgabeZeitlimit(aufruf);
    return ergaenzen(*vorgabe, aufruf.Stufe, seed, [ende] { return TSuchmaschine::unterbrochen() || Uhr::mikro() >= ende; });
}

// Why the set of a seed could not be made, on fehler; the exit code.
int ohneSatz(const TAufruf& aufruf, const TErgaenzung& e, QTextStream& fehler)
{
    // The signal is asked first because a search stopped by it also ends without a set, and would
    // otherwise be reported as a prescription that could not be completed.
    if (const int signal = empfangenesSignal()) {
        fehler << TText::tr("Abgebrochen (%1).").arg(signal == SIGTERM ? QStringLiteral("SIGTERM") : TText::tr("Strg+C")) << Qt::endl;
        return 128 + signal;
    }
    fehler << TText::tr("Vorgabe „%1“: %2").arg(TKartensatz::anzeigename(aufruf.Vorgabe),
                                               ergaenzungFehlerText(e, aufruf.Stufe, static_cast<double>(vorgabeZeitlimit(aufruf)) / 1e6))
           << Qt::endl;
    return 1;
}

// Many sets (--anzahl) as files in a folder, each written whole, and the
// index of those written, rewritten whole at most once a second and at the end.
int stapelErzeugen(const TAufruf& aufruf, const std::optional<TVorgabe>& vorgabe, QTextStream& fehler, bool fortschritt)
{
    const QString name = aufruf.Ausgabe;
    const QFileInfo info(name);
    // A file of that name is refused here with a message of its own, before mkpath would fail on
    // it. A folder that exists already is used as it is.
    if (info.exists() && !info.isDir())
        return fehlerMelden(fehler, TText::tr("„%1“ ist kein Ordner; mit --anzahl nimmt --ausgabe einen Ordner.").arg(lesbar(name)));
    if (!QDir().mkpath(name))
        return fehlerMelden(fehler, TText::tr("Der Ordner „%1“ lässt sich nicht anlegen.").arg(lesbar(name)));
    const QDir ordner(name);
    // Room is kept for the seeds that follow: for 100 sets uhrSeed(99) returns at most
    // Hoechsterseed - 99, so the last seed is at most Hoechsterseed itself.
    const uint64_t erster = aufruf.Seed ? *aufruf.Seed : uhrSeed(aufruf.Anzahl - 1);
    // The index is kept whole in memory and grows by one line a set. The order of these columns
    // must match the line put together in the loop.
    QByteArray index = "datei,seed,schwierigkeit,suchbaum,beinahe_loesungen,code\n";
    // False with the message when it cannot be written.
    const auto indexSchreiben = [&](QString& meldung) {
        const QString datei = ordner.filePath(QStringLiteral("index.csv"));
        QString grund;
        // A short write counts as a failure, so a full disk is reported and not taken for a
        // finished index.
        if (ganzSchreiben(datei, [&index](QIODevice& d) { return d.write(index) == index.size(); }, grund))
            return true;
        meldung = TText::tr("Der Index „%1“ kann nicht geschrieben werden (%2).").arg(lesbar(datei), grund);
        return false;
    };
    TFortschrittszeile zeile(fehler);
    int64_t geschrieben = 0, zuletzt = Uhr::mikro();
    int code = 0;
    QString meldung;
    // A signal between two sets ends the loop with code still 0; the last return then supplies 128
    // plus the signal. The sets written until then stay and are entered in the index below.
    for (int32_t i = 0; i < aufruf.Anzahl && code == 0 && !TSuchmaschine::unterbrochen(); ++i) {
        const uint64_t seed = erster + static_cast<uint64_t>(i);
        const TErgaenzung e = einSatz(aufruf, vorgabe, seed);
        if (!e.Erzeugt) {
            if (fortschritt)
                zeile.loeschen();
            code = ohneSatz(aufruf, e, fehler);
            break;
        }
        const QString datei = QStringLiteral("raetsel-%1.json").arg(seed);
        if (!e.Erzeugt->Satz.speichern(ordner.filePath(datei), meldung)) {
            code = 2;
            break;
        }
        const TSchwierigkeit& s = e.Erzeugt->Schwierigkeit;
        // The line is added only after its file was saved, so the index lists no set without a
        // file. The :: reaches the function code, which the local exit code hides.
        index += QStringLiteral("%1,%2,%3,%4,%5,%6\n")
                     .arg(datei)
                     .arg(seed)
                     .arg(s.Grad)
                     .arg(s.Suchbaum)
                     .arg(s.Beinahe)
                     .arg(::code(e.Erzeugt->Satz))
                     .toUtf8();
        ++geschrieben;
        if (Uhr::mikro() - zuletzt >= 1000000) {
            if (!indexSchreiben(meldung)) {
                code = 2;
                break;
            }
            zuletzt = Uhr::mikro();
        }
        if (fortschritt)
            zeile.zeigen(TText::tr("%1 von %2 Rätseln erzeugt").arg(i + 1).arg(aufruf.Anzahl));
    }
    if (fortschritt)
        zeile.loeschen();
    // The index of what was written, also after a fault or a signal.
    QString indexfehler;
    // The index is written first in this condition, so that it happens after every kind of end. A
    // fault already reported with code 2 keeps its own message; any other end gives way to the
    // fault of the index.
    if (!indexSchreiben(indexfehler) && code != 2) {
        meldung = indexfehler;
        code = 2;
    }
    if (code == 2)
        return fehlerMelden(fehler, meldung);
    const int signal = empfangenesSignal();
    // With nothing written there would be no last seed to name. Three sets from seed 7 on are
    // reported as seeds 7 to 9, even if more had been asked for.
    if (!aufruf.Leise && geschrieben > 0)
        fehler << TText::tr("%1 Rätsel erzeugt (%2, Seeds %3 bis %4) in „%5“%6.")
                      .arg(geschrieben)
                      .arg(stufenname(aufruf.Stufe))
                      .arg(erster)
                      .arg(erster + static_cast<uint64_t>(geschrieben - 1))
                      .arg(lesbar(name), signal ? abgebrochenText(signal == SIGTERM ? QStringLiteral("SIGTERM") : TText::tr("Strg+C"))
                                                : QString())
               << Qt::endl;
    return code ? code : signal ? 128 + signal : 0;
}

}  // namespace

int64_t vorgabeZeitlimit(const TAufruf& aufruf)
{
    // A limit of 0 means none was given and becomes 10 s, in microseconds. ohneSatz names the same
    // value in its message, so search and message agree.
    return aufruf.Grenzen.Mikrosekunden > 0 ? aufruf.Grenzen.Mikrosekunden : 10 * 1000000;
}

int raetselErzeugen(const TAufruf& aufruf, QTextStream& aus, QTextStream& fehler, bool fortschritt)
{
    std::optional<TVorgabe> vorgabe;
    if (!aufruf.Vorgabe.isEmpty()) {
        QString meldung;
        // Read once, before any seed is tried, so a faulty prescription ends the call before a
        // folder or a file is made.
        vorgabe = TKartensatz::vorgabeLaden(aufruf.Vorgabe, meldung);
        if (!vorgabe)
            return fehlerMelden(fehler, meldung);
    }
    if (aufruf.Anzahl > 0)
        return stapelErzeugen(aufruf, vorgabe, fehler, fortschritt);
    const uint64_t seed = aufruf.Seed ? *aufruf.Seed : uhrSeed();
    const TErgaenzung ergebnis = einSatz(aufruf, vorgabe, seed);
    if (!ergebnis.Erzeugt)
        return ohneSatz(aufruf, ergebnis, fehler);
    const TErzeugt& e = *ergebnis.Erzeugt;
    if (!aufruf.Ausgabe.isEmpty()) {
        QString meldung;
        if (!e.Satz.speichern(aufruf.Ausgabe, meldung))
            return fehlerMelden(fehler, meldung);
    } else {
        // Standard output receives the set and nothing else. The line about level and seed goes to
        // the error stream, so redirected output remains valid JSON.
        aus << e.Satz.json() << Qt::flush;
    }
    if (!aufruf.Leise)
        fehler << (vorgabe ? TText::tr("Vorgabe ergänzt (%1, Seed %2): Schwierigkeit %3 von 10.")
                           : TText::tr("Neues Rätsel erzeugt (%1, Seed %2): Schwierigkeit %3 von 10."))
                      .arg(stufenname(aufruf.Stufe))
                      .arg(seed)
                      .arg(e.Schwierigkeit.Grad)
               << Qt::endl;
    return 0;
}

int codeAusgeben(const TAufruf& aufruf, QTextStream& aus, QTextStream& fehler)
{
    const std::optional<TQuelle> quelle = kartenLesen(aufruf, fehler);
    if (!quelle)
        return 2;
    // The canonical form is chosen before encoding, so two sets that differ only in the order or
    // turning of their cards print the same code with it, and usually different ones without.
    aus << code(aufruf.Kanonisch ? kanonisch(quelle->Satz) : quelle->Satz) << '\n' << Qt::flush;
    return 0;
}

// Counts the solutions and, if there is more than one up to turning, looks for changes that leave
// just one. Held cards and a starting field play no part here.
int eindeutigAusgeben(const TAufruf& aufruf, QTextStream& aus, QTextStream& fehler)
{
    const std::optional<TQuelle> quelle = kartenLesen(aufruf, fehler);
    if (!quelle)
        return 2;
    const TKartensatz& satz = quelle->Satz;
    const TAlleLoesungen alle = alleLoesungen(satz);
    // Each stage runs only if the one before left the question open: single changes need more than
    // one solution, and the step-by-step way is tried only when no single change is enough. At
    // most one of the two lists is therefore filled.
    const std::vector<TVorschlag> vorschlaege = alle.BisAufDrehung > 1 ? eindeutigMachen(satz, alle) : std::vector<TVorschlag>{};
    const std::vector<TSchritt> schritte =
        alle.BisAufDrehung > 1 && vorschlaege.empty() ? schritteZurEindeutigkeit(satz, alle) : std::vector<TSchritt>{};
    // What the list is, as a script tells the cases apart.
    const QString ergebnis = alle.BisAufDrehung == 0   ? QStringLiteral("keine_loesung")
                             : alle.BisAufDrehung == 1 ? QStringLiteral("eindeutig")
                             : !vorschlaege.empty()    ? QStringLiteral("einzeln")
                             : !schritte.empty()       ? QStringLiteral("schrittweise")
                                                       : QStringLiteral("keine_hilft");
    // 1 means that the set has no solution or that no change helps. A set that is unique already
    // returns 0 just like one with proposals.
    const int rueckgabe = ergebnis == QLatin1String("keine_loesung") || ergebnis == QLatin1String("keine_hilft") ? 1 : 0;
    if (aufruf.Json) {
        const auto kante = [](const TKantenbild& k) { return QJsonArray{k.Figur, QLatin1String(kopfFuss(k.Haelfte))}; };
        // Shared by both kinds of change so that their entries have the same keys. A negative
        // Beruehrung and a missing difficulty become null.
        const auto aenderung = [&](const TAenderung& a, int64_t danach, const std::optional<TSchwierigkeit>& grad) {
            QJsonArray stellen;
            for (const TStelle& st : a.Stellen)
                stellen.append(QJsonObject{{QStringLiteral("karte"), st.Karte},
                                           {QStringLiteral("seite"), st.Seite},
                                           {QStringLiteral("vorher"), kante(satz.Karten[st.Karte][st.Seite])},
                                           {QStringLiteral("nachher"), kante(st.Neu)}});
            return QJsonObject{{QStringLiteral("stellen"), stellen},
                               {QStringLiteral("beruehrung"), a.Beruehrung < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(a.Beruehrung)},
                               {QStringLiteral("loesungen_danach"), static_cast<qint64>(danach)},
                               {QStringLiteral("schwierigkeit"), grad ? QJsonValue(grad->Grad) : QJsonValue(QJsonValue::Null)}};
        };
        QJsonArray liste;
        // The 1 is fixed because a proposal, by its meaning, leaves a single solution up to
        // turning; a step brings its own count of those left.
        for (const TVorschlag& v : vorschlaege)
            liste.append(aenderung(v.Aenderung, 1, v.Schwierigkeit));
        for (const TSchritt& st : schritte)
            liste.append(aenderung(st.Aenderung, st.Loesungen, st.Schwierigkeit));
        const QJsonObject o{
            {QStringLiteral("format"), formatName("eindeutig")},
            {QStringLiteral("karten"), quelle->Json},
            {QStringLiteral("kartensatz"), QJsonDocument::fromJson(satz.json()).object()},
            {QStringLiteral("code"), code(satz)},
            {QStringLiteral("loesungen"), static_cast<qint64>(alle.Anzahl)},
            {QStringLiteral("loesungen_bis_auf_drehung"), static_cast<qint64>(alle.BisAufDrehung)},
            {QStringLiteral("ergebnis"), ergebnis},
            {QStringLiteral("aenderungen"), liste},
        };
        aus << jsonZeile(o) << Qt::flush;
        return rueckgabe;
    }
    aus << TText::tr("Karten: %1").arg(quelle->Name) << '\n'
        << TText::tr("Lösungen: %1 (%2 bis auf Drehung des ganzen Feldes)").arg(alle.Anzahl).arg(alle.BisAufDrehung) << '\n';
    if (alle.BisAufDrehung == 0) {
        aus << TText::tr("Dieses Rätsel hat keine Lösung.") << '\n';
        // The hint can be empty: heads and feet may well pair up in a set that still has no
        // solution.
        if (const QString hinweis = kopfFussHinweis(satz); !hinweis.isEmpty())
            aus << hinweis << '\n';
    } else if (alle.BisAufDrehung == 1) {
        aus << TText::tr("Das Rätsel hat genau eine Lösung.") << '\n';
    } else if (!vorschlaege.empty()) {
        aus << TText::tr("Eindeutig machen: eine Änderung an der ersten Lösung, nach der sie die einzige ist:") << '\n';
        for (std::size_t i = 0; i < vorschlaege.size(); ++i)
            aus << QStringLiteral("%1. ").arg(i + 1) << vorschlagText(satz, vorschlaege[i]) << '\n';
    } else {
        aus << TText::tr("Keine einzelne Änderung macht die erste Lösung zur einzigen.") << '\n';
        if (schritte.empty())
            aus << TText::tr("Auch keine einzelne Änderung verringert die Zahl der Lösungen.") << '\n';
        else
            aus << TText::tr("Schritt für Schritt: die Änderungen, nach denen am wenigsten Lösungen bleiben (bis auf "
                             "Drehung):")
                << '\n';
        for (std::size_t i = 0; i < schritte.size(); ++i)
            aus << QStringLiteral("%1. ").arg(i + 1) << schrittText(satz, schritte[i]) << '\n';
    }
    aus << Qt::flush;
    return rueckgabe;
}

// Runs the searches against each other on the same cards and the same start. The exit code is 0
// even if some of them miss the target; only unreadable cards or a signal change it.
int vergleichen(const TAufruf& aufruf, QTextStream& aus, QTextStream& fehler, bool fortschritt)
{
    const std::optional<TQuelle> quelle = kartenLesen(aufruf, fehler);
    if (!quelle)
        return 2;
    TVergleichsauftrag auftrag;
    auftrag.Satz = quelle->Satz;
    for (int32_t p = 0; p < 9; ++p)
        auftrag.Start[p] = {p, 0};
    if (aufruf.Feld)
        auftrag.Start = *aufruf.Feld;
    auftrag.Ziel = aufruf.Ziel;
    auftrag.Wiederholungen = aufruf.Wiederholungen;
    // As with a batch, the clock's seed leaves room for the runs after the first: five runs use
    // the seed and the four after it.
    auftrag.Seed = aufruf.Seed ? *aufruf.Seed : uhrSeed(auftrag.Wiederholungen - 1);
    // Without a limit from the call, the one TVergleichsauftrag starts with stays in force. The
    // header line further down prints whichever applies.
    if (aufruf.Grenzen.Mikrosekunden > 0)
        auftrag.Zeitlimit = aufruf.Grenzen.Mikrosekunden;

    // Ctrl+C and SIGTERM reach every run through the engine's own check.
    TVergleich vergleich;
    QEventLoop schleife;
    // Connected before starten, so the end of the comparison cannot be missed. The event loop
    // below waits for it and delivers the signals in the meantime.
    QObject::connect(&vergleich, &TVergleich::fertig, &schleife, &QEventLoop::quit);
    int fertig = 0;
    TFortschrittszeile zeile(fehler);
    if (fortschritt)
        QObject::connect(&vergleich, &TVergleich::laufFertig, [&] {
            zeile.zeigen(TText::tr("%1 von %2 Läufen beendet").arg(++fertig).arg(vergleich.laeufe().size()));
        });
    vergleich.starten(auftrag);
    schleife.exec();
    if (fortschritt)
        zeile.loeschen();

    const int signal = empfangenesSignal();
    const QString abbruch = signal == SIGTERM ? QStringLiteral("sigterm") : signal ? QStringLiteral("sigint") : QString();
    const std::vector<TVergleichslauf>& laeufe = vergleich.laeufe();
    // CSV goes before JSON if both are set, and it carries no mark of a stop; then only the exit
    // code shows it.
    if (aufruf.Csv) {
        aus << vergleichCsv(laeufe);
    } else if (aufruf.Json) {
        QJsonObject o = vergleichJson(auftrag, laeufe, abbruch);
        o.insert(QStringLiteral("format"), formatName("vergleichen"));
        o.insert(QStringLiteral("karten"), quelle->Json);
        aus << jsonZeile(o);
    } else {
        aus << TText::tr("Karten: %1").arg(quelle->Name) << '\n'
            << TText::tr("Vergleich der Suchen%1")
                   .arg(abgebrochenText(!signal ? QString() : signal == SIGTERM ? QStringLiteral("SIGTERM") : TText::tr("Strg+C")))
            << '\n'
            << (auftrag.Wiederholungen == 1
                    ? TText::tr("Ziel der Zufallssuchen: %1 Tabelpoints, je 1 Lauf mit dem Seed %2").arg(auftrag.Ziel).arg(auftrag.Seed)
                    : TText::tr("Ziel der Zufallssuchen: %1 Tabelpoints, je %2 Läufe mit den Seeds %3 bis %4")
                          .arg(auftrag.Ziel)
                          .arg(auftrag.Wiederholungen)
                          .arg(auftrag.Seed)
                          .arg(auftrag.Seed + static_cast<uint64_t>(auftrag.Wiederholungen - 1)))
            << '\n' << TText::tr("Zeitlimit je Lauf: %1").arg(sekundenText(auftrag.Zeitlimit)) << "\n\n";
        // Columns as wide as their widest cell.
        std::vector<QStringList> zeilen = vergleichTabelle(laeufe);
        // The headings are added before the widths are measured, so a heading longer than all its
        // values still widens its column.
        zeilen.insert(zeilen.begin(), vergleichSpalten());
        std::vector<qsizetype> breiten(zeilen.front().size(), 0);
        for (const QStringList& z : zeilen)
            for (qsizetype i = 0; i < z.size(); ++i)
                breiten[i] = std::max(breiten[i], z[i].size());
        for (const QStringList& z : zeilen) {
            QString zeile;
            // Each cell is filled up to its column's width and followed by two blanks; trimmed()
            // then removes those left over at the end of the line.
            for (qsizetype i = 0; i < z.size(); ++i)
                zeile += z[i].leftJustified(breiten[i]) + QStringLiteral("  ");
            aus << zeile.trimmed() << '\n';
        }
    }
    aus << Qt::flush;
    return signal ? 128 + signal : 0;
}
