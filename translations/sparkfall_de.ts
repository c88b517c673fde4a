<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>%1 logo</source>
        <extracomment>%1 is the game&apos;s name.</extracomment>
        <translation>%1-Logo</translation>
    </message>
    <message>
        <source>Warning: ... this game is addictive.</source>
        <translation>Warnung: ... dieses Spiel macht süchtig.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The about window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3 are the parts of the version number.</extracomment>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message numerus="yes">
        <source>%n match made.</source>
        <extracomment>The singular is asked for only when %n is 1, the plural for every other count: give each all the forms your language has.</extracomment>
        <translation>
            <numerusform>%n Reihe gebildet.</numerusform>
            <numerusform>%n Reihen gebildet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches made.</source>
        <translation>
            <numerusform>%n Reihe gebildet.</numerusform>
            <numerusform>%n Reihen gebildet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match left.</source>
        <translation>
            <numerusform>Noch %n Reihe.</numerusform>
            <numerusform>Noch %n Reihen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches left.</source>
        <translation>
            <numerusform>Noch %n Reihe.</numerusform>
            <numerusform>Noch %n Reihen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sparkfall board, %1 game</source>
        <extracomment>The board&apos;s name for screen readers; %1 is the game mode (Normal, Frantic...).</extracomment>
        <translation>Sparkfall-Spielfeld, Modus %1</translation>
    </message>
    <message>
        <source>Score %1, %2</source>
        <extracomment>%1 is the score, %2 the matches made (&quot;12 matches made.&quot;).</extracomment>
        <translation>Punkte %1, %2</translation>
    </message>
    <message>
        <source>Score %1, level %2, %3</source>
        <extracomment>%1 is the score, %2 the level, %3 the matches left (&quot;15 matches left.&quot;).</extracomment>
        <translation>Punkte %1, Stufe %2, %3</translation>
    </message>
    <message>
        <source>Cursor on row %1, column %2: %3.</source>
        <extracomment>%1 is the row, %2 the column (from 1 at the top left), %3 the gem there.</extracomment>
        <translation>Cursor in Zeile %1, Spalte %2: %3.</translation>
    </message>
    <message>
        <source>The game is paused.</source>
        <translation>Das Spiel ist pausiert.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--seed needs a whole number from 0</source>
        <translation>--seed braucht eine ganze Zahl ab 0</translation>
    </message>
    <message>
        <source>--start needs normal, frantic, marathon or relaxed</source>
        <extracomment>The mode names are typed on the command line: keep them in English.</extracomment>
        <translation>--start braucht normal, frantic, marathon oder relaxed</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>--continue needs --start MODE</source>
        <translation>--continue braucht --start MODUS</translation>
    </message>
    <message>
        <source>usage: sparkfall [--seed N] [--start normal|frantic|marathon|relaxed [--continue]]
       sparkfall --help | --version</source>
        <extracomment>The synopsis of --help: translate &quot;usage&quot; only.</extracomment>
        <translation>Aufruf: sparkfall [--seed N] [--start normal|frantic|marathon|relaxed [--continue]]
        sparkfall --help | --version</translation>
    </message>
    <message>
        <source>Sparkfall, a gem-swapping puzzle game. Swap two neighbouring gems so that
three or more equal gems stand in a row.</source>
        <translation>Sparkfall, ein Puzzlespiel mit Edelsteinen. Tauschen Sie zwei benachbarte
