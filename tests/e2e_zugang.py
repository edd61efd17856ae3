#!/usr/bin/python3
"""The program as a screen reader sees it: its accessible tree read over
AT-SPI (python3-pyatspi). Every control must be named and the nine cells must
say what lies on the field; then a generated puzzle is played to the end with
the keyboard alone, hints and their execution included, reading nothing but
the accessible tree, until the solved field is announced.

Usage: e2e_zugang.py PROGRAM CARDFILE de|en WORKDIR
Runs inside a D-Bus session on an X display (see e2e_zugang.sh)."""

import json
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi

FRIST = float(os.environ.get("OPLIN_E2E_FRIST", "90"))  # seconds per wait

programm, kartendatei, sprache, arbeit = sys.argv[1:5]

# The words of the cells, hints and announcements in both languages.
WORTE = {
    "de": {
        "kopf": r"Platz (\d): Karte (\d), (?:ungedreht|um (\d+)° gedreht)",
        "seiten": ["links", "oben", "rechts", "unten"],
        "haelften": {"Kopf": 1, "Fuß": 0},
        "farben": ["Gelb", "Rot", "Blau", "Grün"],
        "passt": {"am Rand": "rand", "passt": "ja", "passt nicht": "nein"},
        "zahl": r"(\d) von 4 Seiten passen",
        # The move from where the card lies: its card, its place and the quarter turns to make.
        "tipp": r"Tipp: (?:Lege )?Karte (\d) (?:liegt schon )?auf Platz (\d)"
                r"(?:(?: und|,) drehe sie (einmal|zweimal|dreimal) nach rechts|, sie liegt schon richtig gedreht)\.",
        "drehungen": {"einmal": 1, "zweimal": 2, "dreimal": 3},
        "feld": "Spielfeld",
        "leiste": "Statusleiste",
        "reihe": "Reihe 1: ",
        "beruehrungen": "von 12 Berührungen passen",
        "geloest": "gelöst",
    },
    "en": {
        "kopf": r"Position (\d): card (\d), (?:unturned|turned by (\d+)°)",
        "seiten": ["left", "top", "right", "bottom"],
        "haelften": {"head": 1, "foot": 0},
        "farben": ["yellow", "red", "blue", "green"],
        "passt": {"at the border": "rand", "fits": "ja", "does not fit": "nein"},
        "zahl": r"(\d) of 4 sides fit",
        "tipp": r"Hint: (?:Put card|Card) (\d) (?:is already )?at position (\d)"
                r"(?:(?: and|;) turn it (once|twice|three times) to the right|; it is already turned the right way)\.",
        "drehungen": {"once": 1, "twice": 2, "three times": 3},
        "feld": "Playing field",
        "leiste": "Status bar",
        "reihe": "Row 1: ",
        "beruehrungen": "of 12 contacts fit",
        "geloest": "solved",
    },
}[sprache]

# Roles of the controls a person works with: each must have a name.
STEUERELEMENTE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM,
    pyatspi.ROLE_STATUS_BAR, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_TOGGLE_BUTTON,
}

kinder_prozess = None


def fehler(text):
    print(f"e2e_zugang ({sprache}): FAILED: {text}", file=sys.stderr)
    try:
        print("--- the tree:", file=sys.stderr)
        baum_zeigen(anwendung(), sys.stderr)
    except Exception:  # the tree may be gone with the program
        pass
    beenden()
    log = os.path.join(arbeit, f"programm-{sprache}.log")
    if os.path.exists(log):
        print("--- output of the program:", file=sys.stderr)
        print(open(log, encoding="utf-8", errors="replace").read(), file=sys.stderr)
    sys.exit(1)


def beenden():
    if kinder_prozess and kinder_prozess.poll() is None:
        kinder_prozess.terminate()
        try:
            kinder_prozess.wait(10)
        except subprocess.TimeoutExpired:
            kinder_prozess.kill()


