<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>%1 logo</source>
        <extracomment>%1 is the game&apos;s name.</extracomment>
        <translation>Logo gry %1</translation>
    </message>
    <message>
        <source>Warning: ... this game is addictive.</source>
        <translation>Uwaga: ... ta gra uzależnia.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The about window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>O grze %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3 are the parts of the version number.</extracomment>
        <translation>Wersja %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message numerus="yes">
        <source>%n match made.</source>
        <extracomment>The singular is asked for only when %n is 1, the plural for every other count: give each all the forms your language has.</extracomment>
        <translation>
            <numerusform>wykonano %n dopasowanie.</numerusform>
            <numerusform>wykonano %n dopasowania.</numerusform>
            <numerusform>wykonano %n dopasowań.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches made.</source>
        <translation>
            <numerusform>wykonano %n dopasowanie.</numerusform>
            <numerusform>wykonano %n dopasowania.</numerusform>
            <numerusform>wykonano %n dopasowań.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match left.</source>
        <translation>
            <numerusform>zostało %n dopasowanie.</numerusform>
            <numerusform>zostały %n dopasowania.</numerusform>
            <numerusform>zostało %n dopasowań.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches left.</source>
        <translation>
            <numerusform>zostało %n dopasowanie.</numerusform>
            <numerusform>zostały %n dopasowania.</numerusform>
            <numerusform>zostało %n dopasowań.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sparkfall board, %1 game</source>
        <extracomment>The board&apos;s name for screen readers; %1 is the game mode (Normal, Frantic...).</extracomment>
        <translation>Plansza gry Sparkfall, tryb %1</translation>
    </message>
    <message>
        <source>Score %1, %2</source>
        <extracomment>%1 is the score, %2 the matches made (&quot;12 matches made.&quot;).</extracomment>
        <translation>Wynik %1, %2</translation>
    </message>
    <message>
        <source>Score %1, level %2, %3</source>
        <extracomment>%1 is the score, %2 the level, %3 the matches left (&quot;15 matches left.&quot;).</extracomment>
        <translation>Wynik %1, poziom %2, %3</translation>
    </message>
    <message>
        <source>Cursor on row %1, column %2: %3.</source>
        <extracomment>%1 is the row, %2 the column (from 1 at the top left), %3 the gem there.</extracomment>
        <translation>Kursor w wierszu %1, kolumnie %2: %3.</translation>
    </message>
    <message>
        <source>The game is paused.</source>
        <translation>Gra jest wstrzymana.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--seed needs a whole number from 0</source>
        <translation>--seed wymaga liczby całkowitej od 0 wzwyż</translation>
    </message>
    <message>
        <source>--start needs normal, frantic, marathon or relaxed</source>
        <extracomment>The mode names are typed on the command line: keep them in English.</extracomment>
        <translation>--start wymaga wartości normal, frantic, marathon lub relaxed</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>--continue needs --start MODE</source>
        <translation>--continue wymaga --start TRYB</translation>
    </message>
    <message>
        <source>usage: sparkfall [--seed N] [--start normal|frantic|marathon|relaxed [--continue]]
       sparkfall --help | --version</source>
        <extracomment>The synopsis of --help: translate &quot;usage&quot; only.</extracomment>
        <translation>użycie: sparkfall [--seed N] [--start normal|frantic|marathon|relaxed [--continue]]
        sparkfall --help | --version</translation>
    </message>
    <message>
        <source>Sparkfall, a gem-swapping puzzle game. Swap two neighbouring gems so that
three or more equal gems stand in a row.</source>
        <translation>Sparkfall, gra logiczna polegająca na zamianie klejnotów. Zamień dwa sąsiednie
