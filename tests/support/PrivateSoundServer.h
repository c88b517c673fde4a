// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// A private sound server with one null sink ("nul", its monitor
// "nul.monitor"), started from the binaries the machine has, in a private
// 0700 runtime folder, for end-to-end tests and measurements:
//  - PipeWire: a session D-Bus of its own, then pipewire, wireplumber (with
//    every hardware monitor switched off, so a desktop's sound card is never
//    touched) and pipewire-pulse; the null sink is made with pactl;
//  - PulseAudio: one pulseaudio process with the null sink, either the
//    installed one or Debian's package unpacked (not installed) by
//    bench/unpack_pulseaudio.sh, found through the server.paths file it
//    writes: SPARKFALL_PULSEAUDIO names that file, else the build tree's
//    cache folder compiled in as SPARKFALL_PULSEAUDIO_CACHE.
// Each is started as a desktop starts it: the package's own daemon
// configuration (shared memory on, the default latencies), the modules a
// desktop loads (suspend-on-idle among them) but those that look for sound
// cards, a null sink as on a machine without a card ("Dummy Output"), and no
// other stream: the sink sleeps while nothing plays and wakes, at its own
// pace, for the game's stream. The flags that differ from a desktop's are
// noted where they are given. WithKeepAlive adds a stream of silence that
// keeps the sink awake, as another program playing would.
// Every process is stopped by its process id. The server alone can be
// stopped and started again (the D-Bus and the folder stay), as when a
// desktop's sound server crashes and comes back.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

class PrivateSoundServer {
  public:
    enum class Kind { PipeWire, PulseAudio };
    using Environment = std::vector<std::pair<std::string, std::string>>;
    static constexpr const char* Monitor = "nul.monitor";

    explicit PrivateSoundServer(Kind kind = Kind::PipeWire) : kind_(kind) {}
    ~PrivateSoundServer() { Stop(); }
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    static const char* Name(Kind kind) {
        return kind == Kind::PipeWire ? "PipeWire" : "PulseAudio";
    }
    Kind Which() const { return kind_; }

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

    // The first program this kind of server needs that is missing, or empty.
    static std::string MissingProgram(Kind kind) {
        std::vector<const char*> needed = {"pactl", "pacat", "parec"};
        if (kind == Kind::PipeWire)
            needed.insert(needed.end(),
                          {"pipewire", "wireplumber", "pipewire-pulse", "dbus-daemon"});
        for (const char* p : needed)
            if (FindProgram(p).empty()) return p;
        if (kind == Kind::PulseAudio && FindProgram("pulseaudio").empty() &&
            UnpackedPulseAudio().empty())
            return "pulseaudio";
        return {};
    }

    // Where the unpacked server's paths are written: SPARKFALL_PULSEAUDIO,
    // else the build tree's cache folder; empty when neither is set.
    static std::string PulseAudioPathsFile() {
        if (const char* file = getenv("SPARKFALL_PULSEAUDIO"); file && *file) return file;
#ifdef SPARKFALL_PULSEAUDIO_CACHE
        return std::string(SPARKFALL_PULSEAUDIO_CACHE) + "/server.paths";
#else
        return {};
#endif
    }

