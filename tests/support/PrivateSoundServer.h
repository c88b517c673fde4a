// A private PulseAudio server with one null sink ("nul", its monitor
// "nul.monitor"), started in a temporary runtime folder for end-to-end tests
// and measurements, and stopped by its process id. A keep-alive stream of
// silence holds the sink at a low latency, as a real device would be.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

class PrivateSoundServer {
  public:
    static constexpr const char* Monitor = "nul.monitor";

    ~PrivateSoundServer() { Stop(); }

    // The full path of a program on PATH, empty if there is none.
    static std::string FindProgram(const std::string& name) {
        const char* path = getenv("PATH");
        std::string dirs = path ? path : "/usr/bin:/bin";
        size_t start = 0;
        while (start <= dirs.size()) {
            const size_t end = dirs.find(':', start);
            const std::string dir = dirs.substr(start, end - start);
            const std::string candidate = dir + "/" + name;
            if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return {};
    }

    // The programs needed, or the name of the first one missing.
    static std::string MissingProgram() {
        for (const char* p : {"pulseaudio", "pactl", "pacat", "parec"})
            if (FindProgram(p).empty()) return p;
        return {};
    }

    // Starts the server and the keep-alive stream; false with a reason.
    bool Start(std::string& why) {
        char pattern[] = "/tmp/sparkfall-pulse-XXXXXX";
        if (!mkdtemp(pattern)) {
            why = "cannot make a runtime folder";
            return false;
        }
        dir_ = pattern;
        const std::string socket = dir_ + "/native";
        server_ = Spawn({"pulseaudio", "-n", "--daemonize=no", "--system=false",
                         "--exit-idle-time=-1", "--disable-shm=true", "--use-pid-file=false",
                         "--log-target=file:" + dir_ + "/log", "-L",
                         "module-null-sink sink_name=nul rate=44100 channels=2", "-L",
                         "module-native-protocol-unix auth-anonymous=1 socket=" + socket},
                        "/dev/null", (dir_ + "/stdout").c_str(), true);
        if (server_ <= 0) {
            why = "cannot start pulseaudio";
            return false;
        }
        if (!WaitUntilReady()) {
            why = "pulseaudio did not answer; see " + dir_ + "/log";
            return false;
        }
        keepalive_ = Spawn({"pacat", "--playback", "--raw", "--format=s16le", "--rate=44100",
                            "--channels=2", "--latency-msec=10"},
                           "/dev/zero", "/dev/null");
        if (keepalive_ <= 0) {
            why = "cannot start the keep-alive stream";
            return false;
        }
        // Until the first stream came, the idle sink had rendered up to two
        // seconds ahead; the monitor delivers nothing until that has passed.
        if (!WaitForLowLatency()) {
            why = "the null sink did not settle to a low latency";
            return false;
        }
        return true;
    }

    void Stop() {
        StopChild(keepalive_, SIGTERM);
        StopChild(server_, SIGTERM);
        if (!dir_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(dir_, ec);
            dir_.clear();
        }
    }

    std::string Address() const { return "unix:" + dir_ + "/native"; }
    const std::string& Folder() const { return dir_; }
    pid_t ServerPid() const { return server_; }

    // Runs a program with this server as its sound server; returns its pid.
    pid_t Spawn(const std::vector<std::string>& args, const char* in, const char* out,
                bool asServer = false) const {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.rfind("PULSE_SERVER=", 0) == 0 || entry.rfind("HOME=", 0) == 0 ||
                entry.rfind("XDG_RUNTIME_DIR=", 0) == 0)
                continue;
            env.push_back(entry);
        }
        env.push_back("HOME=" + dir_);
        env.push_back("XDG_RUNTIME_DIR=" + dir_);
        if (asServer)
            env.push_back("PULSE_RUNTIME_PATH=" + dir_);
        else
            env.push_back("PULSE_SERVER=" + Address());

        std::vector<char*> argv, envp;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, in, O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        return rc == 0 ? pid : -1;
    }

    // Ends a child started by Spawn and waits for it.
    static void StopChild(pid_t& pid, int signal) {
        if (pid <= 0) return;
        kill(pid, signal);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
    }

  private:
    // The null sink's current latency in microseconds, -1 if unknown.
    long SinkLatency() const {
        const std::string out = dir_ + "/sinks.txt";
        pid_t p = Spawn({"pactl", "list", "sinks"}, "/dev/null", out.c_str());
        int status = 0;
        if (p <= 0 || waitpid(p, &status, 0) != p) return -1;
        std::ifstream in(out);
        std::string line;
        while (std::getline(in, line)) {
            const auto at = line.find("Latency: ");
            if (at != std::string::npos && line.find("usec") != std::string::npos)
                return std::strtol(line.c_str() + at + 9, nullptr, 10);
        }
        return -1;
    }

    bool WaitForLowLatency() const {
        using namespace std::chrono;
        const auto deadline = steady_clock::now() + seconds(6);
        while (steady_clock::now() < deadline) {
            const long latency = SinkLatency();
            if (latency >= 0 && latency < 50000) return true;
            std::this_thread::sleep_for(milliseconds(100));
        }
        return false;
    }

    bool WaitUntilReady() {
        using namespace std::chrono;
        const auto deadline = steady_clock::now() + seconds(10);
        while (steady_clock::now() < deadline) {
            pid_t probe = Spawn({"pactl", "info"}, "/dev/null", "/dev/null");
            int status = 0;
            if (probe > 0 && waitpid(probe, &status, 0) == probe && WIFEXITED(status) &&
                WEXITSTATUS(status) == 0)
                return true;
            int serverStatus = 0;
            if (waitpid(server_, &serverStatus, WNOHANG) == server_) { // it died
                server_ = -1;
                return false;
            }
            std::this_thread::sleep_for(milliseconds(50));
        }
        return false;
    }

    std::string dir_;
    pid_t server_ = -1;
    pid_t keepalive_ = -1;
};
