<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutWindow</name>
    <message>
        <source>%1 logo</source>
        <extracomment>%1 is the game&apos;s name.</extracomment>
        <translation>%1 のロゴ</translation>
    </message>
    <message>
        <source>Warning: ... this game is addictive.</source>
        <translation>警告：……このゲームはクセになります。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The about window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3 are the parts of the version number.</extracomment>
        <translation>バージョン %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message numerus="yes">
        <source>%n match made.</source>
        <extracomment>The singular is asked for only when %n is 1, the plural for every other count: give each all the forms your language has.</extracomment>
        <translation>
            <numerusform>%n 回マッチしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches made.</source>
        <translation>
            <numerusform>%n 回マッチしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match left.</source>
        <translation>
            <numerusform>残り %n マッチ。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches left.</source>
        <translation>
            <numerusform>残り %n マッチ。</numerusform>
        </translation>
    </message>
    <message>
        <source>Sparkfall board, %1 game</source>
        <extracomment>The board&apos;s name for screen readers; %1 is the game mode (Normal, Frantic...).</extracomment>
        <translation>Sparkfall の盤面（%1 モード）</translation>
    </message>
    <message>
        <source>Score %1, %2</source>
        <extracomment>%1 is the score, %2 the matches made (&quot;12 matches made.&quot;).</extracomment>
        <translation>スコア %1、%2</translation>
    </message>
    <message>
        <source>Score %1, level %2, %3</source>
        <extracomment>%1 is the score, %2 the level, %3 the matches left (&quot;15 matches left.&quot;).</extracomment>
        <translation>スコア %1、レベル %2、%3</translation>
    </message>
    <message>
        <source>Cursor on row %1, column %2: %3.</source>
        <extracomment>%1 is the row, %2 the column (from 1 at the top left), %3 the gem there.</extracomment>
        <translation>カーソルは %1 行目 %2 列目：%3。</translation>
    </message>
    <message>
        <source>The game is paused.</source>
        <translation>ゲームは一時停止中です。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--seed needs a whole number from 0</source>
        <translation>--seed には 0 以上の整数を指定してください</translation>
    </message>
    <message>
        <source>--start needs normal, frantic, marathon or relaxed</source>
        <extracomment>The mode names are typed on the command line: keep them in English.</extracomment>
        <translation>--start には normal、frantic、marathon、relaxed のいずれかを指定してください</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>--continue needs --start MODE</source>
        <translation>--continue には --start MODE が必要です</translation>
    </message>
    <message>
        <source>usage: sparkfall [--seed N] [--start normal|frantic|marathon|relaxed [--continue]]
       sparkfall --help | --version</source>
        <extracomment>The synopsis of --help: translate &quot;usage&quot; only.</extracomment>
        <translation>使用法: sparkfall [--seed N] [--start normal|frantic|marathon|relaxed [--continue]]
        sparkfall --help | --version</translation>
    </message>
    <message>
        <source>Sparkfall, a gem-swapping puzzle game. Swap two neighbouring gems so that
three or more equal gems stand in a row.</source>
        <translation>Sparkfall は宝石を入れ替えるパズルゲームです。隣り合う 2 つの宝石を入れ替えて、