klejnoty tak, aby trzy lub więcej jednakowych stanęło w jednym rzędzie.</translation>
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
        <translation>Opcje:
  --seed N       powtarzalne gry: plansze pierwszej gry pochodzą z ziarna N
                 (liczby całkowitej od 0 wzwyż), następnej z N + 1
  --start TRYB   wybiera ten tryb i od razu naciska Graj
  --continue     z --start: od razu kontynuuje grę zapisaną w tym trybie
                 (nową grę, gdy żadnej nie zapisano)
  -h, --help     wypisuje ten tekst i kończy działanie
  --version      wypisuje wersję i kończy działanie</translation>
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
        <translation>Klawisze:
  strzałki       pokazują kursor na planszy, potem go przesuwają
  Spacja, Enter  wybierają klejnot pod kursorem; na sąsiednim zamieniają je
  F1             jak grać
  F2             nowa gra
  F3             podpowiedź: kursor na klejnocie, który można przesunąć
  F4             pauza
  Ctrl+P         włączenie lub wyłączenie efektów dźwiękowych
  Ctrl+S         najlepsze wyniki
  Alt+O          opcje
  Ctrl+A         o grze
  Ctrl+Q         wyjście
  Tab, Spacja, Enter, Esc   przejście, naciśnięcie, zatwierdzenie i zamknięcie
                            w oknach pobocznych</translation>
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
        <translation>Pliki:
  $XDG_DATA_HOME/sparkfall (~/.local/share/sparkfall)   najlepsze wyniki
  $XDG_CONFIG_HOME/sparkfall/sparkfall.conf (~/.config)  ustawienia
  kept-MODE.game obok najlepszych wyników   gra w toku w każdym trybie,
  zapisywana po każdym zakończonym ruchu i przy wyjściu; przycisk
  Kontynuuj (Alt+K) w oknie startowym wznawia ją w stanie pauzy
  Plik o nazwie „portable” obok programu sprawia, że najlepsze wyniki
  są przechowywane obok programu.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>Sparkfall needs a graphical display, and none could be opened (DISPLAY and WAYLAND_DISPLAY name none that answers).</source>
        <translation>Sparkfall wymaga ekranu graficznego, a nie udało się otworzyć żadnego (DISPLAY i WAYLAND_DISPLAY nie wskazują żadnego, który odpowiada).</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 jest dowiązaniem symbolicznym</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is what failed (&quot;cannot write /path/score1.qvx&quot;), %2 the system&apos;s reason.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>nie można utworzyć %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>nie można zapisać %1</translation>
    </message>
    <message>
        <source>cannot replace %1</source>
        <translation>nie można zastąpić %1</translation>
    </message>
    <message>
        <source>not a score file name: %1</source>
        <translation>to nie jest nazwa pliku wyników: %1</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>cannot open the folder of %1</source>
        <translation>nie można otworzyć katalogu pliku %1</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>nie można otworzyć %1</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>nie można zablokować %1</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>nie można usunąć %1</translation>
    </message>
    <message>
        <source>can be read</source>
        <extracomment>Said of a file, after its name.</extracomment>
        <translation>można go odczytać</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <extracomment>Said of a file, after its name.</extracomment>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <extracomment>Said of a file, after its name; %1 is a number of bytes.</extracomment>
        <translation>jest większy niż %1 B</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Said of a file, after its name; %1 is the system&apos;s reason.</extracomment>
        <translation>nie można go odczytać: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 nie jest katalogiem</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>nie można utworzyć %1: %2</translation>
    </message>
</context>
<context>
    <name>GameKeeping</name>
    <message>
        <source>the game could not be kept: %1</source>
        <translation>nie udało się zapisać gry: %1</translation>
    </message>
    <message>
        <source>a finished game&apos;s file stays: %1</source>
        <translation>plik zakończonej gry pozostał: %1</translation>
    </message>
    <message>
        <source>A kept game could not be used, so it is not offered:</source>
        <translation>Zapisanej gry nie można użyć, więc nie jest proponowana:</translation>
    </message>
</context>
<context>
    <name>GameMode</name>
    <message>
        <source>Frantic</source>
        <translation>Szalony</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Relaks</translation>
    </message>
    <message>
        <source>Marathon</source>
        <translation>Maraton</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
