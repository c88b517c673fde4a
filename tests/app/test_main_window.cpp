// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The main window under the offscreen platform: menus and counters, the
// picture area's place, the state-dependent menu items, the frame timer,
// errors in a frame, closing, and the absence of a display.
#include "app/HiddenWindows.h"
#include "app/MainWindow.h"
#include "app/Wiring.h"
#include "core/Clock.h"
#include "core/Counters.h"
#include "core/Frame.h"
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "mechanics/KeyboardInput.h"
#include "mechanics/LevelEnd.h"
#include "platform/MessageBox.h"
#include "render/BackBuffer.h"
#include "scores/HighScoreTable.h"
#include "scores/ScoreFileStore.h"
#include "tests/app/ProgramFolder.h"
#include "tests/support/CaptionFit.h"
#include "tests/support/ScriptedServices.h"
#include "windows/AboutWindow.h"
#include "windows/HighScoresWindow.h"
#include "windows/HowToPlayWindow.h"
#include "windows/NameEntryWindow.h"
#include "windows/OptionsWindow.h"
#include "windows/SideWindowSupport.h"
#include "windows/StartWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

QApplication& App() {
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

// Runs the application's event loop for at most `ms` milliseconds. The
// scripted clock, which the frame pacing and the clock tick read, moves on a
// millisecond with every millisecond timer tick meanwhile.
int RunEventLoop(int ms) {
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [] {
        if (auto* clock = dynamic_cast<FakeClock*>(Svc.Clock)) clock->Advance(0.001);
    });
    ticks.start(1);
    QTimer::singleShot(ms, &App(), [] { QCoreApplication::exit(99); });
    return App().exec();
}

// The same until `done` holds or `ms` milliseconds have passed (bounds for a
// busy machine: a condition that holds ends the wait at once).
bool RunEventLoopUntil(const std::function<bool()>& done, int ms) {
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [] {
        if (auto* clock = dynamic_cast<FakeClock*>(Svc.Clock)) clock->Advance(0.001);
    });
    ticks.start(1);
    return QTest::qWaitFor(done, ms);
}

struct WindowFixture : ::testing::Test {
    ScriptedWorld world;
    CoreHooks savedHooks = CoreUp;
    std::vector<platform::MessageRequest> messages;
    ProgramFolder folder;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        App();
        platform::SetMessageHandler([this](const platform::MessageRequest& r) {
            messages.push_back(r);
            return platform::MsgAnswer::Ok;
        });
        TG.AppPath = folder.Str();
        // The player's settings of this test only.
        setenv("XDG_CONFIG_HOME", (folder.Str() + "/config").c_str(), 1);
        window = std::make_unique<MainWindow>();
    }
    void TearDown() override {
        window.reset();
        unsetenv("XDG_CONFIG_HOME");
        platform::SetMessageHandler({});
        CoreUp = savedHooks;
    }
    // Loads the window and replaces the drawing with nothing, so that frames
    // run without surfaces.
    void Load() {
        window->Load();
        for (auto* hook : {&CoreUp.DrawBackground, &CoreUp.DrawBoard, &CoreUp.DrawBoardShrinking,
                           &CoreUp.DrawStatus, &CoreUp.PresentFrame, &CoreUp.MusicPoll})
            *hook = [] {};
        CoreUp.DrawTarget = [](int16_t) {};
    }
    // New Game, and Start in the start window when it opens.
    bool ChooseNewGame() {
        window->newGameAction->trigger();
        if (!TheStartWindow().IsOpen()) return false;
        TheStartWindow().startButton->click();
        return true;
    }
    void FramesUntilIdle() {
        for (int i = 0; i < 200 && TG.GameState == PlayState::DropIn; ++i) window->RunOneFrame();
        ASSERT_EQ(TG.GameState, PlayState::Idle);
    }
};

struct Item {
    const char* name;
    const char* caption;
    const char* keys;
};

void ExpectItems(QMenu* menu, const std::vector<Item>& items) {
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(items.size())) << menu->title().toStdString();
    for (size_t i = 0; i < items.size(); ++i) {
        QAction* a = actions[static_cast<qsizetype>(i)];
        EXPECT_EQ(a->objectName().toStdString(), items[i].name);
        if (a->isSeparator()) continue;
        EXPECT_EQ(a->text().toStdString(), items[i].caption);
        EXPECT_EQ(a->shortcut().toString().toStdString(), items[i].keys) << items[i].name;
    }
}

TEST_F(WindowFixture, MenuBarInItsOrderWithCountersAtTheRight) {
    const QList<QAction*> top = window->menuBar()->actions();
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(top[0]->text(), "&Game");
    EXPECT_EQ(top[1]->text(), "&Options"); // Alt+O opens it from the keyboard
    EXPECT_EQ(top[1]->menu(), nullptr) << "Options acts on its own click";
    EXPECT_EQ(top[2]->text(), "&Help");
    ExpectItems(window->gameMenu, {{"newGameAction", "&New Game", "F2"},
                                   {"playSoundAction", "&Play Sound", "Ctrl+P"},
                                   {"pauseAction", "Pause", "F4"},
                                   {"hintSeparator", "", ""},
                                   {"hintAction", "&Hint", "F3"},
                                   {"highScoresAction", "High Scores", "Ctrl+S"},
                                   {"quitSeparator", "", ""},
                                   {"quitAction", "&Quit", "Ctrl+Q"}});
    ExpectItems(window->helpMenu, {{"howToPlayAction", "&How to play...", "F1"},
                                   {"aboutSeparator", "", ""},
                                   {"aboutAction", "&About...", "Ctrl+A"}});

    QWidget* corner = window->menuBar()->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(corner, nullptr);
    std::vector<std::string> captions;
    for (QLabel* label : corner->findChildren<QLabel*>())
        captions.push_back(label->text().toStdString());
    EXPECT_EQ(captions, (std::vector<std::string>{"Score:", "Score", "Level:", "count",
                                                  "Matches Left:", "mnuMatchCount"}));
    Load();
    EXPECT_TRUE(window->playSoundAction->isChecked());
    EXPECT_FALSE(window->pauseAction->isChecked());
    EXPECT_TRUE(window->pauseAction->isCheckable());
    EXPECT_EQ(window->scoreCounter->text(), "Score") << "until the first tick";

    window->OnClockTick();
    EXPECT_EQ(window->scoreCounter->text(), "0");
    EXPECT_EQ(window->levelCounter->text(), "1");
    EXPECT_EQ(window->matchesCounter->text(), "17");
    TG.GameMode = ModeMarathon;
    TG.MatchesMade = 3;
    TG.Score = 1200000;
    window->OnClockTick();
    EXPECT_EQ(window->scoreCounter->text(), "1200000");
    EXPECT_EQ(window->levelCounter->text(), "Marathon");
    EXPECT_EQ(window->matchesCounter->text(), "3");
}