Steine, sodass drei oder mehr gleiche Steine in einer Reihe stehen.</translation>
    </message>
    <message>
        <source>Options:
  --seed N       make the games repeatable: the first game&apos;s boards come
                 from seed N (a whole number from 0), the next from N + 1
  --start MODE   press Start at once with that mode chosen
  --continue     with --start: go on at once with the game kept for that
                 mode (a new game when none is kept)
  -h, --help     print this text and end
  --version      print the version and end</source>
        <translation>Optionen:
  --seed N       macht die Spiele wiederholbar: die Spielfelder des ersten
                 Spiels entstehen aus dem Startwert N (einer ganzen Zahl ab
                 0), die des nächsten aus N + 1
  --start MODUS  wählt diesen Modus und drückt sofort Start
  --continue     mit --start: setzt sofort das für diesen Modus gesicherte
                 Spiel fort (ein neues Spiel, wenn keines gesichert ist)
  -h, --help     gibt diesen Text aus und endet
  --version      gibt die Version aus und endet</translation>
    </message>
    <message>
        <source>Keys:
  arrows         show the cursor on the board, then move it
  Space, Enter   pick the gem under the cursor; on a neighbour, swap them
  F1             how to play
  F2             new game
  F3             hint: the cursor on a gem that can move
  F4             pause
  Ctrl+P         sound effects on or off
  Ctrl+S         high scores
  Alt+O          options
  Ctrl+A         about
  Ctrl+Q         quit
  Tab, Space, Enter, Escape   move, press, confirm and close in side windows</source>
        <translation>Tasten:
  Pfeiltasten    zeigen den Cursor auf dem Spielfeld, dann bewegen sie ihn
  Space, Enter   wählt den Stein unter dem Cursor; auf einem Nachbarn werden
                 beide getauscht
  F1             Spielanleitung
  F2             neues Spiel
  F3             Hinweis: setzt den Cursor auf einen ziehbaren Stein
  F4             Pause
  Ctrl+P         Klangeffekte an oder aus
  Ctrl+S         Bestenliste
  Alt+O          Optionen
  Ctrl+A         über das Spiel
  Ctrl+Q         beenden
  Tab, Space, Enter, Escape   wechseln, drücken, bestätigen und schließen
                              in Nebenfenstern</translation>
    </message>
    <message>
        <source>Files:
  $XDG_DATA_HOME/sparkfall (~/.local/share/sparkfall)   the high scores
  $XDG_CONFIG_HOME/sparkfall/sparkfall.conf (~/.config)  the settings
  kept-MODE.game beside the high scores   the game in progress of each
  mode, kept at every settled move and at quit; the start window&apos;s
  Continue (Alt+C) goes on with it, paused
  A file named &quot;portable&quot; beside the program keeps the high scores
  beside the program instead.</source>
        <translation>Dateien:
  $XDG_DATA_HOME/sparkfall (~/.local/share/sparkfall)   die Bestenliste
  $XDG_CONFIG_HOME/sparkfall/sparkfall.conf (~/.config)  die Einstellungen
  kept-MODE.game neben der Bestenliste   das laufende Spiel jedes Modus,
  gesichert nach jedem abgeschlossenen Zug und beim Beenden; „Fortsetzen“
  (Alt+F) im Startfenster setzt es pausiert fort
  Eine Datei namens „portable“ neben dem Programm legt die Bestenliste
  stattdessen neben dem Programm ab.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>Sparkfall needs a graphical display, and none could be opened (DISPLAY and WAYLAND_DISPLAY name none that answers).</source>
        <translation>Sparkfall braucht eine grafische Anzeige, aber keine ließ sich öffnen (DISPLAY und WAYLAND_DISPLAY nennen keine, die antwortet).</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is what failed (&quot;cannot write /path/score1.qvx&quot;), %2 the system&apos;s reason.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot replace %1</source>
        <translation>%1 kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>not a score file name: %1</source>
        <translation>kein Name einer Bestenlisten-Datei: %1</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>cannot open the folder of %1</source>
        <translation>der Ordner von %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>%1 kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>%1 kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>can be read</source>
        <extracomment>Said of a file, after its name.</extracomment>
        <translation>ist lesbar</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <extracomment>Said of a file, after its name.</extracomment>
        <translation>ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <extracomment>Said of a file, after its name; %1 is a number of bytes.</extracomment>
        <translation>ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Said of a file, after its name; %1 is the system&apos;s reason.</extracomment>
        <translation>ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>GameKeeping</name>
    <message>
        <source>the game could not be kept: %1</source>
        <translation>das Spiel konnte nicht gesichert werden: %1</translation>
    </message>
    <message>
        <source>a finished game&apos;s file stays: %1</source>
        <translation>die Datei eines beendeten Spiels bleibt bestehen: %1</translation>
    </message>
    <message>
        <source>A kept game could not be used, so it is not offered:</source>
        <translation>Ein gesichertes Spiel war nicht verwendbar und wird daher nicht angeboten:</translation>
    </message>
