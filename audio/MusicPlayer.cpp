#include "MusicPlayer.h"

#include "MediaPlayer.h"
#include "ProgramFolder.h"
#include "SoundLevels.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

std::unique_ptr<MusicPlayer> Music;

void MusicPoll() {
    if (Music) Music->Poll();
}

namespace {

// Completion codes of the end-of-track test.
constexpr int32_t EventNone = 0;
constexpr int32_t EventComplete = 1;
constexpr int32_t EventErrorAbort = 3;

constexpr int32_t ForegroundVolume = 0;
constexpr int32_t Foreground2Volume = -300;

// Runs one step of an operation; an error inside it is ignored and the
// operation goes on with its next step.
template <class Step> void Ignoring(Step step) {
    try {
        step();
    } catch (...) {
    }
}

int32_t CompletionCode(platform::MediaPlayer& graph) {
    switch (graph.Poll()) {
    case platform::MediaPlayer::Completion::Ended:
        return EventComplete;
    case platform::MediaPlayer::Completion::Failed:
        return EventErrorAbort;
    case platform::MediaPlayer::Completion::Playing:
        break;
    }
    return EventNone;
}

bool IsMusicFileName(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ending = name.substr(name.size() - 4);
    for (char& c : ending) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ending == ".WAV" || ending == ".MP3" || ending == ".MID" || ending == ".WMA";
}

std::optional<MusicPlayer::TrackView> ViewOf(const std::unique_ptr<platform::MediaPlayer>& graph) {
    if (!graph) return std::nullopt;
    return MusicPlayer::TrackView{graph->File(), graph->IsRunning(), graph->Volume(),
                                  graph->OutputGain()};
}

std::string SoundPath(const char* folder, const std::string& name) {
    return platform::JoinPath(platform::JoinPath(G.AppPath, folder), name);
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

} // namespace

MusicPlayer::MusicPlayer() = default;

MusicPlayer::~MusicPlayer() {
    StopForeground();
    StopBackground();
}

bool MusicPlayer::BackgroundPaused() const {
    return BackgroundIsPaused;
}

// ---- Play list ----------------------------------------------------------

void MusicPlayer::AddDirectory(const std::string& path) {
    Ignoring([&] {
        std::error_code ec;
        std::vector<std::filesystem::path> files;
        for (std::filesystem::directory_iterator it(path, ec), end; !ec && it != end;
             it.increment(ec)) {
            std::error_code typeError;
            if (it->is_regular_file(typeError)) files.push_back(it->path());
        }
        std::sort(files.begin(), files.end());
        for (const auto& file : files)
            if (IsMusicFileName(file.filename().string())) AddFile(file.string());
    });
}

void MusicPlayer::AddFile(const std::string& path) {
    Ignoring([&] {
        PlayList.push_back(path);
        Unplayable.push_back(false);
    });
}

void MusicPlayer::MarkUnplayable(size_t index) {
    if (index > 0 && index < Unplayable.size()) Unplayable[index] = true;
}

// ---- Background ---------------------------------------------------------

// Chooses a random entry among those not known to be unplayable and starts
// it. An entry that fails is marked and another is tried, so one bad file
// cannot silence the music; false only when no entry is left.
bool MusicPlayer::PickAndStart() {
    for (;;) {
        std::vector<size_t> playable;
        for (size_t i = 1; i < PlayList.size(); ++i)
            if (!Unplayable[i]) playable.push_back(i);
        if (playable.empty()) return false;
        Randomize();
        const auto pick = static_cast<size_t>(Rnd() * static_cast<float>(playable.size()));
        const size_t index = playable[std::min(pick, playable.size() - 1)];
        auto graph = std::make_unique<platform::MediaPlayer>();
        if (graph->Open(PlayList[index])) {
            graph->SetVolume(G.MusicVolume);
            graph->Run();
            BackgroundGraph = std::move(graph);
            BackgroundIndex = index;
            return true;
        }
        MarkUnplayable(index);
    }
}

void MusicPlayer::StartBackground() {
    Ignoring([&] {
        if (PlayList.size() <= 1) return;
        BackgroundGraph.reset();
        BackgroundIndex = 0;
        PickAndStart();
    });
}

void MusicPlayer::PlayBackground(const std::string& File) {
    Ignoring([&] {
        BackgroundGraph = std::make_unique<platform::MediaPlayer>();
        BackgroundIndex = 0;
        if (!BackgroundGraph->Open(File)) {
            BackgroundGraph.reset();
            return;
        }
        BackgroundGraph->SetVolume(G.MusicVolume);
        BackgroundGraph->Run();
    });
}

void MusicPlayer::PauseBackground() {
    Ignoring([&] {
        if (!BackgroundGraph || BackgroundIsPaused) return;
        BackgroundIsPaused = true;
        BackgroundGraph->Pause();
    });
}

void MusicPlayer::ResumeBackground() {
    Ignoring([&] {
        if (!BackgroundGraph || !BackgroundIsPaused) return;
        BackgroundIsPaused = false;
        BackgroundGraph->Run();
    });
}

void MusicPlayer::BackgroundVolume(int32_t vol) {
    Ignoring([&] {
        if (!BackgroundGraph) return;
        BackgroundLevel = std::clamp(vol, platform::SilentHundredthsDb, 0);
        BackgroundGraph->SetVolume(BackgroundLevel);
    });
}

void MusicPlayer::StopBackground() {
    Ignoring([&] {
        if (!BackgroundGraph) return;
        BackgroundGraph->Stop();
        BackgroundGraph.reset();
        BackgroundIndex = 0;
    });
}

bool MusicPlayer::BackgroundIsStopped() {
    bool stopped = false;
    Ignoring([&] {
        if (!BackgroundGraph) return;
        BackgroundEventCode = CompletionCode(*BackgroundGraph);
        stopped = BackgroundEventCode != EventNone ? true : false;
    });
    return stopped;
}

// ---- Foreground ---------------------------------------------------------

void MusicPlayer::PlayForeground(const std::string& AudioFile) {
    Ignoring([&] {
        const std::string path = SoundPath("sounds", AudioFile);
        if (!FileExists(path)) return;
        auto graph = std::make_unique<platform::MediaPlayer>();
        if (!graph->Open(path)) return;
        // Replacing the previous graph ends the previous sound, whatever its
        // state; the new one starts at the next Poll.
        ForegroundGraph = std::move(graph);
        ForegroundGraph->SetVolume(ForegroundVolume);
        ForegroundStartPending = true;
    });
}

void MusicPlayer::PlayForeground2(const std::string& AudioFile) {
    Ignoring([&] {
        const std::string path = SoundPath("sound", AudioFile);
        if (!FileExists(path)) return;
        auto graph = std::make_unique<platform::MediaPlayer>();
        if (!graph->Open(path)) return;
        ForegroundGraph = std::move(graph);
        ForegroundGraph->SetVolume(Foreground2Volume);
        ForegroundGraph->Run();
    });
}

void MusicPlayer::StopForeground() {
    Ignoring([&] { ForegroundGraph.reset(); });
    Ignoring([&] {
        if (BackgroundGraph && BackgroundGraph->Volume() < BackgroundLevel)
            BackgroundGraph->SetVolume(BackgroundLevel);
    });
}

bool MusicPlayer::ForegroundIsStopped() {
    bool stopped = false;
    Ignoring([&] {
        if (!ForegroundGraph) return;
        ForegroundEventCode = CompletionCode(*ForegroundGraph);
        stopped = ForegroundEventCode != EventNone ? true : false;
    });
    return stopped;
}

// ---- Every frame --------------------------------------------------------

void MusicPlayer::Poll() {
    Ignoring([&] {
        if (!ForegroundStartPending) return;
        if (ForegroundGraph) ForegroundGraph->Run();
        ForegroundStartPending = false;
    });
    Ignoring([&] {
        if (!BackgroundGraph) return;
        BackgroundEventCode = CompletionCode(*BackgroundGraph);
        if (BackgroundEventCode == EventNone) return;
        if (BackgroundEventCode == EventErrorAbort) MarkUnplayable(BackgroundIndex);
        StopBackground();
        StartBackground();
    });
    Ignoring([&] {
        if (ForegroundGraph) ForegroundEventCode = CompletionCode(*ForegroundGraph);
    });
}

int32_t MusicPlayer::InitDXAudio() {
    Ignoring([&] {
        SetMusicVolume(-900);
        PlayList.assign(1, std::string());
        Unplayable.assign(1, false);
        BackgroundLevel = 0;
        ForegroundStartPending = false;
    });
    return 0;
}

std::optional<MusicPlayer::TrackView> MusicPlayer::Background() const {
    return ViewOf(BackgroundGraph);
}

std::optional<MusicPlayer::TrackView> MusicPlayer::Foreground() const {
    return ViewOf(ForegroundGraph);
}