// The counters change their width as they change; the menus beside them stay
// in the bar (none is pushed into the bar's overflow button), also with a
// larger menu font.
TEST_F(WindowFixture, MenusStayBesideTheCountersAsTheyChange) {
    QFont font = window->menuBar()->font();
    font.setPointSize(11);
    window->menuBar()->setFont(font);
    Load();
    for (double score : {0.0, 120.0, 9999999.0}) {
        TG.Score = score;
        window->OnClockTick();
        QCoreApplication::processEvents();
        const QWidget* overflow = window->menuBar()->findChild<QWidget*>("qt_menubar_ext_button");
        EXPECT_TRUE(!overflow || !overflow->isVisible()) << "score " << score;
        const int counters = window->menuBar()->cornerWidget()->geometry().left();
        for (QAction* item : window->menuBar()->actions()) {
            const QRect place = window->menuBar()->actionGeometry(item);
            EXPECT_FALSE(place.isEmpty()) << item->text().toStdString();
            EXPECT_LE(place.right(), counters) << item->text().toStdString();
        }
    }
}

TEST_F(WindowFixture, PictureAreaIsExactly512By576UnderTheMenuBar) {
    Load();
    EXPECT_EQ(window->windowTitle(), "Sparkfall");
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";

    QWidget* bar = window->menuBar();
    const int top = bar->mapTo(window.get(), QPoint(0, bar->height())).y();
    EXPECT_GT(top, 0);
    EXPECT_EQ(window->pictureArea->size(), QSize(512, 576));
    EXPECT_EQ(window->pictureArea->mapTo(window.get(), QPoint(0, 0)), QPoint(0, top));
    EXPECT_EQ(window->size(), QSize(512, top + 576)) << "the inner area is the picture area";
    EXPECT_TRUE(window->isVisible());
}

// The window's icon is set once the sound comes up, after the first frame,
// from the four icon pictures beside the others.
TEST_F(WindowFixture, TheWindowGetsItsIconFromTheFourIconPictures) {
    for (const int size : {16, 32, 48, 128}) {
        QImage icon(size, size, QImage::Format_ARGB32);
        icon.fill(qRgb(200, 40, 40));
        ASSERT_TRUE(icon.save(
            QString::fromStdString(folder.Str() + "/images/icon" + std::to_string(size) + ".png")));
    }
    Load();
    window->RunOneFrame(); // the sound comes up before the first frame after the load
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    for (const int size : {16, 32, 48, 128}) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

// A frame asks for many separate parts of the picture area at once; one
// paint shows the picture in every one of them.
TEST_F(WindowFixture, OnePaintShowsThePictureInEveryChangedPart) {
    Load();
    const ListedPicture* primary = WindowPicture();
    ASSERT_NE(primary, nullptr);
    const QImage* picture = &primary->Pixels();
    QRegion parts;
    for (const QRect& r : {QRect(0, 0, 8, 8), QRect(64, 0, 16, 8), QRect(200, 100, 40, 24),
                           QRect(8, 300, 8, 200), QRect(496, 560, 16, 16), QRect(300, 104, 24, 8)})
        parts += r;
    ASSERT_GT(parts.rectCount(), 1);
    QImage shown(window->pictureArea->size(), QImage::Format_RGB32);
    shown.fill(qRgb(1, 2, 3));
    window->pictureArea->render(&shown, QPoint(), parts, QWidget::RenderFlags());

    int wrong = 0;
    for (const QRect& r : parts)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                wrong += shown.pixel(x, y) != picture->pixel(x, y);
    EXPECT_EQ(wrong, 0) << "pixels of the changed parts that do not show the picture";
}

// Moved to a screen of twice the density (or the desktop's scale changed),
// the window has the frame on show drawn again at once, from the pictures
// drawn for that density, even while the pause holds the frames; nothing in
// the game moves. Back on an ordinary screen it is drawn as before.
TEST_F(WindowFixture, OnAScreenOfAnotherDensityTheFrameIsDrawnAgainForIt) {
    constexpr QRgb TwiceBoard = qRgb(90, 20, 10);
    const auto save = [&](const char* name, int w, int h, QRgb colour) {
        QImage picture(w, h, QImage::Format_RGB888);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(QString::fromStdString(folder.Picture(name)), "BMP"));
    };
    save("Board@2x.bmp", 1024, 1152, TwiceBoard);
    save("gemsheet1024x512@2x.bmp", 2048, 1024, qRgb(200, 200, 40));
    save("Target@2x.bmp", 768, 128, qRgb(40, 200, 200));
    window->Load();
    ASSERT_TRUE(messages.empty());
    ASSERT_EQ(WindowPicture()->Pixels().width(), 512);
    window->pauseAction->trigger();
    ASSERT_TRUE(TG.Paused);
    const int16_t gemY = TG.Gems[0].YPos;
    const PlayState state = TG.GameState;
    // The status band above the gauge shows the board picture alone.
    const auto boardAt = [](int x, int y) {
        return WindowPicture()->Pixels().pixel(x, y) & 0xffffffu;
    };
    ASSERT_EQ(boardAt(505, 515), ProgramFolder::BoardColour & 0xffffffu);

    window->FollowScreenDensity(2.0);
    ASSERT_EQ(WindowPicture()->Pixels().size(), QSize(1024, 1152));
    for (const auto& [x, y] : {std::pair{1010, 1030}, std::pair{1011, 1031}, std::pair{2, 1040}})
        EXPECT_EQ(boardAt(x, y), TwiceBoard & 0xffffffu) << x << "," << y;
    EXPECT_EQ(TG.Gems[0].YPos, gemY);
    EXPECT_EQ(TG.GameState, state);
    EXPECT_TRUE(messages.empty());

    window->FollowScreenDensity(1.0);
    ASSERT_EQ(WindowPicture()->Pixels().width(), 512);
    EXPECT_EQ(boardAt(505, 515), ProgramFolder::BoardColour & 0xffffffu);
}

TEST_F(WindowFixture, NewGameActsOnlyWhenIdleSelectedOrAtTheLevelEnd) {
    Load();
    for (PlayState state : AllPlayStates) {
        TG.GameState = state;
        TG.Score = 4350;
        TG.Level = 3;
        TG.MatchesMade = 7;
        TG.LevelComplete = state == PlayState::LevelEnd ? true : false;
        const bool shown = ChooseNewGame();
        const bool acts = state == PlayState::Idle || state == PlayState::Selected ||
                          state == PlayState::LevelEnd;
        EXPECT_EQ(shown, acts) << "state " << state;
        EXPECT_EQ(TG.GameState, acts ? PlayState::DropIn : state) << "state " << state;
        EXPECT_EQ(TG.Score, acts ? 0 : 4350) << "state " << state;
        EXPECT_EQ(TG.Level, acts ? 1 : 3) << "state " << state;
        EXPECT_EQ(TG.MatchesMade, acts ? 0 : 7) << "state " << state;
        if (acts) {
            EXPECT_EQ(TG.LevelComplete, false);
        }
    }
}

