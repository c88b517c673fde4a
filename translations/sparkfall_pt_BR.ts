<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>%1 logo</source>
        <extracomment>%1 is the game&apos;s name.</extracomment>
        <translation>Logotipo do %1</translation>
    </message>
    <message>
        <source>Warning: ... this game is addictive.</source>
        <translation>Aviso: ... este jogo vicia.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The about window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3 are the parts of the version number.</extracomment>
        <translation>Versão %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message numerus="yes">
        <source>%n match made.</source>
        <extracomment>The singular is asked for only when %n is 1, the plural for every other count: give each all the forms your language has.</extracomment>
        <translation>
            <numerusform>%n combinação feita.</numerusform>
            <numerusform>%n combinações feitas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches made.</source>
        <translation>
            <numerusform>%n combinação feita.</numerusform>
            <numerusform>%n combinações feitas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match left.</source>
        <translation>
            <numerusform>falta %n combinação.</numerusform>
            <numerusform>faltam %n combinações.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches left.</source>
        <translation>
            <numerusform>falta %n combinação.</numerusform>
            <numerusform>faltam %n combinações.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sparkfall board, %1 game</source>
        <extracomment>The board&apos;s name for screen readers; %1 is the game mode (Normal, Frantic...).</extracomment>
        <translation>Tabuleiro do Sparkfall, modo %1</translation>
    </message>
    <message>
        <source>Score %1, %2</source>
        <extracomment>%1 is the score, %2 the matches made (&quot;12 matches made.&quot;).</extracomment>
        <translation>Pontuação %1, %2</translation>
    </message>
    <message>
        <source>Score %1, level %2, %3</source>
        <extracomment>%1 is the score, %2 the level, %3 the matches left (&quot;15 matches left.&quot;).</extracomment>
        <translation>Pontuação %1, nível %2, %3</translation>
    </message>
    <message>
        <source>Cursor on row %1, column %2: %3.</source>
        <extracomment>%1 is the row, %2 the column (from 1 at the top left), %3 the gem there.</extracomment>
        <translation>Cursor na linha %1, coluna %2: %3.</translation>
    </message>
    <message>
        <source>The game is paused.</source>
        <translation>O jogo está pausado.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--seed needs a whole number from 0</source>
        <translation>--seed precisa de um número inteiro a partir de 0</translation>
    </message>
    <message>
        <source>--start needs normal, frantic, marathon or relaxed</source>
        <extracomment>The mode names are typed on the command line: keep them in English.</extracomment>
        <translation>--start precisa de normal, frantic, marathon ou relaxed</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>--continue needs --start MODE</source>
        <translation>--continue precisa de --start MODO</translation>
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
        <translation>Sparkfall, um jogo de quebra-cabeça de trocar gemas. Troque duas gemas
vizinhas para que três ou mais gemas iguais fiquem em linha.</translation>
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
        <translation>Opções:
  --seed N       torna os jogos repetíveis: os tabuleiros do primeiro jogo
                 vêm da semente N (um número inteiro a partir de 0), os do
                 seguinte de N + 1
  --start MODO   escolhe esse modo e pressiona Jogar na hora
  --continue     com --start: continua na hora o jogo salvo desse modo
                 (um jogo novo quando não houver nenhum salvo)
  -h, --help     mostra este texto e sai
  --version      mostra a versão e sai</translation>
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
  setas          mostram o cursor no tabuleiro e depois o movem
  Espaço, Enter  pegam a gema sob o cursor; numa vizinha, trocam as duas
  F1             como jogar
  F2             novo jogo
  F3             dica: o cursor numa gema que pode ser movida
  F4             pausa
  Ctrl+P         liga ou desliga os efeitos sonoros
  Ctrl+S         recordes
  Alt+O          opções
  Ctrl+A         sobre
  Ctrl+Q         sair
  Tab, Espaço, Enter, Esc   movem, pressionam, confirmam e fecham nas
                            janelas secundárias</translation>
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
        <translation>Arquivos:
  $XDG_DATA_HOME/sparkfall (~/.local/share/sparkfall)   os recordes
  $XDG_CONFIG_HOME/sparkfall/sparkfall.conf (~/.config)  as configurações
  kept-MODE.game junto aos recordes   o jogo em andamento de cada modo,
  salvo a cada jogada concluída e ao sair; o botão Continuar (Alt+C)
  da janela inicial o retoma, pausado
  Um arquivo chamado &quot;portable&quot; junto ao programa faz os recordes
  ficarem junto ao programa.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>Sparkfall needs a graphical display, and none could be opened (DISPLAY and WAYLAND_DISPLAY name none that answers).</source>
        <translation>O Sparkfall precisa de uma tela gráfica e nenhuma pôde ser aberta (DISPLAY e WAYLAND_DISPLAY não indicam nenhuma que responda).</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 é um link simbólico</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is what failed (&quot;cannot write /path/score1.qvx&quot;), %2 the system&apos;s reason.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>não foi possível criar %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>não foi possível gravar %1</translation>
    </message>
    <message>
        <source>cannot replace %1</source>
        <translation>não foi possível substituir %1</translation>
    </message>
    <message>
        <source>not a score file name: %1</source>
        <translation>não é um nome de arquivo de recordes: %1</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>cannot open the folder of %1</source>
        <translation>não foi possível abrir a pasta de %1</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>não foi possível abrir %1</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>não foi possível bloquear %1</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>não foi possível remover %1</translation>
    </message>
    <message>
        <source>can be read</source>
        <extracomment>Said of a file, after its name.</extracomment>
        <translation>pode ser lido</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <extracomment>Said of a file, after its name.</extracomment>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <extracomment>Said of a file, after its name; %1 is a number of bytes.</extracomment>
        <translation>tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Said of a file, after its name; %1 is the system&apos;s reason.</extracomment>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>não foi possível criar %1: %2</translation>
    </message>
