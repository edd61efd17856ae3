// The program in its surroundings: where the log pictures are found, Qt's
// dialogs in German, long log lines, whether the window can open, and a
// quiet standard error without a desktop session.
#include "mLogbild.h"
#include "mOplin.h"
#include "mSprache.h"
#include "mLaufzeitordner.h"
#include "mStart.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What a folder holds as LogIn.bmp: nothing (""), a file that is no picture
// ("kaputt"), or a picture of the named colour.
void legeBild(const QString& ordner, const QString& inhalt)
{
    if (inhalt.isEmpty())
        return;
    QDir().mkpath(ordner);
    const QString pfad = ordner + QStringLiteral("/LogIn.bmp");
    if (inhalt == QStringLiteral("kaputt")) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kein Bild");
        return;
    }
    QImage bild(38, 28, QImage::Format_RGB32);
    bild.fill(QColor(inhalt));
    ASSERT_TRUE(bild.save(pfad, "BMP"));
}

TEST(Logbild, OrteInIhrerReihenfolge)
{
    QTemporaryDir wurzel;
    const QString w = wurzel.path();
    QDir().mkpath(w + "/bau/x/assets");
    // The window's program lies in libexec/oplin of the installation.
    EXPECT_EQ(logBildOrte(w + "/arbeit", w + "/usr/libexec/oplin"), QStringList({w + "/arbeit", w + "/usr/share/oplin"}));
    EXPECT_EQ(logBildOrte(w + "/arbeit/", w + "/bau/x"), QStringList({w + "/arbeit", w + "/share/oplin", w + "/bau/x/assets"}));
    EXPECT_EQ(logBildOrte(w + "/usr/share/oplin", w + "/usr/libexec/oplin"), QStringList({w + "/usr/share/oplin"}));
}

TEST(Logbild, DasErsteBildDasSichLadenLaesst)
{
    const struct {
        const char* arbeit;
        const char* daten;
        const char* bau;
        const char* erwartet;  // empty: none loads
    } faelle[] = {
        {"red", "green", "blue", "red"},
        {"", "green", "blue", "green"},
        {"", "", "blue", "blue"},
        {"kaputt", "green", "", "green"},
        {"kaputt", "kaputt", "", ""},
        {"", "", "", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.arbeit) + "/" + f.daten + "/" + f.bau);
        QTemporaryDir wurzel;
        const QStringList orte{wurzel.filePath("arbeit"), wurzel.filePath("share/oplin"), wurzel.filePath("bau/assets")};
        legeBild(orte[0], QString::fromLatin1(f.arbeit));
        legeBild(orte[1], QString::fromLatin1(f.daten));
        legeBild(orte[2], QString::fromLatin1(f.bau));
        const QImage bild = sucheLogBild(QStringLiteral("LogIn.bmp"), orte).pixmap(QSize(38, 28)).toImage();
        ASSERT_EQ(bild.isNull(), !*f.erwartet);
        if (*f.erwartet) {
            EXPECT_EQ(bild.pixel(5, 5), QColor(QString::fromLatin1(f.erwartet)).rgb());
        }
    }
}

