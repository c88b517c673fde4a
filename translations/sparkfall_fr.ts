<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>%1 logo</source>
        <extracomment>%1 is the game&apos;s name.</extracomment>
        <translation>Logo de %1</translation>
    </message>
    <message>
        <source>Warning: ... this game is addictive.</source>
        <translation>Attention&#xa0;: ... ce jeu rend accro.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The about window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>À propos de %1</translation>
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
            <numerusform>%n alignement réalisé.</numerusform>
            <numerusform>%n alignements réalisés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches made.</source>
        <translation>
            <numerusform>%n alignement réalisé.</numerusform>
            <numerusform>%n alignements réalisés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match left.</source>
        <translation>
            <numerusform>%n alignement restant.</numerusform>
            <numerusform>%n alignements restants.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches left.</source>
        <translation>
            <numerusform>%n alignement restant.</numerusform>
            <numerusform>%n alignements restants.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sparkfall board, %1 game</source>
        <extracomment>The board&apos;s name for screen readers; %1 is the game mode (Normal, Frantic...).</extracomment>
        <translation>Plateau de Sparkfall, mode %1</translation>
    </message>
    <message>
        <source>Score %1, %2</source>
        <extracomment>%1 is the score, %2 the matches made (&quot;12 matches made.&quot;).</extracomment>
        <translation>Score %1, %2</translation>
    </message>
    <message>
        <source>Score %1, level %2, %3</source>
        <extracomment>%1 is the score, %2 the level, %3 the matches left (&quot;15 matches left.&quot;).</extracomment>
        <translation>Score %1, niveau %2, %3</translation>
    </message>
    <message>
        <source>Cursor on row %1, column %2: %3.</source>
        <extracomment>%1 is the row, %2 the column (from 1 at the top left), %3 the gem there.</extracomment>
        <translation>Curseur ligne %1, colonne %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The game is paused.</source>
        <translation>La partie est en pause.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--seed needs a whole number from 0</source>
        <translation>--seed demande un nombre entier à partir de 0</translation>
    </message>
    <message>
        <source>--start needs normal, frantic, marathon or relaxed</source>
        <extracomment>The mode names are typed on the command line: keep them in English.</extracomment>
        <translation>--start demande normal, frantic, marathon ou relaxed</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>--continue needs --start MODE</source>
        <translation>--continue demande --start MODE</translation>
    </message>
    <message>
        <source>usage: sparkfall [--seed N] [--start normal|frantic|marathon|relaxed [--continue]]
       sparkfall --help | --version</source>
        <extracomment>The synopsis of --help: translate &quot;usage&quot; only.</extracomment>
        <translation>utilisation : sparkfall [--seed N] [--start normal|frantic|marathon|relaxed [--continue]]
              sparkfall --help | --version</translation>
    </message>
    <message>
        <source>Sparkfall, a gem-swapping puzzle game. Swap two neighbouring gems so that
three or more equal gems stand in a row.</source>
        <translation>Sparkfall, un jeu de réflexion où l&apos;on échange des gemmes. Échangez deux
