#!/usr/bin/env bash
# End-to-end test: the real program on its own virtual X server; a mouse drag
# from position 0 to position 8 must swap the two cards and move the selection.
# Usage: e2e_tauschen.sh <path of the oplin program>
set -euo pipefail

programm=$(realpath "${1:?path of the oplin program}")
assets=$(cd "$(dirname "$0")/../assets" && pwd)
e2e_name=e2e_tauschen
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

werkzeuge_pruefen Xvfb xdotool import convert
xvfb_starten

# --- the program, with the log-panel pictures in its working directory
programm_starten "$assets" "$programm"
warte "the main window (class \"Oplin Puzzle\") to appear" fenster_gezeigt

# --- screen coordinates of the field: it lies at (5, 32) of the client area.
feld_x=0 feld_y=0
feld_suchen() {
    client_suchen || return 1
    feld_x=$((client_x + 5))
    feld_y=$((client_y + 32))
}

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