</context>
<context>
    <name>GameMode</name>
    <message>
        <source>Frantic</source>
        <translation>Hektisch</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Entspannt</translation>
    </message>
    <message>
        <source>Marathon</source>
        <translation>Marathon</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>Gem</name>
    <message>
        <source>red diamond</source>
        <translation>rote Raute</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>orangefarbenes Quadrat</translation>
    </message>
    <message>
        <source>blue round</source>
        <translation>blauer Kreis</translation>
    </message>
    <message>
        <source>green triangle</source>
        <translation>grünes Dreieck</translation>
    </message>
    <message>
        <source>purple hexagon</source>
        <translation>lila Sechseck</translation>
    </message>
    <message>
        <source>yellow octagon</source>
        <translation>gelbes Achteck</translation>
    </message>
    <message>
        <source>white star</source>
        <translation>weißer Stern</translation>
    </message>
    <message>
        <source>pink teardrop</source>
        <translation>rosa Tropfen</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell without a gem.</extracomment>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>another copy of the game is writing the high scores</source>
        <translation>eine andere Instanz des Spiels schreibt gerade die Bestenliste</translation>
    </message>
    <message>
        <source>%1 The file %2; it has been left as it is.</source>
        <extracomment>%1 is what could not be done (&quot;Your high score could not be saved.&quot;), %2 the file and why.</extracomment>
        <translation>%1 Die Datei %2; sie wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Neither the folder %1 nor the folder %2 can be written</source>
        <translation>Weder in den Ordner %1 noch in den Ordner %2 kann geschrieben werden</translation>
    </message>
    <message>
        <source>%1 %2 (%3).</source>
        <extracomment>%1 is what could not be done, %2 which folder cannot be written, %3 why.</extracomment>
        <translation>%1 %2 (%3).</translation>
    </message>
    <message>
        <source>The high scores could not be reset.</source>
        <translation>Die Bestenliste konnte nicht zurückgesetzt werden.</translation>
    </message>
    <message>
        <source>Your high score could not be saved.</source>
        <translation>Ihr Rekord konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Your high score could not be saved: another copy of the game kept the high scores locked.</source>
        <translation>Ihr Rekord konnte nicht gespeichert werden: Eine andere Instanz des Spiels hielt die Bestenliste gesperrt.</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <translation>Rekorde löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your high scores?</source>
        <translation>Wollen Sie Ihre Rekorde wirklich löschen?</translation>
    </message>
    <message>
        <source>Whew.  That was close.  I didn&apos;t reset the scores.</source>
        <translation>Puh. Das war knapp. Die Rekorde bleiben erhalten.</translation>
    </message>
    <message>
        <source>The high scores may not have been saved: the game ended while they were still being written.</source>
        <translation>Die Bestenliste wurde vielleicht nicht gespeichert: Das Spiel endete, während sie noch geschrieben wurde.</translation>
    </message>
    <message>
        <source>%1 was not a plain file; it has been renamed %2.</source>
        <translation>%1 war keine gewöhnliche Datei; sie wurde in %2 umbenannt.</translation>
    </message>
</context>
<context>
    <name>HighScoresWindow</name>
    <message>
        <source>Normal:</source>
        <translation>Normal:</translation>
    </message>
    <message>
        <source>Frantic:</source>
        <translation>Hektisch:</translation>
    </message>
    <message>
        <source>Relaxing:</source>
        <extracomment>The heading of the Relaxed mode&apos;s table.</extracomment>
        <translation>Entspannt:</translation>
    </message>
    <message>
        <source>Marathon:</source>
        <translation>Marathon:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>High Scores:</source>
        <translation>Bestenliste:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HowToPlayWindow</name>
    <message>
        <source>The object is to match 3 of a kind</source>
        <translation>Ziel: 3 gleiche Steine in einer Reihe</translation>
    </message>
    <message>
        <source>Look for two pieces to exchange to match 3 in a row:
up, down, right, left</source>
        <translation>Suchen Sie zwei Steine, deren Tausch 3 gleiche in eine Reihe bringt:
hoch, runter, rechts, links</translation>
    </message>
    <message>
        <source>Click on one of the two pieces, then click on the other.  You may hold the button and drag the pointer to the other piece, also.</source>
        <translation>Klicken Sie auf einen der beiden Steine, dann auf den anderen. Sie können auch die Maustaste gedrückt halten und den Zeiger zum anderen Stein ziehen.</translation>
    </message>
    <message>
        <source>The pieces change places and you score points!</source>
        <translation>Die Steine tauschen die Plätze und Sie bekommen Punkte!</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>is a link</source>
        <translation>ist ein Link</translation>
    </message>
    <message>
        <source>holds a game of another mode</source>
        <translation>enthält ein Spiel eines anderen Modus</translation>
    </message>
    <message>
        <source>cannot be used: %1</source>
        <translation>ist nicht verwendbar: %1</translation>
    </message>
    <message>
        <source>%1 %2; it could not be set aside</source>
        <extracomment>%1 is the kept game&apos;s file, %2 what is wrong with it (&quot;is a link&quot;).</extracomment>
        <translation>%1 %2; sie ließ sich nicht beiseitelegen</translation>
    </message>
    <message>
        <source>%1 %2; it was set aside as %3</source>
        <extracomment>%1 is the kept game&apos;s file, %2 what is wrong with it, %3 its new name.</extracomment>
        <translation>%1 %2; sie wurde als %3 beiseitegelegt</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>This is uncalled-for!</source>
        <extracomment>The title of the box of an error in the program itself.</extracomment>
        <translation>Das hätte nicht passieren dürfen!</translation>
    </message>
    <message>
        <source>Some error has occurred!</source>
        <translation>Ein Fehler ist aufgetreten!</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>&amp;Ton abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>A menu item with a check mark: the game is paused while it is checked.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Shows a gem that can be moved to make a match.</extracomment>
        <translation>&amp;Hinweis</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to play...</source>
        <translation>&amp;Spielanleitung …</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber …</translation>
    </message>
    <message>
        <source>More menus</source>
        <extracomment>The menu bar&apos;s button that opens the menus that do not fit.</extracomment>
        <translation>Weitere Menüs</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>Matches Left:</source>
        <translation>Reihen übrig:</translation>
    </message>
    <message>
        <source>This is uncalled-for!-------</source>
        <translation>Das hätte nicht passieren dürfen!-------</translation>
    </message>
    <message>
        <source>Unexpected error has occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Play Without Sound</source>
        <translation>Ohne &amp;Ton spielen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>NameEntryWindow</name>
    <message>
        <source>New high score</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Neuer Rekord</translation>
    </message>
    <message>
        <source>You got a HIGH SCORE!!!</source>
        <translation>Sie haben einen REKORD!!!</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Namen eingeben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Options Menu</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Sound Effects Volume</source>
        <translation>Klangeffekte</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The top of the sound effects slider.</extracomment>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The bottom of the sound effects slider.</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <translation>Rekorde löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Musiklautstärke</translation>
    </message>
    <message>
        <source>Top: full volume; bottom: silent</source>
        <translation>Oben: volle Lautstärke; unten: stumm</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Klangeffekte</translation>
    </message>
    <message>
        <source>Top: on; bottom: off</source>
        <translation>Oben: an; unten: aus</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>File not found: &quot;%1&quot;</source>
        <translation>Datei nicht gefunden: „%1“</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it %2</source>
        <extracomment>%1 is the picture&apos;s file, %2 what is wrong with it (&quot;is not a regular file&quot;).</extracomment>
        <translation>„%1“ kann nicht gelesen werden: Die Datei %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot; as a BMP picture: %2</source>
        <translation>„%1“ kann nicht als BMP-Bild gelesen werden: %2</translation>
    </message>
    <message>
        <source>The BMP picture &quot;%1&quot; is cut short: %2 bytes of its pixels are missing</source>
        <translation>Das BMP-Bild „%1“ ist unvollständig: %2 Bytes seiner Pixel fehlen</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Select a game mode</source>
        <translation>Spielmodus wählen</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Frantic</source>
        <translation>Hektisch</translation>
    </message>
    <message>
        <source>Marathon</source>
        <translation>Marathon</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Entspannt</translation>
    </message>
    <message>
        <source>The object is to match 3 of a kind</source>
        <translation>Ziel: 3 gleiche Steine in einer Reihe</translation>
    </message>
    <message>
        <source>Look for two pieces to exchange to match 3 in a row:
up, down, right, left</source>
        <translation>Suchen Sie zwei Steine, deren Tausch 3 gleiche in eine Reihe bringt:
hoch, runter, rechts, links</translation>
    </message>
    <message>
        <source>Click on one of the two pieces, then click on the other.  You may hold the button and drag the pointer to the other piece, also.</source>
        <translation>Klicken Sie auf einen der beiden Steine, dann auf den anderen. Sie können auch die Maustaste gedrückt halten und den Zeiger zum anderen Stein ziehen.</translation>
    </message>
    <message>
        <source>The pieces change places and you score points!</source>
        <translation>Die Steine tauschen die Plätze und Sie bekommen Punkte!</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your settings could not be kept: %1. They last for this run only.</source>
        <extracomment>%1 says why (&quot;the file ... is a symbolic link&quot;).</extracomment>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden: %1. Sie gelten nur bis zum Beenden.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>No sound device is available: %1</source>
        <translation>Kein Audiogerät verfügbar: %1</translation>
    </message>
    <message>
        <source>The sound device could not be opened: %1</source>
        <translation>Das Audiogerät konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Could not open the sound file &quot;%1&quot;: it %2</source>
        <translation>Die Tondatei „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Could not read the sound file &quot;%1&quot;: it is not a WAV file.</source>
        <translation>Die Tondatei „%1“ konnte nicht gelesen werden: Sie ist keine WAV-Datei.</translation>
    </message>
    <message>
        <source>Could not open the sound file &quot;%1&quot;: %2</source>
        <translation>Die Tondatei „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Could not read the sound file &quot;%1&quot;: %2</source>
        <translation>Die Tondatei „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the media module could not be loaded (%1); music files other than WAV are skipped.</source>
        <translation>das Medienmodul konnte nicht geladen werden (%1); Musikdateien außer WAV werden übersprungen.</translation>
    </message>
    <message>
        <source>%1 could not be loaded (%2)</source>
        <extracomment>%1 is the library (&quot;SDL&quot;, &quot;the sound library&quot;), %2 the system&apos;s reason.</extracomment>
        <translation>%1 konnte nicht geladen werden (%2)</translation>
    </message>
    <message>
        <source>the sound library</source>
        <translation>die Audiobibliothek</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Match 3 to earn points and time to match more.</source>
        <translation>Bilden Sie Dreierreihen für Punkte und Zeit für weitere Reihen.</translation>
    </message>
    <message>
        <source>Fast matching mode, start with 10 seconds and it goes down from there.</source>
        <translation>Schneller Modus: Sie beginnen mit 10 Sekunden, und es werden immer weniger.</translation>
    </message>
    <message>
        <source>You will have 3 minutes to score as much as you can.</source>
        <translation>Sie haben 3 Minuten, um so viele Punkte wie möglich zu sammeln.</translation>
    </message>
    <message>
        <source>No time limit, just matching</source>
        <translation>Kein Zeitlimit, einfach Reihen bilden</translation>
    </message>
    <message>
        <source>Select a game mode</source>
        <translation>Spielmodus wählen</translation>
    </message>
    <message>
        <source>Vintro Games Presents...</source>
        <extracomment>The title of the start window, where the player chooses a mode.</extracomment>
        <translation>Vintro Games präsentiert ...</translation>
    </message>
    <message>
        <source>Choose a game mode</source>
        <extracomment>The start window, for screen readers.</extracomment>
        <translation>Spielmodus wählen</translation>
    </message>
    <message>
        <source>Select a game mode: Normal, Frantic, Marathon or Relaxed</source>
        <translation>Spielmodus wählen: Normal, Hektisch, Marathon oder Entspannt</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Learn to play, it only takes a minute or two.</source>
        <translation>Lernen Sie das Spiel, es dauert nur ein, zwei Minuten.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that begins a game of the chosen mode.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>Goes on with the game kept from the last time this mode was played.</extracomment>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Go on with the kept game of this mode</source>
        <translation>Das gesicherte Spiel dieses Modus fortsetzen</translation>
    </message>
    <message>
        <source>Go on with the game you left in this mode.</source>
        <translation>Das zuletzt verlassene Spiel dieses Modus fortsetzen.</translation>
    </message>
</context>
<context>
    <name>StatusBand</name>
    <message>
        <source>Score: %1</source>
        <extracomment>The score on the drawn level-end screen; %1 is the score.
----------
The score under the board; %1 is the score.</extracomment>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <extracomment>The level under the board; %1 is the level.</extracomment>
        <translation>Stufe: %1</translation>
    </message>
</context>
</TS>