int FramesRun = 0;

// The start window opens modal over the game; the frames wait until Start,
// and the new game is played in the mode chosen there.
TEST_F(WindowFixture, NewGameHoldsTheFramesUntilStartAndUsesTheChosenMode) {
    Load();
    FramesUntilIdle();
    FramesRun = 0;
    CoreUp.DrawBackground = [] { ++FramesRun; };
    TG.Score = 900;
    window->newGameAction->trigger();
    ASSERT_TRUE(TheStartWindow().IsOpen());
    EXPECT_EQ(TheStartWindow().windowModality(), Qt::ApplicationModal);
    RunEventLoop(200);
    EXPECT_EQ(FramesRun, 0) << "no frame while the start window is open";
    EXPECT_EQ(TG.Score, 900) << "nothing is reset before Start";
    TheStartWindow().modeMarathon->click(); // Marathon
    TheStartWindow().startButton->click();
    EXPECT_FALSE(TheStartWindow().IsOpen());
    EXPECT_EQ(TG.GameMode, ModeMarathon);
    EXPECT_EQ(TG.Level, 18);
    EXPECT_FLOAT_EQ(TG.Clock, 180.0f);
    EXPECT_EQ(TG.Score, 0);
    EXPECT_EQ(TG.GameState, PlayState::DropIn);
    EXPECT_TRUE(RunEventLoopUntil([] { return FramesRun >= 5; }, 30000))
        << "the new board drops in";
    TheStartWindow().modeNormal->click();
}

// A Normal game ends scoring 5000, a score that earns the first place: its
// game-over screen starts at the next frame.
void EndTheGameWithAHighScore() {
    TG.Score = 5000;
    TG.LevelComplete = false;
    TG.ClockRunning = false;
    TG.GameState = PlayState::LevelEnd;
}

// The score check of a game over comes after the screen's half second and
// opens the name entry for a score that earns a place.
TEST_F(WindowFixture, GameOverOpensTheNameEntryAfterTheHalfSecond) {
    Load();
    FramesUntilIdle();
    EndTheGameWithAHighScore();
    window->RunOneFrame();
    world.clock.Advance(0.3);
    window->RunOneFrame();
    EXPECT_FALSE(TheNameEntryWindow().isVisible());
    world.clock.Advance(0.3);
    window->RunOneFrame();
    EXPECT_TRUE(TheNameEntryWindow().isVisible());
    EXPECT_EQ(TG.HighScoreRank, 1);
    EXPECT_EQ(TG.GameState, PlayState::LevelEnd);
    TheNameEntryWindow().hide();
}

int TopLevelsNamed(const char* name) {
    const QWidgetList all = QApplication::topLevelWidgets();
    return static_cast<int>(std::count_if(all.begin(), all.end(),
                                          [name](QWidget* w) { return w->objectName() == name; }));
}

// The game over of a Normal game scoring 5000, run up to the name window.
void PlayGameOver(MainWindow& window, FakeClock& clock) {
    EndTheGameWithAHighScore();
    window.RunOneFrame();
    clock.Advance(0.7);
    window.RunOneFrame();
}

// The score saver's thread has written what was handed to it and the
// window's thread has taken the results.
bool SavesDone() {
    return QTest::qWaitFor([] { return !TheScoreSaver().Busy(); }, 20000);
}

// The name then typed and entered; the score table opens with it once the
// save has finished.
void EnterTheName(const QString& name) {
    TheNameEntryWindow().nameField->setText(name);
    TheNameEntryWindow().okButton->click();
    EXPECT_TRUE(SavesDone());
}

// A high score in play opens the name window; the name entered goes into
// the score table, which opens with it: one window of each kind.
TEST_F(WindowFixture, AHighScoreIsEnteredThroughTheNameWindowIntoTheTable) {
    Load();
    FramesUntilIdle();
    PlayGameOver(*window, world.clock);
    NameEntryWindow& entry = TheNameEntryWindow();
    ASSERT_TRUE(entry.isVisible());
    EnterTheName("Early");
    EXPECT_FALSE(entry.isVisible());
    HighScoresWindow& table = TheHighScoresWindow();
    EXPECT_TRUE(table.isVisible());
    EXPECT_EQ(TopLevelsNamed("NameEntryWindow"), 1);
    EXPECT_EQ(TopLevelsNamed("HighScoresWindow"), 1);
    EXPECT_TRUE(table.Entry[ModeNormal][1]->text().contains("Early"))
        << table.Entry[ModeNormal][1]->text().toStdString();
    table.hide();
}

// An entry made while another copy of the game holds the score lock waits
// for it; when the game quits meanwhile the entry gets one last try, and
// if the lock is still held the player is told the score was not saved
// (a quit by signal says so on the standard error output instead).
struct QuitCase {
    const char* what;
    bool freedBeforeQuit;
    bool mayShowBox;
};

struct QuitWithAWaitingEntry : WindowFixture, testing::WithParamInterface<QuitCase> {};

TEST_P(QuitWithAWaitingEntry, IsSavedOrToldAbout) {
    const QuitCase& c = GetParam();
    Load();
    FramesUntilIdle();
    window->highScoresAction->trigger(); // the first table is written
    TheHighScoresWindow().hide();
    const std::string before = LoadText(NameFilePath(ModeNormal, 1));
    ASSERT_EQ(before, "Vintro Games");
    auto other = std::make_unique<scorestore::FolderLock>(folder.Str());
    ASSERT_TRUE(other->Held());
    PlayGameOver(*window, world.clock);
    ASSERT_TRUE(TheNameEntryWindow().isVisible());
    EnterTheName("Waiting");
    TheHighScoresWindow().hide();
    EXPECT_EQ(LoadText(NameFilePath(ModeNormal, 1)), before) << "written through the lock";
    EXPECT_TRUE(messages.empty()) << "told while the entry may still be saved";

    if (c.freedBeforeQuit) other.reset();
    testing::internal::CaptureStderr();
    SaveHighScoresBeforeQuit(c.mayShowBox);
    const std::string said = testing::internal::GetCapturedStderr();
    other.reset();
    const bool lost = !c.freedBeforeQuit;
    EXPECT_EQ(LoadText(NameFilePath(ModeNormal, 1)), lost ? before : "Waiting");
    const size_t boxes = lost && c.mayShowBox ? 1 : 0;
    EXPECT_EQ(messages.size(), boxes);
    EXPECT_EQ(said.find("could not be saved") != std::string::npos, lost && !c.mayShowBox) << said;
    // Told once: nothing is left waiting, nor written later.
    SaveHighScoresBeforeQuit(true);
    EXPECT_EQ(messages.size(), boxes);
    EXPECT_EQ(LoadText(NameFilePath(ModeNormal, 1)), lost ? before : "Waiting");
}

