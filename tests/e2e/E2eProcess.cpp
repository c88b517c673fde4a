// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tests/e2e/E2eProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Starts child processes with fork and exec, watches them with waitpid, and runs short tools with
// their output captured. Arguments and environment are laid out as C arrays before the fork, so
// the child only has to set up its descriptors and execute. The wait status is stored once a child
// is reaped, and later calls rely on it to leave a finished PID alone. RunTool builds on this: it
// reads a pipe until end of file or the deadline, then collects the status.
extern char** environ;

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

// The pointers refer to the buffers of `strings`, which must stay alive and unchanged while they
// are used. The closing null ends the list for exec.
std::vector<char*> CStrings(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Only async-signal-safe calls from here on: we are between fork and exec.
[[noreturn]] void ExecChild(const SpawnOptions& o, char** argv, char** envp, pid_t parent) {
    // Should the test runner itself be killed (a ctest timeout), the kernel
    // ends this child too.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the runner died before prctl took effect, no death signal would come; a changed parent
    // PID reveals that.
    if (getppid() != parent) _exit(125);
    const int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, 0);
    auto redirect = [&](const std::string& path, int fd) {
        int target = devNull;
        // Appending lets stdout and stderr name the same file without overwriting each other.
        if (!path.empty()) target = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        dup2(target < 0 ? devNull : target, fd);
    };
    redirect(o.stdoutPath, 1);
    redirect(o.stderrPath, 2);
    // Done after the redirects, so the pipe replaces /dev/null as stdout.
    if (o.captureStdoutFd >= 0) dup2(o.captureStdoutFd, 1);
    if (o.passFd >= 0) fcntl(o.passFd, F_SETFD, 0);
    if (!o.workingDir.empty() && chdir(o.workingDir.c_str()) != 0) _exit(126);
    setpgid(0, 0); // keeps terminal signals meant for the test runner away from it
    execvpe(argv[0], argv, envp);
    _exit(127);
}

} // namespace

Environment Environment::Inherited() {
    Environment env;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry(*e);
        const auto eq = entry.find('=');
        // Splits at the first equals sign: A=b=c gives A the value b=c.
        if (eq != std::string::npos) env.vars_[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    return env;
}

std::vector<std::string> Environment::Entries() const {
    std::vector<std::string> out;
    for (const auto& [name, value] : vars_) out.push_back(name + "=" + value);
    return out;
}

Child::Child(const std::vector<std::string>& argv, const SpawnOptions& options) {
    if (argv.empty()) throw std::invalid_argument("Child: empty command");
    std::vector<std::string> args = argv;
    std::vector<std::string> envs = options.env.Entries();
    auto cArgs = CStrings(args);
    auto cEnvs = CStrings(envs);
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed: " + std::string(std::strerror(errno)));
    // A failed exec does not throw here; it shows later as exit status 127.
    if (pid_ == 0) ExecChild(options, cArgs.data(), cEnvs.data(), parent);
}

Child::Child(Child&& other) noexcept : pid_(other.pid_), status_(other.status_) {
    // Otherwise both destructors would signal the same process.
    other.pid_ = -1;
}

Child& Child::operator=(Child&& other) noexcept {
    if (this != &other) {
        Stop();
        pid_ = other.pid_;
        status_ = other.status_;
        other.pid_ = -1;
    }
    return *this;
}

bool Child::Running() {
    if (pid_ <= 0 || status_) return false;
    int status = 0;
    // Success reaps the child, after which the kernel may reuse the PID; the stored status
    // prevents a later wait or kill on it.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
        return false;
    }
    return true;
}

std::optional<int> Child::WaitExit(Millis timeout) {
    const auto deadline = Clock::now() + timeout;
    // Checks the child before the clock, so a zero timeout still reports one that has already
    // ended.
    while (Running()) {
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(Millis(10));
    }
    return status_;
}

void Child::Stop() {
    if (pid_ <= 0 || !Running()) return;
    kill(pid_, SIGTERM);
    if (WaitExit(Millis(3000))) return;
    kill(pid_, SIGKILL);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    status_ = status;
}

bool ToolResult::Ok() const {
    return status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

ToolResult RunTool(const std::vector<std::string>& argv, const Environment& env, Millis timeout) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    SpawnOptions options;
    options.env = env;
    options.captureStdoutFd = fds[1];
    Child child(argv, options);
    // While our own copy of the write end stays open, read cannot report end of file.
    close(fds[1]);

    ToolResult result;
    const auto deadline = Clock::now() + timeout;
    char buffer[65536];
    for (;;) {
        const auto left = std::chrono::duration_cast<Millis>(deadline - Clock::now()).count();
        if (left <= 0) break;
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        result.out.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    const auto left = std::chrono::duration_cast<Millis>(deadline - Clock::now());
    // End of file can come before the exit, so the remaining time goes to waiting; past the
    // deadline this is a single check.
    if (auto status = child.WaitExit(std::max(left, Millis(0)))) result.status = *status;
    return result; // a tool still running here is stopped by ~Child
}

std::string Join(const std::vector<std::string>& argv) {
    std::string out;
    for (const auto& a : argv) out += (out.empty() ? "" : " ") + a;
    return out;
}

} // namespace e2e
