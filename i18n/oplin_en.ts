<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Drucken</name>
    <message>
        <source>Karte %1</source>
        <translation>Card %1</translation>
    </message>
    <message>
        <source>Keine Lösung</source>
        <translation>No solution</translation>
    </message>
    <message>
        <source>Lösung 1 von %1 (bis auf Drehung des ganzen Feldes)</source>
        <translation>Solution 1 of %1 (up to turning the whole field)</translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Auf einer Seite %1 haben neun Karten von mindestens %2 cm keinen Platz.</source>
        <translation>Nine cards of at least %2 cm do not fit on a page %1.</translation>
    </message>
    <message>
        <source>Karten von %1 cm: auf einer Seite %2 sind %3 bis %4 cm möglich.</source>
        <translation>Cards of %1 cm: a page %2 takes %3 to %4 cm.</translation>
    </message>
    <message>
        <source>Eingebaute Karten</source>
        <translation>Built-in cards</translation>
    </message>
    <message>
        <source>Das Drucken kann nicht beginnen.</source>
        <translation>Printing cannot begin.</translation>
    </message>
    <message>
        <source>PDF-Datei „%1“ kann nicht geschrieben werden (%2). Eine vorhandene Datei bleibt, wie sie war.</source>
        <translation>PDF file “%1” cannot be written (%2). An existing file stays as it was.</translation>
    </message>
</context>
<context>
    <name>Feldbild</name>
    <message>
        <source>Bild „%1“ kann nicht geschrieben werden (%2). Eine vorhandene Datei bleibt, wie sie war.</source>
        <translation>Picture “%1” cannot be written (%2). An existing file stays as it was.</translation>
    </message>
</context>
<context>
    <name>TErzeugenDialog</name>
    <message>
        <source>Neues Rätsel erzeugen</source>
        <translation>Generate new puzzle</translation>
    </message>
    <message>
        <source>Schwierigkeit %1 bis %2 von 10</source>
        <translation>Difficulty %1 to %2 of 10</translation>
    </message>
    <message>
        <source>Erzeugen</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Schwierigkeit:</source>
        <translation>Difficulty:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Seed:</translation>
    </message>
</context>
<context>
    <name>TKartenEditor</name>
    <message>
        <source>Karte %1 %2</source>
        <translation>Card %1 %2</translation>
    </message>
    <message>
        <source>Eindeutig machen</source>
        <translation>Make unique</translation>
    </message>
    <message>
        <source>Karten bearbeiten</source>
        <translation>Edit cards</translation>
    </message>
    <message>
        <source>Klick auf eine Seite: Auswahl aus vier Figuren mit Kopf oder Fuss. Tasten: Tab und Pfeiltasten wählen die Seite, 1 bis 4 die Figur (gelb, rot, blau, grün), K und F die Hälfte; Strg+Z nimmt eine Änderung zurück.</source>
        <translation>Click a side: choose one of four figures with head or feet. Keys: Tab and the arrow keys choose the side, 1 to 4 the figure (yellow, red, blue, green), K and F the half; Ctrl+Z takes a change back.</translation>
    </message>
    <message>
        <source>Mehr als eine Lösung</source>
        <translation>More than one solution</translation>
    </message>
    <message>
        <source>Lösung %1</source>
        <translation>Solution %1</translation>
    </message>
    <message>
        <source>Eindeutig machen: eine Änderung an der ersten Lösung, nach der sie die einzige ist (ein Klick führt sie aus)</source>
        <translation>Make unique: a change to the first solution after which it is the only one (a click applies it)</translation>
    </message>
    <message>
        <source>Keine einzelne Änderung macht die erste Lösung zur einzigen.</source>
        <translation>No single change makes the first solution the only one.</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Öffnen …</source>
        <translation>Open …</translation>
    </message>
    <message>
        <source>Speichern unter …</source>
        <translation>Save as …</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 Lösungen (%2 bis auf Drehung des ganzen Feldes)</source>
        <translation>%1 solutions (%2 up to turning the whole field)</translation>
    </message>
    <message>
        <source>Die ersten %1 von %2 Lösungen</source>
        <translation>The first %1 of %2 solutions</translation>
    </message>
    <message>
        <source>Die %1 Lösungen</source>
        <translation>The %1 solutions</translation>
    </message>
    <message>
        <source>%1 nebeneinander, die erste zuerst; violett markiert sind die Berührungen, an denen andere Kartenseiten aneinanderstoßen als in der ersten.</source>
        <translation>%1 side by side, the first one first; marked in violet are the contacts where other card sides meet than in the first.</translation>
    </message>
    <message>
        <source>Schwierigkeit %1 von 10