TEST(Logbild, MeldungNenntJedenOrt)
{
    QTemporaryDir arbeit;
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(arbeit.path());
    {
        TOplin o;
        o.imPfeilClick();
        const auto boxen = o.findChildren<QMessageBox*>();
        ASSERT_EQ(boxen.size(), 1);
        const QString text = boxen.front()->text();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Das Bild „LogIn.bmp“ konnte nicht geladen werden (gesucht in „")));
        for (const QString& ort : logBildOrte())
            EXPECT_TRUE(text.contains(QStringLiteral("„") + ort + QStringLiteral("“"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../../share/oplin")));
    }
    QDir::setCurrent(vorher);
}

// The texts of the buttons of a dialog box, in their order, without accelerator marks.
QStringList knopftexte(const QDialogButtonBox* kasten)
{
    QStringList texte;
    for (const QAbstractButton* k : kasten->buttons())
        texte << k->text().remove(QLatin1Char('&'));
    texte.sort();
    return texte;
}

// Qt's own dialogs speak German with its translations installed, as in the
// program; the command line's texts stay those of the program.
TEST(Deutsch, DateidialogUndMeldungsfenster)
{
    ASSERT_TRUE(spracheSetzen(TSprache::Deutsch)) << "qtbase_de missing in " << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();

    QFileDialog dialog(nullptr, QStringLiteral("Karten laden"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    QStringList beschriftungen;
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        beschriftungen << l->text();
    const auto* kasten = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(kasten, nullptr);
    beschriftungen.sort();
    EXPECT_EQ(beschriftungen, QStringList({"Datei&name:", "Dateien des Typs:", "Suchen in:"}));
    EXPECT_EQ(knopftexte(kasten), QStringList({"Abbrechen", "Öffnen"}));

    QMessageBox meldung(QMessageBox::Critical, QStringLiteral("Oplin Puzzle"), QStringLiteral("Text"),
                        QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(knopftexte(meldung.findChild<QDialogButtonBox*>()), QStringList({"Abbrechen", "Ja", "Nein", "OK"}));
}

// A line wider than the log is whole in its tool tip and in the list, which
// then scrolls sideways; the short lines after it do not narrow it again.
TEST(Log, LangeZeileGanzAlsTooltipUndSeitlichRollbar)
{
    TOplin o;
    o.imPfeilClick();  // folded out: the log is on the screen
    const QString lang = QStringLiteral("Karten geladen aus „/home/jemand/spiele/puzzles/pflanzen/sommer/zweiter-satz.json“");
    o.logge(lang);
    o.logge(QStringLiteral("kurz"));
    QCoreApplication::processEvents();
    QListWidgetItem* zeile = o.lbLog->item(o.lbLog->count() - 2);
    ASSERT_EQ(zeile->text(), lang);
    EXPECT_EQ(zeile->toolTip(), lang);
    EXPECT_EQ(o.lbLog->item(o.lbLog->count() - 1)->toolTip(), QStringLiteral("kurz"));
    const int textbreite = o.lbLog->fontMetrics().horizontalAdvance(lang);
    EXPECT_GT(textbreite, o.lbLog->viewport()->width());
    EXPECT_GE(o.lbLog->visualItemRect(zeile).width(), textbreite);
    EXPECT_EQ(o.lbLog->visualItemRect(zeile).height(), o.lbLog->visualItemRect(o.lbLog->item(0)).height());
    EXPECT_GT(o.lbLog->horizontalScrollBar()->maximum(), 0);
}

// A private folder is made once and used again; a folder open to others is not used.
TEST(Laufzeitordner, PrivatAngelegtUndNurSoBenutzt)
{
    QTemporaryDir basis;
    const QByteArray vorher = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    const QString ordner = laufzeitordnerAnlegen(basis.path());
    ASSERT_FALSE(ordner.isEmpty());
    EXPECT_TRUE(ordner.startsWith(basis.path()));
    EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR"), ordner);
    EXPECT_EQ(QFileInfo(ordner).permissions() & 0x7777, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                            | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    EXPECT_TRUE(laufzeitordnerAnlegen(basis.path()).isEmpty());  // set now: left alone

    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(laufzeitordnerAnlegen(basis.path()), ordner);
    qunsetenv("XDG_RUNTIME_DIR");
    chmod(QFile::encodeName(ordner).constData(), 0755);
    EXPECT_TRUE(laufzeitordnerAnlegen(basis.path()).isEmpty());
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"));
    qputenv("XDG_RUNTIME_DIR", vorher);
    if (vorher.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
}

// An X server's socket in the abstract namespace, as Xorg and Xvfb listen:
// the display number is free while the object lives.
struct Xsocket {
    int s = -1;
    int nummer = -1;
    Xsocket()
    {
        for (int n = 4700 + getpid() % 200; n < 5900 && nummer < 0; ++n) {
            s = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            const QByteArray pfad = QByteArray(1, '\0') + "/tmp/.X11-unix/X" + QByteArray::number(n);
            memcpy(a.sun_path, pfad.constData(), static_cast<size_t>(pfad.size()));
            if (bind(s, reinterpret_cast<sockaddr*>(&a), static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + pfad.size())) == 0
                && listen(s, 4) == 0)
                nummer = n;
            else
                close(s);
        }
    }
    ~Xsocket() { close(s); }
};

// Whether the window can open, from the platform Qt will take and its display.
TEST(Anzeige, FensterMoeglich)
{
    const Xsocket x;
    ASSERT_GE(x.nummer, 0);
    const QString da = QStringLiteral(":%1").arg(x.nummer), fehlt = QStringLiteral(":%1.0").arg(x.nummer + 1);
    QTemporaryDir laufzeit;
    QFile(laufzeit.filePath(QStringLiteral("wayland-0"))).open(QIODevice::WriteOnly);
    const struct {
        QStringList umgebung;
        const char* plattform;
        QString anzeige;
        bool moeglich;
    } faelle[] = {
        {{}, "", {}, false},
        {{"DISPLAY=" + da}, "", {}, true},
        {{"DISPLAY=" + da + ".0"}, "", {}, true},
        {{"DISPLAY=unix" + da}, "", {}, true},
        {{"DISPLAY=" + fehlt}, "", {}, false},      // nobody answers there
        {{"DISPLAY=rechner:0"}, "", {}, true},      // another host: not checked
        {{"DISPLAY=kaputt"}, "", {}, false},
        {{"WAYLAND_DISPLAY=wayland-1"}, "", {}, true},
        {{"XDG_RUNTIME_DIR=" + laufzeit.path()}, "", {}, true},
        {{"XDG_RUNTIME_DIR=/nonexistent"}, "", {}, false},
        {{"QT_QPA_PLATFORM=offscreen"}, "", {}, true},
        {{"QT_QPA_PLATFORM=offscreen:configfile=x.json"}, "", {}, true},
        {{"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY=wayland-1"}, "", {}, false},
        {{"QT_QPA_PLATFORM=wayland", "DISPLAY=" + da}, "", {}, false},
        {{"QT_QPA_PLATFORM=wayland;xcb", "DISPLAY=" + da}, "", {}, true},
        {{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + da}, "", {}, true},
        {{"QT_QPA_PLATFORM=offscreen"}, "xcb", {}, false},  // -platform before the variable
        {{"QT_QPA_PLATFORM=xcb"}, "minimal", {}, true},
        {{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + fehlt}, "", da, true},  // -display before DISPLAY
        {{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + da}, "", fehlt, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE((f.umgebung.join(QLatin1Char(' ')) + " -platform " + f.plattform + " -display " + f.anzeige).toStdString());
        QProcessEnvironment umgebung;
        for (const QString& wert : f.umgebung)
            umgebung.insert(wert.section(QLatin1Char('='), 0, 0), wert.section(QLatin1Char('='), 1));
        EXPECT_EQ(fensterMoeglich(umgebung, QString::fromUtf8(f.plattform), f.anzeige), f.moeglich);
    }
}

// The program without a window, a display or a runtime folder, started from an
// unrelated folder: standard error stays empty on success.
TEST(Programm, OhneFensterBleibtDieFehlerausgabeLeer)
{
    QTemporaryDir tmp;
    const QStringList laeufe[] = {{"--loesen", "backtracking"}, {"--version"}, {"--help"}, {"--help-all"},
                                  {"--tipp"}, {"--loesen", "alle", "--json"}};
    for (const QStringList& argumente : laeufe) {
        SCOPED_TRACE(argumente.join(' ').toStdString());
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
            umgebung.remove(QString::fromLatin1(name));
        umgebung.insert(QStringLiteral("TMPDIR"), tmp.path());  // its runtime folder goes there
        p.setProcessEnvironment(umgebung);
        p.setWorkingDirectory(tmp.path());
        p.start(QStringLiteral(OPLIN_PROGRAMM), argumente);
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_FALSE(p.readAllStandardOutput().isEmpty());
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()), QString());
    }
}
}  // namespace