同じ宝石を縦か横に 3 つ以上並べます。</translation>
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
        <translation>オプション:
  --seed N       ゲームを再現できるようにする: 最初のゲームの盤面はシード N
                 (0 以上の整数) から、次のゲームは N + 1 から作られる
  --start MODE   そのモードを選んですぐにスタートを押す
  --continue     --start と共に: そのモードで保存したゲームをすぐに続ける
                 (保存したゲームがなければ新しいゲーム)
  -h, --help     このテキストを表示して終了する
  --version      バージョンを表示して終了する</translation>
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
        <translation>キー:
  矢印キー       盤面にカーソルを表示し、それから動かす
  Space, Enter   カーソルの下の宝石を選ぶ。隣の宝石の上なら入れ替える
  F1             遊び方
  F2             新しいゲーム
  F3             ヒント: 動かせる宝石にカーソルを置く
  F4             一時停止
  Ctrl+P         効果音のオン/オフ
  Ctrl+S         ハイスコア
  Alt+O          設定
  Ctrl+A         Sparkfall について
  Ctrl+Q         終了
  Tab, Space, Enter, Escape   サブウィンドウで移動・押す・決定・閉じる</translation>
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
        <translation>ファイル:
  $XDG_DATA_HOME/sparkfall (~/.local/share/sparkfall)   ハイスコア
  $XDG_CONFIG_HOME/sparkfall/sparkfall.conf (~/.config)  設定
  ハイスコアと同じ場所の kept-MODE.game   各モードの進行中のゲーム。
  手が確定するたびと終了時に保存され、スタート画面の「続きから」
  (Alt+C) で一時停止した状態から続けられる
  プログラムと同じ場所に「portable」という名前のファイルがあると、
  ハイスコアもプログラムと同じ場所に保存される。</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>Sparkfall needs a graphical display, and none could be opened (DISPLAY and WAYLAND_DISPLAY name none that answers).</source>
        <translation>Sparkfall にはグラフィカルなディスプレイが必要ですが、開けるものがありませんでした (DISPLAY と WAYLAND_DISPLAY のどちらも応答するディスプレイを指していません)。</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 はシンボリックリンクです</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is what failed (&quot;cannot write /path/score1.qvx&quot;), %2 the system&apos;s reason.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>%1 を作成できません</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>cannot replace %1</source>
        <translation>%1 を置き換えられません</translation>
    </message>
    <message>
        <source>not a score file name: %1</source>
        <translation>スコアファイルの名前ではありません：%1</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>cannot open the folder of %1</source>
        <translation>%1 のフォルダーを開けません</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>%1 をロックできません</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>%1 を削除できません</translation>
    </message>
    <message>
        <source>can be read</source>
        <extracomment>Said of a file, after its name.</extracomment>
        <translation>読み込めます</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <extracomment>Said of a file, after its name.</extracomment>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <extracomment>Said of a file, after its name; %1 is a number of bytes.</extracomment>
        <translation>%1 バイトを超えています</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Said of a file, after its name; %1 is the system&apos;s reason.</extracomment>
        <translation>読み込めません：%1</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 を開けません：%2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 を作成できません：%2</translation>
    </message>
</context>
<context>
    <name>GameKeeping</name>
    <message>
        <source>the game could not be kept: %1</source>
        <translation>ゲームを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>a finished game&apos;s file stays: %1</source>
        <translation>終わったゲームのファイルが残っています: %1</translation>
    </message>
    <message>
        <source>A kept game could not be used, so it is not offered:</source>
        <translation>保存したゲームを使えないため、「続きから」には表示しません：</translation>
    </message>
</context>
<context>
    <name>GameMode</name>
    <message>
        <source>Frantic</source>
        <translation>スピード</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>リラックス</translation>
    </message>
    <message>
        <source>Marathon</source>
        <translation>マラソン</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ノーマル</translation>
    </message>