INSTANTIATE_TEST_SUITE_P(Quit, QuitWithAWaitingEntry,
                         testing::Values(QuitCase{"FreedBeforeTheQuit", true, true},
                                         QuitCase{"StillHeldWhenTheWindowCloses", false, true},
                                         QuitCase{"StillHeldAtAQuitSignal", false, false}),
                         [](const testing::TestParamInfo<QuitCase>& info) {
                             return std::string(info.param.what);
                         });

// A slow disk: every fsync of the process waits this long first. The score
// store flushes each file it writes, so a save then takes many frames.
std::atomic<int> FsyncDelayMs{0};

} // namespace

extern "C" int fsync(int fd) {
    using Real = int (*)(int);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fsync"));
    if (const int ms = FsyncDelayMs.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return real(fd);
}

namespace {

// Ticks of a timer of the window's thread counted while the score saver's
// thread writes: the window answers during the save.
struct TicksDuringSave {
    QTimer timer;
    int ticks = 0;
    TicksDuringSave() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (!TheScoreSaver().WaitUntilIdle(std::chrono::steady_clock::now())) ++ticks;
        });
        timer.start(5);
    }
};

struct SlowDisk : WindowFixture {
    void SetUp() override {
        WindowFixture::SetUp();
        Load();
        FramesUntilIdle();
        window->highScoresAction->trigger(); // the first table is written
        TheHighScoresWindow().hide();
        FsyncDelayMs = 20;
    }
    void TearDown() override {
        FsyncDelayMs = 0;
        EXPECT_TRUE(SavesDone());
        WindowFixture::TearDown();
    }
};

// An entry and a reset on a slow disk: the window's thread goes on
// answering while the files are written, and afterwards the same table and
// messages come as when the save ran on that thread.
TEST_F(SlowDisk, AnEntryKeepsTheWindowAnsweringAndThenShowsTheTable) {
    PlayGameOver(*window, world.clock);
    ASSERT_TRUE(TheNameEntryWindow().isVisible());
    TicksDuringSave answering;
    TheNameEntryWindow().nameField->setText("Slow");
    TheNameEntryWindow().okButton->click();
    EXPECT_TRUE(TheScoreSaver().Busy()) << "the save ran on the window's thread";
    EXPECT_FALSE(TheHighScoresWindow().isVisible()) << "the table opened before the save";
    ASSERT_TRUE(SavesDone());
    EXPECT_GT(answering.ticks, 0);
    EXPECT_TRUE(messages.empty());
    ASSERT_TRUE(TheHighScoresWindow().isVisible());
    EXPECT_TRUE(TheHighScoresWindow().Entry[ModeNormal][1]->text().contains("Slow"));
    EXPECT_EQ(LoadText(NameFilePath(ModeNormal, 1)), "Slow");
    EXPECT_EQ(TG.HighScoreRank, 1);
}

TEST_F(SlowDisk, AResetKeepsTheWindowAnsweringAndTellsTheSameMessages) {
    std::ofstream(NameFilePath(ModeFrantic, 3), std::ios::binary) << "Kept\r\n";
    // The reset's one failure: a score file that is a folder.
    std::filesystem::remove(ScoreFilePath(ModeRelaxed, 5));
    std::filesystem::create_directory(ScoreFilePath(ModeRelaxed, 5));
    for (const bool fails : {true, false}) {
        if (!fails) std::filesystem::remove(ScoreFilePath(ModeRelaxed, 5));
        messages.clear();
        platform::SetMessageHandler([this](const platform::MessageRequest& r) {
            messages.push_back(r);
            return platform::MsgAnswer::Yes;
        });
        window->optionsAction->trigger();
        TicksDuringSave answering;
        TheOptionsWindow().resetScoresButton->click();
        EXPECT_TRUE(TheScoreSaver().Busy()) << "the reset ran on the window's thread";
        ASSERT_TRUE(SavesDone());
        if (!fails) { // a refused reset writes nothing
            EXPECT_GT(answering.ticks, 0);
        }
        ASSERT_EQ(messages.size(), fails ? 2u : 1u);
        EXPECT_EQ(messages[0].text, "Are you sure you want to reset your high scores?");
        if (fails) {
            EXPECT_NE(messages[1].text.find("could not be reset"), std::string::npos)
                << messages[1].text;
        }
        EXPECT_EQ(LoadText(NameFilePath(ModeFrantic, 3)), fails ? "Kept" : "Vintro Games");
        TheOptionsWindow().hide();
    }
}

// A quit while an entry is being written waits for it, bounded: Quit (the
// close box) waits long enough for a slow disk and the entry is saved; a
// quit signal does not wait for a stuck one past its bound, says once on
// the standard error output that the scores may not have been saved, and
// opens nothing. The save left running counts wholly or not at all.
struct QuitDuringASave : SlowDisk, testing::WithParamInterface<bool> {};

TEST_P(QuitDuringASave, WaitsForItWithinItsBound) {
    const bool bySignal = GetParam();
    // A stuck disk for the signal: the save takes many times its bound.
    FsyncDelayMs = bySignal ? 400 : 20;
    PlayGameOver(*window, world.clock);
    ASSERT_TRUE(TheNameEntryWindow().isVisible());
    TheNameEntryWindow().nameField->setText("Quitting");
    TheNameEntryWindow().okButton->click();
    ASSERT_TRUE(TheScoreSaver().Busy());
    testing::internal::CaptureStderr();
    SaveHighScoresBeforeQuit(!bySignal);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(TheScoreSaver().WaitUntilIdle(std::chrono::steady_clock::now()), !bySignal)
        << "the quit did not wait, or waited past its bound";
    EXPECT_TRUE(messages.empty());
    const size_t told = said.find("may not have been saved");
    EXPECT_EQ(told != std::string::npos, bySignal) << said;
    if (told != std::string::npos) {
        EXPECT_EQ(said.find("may not have been saved", told + 1), std::string::npos) << said;
    }

    FsyncDelayMs = 0;
    ASSERT_TRUE(SavesDone());
    EXPECT_FALSE(TheHighScoresWindow().isVisible()) << "a window opened during the quit";
    EXPECT_TRUE(messages.empty()) << "told again after the quit";
    // The table is old or new as a whole: name and score go together.
    ReadScoreTable(ModeNormal);
    const std::string name = LoadText(NameFilePath(ModeNormal, 1));
    if (bySignal) {
        EXPECT_TRUE((name == "Quitting" && NormalScores[1] == 5000) ||
                    (name == "Vintro Games" && NormalScores[1] == 100))
            << name << " " << NormalScores[1];
    } else {
        EXPECT_EQ(name, "Quitting");
    }
}

INSTANTIATE_TEST_SUITE_P(Quit, QuitDuringASave, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "BySignal" : "ByTheWindow");
                         });

