// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Sound figures, measured against private sound servers with a null sink
// (see tests/support/PrivateSoundServer.h), PipeWire and PulseAudio side by
// side where both are installed, and PipeWire through its PulseAudio service
// with SDL's pulseaudio driver (server argument 0, 1, 2):
//  - EffectLatency/<server>/<chunk>/<quiet>: from PlayEffect to the first
//    loud sample the sink's monitor delivers, median, p99 and max (target:
//    p99 within one 21 ms frame), for the mixer's block sizes, with effects
//    120 ms apart (quiet 0), 1.5 s apart (1), 5 s apart (2), and the first
//    effect on a device that rested because nothing could sound (3);
//  - EffectIdleCpu/<server>/<chunk>/<closed>: the CPU of the process (the
//    effect thread) and of the server while no effect plays, the device
//    open (0) or resting (1);
//  - PollPerFrame: the cost of the music player's once-per-frame Poll while
//    a track and a foreground sound play, and of the Poll that replaces a
//    finished track;
//  - MusicCpu: the CPU of the whole process running 47 frames a second
//    with no music, a WAV track and an MP3 track, and of the sound server;
//  - SoundGaps/<server>/<chunk>/<load>: gaps in a steady sound, on a quiet
//    machine and with every core kept busy;
//  - EffectDeviceOpen: the sound set-up of the start (device and effects);
//  - EffectChunkMemory: the heap the sixteen generated effects take once
//    loaded, against the size of their files.
#include "audio/MusicPlayer.h"
#include "audio/SoundEffects.h"
#include "core/WritableGame.h"
#include "platform/MediaPlayer.h"
#include "tests/audio/SoundFixtures.h"
#include "tests/support/PrivateSoundServer.h"
#include "tests/support/ScriptedServices.h"

#include <benchmark/benchmark.h>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using Kind = PrivateSoundServer::Kind;

// ---- The servers, started once for the whole run ------------------------

struct ServerWorld {
    PrivateSoundServer server;
    std::string error;
    bool ready = false;

    explicit ServerWorld(Kind kind) : server(kind) {
        if (const std::string missing = PrivateSoundServer::MissingProgram(kind);
            !missing.empty()) {
            error = missing + " is not installed";
            if (missing == "pulseaudio")
                error += " nor unpacked (bench/unpack_pulseaudio.sh makes " +
                         PrivateSoundServer::PulseAudioPathsFile() + ")";
            return;
        }
        ready = server.Start(error);
    }
};

ServerWorld& Server(Kind kind) {
    static std::map<Kind, std::unique_ptr<ServerWorld>> servers;
    auto& world = servers[kind];
    if (!world) world = std::make_unique<ServerWorld>(kind);
    return *world;
}

// The game's sound, set up on one server (and block size) at a time.
struct GameSound {
    ScriptedWorld world;
    fixtures::TempFolder folder;
    std::optional<Kind> kind;
    int chunk = 0;
    std::string sdlDriver;

    GameSound() {
        fixtures::MakeEffectFiles(folder.Path(), {}, 0.05);
        fixtures::WriteToneWav(folder.Path() / "sounds" / "select.wav", 1000, 0.5, 0.05);
        fixtures::WriteToneWav(folder.Path() / "track.wav", 440, 0.5, 30.0);
        fixtures::EncodeTone(folder.Path() / "track.mp3", "lamemp3enc", 30.0);
    }
    // The effect device, made after this object, is closed by its own end.
    ~GameSound() { Music.reset(); }

    void TakeDown() {
        Music.reset();
        ReleaseSoundEffects();
        kind.reset();
    }