Suchbaum %2, %3</source>
        <translation>Difficulty %1 of 10
Search tree %2, %3</translation>
    </message>
    <message>
        <source>Knoten</source>
        <comment>einer</comment>
        <translation>node</translation>
    </message>
    <message>
        <source>Knoten</source>
        <comment>mehrere</comment>
        <translation>nodes</translation>
    </message>
    <message>
        <source>Beinahe-Lösung</source>
        <translation>near-solution</translation>
    </message>
    <message>
        <source>Beinahe-Lösungen</source>
        <translation>near-solutions</translation>
    </message>
    <message>
        <source> und </source>
        <translation> and </translation>
    </message>
    <message>
        <source>%1: %2 statt %3 – Schwierigkeit %4</source>
        <translation>%1: %2 instead of %3 – difficulty %4</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Die Änderungen an den Karten sind nicht gespeichert. Trotzdem öffnen?</source>
        <translation>The changes to the cards are not saved. Open anyway?</translation>
    </message>
    <message>
        <source>Karten öffnen</source>
        <translation>Open cards</translation>
    </message>
    <message>
        <source>Karten speichern unter</source>
        <translation>Save cards as</translation>
    </message>
    <message>
        <source>Kartensätze (*.json)</source>
        <translation>Card sets (*.json)</translation>
    </message>
    <message>
        <source>Die Änderungen an den Karten sind weder gespeichert noch übernommen. Verwerfen?</source>
        <translation>The changes to the cards are neither saved nor applied. Discard them?</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Weiter bearbeiten</source>
        <translation>Keep editing</translation>
    </message>
