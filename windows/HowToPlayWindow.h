// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The how-to-play window: one picture and OK. Modal over the start window
// when opened from it, modeless when opened from the game's menu. Hidden,
// not destroyed.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

class HowToPlayWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HowToPlayWindow(QWidget* parent = nullptr);

    // Shows it on its own, without blocking any window.
    void ShowModeless();
    // Shows it blocking the owner window (and only that one) until OK.
    // Returns at once.
    void ShowModalOver(QWidget* owner);

    QLabel* howToPlayPicture;
    QPushButton* okButton;

  private:
    void Present(QWidget* owner, Qt::WindowModality modality);
    bool shownBefore_ = false;
};

// The one how-to-play window, created on first use.
HowToPlayWindow& TheHowToPlayWindow();
// Opens it modeless (the game's How to play... menu item).
void ShowHowToPlayWindow();
// Opens it modal over the given window (the start window's Learn to Play).
void ShowHowToPlayWindowOver(QWidget* owner);
