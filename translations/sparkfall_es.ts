<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>%1 logo</source>
        <extracomment>%1 is the game&apos;s name.</extracomment>
        <translation>Logotipo de %1</translation>
    </message>
    <message>
        <source>Warning: ... this game is addictive.</source>
        <translation>Aviso: ... este juego engancha.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The about window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3 are the parts of the version number.</extracomment>
        <translation>Versión %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message numerus="yes">
        <source>%n match made.</source>
        <extracomment>The singular is asked for only when %n is 1, the plural for every other count: give each all the forms your language has.</extracomment>
        <translation>
            <numerusform>%n combinación hecha.</numerusform>
            <numerusform>%n combinaciones hechas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches made.</source>
        <translation>
            <numerusform>%n combinación hecha.</numerusform>
            <numerusform>%n combinaciones hechas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match left.</source>
        <translation>
            <numerusform>Queda %n combinación.</numerusform>
            <numerusform>Quedan %n combinaciones.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches left.</source>
        <translation>
            <numerusform>Queda %n combinación.</numerusform>
            <numerusform>Quedan %n combinaciones.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sparkfall board, %1 game</source>
        <extracomment>The board&apos;s name for screen readers; %1 is the game mode (Normal, Frantic...).</extracomment>
        <translation>Tablero de Sparkfall, modo %1</translation>
    </message>
    <message>
        <source>Score %1, %2</source>
        <extracomment>%1 is the score, %2 the matches made (&quot;12 matches made.&quot;).</extracomment>
        <translation>Puntos %1, %2</translation>
    </message>
    <message>
        <source>Score %1, level %2, %3</source>
        <extracomment>%1 is the score, %2 the level, %3 the matches left (&quot;15 matches left.&quot;).</extracomment>
        <translation>Puntos %1, nivel %2, %3</translation>
    </message>
    <message>
        <source>Cursor on row %1, column %2: %3.</source>
        <extracomment>%1 is the row, %2 the column (from 1 at the top left), %3 the gem there.</extracomment>
        <translation>Cursor en la fila %1, columna %2: %3.</translation>
    </message>
    <message>
        <source>The game is paused.</source>
        <translation>La partida está en pausa.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--seed needs a whole number from 0</source>
        <translation>--seed necesita un número entero a partir de 0</translation>
    </message>
    <message>
        <source>--start needs normal, frantic, marathon or relaxed</source>
        <extracomment>The mode names are typed on the command line: keep them in English.</extracomment>
        <translation>--start necesita normal, frantic, marathon o relaxed</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>--continue needs --start MODE</source>
        <translation>--continue necesita --start MODO</translation>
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
        <translation>Sparkfall, un juego de puzles de intercambiar gemas. Intercambia dos gemas
vecinas para que tres o más gemas iguales queden en línea.</translation>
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
        <translation>Opciones:
  --seed N       hace repetibles las partidas: los tableros de la primera
                 partida salen de la semilla N (un número entero a partir
                 de 0), los de la siguiente de N + 1
  --start MODO   elige ese modo y pulsa Jugar enseguida
  --continue     con --start: sigue enseguida con la partida guardada de
                 ese modo (una partida nueva si no hay ninguna)
  -h, --help     muestra este texto y termina
  --version      muestra la versión y termina</translation>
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
        <translation>Teclas:
  flechas        muestran el cursor en el tablero y luego lo mueven
  Space, Enter   toma la gema bajo el cursor; sobre una vecina, las
                 intercambia
  F1             cómo jugar
  F2             partida nueva
  F3             pista: el cursor sobre una gema que se puede mover
  F4             pausa
  Ctrl+P         efectos de sonido sí o no
  Ctrl+S         mejores puntuaciones
  Alt+O          opciones
  Ctrl+A         acerca de
  Ctrl+Q         salir
  Tab, Space, Enter, Escape   moverse, pulsar, confirmar y cerrar en las
                              ventanas secundarias</translation>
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
        <translation>Archivos:
  $XDG_DATA_HOME/sparkfall (~/.local/share/sparkfall)   las puntuaciones
  $XDG_CONFIG_HOME/sparkfall/sparkfall.conf (~/.config)  la configuración
  kept-MODE.game junto a las puntuaciones   la partida en curso de cada
  modo, guardada tras cada jugada terminada y al salir; Continuar
  (Alt+C) en la ventana de inicio sigue con ella, en pausa
  Un archivo llamado «portable» junto al programa guarda las puntuaciones
  junto al programa.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>Sparkfall needs a graphical display, and none could be opened (DISPLAY and WAYLAND_DISPLAY name none that answers).</source>
        <translation>Sparkfall necesita una pantalla gráfica y no se pudo abrir ninguna (DISPLAY y WAYLAND_DISPLAY no indican ninguna que responda).</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 es un enlace simbólico</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo regular</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is what failed (&quot;cannot write /path/score1.qvx&quot;), %2 the system&apos;s reason.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>no se puede crear %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>no se puede escribir %1</translation>
    </message>
    <message>
        <source>cannot replace %1</source>
        <translation>no se puede reemplazar %1</translation>
    </message>
    <message>
        <source>not a score file name: %1</source>
        <translation>no es un nombre de archivo de puntuaciones: %1</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot open the folder of %1</source>
        <translation>no se puede abrir la carpeta de %1</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>no se puede abrir %1</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>no se puede bloquear %1</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>no se puede eliminar %1</translation>
    </message>
    <message>
        <source>can be read</source>
        <extracomment>Said of a file, after its name.</extracomment>
        <translation>se puede leer</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <extracomment>Said of a file, after its name.</extracomment>
        <translation>no es un archivo regular</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <extracomment>Said of a file, after its name; %1 is a number of bytes.</extracomment>
        <translation>ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Said of a file, after its name; %1 is the system&apos;s reason.</extracomment>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