</context>
<context>
    <name>TOplin</name>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Passzahl</source>
        <translation>Fit count</translation>
    </message>
    <message>
        <source>passende Seiten</source>
        <translation>matching sides</translation>
    </message>
    <message>
        <source>Entwicklermodus</source>
        <translation>Developer mode</translation>
    </message>
    <message>
        <source>Zuschauen</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Wettlauf …</source>
        <translation>Race …</translation>
    </message>
    <message>
        <source>Suchen vergleichen …</source>
        <translation>Compare searches …</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Print …</translation>
    </message>
    <message>
        <source>Als PDF speichern …</source>
        <translation>Save as PDF …</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Save picture …</translation>
    </message>
    <message>
        <source>Karten bearbeiten …</source>
        <translation>Edit cards …</translation>
    </message>
    <message>
        <source>Neues Rätsel erzeugen …</source>
        <translation>Generate new puzzle …</translation>
    </message>
    <message>
        <source>Karten laden …</source>
        <translation>Load cards …</translation>
    </message>
    <message>
        <source>Zuletzt geöffnet</source>
        <translation>Recently opened</translation>
    </message>
    <message>
        <source>Standardkarten</source>
        <translation>Standard cards</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Spiel</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Tipp ausführen</source>
        <translation>Carry out hint</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Über dieses Programm</source>
        <translation>About this program</translation>
    </message>
    <message>
        <source>Über den Autor</source>
        <translation>About the author</translation>
    </message>
    <message>
        <source>Algorithmus:</source>
        <translation>Algorithm:</translation>
    </message>
    <message>
        <source>Zeit:</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Log:</source>
        <translation>Log:</translation>
    </message>
    <message>
        <source>Permutationen: %1</source>
        <translation>Permutations: %1</translation>
    </message>
    <message>
        <source>Anzeige aktualisieren</source>
        <translation>Update display</translation>
    </message>
    <message>
        <source>Zeit Schätzen</source>
        <translation>Estimate</translation>
    </message>
    <message>
        <source>vorige Lösung</source>
        <translation>previous solution</translation>
    </message>
    <message>
        <source>nächste Lösung</source>
        <translation>next solution</translation>
    </message>
    <message>
        <source>Drehalgorithmus</source>
        <translation>Turning method</translation>
    </message>
    <message>
        <source>Entwickler</source>
        <translation>Developer</translation>
    </message>
    <message>
        <source>Die Übersetzung ist nicht vollständig vorhanden; manche Texte bleiben deutsch.</source>
        <translation>The translation is incomplete; some texts stay German.</translation>
    </message>
    <message>
        <source>Der Bruteforce Algorithmus probiert systematisch alle Möglichkeiten durch.</source>
        <translation>The brute-force algorithm tries every possibility in turn.</translation>
    </message>
    <message>
        <source>Der rekursive Backtracking Algorithmus geht alle erfolgreichen Wege bis zum Ende.</source>
        <translation>The recursive backtracking algorithm follows every successful path to its end.</translation>
    </message>
    <message>
        <source>Der randomswitchsolve Algorithmus tauscht (optimiert) zufällig, aber dreht mit einer gewählten Methode.</source>
        <translation>The randomswitchsolve algorithm swaps at random (optimised) but turns with a chosen method.</translation>
    </message>
    <message>
        <source>Der randomsolve Algorithmus tauscht und dreht zufällig, bis die Lösung gefunden wird.</source>
        <translation>The randomsolve algorithm swaps and turns at random until it finds the solution.</translation>
    </message>
    <message>
        <source>Sucht und zählt alle Lösungen: jede Aufstellung der Karten in jeder Drehung.</source>
        <translation>Finds and counts all solutions: every arrangement of the cards in every orientation.</translation>
    </message>
    <message>
        <source>Minimale tablepoints: %1</source>
        <translation>Minimum tablepoints: %1</translation>
    </message>
    <message>
        <source>Das Bild „%1“ konnte nicht geladen werden (gesucht in „%2“).</source>
        <translation>The picture “%1” could not be loaded (looked for in “%2”).</translation>
    </message>
    <message>
        <source>“, „</source>
        <translation>”, “</translation>
    </message>
    <message>
        <source>Karten aus dem Karteneditor</source>
        <translation>Cards from the card editor</translation>
    </message>
    <message>
        <source>Kartengröße in cm:</source>
        <translation>Card size in cm:</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>„%1“ gedruckt.</source>
        <translation>“%1” printed.</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>PDF gespeichert in „%1“.</source>
        <translation>PDF saved in “%1”.</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Vergrößerung (1 = 500 × 500 Pixel):</source>
        <translation>Enlargement (1 = 500 × 500 pixels):</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Bild gespeichert in „%1“ (%2 × %3 Pixel).</source>
        <translation>Picture saved in “%1” (%2 × %3 pixels).</translation>
    </message>
    <message>
        <source>Karten geladen aus „%1“.</source>
        <translation>Cards loaded from “%1”.</translation>
    </message>
    <message>
        <source>Der zuletzt benutzte Kartensatz wird nicht geladen, es gelten die eingebauten Karten. %1</source>
        <translation>The card set used last is not loaded; the built-in cards apply. %1</translation>
    </message>
    <message>
        <source>Einstellungen zurückgesetzt.</source>
        <translation>Settings reset.</translation>
    </message>
    <message>
        <source>Neues Rätsel erzeugt (%1, Seed %2): Schwierigkeit %3 von 10.</source>
        <translation>New puzzle generated (%1, seed %2): difficulty %3 of 10.</translation>
    </message>
    <message>
        <source>Neues Rätsel</source>
        <translation>New puzzle</translation>
    </message>
    <message>
        <source>Während eine Suche läuft, können keine anderen Karten geladen werden.</source>
        <translation>No other cards can be loaded while a search is running.</translation>
    </message>
    <message>
        <source>Karten aus dem Karteneditor übernommen.</source>
        <translation>Cards taken from the card editor.</translation>
    </message>
    <message>
        <source>Karten laden</source>
        <translation>Load cards</translation>
    </message>
    <message>
        <source>Standardkarten geladen.</source>
        <translation>Standard cards loaded.</translation>
    </message>
    <message>
        <source>%1 Lösungen gefunden (%2 bis auf Drehung des ganzen Feldes).</source>
        <translation>%1 solutions found (%2 up to turning the whole field).</translation>
    </message>
    <message>
        <source>Lösung %1: %2</source>
        <translation>Solution %1: %2</translation>
    </message>
    <message>
        <source>Nur die ersten %1 sind aufgeführt.</source>
        <translation>Only the first %1 are listed.</translation>
    </message>
    <message>
        <source>Lösung %1 von %2</source>
        <translation>Solution %1 of %2</translation>
    </message>
    <message>
        <source>Aktiviere Doublebuffered.</source>
        <translation>Doublebuffered on.</translation>
    </message>
    <message>
        <source>Deaktiviere Doublebuffered.</source>
        <translation>Doublebuffered off.</translation>
    </message>
    <message>
        <source>Aktiviere application.processmessages.</source>
        <translation>application.processmessages on.</translation>
    </message>
    <message>
        <source>Deaktiviere application.processmessages.</source>
        <translation>application.processmessages off.</translation>
    </message>
    <message>
        <source>Schätze Zeit...</source>
        <translation>Estimating time...</translation>
    </message>
    <message>
        <source>Die Geschätze Zeit beträgt: %1%2</source>
        <translation>The estimated time is: %1%2</translation>
    </message>
    <message>
        <source>Loslassen</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Festhalten</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Gelöst in 1 Zug (%1 s).</source>
        <translation>Solved in 1 move (%1 s).</translation>
    </message>
    <message>
        <source>Gelöst in %1 Zügen (%2 s).</source>
        <translation>Solved in %1 moves (%2 s).</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stoppen</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Warten</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Starte Algorithmus...</source>
        <translation>Starting algorithm...</translation>
    </message>
    <message>
        <source>...Fertig. Zeit betrug: %1 s</source>
        <translation>...Done. Time taken: %1 s</translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>Keine Lösung gefunden.</source>
        <translation>No solution found.</translation>
    </message>
