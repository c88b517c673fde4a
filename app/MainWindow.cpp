// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "app/MainWindow.h"

#include "app/AccessibleRoles.h"
#include "app/BoardWords.h"
#include "app/GameKeeping.h"
#include "app/LevelEndScreen.h"
#include "app/SoundStart.h"
#include "app/Wiring.h"
#include "audio/SoundEffects.h"
#include "core/BoardSetup.h"
#include "core/Clock.h"
#include "core/Counters.h"
#include "core/Frame.h"
#include "core/GameState.h"
#include "mechanics/KeyboardInput.h"
#include "mechanics/LevelEnd.h"
#include "mechanics/PointerInput.h"
#include "platform/Gamepad.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "platform/RegularFile.h"
#include "platform/Translate.h"
#include "platform/interfaces/AssetTable.h"
#include "render/BackBuffer.h"
#include "render/BoardDrawing.h"
#include "render/Density.h"
#include "render/RenderHooks.h"
#include "render/StatusBand.h"
#include "scores/HighScoreTable.h"
#include "windows/AboutWindow.h"
#include "windows/HighScoresWindow.h"
#include "windows/HowToPlayWindow.h"
#include "windows/NameEntryWindow.h"
#include "windows/OptionsWindow.h"
#include "windows/SideWindowSupport.h"
#include "windows/StartWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTransform>
#include <cmath>
#include <exception>

namespace {

constexpr std::chrono::milliseconds FrameInterval{FrameTicks};
// How long the rest of the start-up (the sound above all) waits for the first
// frame to be painted. Only a window that is never painted (started
// minimised, say) waits this long: every handler that could ask for a sound
// or read the score table finishes the start-up first. A busy X server can
// take several hundred milliseconds to expose a new window.
constexpr int FinishWaitLimit = 1500;

// The frame on show drawn again at the drawing's new density when the
// screen's density changes it: its drawing steps without its play-state
// handler, so that nothing moves, then presented.
void DrawFrameAgainAt(double screenDensity) {
    if (!SetDrawingDensity(screenDensity) || !WindowPicture()) return;
    if (G.GameState == PlayState::Loading || !G.Board[0][0].Record) return; // no frame yet
    RedrawFrame();
}

void ShowError(const std::string& description) {
    //: The title of the box of an error in the program itself.
    platform::ShowMessage(platform::Translate("MainWindow", "This is uncalled-for!"),
                          platform::Translate("MainWindow", "Some error has occurred!") + "\n" +
                              description,
                          platform::MsgIcon::Exclamation);
}

// One step of the start-up sequence: an error is shown and the sequence goes
// on with the next step.
template <typename Step> void StartUpStep(Step step) {
    try {
        step();
    } catch (const std::exception& e) {
        ShowError(e.what());
    } catch (...) {
        ShowError(platform::Translate("MainWindow", "Unknown error"));
    }
}

QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& keys) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromUtf8(name));
    action->setShortcut(keys);
    return action;
}

QAction* AddSeparator(QMenu* menu, const char* name) {
    QAction* action = menu->addSeparator();
    action->setObjectName(QString::fromUtf8(name));
    return action;
}

QLabel* AddCounter(QHBoxLayout* row, const char* name, const QString& caption) {
    auto* label = new QLabel(caption);
    label->setObjectName(QString::fromUtf8(name));
    row->addWidget(label);
    return label;
}

} // namespace

// ---------------------------------------------------------------------------
// pictureArea

PictureBox::PictureBox(MainWindow* owner) : QWidget(owner), owner_(owner) {
    setObjectName("pictureArea");
    setFixedSize(PictureWidth, PictureHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves are reported with or without a button held, as the board's
    // handlers expect.
    setMouseTracking(true);
    // The keys of the board go here whenever the main window is active.
    setFocusPolicy(Qt::StrongFocus);
}

// Arrows move the keyboard cursor; Space, Enter and Return press the gem
// under it (a held key presses once).
void PictureBox::keyPressEvent(QKeyEvent* event) {
    int dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat()) owner_->RunHandler([] { KeyboardSelect(); });
        owner_->DescribeBoard();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    owner_->RunHandler([dx, dy] { KeyboardArrow(dx, dy); });
    owner_->DescribeBoard();
}