</context>
<context>
    <name>GameKeeping</name>
    <message>
        <source>the game could not be kept: %1</source>
        <translation>não foi possível salvar o jogo: %1</translation>
    </message>
    <message>
        <source>a finished game&apos;s file stays: %1</source>
        <translation>o arquivo de um jogo terminado permanece: %1</translation>
    </message>
    <message>
        <source>A kept game could not be used, so it is not offered:</source>
        <translation>Um jogo salvo não pôde ser usado, por isso não é oferecido:</translation>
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
        <translation>Relaxado</translation>
    </message>
    <message>
        <source>Marathon</source>
        <translation>Maratona</translation>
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
        <translation>diamante vermelho</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>quadrado laranja</translation>
    </message>
    <message>
        <source>blue round</source>
        <translation>círculo azul</translation>
    </message>
    <message>
        <source>green triangle</source>
        <translation>triângulo verde</translation>
    </message>
    <message>
        <source>purple hexagon</source>
        <translation>hexágono roxo</translation>
    </message>
    <message>
        <source>yellow octagon</source>
        <translation>octógono amarelo</translation>
    </message>
    <message>
        <source>white star</source>
        <translation>estrela branca</translation>
    </message>
    <message>
        <source>pink teardrop</source>
        <translation>gota rosa</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell without a gem.</extracomment>
        <translation>casa vazia</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>another copy of the game is writing the high scores</source>
        <translation>outra cópia do jogo está gravando os recordes</translation>
    </message>
    <message>
        <source>%1 The file %2; it has been left as it is.</source>
        <extracomment>%1 is what could not be done (&quot;Your high score could not be saved.&quot;), %2 the file and why.</extracomment>
        <translation>%1 O arquivo %2; ele foi deixado como estava.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written</source>
        <translation>Não é possível gravar na pasta %1</translation>
    </message>
    <message>
        <source>Neither the folder %1 nor the folder %2 can be written</source>
        <translation>Não é possível gravar nem na pasta %1 nem na pasta %2</translation>
    </message>
    <message>
        <source>%1 %2 (%3).</source>
        <extracomment>%1 is what could not be done, %2 which folder cannot be written, %3 why.</extracomment>
        <translation>%1 %2 (%3).</translation>
    </message>
    <message>
        <source>The high scores could not be reset.</source>
        <translation>Não foi possível zerar os recordes.</translation>
    </message>
    <message>
        <source>Your high score could not be saved.</source>
        <translation>Não foi possível salvar seu recorde.</translation>
    </message>
    <message>
        <source>Your high score could not be saved: another copy of the game kept the high scores locked.</source>
        <translation>Não foi possível salvar seu recorde: outra cópia do jogo manteve os recordes bloqueados.</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <translation>Zerar recordes</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your high scores?</source>
        <translation>Tem certeza de que deseja zerar seus recordes?</translation>
    </message>
    <message>
        <source>Whew.  That was close.  I didn&apos;t reset the scores.</source>
        <translation>Ufa.  Essa foi por pouco.  Não zerei os recordes.</translation>
    </message>
    <message>
        <source>The high scores may not have been saved: the game ended while they were still being written.</source>
        <translation>Os recordes podem não ter sido salvos: o jogo terminou enquanto eles ainda estavam sendo gravados.</translation>
    </message>
    <message>
        <source>%1 was not a plain file; it has been renamed %2.</source>
        <translation>%1 não era um arquivo comum; foi renomeado para %2.</translation>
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
        <translation>Relaxado:</translation>
    </message>
    <message>
        <source>Marathon:</source>
        <translation>Maratona:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>High Scores:</source>
        <translation>Recordes:</translation>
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
        <translation>O objetivo é combinar 3 peças iguais</translation>
    </message>
    <message>
        <source>Look for two pieces to exchange to match 3 in a row:
up, down, right, left</source>
        <translation>Procure duas peças para trocar e alinhar 3 iguais:
para cima, baixo, direita, esquerda</translation>
    </message>
    <message>
        <source>Click on one of the two pieces, then click on the other.  You may hold the button and drag the pointer to the other piece, also.</source>
        <translation>Clique em uma das duas peças e depois na outra.  Você também pode segurar o botão e arrastar o ponteiro até a outra peça.</translation>
    </message>
    <message>
        <source>The pieces change places and you score points!</source>
        <translation>As peças trocam de lugar e você ganha pontos!</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Como jogar</translation>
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
        <translation>é um link</translation>
    </message>
    <message>
        <source>holds a game of another mode</source>
        <translation>contém um jogo de outro modo</translation>
    </message>
    <message>
        <source>cannot be used: %1</source>
        <translation>não pode ser usado: %1</translation>
    </message>
    <message>
        <source>%1 %2; it could not be set aside</source>
        <extracomment>%1 is the kept game&apos;s file, %2 what is wrong with it (&quot;is a link&quot;).</extracomment>
        <translation>%1 %2; não foi possível renomeá-lo</translation>
    </message>
    <message>
        <source>%1 %2; it was set aside as %3</source>
        <extracomment>%1 is the kept game&apos;s file, %2 what is wrong with it, %3 its new name.</extracomment>
        <translation>%1 %2; foi renomeado para %3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>This is uncalled-for!</source>
        <extracomment>The title of the box of an error in the program itself.</extracomment>
        <translation>Isso não deveria acontecer!</translation>
    </message>
    <message>
        <source>Some error has occurred!</source>
        <translation>Ocorreu um erro!</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>&amp;Tocar sons</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>A menu item with a check mark: the game is paused while it is checked.</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Shows a gem that can be moved to make a match.</extracomment>
        <translation>&amp;Dica</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;How to play...</source>
        <translation>&amp;Como jogar...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>More menus</source>
        <extracomment>The menu bar&apos;s button that opens the menus that do not fit.</extracomment>
        <translation>Mais menus</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>Matches Left:</source>
        <translation>Faltam:</translation>
    </message>
    <message>
        <source>This is uncalled-for!-------</source>
        <translation>Isso não deveria acontecer!-------</translation>
    </message>
    <message>
        <source>Unexpected error has occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Play Without Sound</source>
        <translation>&amp;Jogar sem som</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
</context>
<context>
    <name>NameEntryWindow</name>
    <message>
        <source>New high score</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Novo recorde</translation>
    </message>
    <message>
        <source>You got a HIGH SCORE!!!</source>
        <translation>Você fez um RECORDE!!!</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>Seu nome:</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Digite seu nome</translation>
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
        <translation>Menu de opções</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation>Volume da música</translation>
    </message>
    <message>
        <source>Sound Effects Volume</source>
        <translation>Volume dos efeitos</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The top of the sound effects slider.</extracomment>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The bottom of the sound effects slider.</extracomment>
        <translation>Não</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <translation>Zerar recordes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volume da música</translation>
    </message>
    <message>
        <source>Top: full volume; bottom: silent</source>
        <translation>Em cima: volume máximo; embaixo: mudo</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efeitos sonoros</translation>
    </message>
    <message>
        <source>Top: on; bottom: off</source>
        <translation>Em cima: ligados; embaixo: desligados</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>File not found: &quot;%1&quot;</source>
        <translation>Arquivo não encontrado: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it %2</source>
        <extracomment>%1 is the picture&apos;s file, %2 what is wrong with it (&quot;is not a regular file&quot;).</extracomment>
        <translation>Não foi possível ler &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot; as a BMP picture: %2</source>
        <translation>Não foi possível ler &quot;%1&quot; como imagem BMP: %2</translation>
    </message>
    <message>
        <source>The BMP picture &quot;%1&quot; is cut short: %2 bytes of its pixels are missing</source>
        <translation>A imagem BMP &quot;%1&quot; está incompleta: faltam %2 bytes dos seus pixels</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation>Aprenda a jogar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Select a game mode</source>
        <translation>Selecione um modo de jogo</translation>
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
        <translation>Maratona</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Relaxado</translation>
    </message>
    <message>
        <source>The object is to match 3 of a kind</source>
        <translation>O objetivo é combinar 3 peças iguais</translation>
    </message>
    <message>
        <source>Look for two pieces to exchange to match 3 in a row:
up, down, right, left</source>
        <translation>Procure duas peças para trocar e alinhar 3 iguais:
para cima, baixo, direita, esquerda</translation>
    </message>
    <message>
        <source>Click on one of the two pieces, then click on the other.  You may hold the button and drag the pointer to the other piece, also.</source>
        <translation>Clique em uma das duas peças e depois na outra.  Você também pode segurar o botão e arrastar o ponteiro até a outra peça.</translation>
    </message>
    <message>
        <source>The pieces change places and you score points!</source>
        <translation>As peças trocam de lugar e você ganha pontos!</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your settings could not be kept: %1. They last for this run only.</source>
        <extracomment>%1 says why (&quot;the file ... is a symbolic link&quot;).</extracomment>
        <translation>Não foi possível salvar suas configurações: %1. Elas valem só até você fechar o jogo.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>No sound device is available: %1</source>
        <translation>Nenhum dispositivo de som disponível: %1</translation>
    </message>
    <message>
        <source>The sound device could not be opened: %1</source>
        <translation>Não foi possível abrir o dispositivo de som: %1</translation>
    </message>
    <message>
        <source>Could not open the sound file &quot;%1&quot;: it %2</source>
        <translation>Não foi possível abrir o arquivo de som &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not read the sound file &quot;%1&quot;: it is not a WAV file.</source>
        <translation>Não foi possível ler o arquivo de som &quot;%1&quot;: não é um arquivo WAV.</translation>
    </message>
    <message>
        <source>Could not open the sound file &quot;%1&quot;: %2</source>
        <translation>Não foi possível abrir o arquivo de som &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not read the sound file &quot;%1&quot;: %2</source>
        <translation>Não foi possível ler o arquivo de som &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the media module could not be loaded (%1); music files other than WAV are skipped.</source>
        <translation>não foi possível carregar o módulo de mídia (%1); arquivos de música que não sejam WAV são ignorados.</translation>
    </message>
    <message>
        <source>%1 could not be loaded (%2)</source>
        <extracomment>%1 is the library (&quot;SDL&quot;, &quot;the sound library&quot;), %2 the system&apos;s reason.</extracomment>
        <translation>não foi possível carregar %1 (%2)</translation>
    </message>
    <message>
        <source>the sound library</source>
        <translation>a biblioteca de som</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Match 3 to earn points and time to match more.</source>
        <translation>Combine 3 para ganhar pontos e tempo para combinar mais.</translation>
    </message>
    <message>
        <source>Fast matching mode, start with 10 seconds and it goes down from there.</source>
        <translation>Modo rápido: você começa com 10 segundos e o tempo só diminui.</translation>
    </message>
    <message>
        <source>You will have 3 minutes to score as much as you can.</source>
        <translation>Você terá 3 minutos para fazer o máximo de pontos.</translation>
    </message>
    <message>
        <source>No time limit, just matching</source>
        <translation>Sem limite de tempo, só combinar</translation>
    </message>
    <message>
        <source>Select a game mode</source>
        <translation>Selecione um modo de jogo</translation>
    </message>
    <message>
        <source>Vintro Games Presents...</source>
        <extracomment>The title of the start window, where the player chooses a mode.</extracomment>
        <translation>Vintro Games apresenta...</translation>
    </message>
    <message>
        <source>Choose a game mode</source>
        <extracomment>The start window, for screen readers.</extracomment>
        <translation>Escolha do modo de jogo</translation>
    </message>
    <message>
        <source>Select a game mode: Normal, Frantic, Marathon or Relaxed</source>
        <translation>Selecione um modo de jogo: Normal, Frenético, Maratona ou Relaxado</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation>Aprenda a jogar</translation>
    </message>
    <message>
        <source>Learn to play, it only takes a minute or two.</source>
        <translation>Aprenda a jogar, leva só um ou dois minutos.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that begins a game of the chosen mode.</extracomment>
        <translation>Jogar</translation>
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
        <translation>Continua o jogo salvo deste modo</translation>
    </message>
    <message>
        <source>Go on with the game you left in this mode.</source>
        <translation>Continue o jogo que você deixou neste modo.</translation>
    </message>
</context>
<context>
    <name>StatusBand</name>
    <message>
        <source>Score: %1</source>
        <extracomment>The score on the drawn level-end screen; %1 is the score.
----------
The score under the board; %1 is the score.</extracomment>
        <translation>Pontos: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <extracomment>The level under the board; %1 is the level.</extracomment>
        <translation>Nível: %1</translation>
    </message>
</context>
</TS>