</context>
<context>
    <name>TSpielfeld</name>
    <message>
        <source>Herzlich Willkommen</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>zum Oplin Game Solver V1.0</source>
        <translation>to the Oplin Game Solver V1.0</translation>
    </message>
</context>
<context>
    <name>TUeber</name>
    <message>
        <source>Über</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Das Oplin-Team</source>
        <translation>The Oplin team</translation>
    </message>
    <message>
        <source>Aus Freude am Knobeln.</source>
        <translation>For the joy of puzzling.</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>© 2026 Das Oplin-Team</source>
        <translation>© 2026 The Oplin team</translation>
    </message>
    <message>
        <source>Entstanden als kleines Programm, um Suchverfahren beim Lösen des Legespiels mit neun Karten zuzusehen und sie miteinander zu vergleichen.</source>
        <translation>Made as a small program to watch search methods solve the nine-card puzzle and to compare them.</translation>
    </message>
</context>
<context>
    <name>TVergleichsfenster</name>
    <message>
        <source>„%1“ kann nicht geschrieben werden (%2).</source>
        <translation>“%1” cannot be written (%2).</translation>
    </message>
    <message>
        <source>Tabelle speichern</source>
        <translation>Save table</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Diagramme speichern</source>
        <translation>Save charts</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>SVG-Bilder (*.svg)</source>
        <translation>SVG pictures (*.svg)</translation>
    </message>
    <message>
        <source>Suchen vergleichen</source>
        <translation>Compare searches</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Läufe jeder Zufallssuche</source>
        <translation>Runs of each random search</translation>
    </message>
    <message>
        <source>Höchstens so lange darf ein Lauf dauern</source>
        <translation>The longest a run may take</translation>
    </message>
    <message>
        <source>Lauf i einer Zufallssuche zieht mit dem Seed S + i − 1</source>
        <translation>Run i of a random search draws with the seed S + i − 1</translation>
    </message>
    <message>
        <source>Wiederholungen:</source>
        <translation>Repetitions:</translation>
    </message>
    <message>
        <source>Zeitlimit:</source>
        <translation>Time limit:</translation>
    </message>
    <message>
        <source>Ziel:</source>
        <translation>Target:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Tabelle als CSV speichern …</source>
        <translation>Save table as CSV …</translation>
    </message>
    <message>
        <source>Diagramme als PNG speichern …</source>
        <translation>Save charts as PNG …</translation>
    </message>
    <message>
        <source>Diagramme als SVG speichern …</source>
        <translation>Save charts as SVG …</translation>
    </message>
    <message>
        <source>Der Seed muss eine ganze Zahl ab 0 sein.</source>
        <translation>The seed must be a whole number from 0 up.</translation>
    </message>
    <message>
        <source>Zeit bis zum Ende (logarithmisch)</source>
        <translation>Time to the end (logarithmic)</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Beste Tabelpoints über die Zeit</source>
        <translation>Best Tabelpoints over time</translation>
    </message>
    <message>
        <source>Sekunden (logarithmisch)</source>
        <translation>Seconds (logarithmic)</translation>
    </message>
