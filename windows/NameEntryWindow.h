// The name entry window: after a game whose score earns a place, the player
// types a name; OK enters it into the table and shows the high scores.
// Modeless; hidden, not destroyed, so it keeps the name typed last.
#pragma once

#include "HighScoreTable.h"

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
    // The game is quitting: entries still waiting for the lock get one last
    // short try, and any still left are told about, in a message box when
    // `mayShowBox`, else (a quit signal, which no box may hold up) on the
    // standard error output.
    void SaveBeforeQuit(bool mayShowBox);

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
    // Saves what waits, one try each without waiting past a frame; keeps
    // trying on a timer while the lock is held, and gives up with one
    // message after half a minute.
    void SavePending();
    // Saves what waits, in order, each waiting for the lock no longer than
    // `wait`; stops at the first held lock. An entry leaves the queue before
    // its messages are told, so a quit while one is on the screen never
    // tries it again. True when any was saved.
    bool SaveInOrder(std::chrono::milliseconds wait, bool mayShowBox);
    void Tell(const std::vector<std::string>& messages, bool mayShowBox);
    // Drops what still waits and tells the player once.
    void GiveUp(bool mayShowBox);

    std::deque<Pending> pending_;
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
// SaveBeforeQuit on the name entry window, if one was ever made.
void SaveHighScoresBeforeQuit(bool mayShowBox);
