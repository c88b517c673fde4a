// Where the play flow meets the modules of the other folders: the drawing
// layer, the mechanics, sound, and the score and side windows. Each function
// forwards to its module, so that the main window and the flow modules name
// every outside call in one place.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class QImage;
class QWidget;

namespace wiring {

// Set-up and shut-down.
void UseSystemServices();    // real clock and random streams, unless already set
void InstallGameHooks();     // frame hooks, state handlers, flow hooks
void SetMainFont();          // "Arial", 26: the font of the board's texts
void InitSound();            // effects and music
void InitDirectDraw();       // surfaces from the three picture paths
void StartReadingPictures(); // read ahead for InitDirectDraw, on a helper thread
void ReleaseAll();           // drawing, then sound objects

// The picture the window shows, and who is told what part of it changed.
const QImage* PrimaryImage();
void SetPresentTarget(std::function<void(int x, int y, int w, int h)> changed);

// Texts on the back buffer in the main font.
struct TextSize {
    int Width = 0;
    int Height = 0;
};
TextSize MeasureText(const std::string& text);
void DrawTextAt(int32_t x, int32_t y, const std::string& text, uint32_t rgb);
std::string ScoreToText(double score);

// Sound requests by file name on the music player's foreground channel.
void PlayForeground(const std::string& fileName);

// Pointer input on boardView and the Hint command (which also puts the
// keyboard cursor on the hinted gem); a press hides the keyboard cursor.
void BoardMouseDown(float x, float y);
void BoardMouseMove(float x, float y);
void BoardMouseUp();
void BoardClick();
void MenuHintClick();
// The main window minimised or no window of the game active, and back.
void PlayerLooksAway();
void PlayerLooksBack();

// The keyboard on boardView: arrows move the cursor, Space and Enter press
// the gem under it.
void KeyboardArrow(int dx, int dy);
void KeyboardSelect();

// The score check after a game over.
void CheckHighScore();
// The default table, when the score folder holds none yet.
void WriteFirstHighScoreTable();

// The remembered settings: the music volume and Play Sound given to the game
// once sound is set up, and Play Sound remembered when the menu item
// changes it. (The start window's remembered mode and its remembering at
// Start are wired with the start window.)
void RestoreRememberedSound();
void RememberPlaySound(bool on);

// Side windows. The start window runs onStart when its Start button is
// pressed; for New Game it is shown application-modal without a nested loop.
void ShowStartWindowAtProgramStart(std::function<void()> onStart);
void ShowStartWindowForNewGame(std::function<void()> onStart);
bool StartWindowOpen();
// Chooses the mode in the open start window and presses its Start.
void PressStart(int32_t mode);
void ShowHighScoresWindow();
void ShowOptionsWindow();
void ShowHowToPlayWindow();
void ShowAboutWindow();
// The window the side windows open over.
void SetMainWindowForSideWindows(QWidget* main);

} // namespace wiring
