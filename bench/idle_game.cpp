// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The game on an idle board for the CPU benchmark: the real main window,
// loaded as the Start button loads it (Normal mode), with the frame's steps
// wrapped to note when each frame begins and how long each step takes.
// Usage: idle_game <seconds> <warm-up seconds> [play|quiet|minimised|startwindow]
// With "startwindow" it starts as the program does: the start window first,
// and Start is chosen as soon as its picture is painted; it prints when the
// start window was shown and how long the board took to show after Start.
// With "play" a simple player makes a move whenever the board is idle (the
// hinted gem and the neighbour that completes its run), continues after a
// won level and starts a new game after a lost one, so the measurement
// covers swaps, clears, falls, cascades and the end-of-board animation.
#include "app/Languages.h"
#include "app/MainWindow.h"
#include "app/Wiring.h"
#include "audio/MusicPlayer.h"
#include "bench/FrameLog.h"
#include "bench/LaunchTime.h"
#include "core/BoardSetup.h"
#include "core/Frame.h"
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "mechanics/MatchingAndScoring.h"
#include "mechanics/PointerInput.h"
#include "platform/SoundLevels.h"
#include "render/BackBuffer.h"
#include "windows/SideWindowSupport.h"
#include "windows/StartWindow.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

namespace {

FrameLog Log;

// One frame step with its own time kept.
struct Step {
    const char* name;
    std::function<void()>* hook;
    std::function<void()> game = nullptr;
    double micros = 0;
    long calls = 0;
};
Step Steps[] = {{"DrawBackground", &CoreUp.DrawBackground},
                {"MusicPoll", &CoreUp.MusicPoll},
                {"DrawBoard", &CoreUp.DrawBoard},
                {"DrawStatus", &CoreUp.DrawStatus},
                {"PresentFrame", &CoreUp.PresentFrame}};

template <size_t I> void Timed() {
    using namespace std::chrono;
    if (I == 0) Log.Mark();
    const auto start = steady_clock::now();
    Steps[I].game();
    if (start >= Log.from) {
        Steps[I].micros += duration<double, std::micro>(steady_clock::now() - start).count();
        ++Steps[I].calls;
    }
}

template <size_t... I> void WrapSteps(std::index_sequence<I...>) {
    ((Steps[I].game = *Steps[I].hook, *Steps[I].hook = Timed<I>), ...);
}

// Swaps the types of two cells of the board and back.
void SwapTypes(int ax, int ay, int bx, int by) {
    std::swap(TG.Board[ax][ay].GemType, TG.Board[bx][by].GemType);
}

// One move through the board's own mouse handlers: the hint selects a gem,
// then a press on the neighbour whose swap makes a run.
void PlayOneMove() {
    if (TG.GameState == PlayState::LevelEnd) {
        if (TG.LevelComplete) {
            BoardClick();
        } else {
            NewGameReset();
            NewBoard();
            RestartFrameLoop();
        }
        return;
    }
    if (TG.GameState != PlayState::Idle) return;
    MenuHintClick();
    if (TG.GameState != PlayState::Selected) return;
    const Gem& g = TG.Gems[TG.FirstGem];
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& d : steps) {
        const int x = g.XCoord + d[0], y = g.YCoord + d[1];
        if (x < 0 || x > 7 || y < 0 || y > 7) continue;
        SwapTypes(g.XCoord, g.YCoord, x, y);
        const bool run = MatchExists();
        SwapTypes(g.XCoord, g.YCoord, x, y);
        if (!run) continue;
        BoardMouseDown(static_cast<float>(64 * x + 32), static_cast<float>(64 * y + 32));
        BoardMouseUp();
        return;
    }
}

const auto ProcessStart = std::chrono::steady_clock::now();

double MsSinceStart(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t - ProcessStart).count();
}

// Notes when the picture area is first painted with the board on it (or,
// without `needsBoard`, when the watched widget is first painted at all).
struct FirstPaint : QObject {
    explicit FirstPaint(bool board = true) : needsBoard(board) {}
    bool needsBoard;
    std::chrono::steady_clock::time_point at{};
    std::function<void()> then;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && at == decltype(at){} &&
            (!needsBoard || WindowPicture())) {
            at = std::chrono::steady_clock::now();
            if (then) QTimer::singleShot(0, then);
        }
        return QObject::eventFilter(watched, event);
    }
};