    // `driver` names SDL's driver; empty: the game's own choice.
    bool Use(Kind k, int frames, benchmark::State& state, const std::string& driver = "") {
        ServerWorld& server = Server(k);
        if (!server.ready) {
            state.SkipWithError(
                (std::string(PrivateSoundServer::Name(k)) + ": " + server.error).c_str());
            return false;
        }
        if (kind == k && chunk == frames && driver == sdlDriver && EffectDevice().IsConnected())
            return true;
        TakeDown();
        for (const auto& [name, value] : server.server.ClientEnvironment())
            setenv(name.c_str(), value.c_str(), 1);
        if (driver.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        sdlDriver = driver;
        platform::SetEffectChunkFrames(frames);
        platform::SetMediaAudioSink("");
        TG.AppPath = folder.Str();
        TG.SoundOn = true;
        InitSound(); // no music folder content: silent until a benchmark starts a track
        kind = k;
        chunk = frames;
        if (!EffectDevice().IsConnected()) {
            state.SkipWithError("the effect device did not open");
            return false;
        }
        return true;
    }
};

GameSound& Sound() {
    static GameSound sound;
    return sound;
}

// Server argument: 0 PipeWire, 1 PulseAudio, 2 PipeWire through its
// PulseAudio service (SDL's pulseaudio driver, as on a desktop where SDL
// finds no PipeWire support).
Kind KindArg(const benchmark::State& state) {
    return state.range(0) == 1 ? Kind::PulseAudio : Kind::PipeWire;
}
std::string DriverArg(const benchmark::State& state) {
    return state.range(0) == 2 ? "pulseaudio" : "";
}

void LabelWith(benchmark::State& state) {
    state.SetLabel(std::string(PrivateSoundServer::Name(KindArg(state))) +
                   (DriverArg(state).empty() ? "" : " (its PulseAudio service)") + ", " +
                   std::to_string(state.range(1)) + "-frame blocks, driver " +
                   EffectDevice().DriverName());
}

// ---- Listening to the sink's monitor ------------------------------------

// Reads the monitor in blocks of 64 frames (1.45 ms) on its own thread and
// hands each block, with the time it was read, to `take`.
class MonitorReader {
  public:
    static constexpr int BlockFrames = 64;
    using Take = std::function<void(const int16_t* block, SteadyClock::time_point readAt)>;

    MonitorReader(const std::string& server, Take take) : take_(std::move(take)) {
        const pa_sample_spec format{PA_SAMPLE_S16LE, 44100, 2};
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.fragsize = BlockFrames * 4;
        int err = 0;
        stream_ =
            pa_simple_new(server.c_str(), "sparkfall-bench", PA_STREAM_RECORD,
                          PrivateSoundServer::Monitor, "monitor", &format, nullptr, &attr, &err);
        if (stream_) thread_ = std::thread([this] { Run(); });
    }
    ~MonitorReader() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (stream_) pa_simple_free(stream_);
    }
    bool Ok() const { return stream_ != nullptr; }

  private:
    void Run() {
        int16_t block[BlockFrames * 2];
        while (!stop_) {
            int err = 0;
            if (pa_simple_read(stream_, block, sizeof block, &err) < 0) return;
            take_(block, SteadyClock::now());
        }
    }

    Take take_;
    pa_simple* stream_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_{false};
};

// Notes when the first non-silent sample arrives after Arm().
class MonitorListener {
  public:
    explicit MonitorListener(const std::string& server)
        : reader_(server, [this](const int16_t* b, SteadyClock::time_point at) { Take(b, at); }) {}
    bool Ok() const { return reader_.Ok(); }

    void Arm() {
        std::lock_guard<std::mutex> lock(m_);
        armed_ = true;
        heard_ = {};
    }
    // When the first loud sample after Arm() was delivered, if it was.
    std::optional<SteadyClock::time_point> Heard() {
        std::lock_guard<std::mutex> lock(m_);
        return heard_;
    }
    // Waits until the monitor delivers: a sink that slept may have rendered
    // ahead before the first stream came (a second or two on PulseAudio),
    // and its monitor delivers nothing until that time has passed.
    bool WaitUntilDelivering(std::chrono::seconds limit) {
        const auto deadline = SteadyClock::now() + limit;
        while (blocks_ == 0 && SteadyClock::now() < deadline) std::this_thread::sleep_for(10ms);
        return blocks_ > 0;
    }

  private:
    static constexpr int BlockFrames = MonitorReader::BlockFrames;

    void Take(const int16_t* block, SteadyClock::time_point now) {
        ++blocks_;
        for (int i = 0; i < BlockFrames; ++i) {
            if (std::abs(block[2 * i]) < 300) continue;
            std::lock_guard<std::mutex> lock(m_);
            if (armed_ && !heard_) {
                // The sample was captured (BlockFrames - i) frames before the block
                // was complete.
                heard_ = now - std::chrono::microseconds((BlockFrames - i) * 1000000 / 44100);
                armed_ = false;
            }
            break;
        }
    }

    std::mutex m_;
    bool armed_ = false;
    std::optional<SteadyClock::time_point> heard_;
    std::atomic<long> blocks_{0}; // read so far
    MonitorReader reader_;        // last: its thread stops before the members above go
};

