// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The about window: the program's title, its version, the logo and a
// warning. Modeless; OK (Enter or Escape) closes and destroys it, the next
// opening builds it again.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    explicit AboutWindow(QWidget* parent = nullptr);

    QLabel* logo;
    QLabel* title;
    QLabel* version;
    QLabel* disclaimer;
    QPushButton* okButton;

  protected:
    // The etched separator Line1.
    void paintEvent(QPaintEvent* event) override;
};

// The open about window, or nullptr when none is open.
AboutWindow* TheAboutWindow();
// Opens it modeless (building it when it is not open).
void ShowAboutWindow();
