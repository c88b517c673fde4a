// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The high score window: the four top-ten tables side by side, read from the
// score and name files every time it is filled (on load, on activation, on
// every repaint and on OK). Modeless; hidden, not destroyed.
#pragma once

#include <QWidget>
#include <string>

class QLabel;
class QPushButton;

class HighScoresWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HighScoresWindow(QWidget* parent = nullptr);

    // Shows the window (centred the first time) without waiting.
    void ShowTables();
    // Reads the 80 files and sets the 40 entry labels. A fill asked for
    // while one runs is skipped: fills never nest. While the score saver
    // has a save in hand the fill is put off: reading takes the folder's
    // lock, and a read on a busy machine holding it past the saver's wait
    // would turn the game's own save away as if another copy were writing.
    void FillHighScoreTable();
    // Does the fill put off during a save, once the saver has none.
    void FillIfPutOff();

    QLabel* title;
    QLabel* Heading[4];   // by game mode
    QLabel* Entry[4][11]; // by game mode and rank 1..10
    QPushButton* okButton;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void OnOk();
    bool filling_ = false;
    bool putOff_ = false;
};

// The one high score window, created on first use.
HighScoresWindow& TheHighScoresWindow();
// Opens it without waiting (menu, name entry).
void ShowHighScoresWindow();

// Shows an entry's text in its line of the table; a text too long for the
// line is cut short with an ellipsis and shown whole in the line's tooltip.
void SetHighScoreEntry(QLabel* line, const std::string& text);
