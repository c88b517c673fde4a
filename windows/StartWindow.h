// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The start window: the first window of the program, where the player picks
// one of the four game modes and starts; New Game shows it again, modal over
// the game. Hidden, never destroyed, so the last choice stays selected.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

class QButtonGroup;
class QLabel;
class QRadioButton;
class PictureButton;

class StartWindow : public QWidget {
    Q_OBJECT
  public:
    explicit StartWindow(QWidget* parent = nullptr);

    // Called after Start (goOn false) or Continue (goOn true) has hidden the
    // window and set GameMode.
    void SetOnStart(std::function<void(bool goOn)> onStart);
    // Tells the window which modes have a kept game: Continue shows while the
    // chosen one has.
    void SetKeptGames(std::function<bool(int32_t mode)> hasKeptGame);
    // Shows it as the program's first window.
    void ShowAtProgramStart();
    // Shows it modal over every other window of the program. Returns at
    // once; Start hides it and calls the start callback.
    void ShowModalForNewGame();
    bool IsOpen() const;

    // Selects the option of the mode and presses Start (or, with goOn, Continue
    // when the mode has a kept game), when the window is open.
    void StartWith(int32_t mode, bool goOn = false);

    // The mode of the selected option button.
    int32_t SelectedMode() const;
    // Selects the option button of a mode (and so sets the game's mode).
    void SelectMode(int32_t mode);

    QLabel* welcomePicture;
    QRadioButton* modeNormal;
    QRadioButton* modeFrantic;
    QRadioButton* modeMarathon;
    QRadioButton* modeRelaxed;
    PictureButton* learnToPlayButton;
    PictureButton* startButton;
    PictureButton* continueButton; // goes on with the chosen mode's kept game

  protected:
    // A press on a mode's name in the picture selects that mode.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void ShowWithFocus();
    void OnStart();
    void Begin(bool goOn);
    void ShowContinueForMode();
    void OnLearnToPlay();

    QButtonGroup* options_;
    std::function<void(bool goOn)> onStart_;
    std::function<bool(int32_t mode)> hasKeptGame_;
    bool shownBefore_ = false;
};

// The one start window, created on first use.
StartWindow& TheStartWindow();
// Whether it is open; false while it was never made, without making it.
bool StartWindowIsOpen();