def warte(was, bedingung):
    """bedingung() until it gives something true; fails after the deadline or
    when the program has ended."""
    ende = time.monotonic() + FRIST
    while True:
        try:
            wert = bedingung()
        except Exception:  # objects of the tree come and go while it changes
            wert = None
        if wert:
            return wert
        if kinder_prozess.poll() is not None:
            fehler(f"the program exited ({kinder_prozess.returncode}) while waiting for: {was}")
        if time.monotonic() > ende:
            fehler(f"not reached after {FRIST} s: {was}")
        time.sleep(0.05)


# --- the accessible tree


def anwendung():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Oplin Puzzle":
            # Read afresh every time: the program tells its changes by events,
            # which a script that runs no main loop would see late.
            app.set_cache_mask(Atspi.Cache.NONE)
            return app
    return None


def alle(wurzel):
    stapel = [wurzel]
    while stapel:
        o = stapel.pop()
        if o is None:
            continue
        yield o
        stapel.extend(reversed([o.getChildAtIndex(i) for i in range(o.childCount)]))


def baum_zeigen(o, datei, tiefe=0):
    if o is None or tiefe > 12:
        return
    print("  " * tiefe + f"{o.getRoleName()} | {o.name!r} | {o.description[:80]!r}", file=datei)
    for i in range(o.childCount):
        baum_zeigen(o.getChildAtIndex(i), datei, tiefe + 1)


def hauptfenster():
    app = anwendung()
    return next((f for f in app if f is not None and f.getRole() == pyatspi.ROLE_FRAME), None) if app else None


def finde(rolle, name):
    return next((o for o in alle(hauptfenster()) if o.getRole() == rolle and o.name == name), None)


def feld():
    return finde(pyatspi.ROLE_TABLE, WORTE["feld"])


def leiste():
    return finde(pyatspi.ROLE_STATUS_BAR, WORTE["leiste"])


def zellen():
    tabelle = feld()
    z = [tabelle.getChildAtIndex(i) for i in range(tabelle.childCount)]
    return z if len(z) == 9 and all(c is not None and c.getRole() == pyatspi.ROLE_TABLE_CELL for c in z) else None


def fokus():
    """The accessible object with the keyboard focus: of the table and its
    cell the cell; a list's current item counts only while the list has it."""
    fokussiert = [o for o in alle(hauptfenster()) if o.getState().contains(pyatspi.STATE_FOCUSED)]
    fokussiert = [o for o in fokussiert if o.getRole() != pyatspi.ROLE_LIST_ITEM or o.parent in fokussiert]
    zelle = [o for o in fokussiert if o.getRole() == pyatspi.ROLE_TABLE_CELL]
    return (zelle or fokussiert or [None])[-1]


def angesagt():
    """What the program told last: the field's and the status bar's descriptions."""
    return feld().description, leiste().description


def statuszeile():
    """The texts the status bar shows."""
    return [o.name for o in alle(leiste()) if o.getRole() == pyatspi.ROLE_LABEL]


# --- the cells in words


def lesen(name):
    """A cell's name as (position, card, orientation, [(figure, half, fit)] * 4, count)."""
    teile = name.split("; ")
    kopf = re.fullmatch(WORTE["kopf"], teile[0])
    if not kopf or len(teile) < 6:
        fehler(f"a cell says {name!r}")
    seiten = []
    for s, teil in enumerate(teile[1:5]):
        wort, haelfte, farbe_und_passt = teil.split(" ", 2)
        farbe, passt = farbe_und_passt.split(", ", 1)
        if wort != WORTE["seiten"][s]:
            fehler(f"side {s} of {name!r} is called {wort!r}")
        seiten.append((WORTE["farben"].index(farbe), WORTE["haelften"][haelfte], WORTE["passt"][passt]))
    zahl = re.fullmatch(WORTE["zahl"], teile[5])
    if not zahl:
        fehler(f"the count of {name!r}")
    drehung = int(kopf.group(3) or 0) // 90
    return int(kopf.group(1)), int(kopf.group(2)), drehung, seiten, int(zahl.group(1))