// The frame's changed part, in the picture's device pixels, as the part of
// the picture area that covers it.
void PictureBox::FrameChanged(int x, int y, int w, int h) {
    const double s = DrawingDensity();
    if (s == 1.0) return update(QRect(x, y, w, h));
    const int left = static_cast<int>(std::floor(x / s)), top = static_cast<int>(std::floor(y / s));
    update(QRect(left, top, static_cast<int>(std::ceil((x + w) / s)) - left,
                 static_cast<int>(std::ceil((y + h) / s)) - top));
}

// A frame usually changes many small parts of the picture, so the region
// to paint is made of many rectangles. Each is drawn under a clip of its
// own: under the whole region as its clip, Qt's raster painter builds a
// large table of rows times rectangles for every paint, which leaves the
// heap larger each time, and blends the rows on a pool of threads, each
// with its own stack and heap arena; under one rectangle it copies the rows
// itself. (The memory it cost is in bench/README.md.)
//
// The picture is composed in the screen's device pixels; the painter then
// works in device pixels too, so each part is a plain copy. A screen of
// another density (the window moved, or the desktop's scale changed) has
// the frame drawn again for it first.
void PictureBox::paintEvent(QPaintEvent* event) {
    const double screen = devicePixelRatioF();
    if (screen != DrawingDensity()) owner_->FollowScreenDensity(screen);
    QPainter painter(this);
    const ListedPicture* primary = WindowPicture();
    const QImage* picture = primary ? &primary->Pixels() : nullptr;
    const double s = DrawingDensity();
    // Composed at the screen's density: one device pixel of the picture to
    // one of the screen. Otherwise (above twice, or without the finer
    // pictures) the picture is scaled to the area, smoothly.
    painter.setWorldTransform(QTransform::fromScale(1.0 / s, 1.0 / s));
    if (s != screen) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QRect& area : event->region()) {
        const QRect r =
            s == 1.0 ? area
                     : QRect(QPoint(static_cast<int>(std::floor(area.left() * s)),
                                    static_cast<int>(std::floor(area.top() * s))),
                             QPoint(static_cast<int>(std::ceil((area.right() + 1) * s)) - 1,
                                    static_cast<int>(std::ceil((area.bottom() + 1) * s)) - 1));
        painter.setClipRect(r);
        if (picture)
            painter.drawImage(r.topLeft(), *picture, r);
        else
            painter.fillRect(r, Qt::black);
    }
    if (picture) owner_->PicturePainted();
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    const auto x = static_cast<float>(event->position().x());
    const auto y = static_cast<float>(event->position().y());
    // A press hides the keyboard cursor.
    owner_->RunHandler([x, y] {
        HideKeyboardCursor();
        BoardMouseDown(x, y);
    });
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const auto x = static_cast<float>(event->position().x());
    const auto y = static_cast<float>(event->position().y());
    owner_->RunHandler([x, y] { BoardMouseMove(x, y); });
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release on the picture area.
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    owner_->RunHandler([click] {
        BoardMouseUp();
        if (click) BoardClick();
    });
}

// ---------------------------------------------------------------------------
// MainWindow

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    InstallAccessibleRoles();
    setObjectName("MainWindow");
    // Its title is also its name for screen readers: the game's name, which
    // no language translates.
    setWindowTitle("Sparkfall");
    // Fixed single border: minimise, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    SetMainWindowForSideWindows(this);
    pictureArea = new PictureBox(this);
    setCentralWidget(pictureArea);
    DescribeBoard();
    BuildMenus();
    BuildCounters();

    clockTimer = new QTimer(this);
    clockTimer->setObjectName("clockTimer");
    clockTimer->setTimerType(Qt::PreciseTimer);
    clockTimer->setInterval(100);
    connect(clockTimer, &QTimer::timeout, this, &MainWindow::OnClockTick);

    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this] { FollowThePlayersAttention(); });

    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, &MainWindow::OnFrameTimer);
}

MainWindow::~MainWindow() {
    RenderUp.FrameChanged = nullptr;
}

