<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutWindow</name>
    <message>
        <source>%1 logo</source>
        <extracomment>%1 is the game&apos;s name.</extracomment>
        <translation>%1 标志</translation>
    </message>
    <message>
        <source>Warning: ... this game is addictive.</source>
        <translation>警告：……本游戏容易上瘾。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The about window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3 are the parts of the version number.</extracomment>
        <translation>版本 %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message numerus="yes">
        <source>%n match made.</source>
        <extracomment>The singular is asked for only when %n is 1, the plural for every other count: give each all the forms your language has.</extracomment>
        <translation>
            <numerusform>已消除 %n 次。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches made.</source>
        <translation>
            <numerusform>已消除 %n 次。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match left.</source>
        <translation>
            <numerusform>还需消除 %n 次。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches left.</source>
        <translation>
            <numerusform>还需消除 %n 次。</numerusform>
        </translation>
    </message>
    <message>
        <source>Sparkfall board, %1 game</source>
        <extracomment>The board&apos;s name for screen readers; %1 is the game mode (Normal, Frantic...).</extracomment>
        <translation>Sparkfall 棋盘（%1模式）</translation>
    </message>
    <message>
        <source>Score %1, %2</source>
        <extracomment>%1 is the score, %2 the matches made (&quot;12 matches made.&quot;).</extracomment>
        <translation>得分 %1，%2</translation>
    </message>
    <message>
        <source>Score %1, level %2, %3</source>
        <extracomment>%1 is the score, %2 the level, %3 the matches left (&quot;15 matches left.&quot;).</extracomment>
        <translation>得分 %1，第 %2 关，%3</translation>
    </message>
    <message>
        <source>Cursor on row %1, column %2: %3.</source>
        <extracomment>%1 is the row, %2 the column (from 1 at the top left), %3 the gem there.</extracomment>
        <translation>光标位于第 %1 行第 %2 列：%3。</translation>
    </message>
    <message>
        <source>The game is paused.</source>
        <translation>游戏已暂停。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--seed needs a whole number from 0</source>
        <translation>--seed 需要一个不小于 0 的整数</translation>
    </message>
    <message>
        <source>--start needs normal, frantic, marathon or relaxed</source>
        <extracomment>The mode names are typed on the command line: keep them in English.</extracomment>
        <translation>--start 需要 normal、frantic、marathon 或 relaxed</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>--continue needs --start MODE</source>
        <translation>--continue 需要同时使用 --start MODE</translation>
    </message>
    <message>
        <source>usage: sparkfall [--seed N] [--start normal|frantic|marathon|relaxed [--continue]]
       sparkfall --help | --version</source>
        <extracomment>The synopsis of --help: translate &quot;usage&quot; only.</extracomment>
        <translation>用法：sparkfall [--seed N] [--start normal|frantic|marathon|relaxed [--continue]]
      sparkfall --help | --version</translation>
    </message>
    <message>
        <source>Sparkfall, a gem-swapping puzzle game. Swap two neighbouring gems so that
three or more equal gems stand in a row.</source>
        <translation>Sparkfall 是一款交换宝石的益智游戏。交换两个相邻的宝石，
让三个或更多相同的宝石横向或纵向连成一线。</translation>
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
        <translation>选项：
  --seed N       让游戏可以重现：第一局的棋盘来自种子 N（不小于 0 的整数），
                 下一局来自 N + 1
  --start MODE   选定该模式并立即按下“开始”
  --continue     与 --start 一起使用：立即继续该模式保存的游戏
                 （没有保存的游戏时开始新游戏）
  -h, --help     显示此文字并退出
  --version      显示版本并退出</translation>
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
        <translation>按键：
  方向键         显示棋盘上的光标，然后移动它
  Space, Enter   选中光标下的宝石；在相邻的宝石上按下则交换两者
  F1             玩法说明
  F2             新游戏
  F3             提示：把光标放到一个可以移动的宝石上
  F4             暂停
  Ctrl+P         开关音效
  Ctrl+S         高分榜
  Alt+O          选项
  Ctrl+A         关于 Sparkfall
  Ctrl+Q         退出
  Tab, Space, Enter, Escape   在附属窗口中移动、按下、确认和关闭</translation>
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
        <translation>文件：
  $XDG_DATA_HOME/sparkfall (~/.local/share/sparkfall)   高分榜
  $XDG_CONFIG_HOME/sparkfall/sparkfall.conf (~/.config)  设置
  高分榜旁的 kept-MODE.game   每种模式进行中的游戏，
  每步结算完毕及退出时都会保存；开始窗口的“继续”（Alt+C）
  会以暂停状态继续该游戏
  程序旁若有名为“portable”的文件，
  高分榜将改为保存在程序旁。</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>Sparkfall needs a graphical display, and none could be opened (DISPLAY and WAYLAND_DISPLAY name none that answers).</source>
        <translation>Sparkfall 需要图形显示，但无法打开任何显示（DISPLAY 和 WAYLAND_DISPLAY 都没有指向可以响应的显示）。</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 是符号链接</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is what failed (&quot;cannot write /path/score1.qvx&quot;), %2 the system&apos;s reason.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>无法创建 %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>cannot replace %1</source>
        <translation>无法替换 %1</translation>
    </message>
    <message>
        <source>not a score file name: %1</source>
        <translation>不是分数文件的名称：%1</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>cannot open the folder of %1</source>
        <translation>无法打开 %1 所在的文件夹</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>无法锁定 %1</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>无法删除 %1</translation>
    </message>
    <message>
        <source>can be read</source>
        <extracomment>Said of a file, after its name.</extracomment>
        <translation>可以读取</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <extracomment>Said of a file, after its name.</extracomment>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <extracomment>Said of a file, after its name; %1 is a number of bytes.</extracomment>
        <translation>大于 %1 字节</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Said of a file, after its name; %1 is the system&apos;s reason.</extracomment>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>无法创建 %1：%2</translation>
    </message>
