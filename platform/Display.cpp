// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "platform/Display.h"

#include <cstdlib>
#include <dlfcn.h>

namespace platform {

// Tries the ways to reach a display in order and stops at the first that works: a platform named
// in the environment, an X server that accepts a connection, a Wayland display that is named. A
// refused X connection is not final, as Wayland is still looked at.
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
        // If a function is not found, ok stays true and Qt gets to try.
        if (connect && hasError && disconnect) {
            void* c = connect(display, nullptr);
            // xcb_connect reports failure through the connection's error state, and even a failed
            // connection has to be released.
            ok = c && hasError(c) == 0;
            if (c) disconnect(c);
        }
        dlclose(xcb);
        if (ok) return true;
    }
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return wayland && *wayland;
}

} // namespace platform