def nachbar(pos, seite):
    return {0: pos - 1 if pos % 3 > 0 else -1, 1: pos - 3 if pos >= 3 else -1,
            2: pos + 1 if pos % 3 < 2 else -1, 3: pos + 3 if pos < 6 else -1}[seite]


def erwartet(karten, lagen):
    """The words of each position from the card set and (card, orientation) by position."""
    kanten = [[karten[k][(s - d) % 4] for s in range(4)] for k, d in lagen]
    ergebnis = []
    for pos, (k, d) in enumerate(lagen):
        seiten = []
        for s in range(4):
            figur, haelfte = kanten[pos][s]
            n = nachbar(pos, s)
            if n < 0:
                passt = "rand"
            else:
                anderer = kanten[n][(s + 2) % 4]
                passt = "ja" if anderer[0] == figur and anderer[1] != haelfte else "nein"
            seiten.append((figur, haelfte, passt))
        ergebnis.append((pos, k, d, seiten, sum(p != "nein" for _, _, p in seiten)))
    return ergebnis


def feldstand():
    """What the cells say: (card, orientation) by position, and each cell read."""
    gelesen = [lesen(z.name) for z in warte("the nine cells", zellen)]
    return [(g[1], g[2]) for g in gelesen], gelesen


# --- the keyboard


def taste(*tasten):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *tasten], check=True)


def fenster_fokussieren():
    """The keyboard to the main window; without a window manager X gives it
    to the window asked for. Its caption is empty, its class is the program's name."""
    ids = subprocess.run(["xdotool", "search", "--sync", "--all", "--onlyvisible", "--pid", str(kinder_prozess.pid),
                          "--class", "^Oplin Puzzle$"], capture_output=True, text=True, check=True, timeout=FRIST)
    subprocess.run(["xdotool", "windowfocus", "--sync", ids.stdout.split()[0]], check=True, timeout=FRIST)


def gewaehlt():
    """The position whose cell has the accessible focus; None elsewhere."""
    f = fokus()
    if f is None or f.getRole() != pyatspi.ROLE_TABLE_CELL:
        return None
    return lesen(f.name)[0]


def waehle(ziel):
    """Moves the selection with the arrow keys, each step checked in the tree."""
    while (jetzt := warte("a cell with the focus", lambda: gewaehlt() is not None and gewaehlt() + 1) - 1) != ziel:
        if jetzt % 3 < ziel % 3:
            taste("Right"); schritt = jetzt + 1
        elif jetzt % 3 > ziel % 3:
            taste("Left"); schritt = jetzt - 1
        elif jetzt < ziel:
            taste("Down"); schritt = jetzt + 3
        else:
            taste("Up"); schritt = jetzt - 3
        warte(f"the focus on position {schritt}", lambda: gewaehlt() == schritt)


def frage(tastenname, erkennen):
    """A one-key question: its answer appears as the field's description and in the status bar."""
    taste(tastenname)
    antwort = warte(f"the answer to {tastenname}", lambda: erkennen(angesagt()[0]) and angesagt()[0])
    warte(f"the answer to {tastenname} in the status bar", lambda: antwort in statuszeile())
    return antwort


# --- the test


