// Sparkfall: opens the start window, whose Start button loads the main
// window. Without a display the program says so and ends with status 1.
#include "HiddenWindows.h"
#include "MainWindow.h"
#include "QuitSignals.h"
#include "Wiring.h"

#include "GameState.h"

#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace {

// True when the window system Qt would use can be reached. An explicit
// platform choice is trusted; otherwise an X display must accept a
// connection (tried through the same library Qt's X backend uses), or a
// Wayland display must be named.
bool DisplayAvailable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;
    const char* display = std::getenv("DISPLAY");
    if (display && *display) {
        void* xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!xcb) return true; // cannot check; let Qt try
        using Connect = void* (*)(const char*, int*);
        using HasError = int (*)(void*);
        using Disconnect = void (*)(void*);
        auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
        auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
        auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
        bool ok = true;
        if (connect && hasError && disconnect) {
            void* c = connect(display, nullptr);
            ok = c && hasError(c) == 0;
            if (c) disconnect(c);
        }
        dlclose(xcb);
        if (ok) return true;
    }
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return wayland && *wayland;
}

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

} // namespace

int main(int argc, char** argv) {
    if (!ReadSeedOption(argc, argv)) {
        std::fprintf(stderr, "usage: sparkfall [--seed N]   (N a whole number from 0)\n");
        return 2;
    }
    quitsignals::Install();
    if (!DisplayAvailable()) {
        std::fprintf(stderr, "Sparkfall needs a graphical display, and none could be opened "
                             "(DISPLAY and WAYLAND_DISPLAY name none that answers).\n");
        return 1;
    }
    QApplication app(argc, argv);
    MainWindow main;
    ReleaseHiddenWindowStores(&main);
    quitsignals::ListenInEventLoop([&main] { main.ShutDown(); });
    wiring::ShowStartWindowAtProgramStart([&main] { main.Load(); });
    return app.exec();
}