</context>
<context>
    <name>TWettlauf</name>
    <message>
        <source>Weiter</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Wettlauf der Suchen</source>
        <translation>Race of the searches</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Startwert der Zufallsgeneratoren, für jede Suche derselbe</source>
        <translation>Start value of the random generators, the same for every search</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Ziel:</source>
        <translation>Target:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>%1 Schritte</source>
        <translation>%1 steps</translation>
    </message>
    <message>
        <source>, beste Tabelpoints %1</source>
        <translation>, best Tabelpoints %1</translation>
    </message>
</context>
<context>
    <name>Suchen</name>
    <message>
        <source>Bruteforce</source>
        <translation>Bruteforce</translation>
    </message>
    <message>
        <source>rekursives Backtracking</source>
        <translation>recursive backtracking</translation>
    </message>
    <message>
        <source>randomswitchsolve</source>
        <translation>randomswitchsolve</translation>
    </message>
    <message>
        <source>randomsolve</source>
        <translation>randomsolve</translation>
    </message>
    <message>
        <source>alle Lösungen</source>
        <translation>all solutions</translation>
    </message>
    <message>
        <source>Bruteturn</source>
        <translation>Bruteturn</translation>
    </message>
    <message>
        <source>Autoturn</source>
        <translation>Autoturn</translation>
    </message>
    <message>
        <source>randomswitchsolve mit Bruteturn</source>
        <translation>randomswitchsolve with Bruteturn</translation>
    </message>
    <message>
        <source>randomswitchsolve mit Autoturn</source>
        <translation>randomswitchsolve with Autoturn</translation>
    </message>
</context>
<context>
    <name>Tempo</name>
    <message>
        <source>1 Schritt/s</source>
        <translation>1 step/s</translation>
    </message>
    <message>
        <source>10 Schritte/s</source>
        <translation>10 steps/s</translation>
    </message>
    <message>
        <source>100 Schritte/s</source>
        <translation>100 steps/s</translation>
    </message>
    <message>
        <source>1000 Schritte/s</source>
        <translation>1000 steps/s</translation>
    </message>
    <message>
        <source>unbegrenzt</source>
        <translation>unlimited</translation>
    </message>
</context>
</TS>
