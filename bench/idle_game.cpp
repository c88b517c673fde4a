// The game on an idle board for the CPU benchmark: the real main window,
// loaded as the Start button loads it (Normal mode), with the frame's first
// step wrapped to note when each frame begins. Usage:
// idle_game <seconds> <warm-up seconds>
#include "FrameLog.h"
#include "basDeclarations.h"
#include "basMainGameLoop.h"
#include "frmMain.h"

#include <QApplication>
#include <QTimer>
#include <cstdlib>

namespace {
FrameLog Log;
void (*GameDrawBackground)() = nullptr;
void MarkedDrawBackground() {
    Log.Mark();
    if (GameDrawBackground) GameDrawBackground();
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 12.0;
    const double warmUp = argc > 2 ? std::atof(argv[2]) : 2.0;
    frmMain window;
    window.Load();
    GameDrawBackground = Hooks.DrawBackground;
    Hooks.DrawBackground = MarkedDrawBackground;
    Log.from = std::chrono::steady_clock::now() +
               std::chrono::milliseconds(static_cast<int>(warmUp * 1000));
    QTimer::singleShot(static_cast<int>(seconds * 1000), &window, &QWidget::close);
    const int status = app.exec();
    Log.Print("game");
    std::printf("game state %d at the end (1 is idle)\n", static_cast<int>(G.GameState));
    return status;
}
