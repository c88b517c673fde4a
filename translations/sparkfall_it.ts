<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutWindow</name>
    <message>
        <source>%1 logo</source>
        <extracomment>%1 is the game&apos;s name.</extracomment>
        <translation>Logo di %1</translation>
    </message>
    <message>
        <source>Warning: ... this game is addictive.</source>
        <translation>Attenzione: ... questo gioco crea dipendenza.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The about window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3 are the parts of the version number.</extracomment>
        <translation>Versione %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message numerus="yes">
        <source>%n match made.</source>
        <extracomment>The singular is asked for only when %n is 1, the plural for every other count: give each all the forms your language has.</extracomment>
        <translation>
            <numerusform>%n combinazione fatta.</numerusform>
            <numerusform>%n combinazioni fatte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches made.</source>
        <translation>
            <numerusform>%n combinazione fatta.</numerusform>
            <numerusform>%n combinazioni fatte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match left.</source>
        <translation>
            <numerusform>%n combinazione rimasta.</numerusform>
            <numerusform>%n combinazioni rimaste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches left.</source>
        <translation>
            <numerusform>%n combinazione rimasta.</numerusform>
            <numerusform>%n combinazioni rimaste.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sparkfall board, %1 game</source>
        <extracomment>The board&apos;s name for screen readers; %1 is the game mode (Normal, Frantic...).</extracomment>
        <translation>Tabellone di Sparkfall, modalità %1</translation>
    </message>
    <message>
        <source>Score %1, %2</source>
        <extracomment>%1 is the score, %2 the matches made (&quot;12 matches made.&quot;).</extracomment>
        <translation>Punteggio %1, %2</translation>
    </message>
    <message>
        <source>Score %1, level %2, %3</source>
        <extracomment>%1 is the score, %2 the level, %3 the matches left (&quot;15 matches left.&quot;).</extracomment>
        <translation>Punteggio %1, livello %2, %3</translation>
    </message>
    <message>
        <source>Cursor on row %1, column %2: %3.</source>
        <extracomment>%1 is the row, %2 the column (from 1 at the top left), %3 the gem there.</extracomment>
        <translation>Cursore alla riga %1, colonna %2: %3.</translation>
    </message>
    <message>
        <source>The game is paused.</source>
        <translation>La partita è in pausa.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--seed needs a whole number from 0</source>
        <translation>--seed richiede un numero intero da 0 in su</translation>
    </message>
    <message>
        <source>--start needs normal, frantic, marathon or relaxed</source>
        <extracomment>The mode names are typed on the command line: keep them in English.</extracomment>
        <translation>--start richiede normal, frantic, marathon o relaxed</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>--continue needs --start MODE</source>
        <translation>--continue richiede --start MODO</translation>
    </message>
    <message>
        <source>usage: sparkfall [--seed N] [--start normal|frantic|marathon|relaxed [--continue]]
       sparkfall --help | --version</source>
        <extracomment>The synopsis of --help: translate &quot;usage&quot; only.</extracomment>
        <translation>uso: sparkfall [--seed N] [--start normal|frantic|marathon|relaxed [--continue]]
     sparkfall --help | --version</translation>
    </message>
    <message>
        <source>Sparkfall, a gem-swapping puzzle game. Swap two neighbouring gems so that
three or more equal gems stand in a row.</source>
        <translation>Sparkfall, un rompicapo in cui si scambiano gemme. Scambia due gemme vicine
