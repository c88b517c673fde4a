// Sparkfall: opens the start window, whose Start button loads the main
// window. Without a display the program says so and ends with status 1.
#include "HiddenWindows.h"
#include "InputExpectsSound.h"
#include "MainWindow.h"
#include "QuitSignals.h"
#include "StartWindow.h"
#include "Wiring.h"

#include "Display.h"
#include "GameState.h"

#include <QApplication>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// "--seed N" makes the games repeatable: the first game's boards and new
// gems come from seed N, the next game's from N + 1, and so on. False when
// the option is malformed.
bool ReadSeedOption(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seed") != 0) continue;
        if (i + 1 >= argc) return false;
        char* end = nullptr;
        errno = 0;
        const unsigned long long seed = std::strtoull(argv[i + 1], &end, 10);
        if (errno != 0 || end == argv[i + 1] || *end != '\0' || argv[i + 1][0] == '-') return false;
        SetGameSeed(seed);
    }
    return true;
}

// "--start MODE" presses Start in the start window as soon as it shows,
// with that mode chosen (normal, frantic, marathon or relaxed): for scripts
// and for tests on displays that take no input from outside. -1 when the
// option is absent, -2 when it is malformed.
int ReadStartOption(int argc, char** argv) {
    const struct {
        const char* name;
        int mode;
    } modes[] = {{"normal", ModeNormal},
                 {"frantic", ModeFrantic},
                 {"marathon", ModeMarathon},
                 {"relaxed", ModeRelaxed}};
    int chosen = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--start") != 0) continue;
        if (i + 1 >= argc) return -2;
        chosen = -2;
        for (const auto& m : modes)
            if (std::strcmp(argv[i + 1], m.name) == 0) chosen = m.mode;
        if (chosen == -2) return -2;
    }
    return chosen;
}

} // namespace

int main(int argc, char** argv) {
    const int startMode = ReadStartOption(argc, argv);
    if (!ReadSeedOption(argc, argv) || startMode == -2) {
        std::fprintf(stderr, "usage: sparkfall [--seed N] [--start normal|frantic|marathon|"
                             "relaxed]   (N a whole number from 0)\n");
        return 2;
    }
    quitsignals::Install();
    if (!platform::DisplayAvailable()) {
        std::fprintf(stderr, "Sparkfall needs a graphical display, and none could be opened "
                             "(DISPLAY and WAYLAND_DISPLAY name none that answers).\n");
        return 1;
    }
    QApplication app(argc, argv);
    MainWindow main;
    ReleaseHiddenWindowStores(&main);
    ExpectSoundOnInput();
    quitsignals::ListenInEventLoop([&main] { main.ShutDown(); });
    wiring::ShowStartWindowAtProgramStart([&main] { main.Load(); });
    if (startMode >= 0)
        QTimer::singleShot(0, &main, [startMode] { TheStartWindow().StartWith(startMode); });
    return app.exec();
}