</context>
<context>
    <name>Gem</name>
    <message>
        <source>red diamond</source>
        <translation>赤いひし形</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>オレンジの四角</translation>
    </message>
    <message>
        <source>blue round</source>
        <translation>青い丸</translation>
    </message>
    <message>
        <source>green triangle</source>
        <translation>緑の三角</translation>
    </message>
    <message>
        <source>purple hexagon</source>
        <translation>紫の六角形</translation>
    </message>
    <message>
        <source>yellow octagon</source>
        <translation>黄色の八角形</translation>
    </message>
    <message>
        <source>white star</source>
        <translation>白い星</translation>
    </message>
    <message>
        <source>pink teardrop</source>
        <translation>ピンクのしずく</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell without a gem.</extracomment>
        <translation>空き</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>another copy of the game is writing the high scores</source>
        <translation>別に起動しているゲームがハイスコアを書き込み中です</translation>
    </message>
    <message>
        <source>%1 The file %2; it has been left as it is.</source>
        <extracomment>%1 is what could not be done (&quot;Your high score could not be saved.&quot;), %2 the file and why.</extracomment>
        <translation>%1 ファイル %2。ファイルはそのままにしてあります。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written</source>
        <translation>フォルダー %1 に書き込めません</translation>
    </message>
    <message>
        <source>Neither the folder %1 nor the folder %2 can be written</source>
        <translation>フォルダー %1 にもフォルダー %2 にも書き込めません</translation>
    </message>
    <message>
        <source>%1 %2 (%3).</source>
        <extracomment>%1 is what could not be done, %2 which folder cannot be written, %3 why.</extracomment>
        <translation>%1 %2（%3）。</translation>
    </message>
    <message>
        <source>The high scores could not be reset.</source>
        <translation>ハイスコアを初期化できませんでした。</translation>
    </message>
    <message>
        <source>Your high score could not be saved.</source>
        <translation>ハイスコアを保存できませんでした。</translation>
    </message>
    <message>
        <source>Your high score could not be saved: another copy of the game kept the high scores locked.</source>
        <translation>ハイスコアを保存できませんでした：別に起動しているゲームがハイスコアをロックしていました。</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <translation>スコアの初期化</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your high scores?</source>
        <translation>ハイスコアを初期化してもよろしいですか？</translation>
    </message>
    <message>
        <source>Whew.  That was close.  I didn&apos;t reset the scores.</source>
        <translation>ふう、危ないところでした。スコアは初期化していません。</translation>
    </message>
    <message>
        <source>The high scores may not have been saved: the game ended while they were still being written.</source>
        <translation>ハイスコアが保存されていない可能性があります：書き込みの途中でゲームが終了しました。</translation>
    </message>
    <message>
        <source>%1 was not a plain file; it has been renamed %2.</source>
        <translation>%1 は通常のファイルではなかったため、名前を %2 に変更しました。</translation>
    </message>
</context>
<context>
    <name>HighScoresWindow</name>
    <message>
        <source>Normal:</source>
        <translation>ノーマル：</translation>
    </message>
    <message>
        <source>Frantic:</source>
        <translation>スピード：</translation>
    </message>
    <message>
        <source>Relaxing:</source>
        <extracomment>The heading of the Relaxed mode&apos;s table.</extracomment>
        <translation>リラックス：</translation>
    </message>
    <message>
        <source>Marathon:</source>
        <translation>マラソン：</translation>
    </message>
    <message>
        <source>High Scores</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>High Scores:</source>
        <translation>ハイスコア：</translation>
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
        <translation>同じ宝石を 3 つそろえよう</translation>
    </message>
    <message>
        <source>Look for two pieces to exchange to match 3 in a row:
up, down, right, left</source>
        <translation>入れ替えると 3 つ並ぶ 2 つの宝石を探そう：
