// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tests/e2e/E2eDisplay.h"

#include <X11/Xlib.h>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace e2e {

namespace {

// Reads the display number Xvfb writes to its -displayfd descriptor.
std::string ReadDisplayNumber(int fd, Millis timeout) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (text.find('\n') == std::string::npos) {
        // The time left is worked out afresh on each round, so interrupted polls and partial reads
        // cannot stretch the wait beyond the one deadline.
        const auto left =
            std::chrono::duration_cast<Millis>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[64];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // Zero means that every write end is closed, so no more text can come.
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    const auto end = text.find('\n');
    // Only a number ended by its newline counts: if "9" of "99\n" had arrived at the deadline,
    // returning it would name another display.
    return end == std::string::npos ? std::string() : text.substr(0, end);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

} // namespace

XServer::XServer() {
    int fds[2];
    // Close-on-exec keeps both ends out of spawned programs; passFd names the one end that Xvfb
    // needs, under the same number as given after -displayfd.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    SpawnOptions options;
    options.passFd = fds[1];
    xvfb_ = Child({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                   std::to_string(Width) + "x" + std::to_string(Height) + "x24", "-dpi", "96",
                   "-nolisten", "tcp", "-noreset"},
                  options);
    // Our copy of the write end must go before the read: while it is open, an Xvfb that dies early
    // would give no end of file, and the wait would last the full 20 seconds.
    close(fds[1]);
    const std::string number = ReadDisplayNumber(fds[0], Millis(20000));
    close(fds[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not report a display");
    display_ = ":" + number;
}

Environment XServer::Env() const {
    Environment env = Environment::Inherited();
    env.Set("DISPLAY", display_);
    // An inherited authority file belongs to the display the tests were started from, not to this
    // server.
    env.Unset("XAUTHORITY");
    return env;
}

// Hands over the output even when xdotool fails, so callers that ignore the result still get
// whatever was printed.
bool Desktop::Xdo(const std::vector<std::string>& args, std::string* out) const {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    const ToolResult r = RunTool(argv, env_, Millis(10000));
    if (out) *out = r.out;
    return r.Ok();
}

// A search without a match makes xdotool fail with no output, which ends up here as an empty list
// rather than an error.
std::vector<std::string> Desktop::VisibleWindowsNamed(const std::string& regex) const {
    std::string out;
    Xdo({"search", "--onlyvisible", "--name", regex}, &out);
    return Lines(out);
}

std::vector<std::string> Desktop::VisibleWindowsOf(pid_t pid) const {
    std::string out;
    Xdo({"search", "--onlyvisible", "--pid", std::to_string(pid)}, &out);
    return Lines(out);
}

// The client area's place on the screen. xwininfo reports it exactly; under
// a reparenting window manager xdotool's position is off by the frame.
std::optional<QRect> Desktop::Geometry(const std::string& window) const {
    const ToolResult r = RunTool({"xwininfo", "-id", window}, env_);
    if (!r.Ok()) return std::nullopt;
    int x = 0, y = 0, w = 0, h = 0, found = 0;
    for (const auto& line : Lines(r.out)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string key = line.substr(line.find_first_not_of(' '), colon);
        const int value = std::atoi(line.c_str() + colon + 1);
        // The names are matched from their first letter, so "Relative upper-left X" is not taken
        // for the absolute position.
        if (key.find("Absolute upper-left X") == 0) x = value, ++found;
        if (key.find("Absolute upper-left Y") == 0) y = value, ++found;
        if (key.find("Width") == 0) w = value, ++found;
        if (key.find("Height") == 0) h = value, ++found;
    }
    // Zero is a valid coordinate, so a missing line can only be noticed by counting the four
    // values.
    if (found != 4) return std::nullopt;
    return QRect(x, y, w, h);
}

std::optional<Window> Desktop::WaitForWindowNamed(const std::string& regex, Millis timeout) const {
    std::optional<Window> found;
    // A window may vanish between the search and the geometry query; the next id, or the next
    // round, is then tried. The first check runs before any sleep.
    PollUntil(timeout, [&] {
        for (const auto& id : VisibleWindowsNamed(regex))
            if (auto rect = Geometry(id)) {
                found = Window{id, *rect};
                return true;
            }
        return false;
    });
    return found;
}

bool Desktop::IsVisible(const std::string& window) const {
    const ToolResult r = RunTool({"xwininfo", "-id", window}, env_);
    // "IsViewable" means that the window and all its ancestors are mapped; a window covered by
    // another one still counts.
    return r.Ok() && r.out.find("IsViewable") != std::string::npos;
}

// Without a window manager nobody gives a window the keyboard focus, so the
// tests set it themselves before every key they send.
void Desktop::Focus(const std::string& window) const {
    Xdo({"windowfocus", "--sync", window});
}

void Desktop::Key(const std::string& window, const std::string& keys) const {
    // Focus and keys share one xdotool run, so the synchronised focus change is over before the
    // first key goes out.
    Xdo({"windowfocus", "--sync", window, "key", "--clearmodifiers", keys});
}

void Desktop::Type(const std::string& window, const std::string& text) const {
    Xdo({"windowfocus", "--sync", window, "type", "--delay", "30", text});
}

// "mousemove --sync" waits for the pointer to move, and never returns when
// it already stands at the target (a second press on the same gem). The
// pointer is first put one pixel beside the target, so the synchronised
// move always has a step to make.
void Desktop::PointAt(QPoint p, const std::vector<std::string>& then) const {
    Xdo({"mousemove", std::to_string(p.x() + 1), std::to_string(p.y())});
    std::vector<std::string> args{"mousemove", "--sync", std::to_string(p.x()),
                                  std::to_string(p.y())};
    args.insert(args.end(), then.begin(), then.end());
    // The button action follows the synchronised move in the same run, so it happens at p and not
    // at the pixel beside it.
    Xdo(args);
}

void Desktop::Click(QPoint p) const {
    PointAt(p, {"click", "1"});
}

void Desktop::MouseDown(QPoint p) const {
    PointAt(p, {"mousedown", "1"});
}

// Leaves the buttons as they are, so between MouseDown and MouseUp it drags.
void Desktop::MoveTo(QPoint p) const {
    PointAt(p, {});
}

// Releases wherever the pointer stands; the end of a drag must be set by MoveTo first.
void Desktop::MouseUp() const {
    Xdo({"mouseup", "1"});
}

bool Desktop::SendCloseRequest(const std::string& window) const {
    // The display is taken from env_, not from this process's own DISPLAY, so that the request
    // reaches the server the window lives on.
    const auto entries = env_.Entries();
    std::string display;
    for (const auto& e : entries)
        if (e.rfind("DISPLAY=", 0) == 0) display = e.substr(8);
    ::Display* dpy = XOpenDisplay(display.c_str());
    if (!dpy) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    // The id must be decimal text, as xdotool search prints it.
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", false);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", false));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window. Success means
    // only that it was sent; the program may still be open on return.
    const Status sent = XSendEvent(dpy, event.xclient.window, false, NoEventMask, &event);
    XSync(dpy, false);
    XCloseDisplay(dpy);
    return sent != 0;
}

QImage Desktop::Screenshot() const {
    const ToolResult r =
        RunTool({"import", "-silent", "-window", "root", "-depth", "8", "rgb:-"}, env_);
    // Raw RGB carries no header, so the length is the only check on the picture: 1024 x 768 x 3 =
    // 2359296 bytes.
    const qsizetype expected = qsizetype(XServer::Width) * XServer::Height * 3;
    if (!r.Ok() || qsizetype(r.out.size()) != expected) return QImage();
    const QImage view(reinterpret_cast<const uchar*>(r.out.data()), XServer::Width, XServer::Height,
                      XServer::Width * 3, QImage::Format_RGB888);
    // The view only points into r.out, which is gone after the return, so the pixels need a deep
    // copy.
    return view.copy();
}

} // namespace e2e
