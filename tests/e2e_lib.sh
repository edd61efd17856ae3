# shellcheck shell=bash
# Shared by the end-to-end tests: a work folder cleaned up at the end, failure
# reports, waiting with a deadline, a virtual X server of their own and the
# program's main window on it. The sourcing script sets e2e_name first.

frist=${OPLIN_E2E_FRIST:-90}  # seconds per wait; the sanitizer build starts slowly

# Skips the test (ctest: exit code 77) when one of the tools is missing.
werkzeuge_pruefen() {
    local werkzeug
    for werkzeug in "$@"; do
        if ! command -v "$werkzeug" >/dev/null; then
            echo "$e2e_name: $werkzeug is missing (see scripts/lib/pakete.sh); skipped"
            exit 77
        fi
    done
}

arbeit=$(mktemp -d)
# Every start a first start: settings of their own, none from the user's.
export XDG_CONFIG_HOME=$arbeit/einstellungen
xvfb_pid=
programm_pid=
befund=  # the last reading of the screen, for the failure message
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
    echo "$e2e_name: FAILED: $*" >&2
    [[ -z $befund ]] || echo "--- last seen: $befund" >&2
    if [[ -s $arbeit/programm.log ]]; then
        echo "--- output of the program:" >&2
        cat "$arbeit/programm.log" >&2
    fi
    if [[ -f $arbeit/bild.png ]]; then
        cp "$arbeit/bild.png" "${e2e_name}_fehler.png"
        echo "--- last screenshot: $PWD/${e2e_name}_fehler.png" >&2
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

# A virtual X server on a free display; Xvfb picks the number itself.
xvfb_starten() {
    # -noreset: the server stays as it is when its last client goes, so that
    # the next program never meets it in the middle of its reset.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$arbeit/display" >"$arbeit/xvfb.log" 2>&1 &
    xvfb_pid=$!
    xvfb_bereit() {
        kill -0 "$xvfb_pid" 2>/dev/null || fehler "Xvfb did not start: $(cat "$arbeit/xvfb.log")"
        [[ -s $arbeit/display ]]
    }
    warte "Xvfb to report its display number" xvfb_bereit
    export DISPLAY=":$(head -n1 "$arbeit/display")"
    unset WAYLAND_DISPLAY
}

# Starts "$@" in the folder $1 on the virtual display: programm_pid.
programm_starten() {
    local ordner=$1
    shift
    (cd "$ordner" && exec env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$arbeit" "$@") >"$arbeit/programm.log" 2>&1 &
    programm_pid=$!
}

# The caption (WM_NAME) is empty; the window class carries the application name.
fenster=
fenster_gezeigt() {
    fenster=$(xdotool search --all --onlyvisible --pid "$programm_pid" --class '^Oplin Puzzle$' 2>/dev/null | head -n1)
    [[ -n $fenster ]]
}

foto() { import -window root "$arbeit/bild.png"; }

# Screen position of the client area, which lies between the menu bar and the
# status bar: client_x, client_y. The bars' heights depend on the fonts, so
# the client is found by the field's black frame, 32 pixels below its top.
client_x=0 client_y=0
client_suchen() {
    # shellcheck disable=SC2034  # the eval sets all six; the client needs three
    local X Y WIDTH HEIGHT SCREEN WINDOW geometrie rahmen
    geometrie=$(xdotool getwindowgeometry --shell "$fenster") || return 1
    eval "$geometrie"
    foto || return 1
    rahmen=$(convert "$arbeit/bild.png" -crop "1x120+$((X + 255))+$Y" +repage -depth 8 txt:- |
        awk -F'[:, ]+' '/#000000/ { print $2; exit }')
    [[ -n $rahmen ]] || return 1
    client_x=$X
    client_y=$((Y + rahmen - 32))
}

# Clicks the list picture at (672, 504) of the client area, 38 x 28, of the
# window shown (fenster): the log panel must fold out showing the picture
# file $1 pixel for pixel (a picture that could not be loaded would leave the
# list picture there), and no error message may appear beside the window.
log_ausklappen_pruefen() {
    local erwartet=$1 breite fenster_anzahl
    warte "the window's position" client_suchen
    xdotool mousemove --sync $((client_x + 672 + 19)) $((client_y + 504 + 14)) click 1
    zeigt_bild() {
        client_suchen && foto || return 1
        local abweichend
        convert "$arbeit/bild.png" -crop "38x28+$((client_x + 672))+$((client_y + 504))" +repage "$arbeit/pfeil.png"
        abweichend=$(compare -metric AE "$arbeit/pfeil.png" "$erwartet" null: 2>&1) || true
        befund="$abweichend pixels of the list picture differ from $erwartet"
        [[ $abweichend == 0 ]]
    }
    warte "the log panel folded out with $erwartet" zeigt_bild
    breite=$(xdotool getwindowgeometry --shell "$fenster" | sed -n 's/^WIDTH=//p')
    ((breite >= 955)) || fehler "the window is $breite pixels wide after folding out"
    # An error message would be a second window of the program.
    sleep 1
    fenster_anzahl=$(xdotool search --all --onlyvisible --pid "$programm_pid" --class '^Oplin Puzzle$' | wc -l)
    ((fenster_anzahl == 1)) || fehler "$fenster_anzahl windows of the program are shown: an error message?"
}