void MainWindow::BuildMenus() {
    // The menu bar is always drawn in the window. Told so before the bar
    // exists, Qt makes no desktop's global menu of it and does not ask the
    // session bus, as it builds the bar, whether such a menu service runs:
    // a blocking connection, and where no session bus runs, an attempt to
    // start one.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QMenuBar* bar = menuBar();

    gameMenu = bar->addMenu(tr("&Game"));
    gameMenu->setObjectName("gameMenu");
    newGameAction = AddItem(gameMenu, "newGameAction", tr("&New Game"), Qt::Key_F2);
    playSoundAction = AddItem(gameMenu, "playSoundAction", tr("&Play Sound"), Qt::CTRL | Qt::Key_P);
    playSoundAction->setCheckable(true);
    //: A menu item with a check mark: the game is paused while it is checked.
    pauseAction = AddItem(gameMenu, "pauseAction", tr("Pause"), Qt::Key_F4);
    pauseAction->setCheckable(true);
    hintSeparator = AddSeparator(gameMenu, "hintSeparator");
    //: Shows a gem that can be moved to make a match.
    hintAction = AddItem(gameMenu, "hintAction", tr("&Hint"), Qt::Key_F3);
    highScoresAction =
        AddItem(gameMenu, "highScoresAction", tr("High Scores"), Qt::CTRL | Qt::Key_S);
    quitSeparator = AddSeparator(gameMenu, "quitSeparator");
    quitAction = AddItem(gameMenu, "quitAction", tr("&Quit"), Qt::CTRL | Qt::Key_Q);

    // A top-level item without a submenu that acts on its own click.
    optionsAction = bar->addAction(tr("&Options"));
    optionsAction->setObjectName("optionsAction");

    helpMenu = bar->addMenu(tr("&Help"));
    helpMenu->setObjectName("helpMenu");
    howToPlayAction = AddItem(helpMenu, "howToPlayAction", tr("&How to play..."), Qt::Key_F1);
    aboutSeparator = AddSeparator(helpMenu, "aboutSeparator");
    aboutAction = AddItem(helpMenu, "aboutAction", tr("&About..."), Qt::CTRL | Qt::Key_A);
    // The bar's button for menus that do not fit, named for screen readers.
    if (auto* more = bar->findChild<QWidget*>("qt_menubar_ext_button"))
        //: The menu bar's button that opens the menus that do not fit.
        more->setAccessibleName(tr("More menus"));

    const auto on = [this](QAction* item, std::function<void()> handler) {
        connect(item, &QAction::triggered, this, [this, handler] { RunHandler(handler); });
    };
    on(newGameAction, [this] { OnNewGame(); });
    on(playSoundAction, [this] { OnPlaySound(); });
    on(pauseAction, [this] { OnPause(); });
    on(hintAction, [this] { OnHint(); });
    on(highScoresAction, [] { ShowHighScoresWindow(); });
    on(quitAction, [this] { close(); });
    on(optionsAction, [] { wiring::ShowOptionsWindow(); });
    on(howToPlayAction, [] { ShowHowToPlayWindow(); });
    on(aboutAction, [] { ShowAboutWindow(); });
}

// The score, level and match counters at the right of the menu bar.
void MainWindow::BuildCounters() {
    auto* counters = new QWidget(menuBar());
    counters->setObjectName("counters");
    auto* row = new QHBoxLayout(counters);
    row->setContentsMargins(0, 0, 8, 0);
    row->setSpacing(6);
    row->addStretch(1); // packed at the right
    scoreCaption = AddCounter(row, "scoreCaption", tr("Score:"));
    scoreCounter = AddCounter(row, "scoreCounter", QStringLiteral("Score"));
    levelCaption = AddCounter(row, "levelCaption", tr("Level:"));
    levelCounter = AddCounter(row, "levelCounter", QStringLiteral("count"));
    matchesCaption = AddCounter(row, "matchesCaption", tr("Matches Left:"));
    matchesCounter = AddCounter(row, "matchesCounter", QStringLiteral("mnuMatchCount"));
    menuBar()->setCornerWidget(counters, Qt::TopRightCorner);
}