    // The unpacked server's binary, modules, libraries and daemon.conf
    // ("binary", "modules", "libraries", "config"), read from its paths file;
    // empty when there is none or its binary is missing.
    static std::map<std::string, std::string> UnpackedPulseAudio() {
        std::map<std::string, std::string> paths;
        const std::string file = PulseAudioPathsFile();
        if (file.empty()) return paths;
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line))
            if (const auto eq = line.find('='); eq != std::string::npos)
                paths[line.substr(0, eq)] = line.substr(eq + 1);
        for (const char* key : {"binary", "modules", "libraries", "config"})
            if (paths[key].empty()) return {};
        if (access(paths["binary"].c_str(), X_OK) != 0) return {};
        return paths;
    }

    // Which pulseaudio a PulseAudio server runs: the installed one, else the
    // unpacked one's path; empty if neither.
    static std::string PulseAudioBinary() {
        if (std::string installed = FindProgram("pulseaudio"); !installed.empty()) return installed;
        auto unpacked = UnpackedPulseAudio();
        return unpacked.empty() ? std::string() : unpacked["binary"];
    }

    // The kinds of server this machine can run, PipeWire first.
    static std::vector<Kind> Installed() {
        std::vector<Kind> kinds;
        for (Kind k : {Kind::PipeWire, Kind::PulseAudio})
            if (MissingProgram(k).empty()) kinds.push_back(k);
        return kinds;
    }

    // Makes the folder, starts the session bus (PipeWire) and the server
    // with its null sink and keep-alive stream; false with a reason. On a
    // busy machine a step can miss its bound (a server slow to answer, a
    // module that fails to load while the server is still settling), so a
    // failed start is undone and tried again from scratch, a few times.
    bool Start(std::string& why) {
        for (int attempt = 1;; ++attempt) {
            if (StartOnce(why)) return true;
            if (attempt == StartAttempts) return false;
            Stop();
        }
    }

    // With a keep-alive stream of silence (before Start): the sink is awake
    // and at a low latency before the game's stream comes, as when another
    // program plays.
    void WithKeepAlive() {
        keepAlive_ = true;
    }

    // PulseAudio only (before Start): the server logs at debug level with
    // times, unlike a desktop's (notice). It is there because PulseAudio
    // reports an underrun only as a debug message, so a desktop's own
    // set-up can never count them; for nothing else. Writing every debug
    // message is more work for the server, so no test uses it, and the
    // benchmarks measure the streams, the music and the effects without it
    // (bench/sound_hold.sh counts underruns only when asked, in a run of
    // its own).
    void WithDebugLog() {
        debugLog_ = true;
    }

    // Starts the server again after StopServer, tried again a few times as
    // Start is.
    bool StartServer(std::string& why) {
        for (int attempt = 1;; ++attempt) {
            if (StartServerOnce(why)) return true;
            if (attempt == StartAttempts) return false;
            StopServer();
        }
    }

    // Ends the server's processes (not the bus): its clients lose it.
    void StopServer() {
        StopChild(keepalive_, SIGTERM);
        for (auto it = servers_.rbegin(); it != servers_.rend(); ++it) StopChild(*it, SIGTERM);
        servers_.clear();
    }

    void Stop() {
        StopServer();
        StopChild(bus_, SIGTERM);
        if (!dir_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(dir_, ec);
            dir_.clear();
        }
    }

    const std::string& Folder() const {
        return dir_;
    }
    // The server's PulseAudio socket (pipewire-pulse's under PipeWire).
    std::string PulseAddress() const {
        return "unix:" + dir_ + "/pulse/native";
    }
    // The processes of the server (not the bus), for measuring their CPU.
    const std::vector<pid_t>& ServerPids() const {
        return servers_;
    }

    // The variables that lead a client to this server and nowhere else.
    Environment ClientEnvironment() const {
        Environment env = {
            {"XDG_RUNTIME_DIR", dir_},
            {"PIPEWIRE_RUNTIME_DIR", dir_},
            {"PULSE_SERVER", PulseAddress()},
            {"PULSE_SINK", "nul"},
        };
        if (kind_ == Kind::PipeWire)
            env.push_back({"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir_ + "/bus"});
        return env;
    }

    // Runs a program with this server as its sound server; returns its pid.
    // `extra` variables are set besides, replacing the inherited ones.
    pid_t Spawn(const std::vector<std::string>& args, const char* in, const char* out,
                const Environment& extra = {}) const {
        std::vector<std::string> env;
        std::vector<std::string> replaced = {"PULSE_", "PIPEWIRE_", "HOME=", "XDG_",
                                             "DBUS_SESSION_BUS_ADDRESS="};
        for (const auto& [name, value] : extra) replaced.push_back(name + "=");
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            bool keep = true;
            for (const std::string& prefix : replaced) keep = keep && entry.rfind(prefix, 0) != 0;
            if (keep) env.push_back(entry);
        }
        for (const auto& [name, value] : extra) env.push_back(name + "=" + value);
        env.push_back("HOME=" + dir_);
        env.push_back("XDG_CONFIG_HOME=" + dir_ + "/config");
        env.push_back("XDG_STATE_HOME=" + dir_ + "/state");
        env.push_back("PULSE_RUNTIME_PATH=" + dir_ + "/pulse");
        for (const auto& [name, value] : ClientEnvironment())
            if (name != "PULSE_SERVER" || !spawningServer_)
                if (std::find_if(extra.begin(), extra.end(),
                                 [&](const auto& e) { return e.first == name; }) == extra.end())
                    env.push_back(name + "=" + value);

        std::vector<char*> argv, envp;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, in, O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, out, O_WRONLY | O_CREAT | O_APPEND, 0644);
        pid_t pid = -1;
        const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        return rc == 0 ? pid : -1;
    }

    // Runs pactl with these arguments and waits; its output goes to `out`.
    bool Pactl(const std::vector<std::string>& args, const std::string& out = "/dev/null") const {
        std::vector<std::string> cmd = {"pactl"};
        cmd.insert(cmd.end(), args.begin(), args.end());
        const pid_t p = Spawn(cmd, "/dev/null", out.c_str());
        int status = 0;
        return p > 0 && waitpid(p, &status, 0) == p && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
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
    static constexpr int StartAttempts = 3;

    bool StartOnce(std::string& why) {
        char pattern[] = "/tmp/sparkfall-sound-XXXXXX";
        if (!mkdtemp(pattern)) { // mkdtemp makes it 0700
            why = "cannot make a runtime folder";
            return false;
        }
        dir_ = pattern;
        if (kind_ == Kind::PipeWire && !(WriteWirePlumberConfig(why) && StartBus(why)))
            return false;
        return StartServerOnce(why);
    }

    bool StartServerOnce(std::string& why) {
        if (!(kind_ == Kind::PipeWire ? StartPipeWire(why) : StartPulseAudio(why))) return false;
        if (!keepAlive_) return true;
        keepalive_ = Spawn({"pacat", "--playback", "--raw", "--format=s16le", "--rate=44100",
                            "--channels=2", "--latency-msec=10", "--device=nul"},
                           "/dev/zero", "/dev/null");
        if (keepalive_ <= 0) {
            why = "cannot start the keep-alive stream";
            return false;
        }
        // Until the first stream came, an idle sink may have rendered ahead;
        // the monitor delivers nothing until that has passed.
        if (!WaitForLowLatency()) {
            why = "the null sink did not settle to a low latency; see " + dir_;
            return false;
        }
        return true;
    }

    bool WriteWirePlumberConfig(std::string& why) {
        const std::filesystem::path config = std::filesystem::path(dir_) / "config" / "wireplumber";
        std::error_code ec;
        std::filesystem::create_directories(config / "main.lua.d", ec);
        std::filesystem::create_directories(config / "bluetooth.lua.d", ec);
        std::ofstream(config / "main.lua.d" / "60-private-test-server.lua")
            << "alsa_monitor.enabled = false\nv4l2_monitor.enabled = false\n"
               "libcamera_monitor.enabled = false\n";
        std::ofstream(config / "bluetooth.lua.d" / "60-private-test-server.lua")
            << "bluez_monitor.enabled = false\n";
        if (ec) why = "cannot write the WirePlumber settings: " + ec.message();
        return !ec;
    }

    bool StartBus(std::string& why) {
        bus_ = Spawn({"dbus-daemon", "--session", "--nofork", "--nopidfile",
                      "--address=unix:path=" + dir_ + "/bus"},
                     "/dev/null", (dir_ + "/dbus.log").c_str());
        if (bus_ <= 0 || !WaitFor([&] { return std::filesystem::exists(dir_ + "/bus"); })) {
            why = "the private D-Bus did not start";
            return false;
        }
        return true;
    }

    pid_t SpawnServer(const std::vector<std::string>& args, const std::string& log,
                      const Environment& extra = {}) {
        spawningServer_ = true;
        const pid_t pid = Spawn(args, "/dev/null", (dir_ + "/" + log).c_str(), extra);
        spawningServer_ = false;
        if (pid > 0) servers_.push_back(pid);
        return pid;
    }

    bool StartPipeWire(std::string& why) {
        std::error_code ec;
        std::filesystem::remove(dir_ + "/pipewire-0", ec);
        std::filesystem::remove(dir_ + "/pipewire-0.lock", ec);
        if (SpawnServer({"pipewire"}, "pipewire.log") <= 0 ||
            !WaitFor([&] { return std::filesystem::exists(dir_ + "/pipewire-0"); }) ||
            SpawnServer({"wireplumber"}, "wireplumber.log") <= 0 ||
            SpawnServer({"pipewire-pulse"}, "pipewire-pulse.log") <= 0 || !WaitUntilReady()) {
            why = "PipeWire did not start; see the logs in " + dir_;
            return false;
        }
        // pipewire-pulse answers before WirePlumber has set the graph up; a
        // module loaded meanwhile can fail, so the sink is asked for until
        // it is there.
        const bool made = WaitFor([&] {
            if (!HasNullSink())
                Pactl({"load-module", "module-null-sink", "sink_name=nul", "rate=44100",
                       "channels=2"});
            return HasNullSink() && Pactl({"set-default-sink", "nul"});
        });
        if (!made) {
            why = "cannot make the null sink; see the logs in " + dir_;
            return false;
        }
        return true;
    }

    bool HasNullSink() const {
        const std::string out = dir_ + "/short-sinks.txt";
        if (!Pactl({"list", "short", "sinks"}, out)) return false;
        std::ifstream in(out);
        std::string line;
        while (std::getline(in, line))
            if (line.find("\tnul\t") != std::string::npos) return true;
        return false;
    }

    // One pulseaudio process serving the null sink on the folder's socket,
    // with D-Bus pointed at a socket that does not exist so that it neither
    // finds a desktop's bus nor starts one. The unpacked server gets its
    // libraries, its modules and its package's daemon.conf (Debian's
    // defaults); the installed one reads its own.
    bool StartPulseAudio(std::string& why) {
        std::error_code ec;
        std::filesystem::create_directories(dir_ + "/pulse", ec);
        const std::string script = dir_ + "/server.pa";
        // Debian's default.pa without the modules that look for sound cards
        // (udev-detect, detect, bluetooth), those that need a desktop session
        // (gsettings, X11, systemd-login) and the network ones: a test never
        // touches the machine's sound card or session.
        std::ofstream(script) << "load-module module-device-restore\n"
                                 "load-module module-stream-restore\n"
                                 "load-module module-card-restore\n"
                                 "load-module module-augment-properties\n"
                                 "load-module module-switch-on-port-available\n"
                                 // The sink a machine without a card has, at
                                 // the daemon's default rate and channels.
                                 "load-module module-null-sink sink_name=nul rate=44100 "
                                 "channels=2\n"
                                 // The socket in the private folder, open to
                                 // this user's clients without a cookie.
                                 "load-module module-native-protocol-unix auth-anonymous=1 "
                                 "auth-cookie-enabled=0 socket="
                              << dir_
                              << "/pulse/native\n"
                                 "load-module module-default-device-restore\n"
                                 "load-module module-always-sink\n"
                                 "load-module module-intended-roles\n"
                                 "load-module module-suspend-on-idle\n"
                                 "load-module module-position-event-sounds\n"
                                 "load-module module-role-cork\n"
                                 "load-module module-filter-heuristics\n"
                                 "load-module module-filter-apply\n";
        const std::string binary = PulseAudioBinary();
        std::vector<std::string> args = {binary,
                                         // The script above instead of the
                                         // package's default.pa.
                                         "-n", "-F", script,
                                         // In the foreground, owned by the
                                         // test through its process id.
                                         "--daemonize=no",
                                         // A desktop's server exits when idle
                                         // and its socket brings it back; this
                                         // one has no socket activation, so it
                                         // stays for the gaps between clients.
                                         "--exit-idle-time=-1",
                                         // No pid file in the private folder:
                                         // the process id is known.
                                         "--use-pid-file=false",
                                         // Its log in the folder, for a
                                         // failure's report.
                                         "--log-target=stderr"};
        if (debugLog_) {
            // Differs from a desktop's server: see WithDebugLog.
            args.push_back("--log-level=debug");
            args.push_back("--log-time=true");
        }
        Environment env = {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir_ + "/no-bus"}};
        if (FindProgram("pulseaudio").empty()) {
            auto unpacked = UnpackedPulseAudio();
            args.push_back("--dl-search-path=" + unpacked["modules"]);
            env.push_back({"LD_LIBRARY_PATH", unpacked["libraries"]});
            env.push_back({"PULSE_CONFIG", unpacked["config"]});
        }
        const pid_t pid = SpawnServer(args, "pulseaudio.log", env);
        if (binary.empty() || pid <= 0 || !WaitUntilReady()) {
            why = "pulseaudio (" + binary + ") did not answer; see " + dir_ + "/pulseaudio.log";
            return false;
        }
        return true;
    }

    // The bounds are sized for a machine busy with other builds and tests:
    // a condition that holds returns at once.
    template <class Condition>
    bool WaitFor(Condition done, std::chrono::seconds limit = std::chrono::seconds(60)) const {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    bool WaitUntilReady() {
        return WaitFor([&] {
            for (pid_t& pid : servers_) {
                int status = 0;
                if (waitpid(pid, &status, WNOHANG) == pid) { // it died
                    pid = -1;
                    return false;
                }
            }
            return Pactl({"info"});
        });
    }

    // The null sink's current latency in microseconds, -1 if unknown.
    long SinkLatency() const {
        const std::string out = dir_ + "/sinks.txt";
        if (!Pactl({"list", "sinks"}, out)) return -1;
        std::ifstream in(out);
        std::string line;
        bool inNul = false;
        while (std::getline(in, line)) {
            if (line.find("Name: ") != std::string::npos)
                inNul = line.find("Name: nul") != std::string::npos;
            const auto at = line.find("Latency: ");
            if (inNul && at != std::string::npos && line.find("usec") != std::string::npos)
                return std::strtol(line.c_str() + at + 9, nullptr, 10);
        }
        return -1;
    }

    bool WaitForLowLatency() const {
        return WaitFor(
            [&] {
                const long latency = SinkLatency();
                return latency >= 0 && latency < 50000;
            },
            std::chrono::seconds(30));
    }

    Kind kind_;
    std::string dir_;
    std::vector<pid_t> servers_;
    pid_t bus_ = -1;
    pid_t keepalive_ = -1;
    bool keepAlive_ = false;
    bool debugLog_ = false;
    bool spawningServer_ = false;
};