</context>
<context>
    <name>GameKeeping</name>
    <message>
        <source>the game could not be kept: %1</source>
        <translation>无法保存游戏：%1</translation>
    </message>
    <message>
        <source>a finished game&apos;s file stays: %1</source>
        <translation>已结束游戏的文件仍然留着：%1</translation>
    </message>
    <message>
        <source>A kept game could not be used, so it is not offered:</source>
        <translation>保存的游戏无法使用，因此不提供继续：</translation>
    </message>
</context>
<context>
    <name>GameMode</name>
    <message>
        <source>Frantic</source>
        <translation>疯狂</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>休闲</translation>
    </message>
    <message>
        <source>Marathon</source>
        <translation>马拉松</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
</context>
<context>
    <name>Gem</name>
    <message>
        <source>red diamond</source>
        <translation>红色菱形</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>橙色方形</translation>
    </message>
    <message>
        <source>blue round</source>
        <translation>蓝色圆形</translation>
    </message>
    <message>
        <source>green triangle</source>
        <translation>绿色三角形</translation>
    </message>
    <message>
        <source>purple hexagon</source>
        <translation>紫色六边形</translation>
    </message>
    <message>
        <source>yellow octagon</source>
        <translation>黄色八边形</translation>
    </message>
    <message>
        <source>white star</source>
        <translation>白色星形</translation>
    </message>
    <message>
        <source>pink teardrop</source>
        <translation>粉色水滴</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell without a gem.</extracomment>
        <translation>空</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>another copy of the game is writing the high scores</source>
        <translation>另一个正在运行的游戏正在写入高分榜</translation>
    </message>
    <message>
        <source>%1 The file %2; it has been left as it is.</source>
        <extracomment>%1 is what could not be done (&quot;Your high score could not be saved.&quot;), %2 the file and why.</extracomment>
        <translation>%1文件 %2；已保持原样。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written</source>
        <translation>无法写入文件夹 %1</translation>
    </message>
    <message>
        <source>Neither the folder %1 nor the folder %2 can be written</source>
        <translation>文件夹 %1 和文件夹 %2 都无法写入</translation>
    </message>
    <message>
        <source>%1 %2 (%3).</source>
        <extracomment>%1 is what could not be done, %2 which folder cannot be written, %3 why.</extracomment>
        <translation>%1%2（%3）。</translation>
    </message>
    <message>
        <source>The high scores could not be reset.</source>
        <translation>无法重置高分榜。</translation>
    </message>
    <message>
        <source>Your high score could not be saved.</source>
        <translation>无法保存你的高分。</translation>
    </message>
    <message>
        <source>Your high score could not be saved: another copy of the game kept the high scores locked.</source>
        <translation>无法保存你的高分：另一个正在运行的游戏锁定了高分榜。</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <translation>重置分数</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your high scores?</source>
        <translation>确定要重置高分榜吗？</translation>
    </message>
    <message>
        <source>Whew.  That was close.  I didn&apos;t reset the scores.</source>
        <translation>呼，好险。分数没有重置。</translation>
    </message>
    <message>
        <source>The high scores may not have been saved: the game ended while they were still being written.</source>
        <translation>高分榜可能没有保存：写入尚未完成时游戏就结束了。</translation>
    </message>
    <message>
        <source>%1 was not a plain file; it has been renamed %2.</source>
        <translation>%1 不是普通文件，已将其重命名为 %2。</translation>
    </message>
