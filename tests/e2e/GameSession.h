// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// One run of the real game for one test: a private X server, a temporary copy
// of the program folder, the game started from it, and the moves a player
// makes, all from outside the program. Everything it starts it stops again.
#pragma once

#include "tests/support/TempFolder.h"

#include "tests/e2e/BoardReader.h"
#include "tests/e2e/E2eDisplay.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

enum class Mode { Normal = 0, Frantic = 1, Relaxed = 2, Marathon = 3 };
const char* ModeName(Mode mode);

using ::TempFolder;

class GameSession {
  public:
    GameSession(); // X server and program copy; the game starts with Start()
    ~GameSession();

    const std::filesystem::path& ProgramFolder() const { return program_; }
    // Writes all 40 entries of the four tables (before Start).
    void SeedScores(double score, const std::string& name) const;

    // A variable for the game's environment, over the defaults (before Start).
    void SetEnvironment(const std::string& name, const std::string& value) {
        environment_.emplace_back(name, value);
    }
    // Starts the game with these arguments; again after it ended, a new run
    // in the same folders.
    void Start(const std::vector<std::string>& arguments = {});
    Child& Game() { return game_; }
    const Desktop& Screen() const { return desktop_; }
    Environment DisplayEnv() const { return server_->Env(); } // for other X clients
    std::string GameLog() const;

    // The start window: wait for it, pick a mode, press Start.
    Window WaitForWelcome(Millis timeout = Millis(30000));
    void ChooseMode(const Window& welcome, Mode mode);
    void StartGame(Mode mode); // waits for the welcome, chooses, waits for the board
    void WaitForBoard();       // the main window and its board's place on the screen

    const Window& Main() const { return main_; }
    QPoint Origin() const { return origin_; } // board picture's top-left on the screen

    QImage Shot() const;
    BoardRead Read(const QImage& shot) const { return ReadBoard(shot, origin_, sheet_); }
    BoardRead Read() const { return Read(Shot()); }
    // Polls until the board is at rest, holds no run and reads the same twice.
    std::optional<BoardRead> WaitSettled(Millis timeout = Millis(20000));
    // The board once WaitSettled finds it at rest; throws when it does not settle.
    BoardRead Settled();
    // Polls until the board no longer shows `before` at rest (something moves).
    bool WaitForMotion(const BoardRead& before, Millis timeout = Millis(3000));

    QPoint CellCentre(QPoint cell) const;
    QImage CellCrop(const QImage& shot, QPoint cell) const;
    QImage BoardCrop(const QImage& shot) const;
    QImage BandCrop(const QImage& shot) const;
    QImage ScoreCrop(const QImage& shot) const; // the score text, below the time bar
    QImage WindowCrop(const QImage& shot) const;
    int TimeBarLength(const QImage& shot) const;
    bool CellChanges(QPoint cell, Millis within = Millis(1500));

    // Presses a cell and waits until it spins; presses again while the game
    // still ignores the mouse (the drop-in runs on a little after it looks done).
    bool Select(QPoint cell, Millis timeout = Millis(12000));
    bool PlayByClicks(const Move& move);
    bool PlayByDrag(const Move& move);
    void Key(const std::string& keys) const { desktop_.Key(main_.id, keys); }

    // The game's other visible windows, and one of about the given size.
    std::optional<Window> WaitForWindowSized(QSize size, Millis timeout);

    // Saves a picture of the screen next to the build's tests for a failing test.
    void SaveFailureShot(const std::string& testName) const;
    // For a failing test: that picture, and what the game wrote, on stderr.
    void ReportFailure(const std::string& testName) const;

  private:
    TempFolder temp_;
    std::filesystem::path program_;
    std::unique_ptr<XServer> server_;
    Desktop desktop_;
    GemSheet sheet_;
    std::vector<std::pair<std::string, std::string>> environment_;
    Child game_; // declared last: stopped first
    Window main_;
    QPoint origin_;
};

} // namespace e2e
