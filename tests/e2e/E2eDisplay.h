// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// A private X server (Xvfb) and the outside view of it: windows found and
// driven with xdotool, pictures of the screen taken with ImageMagick's import.
#pragma once

#include "tests/e2e/E2eProcess.h"

#include <QImage>
#include <QRect>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

// Polls check() until it is true or the timeout passes; returns its last result.
template <typename F> bool PollUntil(Millis timeout, F check, Millis interval = Millis(50));

class XServer {
  public:
    static constexpr int Width = 1024;
    static constexpr int Height = 768;

    XServer(); // starts Xvfb on a free display; throws when it does not come up
    const std::string& Display() const { return display_; }
    Environment Env() const; // our environment with DISPLAY set

  private:
    Child xvfb_;
    std::string display_;
};

struct Window {
    std::string id;
    QRect rect; // client area on the screen
};

class Desktop {
  public:
    explicit Desktop(const XServer& server) : env_(server.Env()) {}

    // xdotool with the given arguments; true when it succeeded.
    bool Xdo(const std::vector<std::string>& args, std::string* out = nullptr) const;

    std::vector<std::string> VisibleWindowsNamed(const std::string& regex) const;
    std::vector<std::string> VisibleWindowsOf(pid_t pid) const;
    std::optional<QRect> Geometry(const std::string& window) const;
    std::optional<Window> WaitForWindowNamed(const std::string& regex, Millis timeout) const;
    bool IsVisible(const std::string& window) const;

    void Focus(const std::string& window) const;
    void Key(const std::string& window, const std::string& keys) const; // focus, then keys
    void Type(const std::string& window, const std::string& text) const;
    void Click(QPoint screen) const;
    void MouseDown(QPoint screen) const;
    void MoveTo(QPoint screen) const;
    void MouseUp() const;
    // What a window manager sends when the user clicks a window's close box.
    bool SendCloseRequest(const std::string& window) const;

    QImage Screenshot() const; // the whole screen, RGB888; null on failure

  private:
    void PointAt(QPoint screen, const std::vector<std::string>& then) const;
    Environment env_;
};

template <typename F> bool PollUntil(Millis timeout, F check, Millis interval) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (check()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(interval);
    }
}

} // namespace e2e