in modo che tre o più gemme uguali si trovino in fila.</translation>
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
        <translation>Opzioni:
  --seed N       rende ripetibili le partite: i tabelloni della prima partita
                 vengono dal seme N (un numero intero da 0 in su), quelli
                 della successiva da N + 1
  --start MODO   sceglie quella modalità e preme subito Gioca
  --continue     con --start: riprende subito la partita salvata di quella
                 modalità (una nuova partita se non ce n&apos;è una salvata)
  -h, --help     mostra questo testo ed esce
  --version      mostra la versione ed esce</translation>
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
        <translation>Tasti:
  frecce         mostrano il cursore sul tabellone, poi lo spostano
  Spazio, Invio  prendono la gemma sotto il cursore; su una vicina, le scambiano
  F1             come si gioca
  F2             nuova partita
  F3             suggerimento: il cursore su una gemma che si può spostare
  F4             pausa
  Ctrl+P         attiva o disattiva gli effetti sonori
  Ctrl+S         classifica
  Alt+O          opzioni
  Ctrl+A         informazioni
  Ctrl+Q         esci
  Tab, Spazio, Invio, Esc   spostano, premono, confermano e chiudono nelle
                            finestre secondarie</translation>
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
        <translation>File:
  $XDG_DATA_HOME/sparkfall (~/.local/share/sparkfall)   la classifica
  $XDG_CONFIG_HOME/sparkfall/sparkfall.conf (~/.config)  le impostazioni
  kept-MODE.game accanto alla classifica   la partita in corso di ogni
  modalità, salvata a ogni mossa conclusa e all&apos;uscita; il pulsante
  Continua (Alt+C) della finestra iniziale la riprende, in pausa
  Un file chiamato &quot;portable&quot; accanto al programma fa tenere la
  classifica accanto al programma.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>Sparkfall needs a graphical display, and none could be opened (DISPLAY and WAYLAND_DISPLAY name none that answers).</source>
        <translation>Sparkfall ha bisogno di uno schermo grafico e non è stato possibile aprirne nessuno (DISPLAY e WAYLAND_DISPLAY non ne indicano nessuno che risponda).</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 è un collegamento simbolico</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file normale</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is what failed (&quot;cannot write /path/score1.qvx&quot;), %2 the system&apos;s reason.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>impossibile creare %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>impossibile scrivere %1</translation>
    </message>
    <message>
        <source>cannot replace %1</source>
        <translation>impossibile sostituire %1</translation>
    </message>
    <message>
        <source>not a score file name: %1</source>
        <translation>non è un nome di file della classifica: %1</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 non è un file normale</translation>
    </message>
    <message>
        <source>cannot open the folder of %1</source>
        <translation>impossibile aprire la cartella di %1</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>impossibile aprire %1</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>impossibile bloccare %1</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>impossibile rimuovere %1</translation>
    </message>
    <message>
        <source>can be read</source>
        <extracomment>Said of a file, after its name.</extracomment>
        <translation>è leggibile</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <extracomment>Said of a file, after its name.</extracomment>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <extracomment>Said of a file, after its name; %1 is a number of bytes.</extracomment>
        <translation>supera i %1 byte</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Said of a file, after its name; %1 is the system&apos;s reason.</extracomment>
        <translation>non è leggibile: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossibile creare %1: %2</translation>
    </message>
</context>
<context>
    <name>GameKeeping</name>
    <message>
        <source>the game could not be kept: %1</source>
        <translation>impossibile salvare la partita: %1</translation>
    </message>
    <message>
        <source>a finished game&apos;s file stays: %1</source>
        <translation>il file di una partita finita resta: %1</translation>
    </message>
    <message>
        <source>A kept game could not be used, so it is not offered:</source>
        <translation>Una partita salvata non è utilizzabile, quindi non viene proposta:</translation>
    </message>
</context>
<context>
    <name>GameMode</name>
    <message>
        <source>Frantic</source>
        <translation>Frenetica</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Rilassata</translation>
    </message>
    <message>
        <source>Marathon</source>
        <translation>Maratona</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
