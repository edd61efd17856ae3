<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Code</name>
    <message>
        <source>kein Rätselcode: ein Code beginnt mit „%1“</source>
        <translation>no puzzle code: a code begins with &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Zeichen %1: die Version „%2“ kennt dieses Programm nicht, es liest Codes „%3“</source>
        <translation>character %1: this program does not know the version &quot;%2&quot;, it reads codes &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Zeichen %1 ist kein gültiges Zeichen (ein Code hat Ziffern, Buchstaben außer U und Bindestriche)</source>
        <translation>character %1 is not a valid character (a code has digits, letters but U, and hyphens)</translation>
    </message>
    <message>
        <source>der Code ist zu kurz: %1 statt 24 Zeichen nach „%2“</source>
        <translation>the code is too short: %1 instead of 24 characters after &quot;%2&quot;</translation>
    </message>
    <message>
        <source>der Code ist zu lang: mit Zeichen %1 mehr als 24 Zeichen nach „%2“</source>
        <translation>the code is too long: with character %1 more than 24 characters after &quot;%2&quot;</translation>
    </message>
    <message>
        <source>die Prüfsumme stimmt nicht — vielleicht ein Tippfehler</source>
        <translation>the checksum does not fit — perhaps a typo</translation>
    </message>
    <message>
        <source>Zeichen %1 kann an dieser Stelle nicht stehen</source>
        <translation>character %1 cannot stand in this place</translation>
    </message>
    <message>
        <source>Code „%1“: %2.</source>
        <translation>Code &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Rätselcode %1</source>
        <translation>Puzzle code %1</translation>
    </message>
</context>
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
        <translation>PDF file &quot;%1&quot; cannot be written (%2). An existing file stays as it was.</translation>
    </message>
    <message>
        <source>Code des Rätsels</source>
        <translation>Code of the puzzle</translation>
    </message>
    <message numerus="yes">
        <source>%n Rätsel</source>
        <translation>
            <numerusform>%n puzzle</numerusform>
            <numerusform>%n puzzles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Eindeutig</name>
    <message>
        <source> und </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Karte %1 %2</source>
        <translation>Card %1 %2</translation>
    </message>
    <message>
        <source>%1: %2 statt %3</source>
        <translation>%1: %2 instead of %3</translation>
    </message>
    <message>
        <source>%1 – Schwierigkeit %2</source>
        <translation>%1 – difficulty %2</translation>
    </message>
    <message>
        <source>1 Lösung danach</source>
        <translation>1 solution after it</translation>
    </message>
    <message>
        <source>%1 Lösungen danach</source>
        <translation>%1 solutions after it</translation>
    </message>
    <message>
        <source>%1 – %2, Schwierigkeit %3</source>
        <translation>%1 – %2, difficulty %3</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>Einstellungen</name>
    <message>
        <source>Die Einstellungen in „%1“ sind beschädigt und werden übergangen; das Programm beginnt wie beim ersten Start.</source>
        <translation>The settings in &quot;%1&quot; are damaged and are passed over; the program begins as at its first start.</translation>
    </message>
</context>
<context>
    <name>Erzeugen</name>
    <message>
        <source>leicht</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>schwer</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>any</translation>
    </message>
</context>
<context>
    <name>Feldbild</name>
    <message>
        <source>Bild „%1“ kann nicht geschrieben werden (%2). Eine vorhandene Datei bleibt, wie sie war.</source>
        <translation>Picture &quot;%1&quot; cannot be written (%2). An existing file stays as it was.</translation>
    </message>
</context>
<context>
    <name>Feldmodell</name>
    <message>
        <source>Illegaler Aufruf der tauschen-Funktion. karte1: %1 karte2: %2</source>
        <translation>Illegal call of the swap function. card1: %1 card2: %2</translation>
    </message>
    <message>
        <source>Das Tauschen mit sich selber ist nicht nötig.</source>
        <translation>Swapping a card with itself is not needed.</translation>
    </message>
</context>
<context>
    <name>Feldtext</name>
    <message>
        <source>--%1: Karte %2 an Platz %3 gibt es nicht, die Karten sind 0 bis 8.</source>
        <translation>--%1: there is no card %2 at position %3; the cards are 0 to 8.</translation>
    </message>
    <message>
        <source>--%1: Lage %2 an Platz %3 gibt es nicht, die Lagen sind 0 bis 3.</source>
        <translation>--%1: there is no orientation %2 at position %3; the orientations are 0 to 3.</translation>
    </message>
    <message>
        <source>--feld braucht neun Paare Karte/Lage, eines je Platz, nicht %1.</source>
        <translation>--feld needs nine card/orientation pairs, one per position, not %1.</translation>
    </message>
    <message>
        <source>--feld: Karte %1 liegt doppelt, an Platz %2 und an Platz %3.</source>
        <translation>--feld: card %1 is given twice, at position %2 and at position %3.</translation>
    </message>
    <message>
        <source>--feld: „%1“ an Platz %2 ist kein Paar Karte/Lage wie 2/3.</source>
        <translation>--feld: &quot;%1&quot; at position %2 is not a card/orientation pair like 2/3.</translation>
    </message>
    <message>
        <source>--fest: Karte %1 ist zweimal festgehalten, an Platz %2 und an Platz %3.</source>
        <translation>--fest: card %1 is pinned twice, at position %2 and at position %3.</translation>
    </message>
    <message>
        <source>--fest: „%1“ ist keine Angabe Platz=Karte/Lage wie 4=2/3.</source>
        <translation>--fest: &quot;%1&quot; is not an item position=card/orientation like 4=2/3.</translation>
    </message>
    <message>
        <source>--fest: Platz %1 gibt es nicht, die Plätze sind 0 bis 8.</source>
        <translation>--fest: there is no position %1; the positions are 0 to 8.</translation>
    </message>
    <message>
        <source>--fest: Platz %1 ist zweimal angegeben.</source>
        <translation>--fest: position %1 is given twice.</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>Aufstellungen</source>
        <translation>arrangements</translation>
    </message>
    <message>
        <source>Aufstellung</source>
        <translation>arrangement</translation>
    </message>
    <message>
        <source>geprüfte Lagen</source>
        <translation>orientations tried</translation>
    </message>
    <message>
        <source>geprüfte Lage</source>
        <translation>orientation tried</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>step</translation>
    </message>
    <message>
        <source>gelegte Karten</source>
        <translation>cards placed</translation>
    </message>
    <message>
        <source>gelegte Karte</source>
        <translation>card placed</translation>
    </message>
    <message>
        <source>%1: Aufstellung %2 von %3</source>
        <translation>%1: arrangement %2 of %3</translation>
    </message>
    <message>
        <source>, Drehung %1 von %2</source>
        <translation>, turn %1 of %2</translation>
    </message>
    <message>
        <source>, beste Tabelpoints %1</source>
        <translation>, best Tabelpoints %1</translation>
    </message>
