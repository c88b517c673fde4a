// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Start-up as a player sees it, from outside the program: launches a
// program and watches the X server until a top-level window of the given
// title is on the screen and painted (a pixel of rows across it that is not
// black, on a server started with -br), and prints the milliseconds from the launch. With a second
// title it then presses Return in that window (xdotool), as a player chooses the default button,
// and prints the milliseconds from the key to the second window painted. The program is ended with
// SIGTERM afterwards.
//   seen_from_outside <title> [<then title>] -- <program> [arguments...]
// Prints "<title> painted <ms> ms after launch" and, with a second title,
// "<then title> painted <ms> ms after the key"; exits 1 when a window did
// not show within 20 s.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// A viewable top-level window (or a child of one, under a window manager)
// named `title`, or 0.
Window FindWindow(Display* d, Window parent, const std::string& title, int depth) {
    Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, parent, &root, &up, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = count; i-- > 0 && !found;) { // the topmost first
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
        char* name = nullptr;
        if (XFetchName(d, children[i], &name) && name) {
            if (title == name) found = children[i];
            XFree(name);
        }
        if (!found && depth > 0) found = FindWindow(d, children[i], title, depth - 1);
    }
    if (children) XFree(children);
    return found;
}

// Whether a pixel of three rows across the window (at a quarter, a half and
// three quarters of its height) is not black: the X server runs with a black
// root window, and a window the program has not painted yet shows what was
// beneath it.
bool Painted(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.width < 1 || a.height < 4) return false;
    for (int quarter = 1; quarter <= 3; ++quarter) {
        XImage* row = XGetImage(d, w, 0, a.height * quarter / 4, static_cast<unsigned>(a.width), 1,
                                AllPlanes, ZPixmap);
        if (!row) return false;
        bool lit = false;
        for (int x = 0; x < a.width && !lit; ++x) lit = (XGetPixel(row, x, 0) & 0xffffff) != 0;
        XDestroyImage(row);
        if (lit) return true;
    }
    return false;
}

int ErrorsIgnored(Display*, XErrorEvent*) {
    return 0; // a window that went away between two requests
}

// Waits until the window is painted; its id, or 0 after 20 s.
Window WaitPainted(Display* d, const std::string& title) {
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
        const Window w = FindWindow(d, DefaultRootWindow(d), title, 2);
        if (w && Painted(d, w)) return w;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
}

pid_t Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> titles, program;
    bool inProgram = false;
    for (int i = 1; i < argc; ++i) {
        if (!inProgram && std::strcmp(argv[i], "--") == 0)
            inProgram = true;
        else
            (inProgram ? program : titles).push_back(argv[i]);
    }
    if (titles.empty() || titles.size() > 2 || program.empty()) {
        std::fprintf(stderr, "usage: %s <title> [<then title>] -- <program> [arguments...]\n",
                     argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    XSetErrorHandler(ErrorsIgnored);

    const auto launched = Clock::now();
    const pid_t pid = Spawn(program);
    if (pid < 0) {
        std::fprintf(stderr, "cannot start %s\n", program[0].c_str());
        return 2;
    }
    int status = 0;
    const Window first = WaitPainted(d, titles[0]);
    if (first)
        std::printf("%s painted %.1f ms after launch\n", titles[0].c_str(), MsSince(launched));
    bool shown = first != 0;
    if (first && titles.size() == 2) {
        if (FindWindow(d, DefaultRootWindow(d), titles[1], 2)) {
            std::fprintf(stderr, "%s is on the screen before the key\n", titles[1].c_str());
            kill(pid, SIGTERM);
            waitpid(pid, &status, 0);
            return 1;
        }
        XSetInputFocus(d, first, RevertToParent, CurrentTime);
        XSync(d, False);
        const pid_t key = Spawn({"xdotool", "key", "Return"});
        waitpid(key, &status, 0);
        const auto pressed = Clock::now(); // the key has reached the server
        shown = WaitPainted(d, titles[1]) != 0;
        if (shown)
            std::printf("%s painted %.1f ms after the key\n", titles[1].c_str(), MsSince(pressed));
    }
    std::fflush(stdout);
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    XCloseDisplay(d);
    if (!shown) std::fprintf(stderr, "a window did not show within 20 s\n");
    return shown ? 0 : 1;
}