gemmes voisines pour aligner trois gemmes identiques ou plus.</translation>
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
        <translation>Options :
  --seed N       rend les parties reproductibles : les plateaux de la
                 première partie viennent de la graine N (un nombre entier
                 à partir de 0), ceux de la suivante de N + 1
  --start MODE   choisit ce mode et appuie aussitôt sur Jouer
  --continue     avec --start : reprend aussitôt la partie sauvegardée de
                 ce mode (une nouvelle partie s&apos;il n&apos;y en a pas)
  -h, --help     affiche ce texte et quitte
  --version      affiche la version et quitte</translation>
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
        <translation>Touches :
  flèches        affichent le curseur sur le plateau, puis le déplacent
  Space, Enter   prend la gemme sous le curseur ; sur une voisine, les
                 échange
  F1             comment jouer
  F2             nouvelle partie
  F3             indice : le curseur sur une gemme qui peut bouger
  F4             pause
  Ctrl+P         effets sonores activés ou non
  Ctrl+S         meilleurs scores
  Alt+O          options
  Ctrl+A         à propos
  Ctrl+Q         quitter
  Tab, Space, Enter, Escape   se déplacer, appuyer, valider et fermer dans
                              les fenêtres secondaires</translation>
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
        <translation>Fichiers :
  $XDG_DATA_HOME/sparkfall (~/.local/share/sparkfall)   les meilleurs scores
  $XDG_CONFIG_HOME/sparkfall/sparkfall.conf (~/.config)  les réglages
  kept-MODE.game à côté des meilleurs scores   la partie en cours de chaque
  mode, sauvegardée à chaque coup terminé et en quittant ; Continuer
  (Alt+C) dans la fenêtre de départ la reprend, en pause
  Un fichier nommé « portable » à côté du programme place les meilleurs
  scores à côté du programme.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>Sparkfall needs a graphical display, and none could be opened (DISPLAY and WAYLAND_DISPLAY name none that answers).</source>
        <translation>Sparkfall a besoin d&apos;un affichage graphique, et aucun n&apos;a pu être ouvert (DISPLAY et WAYLAND_DISPLAY n&apos;en désignent aucun qui réponde).</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 est un lien symbolique</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier régulier</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is what failed (&quot;cannot write /path/score1.qvx&quot;), %2 the system&apos;s reason.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>impossible de créer %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>cannot replace %1</source>
        <translation>impossible de remplacer %1</translation>
    </message>
    <message>
        <source>not a score file name: %1</source>
        <translation>ce n&apos;est pas un nom de fichier de scores&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot open the folder of %1</source>
        <translation>impossible d&apos;ouvrir le dossier de %1</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>impossible de verrouiller %1</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>impossible de supprimer %1</translation>
    </message>
    <message>
        <source>can be read</source>
        <extracomment>Said of a file, after its name.</extracomment>
        <translation>est lisible</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <extracomment>Said of a file, after its name.</extracomment>
        <translation>n&apos;est pas un fichier régulier</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <extracomment>Said of a file, after its name; %1 is a number of bytes.</extracomment>
        <translation>dépasse %1 octets</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Said of a file, after its name; %1 is the system&apos;s reason.</extracomment>
        <translation>est illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossible de créer %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>GameKeeping</name>
    <message>
        <source>the game could not be kept: %1</source>
        <translation>la partie n&apos;a pas pu être sauvegardée&#xa0;: %1</translation>
    </message>
    <message>
        <source>a finished game&apos;s file stays: %1</source>
        <translation>le fichier d&apos;une partie terminée reste en place&#xa0;: %1</translation>
    </message>
    <message>
        <source>A kept game could not be used, so it is not offered:</source>
        <translation>Une partie sauvegardée est inutilisable, elle n&apos;est donc pas proposée&#xa0;:</translation>
    </message>
