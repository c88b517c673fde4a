// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The options window: the music volume slider, the sound effects switch,
// Reset Scores and OK. Shown modeless by the Options menu item, hidden by
// OK, never destroyed, so the sliders keep their positions for the run.
// It owns the remembered settings (RememberedSettings.h): it opens with the
// sliders where the last run left them, and it alone writes the file, for
// its sliders, for Play Sound and for the mode chosen at Start.
#pragma once

#include "windows/RememberedSettings.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QSlider;

class OptionsWindow : public QWidget {
    Q_OBJECT
  public:
    explicit OptionsWindow(QWidget* parent = nullptr);

    // Shows the window without blocking (first time centred on the screen)
    // and brings it to the front.
    void ShowModeless();

    // Run by Reset Scores; the play flow wires it to the high score reset
    // with its question. The window is active again afterwards.
    std::function<void()> OnResetScores;
    // Told once when the settings file cannot be kept (a link or anything
    // but a regular file in its place or its folder's); the choices then
    // last for this run only.
    std::function<void(const std::string& text)> OnSettingsNotKept;

    // The mode chosen last, for the start window at program start.
    int32_t RememberedGameMode() const { return settings_.GameMode; }
    // Remember what the player chose elsewhere.
    void RememberPlaySound(bool on);
    void RememberGameMode(int32_t mode);

    QLabel* effectsVolumeCaption = nullptr;
    QLabel* musicVolumeCaption = nullptr;
    QLabel* onCaption = nullptr;
    QLabel* offCaption = nullptr;
    QSlider* musicSlider = nullptr;
    QSlider* effectsSlider = nullptr;
    QPushButton* resetScoresButton = nullptr;
    QPushButton* okButton = nullptr;

  private:
    void OnMusicSlider(int position);
    void OnEffectsSlider(int position);
    void OnOk();
    void OnResetScoresButton();
    void CentreOnScreen();

    void Remember();

    bool centred_ = false;
    bool keeping_ = true;         // false once the file cannot be kept
    RememberedSettings settings_; // as the player left them
    RememberedSettings saved_;    // as the file holds them
};

// Music attenuation in decibels for a position of the music slider: v * -0.9,
// except the bottom position 20, which is silence.
double MusicVolumeForSlider(int position);

// Gives the game the remembered music volume and Play Sound (at start-up,
// and again once the music player exists). Reads the file only: the window
// need not exist yet.
void RestoreRememberedSound();

// The one options window, created on first use.
OptionsWindow& TheOptionsWindow();