void BM_EffectLatency(benchmark::State& state) {
    const Kind kind = KindArg(state);
    if (!Sound().Use(kind, static_cast<int>(state.range(1)), state, DriverArg(state))) return;
    LabelWith(state);
    MonitorListener listener(Server(kind).server.PulseAddress());
    if (!listener.Ok()) {
        state.SkipWithError("cannot record the monitor");
        return;
    }
    if (!listener.WaitUntilDelivering(20s)) {
        state.SkipWithError("the monitor delivered nothing in 20 s");
        return;
    }
    std::this_thread::sleep_for(300ms);
    std::vector<double> ms;
    // Effects 120 ms apart, 1.5 s apart, 5 s apart, or 1.5 s apart on a
    // device that rested meanwhile (3).
    const int64_t quiet = state.range(2);
    const auto gap = quiet == 0 ? 120ms : quiet == 2 ? 5000ms : 1500ms;
    for (auto _ : state) {
        std::this_thread::sleep_for(gap); // the previous effect has ended
        if (quiet == 3) EffectDevice().KeepOpen(false);
        listener.Arm();
        const auto start = SteadyClock::now();
        PlayEffect(EffectSelect);
        std::optional<SteadyClock::time_point> heard;
        while (!(heard = listener.Heard()) && SteadyClock::now() - start < 1s)
            std::this_thread::sleep_for(200us);
        if (!heard) {
            state.SkipWithError("effect not heard within a second");
            return;
        }
        const double seconds = std::chrono::duration<double>(*heard - start).count();
        ms.push_back(seconds * 1000);
        state.SetIterationTime(std::max(seconds, 0.0));
    }
    std::sort(ms.begin(), ms.end());
    state.counters["min_ms"] = ms.front();
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["max_ms"] = ms.back();
}
BENCHMARK(BM_EffectLatency)
    ->ArgsProduct({{0, 1}, {256, 512, 768, 1024}, {0}})
    ->Args({2, platform::DefaultEffectChunkFrames, 0})
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
// The first effect after a quiet spell, and on a device that rested.
BENCHMARK(BM_EffectLatency)
    ->ArgsProduct({{0, 1, 2}, {platform::DefaultEffectChunkFrames}, {1, 2, 3}})
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// ---- Gaps in a steady sound ----------------------------------------------

// Records the peak of every 64-frame block the sink's monitor delivers.
class BlockPeaks {
  public:
    static constexpr int BlockFrames = MonitorReader::BlockFrames;
    explicit BlockPeaks(const std::string& server)
        : reader_(server, [this](const int16_t* b, SteadyClock::time_point) { Take(b); }) {}
    bool Ok() const { return reader_.Ok(); }
    std::vector<int> Peaks() {
        std::lock_guard<std::mutex> lock(m_);
        return peaks_;
    }

  private:
    void Take(const int16_t* block) {
        int peak = 0;
        for (int i = 0; i < BlockFrames; ++i) peak = std::max(peak, std::abs(int(block[2 * i])));
        std::lock_guard<std::mutex> lock(m_);
        peaks_.push_back(peak);
    }

    std::mutex m_;
    std::vector<int> peaks_;
    MonitorReader reader_; // last: its thread stops before the members above go
};