</context>
<context>
    <name>Gem</name>
    <message>
        <source>red diamond</source>
        <translation>diamante rosso</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>quadrato arancione</translation>
    </message>
    <message>
        <source>blue round</source>
        <translation>cerchio blu</translation>
    </message>
    <message>
        <source>green triangle</source>
        <translation>triangolo verde</translation>
    </message>
    <message>
        <source>purple hexagon</source>
        <translation>esagono viola</translation>
    </message>
    <message>
        <source>yellow octagon</source>
        <translation>ottagono giallo</translation>
    </message>
    <message>
        <source>white star</source>
        <translation>stella bianca</translation>
    </message>
    <message>
        <source>pink teardrop</source>
        <translation>goccia rosa</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell without a gem.</extracomment>
        <translation>casella vuota</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>another copy of the game is writing the high scores</source>
        <translation>un&apos;altra copia del gioco sta scrivendo la classifica</translation>
    </message>
    <message>
        <source>%1 The file %2; it has been left as it is.</source>
        <extracomment>%1 is what could not be done (&quot;Your high score could not be saved.&quot;), %2 the file and why.</extracomment>
        <translation>%1 Il file %2; è stato lasciato com&apos;era.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written</source>
        <translation>Impossibile scrivere nella cartella %1</translation>
    </message>
    <message>
        <source>Neither the folder %1 nor the folder %2 can be written</source>
        <translation>Impossibile scrivere sia nella cartella %1 sia nella cartella %2</translation>
    </message>
    <message>
        <source>%1 %2 (%3).</source>
        <extracomment>%1 is what could not be done, %2 which folder cannot be written, %3 why.</extracomment>
        <translation>%1 %2 (%3).</translation>
    </message>
    <message>
        <source>The high scores could not be reset.</source>
        <translation>Impossibile azzerare la classifica.</translation>
    </message>
    <message>
        <source>Your high score could not be saved.</source>
        <translation>Impossibile salvare il tuo punteggio.</translation>
    </message>
    <message>
        <source>Your high score could not be saved: another copy of the game kept the high scores locked.</source>
        <translation>Impossibile salvare il tuo punteggio: un&apos;altra copia del gioco teneva bloccata la classifica.</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <translation>Azzera punteggi</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your high scores?</source>
        <translation>Vuoi davvero azzerare la classifica?</translation>
    </message>
    <message>
        <source>Whew.  That was close.  I didn&apos;t reset the scores.</source>
        <translation>Uff.  C&apos;è mancato poco.  Non ho azzerato i punteggi.</translation>
    </message>
    <message>
        <source>The high scores may not have been saved: the game ended while they were still being written.</source>
        <translation>La classifica potrebbe non essere stata salvata: il gioco è terminato mentre veniva ancora scritta.</translation>
    </message>
    <message>
        <source>%1 was not a plain file; it has been renamed %2.</source>
        <translation>%1 non era un file normale; è stato rinominato in %2.</translation>
    </message>
</context>
<context>
    <name>HighScoresWindow</name>
    <message>
        <source>Normal:</source>
        <translation>Normale:</translation>
    </message>
    <message>
        <source>Frantic:</source>
        <translation>Frenetica:</translation>
    </message>
    <message>
        <source>Relaxing:</source>
        <extracomment>The heading of the Relaxed mode&apos;s table.</extracomment>
        <translation>Rilassata:</translation>
    </message>
    <message>
        <source>Marathon:</source>
        <translation>Maratona:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>High Scores:</source>
        <translation>Classifica:</translation>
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
        <translation>Lo scopo è allineare 3 pezzi uguali</translation>
    </message>
    <message>
        <source>Look for two pieces to exchange to match 3 in a row:
up, down, right, left</source>
        <translation>Cerca due pezzi da scambiare per allinearne 3 in fila:
su, giù, destra, sinistra</translation>
    </message>
    <message>
        <source>Click on one of the two pieces, then click on the other.  You may hold the button and drag the pointer to the other piece, also.</source>
        <translation>Fai clic su uno dei due pezzi, poi sull&apos;altro.  Puoi anche tenere premuto il pulsante e trascinare il puntatore sull&apos;altro pezzo.</translation>
    </message>
    <message>
        <source>The pieces change places and you score points!</source>
        <translation>I pezzi si scambiano di posto e guadagni punti!</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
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
        <translation>è un collegamento</translation>
    </message>
    <message>
        <source>holds a game of another mode</source>
        <translation>contiene una partita di un&apos;altra modalità</translation>
    </message>
    <message>
        <source>cannot be used: %1</source>
        <translation>non è utilizzabile: %1</translation>
    </message>
    <message>
        <source>%1 %2; it could not be set aside</source>
        <extracomment>%1 is the kept game&apos;s file, %2 what is wrong with it (&quot;is a link&quot;).</extracomment>
        <translation>%1 %2; non è stato possibile rinominarlo</translation>
    </message>
    <message>
        <source>%1 %2; it was set aside as %3</source>
        <extracomment>%1 is the kept game&apos;s file, %2 what is wrong with it, %3 its new name.</extracomment>
        <translation>%1 %2; è stato rinominato in %3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>This is uncalled-for!</source>
        <extracomment>The title of the box of an error in the program itself.</extracomment>
        <translation>Questo non doveva succedere!</translation>
    </message>
    <message>
        <source>Some error has occurred!</source>
        <translation>Si è verificato un errore!</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>&amp;Riproduci suoni</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>A menu item with a check mark: the game is paused while it is checked.</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Shows a gem that can be moved to make a match.</extracomment>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;How to play...</source>
        <translation>&amp;Come si gioca...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>More menus</source>
        <extracomment>The menu bar&apos;s button that opens the menus that do not fit.</extracomment>
        <translation>Altri menu</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>Matches Left:</source>
        <translation>Rimaste:</translation>
    </message>
    <message>
        <source>This is uncalled-for!-------</source>
        <translation>Questo non doveva succedere!-------</translation>
    </message>
    <message>
        <source>Unexpected error has occurred.</source>
        <translation>Si è verificato un errore imprevisto.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Play Without Sound</source>
        <translation>&amp;Gioca senza suoni</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>NameEntryWindow</name>
    <message>
        <source>New high score</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Nuovo record</translation>
    </message>
    <message>
        <source>You got a HIGH SCORE!!!</source>
        <translation>Hai fatto un RECORD!!!</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>Il tuo nome:</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Inserisci il tuo nome</translation>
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
        <translation>Menu opzioni</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation>Volume musica</translation>
    </message>
    <message>
        <source>Sound Effects Volume</source>
        <translation>Volume effetti sonori</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The top of the sound effects slider.</extracomment>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The bottom of the sound effects slider.</extracomment>
        <translation>Off</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <translation>Azzera punteggi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volume della musica</translation>
    </message>
    <message>
        <source>Top: full volume; bottom: silent</source>
        <translation>In alto: volume massimo; in basso: muto</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Effetti sonori</translation>
    </message>
    <message>
        <source>Top: on; bottom: off</source>
        <translation>In alto: attivi; in basso: disattivati</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>File not found: &quot;%1&quot;</source>
        <translation>File non trovato: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it %2</source>
        <extracomment>%1 is the picture&apos;s file, %2 what is wrong with it (&quot;is not a regular file&quot;).</extracomment>
        <translation>Impossibile leggere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot; as a BMP picture: %2</source>
        <translation>Impossibile leggere &quot;%1&quot; come immagine BMP: %2</translation>
    </message>
    <message>
        <source>The BMP picture &quot;%1&quot; is cut short: %2 bytes of its pixels are missing</source>
        <translation>L&apos;immagine BMP &quot;%1&quot; è troncata: mancano %2 byte dei suoi pixel</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation>Impara a giocare</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Select a game mode</source>
        <translation>Scegli una modalità di gioco</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Frantic</source>
        <translation>Frenetica</translation>
    </message>
    <message>
        <source>Marathon</source>
        <translation>Maratona</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Rilassata</translation>
    </message>
    <message>
        <source>The object is to match 3 of a kind</source>
        <translation>Lo scopo è allineare 3 pezzi uguali</translation>
    </message>
    <message>
        <source>Look for two pieces to exchange to match 3 in a row:
up, down, right, left</source>
        <translation>Cerca due pezzi da scambiare per allinearne 3 in fila:
su, giù, destra, sinistra</translation>
    </message>
    <message>
        <source>Click on one of the two pieces, then click on the other.  You may hold the button and drag the pointer to the other piece, also.</source>
        <translation>Fai clic su uno dei due pezzi, poi sull&apos;altro.  Puoi anche tenere premuto il pulsante e trascinare il puntatore sull&apos;altro pezzo.</translation>
    </message>
    <message>
        <source>The pieces change places and you score points!</source>
        <translation>I pezzi si scambiano di posto e guadagni punti!</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your settings could not be kept: %1. They last for this run only.</source>
        <extracomment>%1 says why (&quot;the file ... is a symbolic link&quot;).</extracomment>
        <translation>Impossibile salvare le impostazioni: %1. Valgono solo fino alla chiusura del gioco.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>No sound device is available: %1</source>
        <translation>Nessun dispositivo audio disponibile: %1</translation>
    </message>
    <message>
        <source>The sound device could not be opened: %1</source>
        <translation>Impossibile aprire il dispositivo audio: %1</translation>
    </message>
    <message>
        <source>Could not open the sound file &quot;%1&quot;: it %2</source>
        <translation>Impossibile aprire il file audio &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not read the sound file &quot;%1&quot;: it is not a WAV file.</source>
        <translation>Impossibile leggere il file audio &quot;%1&quot;: non è un file WAV.</translation>
    </message>
    <message>
        <source>Could not open the sound file &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire il file audio &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not read the sound file &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere il file audio &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the media module could not be loaded (%1); music files other than WAV are skipped.</source>
        <translation>impossibile caricare il modulo multimediale (%1); i file musicali non WAV vengono ignorati.</translation>
    </message>
    <message>
        <source>%1 could not be loaded (%2)</source>
        <extracomment>%1 is the library (&quot;SDL&quot;, &quot;the sound library&quot;), %2 the system&apos;s reason.</extracomment>
        <translation>impossibile caricare %1 (%2)</translation>
    </message>
    <message>
        <source>the sound library</source>
        <translation>la libreria audio</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Match 3 to earn points and time to match more.</source>
        <translation>Allinea 3 gemme per guadagnare punti e tempo per allinearne altre.</translation>
    </message>
    <message>
        <source>Fast matching mode, start with 10 seconds and it goes down from there.</source>
        <translation>Modalità veloce: si parte con 10 secondi e da lì si scende.</translation>
    </message>
    <message>
        <source>You will have 3 minutes to score as much as you can.</source>
        <translation>Avrai 3 minuti per fare più punti possibile.</translation>
    </message>
    <message>
        <source>No time limit, just matching</source>
        <translation>Nessun limite di tempo, solo combinazioni</translation>
    </message>
    <message>
        <source>Select a game mode</source>
        <translation>Scegli una modalità di gioco</translation>
    </message>
    <message>
        <source>Vintro Games Presents...</source>
        <extracomment>The title of the start window, where the player chooses a mode.</extracomment>
        <translation>Vintro Games presenta...</translation>
    </message>
    <message>
        <source>Choose a game mode</source>
        <extracomment>The start window, for screen readers.</extracomment>
        <translation>Scelta della modalità di gioco</translation>
    </message>
    <message>
        <source>Select a game mode: Normal, Frantic, Marathon or Relaxed</source>
        <translation>Scegli una modalità di gioco: Normale, Frenetica, Maratona o Rilassata</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation>Impara a giocare</translation>
    </message>
    <message>
        <source>Learn to play, it only takes a minute or two.</source>
        <translation>Impara a giocare, ci vuole solo un minuto o due.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that begins a game of the chosen mode.</extracomment>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>Goes on with the game kept from the last time this mode was played.</extracomment>
        <translation>&amp;Continua</translation>
    </message>
    <message>
        <source>Go on with the kept game of this mode</source>
        <translation>Riprendi la partita salvata di questa modalità</translation>
    </message>
    <message>
        <source>Go on with the game you left in this mode.</source>
        <translation>Riprendi la partita che hai lasciato in questa modalità.</translation>
    </message>
</context>
<context>
    <name>StatusBand</name>
    <message>
        <source>Score: %1</source>
        <extracomment>The score on the drawn level-end screen; %1 is the score.
----------
The score under the board; %1 is the score.</extracomment>
        <translation>Punti: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <extracomment>The level under the board; %1 is the level.</extracomment>
        <translation>Livello: %1</translation>
    </message>
</context>
</TS>