</context>
<context>
    <name>GameMode</name>
    <message>
        <source>Frantic</source>
        <translation>Frénétique</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Détente</translation>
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
        <translation>losange rouge</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>carré orange</translation>
    </message>
    <message>
        <source>blue round</source>
        <translation>rond bleu</translation>
    </message>
    <message>
        <source>green triangle</source>
        <translation>triangle vert</translation>
    </message>
    <message>
        <source>purple hexagon</source>
        <translation>hexagone violet</translation>
    </message>
    <message>
        <source>yellow octagon</source>
        <translation>octogone jaune</translation>
    </message>
    <message>
        <source>white star</source>
        <translation>étoile blanche</translation>
    </message>
    <message>
        <source>pink teardrop</source>
        <translation>goutte rose</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell without a gem.</extracomment>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>another copy of the game is writing the high scores</source>
        <translation>une autre instance du jeu est en train d&apos;écrire les meilleurs scores</translation>
    </message>
    <message>
        <source>%1 The file %2; it has been left as it is.</source>
        <extracomment>%1 is what could not be done (&quot;Your high score could not be saved.&quot;), %2 the file and why.</extracomment>
        <translation>%1 Le fichier %2&#xa0;; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written</source>
        <translation>Impossible d&apos;écrire dans le dossier %1</translation>
    </message>
    <message>
        <source>Neither the folder %1 nor the folder %2 can be written</source>
        <translation>Impossible d&apos;écrire dans le dossier %1 comme dans le dossier %2</translation>
    </message>
    <message>
        <source>%1 %2 (%3).</source>
        <extracomment>%1 is what could not be done, %2 which folder cannot be written, %3 why.</extracomment>
        <translation>%1 %2 (%3).</translation>
    </message>
    <message>
        <source>The high scores could not be reset.</source>
        <translation>Les meilleurs scores n&apos;ont pas pu être effacés.</translation>
    </message>
    <message>
        <source>Your high score could not be saved.</source>
        <translation>Votre record n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Your high score could not be saved: another copy of the game kept the high scores locked.</source>
        <translation>Votre record n&apos;a pas pu être enregistré&#xa0;: une autre instance du jeu gardait les meilleurs scores verrouillés.</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <translation>Effacer les scores</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your high scores?</source>
        <translation>Voulez-vous vraiment effacer vos meilleurs scores&#xa0;?</translation>
    </message>
    <message>
        <source>Whew.  That was close.  I didn&apos;t reset the scores.</source>
        <translation>Ouf. C&apos;était moins une. Les scores n&apos;ont pas été effacés.</translation>
    </message>
    <message>
        <source>The high scores may not have been saved: the game ended while they were still being written.</source>
        <translation>Les meilleurs scores n&apos;ont peut-être pas été enregistrés&#xa0;: le jeu s&apos;est arrêté pendant leur écriture.</translation>
    </message>
    <message>
        <source>%1 was not a plain file; it has been renamed %2.</source>
        <translation>%1 n&apos;était pas un fichier ordinaire&#xa0;; il a été renommé %2.</translation>
    </message>
</context>
<context>
    <name>HighScoresWindow</name>
    <message>
        <source>Normal:</source>
        <translation>Normal&#xa0;:</translation>
    </message>
    <message>
        <source>Frantic:</source>
        <translation>Frénétique&#xa0;:</translation>
    </message>
    <message>
        <source>Relaxing:</source>
        <extracomment>The heading of the Relaxed mode&apos;s table.</extracomment>
        <translation>Détente&#xa0;:</translation>
    </message>
    <message>
        <source>Marathon:</source>
        <translation>Marathon&#xa0;:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>High Scores:</source>
        <translation>Meilleurs scores&#xa0;:</translation>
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
        <translation>Le but&#xa0;: aligner 3 pièces identiques</translation>
    </message>
    <message>
        <source>Look for two pieces to exchange to match 3 in a row:
up, down, right, left</source>
        <translation>Cherchez deux pièces à échanger pour en aligner 3&#xa0;:
en haut, en bas, à droite, à gauche</translation>
    </message>
    <message>
        <source>Click on one of the two pieces, then click on the other.  You may hold the button and drag the pointer to the other piece, also.</source>
        <translation>Cliquez sur l&apos;une des deux pièces, puis sur l&apos;autre. Vous pouvez aussi garder le bouton enfoncé et glisser le pointeur jusqu&apos;à l&apos;autre pièce.</translation>
    </message>
    <message>
        <source>The pieces change places and you score points!</source>
        <translation>Les pièces changent de place et vous marquez des points&#xa0;!</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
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
        <translation>est un lien</translation>
    </message>
    <message>
        <source>holds a game of another mode</source>
        <translation>contient une partie d&apos;un autre mode</translation>
    </message>
    <message>
        <source>cannot be used: %1</source>
        <translation>est inutilisable&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 %2; it could not be set aside</source>
        <extracomment>%1 is the kept game&apos;s file, %2 what is wrong with it (&quot;is a link&quot;).</extracomment>
        <translation>%1 %2&#xa0;; il n&apos;a pas pu être mis de côté</translation>
    </message>
    <message>
        <source>%1 %2; it was set aside as %3</source>
        <extracomment>%1 is the kept game&apos;s file, %2 what is wrong with it, %3 its new name.</extracomment>
        <translation>%1 %2&#xa0;; il a été mis de côté sous le nom %3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>This is uncalled-for!</source>
        <extracomment>The title of the box of an error in the program itself.</extracomment>
        <translation>Ceci n&apos;aurait pas dû arriver&#xa0;!</translation>
    </message>
    <message>
        <source>Some error has occurred!</source>
        <translation>Une erreur s&apos;est produite&#xa0;!</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>Activer le &amp;son</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>A menu item with a check mark: the game is paused while it is checked.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Shows a gem that can be moved to make a match.</extracomment>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How to play...</source>
        <translation>&amp;Comment jouer…</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos…</translation>
    </message>
    <message>
        <source>More menus</source>
        <extracomment>The menu bar&apos;s button that opens the menus that do not fit.</extracomment>
        <translation>Plus de menus</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Matches Left:</source>
        <translation>Restants&#xa0;:</translation>
    </message>
    <message>
        <source>This is uncalled-for!-------</source>
        <translation>Ceci n&apos;aurait pas dû arriver&#xa0;!-------</translation>
    </message>
    <message>
        <source>Unexpected error has occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Play Without Sound</source>
        <translation>Jouer &amp;sans son</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>NameEntryWindow</name>
    <message>
        <source>New high score</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Nouveau record</translation>
    </message>
    <message>
        <source>You got a HIGH SCORE!!!</source>
        <translation>NOUVEAU RECORD&#xa0;!!!</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>Votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Entrez votre nom</translation>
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
        <translation>Options</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Sound Effects Volume</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The top of the sound effects slider.</extracomment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The bottom of the sound effects slider.</extracomment>
        <translation>Non</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <translation>Scores à zéro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volume de la musique</translation>
    </message>
    <message>
        <source>Top: full volume; bottom: silent</source>
        <translation>En haut&#xa0;: volume maximal&#xa0;; en bas&#xa0;: muet</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Top: on; bottom: off</source>
        <translation>En haut&#xa0;: activés&#xa0;; en bas&#xa0;: désactivés</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>File not found: &quot;%1&quot;</source>
        <translation>Fichier introuvable&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it %2</source>
        <extracomment>%1 is the picture&apos;s file, %2 what is wrong with it (&quot;is not a regular file&quot;).</extracomment>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: le fichier %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot; as a BMP picture: %2</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;» comme image BMP&#xa0;: %2</translation>
    </message>
    <message>
        <source>The BMP picture &quot;%1&quot; is cut short: %2 bytes of its pixels are missing</source>
        <translation>L&apos;image BMP «&#xa0;%1&#xa0;» est tronquée&#xa0;: il manque %2 octets de ses pixels</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Select a game mode</source>
        <translation>Choisir un mode de jeu</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Frantic</source>
        <translation>Frénétique</translation>
    </message>
    <message>
        <source>Marathon</source>
        <translation>Marathon</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Détente</translation>
    </message>
    <message>
        <source>The object is to match 3 of a kind</source>
        <translation>Le but&#xa0;: aligner 3 pièces identiques</translation>
    </message>
    <message>
        <source>Look for two pieces to exchange to match 3 in a row:
up, down, right, left</source>
        <translation>Cherchez deux pièces à échanger pour en aligner 3&#xa0;:
