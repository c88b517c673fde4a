// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// SIGTERM, SIGINT and SIGHUP end the program the way Quit does. The signal
// handler only writes the signal's number into a pipe; the event loop reads
// the pipe and runs the shut-down sequence on the window's thread, so nothing
// unsafe ever runs inside a handler and a signal that comes in the middle of
// a frame waits for that frame to finish.
#pragma once

#include <functional>

namespace quitsignals {

// Creates the pipe and installs the handlers. Called first thing in main, so
// that a signal that comes while Qt starts up waits in the pipe.
void Install();

// Starts reading the pipe in the event loop (once QApplication exists); quit
// runs for each batch of signals read (the shut-down ends the program at its
// second call).
void ListenInEventLoop(std::function<void()> quit);

} // namespace quitsignals