</context>
<context>
    <name>GameKeeping</name>
    <message>
        <source>the game could not be kept: %1</source>
        <translation>no se pudo guardar la partida: %1</translation>
    </message>
    <message>
        <source>a finished game&apos;s file stays: %1</source>
        <translation>el archivo de una partida terminada se queda: %1</translation>
    </message>
    <message>
        <source>A kept game could not be used, so it is not offered:</source>
        <translation>Una partida guardada no se pudo usar, así que no se ofrece:</translation>
    </message>
</context>
<context>
    <name>GameMode</name>
    <message>
        <source>Frantic</source>
        <translation>Frenético</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Relajado</translation>
    </message>
    <message>
        <source>Marathon</source>
        <translation>Maratón</translation>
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
        <translation>rombo rojo</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>cuadrado naranja</translation>
    </message>
    <message>
        <source>blue round</source>
        <translation>círculo azul</translation>
    </message>
    <message>
        <source>green triangle</source>
        <translation>triángulo verde</translation>
    </message>
    <message>
        <source>purple hexagon</source>
        <translation>hexágono morado</translation>
    </message>
    <message>
        <source>yellow octagon</source>
        <translation>octógono amarillo</translation>
    </message>
    <message>
        <source>white star</source>
        <translation>estrella blanca</translation>
    </message>
    <message>
        <source>pink teardrop</source>
        <translation>gota rosa</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell without a gem.</extracomment>
        <translation>vacía</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>another copy of the game is writing the high scores</source>
        <translation>otra copia del juego está escribiendo las puntuaciones</translation>
    </message>
    <message>
        <source>%1 The file %2; it has been left as it is.</source>
        <extracomment>%1 is what could not be done (&quot;Your high score could not be saved.&quot;), %2 the file and why.</extracomment>
        <translation>%1 El archivo %2; se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written</source>
        <translation>No se puede escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>Neither the folder %1 nor the folder %2 can be written</source>
        <translation>No se puede escribir ni en la carpeta %1 ni en la carpeta %2</translation>
    </message>
    <message>
        <source>%1 %2 (%3).</source>
        <extracomment>%1 is what could not be done, %2 which folder cannot be written, %3 why.</extracomment>
        <translation>%1 %2 (%3).</translation>
    </message>
    <message>
        <source>The high scores could not be reset.</source>
        <translation>No se pudieron borrar las puntuaciones.</translation>
    </message>
    <message>
        <source>Your high score could not be saved.</source>
        <translation>No se pudo guardar tu récord.</translation>
    </message>
    <message>
        <source>Your high score could not be saved: another copy of the game kept the high scores locked.</source>
        <translation>No se pudo guardar tu récord: otra copia del juego tenía bloqueadas las puntuaciones.</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <translation>Borrar puntuaciones</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your high scores?</source>
        <translation>¿Seguro que quieres borrar tus mejores puntuaciones?</translation>
    </message>
    <message>
        <source>Whew.  That was close.  I didn&apos;t reset the scores.</source>
        <translation>Uf. Por poco. No he borrado las puntuaciones.</translation>
    </message>
    <message>
        <source>The high scores may not have been saved: the game ended while they were still being written.</source>
        <translation>Puede que las puntuaciones no se hayan guardado: el juego terminó mientras aún se escribían.</translation>
    </message>
    <message>
        <source>%1 was not a plain file; it has been renamed %2.</source>
        <translation>%1 no era un archivo normal; se ha renombrado como %2.</translation>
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
        <translation>Frenético:</translation>
    </message>
    <message>
        <source>Relaxing:</source>
        <extracomment>The heading of the Relaxed mode&apos;s table.</extracomment>
        <translation>Relajado:</translation>
    </message>
    <message>
        <source>Marathon:</source>
        <translation>Maratón:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>High Scores:</source>
        <translation>Mejores puntuaciones:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>HowToPlayWindow</name>
    <message>
        <source>The object is to match 3 of a kind</source>
        <translation>El objetivo: alinear 3 piezas iguales</translation>
    </message>
    <message>
        <source>Look for two pieces to exchange to match 3 in a row:
up, down, right, left</source>
        <translation>Busca dos piezas que, al intercambiarlas, alineen 3 iguales:
arriba, abajo, derecha, izquierda</translation>
    </message>
    <message>
        <source>Click on one of the two pieces, then click on the other.  You may hold the button and drag the pointer to the other piece, also.</source>
        <translation>Haz clic en una de las dos piezas y luego en la otra. También puedes mantener pulsado el botón y arrastrar el puntero hasta la otra pieza.</translation>
    </message>
    <message>
        <source>The pieces change places and you score points!</source>
        <translation>¡Las piezas cambian de lugar y ganas puntos!</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>is a link</source>
        <translation>es un enlace</translation>
    </message>
    <message>
        <source>holds a game of another mode</source>
        <translation>contiene una partida de otro modo</translation>
    </message>
    <message>
        <source>cannot be used: %1</source>
        <translation>no se puede usar: %1</translation>
    </message>
    <message>
        <source>%1 %2; it could not be set aside</source>
        <extracomment>%1 is the kept game&apos;s file, %2 what is wrong with it (&quot;is a link&quot;).</extracomment>
        <translation>%1 %2; no se pudo apartar</translation>
    </message>
    <message>
        <source>%1 %2; it was set aside as %3</source>
        <extracomment>%1 is the kept game&apos;s file, %2 what is wrong with it, %3 its new name.</extracomment>
        <translation>%1 %2; se apartó como %3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>This is uncalled-for!</source>
        <extracomment>The title of the box of an error in the program itself.</extracomment>
        <translation>¡Esto no tendría que haber pasado!</translation>
    </message>
    <message>
        <source>Some error has occurred!</source>
        <translation>¡Se ha producido un error!</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>&amp;Reproducir sonido</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>A menu item with a check mark: the game is paused while it is checked.</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Shows a gem that can be moved to make a match.</extracomment>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;How to play...</source>
        <translation>&amp;Cómo jugar…</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de…</translation>
    </message>
    <message>
        <source>More menus</source>
        <extracomment>The menu bar&apos;s button that opens the menus that do not fit.</extracomment>
        <translation>Más menús</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Matches Left:</source>
        <translation>Quedan:</translation>
    </message>
    <message>
        <source>This is uncalled-for!-------</source>
        <translation>¡Esto no tendría que haber pasado!-------</translation>
    </message>
    <message>
        <source>Unexpected error has occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Play Without Sound</source>
        <translation>&amp;Jugar sin sonido</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>NameEntryWindow</name>
    <message>
        <source>New high score</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Nuevo récord</translation>
    </message>
    <message>
        <source>You got a HIGH SCORE!!!</source>
        <translation>¡¡¡NUEVO RÉCORD!!!</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Options Menu</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Sound Effects Volume</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The top of the sound effects slider.</extracomment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The bottom of the sound effects slider.</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <translation>Borrar récords</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volumen de la música</translation>
    </message>
    <message>
        <source>Top: full volume; bottom: silent</source>
        <translation>Arriba: volumen máximo; abajo: silencio</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Top: on; bottom: off</source>
        <translation>Arriba: activados; abajo: desactivados</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>File not found: &quot;%1&quot;</source>
        <translation>No se encontró el archivo «%1»</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it %2</source>
        <extracomment>%1 is the picture&apos;s file, %2 what is wrong with it (&quot;is not a regular file&quot;).</extracomment>
        <translation>No se puede leer «%1»: el archivo %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot; as a BMP picture: %2</source>
        <translation>No se puede leer «%1» como imagen BMP: %2</translation>
    </message>
    <message>
        <source>The BMP picture &quot;%1&quot; is cut short: %2 bytes of its pixels are missing</source>
        <translation>La imagen BMP «%1» está incompleta: faltan %2 bytes de sus píxeles</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Select a game mode</source>
        <translation>Elige un modo de juego</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Frantic</source>
        <translation>Frenético</translation>
    </message>
    <message>
        <source>Marathon</source>
        <translation>Maratón</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Relajado</translation>
    </message>
    <message>
        <source>The object is to match 3 of a kind</source>
        <translation>El objetivo: alinear 3 piezas iguales</translation>
    </message>
    <message>
        <source>Look for two pieces to exchange to match 3 in a row:
