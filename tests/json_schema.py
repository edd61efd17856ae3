#!/usr/bin/env python3
"""Every JSON the program prints, in both languages, checked against its
schema in docs/schema: the built program is started for each call, its
output validated, its times checked to be floats, and the schemas checked to
refuse a renamed key and a value of the wrong type.

Arguments: the program, the folder of the schemas, the folder of the card sets.
"""
import copy
import json
import pathlib
import subprocess
import sys
import tempfile

import jsonschema

programm, schemaordner, kartenordner = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
zweiter = str(kartenordner / "zweiter.json")
unloesbar = str(kartenordner / "unloesbar.json")
ordner = tempfile.TemporaryDirectory()
# Three kinds of card, each three times: no single change makes it unique.
K, F = "Kopf", "Fuss"
drei_arten = pathlib.Path(ordner.name) / "drei_arten.json"
drei_arten.write_text(json.dumps({"karten": [
    [[1, F], [0, K], [0, F], [0, F]], [[1, K], [1, F], [1, K], [0, K]], [[0, F], [1, F], [0, K], [1, K]],
    [[0, F], [0, F], [1, F], [0, K]], [[1, K], [1, F], [1, K], [0, K]], [[1, K], [0, F], [1, F], [0, K]],
    [[0, F], [1, F], [0, K], [0, F]], [[0, K], [1, K], [1, F], [1, K]], [[0, F], [1, F], [0, K], [1, K]],
]}), encoding="utf-8")
# The built-in set with the sides of three cards left open.
vorgabe = pathlib.Path(ordner.name) / "vorgabe.json"
standard = json.loads((kartenordner / "standard.json").read_text(encoding="utf-8"))
vorgabe.write_text(json.dumps({"karten": [karte if k < 6 else [None] * 4 for k, karte in enumerate(standard["karten"])]}),
                   encoding="utf-8")
code = "oplin:OPL1-1BB8-SYGC-YMW5-8HZT-GT66-M7QA"

# Each call that prints JSON, by its schema; a few cases of each, stopped runs among them.
AUFRUFE = {
    "loesen": [
        ["--loesen", "bruteforce", "--json"],
        ["--loesen", "bruteforce", "--karten", unloesbar, "--json"],
        ["--loesen", "backtracking", "--karten", zweiter, "--json"],
        ["--loesen", "randomswitchsolve", "--ziel", "24", "--seed", "3", "--json"],
        ["--loesen", "randomswitchsolve", "--drehen", "autoturn", "--ziel", "24", "--seed", "3", "--json"],
        ["--loesen", "randomsolve", "--ziel", "12", "--seed", "0", "--json"],
        ["--loesen", "randomsolve", "--schritte", "1000", "--seed", "1", "--karten", unloesbar, "--json"],
        ["--loesen", "alle", "--karten", zweiter, "--json"],
        ["--loesen", "alle", "--karten", zweiter, "--alle-auflisten", "--json"],
        ["--loesen", "alle", "--nur-zaehlen", "--json"],
        ["--loesen", "alle", "--fest", "4=1/0", "--json"],
        ["--loesen", "alle", "--schritte", "1200", "--json"],
        ["--loesen", "alle", "--karten", unloesbar, "--json"],
        ["--loesen", "alle", "--nur-zaehlen", "--karten", code, "--json"],
    ],
    "tipp": [
        ["--tipp", "--json"],
        ["--tipp", "--feld", "2/3 3/2 4/3 7/3 1/3 0/3 6/3 5/0 8/3", "--json"],
        ["--tipp", "--karten", unloesbar, "--json"],
        ["--tipp", "--fest", "4=1/0,0=0/0", "--json"],
        ["--tipp", "--feld", "2/3 0/3 4/3 7/3 1/3 3/2 6/3 5/1 8/3", "--json"],
    ],
    "vergleichen": [
        ["--vergleichen", "--karten", zweiter, "--wiederholungen", "2", "--seed", "5", "--zeitlimit", "0.2", "--json"],
    ],
    "erzeugen": [
        ["--erzeugen", "--seed", "7"],
        ["--erzeugen", "--vorgabe", str(vorgabe), "--seed", "3"],
    ],
    "eindeutig": [
        ["--eindeutig", "--json"],
        ["--eindeutig", "--karten", zweiter, "--json"],
        ["--eindeutig", "--karten", unloesbar, "--json"],
        ["--eindeutig", "--karten", str(drei_arten), "--json"],
        ["--eindeutig", "--karten", code, "--json"],
    ],
}


# The schemas refer to each other by their file names.
SCHEMAS = {p.name: json.loads(p.read_text(encoding="utf-8")) for p in schemaordner.glob("*.schema.json")}


