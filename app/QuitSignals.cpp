// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "app/QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace quitsignals {

namespace {

int Pipe[2] = {-1, -1};

// Only async-signal-safe calls: write, and errno kept for the interrupted code.
extern "C" void OnQuitSignal(int signal) {
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    if (Pipe[1] >= 0) {
        [[maybe_unused]] const ssize_t written = write(Pipe[1], &byte, 1);
    }
    errno = saved;
}

void Catch(int signal) {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART; // system calls the loop was in go on
    sigaction(signal, &action, nullptr);
}

} // namespace

void Install() {
    if (Pipe[0] >= 0) return;
    if (pipe2(Pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        Pipe[0] = Pipe[1] = -1;
        return; // the signals keep their default action
    }
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) Catch(signal);
}

void ListenInEventLoop(std::function<void()> quit) {
    if (Pipe[0] < 0) return;
    auto* notifier =
        new QSocketNotifier(Pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [quit = std::move(quit)] {
        char bytes[16];
        while (read(Pipe[0], bytes, sizeof bytes) > 0) {
        }
        // Every signal is passed on: one that comes while the quit is under
        // way (a box it could not help opening) ends every loop at once.
        quit();
    });
}

} // namespace quitsignals