</context>
<context>
    <name>Kartensatz</name>
    <message>
        <source>erwartet wird [Figur, &quot;Kopf&quot; oder &quot;Fuss&quot;]</source>
        <translation>expected [figure, &quot;Kopf&quot; or &quot;Fuss&quot;]</translation>
    </message>
    <message>
        <source>die Figur muss eine ganze Zahl von 0 bis 3 sein</source>
        <translation>the figure must be a whole number from 0 to 3</translation>
    </message>
    <message>
        <source>die Figur %1 liegt nicht zwischen 0 und 3</source>
        <translation>the figure %1 is not between 0 and 3</translation>
    </message>
    <message>
        <source>die Hälfte muss &quot;Kopf&quot; oder &quot;Fuss&quot; sein, nicht %1</source>
        <translation>the half must be &quot;Kopf&quot; or &quot;Fuss&quot;, not %1</translation>
    </message>
    <message>
        <source>ein Objekt ist nicht mit „}“ geschlossen, oder ein Komma fehlt</source>
        <translation>an object is not closed with &quot;}&quot;, or a comma is missing</translation>
    </message>
    <message>
        <source>Doppelpunkt fehlt</source>
        <translation>colon missing</translation>
    </message>
    <message>
        <source>eine Liste ist nicht mit „]“ geschlossen, oder ein Komma fehlt</source>
        <translation>a list is not closed with &quot;]&quot;, or a comma is missing</translation>
    </message>
    <message>
        <source>Komma fehlt</source>
        <translation>comma missing</translation>
    </message>
    <message>
        <source>ungültiger Wert</source>
        <translation>invalid value</translation>
    </message>
    <message>
        <source>der Text endet mitten in einer Zahl</source>
        <translation>the text ends in the middle of a number</translation>
    </message>
    <message>
        <source>ungültige Zahl</source>
        <translation>invalid number</translation>
    </message>
    <message>
        <source>ungültige Folge nach „\“</source>
        <translation>invalid sequence after &quot;\&quot;</translation>
    </message>
    <message>
        <source>kein gültiges UTF-8</source>
        <translation>not valid UTF-8</translation>
    </message>
    <message>
        <source>eine Zeichenkette ist nicht mit „&quot;“ geschlossen</source>
        <translation>a string is not closed with a quotation mark</translation>
    </message>
    <message>
        <source>nach einem Komma fehlt ein Wert</source>
        <translation>a value is missing after a comma</translation>
    </message>
    <message>
        <source>zu tief verschachtelt</source>
        <translation>nested too deeply</translation>
    </message>
    <message>
        <source>zu groß</source>
        <translation>too large</translation>
    </message>
    <message>
        <source>nach dem Ende folgt noch etwas</source>
        <translation>something follows after the end</translation>
    </message>
    <message>
        <source>Fehler %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <source>Standardeingabe</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>Kartendatei „%1“: </source>
        <translation>Card file &quot;%1&quot;: </translation>
    </message>
    <message>
        <source>kann nicht gelesen werden (%1).</source>
        <translation>cannot be read (%1).</translation>
    </message>
    <message>
        <source>größer als 64 KiB; ein Kartensatz braucht weniger als 1 KiB. Ist es die richtige Datei?</source>
        <translation>larger than 64 KiB; a card set needs less than 1 KiB. Is it the right file?</translation>
    </message>
    <message>
        <source>die Datei ist leer.</source>
        <translation>the file is empty.</translation>
    </message>
    <message>
        <source>kein gültiges JSON: %1, %2.</source>
        <translation>not valid JSON: %1, %2.</translation>
    </message>
    <message>
        <source>erwartet wird ein Objekt {&quot;karten&quot;: [ … ]} mit einer Liste von Karten.</source>
        <translation>expected an object {&quot;karten&quot;: [ … ]} with a list of cards.</translation>
    </message>
    <message>
        <source>%1 Karten statt 9.</source>
        <translation>%1 cards instead of 9.</translation>
    </message>
    <message>
        <source>Karte %1: erwartet wird eine Liste von 4 Seiten, gefunden %2.</source>
        <translation>card %1: expected a list of 4 sides, found %2.</translation>
    </message>
    <message>
        <source>%1 Seiten</source>
        <translation>%1 sides</translation>
    </message>
    <message>
        <source>keine Liste</source>
        <translation>no list</translation>
    </message>
    <message>
        <source>Karte %1, Seite %2 (%3): %4.</source>
        <translation>card %1, side %2 (%3): %4.</translation>
    </message>
    <message>
        <source>Kartendatei „%1“ kann nicht geschrieben werden (%2). Eine vorhandene Datei bleibt, wie sie war.</source>
        <translation>Card file &quot;%1&quot; cannot be written (%2). An existing file stays as it was.</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>Kartensätze (*.json);;Alle Dateien (*)</source>
        <translation>Card sets (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>erwartet wird [Figur, &quot;Kopf&quot; oder &quot;Fuss&quot;] oder null für eine offene Seite</source>
        <translation>expected [figure, &quot;Kopf&quot; or &quot;Fuss&quot;] or null for an open side</translation>
    </message>
</context>
<context>
    <name>Kommandozeile</name>
    <message>
        <source>Zeigt diese Hilfe.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe mit den Optionen von Qt für das Fenster.</source>
        <translation>Shows this help with Qt&apos;s options for the window.</translation>
    </message>
    <message>
        <source>Zeigt die Version.</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>SPRACHE</source>
        <translation>LANG</translation>
    </message>
    <message>
        <source>Sprache der Texte: de (Deutsch, Vorgabe) oder en (Englisch); für jeden Aufruf, auch mit --help und --version. Im Fenster gilt sie statt der gemerkten Wahl.</source>
        <translation>Language of the texts: de (German, default) or en (English); for every call, --help and --version too. In the window it wins over the remembered choice.</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Öffnet das Fenster im Zuschaumodus: jede Suche zeigt jeden Schritt, N Schritte je Sekunde (1 bis 1000).</source>
        <translation>Opens the window in watch mode: every search shows every step, N steps a second (1 to 1000).</translation>
    </message>
    <message>
        <source>Öffnet das Fenster wie beim ersten Start und speichert keine Einstellungen.</source>
        <translation>Opens the window as at the first start and saves no settings.</translation>
    </message>
    <message>
        <source>Suche ohne Fenster</source>
        <translation>Search without a window</translation>
    </message>
    <message>
        <source>Führt eine Suche ohne Fenster aus und gibt das Ergebnis aus. NAME: bruteforce, backtracking, randomswitchsolve, randomsolve oder alle (alle Lösungen: zählt sie und führt die ersten 1000 bis auf Drehung des ganzen Feldes auf).</source>
        <translation>Runs a search without a window and prints the result. NAME: bruteforce, backtracking, randomswitchsolve, randomsolve or alle (all solutions: counts them and lists the first 1000 up to turning the whole field).</translation>
    </message>
    <message>
        <source>FELD</source>
        <translation>FIELD</translation>
    </message>
    <message>
        <source>Startfeld von randomswitchsolve, randomsolve, --tipp und --vergleichen: neun Paare Karte/Lage nach Platz 0 bis 8, z.&#xa0;B. &quot;2/3 3/2 4/3 7/3 1/3 0/3 6/3 5/0 8/3&quot; (Vorgabe: Karte n auf Platz n in Lage 0).</source>
        <translation>Starting field of randomswitchsolve, randomsolve, --tipp and --vergleichen: nine card/orientation pairs by position 0 to 8, e.g. &quot;2/3 3/2 4/3 7/3 1/3 0/3 6/3 5/0 8/3&quot; (default: card n at position n in orientation 0).</translation>
    </message>
    <message>
        <source>Ziel von randomswitchsolve und randomsolve in Tabelpoints, 12 bis 36 (Vorgabe: 36).</source>
        <translation>Target of randomswitchsolve and randomsolve in Tabelpoints, 12 to 36 (default: 36).</translation>
    </message>
    <message>
        <source>ART</source>
        <translation>MODE</translation>
    </message>
    <message>
        <source>Drehalgorithmus von randomswitchsolve: bruteturn (Vorgabe) oder autoturn.</source>
        <translation>Turning strategy of randomswitchsolve: bruteturn (default) or autoturn.</translation>
    </message>
    <message>
        <source>Startwert des Zufalls von randomswitchsolve, randomsolve, --erzeugen und --vergleichen (dort nimmt Lauf i N + i − 1), 0 bis 9007199254740991. Ohne ihn kommt er aus der Uhr und wird mit ausgegeben, damit sich jeder Lauf wiederholen lässt.</source>
        <translation>Random seed of randomswitchsolve, randomsolve, --erzeugen and --vergleichen (where run i takes N + i − 1), 0 to 9007199254740991. Without it the seed comes from the clock and is printed, so that every run can be repeated.</translation>
    </message>
    <message>
        <source>Beendet die Suche, sobald ihre Zählung N erreicht (Aufstellungen, geprüfte Lagen, Schritte oder gelegte Karten), wie Strg+C, mit Rückgabewert 3.</source>
        <translation>Ends the search as soon as its count reaches N (arrangements, orientations tried, steps or cards placed), like Ctrl+C, with exit code 3.</translation>
    </message>
    <message>
        <source>FEST</source>
        <translation>PINS</translation>
    </message>
    <message>
        <source>Hält Karten fest, für --loesen alle und --tipp: Platz=Karte/Lage, durch Kommas getrennt, z.&#xa0;B. &quot;4=1/0,0=2/3&quot;.</source>
        <translation>Pins cards, for --loesen alle and --tipp: position=card/orientation, separated by commas, e.g. &quot;4=1/0,0=2/3&quot;.</translation>
    </message>
    <message>
        <source>--loesen alle führt jede Lösung auf, nicht nur die ersten 1000.</source>
        <translation>--loesen alle lists every solution, not only the first 1000.</translation>
    </message>
    <message>
        <source>--loesen alle gibt nur die Zahl der Lösungen aus.</source>
        <translation>--loesen alle prints only the number of solutions.</translation>
    </message>
    <message>
        <source>Tipp ohne Fenster</source>
        <translation>Hint without a window</translation>
    </message>
    <message>
        <source>Ein Rätsel erzeugen</source>
        <translation>Making a puzzle</translation>
    </message>
    <message>
        <source>Erzeugt einen Kartensatz mit genau einer Lösung bis auf Drehung des ganzen Feldes und gibt ihn als Kartendatei aus (mit --seed).</source>
        <translation>Makes a card set with exactly one solution up to turning the whole field and prints it as a card file (with --seed).</translation>
    </message>
    <message>
        <source>STUFE</source>
        <translation>LEVEL</translation>
    </message>
    <message>
        <source>Schwierigkeit von --erzeugen: leicht, mittel (Vorgabe), schwer oder beliebig.</source>
        <translation>Difficulty of --erzeugen: easy, medium (default), hard or any (or leicht, mittel, schwer, beliebig).</translation>
    </message>
    <message>
        <source>Die Suchen vergleichen</source>
        <translation>Comparing the searches</translation>
    </message>
    <message>
        <source>Lässt jede Suche vom selben Feld aus laufen, ungesehen und in mehreren Threads, die Zufallssuchen mehrmals, und gibt eine Tabelle mit Median und Spanne aus (mit --karten, --feld, --ziel, --seed, --zeitlimit, --wiederholungen, --json oder --csv).</source>
        <translation>Runs every search from the same field, unseen and in several threads, the random searches several times, and prints a table with median and range (with --karten, --feld, --ziel, --seed, --zeitlimit, --wiederholungen, --json or --csv).</translation>
    </message>
    <message>
        <source>Läufe jeder Zufallssuche von --vergleichen, 1 bis 1000 (Vorgabe: 5).</source>
        <translation>Runs of each random search of --vergleichen, 1 to 1000 (default: 5).</translation>
    </message>
    <message>
        <source>Gibt jeden Lauf von --vergleichen als eine Zeile mit Kommas aus.</source>
        <translation>Prints each run of --vergleichen as one line with commas.</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Schreibt die Karten zum Ausschneiden mit Schnittmarken und ihre Lösung als PDF in DATEI (mit --karten und --kartengroesse).</source>
        <translation>Writes the cards to cut out, with crop marks, and their solution as a PDF to FILE (with --karten and --kartengroesse).</translation>
    </message>
    <message>
        <source>Kantenlänge der Karten im PDF in Zentimetern, z.&#xa0;B. 5,5 (Vorgabe: 6).</source>
        <translation>Edge of the cards in the PDF in centimetres, e.g. 5.5 (default: 6).</translation>
    </message>
    <message>
        <source>Plattform von Qt, z.&#xa0;B. xcb, wayland oder offscreen (wie QT_QPA_PLATFORM).</source>
        <translation>Qt&apos;s platform, e.g. xcb, wayland or offscreen (like QT_QPA_PLATFORM).</translation>
    </message>
    <message>
        <source>ORDNER</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>Ordner der Plattform-Plugins.</source>
        <translation>Folder of the platform plugins.</translation>
    </message>
    <message>
        <source>Thema der Plattform.</source>
        <translation>Theme of the platform.</translation>
    </message>
    <message>
        <source>Lädt ein weiteres Plugin.</source>
        <translation>Loads another plugin.</translation>
    </message>
    <message>
        <source>GEOMETRIE</source>
        <translation>GEOMETRY</translation>
    </message>
    <message>
        <source>Größe und Lage des Fensters, z.&#xa0;B. 900x600+0+0.</source>
        <translation>Size and place of the window, e.g. 900x600+0+0.</translation>
    </message>
    <message>
        <source>Symbol des Fensters.</source>
        <translation>Icon of the window.</translation>
    </message>
    <message>
        <source>TITEL</source>
        <translation>TITLE</translation>
    </message>
    <message>
        <source>Titel des Fensters.</source>
        <translation>Title of the window.</translation>
    </message>
    <message>
        <source>Ordnet das Fenster von rechts nach links an.</source>
        <translation>Lays the window out from right to left.</translation>
    </message>
    <message>
        <source>Stellt eine Sitzung der Sitzungsverwaltung wieder her.</source>
        <translation>Restores a session of the session manager.</translation>
    </message>
    <message>
        <source>ANZEIGE</source>
        <translation>DISPLAY</translation>
    </message>
    <message>
        <source>X11: der Bildschirm (wie DISPLAY).</source>
        <translation>X11: the display (like DISPLAY).</translation>
    </message>
    <message>
        <source>X11: Größe und Lage des Fensters.</source>
        <translation>X11: size and place of the window.</translation>
    </message>
    <message>
        <source>Stil der Bedienelemente, z.&#xa0;B. Fusion.</source>
        <translation>Style of the controls, e.g. Fusion.</translation>
    </message>
    <message>
        <source>Stylesheet der Bedienelemente.</source>
        <translation>Style sheet of the controls.</translation>
    </message>
    <message>
        <source>Nennt am Ende die Zahl der Bedienelemente.</source>
        <translation>Names the number of controls at the end.</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>das Fenster</source>
        <translation>the window</translation>
    </message>
    <message>
        <source>„oplin --help“ zeigt alle Optionen.</source>
        <translation>&quot;oplin --help&quot; shows every option.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument „%1“.</source>
        <translation>Unexpected argument &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt ein Wert.</source>
        <translation>A value is missing after &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unbekannte Option „%1“.</source>
        <translation>Unknown option &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>„%1“ ist mehrfach angegeben; jede Option gilt nur einmal.</source>
        <translation>&quot;%1&quot; is given more than once; each option counts only once.</translation>
    </message>
    <message>
        <source>Unerwarteter Wert nach „%1“: „%2“ nimmt keinen Wert.</source>
        <translation>Unexpected value after &quot;%1&quot;: &quot;%2&quot; takes no value.</translation>
    </message>
    <message>
        <source>Unbekannte Sprache „%1“ nach „%2“; möglich sind de und en.</source>
        <translation>Unknown language &quot;%1&quot; after &quot;%2&quot;; possible are de and en.</translation>
    </message>
    <message>
        <source>„%1“ und „%2“ schließen einander aus.</source>
        <translation>&quot;%1&quot; and &quot;%2&quot; exclude each other.</translation>
    </message>
    <message>
        <source>„%1“ steht allein, ohne „%2“.</source>
        <translation>&quot;%1&quot; stands alone, without &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Unbekannte Suche „%1“ nach „%2“; möglich sind %3.</source>
        <translation>Unknown search &quot;%1&quot; after &quot;%2&quot;; possible are %3.</translation>
    </message>
    <message>
        <source>„%1“ gilt nur für das Fenster, nicht für %2.</source>
        <translation>&quot;%1&quot; counts only for the window, not for %2.</translation>
    </message>
    <message>
        <source>„%1“ gilt nur für %2, nicht für %3.</source>
        <translation>&quot;%1&quot; counts only for %2, not for %3.</translation>
    </message>
    <message>
        <source>„%1“ muss eine ganze Zahl von %2 bis %3 sein, nicht „%4“.</source>
        <translation>&quot;%1&quot; must be a whole number from %2 to %3, not &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt der Dateiname.</source>
        <translation>The file name is missing after &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unbekannter Drehalgorithmus „%1“ nach „%2“; möglich sind bruteturn und autoturn.</source>
        <translation>Unknown turning strategy &quot;%1&quot; after &quot;%2&quot;; possible are bruteturn and autoturn.</translation>
    </message>
    <message>
        <source>„%1“ %2 mit %3 Wiederholungen bräuchte die Seeds bis %4; der größte ist %5.</source>
        <translation>&quot;%1&quot; %2 with %3 repetitions would need the seeds up to %4; the largest is %5.</translation>
    </message>
    <message>
        <source>„%1“ hält auf Platz %2 Karte %3 in Lage %4 fest, aber „%5“ legt dort Karte %6 in Lage %7.</source>
        <translation>&quot;%1&quot; holds card %3 in orientation %4 at position %2, but &quot;%5&quot; lays card %6 in orientation %7 there.</translation>
    </message>
    <message>
        <source>„%1“ muss eine Zahl von Sekunden von 0,000001 bis 1000000000 sein (z. B. 2,5), nicht „%2“.</source>
        <translation>&quot;%1&quot; must be a number of seconds from 0.000001 to 1000000000 (e.g. 2.5), not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>„%1“ muss eine Zahl von Zentimetern sein (z.&#xa0;B. 5,5), nicht „%2“.</source>
        <translation>&quot;%1&quot; must be a number of centimetres (e.g. 5.5), not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Unbekannte Schwierigkeit „%1“ nach „%2“; möglich sind leicht, mittel, schwer und beliebig.</source>
        <translation>Unknown difficulty &quot;%1&quot; after &quot;%2&quot;; possible are easy, medium, hard and any.</translation>
    </message>
    <message>
        <source>Optionen von Qt für das Fenster:</source>
        <translation>Qt&apos;s options for the window:</translation>
    </message>
    <message>
        <source>Aufruf: oplin [Optionen]</source>
        <translation>Usage: oplin [options]</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Rückgabewert:</source>
        <translation>Exit status:</translation>
    </message>
    <message>
        <source>Falscher Aufruf, fehlerhafte Kartendatei, Ausgabe nicht geschrieben oder keine grafische Sitzung für das Fenster; die Meldung steht auf der Standardfehlerausgabe.</source>
        <translation>Wrong call, faulty card file, output not written or no graphical session for the window; the message is on standard error.</translation>
    </message>
    <message>
        <source>Die Suche wurde mit --zeitlimit oder --schritte beendet.</source>
        <translation>The search was ended by --zeitlimit or --schritte.</translation>
    </message>
    <message>
        <source>Mit Strg+C (SIGINT) abgebrochen, 143 mit SIGTERM; das Feld wird wie es ist ausgegeben.</source>
        <translation>Stopped with Ctrl+C (SIGINT), 143 with SIGTERM; the field is printed as it is.</translation>
    </message>
    <message>
        <source>Die Ausgabe ließ sich nicht schreiben (%1).</source>
        <translation>The output could not be written (%1).</translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Keine Fortschrittszeile von --loesen und --vergleichen und keine Zeile von --erzeugen auf der Standardfehlerausgabe.</source>
        <translation>No progress line of --loesen and --vergleichen and no line of --erzeugen on standard error.</translation>
    </message>
    <message>
        <source>Aufrufe:</source>
        <translation>Calls:</translation>
    </message>
    <message>
        <source>Jeder Aufruf nimmt auch %1.</source>
        <translation>Every call also takes %1.</translation>
    </message>
    <message>
        <source>Nennt einen Zug zur nächsten Lösung, z.&#xa0;B. „Lege Karte 5 auf Platz 0 und drehe sie zweimal nach rechts.“ (mit --karten, --feld, --fest und --json).</source>
        <translation>Names a move towards the nearest solution, e.g. &quot;Put card 5 at position 0 and turn it twice to the right.&quot; (with --karten, --feld, --fest and --json).</translation>
    </message>
    <message>
        <source>Kartensatz aus der JSON-Datei DATEI (höchstens 64&#xa0;KiB) statt der eingebauten Karten; mit „-“ von der Standardeingabe, mit oplin:CODE aus dem Code eines Rätsels (--code), bei --pdf auch jeder Satz eines Ordners. Für das Fenster, --loesen, --tipp, --vergleichen, --pdf, --code und --eindeutig.</source>
        <translation>Card set from the JSON file FILE (at most 64&#xa0;KiB) instead of the built-in cards; with &quot;-&quot; from standard input, with oplin:CODE from a puzzle&apos;s code (--code), for --pdf also every set of a folder. For the window, --loesen, --tipp, --vergleichen, --pdf, --code and --eindeutig.</translation>
    </message>
    <message>
        <source>Beendet die Suche nach S Sekunden (z.&#xa0;B. 2,5) wie Strg+C, mit Rückgabewert 3; bei --vergleichen jeden Lauf (Vorgabe: 10), mit dem Ergebnis „Zeitlimit“; bei --erzeugen --vorgabe die Suche nach einer Ergänzung (Vorgabe: 10), mit Rückgabewert 1.</source>
        <translation>Ends the search after S seconds (e.g. 2.5) like Ctrl+C, with exit code 3; with --vergleichen each run (default: 10), with the outcome &quot;time limit&quot;; with --erzeugen --vorgabe the search for a completion (default: 10), with exit code 1.</translation>
    </message>
    <message>
        <source>Gibt das Ergebnis von --loesen, --tipp, --vergleichen oder --eindeutig als ein JSON-Objekt aus.</source>
        <translation>Prints the result of --loesen, --tipp, --vergleichen or --eindeutig as one JSON object.</translation>
    </message>
    <message>
        <source>--erzeugen schreibt den Satz in DATEI statt auf die Standardausgabe; mit --anzahl ist DATEI ein Ordner.</source>
        <translation>--erzeugen writes the set to FILE instead of standard output; with --anzahl FILE is a folder.</translation>
    </message>
    <message>
        <source>--erzeugen schreibt N Sätze (Seeds S bis S + N − 1), jeden als Datei, in den Ordner von --ausgabe, dazu index.csv mit Datei, Seed, Schwierigkeit, Suchbaum, Beinahe-Lösungen und Code; 1 bis 100000.</source>
        <translation>--erzeugen writes N sets (seeds S to S + N − 1), each as a file, into the folder of --ausgabe, with index.csv of file, seed, difficulty, search tree, near-solutions and code; 1 to 100000.</translation>
    </message>
    <message>
        <source>--erzeugen ergänzt die Kartendatei DATEI, in der offene Seiten null sind, zu einem Satz mit genau einer Lösung und behält jede vorgegebene Seite (jede Schwierigkeit, wenn --schwierigkeit sie nicht nennt).</source>
        <translation>--erzeugen completes the card file FILE, whose open sides are null, to a set with exactly one solution, keeping every given side (any difficulty unless --schwierigkeit names one).</translation>
    </message>
    <message>
        <source>Ein Rätsel teilen</source>
        <translation>Sharing a puzzle</translation>
    </message>
    <message>
        <source>Gibt den Code des Kartensatzes aus, z.&#xa0;B. OPL1-1BB8-SYGC-YMW5-8HZT-GT66-M7QA, zum Weitergeben; --karten oplin:CODE liest ihn wieder (mit --karten).</source>
        <translation>Prints the code of the card set, e.g. OPL1-1BB8-SYGC-YMW5-8HZT-GT66-M7QA, to pass it on; --karten oplin:CODE reads it again (with --karten).</translation>
    </message>
    <message>
        <source>--code gibt den Code, den jede Reihenfolge und Drehung derselben neun Karten teilt, so dass sich gleiche Rätsel erkennen lassen.</source>
        <translation>--code prints the code that every ordering and turning of the same nine cards shares, so that equal puzzles can be recognised.</translation>
    </message>
    <message>
        <source>Eindeutig machen</source>
        <translation>Making unique</translation>
    </message>
    <message>
        <source>Führt die einzelnen Änderungen auf, nach denen die erste Lösung die einzige ist, oder, wo keine das schafft, die, nach denen am wenigsten Lösungen bleiben (mit --karten und --json).</source>
        <translation>Lists the single changes after which the first solution is the only one, or, where none does, those that leave the fewest solutions (with --karten and --json).</translation>
    </message>
    <message>
        <source>„%1“ braucht „--ausgabe ORDNER“: die Sätze kommen als Dateien in einen Ordner.</source>
        <translation>&quot;%1&quot; needs &quot;--ausgabe FOLDER&quot;: the sets go into a folder as files.</translation>
    </message>
    <message>
        <source>„%1“ gilt bei --erzeugen nur mit „--vorgabe“: ohne sie endet das Erzeugen von selbst.</source>
        <translation>&quot;%1&quot; counts for --erzeugen only with &quot;--vorgabe&quot;: without it making a set ends by itself.</translation>
    </message>
    <message>
        <source>„%1“ %2 mit %3 Sätzen bräuchte die Seeds bis %4; der größte ist %5.</source>
        <translation>&quot;%1&quot; %2 with %3 sets would need the seeds up to %4; the largest is %5.</translation>
    </message>
    <message>
        <source>Oplin Puzzle löst ein Legespiel aus neun Karten, deren Seiten Kopf oder Fuß einer von vier Figuren zeigen, im Fenster oder ohne. Ohne --loesen, --tipp, --erzeugen, --vergleichen, --pdf, --code und --eindeutig öffnet sich das Fenster; dafür braucht es eine grafische Sitzung.</source>
        <translation>Oplin Puzzle solves a puzzle of nine cards whose sides show the head or the foot of one of four figures, in a window or without one. Without --loesen, --tipp, --erzeugen, --vergleichen, --pdf, --code and --eindeutig the window opens; it needs a graphical session.</translation>
    </message>
    <message>
        <source>Beispiele:
  oplin --karten meine-karten.json
  oplin --loesen bruteforce --karten meine-karten.json
  oplin --loesen randomswitchsolve --drehen autoturn --ziel 30 --seed 7 --json
  oplin --loesen alle --nur-zaehlen --karten - &lt; meine-karten.json
  oplin --tipp --feld &quot;2/3 3/2 4/3 7/3 1/3 0/3 6/3 5/0 8/3&quot;
  oplin --erzeugen --schwierigkeit schwer --ausgabe neu.json
  oplin --vergleichen --wiederholungen 10 --zeitlimit 2 --csv &gt; vergleich.csv
  oplin --pdf karten.pdf --karten neu.json --kartengroesse 5
  oplin --code --karten neu.json
  oplin --loesen alle --karten oplin:OPL1-1BB8-SYGC-YMW5-8HZT-GT66-M7QA
  oplin --erzeugen --anzahl 50 --seed 1 --ausgabe heft
  oplin --pdf heft.pdf --karten heft
  oplin --erzeugen --vorgabe entwurf.json --ausgabe fertig.json
  oplin --eindeutig --karten entwurf.json
</source>
        <translation>Examples:
  oplin --karten my-cards.json
  oplin --loesen bruteforce --karten my-cards.json
  oplin --loesen randomswitchsolve --drehen autoturn --ziel 30 --seed 7 --json
  oplin --loesen alle --nur-zaehlen --karten - &lt; my-cards.json
  oplin --tipp --feld &quot;2/3 3/2 4/3 7/3 1/3 0/3 6/3 5/0 8/3&quot;
  oplin --erzeugen --schwierigkeit hard --ausgabe new.json
  oplin --vergleichen --wiederholungen 10 --zeitlimit 2 --csv &gt; comparison.csv
  oplin --pdf cards.pdf --karten new.json --kartengroesse 5
  oplin --code --karten new.json
  oplin --loesen alle --karten oplin:OPL1-1BB8-SYGC-YMW5-8HZT-GT66-M7QA
  oplin --erzeugen --anzahl 50 --seed 1 --ausgabe book
  oplin --pdf book.pdf --karten book
  oplin --erzeugen --vorgabe design.json --ausgabe done.json
  oplin --eindeutig --karten design.json
</translation>
    </message>
    <message>
        <source>Ziel erreicht (bei alle: mindestens eine Lösung), Tipp gegeben oder Rätsel gelöst, Satz erzeugt, Vergleich beendet, PDF geschrieben, Code ausgegeben, Rätsel eindeutig oder Änderungen aufgeführt.</source>
        <translation>Target reached (with alle: at least one solution), hint given or puzzle solved, set made, comparison finished, PDF written, code printed, puzzle unique or changes listed.</translation>
    </message>
    <message>
        <source>Ziel nicht erreicht, keine Lösung; ob es keine gibt, zeigen nur bruteforce und alle. Keine Ergänzung der Vorgabe gefunden, keine Änderung hilft.</source>
        <translation>Target not reached, no solution; only bruteforce and alle show that there is none. No completion of the prescription found, no change helps.</translation>
    </message>
</context>
<context>
    <name>KopfUndFuss</name>
    <message>
        <source>gelb</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>rot</source>
        <translation>red</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>green</translation>
    </message>
    <message>
        <source>Figur %1 (%2)</source>
        <translation>Figure %1 (%2)</translation>
    </message>
    <message>
        <source>Kopf</source>
        <translation>head</translation>
    </message>
    <message>
        <source>Köpfe</source>
        <translation>heads</translation>
    </message>
    <message>
        <source>Fuß</source>
        <translation>foot</translation>
    </message>
    <message>
        <source>Füße</source>
        <translation>feet</translation>
    </message>
    <message>
        <source>%1, aber nur %2</source>
        <translation>%1 but only %2</translation>
    </message>
    <message>
        <source>Köpfe und Füße passen nicht zusammen: %1 hat %2. Die 12 Berührungen im Feld brauchen 12 Paare aus Kopf und Fuß derselben Figur, diese Karten haben nur %3; so gibt es keine Lösung.</source>
        <translation>Heads and feet do not pair up: %1 has %2. The 12 contacts in the field need 12 pairs of a head and a foot of the same figure, these cards have only %3; so there is no solution.</translation>
    </message>
</context>
<context>
    <name>OhneFenster</name>
    <message>
        <source>Standardkarten</source>
        <translation>built-in cards</translation>
    </message>
    <message>
        <source> – abgebrochen (%1)</source>
        <translation> – stopped (%1)</translation>
    </message>
    <message>
        <source>Zeitlimit %1</source>
        <translation>time limit %1</translation>
    </message>
    <message>
        <source>Strg+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Starte Algorithmus...</source>
        <translation>Starting algorithm...</translation>
    </message>
    <message>
        <source>Lösungen: %1 (%2 bis auf Drehung des ganzen Feldes)</source>
        <translation>Solutions: %1 (%2 up to turning the whole field)</translation>
    </message>
    <message>
        <source>Lösungen: mindestens %1 (%2 bis auf Drehung des ganzen Feldes), bis zum Abbruch gefunden</source>
        <translation>Solutions: at least %1 (%2 up to turning the whole field), found until stopped</translation>
    </message>
    <message>
        <source>Karten: %1</source>
        <translation>Cards: %1</translation>
    </message>
    <message>
        <source>Suche: %1%2</source>
        <translation>Search: %1%2</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Seed: %1</translation>
    </message>
    <message>
        <source>Jedes Feld: Karte/Drehung, an den Seiten Figur und K (Kopf) oder F (Fuss)</source>
        <translation>Each cell: card/orientation, at the sides figure and K (head) or F (foot)</translation>
    </message>
    <message>
        <source>Tabelpoints: %1 (Ziel %2)</source>
        <translation>Tabelpoints: %1 (target %2)</translation>
    </message>
    <message>
        <source>Beste Tabelpoints: %1 (%2)</source>
        <translation>Best Tabelpoints: %1 (%2)</translation>
    </message>
    <message>
        <source>Zeit: %1 s</source>
        <translation>Time: %1 s</translation>
    </message>
    <message>
        <source>Keine Lösung gefunden.</source>
        <translation>No solution found.</translation>
    </message>
    <message>
        <source>Es gibt keine: die Suche hat jede Möglichkeit geprüft.</source>
        <translation>There is none: the search tried every possibility.</translation>
    </message>
    <message>
        <source>Das Backtracking übersieht manche Lösungen; ob es keine gibt, zeigen nur bruteforce und alle.</source>
        <translation>The backtracking misses some solutions; only bruteforce and alle show that there is none.</translation>
    </message>
    <message>
        <source>Schwierigkeit %1 von 10 (Suchbaum %2 Knoten, %3 Beinahe-Lösungen)</source>
        <translation>Difficulty %1 of 10 (search tree %2 nodes, %3 near solutions)</translation>
    </message>
    <message>
        <source>Lösung %1:</source>
        <translation>Solution %1:</translation>
    </message>
    <message>
        <source>Aufführung abgebrochen (%1) nach %2 Lösungen.</source>
        <translation>Listing stopped (%1) after %2 solutions.</translation>
    </message>
    <message>
        <source>Nur die ersten %1 sind aufgeführt; --alle-auflisten führt alle auf.</source>
        <translation>Only the first %1 are listed; --alle-auflisten lists them all.</translation>
    </message>
    <message>
        <source>Neues Rätsel erzeugt (%1, Seed %2): Schwierigkeit %3 von 10.</source>
        <translation>New puzzle made (%1, seed %2): difficulty %3 of 10.</translation>
    </message>
    <message>
        <source>%1 von %2 Läufen beendet</source>
        <translation>%1 of %2 runs finished</translation>
    </message>
    <message>
        <source>Vergleich der Suchen%1</source>
        <translation>Comparison of the searches%1</translation>
    </message>
    <message>
        <source>Ziel der Zufallssuchen: %1 Tabelpoints, je %2 Läufe mit den Seeds %3 bis %4</source>
        <translation>Target of the random searches: %1 Tabelpoints, %2 runs each with the seeds %3 to %4</translation>
    </message>
    <message>
        <source>Zeitlimit je Lauf: %1</source>
        <translation>Time limit per run: %1</translation>
    </message>
    <message>
        <source>PDF gespeichert in „%1“.</source>
        <translation>PDF saved to &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Ziel der Zufallssuchen: %1 Tabelpoints, je 1 Lauf mit dem Seed %2</source>
        <translation>Target of the random searches: %1 Tabelpoints, 1 run each with the seed %2</translation>
    </message>
    <message>
        <source>%1, Suchbaum %2 Knoten, %3 Beinahe-Lösungen</source>
        <translation>%1, search tree %2 nodes, %3 near solutions</translation>
    </message>
    <message>
        <source>Abgebrochen (%1).</source>
        <translation>Stopped (%1).</translation>
    </message>
    <message>
        <source>Vorgabe „%1“: %2</source>
        <translation>Prescription &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>„%1“ ist kein Ordner; mit --anzahl nimmt --ausgabe einen Ordner.</source>
        <translation>&quot;%1&quot; is no folder; with --anzahl, --ausgabe takes a folder.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ lässt sich nicht anlegen.</source>
        <translation>The folder &quot;%1&quot; cannot be made.</translation>
    </message>
    <message>
        <source>Der Index „%1“ kann nicht geschrieben werden (%2).</source>
        <translation>The index &quot;%1&quot; cannot be written (%2).</translation>
    </message>
    <message>
        <source>%1 von %2 Rätseln erzeugt</source>
        <translation>%1 of %2 puzzles made</translation>
    </message>
    <message>
        <source>%1 Rätsel erzeugt (%2, Seeds %3 bis %4) in „%5“%6.</source>
        <translation>%1 puzzles made (%2, seeds %3 to %4) in &quot;%5&quot;%6.</translation>
    </message>
    <message>
        <source>Vorgabe ergänzt (%1, Seed %2): Schwierigkeit %3 von 10.</source>
        <translation>Prescription completed (%1, seed %2): difficulty %3 of 10.</translation>
    </message>
    <message>
        <source>Dieses Rätsel hat keine Lösung.</source>
        <translation>This puzzle has no solution.</translation>
    </message>
    <message>
        <source>Das Rätsel hat genau eine Lösung.</source>
        <translation>The puzzle has exactly one solution.</translation>
    </message>
    <message>
        <source>Eindeutig machen: eine Änderung an der ersten Lösung, nach der sie die einzige ist:</source>
        <translation>Make unique: a change to the first solution after which it is the only one:</translation>
    </message>
    <message>
        <source>Keine einzelne Änderung macht die erste Lösung zur einzigen.</source>
        <translation>No single change makes the first solution the only one.</translation>
    </message>
    <message>
        <source>Auch keine einzelne Änderung verringert die Zahl der Lösungen.</source>
        <translation>Nor does any single change lower the number of solutions.</translation>
    </message>
    <message>
        <source>Schritt für Schritt: die Änderungen, nach denen am wenigsten Lösungen bleiben (bis auf Drehung):</source>
        <translation>Step by step: the changes that leave the fewest solutions (up to turning):</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ liegt kein Kartensatz (*.json).</source>
        <translation>The folder &quot;%1&quot; holds no card set (*.json).</translation>
    </message>
</context>
<context>
    <name>Schritte</name>
    <message>
        <source>gelb</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>rot</source>
        <translation>red</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>green</translation>
    </message>
    <message>
        <source>links %1 trifft %2</source>
        <translation>left %1 meets %2</translation>
    </message>
    <message>
        <source>oben %1 trifft %2</source>
        <translation>top %1 meets %2</translation>
    </message>
    <message>
        <source> und </source>
        <translation> and </translation>
    </message>
    <message>
        <source>%1: Aufstellung %2</source>
        <translation>%1: arrangement %2</translation>
    </message>
    <message>
        <source>%1: Schritt %2, %3</source>
        <translation>%1: step %2, %3</translation>
    </message>
    <message>
        <source>Platz %1</source>
        <translation>position %1</translation>
    </message>
    <message>
        <source>Platz %1 ist ausgeschöpft – zurück zu Platz %2</source>
        <translation>position %1 is done – back to position %2</translation>
    </message>
    <message>
        <source>Platz %1 hat keine passende Karte mehr – zurück zu Platz %2</source>
        <translation>position %1 has no fitting card left – back to position %2</translation>
    </message>
    <message>
        <source>Summe %1 (Ziel %2)</source>
        <translation>total %1 (target %2)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Kopf</source>
        <translation>head</translation>
    </message>
    <message>
        <source>Fuss</source>
        <translation>foot</translation>
    </message>
    <message>
        <source>%1 gelegt (Karten %2), alle ungedreht – Summe %3.</source>
        <translation>%1 laid out (cards %2), none turned – total %3.</translation>
    </message>
    <message>
        <source>%1 beginnt: alle Karten ungedreht – Summe %2.</source>
        <translation>%1 begins: no card turned – total %2.</translation>
    </message>
    <message>
        <source>%1, Drehung %2: Platz %3 gedreht, jetzt Lage %4 – Summe %5, beste dieser Aufstellung %6.</source>
        <translation>%1, turn %2: position %3 turned, now orientation %4 – total %5, best of this arrangement %6.</translation>
    </message>
    <message>
        <source>%1, Drehung %2: Platz %3 gedreht, jetzt Lage %4 – Summe %5, beste dieses Bruteturns %6.</source>
        <translation>%1, turn %2: position %3 turned, now orientation %4 – total %5, best of this Bruteturn %6.</translation>
    </message>
    <message>
        <source>%1: %2, Karte %3 in Lage %4</source>
        <translation>%1: %2, card %3 in orientation %4</translation>
    </message>
    <message>
        <source>%1 – passt nicht: %2.</source>
        <translation>%1 – does not fit: %2.</translation>
    </message>
    <message>
        <source>%1 – passt, weiter mit Platz %2.</source>
        <translation>%1 – fits, on to position %2.</translation>
    </message>
    <message>
        <source>%1 – passt: Lösung %2 gefunden.</source>
        <translation>%1 – fits: solution %2 found.</translation>
    </message>
    <message>
        <source>%1 – passt: alle neun Plätze belegt, gelöst.</source>
        <translation>%1 – fits: all nine positions filled, solved.</translation>
    </message>
    <message>
        <source>%1: %2, nächste Karte: Karte %3 von Platz %4 hierher gelegt (Karte %5 dorthin).</source>
        <translation>%1: %2, next card: card %3 brought here from position %4 (card %5 there).</translation>
    </message>
    <message>
        <source>%1: %2, nächste Karte: Karte %3 von Platz %4 hierher getauscht (Karte %5 dorthin).</source>
        <translation>%1: %2, next card: card %3 swapped here from position %4 (card %5 there).</translation>
    </message>
    <message>
        <source>%1: %2, Karte %3 fertig versucht, wieder in Lage %4.</source>
        <translation>%1: %2, card %3 fully tried, back in orientation %4.</translation>
    </message>
    <message>
        <source>%1: %2, Karte %3 fertig versucht, zurück auf Platz %4 in Lage %5 (Karte %6 wieder hierher).</source>
        <translation>%1: %2, card %3 fully tried, back to position %4 in orientation %5 (card %6 here again).</translation>
    </message>
    <message>
        <source>%1: Schritt %2: Plätze %3 und %4 getauscht und zufällig gedreht, Karte %5 in Lage %6 und Karte %7 in Lage %8 – %9.</source>
        <translation>%1: step %2: positions %3 and %4 swapped and turned at random, card %5 in orientation %6 and card %7 in orientation %8 – %9.</translation>
    </message>
    <message>
        <source>%1: Schritt %2 beginnt, wie jeder elfte, in der Ausgangslage – %3.</source>
        <translation>%1: step %2 begins, as every eleventh, in the starting arrangement – %3.</translation>
    </message>
    <message>
        <source>%1: Schritt %2: Plätze %3 und %4 getauscht, Karte %5 nach Platz %3 und Karte %6 nach Platz %4 – %7.</source>
        <translation>%1: step %2: positions %3 and %4 swapped, card %5 to position %3 and card %6 to position %4 – %7.</translation>
    </message>
    <message>
        <source>%1, Durchgang %2: Platz %3, Einstellung %4 von 4: Lage %5 mit der eigenen Passzahl %6 – Summe %7.</source>
        <translation>%1, pass %2: position %3, settling %4 of 4: orientation %5 with its own fit count %6 – total %7.</translation>
    </message>
</context>
<context>
    <name>Schwierigkeit</name>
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
        <source>Schwierigkeit %1 von 10</source>
        <translation>Difficulty %1 of 10</translation>
    </message>
    <message>
        <source>Schwierigkeit: keine Lösung</source>
        <translation>Difficulty: no solution</translation>
    </message>
    <message>
        <source>Schwierigkeit: mehrdeutig (%1 Lösungen)</source>
        <translation>Difficulty: ambiguous (%1 solutions)</translation>
    </message>
    <message>
        <source>%1
Suchbaum %2, %3</source>
        <translation>%1
Search tree %2, %3</translation>
    </message>
</context>
<context>
    <name>Speichern</name>
    <message>
        <source>Standardausgabe</source>
        <translation>standard output</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>xcb ohne Anzeige (DISPLAY ist leer)</source>
        <translation>xcb without a display (DISPLAY is empty)</translation>
    </message>
    <message>
        <source>xcb mit der Anzeige „%1“</source>
        <translation>xcb with the display &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 mit dem Socket „%2“</source>
        <translation>%1 with the socket &quot;%2&quot;</translation>
    </message>
    <message>
        <source>die Plattform „%1“</source>
        <translation>the platform &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Das Fenster braucht eine grafische Sitzung (X11 oder Wayland), und es ist keine erreichbar (versucht: %1). Ohne Fenster sucht „oplin --loesen NAME“ eine Lösung, z. B. „oplin --loesen alle“; „oplin --tipp“ nennt einen Zug.</source>
        <translation>The window needs a graphical session (X11 or Wayland), and none can be reached (tried: %1). Without a window &quot;oplin --loesen NAME&quot; looks for a solution, e.g. &quot;oplin --loesen alle&quot;; &quot;oplin --tipp&quot; names a move.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht gestartet werden (%2).</source>
        <translation>&quot;%1&quot; cannot be started (%2).</translation>
    </message>
    <message>
        <source>„oplin-pdf“ schreibt nur PDF-Dateien (--pdf); alles andere kann „oplin“.</source>
        <translation>&quot;oplin-pdf&quot; only writes PDF files (--pdf); &quot;oplin&quot; does everything else.</translation>
    </message>
    <message>
        <source>„oplin-fenster“ öffnet nur das Fenster; alles andere kann „oplin“.</source>
        <translation>&quot;oplin-fenster&quot; only opens the window; &quot;oplin&quot; does everything else.</translation>
    </message>
</context>
<context>
    <name>Suchbaum</name>
    <message>
        <source>Suchbaum je Tiefe</source>
        <translation>Search tree by depth</translation>
    </message>
    <message>
        <source>Backtracking: Knoten</source>
        <translation>Backtracking: nodes</translation>
    </message>
    <message>
        <source>passend</source>
        <translation>fitting</translation>
    </message>
    <message>
        <source>alle Lösungen: Knoten</source>
        <translation>All solutions: nodes</translation>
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
    <name>Systemfehler</name>
    <message>
        <source>die Datei oder der Ordner existiert nicht</source>
        <translation>the file or folder does not exist</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>das Dateisystem ist nur lesbar</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>auf dem Datenträger ist kein Platz mehr</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>das Speicherkontingent ist erschöpft</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>die Datei würde zu groß</source>
        <translation>the file would be too large</translation>
    </message>
    <message>
        <source>das ist ein Ordner</source>
        <translation>that is a folder</translation>
    </message>
    <message>
        <source>ein Teil des Pfades ist kein Ordner</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>der Name ist zu lang</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>zu viele symbolische Verknüpfungen</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>die Datei existiert schon</source>
        <translation>the file exists already</translation>
    </message>
    <message>
        <source>die Datei ist belegt</source>
        <translation>the file is busy</translation>
    </message>
    <message>
        <source>zu viele offene Dateien</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>nicht genug Speicher</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>Ein- oder Ausgabefehler des Datenträgers</source>
        <translation>input or output error of the disk</translation>
    </message>
    <message>
        <source>das Gerät ist nicht erreichbar</source>
        <translation>the device cannot be reached</translation>
    </message>
    <message>
        <source>der Ordner liegt auf einem anderen Dateisystem</source>
        <translation>the folder is on another file system</translation>
    </message>
    <message>
        <source>ungültiger Aufruf</source>
        <translation>invalid call</translation>
    </message>
    <message>
        <source>vorübergehend nicht verfügbar</source>
        <translation>temporarily unavailable</translation>
    </message>
    <message>
        <source>die Gegenseite hat die Verbindung geschlossen</source>
        <translation>the other side closed the connection</translation>
    </message>
    <message>
        <source>die Datei auf dem Netzlaufwerk ist nicht mehr gültig</source>
        <translation>the file on the network drive is no longer valid</translation>
    </message>
    <message>
        <source>Systemfehler %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>Lesen fehlgeschlagen</source>
        <translation>reading failed</translation>
    </message>
    <message>
        <source>Schreiben fehlgeschlagen</source>
        <translation>writing failed</translation>
    </message>
    <message>
        <source>zu wenig Speicher oder Platz</source>
        <translation>too little memory or space</translation>
    </message>
    <message>
        <source>die fertige Datei ließ sich nicht an ihren Platz bringen</source>
        <translation>the finished file could not be moved into place</translation>
    </message>
    <message>
        <source>die Datei ließ sich nicht öffnen</source>
        <translation>the file could not be opened</translation>
    </message>
    <message>
        <source>das ist keine gewöhnliche Datei</source>
        <translation>that is not a regular file</translation>
    </message>
    <message>
        <source>die Standardeingabe ist geschlossen</source>
        <translation>standard input is closed</translation>
    </message>
    <message>
        <source>die Standardausgabe ist geschlossen</source>
        <translation>standard output is closed</translation>
    </message>
</context>
<context>
    <name>TCodeDialog</name>
    <message>
        <source>Rätsel aus Code</source>
        <translation>Puzzle from code</translation>
    </message>
    <message>
        <source>Code des Rätsels, z. B. OPL1-…, eingetippt oder eingefügt (Groß- oder Kleinbuchstaben, mit oder ohne Bindestriche):</source>
        <translation>The puzzle&apos;s code, e.g. OPL1-…, typed or pasted (capital or small letters, with or without hyphens):</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Code des Rätsels</source>
        <translation>Puzzle code</translation>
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
    <message>
        <source>Vom Satz im Karteneditor ausgehen und die gewählten Seiten behalten</source>
        <translation>Start from the card editor&apos;s set and keep the sides chosen</translation>
    </message>
    <message>
        <source>Ein Klick auf eine Seite behält sie oder lässt sie offen (schraffiert); die offenen Seiten werden zu einem Satz mit genau einer Lösung ergänzt.</source>
        <translation>A click on a side keeps it or leaves it open (hatched); the open sides are completed to a set with exactly one solution.</translation>
    </message>
    <message>
        <source>Alle behalten</source>
        <translation>Keep all</translation>
    </message>
    <message>
        <source>Alle offen</source>
        <translation>Open all</translation>
    </message>
    <message>
        <source>Suche eine Ergänzung mit genau einer Lösung …</source>
        <translation>Searching for a completion with exactly one solution …</translation>
    </message>
    <message>
        <source>Seiten, die bleiben</source>
        <translation>Sides to keep</translation>
    </message>
    <message>
        <source>Die Pfeiltasten wählen eine Seite, die Leertaste behält sie oder lässt sie offen.</source>
        <translation>The arrow keys choose a side; Space keeps it or leaves it open.</translation>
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
    <message>
        <source>Schritt zur Eindeutigkeit</source>
        <translation>Step towards uniqueness</translation>
    </message>
    <message>
        <source>Mit diesem Code lässt sich der Satz weitergeben: „Optionen“ → „Rätsel aus Code …“ oder oplin --karten oplin:CODE</source>
        <translation>With this code the set can be passed on: &quot;Options&quot; → &quot;Puzzle from code …&quot; or oplin --karten oplin:CODE</translation>
    </message>
    <message>
        <source>Rätselcode: %1</source>
        <translation>Puzzle code: %1</translation>
    </message>
    <message>
        <source>Auch keine einzelne Änderung verringert die Zahl der Lösungen.</source>
        <translation>Nor does any single change lower the number of solutions.</translation>
    </message>
    <message>
        <source>Schritt für Schritt: die Änderungen, nach denen am wenigsten Lösungen bleiben (bis auf Drehung; ein Klick führt sie aus)</source>
        <translation>Step by step: the changes that leave the fewest solutions (up to turning; a click applies one)</translation>
    </message>
    <message>
        <source>Karten des Satzes</source>
        <translation>Cards of the set</translation>
    </message>
    <message>
        <source>Schritt für Schritt</source>
        <translation>Step by step</translation>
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
        <translation>Time:</translation>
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
        <translation>The picture &quot;%1&quot; could not be loaded (looked for in &quot;%2&quot;).</translation>
    </message>
    <message>
        <source>“, „</source>
        <translation>&quot;, &quot;</translation>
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
        <translation>&quot;%1&quot; printed.</translation>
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
        <translation>PDF saved in &quot;%1&quot;.</translation>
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
        <translation>Picture saved in &quot;%1&quot; (%2 × %3 pixels).</translation>
    </message>
    <message>
        <source>Karten geladen aus „%1“.</source>
        <translation>Cards loaded from &quot;%1&quot;.</translation>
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
    <message>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Kein Platz ist gewählt.</source>
        <translation>No position is selected.</translation>
    </message>
    <message>
        <source>Tabelpoints %1.</source>
        <translation>Tabelpoints %1.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Legt die Karten in ihre Anfangsordnung: Karte n auf Platz n, ungedreht.</source>
        <translation>Puts the cards back in their starting order: card n at position n, unturned.</translation>
    </message>
    <message>
        <source>Mischen</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>Mischt die Karten.</source>
        <translation>Shuffles the cards.</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Klappt das Log aus oder ein.</source>
        <translation>Folds the log out or in.</translation>
    </message>
    <message>
        <source>Startet die gewählte Suche; während einer Suche hält er sie an.</source>
        <translation>Starts the chosen search; during a search it stops it.</translation>
    </message>
    <message>
        <source>Schätzt, wie lange die gewählte Suche dauert.</source>
        <translation>Estimates how long the chosen search takes.</translation>
    </message>
    <message>
        <source>Minimale tablepoints</source>
        <translation>Minimal tablepoints</translation>
    </message>
    <message>
        <source>Das Ziel der Zufallssuchen: bei dieser Summe halten sie an.</source>
        <translation>The target of the random searches: they stop at this total.</translation>
    </message>
    <message>
        <source>Algorithmus</source>
        <translation>Algorithm</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Wie lange die letzte Suche gedauert hat.</source>
        <translation>How long the last search took.</translation>
    </message>
    <message>
        <source>Geschätzte Zeit</source>
        <translation>Estimated time</translation>
    </message>
    <message>
        <source>Statusleiste</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <translation>Playing field</translation>
    </message>
    <message>
        <source>3 × 3 Plätze. Die Pfeiltasten wählen einen Platz, die Leertaste dreht seine Karte, Umschalt und Pfeil tauscht sie. O liest den Platz vor, L das ganze Feld, K die Berührungen; H gibt einen Tipp, Umschalt+H führt ihn aus, P hält eine Karte fest.</source>
        <translation>3 × 3 positions. The arrow keys choose a position, Space turns its card, Shift and an arrow swaps it. O reads the position aloud, L the whole field, K the contacts; H gives a hint, Shift+H makes it, P pins a card.</translation>
    </message>
    <message>
        <source>Figurensymbole</source>
        <translation>Figure symbols</translation>
    </message>
    <message>
        <source>Farben für Farbfehlsichtige</source>
        <translation>Colours for colour-blind players</translation>
    </message>
    <message>
        <source>Platz vorlesen</source>
        <translation>Read position</translation>
    </message>
    <message>
        <source>Feld vorlesen</source>
        <translation>Read field</translation>
    </message>
    <message>
        <source>Berührungen vorlesen</source>
        <translation>Read contacts</translation>
    </message>
    <message>
        <source>Karten aus dem Code „%1“ geladen.</source>
        <translation>Cards loaded from the code &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Seiten ergänzt (%1, Seed %2): Schwierigkeit %3 von 10.</source>
        <translation>Sides completed (%1, seed %2): difficulty %3 of 10.</translation>
    </message>
    <message>
        <source>Rätsel teilen …</source>
        <translation>Share puzzle …</translation>
    </message>
    <message>
        <source>Rätsel aus Code …</source>
        <translation>Puzzle from code …</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurücksetzen? Ansicht, Sprache, Optionen, die gewählte Suche, „Zuletzt geöffnet“ und die Karten sind danach wie beim ersten Start.</source>
        <translation>Reset all settings? View, language, options, the chosen search, &quot;Recently opened&quot; and the cards will be as at the first start.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Single step</translation>
    </message>
    <message>
        <source>Schritt zurück</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>angehalten</source>
        <translation>held</translation>
    </message>
    <message>
        <source>Die Zeilen der zuletzt gezeigten Schritte.</source>
        <translation>The lines of the steps shown last.</translation>
    </message>
</context>
<context>
    <name>TSeitenwahl</name>
    <message>
        <source>Karte %1, %2: behalten</source>
        <translation>Card %1, %2: kept</translation>
    </message>
    <message>
        <source>Karte %1, %2: offen</source>
        <translation>Card %1, %2: open</translation>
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
    <message>
        <source>Spielfeld</source>
        <translation>Playing field</translation>
    </message>
</context>
<context>
    <name>TTeilenDialog</name>
    <message>
        <source>Rätsel teilen</source>
        <translation>Share puzzle</translation>
    </message>
    <message>
        <source>Mit diesem Code lässt sich das Rätsel weitergeben: vorlesen, abtippen oder als QR-Code scannen. „Optionen“ → „Rätsel aus Code …“ liest ihn wieder, ebenso oplin --karten oplin:CODE.</source>
        <translation>With this code the puzzle can be passed on: read aloud, typed or scanned as a QR code. &quot;Options&quot; → &quot;Puzzle from code …&quot; reads it again, as does oplin --karten oplin:CODE.</translation>
    </message>
    <message>
        <source>Kopiert</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>QR-Code von %1</source>
        <translation>QR code of %1</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Code des Rätsels</source>
        <translation>Puzzle code</translation>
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
        <translation>&quot;%1&quot; cannot be written (%2).</translation>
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
    <message>
        <source>Zeit bis zum Ende</source>
        <translation>Time to the end</translation>
    </message>
    <message>
        <source>vergleich</source>
        <extracomment>The name the save dialogs offer, before &quot;.csv&quot;, &quot;.png&quot; or &quot;.svg&quot;.</extracomment>
        <translation>comparison</translation>
    </message>
    <message>
        <source>Suchbaum</source>
        <translation>Search tree</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Diagramme</source>
        <translation>Charts</translation>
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
    <message>
        <source>Einzelschritt</source>
        <translation>Single step</translation>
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
<context>
    <name>Tipp</name>
    <message>
        <source>Mit den festgehaltenen Karten gibt es keine Lösung.</source>
        <translation>There is no solution with the pinned cards.</translation>
    </message>
    <message>
        <source>Das Rätsel ist gelöst.</source>
        <translation>The puzzle is solved.</translation>
    </message>
    <message>
        <source>Dieses Rätsel hat keine Lösung.</source>
        <translation>This puzzle has no solution.</translation>
    </message>
    <message>
        <source>1 Lösung passt zu den festgehaltenen Karten.</source>
        <translation>1 solution fits the pinned cards.</translation>
    </message>
    <message>
        <source>%1 Lösungen passen zu den festgehaltenen Karten.</source>
        <translation>%1 solutions fit the pinned cards.</translation>
    </message>
    <message>
        <source>Karte %1 liegt schon auf Platz %2, drehe sie einmal nach rechts.</source>
        <translation>Card %1 is already at position %2; turn it once to the right.</translation>
    </message>
    <message>
        <source>Karte %1 liegt schon auf Platz %2, drehe sie zweimal nach rechts.</source>
        <translation>Card %1 is already at position %2; turn it twice to the right.</translation>
    </message>
    <message>
        <source>Karte %1 liegt schon auf Platz %2, drehe sie dreimal nach rechts.</source>
        <translation>Card %1 is already at position %2; turn it three times to the right.</translation>
    </message>
    <message>
        <source>Lege Karte %1 auf Platz %2 und drehe sie einmal nach rechts.</source>
        <translation>Put card %1 at position %2 and turn it once to the right.</translation>
    </message>
    <message>
        <source>Lege Karte %1 auf Platz %2 und drehe sie zweimal nach rechts.</source>
        <translation>Put card %1 at position %2 and turn it twice to the right.</translation>
    </message>
    <message>
        <source>Lege Karte %1 auf Platz %2 und drehe sie dreimal nach rechts.</source>
        <translation>Put card %1 at position %2 and turn it three times to the right.</translation>
    </message>
    <message>
        <source>Lege Karte %1 auf Platz %2, sie liegt schon richtig gedreht.</source>
        <translation>Put card %1 at position %2; it is already turned the right way.</translation>
    </message>
    <message>
        <source>Tipp: %1</source>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <source>Alle Karten liegen richtig.</source>
        <translation>All cards are placed correctly.</translation>
    </message>
    <message>
        <source>1 Karte liegt falsch.</source>
        <translation>1 card is placed incorrectly.</translation>
    </message>
    <message>
        <source>%1 Karten liegen falsch.</source>
        <translation>%1 cards are placed incorrectly.</translation>
    </message>
    <message>
        <source>1 von 12 Berührungen passt</source>
        <translation>1 of 12 contacts fits</translation>
    </message>
    <message>
        <source>%1 von 12 Berührungen passen</source>
        <translation>%1 of 12 contacts fit</translation>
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
        <source>Gelöst in 1 Zug mit 1 Tipp (%1)</source>
        <translation>Solved in 1 move with 1 hint (%1)</translation>
    </message>
    <message>
        <source>Gelöst in 1 Zug mit %1 Tipps (%2)</source>
        <translation>Solved in 1 move with %1 hints (%2)</translation>
    </message>
    <message>
        <source>Gelöst in %1 Zügen mit 1 Tipp (%2)</source>
        <translation>Solved in %1 moves with 1 hint (%2)</translation>
    </message>
    <message>
        <source>Gelöst in %1 Zügen mit %2 Tipps (%3)</source>
        <translation>Solved in %1 moves with %2 hints (%3)</translation>
    </message>
</context>
<context>
    <name>Vergleich</name>
    <message>
        <source>gelöst</source>
        <translation>solved</translation>
    </message>
    <message>
        <source>Ziel erreicht</source>
        <translation>target reached</translation>
    </message>
    <message>
        <source>Ziel verfehlt</source>
        <translation>target missed</translation>
    </message>
    <message>
        <source>keine Lösung</source>
        <translation>no solution</translation>
    </message>
    <message>
        <source>Zeitlimit</source>
        <translation>time limit</translation>
    </message>
    <message>
        <source>gestoppt</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>nicht gestartet</source>
        <translation>not started</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Schritte/s</source>
        <translation>Steps/s</translation>
    </message>
    <message>
        <source>beste Tabelpoints</source>
        <translation>best Tabelpoints</translation>
    </message>
    <message>
        <source>1 läuft</source>
        <translation>1 running</translation>
    </message>
    <message>
        <source>%1 laufen</source>
        <translation>%1 running</translation>
    </message>
    <message>
        <source>1 wartet</source>
        <translation>1 waiting</translation>
    </message>
    <message>
        <source>%1 warten</source>
        <translation>%1 waiting</translation>
    </message>
    <message>
        <source>Suchbaum je Tiefe (logarithmisch)</source>
        <translation>Search tree by depth (logarithmic)</translation>
    </message>
    <message>
        <source>%1: Knoten</source>
        <translation>%1: nodes</translation>
    </message>
    <message>
        <source>%1: passend</source>
        <translation>%1: fitting</translation>
    </message>
    <message>
        <source>Tiefe: der Platz, an dem die Suche legt</source>
        <translation>Depth: the position the search fills</translation>
    </message>
    <message>
        <source>Anzahl (logarithmisch)</source>
        <translation>Count (logarithmic)</translation>
    </message>
</context>
<context>
    <name>Vorgabe</name>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Karte %1 %2</source>
        <translation>card %1 %2</translation>
    </message>
    <message>
        <source>Köpfe und Füße reichen nicht: %1 hat %2 vorgegebene Köpfe und %3 Füße, und mit den %4 offenen Seiten sind höchstens %5 der 12 Paare aus Kopf und Fuß einer Figur möglich, die eine Lösung braucht</source>
        <translation>the heads and feet do not suffice: %1 has %2 given heads and %3 feet, and with the %4 open sides at most %5 of the 12 pairs of a head and a foot of one figure that a solution needs are possible</translation>
    </message>
    <message>
        <source>die Karten %1 sind ganz vorgegeben und gleich (eine ist die andere gedreht): jede Lösung hätte eine zweite mit ihnen vertauscht</source>
        <translation>the cards %1 are given whole and alike (one is the other turned): every solution would have a second one with them swapped</translation>
    </message>
    <message>
        <source>Karte %1 ist ganz vorgegeben und sieht gedreht gleich aus: jede Lösung hätte eine zweite mit ihr gedreht</source>
        <translation>card %1 is given whole and looks the same turned: every solution would have a second one with it turned</translation>
    </message>
    <message>
        <source>in keiner Anordnung der Karten passen diese vorgegebenen Seiten zueinander: %1</source>
        <translation>in no arrangement of the cards do these given sides fit each other: %1</translation>
    </message>
    <message>
        <source>alle Seiten sind vorgegeben, und der Satz hat keine Lösung</source>
        <translation>every side is given, and the set has no solution</translation>
    </message>
    <message>
        <source>alle Seiten sind vorgegeben, und der Satz hat %1 Lösungen bis auf Drehung des ganzen Feldes</source>
        <translation>every side is given, and the set has %1 solutions up to turning the whole field</translation>
    </message>
    <message>
        <source>alle Seiten sind vorgegeben, und der Satz hat Schwierigkeit %1, nicht %2</source>
        <translation>every side is given, and the set has difficulty %1, not %2</translation>
    </message>
    <message>
        <source> der Schwierigkeit %1</source>
        <translation> of the difficulty %1</translation>
    </message>
    <message>
        <source>Keine Ergänzung mit genau einer Lösung%1 in %2 s gefunden.</source>
        <translation>No completion with exactly one solution%1 found in %2 s.</translation>
    </message>
    <message>
        <source>Die Suche nach einer Ergänzung wurde abgebrochen.</source>
        <translation>The search for a completion was stopped.</translation>
    </message>
    <message>
        <source>Die Vorgabe lässt sich nicht zu einem Satz mit genau einer Lösung ergänzen:</source>
        <translation>The prescription cannot be completed to a set with exactly one solution:</translation>
    </message>
</context>
<context>
    <name>Vorlesen</name>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>red</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>green</translation>
    </message>
    <message>
        <source>ungedreht</source>
        <translation>unturned</translation>
    </message>
    <message>
        <source>um %1° gedreht</source>
        <translation>turned by %1°</translation>
    </message>
    <message>
        <source>%1 von 4 Seiten passen</source>
        <translation>%1 of 4 sides fit</translation>
    </message>
    <message>
        <source>%1 von 12 Berührungen passen.</source>
        <translation>%1 of 12 contacts fit.</translation>
    </message>
    <message>
        <source>Platz %1: Karte %2, %3</source>
        <translation>Position %1: card %2, %3</translation>
    </message>
    <message>
        <source>am Rand</source>
        <translation>at the border</translation>
    </message>
    <message>
        <source>passt</source>
        <translation>fits</translation>
    </message>
    <message>
        <source>passt nicht</source>
        <translation>does not fit</translation>
    </message>
    <message>
        <source>%1 %2 %3, %4</source>
        <translation>%1 %2 %3, %4</translation>
    </message>
    <message>
        <source>Kopf</source>
        <translation>head</translation>
    </message>
    <message>
        <source>Fuß</source>
        <translation>foot</translation>
    </message>
    <message>
        <source>festgehalten</source>
        <translation>pinned</translation>
    </message>
    <message>
        <source>vom Tipp markiert</source>
        <translation>marked by the hint</translation>
    </message>
    <message>
        <source>Reihe %1, Spalte %2</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>ausgewählt</source>
        <translation>selected</translation>
    </message>
    <message>
        <source>Platz %1 Karte %2, %3, %4</source>
        <translation>position %1 card %2, %3, %4</translation>
    </message>
    <message>
        <source>, festgehalten</source>
        <translation>, pinned</translation>
    </message>
    <message>
        <source>Reihe %1: %2.</source>
        <translation>Row %1: %2.</translation>
    </message>
    <message>
        <source>Platz %1 und %2: %3</source>
        <translation>Positions %1 and %2: %3</translation>
    </message>
</context>
</TS>