def main():
    global kinder_prozess
    with open(kartendatei, encoding="utf-8") as d:
        karten = [[(f, 1 if h == "Kopf" else 0) for f, h in karte] for karte in json.load(d)["karten"]]
    umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb",
                    XDG_RUNTIME_DIR=arbeit)
    kinder_prozess = subprocess.Popen(
        [programm, "--ohne-einstellungen", "--karten", kartendatei, "--sprache", sprache],
        env=umgebung, cwd=arbeit, stdout=subprocess.DEVNULL, stderr=open(os.path.join(arbeit, f"programm-{sprache}.log"), "w"))
    warte("the program in the accessible tree, with its field of nine cells", lambda: anwendung() and zellen())

    # Every control named.
    namenlos = [f"{o.getRoleName()} (in {o.parent.getRoleName()} {o.parent.name!r})"
                for o in alle(hauptfenster()) if o.getRole() in STEUERELEMENTE and not o.name.strip()]
    if namenlos:
        fehler("controls without a name: " + ", ".join(namenlos))
    for rolle in (pyatspi.ROLE_TABLE, pyatspi.ROLE_STATUS_BAR, pyatspi.ROLE_SLIDER):
        if not any(o.getRole() == rolle for o in alle(hauptfenster())):
            fehler(f"no object of the role {rolle} in the tree")

    # The nine cells say what lies on the field: card n at position n, unturned.
    lagen, gelesen = feldstand()
    if gelesen != erwartet(karten, [(k, 0) for k in range(9)]):
        fehler(f"the cells say {gelesen}, the field is {erwartet(karten, [(k, 0) for k in range(9)])}")

    # The keyboard: Tab until the field has it; the focus is its selected cell.
    fenster_fokussieren()
    for _ in range(60):
        if gewaehlt() is not None:
            break
        vorher = fokus()
        taste("Tab")
        warte("the focus to move on with Tab", lambda: fokus() is not None and fokus() != vorher)
    else:
        fehler("Tab never reaches the field")

    # The arrows move the selection through every position, the focus follows.
    for ziel in (2, 8, 6, 0, 4):
        waehle(ziel)

    # The one-key questions.
    ort = frage("o", lambda t: t.startswith(zellen()[4].name))
    if lesen(ort)[0] != 4:
        fehler(f"O read {ort!r}, not position 4")
    frage("l", lambda t: t.startswith(WORTE["reihe"]))
    frage("k", lambda t: WORTE["beruehrungen"] in t)

    # Playing: a hint, then its execution, by hand where the card lies beside
    # its place (the arrows, Shift+arrow, Space), else with Shift+H.
    von_hand = 0
    for runde in range(40):
        lagen, gelesen = feldstand()
        if all(g[4] == 4 for g in gelesen):
            break
        frage("o", lambda t: re.match(WORTE["kopf"], t))
        tipp = re.fullmatch(WORTE["tipp"], frage("h", lambda t: re.fullmatch(WORTE["tipp"], t)))
        karte, platz = int(tipp.group(1)), int(tipp.group(2))
        quelle = next(p for p, (k, _) in enumerate(lagen) if k == karte)
        drehung = (lagen[quelle][1] + WORTE["drehungen"].get(tipp.group(3), 0)) % 4
        richtung = {1: "Right", -1: "Left", 3: "Down", -3: "Up"}.get(platz - quelle)
        if richtung and (platz // 3 == quelle // 3 or abs(platz - quelle) == 3):
            von_hand += 1
            waehle(quelle)
            taste(f"shift+{richtung}")
            warte(f"card {karte} swapped onto position {platz}",
                  lambda: feldstand()[0][platz][0] == karte and gewaehlt() == platz)
            for _ in range((drehung - feldstand()[0][platz][1]) % 4):
                jetzt = feldstand()[0][platz][1]
                taste("space")
                warte(f"card {karte} turned", lambda: feldstand()[0][platz][1] == (jetzt + 1) % 4)
        else:
            taste("shift+h")
            warte(f"card {karte} on position {platz} as the hint said",
                  lambda: feldstand()[0][platz] == (karte, drehung) and gewaehlt() == platz)
        lagen, gelesen = feldstand()
        if gelesen != erwartet(karten, lagen):
            fehler(f"after a move the cells say {gelesen}, the field is {erwartet(karten, lagen)}")
    else:
        fehler("the hints did not solve the puzzle")

    # The solved field is announced.
    warte(f"\"{WORTE['geloest']}\" announced",
          lambda: any(WORTE["geloest"] in t.lower() for t in angesagt()))
    print(f"e2e_zugang ({sprache}): solved after {runde} hints, {von_hand} of them made by hand; announced: "
          f"{angesagt()[0]!r}")
    beenden()


main()
