#!/usr/bin/env bash
# End-to-end test of the Debian package: CPack makes it from the release
# build, it holds every file with the right version and dependencies, lintian
# finds neither error nor warning, the AppStream metadata, the manual pages
# (English and German) and the desktop entry are valid, and the program
# unpacked into a temporary root and started from an unrelated folder on its
# own virtual X server finds its pictures; without a display it solves the
# puzzle with nothing on standard error.
# Usage: e2e_paket.sh <cpack> <build directory>
set -euo pipefail

cpack=${1:?path of cpack}
build=$(realpath "${2:?build directory}")
e2e_name=e2e_paket
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

werkzeuge_pruefen dpkg-deb dpkg-shlibdeps lintian appstreamcli groff desktop-file-validate Xvfb xdotool import convert compare

# --- the package, made from what the build holds (nothing is compiled here)
(cd "$build" && "$cpack" -G DEB -C Release -B "$arbeit/cpack") >"$arbeit/cpack.log" 2>&1 ||
    fehler "cpack failed: $(cat "$arbeit/cpack.log")"
version=$("$build/oplin" --version | sed -n 's/^oplin //p')
paket=$arbeit/cpack/oplin_${version}_amd64.deb
[[ -f $paket ]] || fehler "no package $paket for the program's version \"$version\": $(ls "$arbeit/cpack")"
[[ $(dpkg-deb -f "$paket" Version) == "$version" ]] || fehler "package version $(dpkg-deb -f "$paket" Version), program $version"

# Its files, and dependencies from the libraries plus those Qt loads at run time.
dpkg-deb -c "$paket" | awk '{print $6}' >"$arbeit/inhalt"
for datei in usr/bin/oplin usr/libexec/oplin/oplin-fenster usr/libexec/oplin/oplin-pdf usr/share/applications/oplin.desktop \
    usr/share/icons/hicolor/{32x32,64x64,128x128,256x256}/apps/oplin.png \
    usr/share/oplin/LogIn.bmp usr/share/oplin/LogOut.bmp usr/share/oplin/LogIn@2x.bmp usr/share/oplin/LogOut@3x.bmp \
    usr/share/oplin/karten/standard.json usr/share/oplin/karten/zweiter.json usr/share/oplin/karten/unloesbar.json \
    usr/share/man/man1/oplin.1.gz usr/share/man/de/man1/oplin.1.gz usr/share/metainfo/oplin.metainfo.xml \
    usr/share/doc/oplin/README.md usr/share/doc/oplin/copyright usr/share/doc/oplin/changelog.gz \
    usr/share/bash-completion/completions/oplin usr/share/zsh/vendor-completions/_oplin; do
    grep -qx "\./$datei" "$arbeit/inhalt" || fehler "not in the package: $datei"
done
abhaengig=$(dpkg-deb -f "$paket" Depends)
for paket_name in libqt6widgets6 libqt6printsupport6 libc6 qt6-translations-l10n qt6-qpa-plugins; do
    [[ $abhaengig == *"$paket_name"* ]] || fehler "Depends lacks $paket_name: $abhaengig"
done

# --- the checks of Debian's tools
lintian --fail-on none "$paket" >"$arbeit/lintian.log" 2>/dev/null || true
if grep -E '^[EW]: ' "$arbeit/lintian.log"; then
    fehler "lintian reports errors or warnings (the README names none)"
fi

wurzel=$arbeit/wurzel
dpkg -x "$paket" "$wurzel"
# The only finding: the id is the desktop entry's, "oplin", not a reverse domain name.
appstreamcli validate --no-net "$wurzel/usr/share/metainfo/oplin.metainfo.xml" >"$arbeit/appstream.log" 2>&1 || true
befunde=$(grep -E '^[EWI]: ' "$arbeit/appstream.log" | cut -d' ' -f3 | sort -u | tr '\n' ' ')
[[ $befunde == "cid-desktopapp-is-not-rdns " ]] || fehler "appstreamcli validate: $(cat "$arbeit/appstream.log")"
# Each manual page is clean and names every option of the help in its language.
for paar in en:usr/share/man/man1/oplin.1.gz de:usr/share/man/de/man1/oplin.1.gz; do
    sprache=${paar%%:*} seite=${paar#*:}
    zcat "$wurzel/$seite" >"$arbeit/oplin.$sprache.1"
    warnungen=$(groff -ww -man -Tutf8 -z "$arbeit/oplin.$sprache.1" 2>&1)
    [[ -z $warnungen ]] || fehler "groff warns about the manual page $seite: $warnungen"
    for option in $("$build/oplin" --help --sprache "$sprache" | grep -oE '^  (-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+'); do
        grep -qF -- "${option//-/\\-}" "$arbeit/oplin.$sprache.1" || fehler "the manual page $seite lacks $option"
    done
done
desktop-file-validate "$wurzel/usr/share/applications/oplin.desktop" || fehler "desktop-file-validate rejects the entry"

# --- the unpacked program without a display: stderr stays empty
anderswo=$arbeit/anderswo
mkdir -p "$anderswo"
(cd "$anderswo" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR TMPDIR="$arbeit" \
    "$wurzel/usr/bin/oplin" --loesen bruteforce >"$arbeit/loesen.log" 2>"$arbeit/loesen.err") ||
    fehler "--loesen bruteforce ended with exit code $?: $(cat "$arbeit/loesen.log" "$arbeit/loesen.err")"
grep -qx 'Tabelpoints: 36 (Ziel 36)' "$arbeit/loesen.log" || fehler "no solution: $(cat "$arbeit/loesen.log")"
[[ ! -s $arbeit/loesen.err ]] || fehler "standard error of --loesen: $(cat "$arbeit/loesen.err")"
# --pdf, which oplin hands to the installed oplin-pdf.
(cd "$anderswo" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR TMPDIR="$arbeit" \
    "$wurzel/usr/bin/oplin" --pdf "$arbeit/karten.pdf" >"$arbeit/pdf.log" 2>&1) ||
    fehler "--pdf ended with exit code $?: $(cat "$arbeit/pdf.log")"
[[ $(head -c 5 "$arbeit/karten.pdf") == %PDF- ]] || fehler "no PDF: $(cat "$arbeit/pdf.log")"

# --- the unpacked program in a window, started far from its pictures
xvfb_starten
programm_starten "$anderswo" "$wurzel/usr/bin/oplin"
warte "the main window (class \"Oplin Puzzle\") to appear" fenster_gezeigt
log_ausklappen_pruefen "$wurzel/usr/share/oplin/LogIn.bmp"

kill -0 "$programm_pid" 2>/dev/null || fehler "the program is no longer running"
echo "e2e_paket: $(basename "$paket") checked, unpacked, solved headless and folded its log out from $anderswo (display $DISPLAY)"
