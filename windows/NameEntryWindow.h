// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The name entry window: after a game whose score earns a place, the player
// types a name; OK enters it into the table and shows the high scores.
// Modeless; hidden, not destroyed, so it keeps the name typed last.
#pragma once

#include "scores/HighScoreTable.h"
#include "scores/ScoreSaver.h"

#include <QTimer>
#include <QWidget>
#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

class NameEntryWindow : public QWidget {
    Q_OBJECT
  public:
    explicit NameEntryWindow(QWidget* parent = nullptr);

    // Shows the window (centred the first time) with the focus in the name.
    void ShowForEntry();
    // The game is quitting: the save under way is waited for until the
    // deadline, entries still waiting for the lock get one last short try,
    // and any still left are told about, in a message box when `mayShowBox`,
    // else (a quit signal, which no box may hold up) on the standard error
    // output. A save still under way at the deadline is left to the end of
    // the program (it then counts wholly or not at all), told once.
    void SaveBeforeQuit(bool mayShowBox, std::chrono::steady_clock::time_point deadline);

    // Tells the player one message of the score files, in a box when
    // mayShowBox, else on the standard error output. The play flow sets
    // it; unset, messages go to the standard error output.
    std::function<void(const std::string& text, bool mayShowBox)> TellPlayer;

    QLabel* headline;
    QLabel* namePrompt;
    QLineEdit* nameField;
    QPushButton* okButton;

  protected:
    // Enter or Return anywhere in the window presses OK.
    void keyPressEvent(QKeyEvent* event) override;

    // Entries made while another copy of the game held the score lock, saved
    // in order as soon as it is free.
    int PendingEntries() const { return static_cast<int>(pending_.size()); }

  private:
    struct Pending {
        HighScoreEntry entry;
        std::string name;
    };

    void OnOk();
    void KeepToTheLongestName(const QString& text);
    // Hands the first entry that waits to the score saver, unless one is
    // under way there; each is tried without waiting for the lock past a
    // frame. While the lock is held it is tried again on a timer, and given
    // up with one message after half a minute.
    void SavePending();
    void SaveFirst(std::chrono::milliseconds wait);
    // The saver's result for the first entry, on the window's thread. An
    // entry leaves the queue before its messages are told, so a quit while
    // one is on the screen never tries it again. The first result after OK
    // opens the high score window (after its messages, as the save did when
    // it ran on this thread).
    void Saved(const SaveResult& result, bool mayShowBox);
    void Tell(const std::vector<std::string>& messages, bool mayShowBox);
    // Drops what still waits and tells the player once.
    void GiveUp(bool mayShowBox);

    std::deque<Pending> pending_;
    bool saving_ = false;    // the first entry is with the saver
    bool showTable_ = false; // OK waits for its first result to show the table
    bool quitting_ = false;  // no more windows, no more tries on the timer
    bool lockHeldAtQuit_ = false;
    QTimer retry_;
    std::chrono::steady_clock::time_point giveUpAt_;
};

// The longest name kept, in characters (code points).
constexpr int MaxNameLength = 15;
// The name's first 15 characters, never half of one; nothing else changed.
QString CutName(const QString& name);
std::string CutName(const std::string& name);

// The one name entry window, created on first use.
NameEntryWindow& TheNameEntryWindow();
// Opens it without waiting (CheckHighScore calls this).
void ShowNameEntryWindow();
// The one score saver (ScoreSaver.h): its results are delivered on the
// window's thread through the event loop.
ScoreSaver& TheScoreSaver();
// How long a quit waits for the score files: a quit signal ends the program
// well within a second; Quit and the close box wait longer for a slow disk.
constexpr auto QuitSaveWaitForSignal = std::chrono::milliseconds(600);
constexpr auto QuitSaveWaitForWindow = std::chrono::milliseconds(2000);
// At quit: waits for the score saves under way (bounded as above), tells
// their results, and gives entries still waiting for the lock their last try
// (SaveBeforeQuit on the name entry window, if one was ever made).
void SaveHighScoresBeforeQuit(bool mayShowBox);
