// The name entry window: after a game whose score earns a place, the player
// types a name; OK enters it into the table and shows the high scores.
// Modeless; hidden, not destroyed, so it keeps the name typed last.
#pragma once

#include <QWidget>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class NameEntryWindow : public QWidget {
    Q_OBJECT
  public:
    explicit NameEntryWindow(QWidget* parent = nullptr);

    // Shows the window (centred the first time) with the focus in the name.
    void ShowForEntry();

    QLabel* Label1;
    QLabel* lblLabels;
    QLineEdit* txtUserName;
    QPushButton* cmdOK;

  protected:
    // Enter or Return anywhere in the window presses OK.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void cmdOKClick();
    void KeepToTheLongestName(const QString& text);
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