// A steady 3 s sound of one level played as music on the effects' stream,
// while `load` threads (one a core) keep the machine busy: the monitor
// blocks inside the sound that fell below half its level are the gaps a
// player hears as crackles, for each block size.
void BM_SoundGaps(benchmark::State& state) {
    const Kind kind = KindArg(state);
    if (!Sound().Use(kind, static_cast<int>(state.range(1)), state, DriverArg(state))) return;
    LabelWith(state);
    const auto file = Sound().folder.Path() / "steady.wav";
    fixtures::WriteLevelWav(file, 8000, 3.0);
    BlockPeaks peaks(Server(kind).server.PulseAddress());
    if (!peaks.Ok()) {
        state.SkipWithError("cannot record the monitor");
        return;
    }
    std::atomic<bool> busy{state.range(2) != 0};
    std::vector<std::thread> load;
    if (busy)
        for (unsigned i = 0; i < std::thread::hardware_concurrency(); ++i)
            load.emplace_back([&busy] {
                volatile unsigned spin = 0;
                while (busy) spin = spin + 1;
            });
    int gaps = 0;
    // Played as an effect: the music has a device of its own with long
    // blocks, and these are the effects' blocks.
    int steady = -1;
    try {
        steady = EffectDevice().Load(file.string());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    for (auto _ : state) {
        EffectDevice().Play(steady, 0);
        std::this_thread::sleep_for(3500ms);
    }
    busy = false;
    for (std::thread& t : load) t.join();
    std::this_thread::sleep_for(100ms);
    const std::vector<int> p = peaks.Peaks();
    const auto loud = [](int v) { return v > 2000; };
    const auto first = std::find_if(p.begin(), p.end(), loud);
    const auto last = std::find_if(p.rbegin(), p.rend(), loud).base();
    if (first < last)
        gaps = static_cast<int>(std::count_if(first, last, [](int v) { return v < 2000; }));
    state.counters["gap_blocks"] = gaps;
    state.counters["gap_ms"] = gaps * BlockPeaks::BlockFrames * 1000.0 / 44100;
    state.counters["sound_ms"] = (last - first) * BlockPeaks::BlockFrames * 1000.0 / 44100;
}
BENCHMARK(BM_SoundGaps)
    ->ArgsProduct({{0, 1}, {256, 512, 1024}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

double ProcessCpuSeconds();
double OtherProcessCpuSeconds(pid_t pid);

double ServerCpuSeconds(Kind kind) {
    double sum = 0;
    for (pid_t pid : Server(kind).server.ServerPids()) sum += OtherProcessCpuSeconds(pid);
    return sum;
}

// No effect and no music playing: what the effect thread (and the server
// feeding the sink for it) costs while the game is quiet.
void BM_EffectIdleCpu(benchmark::State& state) {
    const Kind kind = KindArg(state);
    if (!Sound().Use(kind, static_cast<int>(state.range(1)), state, DriverArg(state))) return;
    LabelWith(state);
    // Measured while the device is open after the last effect, or while it
    // rests.
    const bool closed = state.range(2) != 0;
    PlayEffect(EffectSelect);
    std::this_thread::sleep_for(300ms);
    if (closed) EffectDevice().KeepOpen(false);
    double cpu = 0, serverCpu = 0, wall = 0;
    for (auto _ : state) {
        const double cpu0 = ProcessCpuSeconds(), server0 = ServerCpuSeconds(kind);
        const auto start = SteadyClock::now();
        std::this_thread::sleep_for(closed ? 3000ms : 1500ms);
        wall += std::chrono::duration<double>(SteadyClock::now() - start).count();
        cpu += ProcessCpuSeconds() - cpu0;
        serverCpu += ServerCpuSeconds(kind) - server0;
    }
    state.counters["process_cpu_percent"] = 100 * cpu / wall;
    state.counters["server_cpu_percent"] = 100 * serverCpu / wall;
}
BENCHMARK(BM_EffectIdleCpu)
    ->ArgsProduct({{0, 1}, {256, 512, 1024}, {0}})
    ->Args({2, platform::DefaultEffectChunkFrames, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EffectIdleCpu)
    ->ArgsProduct({{0, 1, 2}, {platform::DefaultEffectChunkFrames}, {1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// ---- Poll ---------------------------------------------------------------

void BM_PollPerFrame(benchmark::State& state) {
    if (!Sound().Use(Kind::PipeWire, platform::DefaultEffectChunkFrames, state)) return;
    platform::SetMediaAudioSink("fakesink sync=true");
    MusicPlayer music;
    music.InitMusicPlayer();
    music.AddFile((Sound().folder.Path() / "track.wav").string());
    music.StartBackground();
    music.PlayForeground("select.wav");
    music.Poll();
    for (auto _ : state) music.Poll();
    platform::SetMediaAudioSink("");
}
BENCHMARK(BM_PollPerFrame);

// The Poll that finds a finished track and starts the next one.
void BM_PollReplacingAFinishedTrack(benchmark::State& state) {
    if (!Sound().Use(Kind::PipeWire, platform::DefaultEffectChunkFrames, state)) return;
    platform::SetMediaAudioSink("fakesink sync=false");
    fixtures::WriteToneWav(Sound().folder.Path() / "short.wav", 440, 0.5, 0.05);
    MusicPlayer music;
    music.InitMusicPlayer();
    music.AddFile((Sound().folder.Path() / "short.wav").string());
    music.StartBackground();
    for (auto _ : state) {
        state.PauseTiming();
        while (!music.BackgroundIsStopped()) std::this_thread::sleep_for(1ms);
        state.ResumeTiming();
        music.Poll();
    }
    platform::SetMediaAudioSink("");
}
BENCHMARK(BM_PollReplacingAFinishedTrack)->Unit(benchmark::kMicrosecond)->Iterations(50);

// ---- CPU of the music ---------------------------------------------------

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// utime + stime of another process, in seconds.
double OtherProcessCpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    for (int i = 1; i <= 13 && in >> field; ++i) {
    }
    double utime = 0, stime = 0;
    in >> utime >> stime;
    return (utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// 47 frames a second for three seconds, polling the music as the frame does.
void BM_MusicCpu(benchmark::State& state) {
    if (!Sound().Use(Kind::PipeWire, platform::DefaultEffectChunkFrames, state)) return;
    const char* tracks[] = {nullptr, "track.wav", "track.mp3"};
    const char* track = tracks[state.range(0)];
    state.SetLabel(track ? track : "no music");
    TG.MusicVolume = -9.0;
    if (track) Music->PlayBackground((Sound().folder.Path() / track).string());
    std::this_thread::sleep_for(500ms);
    double cpu = 0, serverCpu = 0, wall = 0;
    for (auto _ : state) {
        const double cpu0 = ProcessCpuSeconds();
        const double server0 = ServerCpuSeconds(Kind::PipeWire);
        const auto start = SteadyClock::now();
        auto next = start;
        for (int frame = 0; frame < 141; ++frame) {
            MusicPoll();
            next += std::chrono::microseconds(21277);
            std::this_thread::sleep_until(next);
        }
        wall += std::chrono::duration<double>(SteadyClock::now() - start).count();
        cpu += ProcessCpuSeconds() - cpu0;
        serverCpu += ServerCpuSeconds(Kind::PipeWire) - server0;
    }
    Music->StopBackground();
    state.counters["process_cpu_percent"] = 100 * cpu / wall;
    state.counters["server_cpu_percent"] = 100 * serverCpu / wall;
}
BENCHMARK(BM_MusicCpu)->Arg(0)->Arg(1)->Arg(2)->Iterations(3)->Unit(benchmark::kMillisecond);

// ---- Memory of the effects ----------------------------------------------

// Heap taken by loading the sixteen generated effects (the program folder
// beside the benchmarks, build/<kind>/bin/sounds), against their file sizes.
void BM_EffectChunkMemory(benchmark::State& state) {
    const std::filesystem::path sounds =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" /
        "sounds";
    if (!std::filesystem::exists(sounds / "select.wav")) {
        state.SkipWithError(("no generated sounds in " + sounds.string()).c_str());
        return;
    }
    Sound().TakeDown(); // one open mixer per process
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    double heap = 0, files = 0;
    for (auto _ : state) {
        platform::EffectMixer mixer;
        mixer.Open();
        const size_t before = mallinfo2().uordblks;
        for (const char* file : EffectFiles) {
            mixer.Load((sounds / file).string());
            files += static_cast<double>(std::filesystem::file_size(sounds / file));
        }
        heap += static_cast<double>(mallinfo2().uordblks - before);
        mixer.Close();
    }
    unsetenv("SDL_AUDIODRIVER");
    state.counters["heap_kB"] = heap / 1024 / static_cast<double>(state.iterations());
    state.counters["files_kB"] = files / 1024 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EffectChunkMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The sound set-up of the start: opening the effect device and loading the
// sixteen effects, on each server (and on SDL's silent driver).
void BM_EffectDeviceOpen(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    const char* names[] = {"PipeWire", "PulseAudio", "silent driver"};
    if (which < 2) {
        ServerWorld& server = Server(which == 0 ? Kind::PipeWire : Kind::PulseAudio);
        if (!server.ready) {
            state.SkipWithError((std::string(names[which]) + ": " + server.error).c_str());
            return;
        }
        for (const auto& [name, value] : server.server.ClientEnvironment())
            setenv(name.c_str(), value.c_str(), 1);
        unsetenv("SDL_AUDIODRIVER");
    } else {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    Sound().TakeDown(); // one open mixer per process
    std::vector<std::string> files;
    for (const char* file : EffectFiles)
        files.push_back((Sound().folder.Path() / "sounds" / file).string());
    for (auto _ : state) {
        platform::EffectMixer mixer;
        mixer.Open();
        for (const std::string& file : files) mixer.Load(file);
        state.PauseTiming();
        mixer.Close();
        state.ResumeTiming();
    }
    unsetenv("SDL_AUDIODRIVER");
    state.SetLabel(names[which]);
}
BENCHMARK(BM_EffectDeviceOpen)->DenseRange(0, 2)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
