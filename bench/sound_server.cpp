// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// A private sound server for scripts that measure the real program under it
// (bench/idle_cpu.sh): starts one, prints the environment its clients need
// (NAME=value, a line each), and stops it when its input closes or it is
// told to end.
//   sound_server pipewire|pulseaudio [--keep-alive] [--debug-log]
// --debug-log: PulseAudio logs at debug level, with times, into
// pulseaudio.log in the runtime folder (XDG_RUNTIME_DIR of the environment
// printed), where its underruns can be counted.
#include "tests/support/PrivateSoundServer.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace {
volatile sig_atomic_t Ending = 0;
}

int main(int argc, char** argv) {
    if (argc < 2 ||
        (std::strcmp(argv[1], "pipewire") != 0 && std::strcmp(argv[1], "pulseaudio") != 0)) {
        std::fprintf(stderr, "usage: %s pipewire|pulseaudio [--keep-alive] [--debug-log]\n",
                     argv[0]);
        return 2;
    }
    std::signal(SIGTERM, [](int) { Ending = 1; });
    std::signal(SIGINT, [](int) { Ending = 1; });
    using Kind = PrivateSoundServer::Kind;
    const Kind kind = std::strcmp(argv[1], "pipewire") == 0 ? Kind::PipeWire : Kind::PulseAudio;
    if (const std::string missing = PrivateSoundServer::MissingProgram(kind); !missing.empty()) {
        std::fprintf(stderr, "%s is not installed\n", missing.c_str());
        return 1;
    }
    PrivateSoundServer server(kind);
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--keep-alive") == 0) server.WithKeepAlive();
        if (std::strcmp(argv[i], "--debug-log") == 0) server.WithDebugLog();
    }
    std::string why;
    if (!server.Start(why)) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    for (const auto& [name, value] : server.ClientEnvironment())
        std::printf("%s=%s\n", name.c_str(), value.c_str());
    std::fflush(stdout);
    pollfd in{STDIN_FILENO, POLLIN, 0};
    while (!Ending) {
        if (poll(&in, 1, 200) > 0) {
            char buffer[64];
            if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) break;
        }
    }
    return 0;
}
