// Program start: the command line, then a run without a window on a core
// application (no display, no platform plugin, no fonts) or the main window,
// each in the language of --sprache.
#include "mAusgabe.h"
#include "mCodetext.h"
#include "mDateiname.h"
#include "mKommandozeile.h"
#include "mOhneFenster.h"
#include "mOplin.h"
#include "mSignale.h"
#include "mSprache.h"
#include "mStandardkanaele.h"
#include "mStart.h"

#include <QApplication>

#include <memory>
#include <optional>

#include <unistd.h>

namespace {

// The language of --sprache, with the application object alive: the
// translator needs one. The call was read before; a fault is read once more,
// so that its message comes in the language chosen before the fault.
void spracheAnwenden(TAufruf& aufruf, const QStringList& argumente)
{
    if (!aufruf.Sprache)
        return;
    spracheSetzen(*aufruf.Sprache);
    if (aufruf.Art == TAufruf::TArt::Fehler)
        aufruf = auswerten(argumente);
}

int fenster(int argc, char** argv, const TAufruf& aufruf, QTextStream& fehler)
{
    // Without a display Qt would abort with its own English message. The
    // message is made first, on an application object of its own (the
    // translators need one), for the net below too.
    const QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    const bool moeglich = fensterMoeglich(umgebung, aufruf.Plattform, aufruf.Anzeige);
    QString meldung;
    {
        const QCoreApplication vorab(argc, argv);
        if (aufruf.Sprache)
            spracheSetzen(*aufruf.Sprache);
        QTextStream text(&meldung);
        QString kartenfehler;
        if (!moeglich && !aufruf.Karten.isEmpty() && !kartenangabeLaden(aufruf.Karten, kartenfehler))
            text << kartenfehler << '\n';
        fehlerMelden(text, ohneAnzeigeText(versuchtText(umgebung, aufruf.Plattform, aufruf.Anzeige)));
    }
    if (!moeglich) {
        fehler << meldung;
        return 2;
    }
    laufzeitordnerAnlegen();  // else Qt warns on standard error outside a desktop session
    std::optional<TFensterstart> netz(std::in_place, meldung);
    QApplication app(argc, argv);
    netz.reset();
    QApplication::setApplicationName(QStringLiteral("Oplin Puzzle"));
    QApplication::setApplicationDisplayName(QStringLiteral("Oplin Puzzle"));
    QApplication::setApplicationVersion(QLatin1String(Programmversion));
    QApplication::setDesktopFileName(QStringLiteral("oplin"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/bilder/icon.png")));
    spracheSetzen(TSprache::Deutsch);  // Qt's dialogs too, whatever the system's language
    TOplin oplin;
    if (!aufruf.OhneEinstellungen)
        oplin.einstellungenVerwenden(TEinstellungen::programm());
    // The command line's choice wins over the remembered one, and is remembered as the menu's is.
    if (aufruf.Sprache)
        oplin.spracheWaehlen(*aufruf.Sprache);
    if (aufruf.Zuschauen > 0)
        oplin.zuschauen(true, aufruf.Zuschauen);
    oplin.show();
    if (!aufruf.Karten.isEmpty())
        oplin.kartenLaden(aufruf.Karten);  // a bad file: the message, and the built-in cards stay
    return app.exec();
}

}  // namespace

int main(int argc, char** argv)
{
    standardkanaeleSichern();
    signaleUebernehmen();
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << ausBytes(argv[i]);  // a file's name keeps its bytes
    TAufruf aufruf = auswerten(argumente);
    const bool suche = aufruf.Art == TAufruf::TArt::Loesen || aufruf.Art == TAufruf::TArt::Tipp
                       || aufruf.Art == TAufruf::TArt::Vergleichen || aufruf.Art == TAufruf::TArt::Erzeugen;
    if (!suche)
        signaleZurueckgeben();  // they end these calls as they end any program
    if (aufruf.Art == TAufruf::TArt::Fenster) {
        QTextStream fehler(stderr);
        return fenster(argc, argv, aufruf, fehler);
    }
    // The application object of the call. The help, the version and a fault
    // are only text: they stay without one (fast) unless a translation needs it.
    const bool nurText = aufruf.Art == TAufruf::TArt::Fehler || aufruf.Art == TAufruf::TArt::Hilfe
                         || aufruf.Art == TAufruf::TArt::HilfeMitQt || aufruf.Art == TAufruf::TArt::Version;
    std::unique_ptr<QCoreApplication> app;
    if (aufruf.Art == TAufruf::TArt::Pdf) {
        // Text needs fonts, and fonts a GUI application: one that shows nothing needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        laufzeitordnerAnlegen();
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else if (!nurText || aufruf.Sprache == TSprache::Englisch) {
        laufzeitordnerAnlegen();  // else Qt may warn on standard error without a desktop session
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    if (app)
        spracheAnwenden(aufruf, argumente);
    QTextStream fehler(stderr);
    TAusgabe ausgabe(STDOUT_FILENO);
    QTextStream aus(&ausgabe);
    int code = 0;
    switch (aufruf.Art) {
    case TAufruf::TArt::Fehler:
        return fehlerMelden(fehler, aufruf.Text);
    case TAufruf::TArt::Fenster:
        break;
    case TAufruf::TArt::Hilfe:
    case TAufruf::TArt::HilfeMitQt:
        aus << hilfeText(aufruf.Art == TAufruf::TArt::HilfeMitQt);
        break;
    case TAufruf::TArt::Version:
        aus << "oplin " << Programmversion << '\n';
        break;
    case TAufruf::TArt::Pdf:
        code = pdfErstellen(aufruf, aus, fehler);
        break;
    case TAufruf::TArt::Code:
        code = codeAusgeben(aufruf, aus, fehler);
        break;
    case TAufruf::TArt::Eindeutig:
        code = eindeutigAusgeben(aufruf, aus, fehler);
        break;
    case TAufruf::TArt::Loesen:
    case TAufruf::TArt::Tipp:
    case TAufruf::TArt::Vergleichen:
    case TAufruf::TArt::Erzeugen: {
        // The first signal stops the search only (signaleUebernehmen).
        if (aufruf.Art == TAufruf::TArt::Loesen)
            code = loesen(aufruf, aus, fehler, isatty(STDERR_FILENO) && !aufruf.Leise);  // progress only for a person watching
        else if (aufruf.Art == TAufruf::TArt::Tipp)
            code = tippen(aufruf, aus, fehler);
        else if (aufruf.Art == TAufruf::TArt::Vergleichen)
            code = vergleichen(aufruf, aus, fehler, isatty(STDERR_FILENO) && !aufruf.Leise);
        else
            code = raetselErzeugen(aufruf, aus, fehler, isatty(STDERR_FILENO) && !aufruf.Leise);
        aus.flush();
        break;
    }
    }
    aus.flush();
    if (ausgabe.fehler() != 0) {
        // The call was right, only its output failed: no advice on the options.
        fehler << ausgabe.fehlerText() << Qt::endl;
        return 2;
    }
    return code;
}
