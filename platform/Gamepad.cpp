// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "platform/Gamepad.h"

#include "platform/SoundLibrary.h"

#include <QDir>

#include <algorithm>

namespace platform {

namespace {

constexpr const char* DeviceFolder = "/dev/input";
constexpr int PollMs = 16;            // about a frame
constexpr int FirstRepeatMs = 400;    // a held direction moves again after this
constexpr int RepeatMs = 150;         // and then this often
constexpr int StickThreshold = 16000; // of 32767: well past the stick's rest

int Sign(int v) {
    return (v > 0) - (v < 0);
}

} // namespace

Gamepad::Gamepad(std::function<void(PadAction)> act, QObject* parent)
    : QObject(parent), act_(std::move(act)) {
    timer_.setInterval(PollMs);
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    // A device came or went: SDL may take a moment to see it (udev sets its
    // permissions first), so it stays up a little while if no pad shows yet.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        Watch();
        Look(3000);
    });
    clock_.start();
}

Gamepad::~Gamepad() {
    Close();
    if (up_) Sdl().SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepad::Start(std::string& why) {
    if (!LoadSdlLibrary(why)) return false;
    Watch();
    Look();
    return true;
}

// The device folder, or /dev until the folder exists (a machine that has
// never had an input device).
void Gamepad::Watch() {
    const QString folder = QDir(DeviceFolder).exists() ? DeviceFolder : "/dev";
    if (watcher_.directories() == QStringList{folder}) return;
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    watcher_.addPath(folder);
}

bool Gamepad::Up() {
    if (up_) return true;
    std::string why;
    if (!LoadSdlLibrary(why)) return false;
    // The game's window is not SDL's: SDL must not drop the pad's events
    // for want of a focused window of its own.
    Sdl().SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    up_ = Sdl().SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    return up_;
}

// The controller layer stays up once started: stopped and started again
// while another part of the program holds SDL's joystick layer, SDL 2.26
// would hand every button to it twice. Unpumped, it costs no time.
void Gamepad::Close() {
    for (const Pad& pad : pads_)
        Sdl().SDL_GameControllerClose(static_cast<SDL_GameController*>(pad.controller));
    pads_.clear();
    timer_.stop();
    padX_ = padY_ = stickX_ = stickY_ = heldX_ = heldY_ = 0;
}

void Gamepad::Look(int lingerMs) {
    if (!Up()) return;
    Sdl().SDL_PumpEvents();
    OpenAll();
    lingerUntil_ = clock_.elapsed() + lingerMs;
    if (pads_.empty() && lingerMs <= 0) return Close();
    if (!timer_.isActive()) timer_.start();
}

// Opens every game controller SDL knows of that is not open yet.
void Gamepad::OpenAll() {
    for (int i = 0; i < Sdl().SDL_NumJoysticks(); ++i) {
        if (!Sdl().SDL_IsGameController(i)) continue;
        const int id = Sdl().SDL_JoystickGetDeviceInstanceID(i);
        if (std::any_of(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; }))
            continue;
        if (SDL_GameController* c = Sdl().SDL_GameControllerOpen(i)) pads_.push_back({c, id});
    }
}

void Gamepad::Poll() {
    Sdl().SDL_PumpEvents();
    SDL_Event events[32];
    int n = 0;
    bool changed = false;
    while ((n = Sdl().SDL_PeepEvents(events, 32, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION,
                                     SDL_CONTROLLERDEVICEREMAPPED)) > 0)
        for (int i = 0; i < n; ++i) {
            const SDL_Event& e = events[i];
            switch (e.type) {
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                Button(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERAXISMOTION:
                Axis(e.caxis.axis, e.caxis.value);
                break;
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
                changed = true;
                break;
            }
        }
    // The joystick layer's own events are not read here; they would only
    // pile up in SDL's queue.
    Sdl().SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
    if (changed) {
        // A removed pad's controller is closed; SDL then no longer lists it.
        std::vector<Pad> kept;
        for (const Pad& pad : pads_) {
            bool present = false;
            for (int i = 0; i < Sdl().SDL_NumJoysticks(); ++i)
                present = present || Sdl().SDL_JoystickGetDeviceInstanceID(i) == pad.id;
            if (present)
                kept.push_back(pad);
            else
                Sdl().SDL_GameControllerClose(static_cast<SDL_GameController*>(pad.controller));
        }
        pads_ = std::move(kept);
        OpenAll();
    }
    if (pads_.empty() && clock_.elapsed() >= lingerUntil_) return Close();
    Steer();
}

void Gamepad::Button(int button, bool down) {
    auto direction = [&](int& axis, int sign) {
        if (down)
            axis = sign;
        else if (axis == sign)
            axis = 0;
        Steer(); // a tap shorter than a poll still moves
    };
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return direction(padX_, -1);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return direction(padX_, 1);
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return direction(padY_, -1);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return direction(padY_, 1);
    }
    if (!down) return;
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return act_(PadAction::Pick);
    case SDL_CONTROLLER_BUTTON_B:
        return act_(PadAction::Drop);
    case SDL_CONTROLLER_BUTTON_Y:
        return act_(PadAction::Hint);
    case SDL_CONTROLLER_BUTTON_START:
        return act_(PadAction::Pause);
    }
}

void Gamepad::Axis(int axis, int value) {
    const int dir = std::abs(value) >= StickThreshold ? Sign(value) : 0;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = dir;
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = dir;
    Steer();
}

// One step when a direction is first held, then again while it is held. The
// d-pad counts before the stick; a diagonal moves along the x axis.
void Gamepad::Steer() {
    int x = padX_ || padY_ ? padX_ : stickX_;
    int y = padX_ || padY_ ? padY_ : stickY_;
    if (x) y = 0;
    const qint64 now = clock_.elapsed();
    const bool fresh = x != heldX_ || y != heldY_;
    heldX_ = x, heldY_ = y;
    if (!x && !y) return;
    if (!fresh && now < nextRepeat_) return;
    nextRepeat_ = now + (fresh ? FirstRepeatMs : RepeatMs);
    act_(x < 0   ? PadAction::Left
         : x > 0 ? PadAction::Right
         : y < 0 ? PadAction::Up
                 : PadAction::Down);
}

} // namespace platform