上、下、右、左</translation>
    </message>
    <message>
        <source>Click on one of the two pieces, then click on the other.  You may hold the button and drag the pointer to the other piece, also.</source>
        <translation>2 つの宝石の片方をクリックしてから、もう片方をクリックします。ボタンを押したまま、もう片方の宝石までドラッグしてもかまいません。</translation>
    </message>
    <message>
        <source>The pieces change places and you score points!</source>
        <translation>宝石が入れ替わって得点になります！</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>遊び方</translation>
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
        <translation>リンクです</translation>
    </message>
    <message>
        <source>holds a game of another mode</source>
        <translation>別のモードのゲームが入っています</translation>
    </message>
    <message>
        <source>cannot be used: %1</source>
        <translation>使用できません：%1</translation>
    </message>
    <message>
        <source>%1 %2; it could not be set aside</source>
        <extracomment>%1 is the kept game&apos;s file, %2 what is wrong with it (&quot;is a link&quot;).</extracomment>
        <translation>%1：%2。退避できませんでした</translation>
    </message>
    <message>
        <source>%1 %2; it was set aside as %3</source>
        <extracomment>%1 is the kept game&apos;s file, %2 what is wrong with it, %3 its new name.</extracomment>
        <translation>%1：%2。%3 に名前を変えて退避しました</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>This is uncalled-for!</source>
        <extracomment>The title of the box of an error in the program itself.</extracomment>
        <translation>想定外の事態です！</translation>
    </message>
    <message>
        <source>Some error has occurred!</source>
        <translation>エラーが発生しました！</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>効果音を鳴らす(&amp;P)</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>A menu item with a check mark: the game is paused while it is checked.</extracomment>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Shows a gem that can be moved to make a match.</extracomment>
        <translation>ヒント(&amp;H)</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>設定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How to play...</source>
        <translation>遊び方(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Sparkfall について(&amp;A)...</translation>
    </message>
    <message>
        <source>More menus</source>
        <extracomment>The menu bar&apos;s button that opens the menus that do not fit.</extracomment>
        <translation>その他のメニュー</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>スコア：</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>レベル：</translation>
    </message>
    <message>
        <source>Matches Left:</source>
        <translation>残りマッチ：</translation>
    </message>
    <message>
        <source>This is uncalled-for!-------</source>
        <translation>想定外の事態です！-------</translation>
    </message>
    <message>
        <source>Unexpected error has occurred.</source>
        <translation>予期しないエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Play Without Sound</source>
        <translation>サウンドなしでプレイ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>NameEntryWindow</name>
    <message>
        <source>New high score</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>新しいハイスコア</translation>
    </message>
    <message>
        <source>You got a HIGH SCORE!!!</source>
        <translation>ハイスコア達成！！！</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>名前を入力：</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>名前を入力</translation>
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
        <translation>設定メニュー</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>設定</translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation>音楽の音量</translation>
    </message>
    <message>
        <source>Sound Effects Volume</source>
        <translation>効果音の音量</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The top of the sound effects slider.</extracomment>
        <translation>入</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The bottom of the sound effects slider.</extracomment>
        <translation>切</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <translation>スコア初期化</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>音楽の音量</translation>
    </message>
    <message>
        <source>Top: full volume; bottom: silent</source>
        <translation>上：最大音量、下：無音</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Top: on; bottom: off</source>
        <translation>上：オン、下：オフ</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>File not found: &quot;%1&quot;</source>
        <translation>ファイルが見つかりません：「%1」</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it %2</source>
        <extracomment>%1 is the picture&apos;s file, %2 what is wrong with it (&quot;is not a regular file&quot;).</extracomment>
        <translation>「%1」を読み込めません：%2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot; as a BMP picture: %2</source>
        <translation>「%1」を BMP 画像として読み込めません：%2</translation>
    </message>
    <message>
        <source>The BMP picture &quot;%1&quot; is cut short: %2 bytes of its pixels are missing</source>
        <translation>BMP 画像「%1」が途中で切れています：ピクセルデータが %2 バイト足りません</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>スタート</translation>
    </message>
    <message>
        <source>Select a game mode</source>
        <translation>ゲームモードを選択</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ノーマル</translation>
    </message>
    <message>
        <source>Frantic</source>
        <translation>スピード</translation>
    </message>
    <message>
        <source>Marathon</source>
        <translation>マラソン</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>リラックス</translation>
    </message>
    <message>
        <source>The object is to match 3 of a kind</source>
        <translation>同じ宝石を 3 つそろえよう</translation>
    </message>
    <message>
        <source>Look for two pieces to exchange to match 3 in a row:
up, down, right, left</source>
        <translation>入れ替えると 3 つ並ぶ 2 つの宝石を探そう：
上、下、右、左</translation>
    </message>
    <message>
        <source>Click on one of the two pieces, then click on the other.  You may hold the button and drag the pointer to the other piece, also.</source>
        <translation>2 つの宝石の片方をクリックしてから、もう片方をクリックします。ボタンを押したまま、もう片方の宝石までドラッグしてもかまいません。</translation>
    </message>
    <message>
        <source>The pieces change places and you score points!</source>
        <translation>宝石が入れ替わって得点になります！</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your settings could not be kept: %1. They last for this run only.</source>
        <extracomment>%1 says why (&quot;the file ... is a symbolic link&quot;).</extracomment>
        <translation>設定を保存できませんでした：%1。設定は今回の起動中だけ有効です。</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>No sound device is available: %1</source>
        <translation>使えるサウンドデバイスがありません：%1</translation>
    </message>
    <message>
        <source>The sound device could not be opened: %1</source>
        <translation>サウンドデバイスを開けませんでした：%1</translation>
    </message>
    <message>
        <source>Could not open the sound file &quot;%1&quot;: it %2</source>
        <translation>サウンドファイル「%1」を開けませんでした：%2</translation>
    </message>
    <message>
        <source>Could not read the sound file &quot;%1&quot;: it is not a WAV file.</source>
        <translation>サウンドファイル「%1」を読み込めませんでした：WAV ファイルではありません。</translation>
    </message>
    <message>
        <source>Could not open the sound file &quot;%1&quot;: %2</source>
        <translation>サウンドファイル「%1」を開けませんでした：%2</translation>
    </message>
    <message>
        <source>Could not read the sound file &quot;%1&quot;: %2</source>
        <translation>サウンドファイル「%1」を読み込めませんでした：%2</translation>
    </message>
    <message>
        <source>the media module could not be loaded (%1); music files other than WAV are skipped.</source>
        <translation>メディアモジュールを読み込めませんでした（%1）。WAV 以外の音楽ファイルは再生しません。</translation>
    </message>
    <message>
        <source>%1 could not be loaded (%2)</source>
        <extracomment>%1 is the library (&quot;SDL&quot;, &quot;the sound library&quot;), %2 the system&apos;s reason.</extracomment>
        <translation>%1 を読み込めませんでした（%2）</translation>
    </message>
    <message>
        <source>the sound library</source>
        <translation>サウンドライブラリ</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Match 3 to earn points and time to match more.</source>
        <translation>3 つそろえると得点になり、さらにそろえる時間も増えます。</translation>
    </message>
    <message>
        <source>Fast matching mode, start with 10 seconds and it goes down from there.</source>
        <translation>スピード勝負のモード。持ち時間 10 秒から始まり、どんどん減っていきます。</translation>
    </message>
    <message>
        <source>You will have 3 minutes to score as much as you can.</source>
        <translation>3 分間でできるだけ多く得点しよう。</translation>
    </message>
    <message>
        <source>No time limit, just matching</source>
        <translation>時間制限なし、のんびりそろえるだけ</translation>
    </message>
    <message>
        <source>Select a game mode</source>
        <translation>ゲームモードを選択</translation>
    </message>
    <message>
        <source>Vintro Games Presents...</source>
        <extracomment>The title of the start window, where the player chooses a mode.</extracomment>
        <translation>Vintro Games 提供…</translation>
    </message>
    <message>
        <source>Choose a game mode</source>
        <extracomment>The start window, for screen readers.</extracomment>
        <translation>ゲームモードの選択</translation>
    </message>
    <message>
        <source>Select a game mode: Normal, Frantic, Marathon or Relaxed</source>
        <translation>ゲームモードを選択：ノーマル、スピード、マラソン、リラックス</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>Learn to play, it only takes a minute or two.</source>
        <translation>遊び方を覚えよう。1、2 分で済みます。</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that begins a game of the chosen mode.</extracomment>
        <translation>スタート</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続きから</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>Goes on with the game kept from the last time this mode was played.</extracomment>
        <translation>続きから(&amp;C)</translation>
    </message>
    <message>
        <source>Go on with the kept game of this mode</source>
        <translation>このモードで保存したゲームを続ける</translation>
    </message>
    <message>
        <source>Go on with the game you left in this mode.</source>
        <translation>このモードで中断したゲームを続けます。</translation>
    </message>
</context>
<context>
    <name>StatusBand</name>
    <message>
        <source>Score: %1</source>
        <extracomment>The score on the drawn level-end screen; %1 is the score.
----------
The score under the board; %1 is the score.</extracomment>
        <translation>スコア %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <extracomment>The level under the board; %1 is the level.</extracomment>
        <translation>レベル %1</translation>
    </message>
</context>
</TS>
