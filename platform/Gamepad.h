// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Gamepads through SDL's game-controller layer, which knows the button
// layout of most pads. The d-pad and the left stick move (a held direction
// repeats), A picks, B drops the selection, Y asks for a hint and Start
// pauses; each is reported as a PadAction.
//
// Nothing polls without a pad. SDL (the same copy and table of functions the
// sound uses, platform/SoundLibrary; SDL counts the subsystems its users
// start) is asked for game controllers once at the start, on the window's
// thread, like every other call into SDL; after that the input device folder (/dev/input) is
// watched through inotify, which wakes the program only when a device comes or goes, and SDL is
// asked again then. While a pad is open a timer pumps SDL's events every frame's time; when the
// last one is unplugged the timer stops.
#pragma once

#include "platform/interfaces/PadAction.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Gamepad : public QObject {
  public:
    explicit Gamepad(std::function<void(PadAction)> act, QObject* parent = nullptr);
    ~Gamepad() override;
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    // Watches the device folder and looks for pads once. False, with the
    // reason, when SDL cannot be opened (nothing is watched then).
    bool Start(std::string& why);

    // Looks for pads now; when none is found, SDL stays up for `linger` ms
    // in case the device that just appeared is still being set up.
    void Look(int lingerMs = 0);

    int OpenPads() const { return static_cast<int>(pads_.size()); }
    bool Polling() const { return timer_.isActive(); }

  private:
    struct Pad {
        void* controller;
        int id; // SDL's instance id
    };
    bool Up();
    void Close();
    void OpenAll();
    void Poll();
    void Button(int button, bool down);
    void Axis(int axis, int value);
    void Steer();
    void Watch();

    std::function<void(PadAction)> act_;
    std::vector<Pad> pads_;
    QFileSystemWatcher watcher_;
    QTimer timer_;
    QElapsedTimer clock_;
    bool up_ = false;
    qint64 lingerUntil_ = 0;
    // The direction held: d-pad buttons (the last one pressed wins) or the stick.
    int padX_ = 0, padY_ = 0, stickX_ = 0, stickY_ = 0;
    int heldX_ = 0, heldY_ = 0;
    qint64 nextRepeat_ = 0;
};

} // namespace platform