up, down, right, left</source>
        <translation>Busca dos piezas que, al intercambiarlas, alineen 3 iguales:
arriba, abajo, derecha, izquierda</translation>
    </message>
    <message>
        <source>Click on one of the two pieces, then click on the other.  You may hold the button and drag the pointer to the other piece, also.</source>
        <translation>Haz clic en una de las dos piezas y luego en la otra. También puedes mantener pulsado el botón y arrastrar el puntero hasta la otra pieza.</translation>
    </message>
    <message>
        <source>The pieces change places and you score points!</source>
        <translation>¡Las piezas cambian de lugar y ganas puntos!</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your settings could not be kept: %1. They last for this run only.</source>
        <extracomment>%1 says why (&quot;the file ... is a symbolic link&quot;).</extracomment>
        <translation>No se pudo guardar tu configuración: %1. Solo servirá hasta que cierres el juego.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>No sound device is available: %1</source>
        <translation>No hay ningún dispositivo de sonido: %1</translation>
    </message>
    <message>
        <source>The sound device could not be opened: %1</source>
        <translation>No se pudo abrir el dispositivo de sonido: %1</translation>
    </message>
    <message>
        <source>Could not open the sound file &quot;%1&quot;: it %2</source>
        <translation>No se pudo abrir el archivo de sonido «%1»: %2</translation>
    </message>
    <message>
        <source>Could not read the sound file &quot;%1&quot;: it is not a WAV file.</source>
        <translation>No se pudo leer el archivo de sonido «%1»: no es un archivo WAV.</translation>
    </message>
    <message>
        <source>Could not open the sound file &quot;%1&quot;: %2</source>
        <translation>No se pudo abrir el archivo de sonido «%1»: %2</translation>
    </message>
    <message>
        <source>Could not read the sound file &quot;%1&quot;: %2</source>
        <translation>No se pudo leer el archivo de sonido «%1»: %2</translation>
    </message>
    <message>
        <source>the media module could not be loaded (%1); music files other than WAV are skipped.</source>
        <translation>no se pudo cargar el módulo multimedia (%1); se omiten los archivos de música que no sean WAV.</translation>
    </message>
    <message>
        <source>%1 could not be loaded (%2)</source>
        <extracomment>%1 is the library (&quot;SDL&quot;, &quot;the sound library&quot;), %2 the system&apos;s reason.</extracomment>
        <translation>no se pudo cargar %1 (%2)</translation>
    </message>
    <message>
        <source>the sound library</source>
        <translation>la biblioteca de sonido</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Match 3 to earn points and time to match more.</source>
        <translation>Alinea 3 para ganar puntos y tiempo para alinear más.</translation>
    </message>
    <message>
        <source>Fast matching mode, start with 10 seconds and it goes down from there.</source>
        <translation>Modo rápido: empiezas con 10 segundos y a partir de ahí cada vez hay menos.</translation>
    </message>
    <message>
        <source>You will have 3 minutes to score as much as you can.</source>
        <translation>Tendrás 3 minutos para conseguir todos los puntos que puedas.</translation>
    </message>
    <message>
        <source>No time limit, just matching</source>
        <translation>Sin límite de tiempo, solo alinear</translation>
    </message>
    <message>
        <source>Select a game mode</source>
        <translation>Elige un modo de juego</translation>
    </message>
    <message>
        <source>Vintro Games Presents...</source>
        <extracomment>The title of the start window, where the player chooses a mode.</extracomment>
        <translation>Vintro Games presenta...</translation>
    </message>
    <message>
        <source>Choose a game mode</source>
        <extracomment>The start window, for screen readers.</extracomment>
        <translation>Elige un modo de juego</translation>
    </message>
    <message>
        <source>Select a game mode: Normal, Frantic, Marathon or Relaxed</source>
        <translation>Elige un modo de juego: Normal, Frenético, Maratón o Relajado</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Learn to play, it only takes a minute or two.</source>
        <translation>Aprende a jugar, solo lleva un minuto o dos.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that begins a game of the chosen mode.</extracomment>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>Goes on with the game kept from the last time this mode was played.</extracomment>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Go on with the kept game of this mode</source>
        <translation>Seguir con la partida guardada de este modo</translation>
    </message>
    <message>
        <source>Go on with the game you left in this mode.</source>
        <translation>Sigue con la partida que dejaste en este modo.</translation>
    </message>
</context>
<context>
    <name>StatusBand</name>
    <message>
        <source>Score: %1</source>
        <extracomment>The score on the drawn level-end screen; %1 is the score.
----------
The score under the board; %1 is the score.</extracomment>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <extracomment>The level under the board; %1 is the level.</extracomment>
        <translation>Nivel: %1</translation>
    </message>
</context>
</TS>