</context>
<context>
    <name>Gem</name>
    <message>
        <source>red diamond</source>
        <translation>czerwony diament</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>pomarańczowy kwadrat</translation>
    </message>
    <message>
        <source>blue round</source>
        <translation>niebieskie koło</translation>
    </message>
    <message>
        <source>green triangle</source>
        <translation>zielony trójkąt</translation>
    </message>
    <message>
        <source>purple hexagon</source>
        <translation>fioletowy sześciokąt</translation>
    </message>
    <message>
        <source>yellow octagon</source>
        <translation>żółty ośmiokąt</translation>
    </message>
    <message>
        <source>white star</source>
        <translation>biała gwiazda</translation>
    </message>
    <message>
        <source>pink teardrop</source>
        <translation>różowa kropla</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell without a gem.</extracomment>
        <translation>puste pole</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>another copy of the game is writing the high scores</source>
        <translation>inna kopia gry zapisuje najlepsze wyniki</translation>
    </message>
    <message>
        <source>%1 The file %2; it has been left as it is.</source>
        <extracomment>%1 is what could not be done (&quot;Your high score could not be saved.&quot;), %2 the file and why.</extracomment>
        <translation>%1 Plik %2; pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written</source>
        <translation>Nie można zapisywać w katalogu %1</translation>
    </message>
    <message>
        <source>Neither the folder %1 nor the folder %2 can be written</source>
        <translation>Nie można zapisywać ani w katalogu %1, ani w katalogu %2</translation>
    </message>
    <message>
        <source>%1 %2 (%3).</source>
        <extracomment>%1 is what could not be done, %2 which folder cannot be written, %3 why.</extracomment>
        <translation>%1 %2 (%3).</translation>
    </message>
    <message>
        <source>The high scores could not be reset.</source>
        <translation>Nie udało się wyzerować najlepszych wyników.</translation>
    </message>
    <message>
        <source>Your high score could not be saved.</source>
        <translation>Nie udało się zapisać twojego wyniku.</translation>
    </message>
    <message>
        <source>Your high score could not be saved: another copy of the game kept the high scores locked.</source>
        <translation>Nie udało się zapisać twojego wyniku: inna kopia gry trzymała najlepsze wyniki zablokowane.</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <translation>Wyzeruj wyniki</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your high scores?</source>
        <translation>Czy na pewno wyzerować najlepsze wyniki?</translation>
    </message>
    <message>
        <source>Whew.  That was close.  I didn&apos;t reset the scores.</source>
        <translation>Uff.  Było blisko.  Wyniki nie zostały wyzerowane.</translation>
    </message>
    <message>
        <source>The high scores may not have been saved: the game ended while they were still being written.</source>
        <translation>Najlepsze wyniki mogły nie zostać zapisane: gra zakończyła się w trakcie ich zapisywania.</translation>
    </message>
    <message>
        <source>%1 was not a plain file; it has been renamed %2.</source>
        <translation>%1 nie był zwykłym plikiem; zmieniono jego nazwę na %2.</translation>
    </message>
</context>
<context>
    <name>HighScoresWindow</name>
    <message>
        <source>Normal:</source>
        <translation>Normalny:</translation>
    </message>
    <message>
        <source>Frantic:</source>
        <translation>Szalony:</translation>
    </message>
    <message>
        <source>Relaxing:</source>
        <extracomment>The heading of the Relaxed mode&apos;s table.</extracomment>
        <translation>Relaks:</translation>
    </message>
    <message>
        <source>Marathon:</source>
        <translation>Maraton:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>High Scores:</source>
        <translation>Najlepsze wyniki:</translation>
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
        <translation>Celem jest ułożenie 3 jednakowych klejnotów</translation>
    </message>
    <message>
        <source>Look for two pieces to exchange to match 3 in a row:
up, down, right, left</source>
        <translation>Znajdź dwa klejnoty do zamiany, aby ułożyć 3 w rzędzie:
w górę, w dół, w prawo, w lewo</translation>
    </message>
    <message>
        <source>Click on one of the two pieces, then click on the other.  You may hold the button and drag the pointer to the other piece, also.</source>
        <translation>Kliknij jeden z dwóch klejnotów, a potem drugi.  Możesz też przytrzymać przycisk i przeciągnąć wskaźnik na drugi klejnot.</translation>
    </message>
    <message>
        <source>The pieces change places and you score points!</source>
        <translation>Klejnoty zamieniają się miejscami, a ty zdobywasz punkty!</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak grać</translation>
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
        <translation>jest dowiązaniem</translation>
    </message>
    <message>
        <source>holds a game of another mode</source>
        <translation>zawiera grę w innym trybie</translation>
    </message>
    <message>
        <source>cannot be used: %1</source>
        <translation>nie nadaje się do użycia: %1</translation>
    </message>
    <message>
        <source>%1 %2; it could not be set aside</source>
        <extracomment>%1 is the kept game&apos;s file, %2 what is wrong with it (&quot;is a link&quot;).</extracomment>
        <translation>%1 %2; nie udało się zmienić jego nazwy</translation>
    </message>
    <message>
        <source>%1 %2; it was set aside as %3</source>
        <extracomment>%1 is the kept game&apos;s file, %2 what is wrong with it, %3 its new name.</extracomment>
        <translation>%1 %2; jego nazwę zmieniono na %3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>This is uncalled-for!</source>
        <extracomment>The title of the box of an error in the program itself.</extracomment>
        <translation>To nie powinno się zdarzyć!</translation>
    </message>
    <message>
        <source>Some error has occurred!</source>
        <translation>Wystąpił błąd!</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>Odtwarzaj &amp;dźwięki</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>A menu item with a check mark: the game is paused while it is checked.</extracomment>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Shows a gem that can be moved to make a match.</extracomment>
        <translation>&amp;Podpowiedź</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;How to play...</source>
        <translation>&amp;Jak grać...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O grze...</translation>
    </message>
    <message>
        <source>More menus</source>
        <extracomment>The menu bar&apos;s button that opens the menus that do not fit.</extracomment>
        <translation>Więcej menu</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Pkt:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Matches Left:</source>
        <translation>Zostało dopasowań:</translation>
    </message>
    <message>
        <source>This is uncalled-for!-------</source>
        <translation>To nie powinno się zdarzyć!-------</translation>
    </message>
    <message>
        <source>Unexpected error has occurred.</source>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Play Without Sound</source>
        <translation>&amp;Graj bez dźwięku</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
</context>
<context>
    <name>NameEntryWindow</name>
    <message>
        <source>New high score</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Nowy rekord</translation>
    </message>
    <message>
        <source>You got a HIGH SCORE!!!</source>
        <translation>Masz NAJLEPSZY WYNIK!!!</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>Twoje imię:</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Wpisz swoje imię</translation>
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
        <translation>Menu opcji</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation>Głośność muzyki</translation>
    </message>
    <message>
        <source>Sound Effects Volume</source>
        <translation>Głośność efektów</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The top of the sound effects slider.</extracomment>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The bottom of the sound effects slider.</extracomment>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <translation>Wyzeruj wyniki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Głośność muzyki</translation>
    </message>
    <message>
        <source>Top: full volume; bottom: silent</source>
        <translation>Góra: pełna głośność; dół: cisza</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efekty dźwiękowe</translation>
    </message>
    <message>
        <source>Top: on; bottom: off</source>
        <translation>Góra: włączone; dół: wyłączone</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>File not found: &quot;%1&quot;</source>
        <translation>Nie znaleziono pliku „%1”</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it %2</source>
        <extracomment>%1 is the picture&apos;s file, %2 what is wrong with it (&quot;is not a regular file&quot;).</extracomment>
        <translation>Nie można odczytać „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot; as a BMP picture: %2</source>
        <translation>Nie można odczytać „%1” jako obrazu BMP: %2</translation>
    </message>
    <message>
        <source>The BMP picture &quot;%1&quot; is cut short: %2 bytes of its pixels are missing</source>
        <translation>Obraz BMP „%1” jest ucięty: brakuje %2 B danych jego pikseli</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation>Naucz się grać</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Graj</translation>
    </message>
    <message>
        <source>Select a game mode</source>
        <translation>Wybierz tryb gry</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Frantic</source>
        <translation>Szalony</translation>
    </message>
    <message>
        <source>Marathon</source>
        <translation>Maraton</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Relaks</translation>
    </message>
    <message>
        <source>The object is to match 3 of a kind</source>
        <translation>Celem jest ułożenie 3 jednakowych klejnotów</translation>
    </message>
    <message>
        <source>Look for two pieces to exchange to match 3 in a row:
up, down, right, left</source>
        <translation>Znajdź dwa klejnoty do zamiany, aby ułożyć 3 w rzędzie:
w górę, w dół, w prawo, w lewo</translation>
    </message>
    <message>
        <source>Click on one of the two pieces, then click on the other.  You may hold the button and drag the pointer to the other piece, also.</source>
        <translation>Kliknij jeden z dwóch klejnotów, a potem drugi.  Możesz też przytrzymać przycisk i przeciągnąć wskaźnik na drugi klejnot.</translation>
    </message>
    <message>
        <source>The pieces change places and you score points!</source>
        <translation>Klejnoty zamieniają się miejscami, a ty zdobywasz punkty!</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your settings could not be kept: %1. They last for this run only.</source>
        <extracomment>%1 says why (&quot;the file ... is a symbolic link&quot;).</extracomment>
        <translation>Nie udało się zapisać ustawień: %1. Obowiązują tylko do zamknięcia gry.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>No sound device is available: %1</source>
        <translation>Brak dostępnego urządzenia dźwiękowego: %1</translation>
    </message>
    <message>
        <source>The sound device could not be opened: %1</source>
        <translation>Nie udało się otworzyć urządzenia dźwiękowego: %1</translation>
    </message>
    <message>
        <source>Could not open the sound file &quot;%1&quot;: it %2</source>
        <translation>Nie udało się otworzyć pliku dźwiękowego „%1”: %2</translation>
    </message>
    <message>
        <source>Could not read the sound file &quot;%1&quot;: it is not a WAV file.</source>
        <translation>Nie udało się odczytać pliku dźwiękowego „%1”: nie jest to plik WAV.</translation>
    </message>
    <message>
        <source>Could not open the sound file &quot;%1&quot;: %2</source>
        <translation>Nie udało się otworzyć pliku dźwiękowego „%1”: %2</translation>
    </message>
    <message>
        <source>Could not read the sound file &quot;%1&quot;: %2</source>
        <translation>Nie udało się odczytać pliku dźwiękowego „%1”: %2</translation>
    </message>
    <message>
        <source>the media module could not be loaded (%1); music files other than WAV are skipped.</source>
        <translation>nie udało się wczytać modułu multimediów (%1); pliki muzyczne inne niż WAV są pomijane.</translation>
    </message>
    <message>
        <source>%1 could not be loaded (%2)</source>
        <extracomment>%1 is the library (&quot;SDL&quot;, &quot;the sound library&quot;), %2 the system&apos;s reason.</extracomment>
        <translation>nie udało się wczytać %1 (%2)</translation>
    </message>
    <message>
        <source>the sound library</source>
        <translation>biblioteki dźwiękowej</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Match 3 to earn points and time to match more.</source>
        <translation>Dopasuj 3, aby zdobyć punkty i czas na kolejne dopasowania.</translation>
    </message>
    <message>
        <source>Fast matching mode, start with 10 seconds and it goes down from there.</source>
        <translation>Szybki tryb: zaczynasz z 10 sekundami, a potem jest ich coraz mniej.</translation>
    </message>
    <message>
        <source>You will have 3 minutes to score as much as you can.</source>
        <translation>Masz 3 minuty, aby zdobyć jak najwięcej punktów.</translation>
    </message>
    <message>
        <source>No time limit, just matching</source>
        <translation>Bez limitu czasu, samo układanie</translation>
    </message>
    <message>
        <source>Select a game mode</source>
        <translation>Wybierz tryb gry</translation>
    </message>
    <message>
        <source>Vintro Games Presents...</source>
        <extracomment>The title of the start window, where the player chooses a mode.</extracomment>
        <translation>Vintro Games przedstawia...</translation>
    </message>
    <message>
        <source>Choose a game mode</source>
        <extracomment>The start window, for screen readers.</extracomment>
        <translation>Wybór trybu gry</translation>
    </message>
    <message>
        <source>Select a game mode: Normal, Frantic, Marathon or Relaxed</source>
        <translation>Wybierz tryb gry: Normalny, Szalony, Maraton lub Relaks</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation>Naucz się grać</translation>
    </message>
    <message>
        <source>Learn to play, it only takes a minute or two.</source>
        <translation>Naucz się grać, to zajmie minutę lub dwie.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that begins a game of the chosen mode.</extracomment>
        <translation>Graj</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>Goes on with the game kept from the last time this mode was played.</extracomment>
        <translation>&amp;Kontynuuj</translation>
    </message>
    <message>
        <source>Go on with the kept game of this mode</source>
        <translation>Kontynuuje zapisaną grę w tym trybie</translation>
    </message>
    <message>
        <source>Go on with the game you left in this mode.</source>
        <translation>Wróć do gry przerwanej w tym trybie.</translation>
    </message>
</context>
<context>
    <name>StatusBand</name>
    <message>
        <source>Score: %1</source>
        <extracomment>The score on the drawn level-end screen; %1 is the score.
----------
The score under the board; %1 is the score.</extracomment>
        <translation>Pkt: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <extracomment>The level under the board; %1 is the level.</extracomment>
        <translation>Poziom: %1</translation>
    </message>
</context>
</TS>
