// The game on an idle board for the CPU benchmark: the real main window,
// loaded as the Start button loads it (Normal mode), with the frame's steps
// wrapped to note when each frame begins and how long each step takes.
// Usage: idle_game <seconds> <warm-up seconds>
#include "FrameLog.h"
#include "basDeclarations.h"
#include "basMainGameLoop.h"
#include "frmMain.h"

#include <QApplication>
#include <QTimer>
#include <cstdlib>

namespace {

FrameLog Log;

// One frame step with its own time kept.
struct Step {
    const char* name;
    void (**hook)();
    void (*game)() = nullptr;
    double micros = 0;
    long calls = 0;
};
Step Steps[] = {{"DrawBackground", &Hooks.DrawBackground},
                {"MusicPoll", &Hooks.MusicPoll},
                {"DrawBoard", &Hooks.DrawBoard},
                {"DrawStatus", &Hooks.DrawStatus},
                {"PresentFrame", &Hooks.PresentFrame}};

template <size_t I> void Timed() {
    using namespace std::chrono;
    if (I == 0) Log.Mark();
    const auto start = steady_clock::now();
    Steps[I].game();
    if (start >= Log.from) {
        Steps[I].micros += duration<double, std::micro>(steady_clock::now() - start).count();
        ++Steps[I].calls;
    }
}

template <size_t... I> void WrapSteps(std::index_sequence<I...>) {
    ((Steps[I].game = *Steps[I].hook, *Steps[I].hook = Timed<I>), ...);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 12.0;
    const double warmUp = argc > 2 ? std::atof(argv[2]) : 2.0;
    frmMain window;
    window.Load();
    WrapSteps(std::make_index_sequence<std::size(Steps)>());
    Log.from = std::chrono::steady_clock::now() +
               std::chrono::milliseconds(static_cast<int>(warmUp * 1000));
    QTimer::singleShot(static_cast<int>(seconds * 1000), &window, &QWidget::close);
    const int status = app.exec();
    Log.Print("game");
    std::printf("game state %d at the end (1 is idle)\n", static_cast<int>(G.GameState));
    for (const Step& s : Steps)
        if (s.calls) std::printf("  %-15s %7.1f us a frame\n", s.name, s.micros / s.calls);
    return status;
}
