#!/usr/bin/env bash
# End-to-end test: the real program on its own virtual X server; a mouse drag
# from position 0 to position 8 must swap the two cards and move the selection.
# Usage: e2e_tauschen.sh <path of the oplin program>
set -euo pipefail

programm=$(realpath "${1:?path of the oplin program}")
assets=$(cd "$(dirname "$0")/../assets" && pwd)
frist=${OPLIN_E2E_FRIST:-90}  # seconds per wait; the sanitizer build starts slowly

for werkzeug in Xvfb xdotool import convert; do
    if ! command -v "$werkzeug" >/dev/null; then
        echo "e2e_tauschen: $werkzeug is missing (packages xvfb, xdotool, imagemagick); skipped"
        exit 77  # ctest: skipped
    fi
done

arbeit=$(mktemp -d)
xvfb_pid=
programm_pid=
befund=  # the last reading of the field, for the failure message
aufraeumen() {
    local pid
    for pid in $programm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$arbeit"
}
trap aufraeumen EXIT
trap 'exit 1' INT TERM

fehler() {
    echo "e2e_tauschen: FAILED: $*" >&2
    [[ -z $befund ]] || echo "--- last seen: $befund" >&2
    if [[ -s $arbeit/programm.log ]]; then
        echo "--- output of the program:" >&2
        cat "$arbeit/programm.log" >&2
    fi
    if [[ -f $arbeit/bild.png ]]; then
        cp "$arbeit/bild.png" e2e_tauschen_fehler.png
        echo "--- last screenshot: $PWD/e2e_tauschen_fehler.png" >&2
    fi
    exit 1
}

# Runs "$@" until it succeeds; fails after the deadline or when the program died.
warte() {
    local was=$1 code
    shift
    local ende=$((SECONDS + frist))
    until "$@"; do
        if [[ -n $programm_pid ]] && ! kill -0 "$programm_pid" 2>/dev/null; then
            wait "$programm_pid" && code=0 || code=$?
            programm_pid=
            fehler "the program exited (exit code $code) while waiting for: $was"
        fi
        ((SECONDS < ende)) || fehler "not reached after $frist s: $was"
        sleep 0.2
    done
}

# --- a virtual X server on a free display; Xvfb picks the number itself
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$arbeit/display" >"$arbeit/xvfb.log" 2>&1 &
xvfb_pid=$!
xvfb_bereit() {
    kill -0 "$xvfb_pid" 2>/dev/null || fehler "Xvfb did not start: $(cat "$arbeit/xvfb.log")"
    [[ -s $arbeit/display ]]
}
warte "Xvfb to report its display number" xvfb_bereit
display=$(head -n1 "$arbeit/display")
export DISPLAY=":$display"
unset WAYLAND_DISPLAY

# --- the program, with the log-panel pictures in its working directory
(cd "$assets" && exec env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$arbeit" "$programm") >"$arbeit/programm.log" 2>&1 &
programm_pid=$!

# The caption (WM_NAME) is empty; the window class carries the application name.
fenster=
fenster_gezeigt() {
    fenster=$(xdotool search --all --onlyvisible --pid "$programm_pid" --class '^Oplin Puzzle$' 2>/dev/null | head -n1)
    [[ -n $fenster ]]
}
warte "the main window (class \"Oplin Puzzle\") to appear" fenster_gezeigt

# --- screen coordinates of the field: it lies at (5, 32) of the client area,
# and the client area (544 high) fills the window below the menu bar.
feld_x=0 feld_y=0
feld_suchen() {
    # shellcheck disable=SC2034  # the eval sets all six; the field needs three
    local X Y WIDTH HEIGHT SCREEN WINDOW geometrie
    geometrie=$(xdotool getwindowgeometry --shell "$fenster") || return 1
    eval "$geometrie"
    feld_x=$((X + 5))
    feld_y=$((Y + HEIGHT - 544 + 32))
}

foto() { import -window root "$arbeit/bild.png"; }
# Colour of a field pixel, e.g. "srgb(255,255,255)".
farbe() { convert "$arbeit/bild.png" -format "%[pixel:p{$((feld_x + $1)),$((feld_y + $2))}]" info:; }
# How many pixels of a rectangle of the field have exactly the colour $5.
anzahl() {
    convert "$arbeit/bild.png" -crop "${3}x${4}+$((feld_x + $1))+$((feld_y + $2))" +repage \
        -fill black +opaque "$5" -fill white -opaque "$5" -format '%[fx:round(mean*w*h)]' info:
}

# What the test reads from one cell, by its corner: the colour of the left and
# the right triangle at points clear of texts and lines, and the colour of the
# text on the top side, which is the colour of that side's figure.
zelle() {
    local x=$1 y=$2 oben=andere
    if (($(anzahl $((x + 50)) $((y + 18)) 70 32 'rgb(255,218,0)') > 20)); then
        oben=gelb
    elif (($(anzahl $((x + 50)) $((y + 18)) 70 32 'rgb(255,0,0)') > 20)); then
        oben=rot
    fi
    echo "links $(name "$(farbe $((x + 40)) $((y + 60)))"), rechts $(name "$(farbe $((x + 126)) $((y + 60)))"), oben $oben"
}
name() {
    case $1 in
        'srgb(255,255,255)') echo weiss ;;                # background
        'srgb(207,207,207)') echo grau ;;                 # fitting side
        'srgb(240,240,255)') echo auswahl ;;              # background of the selected cell
        'srgb(191,191,255)') echo auswahl-grau ;;         # fitting side of the selected cell
        *) echo "$1" ;;
    esac
}

# Takes a picture and compares positions 0 and 8 with the expected readings.
zeigt() {
    feld_suchen && foto || return 1
    befund="Position 0: $(zelle 0 0); Position 8: $(zelle 332 332)"
    [[ $befund == "Position 0: $1; Position 8: $2" ]]
}

# Starting arrangement: the top-left cell is selected, its left (border) side
# fits; the bottom-right cell shows card 8 with its red top text.
warte "the field in its starting arrangement below the menu bar of window $fenster" zeigt \
    "links auswahl-grau, rechts auswahl, oben rot" "links weiss, rechts grau, oben rot"

# --- press on position 0, release on position 8
xdotool mousemove --sync $((feld_x + 60)) $((feld_y + 100)) mousedown 1
xdotool mousemove --sync $((feld_x + 332 + 60)) $((feld_y + 332 + 100)) mouseup 1

# The press turned the selected card 0 once, the release swapped it to
# position 8 and moved the selection there: card 0's top side now shows its
# yellow left edge, card 8 at position 0 its red top edge. Without the swap
# position 0 would show the yellow edge and position 8 the red one.
warte "cards 0 and 8 swapped, selection on position 8" zeigt \
    "links grau, rechts weiss, oben rot" "links auswahl, rechts auswahl-grau, oben gelb"

kill -0 "$programm_pid" 2>/dev/null || fehler "the program is no longer running after the swap"
echo "e2e_tauschen: swap 0 <-> 8 by mouse seen, program still running (display $DISPLAY)"