// Start-up in a program folder without score files writes the default
// table, which the high score window shows in all 40 rows, and a first high
// score moves those entries down: no file ever holds the text shown for a
// missing file. A folder holding any score file is left as it is.
TEST_F(WindowFixture, StartUpWritesTheFirstTableOnlyIntoAFolderWithoutOne) {
    const auto scoreFiles = [](const std::string& dir) {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().extension() == ".qvx") {
                std::ifstream in(entry.path(), std::ios::binary);
                files[entry.path().filename().string()] =
                    std::string(std::istreambuf_iterator<char>(in), {});
            }
        return files;
    };
    Load();
    window->highScoresAction->trigger(); // the table is written before any handler runs
    ASSERT_EQ(scoreFiles(folder.Str()).size(), 80u);
    HighScoresWindow& table = TheHighScoresWindow();
    for (int mode = 0; mode < 4; ++mode)
        for (int rank = 1; rank <= 10; ++rank)
            EXPECT_EQ(table.Entry[mode][rank]->text().toStdString(),
                      (rank < 10 ? " " : "") + std::to_string(rank) + " -- Vintro Games -- 100");
    table.hide();

    TG.GameMode = ModeFrantic;
    TG.Score = 5000;
    CheckHighScore();
    ASSERT_TRUE(TheNameEntryWindow().isVisible());
    TheNameEntryWindow().okButton->click();
    ASSERT_TRUE(SavesDone());
    const auto files = scoreFiles(folder.Str());
    EXPECT_EQ(files.at("scorenamefr2.qvx"), "Vintro Games\r\n");
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(bytes.find("missing"), std::string::npos) << name;
    TheHighScoresWindow().hide();

    // Another program folder, holding one damaged name file only.
    ProgramFolder damaged;
    { std::ofstream(damaged.Str() + "/scorenamere4.qvx", std::ios::binary) << "\xff\xfe\x00"; }
    const auto before = scoreFiles(damaged.Str());
    window.reset();
    TG.AppPath = damaged.Str();
    window = std::make_unique<MainWindow>();
    Load();
    window->RunOneFrame(); // the start-up has finished
    EXPECT_EQ(scoreFiles(damaged.Str()), before);
}

// The settings of the last run come back at start-up: the mode selected in
// the start window, the music volume and Play Sound; Play Sound and Start
// are remembered for the next run.
TEST_F(WindowFixture, StartUpRestoresTheRememberedSettings) {
    std::filesystem::create_directories(folder.Str() + "/config/sparkfall");
    std::ofstream(folder.Str() + "/config/sparkfall/sparkfall.conf")
        << "[sound]\nmusicSlider=20\neffects=true\nplaySound=false\n[game]\nmode=Frantic\n";
    bool started = false;
    wiring::ShowStartWindowAtProgramStart([&](bool) { started = true; });
    EXPECT_EQ(TheStartWindow().SelectedMode(), ModeFrantic);
    TheStartWindow().modeMarathon->click(); // Marathon
    TheStartWindow().startButton->click();
    ASSERT_TRUE(started);
    Load();
    window->RunOneFrame(); // sound is set up before the first frame after the load
    EXPECT_EQ(G.GameMode, ModeMarathon);
    EXPECT_EQ(G.MusicVolume, -100.0);
    EXPECT_FALSE(G.SoundOn);
    EXPECT_FALSE(window->playSoundAction->isChecked());
    EXPECT_EQ(TheOptionsWindow().musicSlider->value(), 20);

    window->playSoundAction->trigger();
    EXPECT_TRUE(G.SoundOn);
    std::ifstream in(folder.Str() + "/config/sparkfall/sparkfall.conf");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("playSound=true"), std::string::npos) << text;
    EXPECT_NE(text.find("mode=Marathon"), std::string::npos) << text;
}

// High Scores, Options, How to play and About open their windows without
// waiting; the game goes on meanwhile.
TEST_F(WindowFixture, SideWindowsOpenFromTheMenusWithoutWaiting) {
    Load();
    struct Case {
        QAction* item;
        std::function<QWidget*()> window;
    } cases[] = {
        {window->highScoresAction, [] { return &TheHighScoresWindow(); }},
        {window->optionsAction, [] { return &TheOptionsWindow(); }},
        {window->howToPlayAction, [] { return &TheHowToPlayWindow(); }},
        {window->aboutAction, [] { return static_cast<QWidget*>(TheAboutWindow()); }},
    };
    for (const Case& c : cases) {
        c.item->trigger();
        QWidget* opened = c.window();
        ASSERT_NE(opened, nullptr) << c.item->objectName().toStdString();
        EXPECT_TRUE(opened->isVisible()) << c.item->objectName().toStdString();
        EXPECT_EQ(opened->windowModality(), Qt::NonModal) << c.item->objectName().toStdString();
        const int16_t dropFrame = TG.DropFrame;
        window->RunOneFrame();
        EXPECT_NE(TG.DropFrame, dropFrame) << "the frames go on";
        opened->hide();
    }
}

// Reset Scores in the options window: the question, then the reset (Yes) or
// the "Whew" answer (No, nothing written); the options window is the active
// one again afterwards, so that keys go on reaching it.
TEST_F(WindowFixture, ResetScoresAsksThenResetsOrSaysWhew) {
    Load();
    window->highScoresAction->trigger(); // the first table is written
    TheHighScoresWindow().hide();
    for (const platform::MsgAnswer answer : {platform::MsgAnswer::No, platform::MsgAnswer::Yes}) {
        messages.clear();
        std::ofstream(NameFilePath(ModeFrantic, 3), std::ios::binary) << "Kept\r\n";
        platform::SetMessageHandler([this, answer](const platform::MessageRequest& r) {
            messages.push_back(r);
            return r.buttons == platform::MsgButtons::YesNo ? answer : platform::MsgAnswer::Ok;
        });
        window->optionsAction->trigger();
        window->activateWindow(); // as a message box closing leaves it
        TheOptionsWindow().resetScoresButton->click();
        ASSERT_TRUE(SavesDone());
        const bool yes = answer == platform::MsgAnswer::Yes;
        ASSERT_EQ(messages.size(), yes ? 1u : 2u);
        EXPECT_EQ(messages[0].title, "Reset Scores");
        EXPECT_EQ(messages[0].text, "Are you sure you want to reset your high scores?");
        EXPECT_EQ(messages[0].buttons, platform::MsgButtons::YesNo);
        if (!yes) {
            EXPECT_EQ(messages[1].title, "Glintwick");
            EXPECT_EQ(messages[1].text, "Whew.  That was close.  I didn't reset the scores.");
            EXPECT_EQ(messages[1].buttons, platform::MsgButtons::Ok);
        }
        EXPECT_EQ(LoadText(NameFilePath(ModeFrantic, 3)), yes ? "Vintro Games" : "Kept");
        EXPECT_TRUE(QTest::qWaitFor([] { return TheOptionsWindow().isActiveWindow(); }, 5000))
            << "the options window is not active again";
        TheOptionsWindow().hide();
    }
}