</context>
<context>
    <name>HighScoresWindow</name>
    <message>
        <source>Normal:</source>
        <translation>普通：</translation>
    </message>
    <message>
        <source>Frantic:</source>
        <translation>疯狂：</translation>
    </message>
    <message>
        <source>Relaxing:</source>
        <extracomment>The heading of the Relaxed mode&apos;s table.</extracomment>
        <translation>休闲：</translation>
    </message>
    <message>
        <source>Marathon:</source>
        <translation>马拉松：</translation>
    </message>
    <message>
        <source>High Scores</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>High Scores:</source>
        <translation>高分榜：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>HowToPlayWindow</name>
    <message>
        <source>The object is to match 3 of a kind</source>
        <translation>目标是让三个相同的宝石连成一线</translation>
    </message>
    <message>
        <source>Look for two pieces to exchange to match 3 in a row:
up, down, right, left</source>
        <translation>找出两个交换后能让三个宝石连成一线的宝石：
上、下、右、左</translation>
    </message>
    <message>
        <source>Click on one of the two pieces, then click on the other.  You may hold the button and drag the pointer to the other piece, also.</source>
        <translation>先点击两个宝石中的一个，再点击另一个。也可以按住鼠标按键，把指针拖到另一个宝石上。</translation>
    </message>
    <message>
        <source>The pieces change places and you score points!</source>
        <translation>两个宝石互换位置，你就得分了！</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>玩法说明</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>玩法说明</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>is a link</source>
        <translation>是一个链接</translation>
    </message>
    <message>
        <source>holds a game of another mode</source>
        <translation>保存的是另一种模式的游戏</translation>
    </message>
    <message>
        <source>cannot be used: %1</source>
        <translation>无法使用：%1</translation>
    </message>
    <message>
        <source>%1 %2; it could not be set aside</source>
        <extracomment>%1 is the kept game&apos;s file, %2 what is wrong with it (&quot;is a link&quot;).</extracomment>
        <translation>%1 %2；无法将其移到一旁</translation>
    </message>
    <message>
        <source>%1 %2; it was set aside as %3</source>
        <extracomment>%1 is the kept game&apos;s file, %2 what is wrong with it, %3 its new name.</extracomment>
        <translation>%1 %2；已将其改名为 %3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>This is uncalled-for!</source>
        <extracomment>The title of the box of an error in the program itself.</extracomment>
        <translation>这不该发生！</translation>
    </message>
    <message>
        <source>Some error has occurred!</source>
        <translation>发生了错误！</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>播放音效(&amp;P)</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>A menu item with a check mark: the game is paused while it is checked.</extracomment>
        <translation>暂停</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Shows a gem that can be moved to make a match.</extracomment>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How to play...</source>
        <translation>玩法说明(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>More menus</source>
        <extracomment>The menu bar&apos;s button that opens the menus that do not fit.</extracomment>
        <translation>更多菜单</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>得分：</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>关卡：</translation>
    </message>
    <message>
        <source>Matches Left:</source>
        <translation>剩余消除：</translation>
    </message>
    <message>
        <source>This is uncalled-for!-------</source>
        <translation>这不该发生！-------</translation>
    </message>
    <message>
        <source>Unexpected error has occurred.</source>
        <translation>发生了意外错误。</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Play Without Sound</source>
        <translation>静音游戏(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>NameEntryWindow</name>
    <message>
        <source>New high score</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>新的高分</translation>
    </message>
    <message>
        <source>You got a HIGH SCORE!!!</source>
        <translation>你创造了高分！！！</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>输入名字：</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>输入你的名字</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Options Menu</source>
        <translation>选项菜单</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>The window, for screen readers.</extracomment>
        <translation>选项</translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation>音乐音量</translation>
    </message>
    <message>
        <source>Sound Effects Volume</source>
        <translation>音效音量</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The top of the sound effects slider.</extracomment>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The bottom of the sound effects slider.</extracomment>
        <translation>关</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <translation>重置分数</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>音乐音量</translation>
    </message>
    <message>
        <source>Top: full volume; bottom: silent</source>
        <translation>顶端：最大音量；底端：静音</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Top: on; bottom: off</source>
        <translation>顶端：开；底端：关</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>File not found: &quot;%1&quot;</source>
        <translation>找不到文件：“%1”</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it %2</source>
        <extracomment>%1 is the picture&apos;s file, %2 what is wrong with it (&quot;is not a regular file&quot;).</extracomment>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot; as a BMP picture: %2</source>
        <translation>无法将“%1”作为 BMP 图片读取：%2</translation>
    </message>
    <message>
        <source>The BMP picture &quot;%1&quot; is cut short: %2 bytes of its pixels are missing</source>
        <translation>BMP 图片“%1”不完整：缺少 %2 字节的像素数据</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation>学习玩法</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Select a game mode</source>
        <translation>选择游戏模式</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Frantic</source>
        <translation>疯狂</translation>
    </message>
    <message>
        <source>Marathon</source>
        <translation>马拉松</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>休闲</translation>
    </message>
    <message>
        <source>The object is to match 3 of a kind</source>
        <translation>目标是让三个相同的宝石连成一线</translation>
    </message>
    <message>
        <source>Look for two pieces to exchange to match 3 in a row:
up, down, right, left</source>
        <translation>找出两个交换后能让三个宝石连成一线的宝石：
上、下、右、左</translation>
    </message>
    <message>
        <source>Click on one of the two pieces, then click on the other.  You may hold the button and drag the pointer to the other piece, also.</source>
        <translation>先点击两个宝石中的一个，再点击另一个。也可以按住鼠标按键，把指针拖到另一个宝石上。</translation>
    </message>
    <message>
        <source>The pieces change places and you score points!</source>
        <translation>两个宝石互换位置，你就得分了！</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your settings could not be kept: %1. They last for this run only.</source>
        <extracomment>%1 says why (&quot;the file ... is a symbolic link&quot;).</extracomment>
        <translation>无法保存你的设置：%1。这些设置仅在本次运行中有效。</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>No sound device is available: %1</source>
        <translation>没有可用的声音设备：%1</translation>
    </message>
    <message>
        <source>The sound device could not be opened: %1</source>
        <translation>无法打开声音设备：%1</translation>
    </message>
    <message>
        <source>Could not open the sound file &quot;%1&quot;: it %2</source>
        <translation>无法打开声音文件“%1”：%2</translation>
    </message>
    <message>
        <source>Could not read the sound file &quot;%1&quot;: it is not a WAV file.</source>
        <translation>无法读取声音文件“%1”：它不是 WAV 文件。</translation>
    </message>
    <message>
        <source>Could not open the sound file &quot;%1&quot;: %2</source>
        <translation>无法打开声音文件“%1”：%2</translation>
    </message>
    <message>
        <source>Could not read the sound file &quot;%1&quot;: %2</source>
        <translation>无法读取声音文件“%1”：%2</translation>
    </message>
    <message>
        <source>the media module could not be loaded (%1); music files other than WAV are skipped.</source>
        <translation>无法加载媒体模块（%1）；将跳过 WAV 以外的音乐文件。</translation>
    </message>
    <message>
        <source>%1 could not be loaded (%2)</source>
        <extracomment>%1 is the library (&quot;SDL&quot;, &quot;the sound library&quot;), %2 the system&apos;s reason.</extracomment>
        <translation>无法加载 %1（%2）</translation>
    </message>
    <message>
        <source>the sound library</source>
        <translation>声音库</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Match 3 to earn points and time to match more.</source>
        <translation>三个连成一线即可得分，还能赢得更多时间继续消除。</translation>
    </message>
    <message>
        <source>Fast matching mode, start with 10 seconds and it goes down from there.</source>
        <translation>快速消除模式：开局只有 10 秒，之后时间还会越来越少。</translation>
    </message>
    <message>
        <source>You will have 3 minutes to score as much as you can.</source>
        <translation>你有 3 分钟时间，尽可能多地得分。</translation>
    </message>
    <message>
        <source>No time limit, just matching</source>
        <translation>没有时间限制，尽情消除</translation>
    </message>
    <message>
        <source>Select a game mode</source>
        <translation>选择游戏模式</translation>
    </message>
    <message>
        <source>Vintro Games Presents...</source>
        <extracomment>The title of the start window, where the player chooses a mode.</extracomment>
        <translation>Vintro Games 呈献……</translation>
    </message>
    <message>
        <source>Choose a game mode</source>
        <extracomment>The start window, for screen readers.</extracomment>
        <translation>选择游戏模式</translation>
    </message>
    <message>
        <source>Select a game mode: Normal, Frantic, Marathon or Relaxed</source>
        <translation>选择游戏模式：普通、疯狂、马拉松或休闲</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation>学习玩法</translation>
    </message>
    <message>
        <source>Learn to play, it only takes a minute or two.</source>
        <translation>学习玩法，只需一两分钟。</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that begins a game of the chosen mode.</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>Goes on with the game kept from the last time this mode was played.</extracomment>
        <translation>继续(&amp;C)</translation>
    </message>
    <message>
        <source>Go on with the kept game of this mode</source>
        <translation>继续此模式下保存的游戏</translation>
    </message>
    <message>
        <source>Go on with the game you left in this mode.</source>
        <translation>继续你在此模式下中途离开的游戏。</translation>
    </message>
</context>
<context>
    <name>StatusBand</name>
    <message>
        <source>Score: %1</source>
        <extracomment>The score on the drawn level-end screen; %1 is the score.
----------
The score under the board; %1 is the score.</extracomment>
        <translation>得分：%1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <extracomment>The level under the board; %1 is the level.</extracomment>
        <translation>关卡：%1</translation>
    </message>
</context>
</TS>