bool Noted(std::chrono::steady_clock::time_point t) {
    return t != std::chrono::steady_clock::time_point{};
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The player's language as the game sets it up: its catalogs, Qt's own
    // and the pictures with words, so that a run under another language
    // costs what it costs the game.
    languages::Load();
    SetPictureLanguage(QString::fromStdString(languages::Chosen()));
    const double seconds = argc > 1 ? std::atof(argv[1]) : 12.0;
    const double warmUp = argc > 2 ? std::atof(argv[2]) : 2.0;
    const std::string mode = argc > 3 ? argv[3] : "idle";
    MainWindow window;
    FirstPaint firstPaint;
    window.pictureArea->installEventFilter(&firstPaint);
    FirstPaint startWindowPaint(false);
    std::chrono::steady_clock::time_point startChosen{};
    if (mode == "startwindow") {
        wiring::ShowStartWindowAtProgramStart([&window, &startChosen](bool) {
            startChosen = std::chrono::steady_clock::now();
            window.Load();
        });
        TheStartWindow().welcomePicture->installEventFilter(&startWindowPaint);
        startWindowPaint.then = [] { TheStartWindow().StartWith(TheStartWindow().SelectedMode()); };
    } else {
        window.Load();
        WrapSteps(std::make_index_sequence<std::size(Steps)>());
    }
    Log.from = std::chrono::steady_clock::now() +
               std::chrono::milliseconds(static_cast<int>(warmUp * 1000));
    QTimer player;
    if (mode == "play") {
        QObject::connect(&player, &QTimer::timeout, &PlayOneMove);
        player.start(150);
    }
    // "quiet": the music slider at the bottom, as a player who wants no
    // music leaves it, so no sound at all plays on the idle board.
    if (mode == "quiet")
        QTimer::singleShot(static_cast<int>(warmUp * 500), &window, [] {
            SetMusicVolume(platform::SilentDb);
            if (Music) Music->BackgroundVolume(G.MusicVolume);
        });
    // "minimised": the same, with the window minimised: the player looks
    // away, nothing can sound and the sound device rests.
    if (mode == "minimised")
        QTimer::singleShot(static_cast<int>(warmUp * 500), &window, [&window] {
            SetMusicVolume(platform::SilentDb);
            if (Music) Music->BackgroundVolume(G.MusicVolume);
            window.showMinimized();
        });
    QTimer::singleShot(static_cast<int>(seconds * 1000), &window, &QWidget::close);
    const int status = app.exec();
    if (Noted(startWindowPaint.at)) {
        std::printf("start window first frame %.1f ms after start (painted)\n",
                    MsSinceStart(startWindowPaint.at));
        if (const auto ms = MsSinceLaunch(startWindowPaint.at))
            std::printf("start window first frame %.1f ms after launch (painted)\n", *ms);
    }
    if (Noted(startChosen) && Noted(firstPaint.at))
        std::printf("game first frame %.1f ms after Start (painted)\n",
                    std::chrono::duration<double, std::milli>(firstPaint.at - startChosen).count());
    // The first frame is run by the start-up itself; the frames after it
    // begin once the sound is up.
    if (Noted(firstPaint.at))
        std::printf("game first frame %.1f ms after start (painted)\n",
                    MsSinceStart(firstPaint.at));
    if (const auto ms = MsSinceLaunch(firstPaint.at))
        std::printf("game first frame %.1f ms after launch (painted)\n", *ms);
    if (!Log.starts.empty())
        std::printf("game sound up and frames running %.1f ms after start\n",
                    MsSinceStart(Log.starts.front()));
    Log.Print("game");
    std::printf("game state %d at the end (1 is idle)\n", static_cast<int>(TG.GameState));
    for (const Step& s : Steps)
        if (s.calls) std::printf("  %-15s %7.1f us a frame\n", s.name, s.micros / s.calls);
    return status;
}