// The real question box: Enter (its default button) and Escape both answer
// No, and the "Whew" box follows; nothing is reset.
TEST_F(WindowFixture, ResetQuestionAnswersNoToEnterAndEscape) {
    Load();
    window->highScoresAction->trigger();
    TheHighScoresWindow().hide();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        std::ofstream(NameFilePath(ModeFrantic, 3), std::ios::binary) << "Kept\r\n";
        platform::SetMessageHandler({}); // the real boxes
        std::vector<std::string> seen;
        QTimer press;
        QObject::connect(&press, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || (!seen.empty() && seen.back() == box->text().toStdString())) return;
            seen.push_back(box->text().toStdString());
            QTest::keyClick(box, seen.size() == 1 ? key : Qt::Key_Return);
        });
        press.start(10);
        window->optionsAction->trigger();
        TheOptionsWindow().resetScoresButton->click();
        press.stop();
        const std::vector<std::string> expected = {
            "Are you sure you want to reset your high scores?",
            "Whew.  That was close.  I didn't reset the scores."};
        EXPECT_EQ(seen, expected) << key;
        EXPECT_EQ(LoadText(NameFilePath(ModeFrantic, 3)), "Kept") << key;
        TheOptionsWindow().hide();
    }
}

// While the pause holds the frame, a press on the board still selects a
// gem; the selection shows when play goes on.
TEST_F(WindowFixture, BoardPressesWorkWhilePaused) {
    Load();
    FramesUntilIdle();
    window->pauseAction->trigger();
    window->OnClockTick();
    ASSERT_EQ(TG.PauseHeld, true);
    QTest::mouseClick(window->pictureArea, Qt::LeftButton, {}, QPoint(300, 40));
    EXPECT_EQ(TG.GameState, PlayState::Selected);
    EXPECT_EQ(TG.FirstGem, TG.Board[4][0].GemIndex);
    const int16_t spin = TG.Gems[TG.FirstGem].RotFrame;
    window->RunOneFrame();
    EXPECT_EQ(TG.Gems[TG.FirstGem].RotFrame, spin) << "nothing moves while paused";
    window->pauseAction->trigger();
    window->RunOneFrame();
    EXPECT_NE(TG.Gems[TG.FirstGem].RotFrame, spin) << "the selected gem spins once play goes on";
}

TEST_F(WindowFixture, NewGameEndsAPause) {
    Load();
    FramesUntilIdle();
    window->pauseAction->trigger();
    window->OnClockTick();
    ASSERT_EQ(TG.PauseHeld, true);
    ASSERT_TRUE(window->pauseAction->isChecked());
    ASSERT_TRUE(ChooseNewGame());
    EXPECT_EQ(TG.Paused, false);
    EXPECT_EQ(TG.PauseHeld, false);
    EXPECT_FALSE(window->pauseAction->isChecked());
    window->RunOneFrame();
    EXPECT_EQ(TG.DropFrame, 1) << "the new board runs";
}

TEST_F(WindowFixture, PlaySoundAndPauseKeepFlagAndCheckMarkTogether) {
    Load();
    window->playSoundAction->trigger();
    EXPECT_EQ(TG.SoundOn, false);
    EXPECT_FALSE(window->playSoundAction->isChecked());
    window->playSoundAction->trigger();
    EXPECT_EQ(TG.SoundOn, true);
    EXPECT_TRUE(window->playSoundAction->isChecked());

    for (bool expected : {true, false, true}) {
        window->pauseAction->trigger();
        EXPECT_EQ(TG.Paused, expected);
        EXPECT_EQ(window->pauseAction->isChecked(), expected != false);
    }
}

TEST_F(WindowFixture, PressAndClickReachTheBoardInPictureCoordinates) {
    Load();
    FramesUntilIdle();
    TG.BoardClicked = false;
    QTest::mousePress(window->pictureArea, Qt::LeftButton, {}, QPoint(100, 200));
    EXPECT_EQ(TG.GameState, PlayState::Selected);
    EXPECT_EQ(TG.FirstGem, TG.Board[1][3].GemIndex) << "column 1, row 3";
    EXPECT_EQ(TG.MouseIsDown, true);
    QTest::mouseRelease(window->pictureArea, Qt::LeftButton, {}, QPoint(100, 200));
    EXPECT_EQ(TG.MouseIsDown, false);
    EXPECT_EQ(TG.BoardClicked, true);

    TG.BoardClicked = false;
    QTest::mouseClick(window->pictureArea, Qt::RightButton, {}, QPoint(100, 200));
    EXPECT_EQ(TG.GameState, PlayState::Idle)
        << "any button: a press on the selected gem deselects it";
    EXPECT_EQ(TG.BoardClicked, true);
}

