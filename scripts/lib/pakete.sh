# shellcheck shell=bash
# Installs the Debian packages that building, running and testing need, but
# only those that are missing, so a second call costs one dpkg query.
# Sourced by scripts/run, scripts/test, scripts/bench and scripts/paket.

OPLIN_PAKETE=(
    cmake g++ make qt6-base-dev libgtest-dev libbenchmark-dev  # qt6-base-dev brings Qt's print support
    qt6-charts-dev qt6-svg-dev libqt6opengl6-dev  # the comparison's charts (Qt Charts' CMake files need Qt OpenGL's) and their SVG export
    fonts-dejavu-core              # stands in for Verdana
    xvfb xauth                     # a virtual display: the end-to-end test, xvfb-run
    xdotool imagemagick            # mouse and screenshots of the end-to-end test
    desktop-file-utils             # desktop-file-validate: the installed desktop entry
    qt6-translations-l10n          # Qt's own dialogs in German and English
    qt6-l10n-tools qt6-tools-dev   # lupdate, lrelease and their CMake functions: the program's translations
    dpkg-dev                       # dpkg-shlibdeps: the Debian package's dependencies
    lintian appstream groff-base   # checks of the package, its metadata and its manual page
    poppler-utils                  # pdftoppm, pdftotext: the printing tests read the PDF back
    python3-jsonschema             # the test that checks every JSON the program prints against its schema
    at-spi2-core dbus python3-pyatspi  # the screen-reader test: the AT-SPI bus, a D-Bus session, Python's AT-SPI client
    libqrencode-dev                # the QR code of a shared puzzle, in its dialog and on the printed card page
    zbar-tools                     # zbarimg: the tests read the QR codes back
)

pakete_installieren() {
    local installiert paket fehlend=()
    installiert=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${OPLIN_PAKETE[@]}" 2>/dev/null || true)
    for paket in "${OPLIN_PAKETE[@]}"; do
        grep -qFx "$paket installed" <<<"$installiert" || fehlend+=("$paket")
    done
    ((${#fehlend[@]})) || return 0

    echo "Installing missing packages: ${fehlend[*]}"
    local als_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "Missing packages: ${fehlend[*]}; run as root or install sudo." >&2; return 1; }
        als_root=(sudo)
    fi
    "${als_root[@]}" apt-get update
    "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${fehlend[@]}"
}
