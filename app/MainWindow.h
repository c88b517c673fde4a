// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The main window: the picture area pictureArea, the menu bar with its counters,
// clockTimer, the frame timer, and the start-up and shut-down sequences.
#pragma once

#include "core/Frame.h"

#include <QMainWindow>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <string>

#include "platform/interfaces/PadAction.h"

class QAction;
class QLabel;
class QMenu;
class MainWindow;
struct CounterCaptions;
namespace platform {
class Gamepad;
}

// The 512 x 576 picture area. It shows the drawing layer's primary picture,
// repainting only the part a frame changed, and passes the mouse to the
// board's handlers in its own pixel coordinates.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(MainWindow* owner);
    void FrameChanged(int x, int y, int w, int h);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    MainWindow* owner_;
    bool pressed_ = false;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence: first variables, picture paths, the picture
    // area, the font, showing the window, drawing, the first board and its
    // first frame; then, once that frame is painted, sound and the start of
    // the frames. An error in a step is shown and the sequence goes on with
    // the next step. With goOn the mode's kept game is gone on with instead
    // of a new board (a new board when it has none).
    void Load(bool goOn = false);

    // Told by pictureArea whenever it has painted the picture.
    void PicturePainted();
    // Told by pictureArea when it is to paint on a screen of another density:
    // the frame is drawn again for that screen (an error stops play).
    void FollowScreenDensity(double screenDensity);

    // One frame without the pacing (the frame timer calls it; tests drive
    // frames with it). An error stops play and is shown.
    void RunOneFrame();
    bool PlayStopped() const { return playStopped_; }
    // Whether a frame is due: false only while play stopped or while the
    // player looks away with the clock held.
    bool FramesArmed() const { return frameTimer_.isActive(); }

    // The single-shot frame timer's slot: runs a frame when the pacer says it
    // is due on the injected clock, otherwise arms the timer for the rest.
    void OnFrameTimer();

    // clockTimer, every 100 ms: the counters, then the clock tick. While
    // the player looks away and the clock holds, no frame timer runs: the
    // tick looks after the music instead, and brings the frames back once
    // the hold ends.
    void OnClockTick();

    // Gives pictureArea's accessible name and description the mode, the
    // score, the level and the keyboard cursor's cell as they are now (with
    // the counters, and after each key on the board).
    void DescribeBoard();

    // Runs a mouse or menu handler (after the sound set-up, if that is still
    // waiting); an error in it stops play and is shown like an error in a
    // frame.
    void RunHandler(const std::function<void()>& handler);

    // The shut-down sequence of Quit, the close box and the quit signals:
    // high score entries still waiting for the lock get a last try, the
    // timers stop, drawing and sound are released and the event loop ends
    // with status 0. Runs once; asked again meanwhile (a quit signal while
    // a message of the first is open), it ends the event loop at once.
    enum class QuitBy { Window, Signal };
    void ShutDown(QuitBy by);

    // Controls, named as the game names them.
    PictureBox* pictureArea = nullptr;
    QTimer* clockTimer = nullptr;
    QMenu* gameMenu = nullptr;
    QAction* newGameAction = nullptr;
    QAction* playSoundAction = nullptr;
    QAction* pauseAction = nullptr;
    QAction* hintSeparator = nullptr;
    QAction* hintAction = nullptr;
    QAction* highScoresAction = nullptr;
    QAction* quitSeparator = nullptr;
    QAction* quitAction = nullptr;
    QAction* optionsAction = nullptr;
    QMenu* helpMenu = nullptr;
    QAction* howToPlayAction = nullptr;
    QAction* aboutSeparator = nullptr;
    QAction* aboutAction = nullptr;
    QLabel* scoreCaption = nullptr;
    QLabel* scoreCounter = nullptr;
    QLabel* levelCaption = nullptr;
    QLabel* levelCounter = nullptr;
    QLabel* matchesCaption = nullptr;
    QLabel* matchesCounter = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void BuildMenus();
    void BuildCounters();
    void ShowCounters(const CounterCaptions& captions);
    void ArmFrameTimer();
    bool FramesHeldAway() const;
    void TendHeldFrames();
    void StartFrames();
    void StopPlay(const std::string& description);
    // Minimised, or no window of the game active: the clock holds.
    void FollowThePlayersAttention();
    void RunFirstFrame();
    void SetIcon();
    void StartGamepad();
    void GamepadAction(PadAction action);
    void FinishStartUp();
    void Guarded(const std::function<void()>& handler);

    void OnNewGame();
    void BeginNewGame(bool goOn);
    // The kept game of the mode into the game, the Pause item showing its
    // pause; false when the mode has none.
    bool GoOnWithKeptGame();
    void OnPlaySound();
    void OnPause();
    void OnHint();

    QTimer frameTimer_;
    FramePacer pacer_;
    bool playStopped_ = false;
    bool closing_ = false;
    bool framesStarted_ = false; // once the start-up has finished
    bool beenActive_ = false;
    bool finishPending_ = false;           // loaded, and FinishStartUp still to do
    platform::Gamepad* gamepad_ = nullptr; // from the end of the start-up
};