// The keys on the board: the first arrow shows the cursor, arrows stop at
// the edge, Space and Enter press the gem under the cursor like clicks, a
// mouse press hides the cursor, and Hint moves it to the hinted gem.
TEST_F(WindowFixture, KeysPlayTheBoardLikeClicks) {
    Load();
    FramesUntilIdle();
    TG.CursorX = TG.CursorY = 3;
    TG.CursorShown = false;
    QWidget* board = window->pictureArea;
    EXPECT_EQ(board->focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(board, Qt::Key_Up);
    ASSERT_TRUE(G.CursorShown);
    for (int i = 0; i < 6; ++i) QTest::keyClick(board, Qt::Key_Left);
    EXPECT_EQ(G.CursorX, 0) << "stops at the left edge";
    EXPECT_EQ(G.CursorY, 3);

    QTest::keyClick(board, Qt::Key_Space);
    EXPECT_EQ(G.GameState, PlayState::Selected);
    EXPECT_EQ(G.FirstGem, G.Board[0][3].GemIndex);
    QTest::keyClick(board, Qt::Key_Space);
    EXPECT_EQ(G.GameState, PlayState::Idle) << "the second press on the same gem deselects it";

    QTest::keyClick(board, Qt::Key_Return);
    QTest::keyClick(board, Qt::Key_Down);
    QTest::keyClick(board, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(G.GameState, PlayState::Swapping);
    EXPECT_EQ(G.FirstGem, G.Board[0][3].GemIndex);
    EXPECT_EQ(G.SecondGem, G.Board[0][4].GemIndex);
    for (int i = 0; i < 200 && G.GameState != PlayState::Idle; ++i) window->RunOneFrame();
    ASSERT_EQ(G.GameState, PlayState::Idle) << "the swap ends (sliding back when it makes no run)";

    QTest::mousePress(board, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_FALSE(G.CursorShown) << "a mouse press hides the cursor";
    QTest::mouseRelease(board, Qt::LeftButton, {}, QPoint(300, 300));
    window->hintAction->trigger(); // a new board always holds a move
    ASSERT_EQ(G.GameState, PlayState::Selected);
    EXPECT_TRUE(G.CursorShown);
    EXPECT_EQ(G.Board[G.CursorX][G.CursorY].GemIndex, G.FirstGem);
}

// The counters in the menu bar show their whole captions, at the platform's
// default font and at a larger desktop font, with the largest numbers a
// game is likely to reach.
TEST_F(WindowFixture, EveryCaptionOfTheMainWindowShowsWhole) {
    Load();
    const QFont saved = QApplication::font();
    for (int points : {0, 11}) {
        if (points > 0) {
            QFont font = saved;
            font.setPointSize(points);
            QApplication::setFont(font);
        }
        TG.Score = 98765432;
        TG.Level = 99;
        window->OnClockTick();
        QCoreApplication::processEvents();
        const auto faults = CaptionsThatDoNotFit(window.get());
        EXPECT_TRUE(faults.empty()) << points << " pt:\n" << Describe(faults);
    }
    QApplication::setFont(saved);
}

TEST_F(WindowFixture, HintActsOnlyWhenIdleOrSelected) {
    Load();
    FramesUntilIdle();
    for (PlayState state : AllPlayStates) {
        TG.GameState = state;
        TG.SelectCount = 0;
        window->hintAction->trigger();
        const bool acts = state == PlayState::Idle || state == PlayState::Selected;
        EXPECT_EQ(TG.GameState, acts ? PlayState::Selected : state) << "state " << state;
        EXPECT_EQ(TG.SelectCount, acts ? 1 : 0) << "state " << state;
    }
}

struct FailingEffects : platform::IEffectPlayer {
    void Play(int16_t) override { throw std::runtime_error("The sound device went away."); }
};

TEST_F(WindowFixture, AnErrorInAMouseHandlerStopsPlayWithoutEndingTheProgram) {
    Load();
    FramesUntilIdle();
    FailingEffects effects;
    Svc.Effects = &effects;
    QTest::mousePress(window->pictureArea, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(window->PlayStopped());
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Some error has occurred!\nThe sound device went away.");
    Svc.Effects = &world.effects;
}

TEST_F(WindowFixture, AnErrorInAFrameStopsPlayAndIsShown) {
    Load();
    CoreUp.DrawBoard = [] { throw std::runtime_error("The back buffer was never created."); };
    window->RunOneFrame();
    EXPECT_TRUE(window->PlayStopped());
    EXPECT_FALSE(window->clockTimer->isActive());
    QCoreApplication::processEvents(); // the message comes once the frame has unwound
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "This is uncalled-for!");
    EXPECT_EQ(messages[0].text, "Some error has occurred!\nThe back buffer was never created.");
    EXPECT_EQ(messages[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_TRUE(window->isVisible()) << "the window stays open";
    EXPECT_EQ(RunEventLoop(100), 99) << "and nothing more happens until it is closed";
    EXPECT_EQ(messages.size(), 1u);
}

// A missing picture: the drawing set-up reports it and skips the rest, the
// first frame that needs the picture stops play with the window's message,
// and the window stays open.
TEST_F(WindowFixture, AMissingPictureStopsPlayAtTheFirstFrameWithoutACrash) {
    folder.Remove("images/gemsheet1024x512.bmp");
    window->Load();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "This is uncalled-for!-------");
    EXPECT_EQ(messages[0].text.rfind("Unexpected error has occurred.\n", 0), 0u)
        << messages[0].text;
    EXPECT_NE(messages[0].text.find("gemsheet1024x512.bmp"), std::string::npos);
    EXPECT_EQ(messages[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(messages[0].buttons, platform::MsgButtons::Ok);
    for (int i = 0; i < 3 && !window->PlayStopped(); ++i) window->RunOneFrame();
    EXPECT_TRUE(window->PlayStopped());
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].title, "This is uncalled-for!");
    EXPECT_EQ(messages[1].text.rfind("Some error has occurred!\n", 0), 0u) << messages[1].text;
    EXPECT_TRUE(window->isVisible());
}

int MusicPolls = 0;

// Minimised with the clock running, the clock holds and nothing moves: no
// frame timer runs then, the clock tick alone looks after the music, and
// looking back at the game brings the frames back at once.
TEST_F(WindowFixture, MinimisedWithTheClockHeldOnlyTheClockTickRuns) {
    Load();
    FramesUntilIdle();
    ASSERT_TRUE(TG.ClockRunning);
    FramesRun = 0;
    MusicPolls = 0;
    CoreUp.DrawBackground = [] { ++FramesRun; };
    CoreUp.MusicPoll = [] { ++MusicPolls; };
    ASSERT_TRUE(RunEventLoopUntil([] { return FramesRun > 0; }, 10000)) << "no frames at all";
    window->showMinimized();
    ASSERT_TRUE(TG.LookingAway);
    ASSERT_TRUE(RunEventLoopUntil([this] { return !window->FramesArmed(); }, 10000))
        << "frames kept running while held";
    EXPECT_TRUE(TG.PauseHeld);
    FramesRun = 0;
    MusicPolls = 0;
    ASSERT_TRUE(RunEventLoopUntil([] { return MusicPolls >= 3; }, 10000))
        << "the music is not looked after while minimised";
    EXPECT_FALSE(window->FramesArmed());
    EXPECT_EQ(FramesRun, 0);
    window->showNormal();
    EXPECT_FALSE(TG.LookingAway);
    EXPECT_TRUE(window->FramesArmed()) << "the frames did not come back with the player";
    window->hide();
}

std::vector<double> FrameStarts;

// The frame timer's pacing reads the injected clock: a timer that fires
// early runs no frame, a late one runs its frame at once. Loading has run
// the first frame.
TEST_F(WindowFixture, FramesBeginNoEarlierThan21MsApartOnTheGameClock) {
    const double start = world.clock.seconds;
    Load();
    FrameStarts.clear();
    CoreUp.DrawBackground = [] { FrameStarts.push_back(Svc.Clock->Seconds()); };
    const double after[] = {0.0200, 0.0011, 0.0211, 0.0500, 0.0005, 0.0200};
    for (double a : after) {
        world.clock.seconds += a;
        window->OnFrameTimer();
    }
    ASSERT_EQ(FrameStarts.size(), 3u);
    EXPECT_DOUBLE_EQ(FrameStarts[0], start + 0.0211);
    EXPECT_DOUBLE_EQ(FrameStarts[1], start + 0.0422);
    EXPECT_DOUBLE_EQ(FrameStarts[2], start + 0.0922);
}

// A hidden side window gives back its window-system window (and with it the
// backing store of its pixels); shown again it is made anew and keeps its
// contents. The main window and pop-up menus are left alone.
TEST(HiddenWindows, AreReleasedAndComeBackWithTheirState) {
    App();
    QWidget main;
    std::unique_ptr<QObject> watch(ReleaseHiddenWindowStores(&main));
    QWidget side;
    auto* name = new QLineEdit(&side);
    side.resize(300, 200);
    side.show();
    name->setText("Soak");
    main.show();
    ASSERT_TRUE(side.testAttribute(Qt::WA_WState_Created));

    side.hide();
    main.hide();
    QMenu menu;
    menu.addAction("item");
    menu.popup(QPoint(10, 10));
    menu.hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !side.testAttribute(Qt::WA_WState_Created); }, 20000))
        << "the hidden side window keeps its window";
    EXPECT_TRUE(main.testAttribute(Qt::WA_WState_Created)) << "the main window is kept";
    EXPECT_TRUE(menu.testAttribute(Qt::WA_WState_Created)) << "pop-ups are kept";

    side.show();
    EXPECT_TRUE(side.isVisible());
    EXPECT_TRUE(side.testAttribute(Qt::WA_WState_Created));
    EXPECT_EQ(side.size(), QSize(300, 200));
    EXPECT_EQ(name->text(), "Soak");
    side.hide();
}

// A hidden window is not released while a modal message is up: the message
// runs an event loop nested inside the handler that showed it, and Qt may
// still hold the window's QWindow up the stack (it activates a window, the
// main window's attention handler shows the no-sound message, and Qt goes on
// with that window once the message is answered). The release comes once the
// message is gone.
TEST(HiddenWindows, AreNotReleasedWhileAModalMessageIsUp) {
    App();
    QWidget main;
    std::unique_ptr<QObject> watch(ReleaseHiddenWindowStores(&main));
    QWidget side;
    side.show();
    ASSERT_TRUE(side.windowHandle());
    const QPointer<QWindow> held = side.windowHandle();
    bool keptWhileUp = false;
    QEventLoop outer;
    QTimer::singleShot(0, &side, [&] { side.hide(); });
    QTimer::singleShot(0, &main, [&] {
        QDialog message;
        message.setModal(true);
        // Up long enough for a release made by a timer or a posted call to
        // come; answered early if the window goes.
        QTimer spin;
        int turns = 0;
        QObject::connect(&spin, &QTimer::timeout, &message, [&] {
            if (!held || ++turns >= 50) message.accept();
        });
        spin.start(5);
        message.exec();
        keptWhileUp = !held.isNull();
        outer.quit();
    });
    QTimer::singleShot(30000, &outer, &QEventLoop::quit); // a bound, not a wait
    outer.exec();
    EXPECT_TRUE(keptWhileUp) << "the window was deleted while the message was up";
    EXPECT_TRUE(QTest::qWaitFor([&] { return held.isNull(); }, 20000))
        << "the hidden window is released once the message is gone";
    EXPECT_FALSE(side.testAttribute(Qt::WA_WState_Created));
}

// The same for every side window of the game, whatever kind of top-level
// window it is made as (the score table, shown after every name entry,
// kept its 1.1 MB store while hidden when tool windows were left out).
TEST_F(WindowFixture, EverySideWindowGivesBackItsWindowOnceHidden) {
    Load();
    std::unique_ptr<QObject> watch(ReleaseHiddenWindowStores(window.get()));
    const std::pair<const char*, QWidget*> sides[] = {
        {"start", &TheStartWindow()},
        {"name entry", &TheNameEntryWindow()},
        {"high scores", &TheHighScoresWindow()},
        {"options", &TheOptionsWindow()},
        {"how to play", &TheHowToPlayWindow()},
    };
    for (const auto& [name, side] : sides) {
        side->show();
        ASSERT_TRUE(side->testAttribute(Qt::WA_WState_Created)) << name;
        side->hide();
        EXPECT_TRUE(QTest::qWaitFor(
            [side = side] { return !side->testAttribute(Qt::WA_WState_Created); }, 20000))
            << "the hidden " << name << " window keeps its window";
    }
    EXPECT_TRUE(window->testAttribute(Qt::WA_WState_Created)) << "the main window is kept";
}

TEST_F(WindowFixture, QuitClosesTheWindowAndEndsTheLoopWithStatus0) {
    Load();
    QTimer::singleShot(50, window.get(), [this] { window->quitAction->trigger(); });
    EXPECT_EQ(RunEventLoop(30000), 0);
    EXPECT_EQ(TG.QuitRequested, true);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(WindowPicture(), nullptr) << "the drawing objects are released";
    EXPECT_EQ(Svc.Effects, nullptr) << "and the sound effects";
    const int16_t dropFrame = TG.DropFrame;
    EXPECT_EQ(RunEventLoop(100), 99);
    EXPECT_EQ(TG.DropFrame, dropFrame) << "no frame runs after closing";
}

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Bytes of heap in use. Under AddressSanitizer freed memory is held back for
// a while, so the resident size grows with any churn; its own count of live
// allocations is exact.
size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

const void* FrameAddress = nullptr;
bool Nested = false;
bool InNewGame = false;
bool DrivenFrame = false;

// New Game restarts play on a new board without running the frame inside
// itself: the frames of every game begin at the same stack depth, and a
// thousand games leave the memory as it was.
TEST_F(WindowFixture, AThousandNewGamesLeaveStackAndMemoryUnchanged) {
    Load();
    FrameAddress = nullptr;
    Nested = false;
    CoreUp.DrawBackground = [] {
        const void* here = __builtin_frame_address(0);
        if (InNewGame) Nested = true;
        if (!DrivenFrame) return; // a frame of the event loop between games
        if (!FrameAddress) FrameAddress = here;
        if (here != FrameAddress) Nested = true;
    };
    long residentBefore = 0;
    size_t heapBefore = 0;
    for (int game = 0; game < 1000; ++game) {
        if (game == 100) {
            residentBefore = ResidentKiB();
            heapBefore = HeapInUse();
        }
        DrivenFrame = true;
        FramesUntilIdle();
        DrivenFrame = false;
        InNewGame = true;
        ASSERT_TRUE(ChooseNewGame());
        InNewGame = false;
        QCoreApplication::processEvents(); // the event loop turns between games, as in play
        ASSERT_EQ(TG.GameState, PlayState::DropIn);
    }
    const size_t heapAfter = HeapInUse();
    EXPECT_FALSE(Nested);
    EXPECT_LT(static_cast<long>(heapAfter) - static_cast<long>(heapBefore), 64 * 1024)
        << "bytes of heap grown over 900 games";
    std::printf("heap in use: %zu bytes after 100 games, %zu after 1000; resident %ld -> %ld KiB\n",
                heapBefore, heapAfter, residentBefore, ResidentKiB());
}

TEST(NoDisplay, TheProgramSaysSoAndEndsWithStatus1) {
    const char* dir = std::getenv("SPARKFALL_PROGRAM_DIR");
    ASSERT_NE(dir, nullptr);
    const std::string command =
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '") + dir +
        "/sparkfall' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal: " << output;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(output.find("display"), std::string::npos) << output;
}

} // namespace
