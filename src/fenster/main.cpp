// The start of oplin-fenster, to which oplin hands every call that opens
// the window: the call read again, a word instead of Qt's abort where no
// display answers, then the main window in the language of --sprache (or the
// one remembered) with the settings and the card file of the call.
#include "mCodetext.h"
#include "mKommandozeile.h"
#include "mLaufzeitordner.h"
#include "mOplin.h"
#include "mProgrammstart.h"
#include "mSprache.h"
#include "mStandardkanaele.h"
#include "mStart.h"

#include <QApplication>

#include <memory>
#include <optional>

namespace {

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
    const std::unique_ptr<TOplin> oplin =
        TOplin::oeffnen(aufruf.OhneEinstellungen ? nullptr : TEinstellungen::programm(), aufruf.Sprache);
    if (aufruf.Zuschauen > 0)
        oplin->zuschauen(true, aufruf.Zuschauen);
    oplin->show();
    if (!aufruf.Karten.isEmpty())
        oplin->kartenLaden(aufruf.Karten);  // a bad file: the message, and the built-in cards stay
    return app.exec();
}

}  // namespace

int main(int argc, char** argv)
{
    standardkanaeleSichern();
    const QStringList argumente = argumenteAus(argc, argv);
    TAufruf aufruf = auswerten(argumente);
    QTextStream fehler(stderr);
    if (aufruf.Art == TAufruf::TArt::Fenster)
        return fenster(argc, argv, aufruf, fehler);
    // Started by hand with a call that is not the window's.
    const QCoreApplication app(argc, argv);
    spracheAnwenden(aufruf, argumente);
    return fehlerMelden(fehler, aufruf.Art == TAufruf::TArt::Fehler
                                    ? aufruf.Text
                                    : QCoreApplication::translate("Start", "„oplin-fenster“ öffnet nur das Fenster; alles andere kann „oplin“."));
}