def schema(name):
    inhalt = SCHEMAS[f"{name}.schema.json"]
    jsonschema.Draft202012Validator.check_schema(inhalt)
    try:  # jsonschema from 4.18 on
        from referencing import Registry, Resource

        register = Registry().with_resources((n, Resource.from_contents(s)) for n, s in SCHEMAS.items())
        return jsonschema.Draft202012Validator(inhalt, registry=register)
    except ImportError:  # Debian 12's 4.10
        basis = "file:///oplin-schema/"
        speicher = {basis + n: s for n, s in SCHEMAS.items()}
        aufloeser = jsonschema.RefResolver(basis + name + ".schema.json", inhalt, store=speicher)
        return jsonschema.Draft202012Validator(inhalt, resolver=aufloeser)


def zeiten(wert, zeit=False):
    """Every number under a key ending in _s, however deep."""
    if isinstance(wert, dict):
        for schluessel, w in wert.items():
            yield from zeiten(w, zeit or schluessel.endswith("_s"))
    elif isinstance(wert, list):
        for w in wert:
            yield from zeiten(w, zeit)
    elif zeit and not isinstance(wert, bool):
        yield wert


def ohne_zeiten(wert):
    if isinstance(wert, dict):
        return {k: ohne_zeiten(w) for k, w in wert.items() if not k.endswith("_s")}
    if isinstance(wert, list):
        return [ohne_zeiten(w) for w in wert]
    return wert


fehler = []
for name, aufrufe in AUFRUFE.items():
    pruefer = schema(name)
    for argumente in aufrufe:
        ausgaben = {}
        for sprache in ("de", "en"):
            lauf = subprocess.run([programm, "--sprache", sprache] + argumente, capture_output=True, timeout=300)
            aufruf = f"oplin --sprache {sprache} {' '.join(argumente)}"
            if lauf.returncode not in (0, 1, 3):
                fehler.append(f"{aufruf}: exit {lauf.returncode}: {lauf.stderr.decode()}")
                continue
            objekt = json.loads(lauf.stdout)
            ausgaben[sprache] = objekt
            for f in pruefer.iter_errors(objekt):
                fehler.append(f"{aufruf}: {'/'.join(map(str, f.absolute_path))}: {f.message}")
            for zeit in zeiten(objekt):
                if not isinstance(zeit, float):
                    fehler.append(f"{aufruf}: the time {zeit!r} is no float")
        # The same JSON whatever the language (a comparison's runs are cut by time).
        if name != "vergleichen" and len(ausgaben) == 2 and ohne_zeiten(ausgaben["de"]) != ohne_zeiten(ausgaben["en"]):
            fehler.append(f"{' '.join(argumente)}: the JSON differs between de and en")
        # The schema is strict: a renamed key and a value of the wrong type fail.
        objekt = ausgaben.get("de")
        if isinstance(objekt, dict) and name != "erzeugen":
            schluessel = sorted(objekt)[0]
            umbenannt = copy.deepcopy(objekt)
            umbenannt[schluessel + "x"] = umbenannt.pop(schluessel)
            falsch = copy.deepcopy(objekt)
            falsch[schluessel] = "x" if not isinstance(objekt[schluessel], str) else 1
            for kaputt, was in ((umbenannt, f"renamed key {schluessel}"), (falsch, f"wrong type of {schluessel}")):
                if pruefer.is_valid(kaputt):
                    fehler.append(f"{' '.join(argumente)}: the schema takes a {was}")
        if name == "tipp" and isinstance(objekt, dict):
            # The turns lie in 0..3, the wrong places are positions, each once.
            for schluessel, wert in (("drehungen", 4), ("drehungen", -1), ("falsch", [9]), ("falsch", [1, 1]),
                                     ("falsch", "x"), ("falsch", [0.5])):
                falsch = dict(objekt, **{schluessel: wert})
                if pruefer.is_valid(falsch):
                    fehler.append(f"{' '.join(argumente)}: the schema takes {schluessel} = {wert!r}")
            if objekt.get("ergebnis") == "setzen" and not (isinstance(objekt.get("drehungen"), int) and objekt.get("falsch")):
                fehler.append(f"{' '.join(argumente)}: a placement without its turns or wrong places")
        if name == "eindeutig" and isinstance(objekt, dict):
            for schluessel, wert in (("code", "OPL1-1BB8"), ("ergebnis", "mehrdeutig"), ("loesungen", -1)):
                falsch = dict(objekt, **{schluessel: wert})
                if pruefer.is_valid(falsch):
                    fehler.append(f"{' '.join(argumente)}: the schema takes {schluessel} = {wert!r}")
        if name == "loesen" and isinstance(objekt, dict):
            for schluessel, wert in (("seed", "3"), ("zeit_s", "0.5"), ("schritte", 1.5), ("abbruch", "SIGINT")):
                falsch = dict(objekt, **{schluessel: wert})
                if pruefer.is_valid(falsch):
                    fehler.append(f"{' '.join(argumente)}: the schema takes {schluessel} = {wert!r}")

for f in fehler:
    print(f)
sys.exit(1 if fehler else 0)
