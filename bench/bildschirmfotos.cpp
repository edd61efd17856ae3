// Not a benchmark: makes the README's pictures of the race and of the
// comparison (docs/wettlauf.png, docs/vergleich.png with its second chart in
// docs/vergleich-bestverlauf.png and its third in docs/suchbaum.png), of the
// card editor (docs/karteneditor.png) and of a
// held watched run with its steps' lines (docs/schritte.png) on Qt's
// offscreen platform, from the main window's starting field and fixed seeds. The README's pictures were made
// on a screen of 1600 x 1000 (QT_QPA_PLATFORM=offscreen:configfile=… with
// such a screen).
// Usage: bildschirmfotos ORDNER [de|en]
#include "mKartenEditor.h"
#include "mOplin.h"
#include "mSprache.h"
#include "mVergleichsfenster.h"
#include "mWettlauf.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

void warten(int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::optional<TSprache> sprache = argc == 3 ? spracheAusKuerzel(QString::fromLatin1(argv[2])) : TSprache::Deutsch;
    if (argc < 2 || argc > 3 || !sprache) {
        std::fprintf(stderr, "Aufruf: bildschirmfotos ORDNER [de|en]\n");
        return 2;
    }
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    TOplin o;
    o.spracheWaehlen(*sprache);
    o.show();

    // The race at 100 steps a second, two seconds in.
    o.miWettlauf->trigger();
    auto* wettlauf = o.findChild<TWettlauf*>();
    wettlauf->edSeed->setText(QStringLiteral("7"));
    wettlauf->cbTempo->setCurrentIndex(wettlauf->cbTempo->findData(100));
    wettlauf->btStart->click();
    warten(2000);
    wettlauf->btPause->click();
    warten(100);
    bool gut = wettlauf->grab().save(ordner + QStringLiteral("/wettlauf.png"));
    wettlauf->close();

    // The comparison: five runs of each random search, a second at most each.
    o.miVergleichen->trigger();
    auto* vergleich = o.findChild<TVergleichsfenster*>();
    vergleich->edSeed->setText(QStringLiteral("7"));
    vergleich->seZeitlimit->setValue(1);
    vergleich->seZiel->setValue(30);
    QSignalSpy fertig(&vergleich->Vergleich, &TVergleich::fertig);
    vergleich->btStart->click();
    fertig.wait(120000);
    warten(200);
    gut = vergleich->grab().save(ordner + QStringLiteral("/vergleich.png")) && gut;
    vergleich->Diagramme->setCurrentIndex(1);
    warten(100);
    gut = vergleich->grab().save(ordner + QStringLiteral("/vergleich-bestverlauf.png")) && gut;
    vergleich->Diagramme->setCurrentIndex(2);
    warten(100);
    gut = vergleich->Diagramme->grab().save(ordner + QStringLiteral("/suchbaum.png")) && gut;
    vergleich->close();

    // The card editor on the built-in set, with the search trees beside the difficulty.
    o.miKartenBearbeiten->trigger();
    auto* editor = o.findChild<TKartenEditor*>();
    warten(200);
    gut = editor->grab().save(ordner + QStringLiteral("/karteneditor.png")) && gut;
    editor->close();

    // Watching the backtracking at 10 steps a second, held after 60 steps and
    // three steps back, with the panel of the steps' lines folded out.
    o.cbAlgorithmus->setCurrentIndex(1);
    o.zuschauen(true, 10);
    o.miSchritte->trigger();
    int schritte = 0;
    o.Maschine.Zeigen = [&o, &schritte, &gut, ordner, zeigen = o.Maschine.Zeigen](uint32_t positionen) {
        zeigen(positionen);
        if (++schritte == 60)
            QTimer::singleShot(0, &o, [&o, &gut, ordner] {
                o.miAnhalten->trigger();
                for (int i = 0; i < 3; ++i)
                    o.miSchrittZurueck->trigger();
                warten(200);
                gut = o.grab().save(ordner + QStringLiteral("/schritte.png")) && gut;
                o.btStarten->click();
            });
    };
    o.btStarten->click();
    return gut ? 0 : 1;
}