void MainWindow::Load(bool goOn) {
    wiring::UseSystemServices();
    wiring::InstallGameHooks();
    RenderUp.FrameChanged = [this](int x, int y, int w, int h) {
        pictureArea->FrameChanged(x, y, w, h);
    };
    // The clock timer starts with the frames, once the sound is up: a tick
    // before the first painted frame would bring the sound up first, and a
    // failing sound set-up would then show its message over an empty window.

    StartUpStep([this] {
        NewGameReset();
        // Play Sound and the music volume as the last run left them.
        RestoreRememberedSound();
        playSoundAction->setChecked(G.SoundOn);
    });
    StartUpStep([] {
        // The folder of the pictures, sounds and music (and, in a portable
        // copy, the scores), unless a caller (a test) has chosen one.
        SetProgramFolder(G.AppPath.empty() ? platform::DataFolder() : G.AppPath);
    });
    StartUpStep([this] { pictureArea->setFixedSize(PictureWidth, PictureHeight); });
    StartUpStep([] { SetMainFont(GameFontFamily, GameFontPoints); });
    StartUpStep([] { BeginLoading(); });
    // The pictures are read while the window is shown (its first text sets
    // up the fonts); drawing takes them below.
    // At the density of the screen the window opens on (a paint on another
    // screen changes it).
    StartUpStep([this] { DrawFrameAgainAt(pictureArea->devicePixelRatioF()); });
    StartUpStep([] { StartReadingPictures(); });
    StartUpStep([this] {
        show();
        activateWindow();
        pictureArea->setFocus();
        // While loading, the window is fitted around the picture area once
        // and keeps that size.
        adjustSize();
        setFixedSize(size());
        CentreOnScreen(this);
    });
    StartUpStep([] {
        const std::string failed = SetUpDrawing();
        if (!failed.empty())
            //: The title of the box of a failed start of the drawing.
            platform::ShowMessage(
                platform::Translate("MainWindow", "This is uncalled-for!-------"),
                platform::Translate("MainWindow", "Unexpected error has occurred.") + "\n" + failed,
                platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
    });
    StartUpStep([this, goOn] {
        if (goOn && GoOnWithKeptGame()) return;
        NewBoard();
        RestartFrameLoop();
    });
    StartUpStep([this] { RunFirstFrame(); });
    // Opening the sound device and the music takes longer than everything
    // above, and so does writing a first score table (80 files, on a first
    // run); they wait until the first board frame is on the screen, or until
    // anything could ask for a sound or a score, whichever comes first (see
    // FinishStartUp). A window that is never painted gets them after a while.
    finishPending_ = true;
    QTimer::singleShot(FinishWaitLimit, this, [this] { FinishStartUp(); });
}

// The first frame of the first board, run at once so that the window shows
// the board while the sound comes up. It is a drop-in frame: it asks for no
// sound, and the frames after it wait for the sound.
void MainWindow::RunFirstFrame() {
    pacer_.Begin(Now());
    Guarded(RunFrame);
}

void MainWindow::FollowScreenDensity(double screen) {
    Guarded([screen] { DrawFrameAgainAt(screen); });
}

void MainWindow::PicturePainted() {
    // Queued, so that the painted picture is handed to the window system
    // before the sound set-up holds the thread.
    if (finishPending_) QTimer::singleShot(0, this, [this] { FinishStartUp(); });
}

// The window's icon (four pictures to decode and hand to the window system)
// is not part of the board's first frame, so it is set after it. Each
// picture is read by the bounded reader and decoded from memory: one that is
// missing, too large or no regular file is left out.
void MainWindow::SetIcon() {
    constexpr size_t IconCap = 1024 * 1024;
    QIcon icon;
    const std::string images = platform::JoinPath(G.AppPath, "images");
    using asset_table::Picture;
    for (Picture size : {Picture::Icon16, Picture::Icon32, Picture::Icon48, Picture::Icon128}) {
        const platform::FileRead file = platform::ReadRegularFile(
            platform::JoinPath(images, asset_table::FileOf(size)), IconCap);
        QPixmap picture;
        if (file.Ok() && picture.loadFromData(reinterpret_cast<const uchar*>(file.bytes.data()),
                                              static_cast<uint>(file.bytes.size()), "PNG"))
            icon.addPixmap(picture);
    }
    setWindowIcon(icon);
}

// What follows the first frame: the icon, the first score table where the
// folder holds none, sound effects and music, then the frames. Called before
// every frame, menu command, mouse event and clock tick, so that no handler
// runs before it; it does its work once.
void MainWindow::FinishStartUp() {
    if (!finishPending_ || closing_) return;
    finishPending_ = false;
    StartUpStep([this] { SetIcon(); });
    StartUpStep([] { WriteFirstTableIfNone(); });
    StartUpStep([] { SetUpSound(); });
    StartUpStep([this] {
        RestoreRememberedSound(); // the player's music volume
        // Play Sound stays off while the game plays without a sound device.
        if (PlayingWithoutSoundDevice()) SetSoundOn(false);
        playSoundAction->setChecked(G.SoundOn);
    });
    StartUpStep([this] { StartGamepad(); });
    if (!playStopped_) StartFrames();
}

// Gamepads from now on, plugged in already or later. Without SDL there are
// none; the mouse and the keys play as before.
void MainWindow::StartGamepad() {
    gamepad_ = new platform::Gamepad([this](PadAction a) { GamepadAction(a); }, this);
    std::string why;
    gamepad_->Start(why);
}

// A pad acts, as the keys do, only while the player looks at the game.
void MainWindow::GamepadAction(PadAction action) {
    if (closing_ || G.LookingAway) return;
    RunHandler([action] { PadPress(action); });
    pauseAction->setChecked(G.Paused);
    DescribeBoard();
}

// ---------------------------------------------------------------------------
// Frames and timers

void MainWindow::OnClockTick() {
    RunHandler([this] {
        ShowCounters(CounterTexts());
        ClockTick();
    });
    DescribeBoard();
    TendHeldFrames();
}

// Nothing moves and nothing is drawn while the player looks away and the
// clock holds, so no frame needs to run then: the game wakes ten times a
// second instead of nearly fifty.
bool MainWindow::FramesHeldAway() const {
    return G.PauseHeld && G.LookingAway;
}

void MainWindow::TendHeldFrames() {
    if (!framesStarted_ || frameTimer_.isActive() || playStopped_ || closing_ || G.QuitRequested)
        return;
    if (!FramesHeldAway()) {
        ArmFrameTimer();
    } else if (CoreUp.MusicPoll) {
        RunHandler(CoreUp.MusicPoll);
    }
}

// Set only when it changed: each change is an event a screen reader hears.
void MainWindow::DescribeBoard() {
    const QString name = TranslatedBoardName();
    const QString description = TranslatedBoardDescription();
    if (pictureArea->accessibleName() != name) pictureArea->setAccessibleName(name);
    if (pictureArea->accessibleDescription() != description)
        pictureArea->setAccessibleDescription(description);
}

// The menu bar sizes its menus around the counters only when it lays itself
// out; a counter that changes its width lays the bar out again, so that no
// menu is left in the bar's overflow button.
void MainWindow::ShowCounters(const CounterCaptions& c) {
    const QString score = QString::fromStdString(c.Score);
    const QString count = QString::fromStdString(c.Count);
    const QString matches = QString::fromStdString(c.MatchCount);
    if (score == scoreCounter->text() && count == levelCounter->text() &&
        matches == matchesCounter->text())
        return;
    scoreCounter->setText(score);
    levelCounter->setText(count);
    matchesCounter->setText(matches);
    QWidget* counters = menuBar()->cornerWidget(Qt::TopRightCorner);
    counters->adjustSize();
    menuBar()->setCornerWidget(counters, Qt::TopRightCorner);
}

void MainWindow::StartFrames() {
    framesStarted_ = true;
    playStopped_ = false;
    if (!clockTimer->isActive()) clockTimer->start();
    if (!frameTimer_.isActive()) ArmFrameTimer();
}

// Arms the single-shot frame timer for the rest of the 21 ms since the last
// frame began (at once before the first frame or when they have passed).
void MainWindow::ArmFrameTimer() {
    frameTimer_.start(std::chrono::milliseconds{pacer_.WaitMs(Now())});
}

void MainWindow::OnFrameTimer() {
    if (G.QuitRequested || playStopped_) return;
    // A timer that fires early is armed again for the rest of the interval.
    if (!pacer_.Due(Now())) {
        ArmFrameTimer();
        return;
    }
    // While the start window is open for a New Game the frames are held.
    // The music player is still polled then and while the pause holds the
    // frame, so that the sounds asked for meanwhile (the pause's own) start.
    const bool held = StartWindowIsOpen();
    if ((held || G.PauseHeld) && CoreUp.MusicPoll) RunHandler(CoreUp.MusicPoll);
    if (held) {
        frameTimer_.start(FrameInterval);
        return;
    }
    if (FramesHeldAway()) return; // the clock tick takes over
    // The next frame is armed as this one begins, so that its 21 ms count
    // from the start of this frame without rounding to whole milliseconds; a
    // frame that takes longer is followed at once.
    pacer_.Begin(Now());
    frameTimer_.start(FrameInterval);
    RunOneFrame();
    if (playStopped_ || G.QuitRequested) frameTimer_.stop();
}

void MainWindow::RunOneFrame() {
    RunHandler(RunFrame);
}

void MainWindow::RunHandler(const std::function<void()>& handler) {
    FinishStartUp();
    Guarded(handler);
}

bool MainWindow::GoOnWithKeptGame() {
    if (!keeping::GoOn(G.GameMode)) return false;
    pauseAction->setChecked(G.Paused);
    return true;
}

void MainWindow::Guarded(const std::function<void()>& handler) {
    try {
        handler();
        if (!closing_) keeping::AfterPlay();
    } catch (const std::exception& e) {
        StopPlay(e.what());
    } catch (...) {
        StopPlay(platform::Translate("MainWindow", "Unknown error"));
    }
}

// An error in a frame ends play: the timers stop, the message is shown once
// the frame has unwound, and the window stays open until it is closed.
void MainWindow::StopPlay(const std::string& description) {
    playStopped_ = true;
    frameTimer_.stop();
    clockTimer->stop();
    QTimer::singleShot(0, this, [description] { ShowError(description); });
}

// ---------------------------------------------------------------------------
// Menu items

void MainWindow::OnNewGame() {
    const PlayState state = G.GameState;
    if (state != PlayState::Idle && state != PlayState::Selected && state != PlayState::LevelEnd)
        return;
    // The start window, modal over the game; its Start begins the new game.
    // The game left behind stays its mode's kept game.
    keeping::KeepAsItStands();
    wiring::ShowStartWindowForNewGame([this](bool goOn) { BeginNewGame(goOn); });
}

// A new game ends a pause, so that it never starts with its clock held.
void MainWindow::BeginNewGame(bool goOn) {
    EndPause();
    pauseAction->setChecked(false);
    NewGameReset();
    if (!goOn || !GoOnWithKeptGame()) StartNewBoard();
    StartFrames();
    activateWindow(); // the start window has gone: play goes on here
}

void MainWindow::OnPlaySound() {
    SetSoundOn(!G.SoundOn);
    // A game that went on without a sound device tries it again.
    if (G.SoundOn) TurnSoundOnAgain();
    playSoundAction->setChecked(G.SoundOn);
    wiring::RememberPlaySound(G.SoundOn);
}

void MainWindow::OnPause() {
    PauseMenu();
    pauseAction->setChecked(G.Paused);
    DescribeBoard(); // the description says the pause
}

void MainWindow::OnHint() {
    if (G.GameState == PlayState::Idle || G.GameState == PlayState::Selected)
        KeyboardHint(); // the keyboard cursor goes onto the hinted gem too
    DescribeBoard();    // the cursor is on the hinted gem
}

// ---------------------------------------------------------------------------
// Shut-down: the window never refuses to close.

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange || event->type() == QEvent::ActivationChange)
        FollowThePlayersAttention();
    QMainWindow::changeEvent(event);
}

// Without a window manager the main window may never become active; the
// game then counts as looked away from only once the main window has been
// active (and the player has seen it).
void MainWindow::FollowThePlayersAttention() {
    const bool active = QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (isActiveWindow()) beenActive_ = true;
    const bool away = isMinimized() || (beenActive_ && !active);
    RunHandler([away] {
        if (away) {
            PlayerLooksAway();
        } else {
            PlayerLooksBack();
            LevelEndSeenAgain();
        }
    });
    // Back at the game: the frames come back at once, so that the sound
    // device is ready before a frame can ask for a sound.
    if (!away) TendHeldFrames();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    ShutDown(QuitBy::Window);
}

void MainWindow::ShutDown(QuitBy by) {
    if (closing_) {
        QCoreApplication::exit(0); // every loop, a message box's too
        return;
    }
    closing_ = true;
    keeping::KeepAsItStands();
    keeping::FinishWriting();
    // A quit signal never waits on a message box.
    SaveHighScoresBeforeQuit(by == QuitBy::Window);
    RequestQuit();
    frameTimer_.stop();
    clockTimer->stop();
    wiring::ReleaseDrawingAndSound();
    QCoreApplication::exit(0);
}
