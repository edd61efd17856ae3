#!/usr/bin/env bash
# End-to-end test: the real program as a screen reader sees it. On a virtual
# X server of its own, in a D-Bus session of its own with the AT-SPI bus,
# e2e_zugang.py reads the program's accessible tree (every control named, the
# nine cells saying what lies on the field) and plays a generated puzzle to
# the end with the keyboard alone, hints included, until it hears "gelöst";
# then the same in English.
# Usage: e2e_zugang.sh <path of the oplin program>
set -euo pipefail

programm=$(realpath "${1:?path of the oplin program}")
hier=$(cd "$(dirname "$0")" && pwd)
assets=$(cd "$hier/../assets" && pwd)
e2e_name=e2e_zugang
# shellcheck source=e2e_lib.sh
source "$hier/e2e_lib.sh"

werkzeuge_pruefen Xvfb xdotool dbus-run-session
# The AT-SPI bus (at-spi2-core) and Debian's own Python with pyatspi
# (python3-pyatspi), whatever other python3 comes first on the PATH.
for noetig in /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    [[ -x $noetig ]] || { echo "$e2e_name: $noetig is missing (see scripts/lib/pakete.sh); skipped"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "$e2e_name: python3-pyatspi is missing (see scripts/lib/pakete.sh); skipped"; exit 77; }
xvfb_starten

# A puzzle of its own, the same on every machine.
"$programm" --erzeugen --schwierigkeit mittel --seed 581252 --ausgabe "$arbeit/raetsel.json" --leise
# The log pictures in the working directory, so the window starts as installed.
cp "$assets"/LogIn.bmp "$assets"/LogOut.bmp "$arbeit/"

for sprache in de en; do
    # dbus-run-session ends the session's bus, the AT-SPI bus it started and
    # whatever else it started when the script is done.
    dbus-run-session -- /usr/bin/python3 "$hier/e2e_zugang.py" "$programm" "$arbeit/raetsel.json" "$sprache" "$arbeit" ||
        fehler "the program as a screen reader sees it, in $sprache (above)"
done
echo "$e2e_name: passed"
