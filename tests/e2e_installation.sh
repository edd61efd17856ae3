#!/usr/bin/env bash
# End-to-end test of the installation: cmake --install into a temporary
# prefix puts every file in its place, the desktop entry is valid and names
# the installed program and the pictures' folder, and the program started
# from that folder on its own virtual X server folds the log panel out with
# the installed picture and without an error message.
# Usage: e2e_installation.sh <cmake> <build directory>
set -euo pipefail

cmake=${1:?path of cmake}
build=$(realpath "${2:?build directory}")
e2e_name=e2e_installation
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

werkzeuge_pruefen desktop-file-validate Xvfb xdotool import convert compare

# --- the files of an install into a prefix of its own
prefix=$arbeit/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$arbeit/install.log" || fehler "cmake --install failed: $(cat "$arbeit/install.log")"
for datei in bin/oplin libexec/oplin/oplin-fenster libexec/oplin/oplin-pdf share/applications/oplin.desktop share/icons/hicolor/32x32/apps/oplin.png \
    share/icons/hicolor/256x256/apps/oplin.png share/man/man1/oplin.1.gz share/man/de/man1/oplin.1.gz \
    share/metainfo/oplin.metainfo.xml share/bash-completion/completions/oplin share/zsh/vendor-completions/_oplin \
    share/oplin/LogIn.bmp share/oplin/LogOut.bmp share/oplin/LogIn@2x.bmp share/oplin/LogOut@3x.bmp \
    share/oplin/karten/standard.json share/oplin/karten/zweiter.json share/oplin/karten/unloesbar.json; do
    [[ -f $prefix/$datei ]] || fehler "not installed: $datei"
done
for programm in bin/oplin libexec/oplin/oplin-fenster libexec/oplin/oplin-pdf; do
    [[ -x $prefix/$programm ]] || fehler "$programm is not executable"
done

eintrag=$prefix/share/applications/oplin.desktop
desktop-file-validate "$eintrag" || fehler "desktop-file-validate rejects $eintrag: $(cat "$eintrag")"
wert() { sed -n "s/^$1=//p" "$eintrag"; }
[[ $(wert Path) == "$prefix/share/oplin" ]] || fehler "Path= is \"$(wert Path)\", not the pictures' folder $prefix/share/oplin"
[[ $(wert Exec) == "$prefix/bin/oplin" ]] || fehler "Exec= is \"$(wert Exec)\", not $prefix/bin/oplin"

# A staged install (DESTDIR) names the final places, not the staging folder.
DESTDIR=$arbeit/stufe "$cmake" --install "$build" --prefix /usr >"$arbeit/install.log" || fehler "staged install failed"
grep -qx 'Path=/usr/share/oplin' "$arbeit/stufe/usr/share/applications/oplin.desktop" ||
    fehler "staged entry: $(cat "$arbeit/stufe/usr/share/applications/oplin.desktop")"

# --- the installed program as the launcher starts it
xvfb_starten
programm_starten "$(wert Path)" "$(wert Exec)"
warte "the main window (class \"Oplin Puzzle\") to appear" fenster_gezeigt
warte "the window's position" client_suchen

log_ausklappen_pruefen "$prefix/share/oplin/LogIn.bmp"

kill -0 "$programm_pid" 2>/dev/null || fehler "the program is no longer running"
echo "e2e_installation: installed files, valid entry, log panel folded out from $(wert Path) (display $DISPLAY)"
