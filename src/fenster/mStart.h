// The window's start: whether the window can open at all, and what the
// program says when it cannot.
#pragma once

#include <QProcessEnvironment>
#include <QString>

// Whether the window can open, asked before Qt would abort without a display.
// The platforms Qt tries are those of the option -platform, else of
// QT_QPA_PLATFORM (a list separated by ";", each maybe with ":options"),
// else X11 or Wayland. X11 needs a display (the option -display, else
// DISPLAY) whose server answers on its socket where it is local; Wayland
// needs WAYLAND_DISPLAY or the socket "wayland-0" in XDG_RUNTIME_DIR. Any
// other platform (offscreen, eglfs …) needs no display.
bool fensterMoeglich(const QProcessEnvironment& umgebung, const QString& plattform = {}, const QString& anzeige = {});

// What Qt tries for the window, as the message names it: "xcb mit der Anzeige
// „:0“", "wayland mit dem Socket „wayland-0“", "die Plattform „eglfs“".
QString versuchtText(const QProcessEnvironment& umgebung, const QString& plattform = {}, const QString& anzeige = {});

// What the program says when the window cannot open, naming what was tried
// (versuchtText), in the program's language.
QString ohneAnzeigeText(const QString& versucht);

// A net while the window's application object is made, for what
// fensterMoeglich cannot see (a display that does not answer after all, a
// platform plugin that is missing or fails to start): Qt would print its
// own English text and abort with a core dump. While it lives, Qt's
// messages are held back; a fatal one prints meldung on standard error and
// ends the program with 2. When it ends, the messages held back are printed.
class TFensterstart {
public:
    explicit TFensterstart(const QString& meldung);
    ~TFensterstart();
    TFensterstart(const TFensterstart&) = delete;
    TFensterstart& operator=(const TFensterstart&) = delete;
};