en haut, en bas, à droite, à gauche</translation>
    </message>
    <message>
        <source>Click on one of the two pieces, then click on the other.  You may hold the button and drag the pointer to the other piece, also.</source>
        <translation>Cliquez sur l&apos;une des deux pièces, puis sur l&apos;autre. Vous pouvez aussi garder le bouton enfoncé et glisser le pointeur jusqu&apos;à l&apos;autre pièce.</translation>
    </message>
    <message>
        <source>The pieces change places and you score points!</source>
        <translation>Les pièces changent de place et vous marquez des points&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your settings could not be kept: %1. They last for this run only.</source>
        <extracomment>%1 says why (&quot;the file ... is a symbolic link&quot;).</extracomment>
        <translation>Vos réglages n&apos;ont pas pu être enregistrés&#xa0;: %1. Ils ne valent que jusqu&apos;à la fermeture du jeu.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>No sound device is available: %1</source>
        <translation>Aucun périphérique audio disponible&#xa0;: %1</translation>
    </message>
    <message>
        <source>The sound device could not be opened: %1</source>
        <translation>Le périphérique audio n&apos;a pas pu être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not open the sound file &quot;%1&quot;: it %2</source>
        <translation>Impossible d&apos;ouvrir le fichier son «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not read the sound file &quot;%1&quot;: it is not a WAV file.</source>
        <translation>Impossible de lire le fichier son «&#xa0;%1&#xa0;»&#xa0;: ce n&apos;est pas un fichier WAV.</translation>
    </message>
    <message>
        <source>Could not open the sound file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier son «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not read the sound file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier son «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>the media module could not be loaded (%1); music files other than WAV are skipped.</source>
        <translation>le module multimédia n&apos;a pas pu être chargé (%1)&#xa0;; les fichiers musicaux autres que WAV sont ignorés.</translation>
    </message>
    <message>
        <source>%1 could not be loaded (%2)</source>
        <extracomment>%1 is the library (&quot;SDL&quot;, &quot;the sound library&quot;), %2 the system&apos;s reason.</extracomment>
        <translation>impossible de charger %1 (%2)</translation>
    </message>
    <message>
        <source>the sound library</source>
        <translation>la bibliothèque audio</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Match 3 to earn points and time to match more.</source>
        <translation>Alignez-en 3 pour gagner des points et du temps pour en aligner d&apos;autres.</translation>
    </message>
    <message>
        <source>Fast matching mode, start with 10 seconds and it goes down from there.</source>
        <translation>Mode rapide&#xa0;: vous commencez avec 10 secondes, et le temps ne fait que baisser.</translation>
    </message>
    <message>
        <source>You will have 3 minutes to score as much as you can.</source>
        <translation>Vous avez 3 minutes pour marquer le plus de points possible.</translation>
    </message>
    <message>
        <source>No time limit, just matching</source>
        <translation>Pas de limite de temps, rien que des alignements</translation>
    </message>
    <message>
        <source>Select a game mode</source>
        <translation>Choisir un mode de jeu</translation>
    </message>
    <message>
        <source>Vintro Games Presents...</source>
        <extracomment>The title of the start window, where the player chooses a mode.</extracomment>
        <translation>Vintro Games présente...</translation>
    </message>
    <message>
        <source>Choose a game mode</source>
        <extracomment>The start window, for screen readers.</extracomment>
        <translation>Choisir un mode de jeu</translation>
    </message>
    <message>
        <source>Select a game mode: Normal, Frantic, Marathon or Relaxed</source>
        <translation>Choisir un mode de jeu&#xa0;: Normal, Frénétique, Marathon ou Détente</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Learn to play, it only takes a minute or two.</source>
        <translation>Apprenez à jouer, cela ne prend qu&apos;une minute ou deux.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that begins a game of the chosen mode.</extracomment>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>Goes on with the game kept from the last time this mode was played.</extracomment>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>Go on with the kept game of this mode</source>
        <translation>Reprendre la partie sauvegardée de ce mode</translation>
    </message>
    <message>
        <source>Go on with the game you left in this mode.</source>
        <translation>Reprendre la partie que vous avez quittée dans ce mode.</translation>
    </message>
</context>
<context>
    <name>StatusBand</name>
    <message>
        <source>Score: %1</source>
        <extracomment>The score on the drawn level-end screen; %1 is the score.
----------
The score under the board; %1 is the score.</extracomment>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <extracomment>The level under the board; %1 is the level.</extracomment>
        <translation>Niv.&#xa0;: %1</translation>
    </message>
</context>
</TS>
