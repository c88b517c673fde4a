// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Child processes for the end-to-end tests: the X server, the game and the
// short-lived tools (xdotool, import). Every child is owned by a Child
// object, which stops it by its PID (SIGTERM, then SIGKILL) and reaps it with
// waitpid when the object goes away, so no test leaves a process behind even
// when an assertion ends it early.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace e2e {

using Millis = std::chrono::milliseconds;

// An environment for a child: starts as a copy of ours, then edited.
class Environment {
  public:
    static Environment Inherited();
    void Set(const std::string& name, const std::string& value) { vars_[name] = value; }
    void Unset(const std::string& name) { vars_.erase(name); }
    std::vector<std::string> Entries() const;

  private:
    std::map<std::string, std::string> vars_;
};

struct SpawnOptions {
    Environment env = Environment::Inherited();
    std::string stdoutPath;   // empty: /dev/null
    std::string stderrPath;   // empty: /dev/null
    int captureStdoutFd = -1; // write end of a pipe for the child's stdout
    int passFd = -1;          // a descriptor the child keeps open (Xvfb -displayfd)
    std::string workingDir;   // empty: ours
};

class Child {
  public:
    Child() = default;
    Child(const std::vector<std::string>& argv, const SpawnOptions& options);
    Child(Child&& other) noexcept;
    Child& operator=(Child&& other) noexcept;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { Stop(); }

    pid_t Pid() const { return pid_; }
    bool Running();
    // Waits until the child ends; returns its raw wait status, or nothing on timeout.
    std::optional<int> WaitExit(Millis timeout);
    // SIGTERM, a short grace, SIGKILL; always reaps. Safe to call twice.
    void Stop();

  private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

struct ToolResult {
    int status = -1; // raw wait status; -1 when the tool timed out and was killed
    std::string out;
    bool Ok() const;
};

// Runs a tool to its end, capturing stdout, killing it if it overruns.
ToolResult RunTool(const std::vector<std::string>& argv, const Environment& env,
                   Millis timeout = Millis(10000));

std::string Join(const std::vector<std::string>& argv);

} // namespace e2e
