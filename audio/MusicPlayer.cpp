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
    if (!graph || !graph->IsOpen()) return std::nullopt;
    return MusicPlayer::TrackView{graph->File(), graph->IsRunning(), graph->Volume(),
                                  graph->OutputGain()};
}

// A track whose output failed is tried again after this many polls (about
// half a second of frames): cheap enough to keep trying while the sound
// server is away, soon enough to bring the music back with it.
constexpr int OutputRetryPolls = 24;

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
    // At the end of the program the effect mixer may be gone already; its
    // closing ends the foreground sound it played.
    Effects = nullptr;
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

platform::MediaPlayer& MusicPlayer::BackgroundChannel() {
    if (!BackgroundGraph) BackgroundGraph = std::make_unique<platform::MediaPlayer>();
    return *BackgroundGraph;
}

platform::MediaPlayer& MusicPlayer::ForegroundChannel() {
    if (!ForegroundGraph) ForegroundGraph = std::make_unique<platform::MediaPlayer>();
    return *ForegroundGraph;
}

bool MusicPlayer::HasBackground() const {
    return BackgroundGraph && BackgroundGraph->IsOpen();
}

void MusicPlayer::WaitForOutput(size_t index) {
    if (index == 0) return;
    RetryIndex = index;
    RetryCountdown = OutputRetryPolls;
}

// Starts the entry `index`. A file that fails is marked unplayable; a
// failing output only makes the entry wait for it.
bool MusicPlayer::StartTrack(size_t index) {
    platform::MediaPlayer& graph = BackgroundChannel();
    if (graph.Open(PlayList[index])) {
        graph.SetVolume(G.MusicVolume);
        graph.Run();
        BackgroundIndex = index;
        return true;
    }
    BackgroundIndex = 0;
    if (graph.OutputFailed())
        WaitForOutput(index);
    else
        MarkUnplayable(index);
    return false;
}

// Chooses a random entry among those not known to be unplayable and starts
// it. An entry that fails is marked and another is tried, so one bad file
// cannot silence the music; false when no entry is left, or when the
// output failed (the entry is tried again later).
bool MusicPlayer::PickAndStart() {
    for (;;) {
        std::vector<size_t> playable;
        for (size_t i = 1; i < PlayList.size(); ++i)
            if (!Unplayable[i]) playable.push_back(i);
        if (playable.empty()) return false;
        const auto pick = static_cast<size_t>(CosmeticRnd() * static_cast<float>(playable.size()));
        if (StartTrack(playable[std::min(pick, playable.size() - 1)])) return true;
        if (RetryIndex != 0) return false;
    }
}

void MusicPlayer::StartBackground() {
    Ignoring([&] {
        if (PlayList.size() <= 1) return;
        RetryIndex = 0;
        BackgroundIndex = 0;
        PickAndStart();
    });
}

void MusicPlayer::PlayBackground(const std::string& File) {
    Ignoring([&] {
        RetryIndex = 0;
        BackgroundIndex = 0;
        platform::MediaPlayer& graph = BackgroundChannel();
        if (!graph.Open(File)) return;
        graph.SetVolume(G.MusicVolume);
        graph.Run();
    });
}

void MusicPlayer::PauseBackground() {
    Ignoring([&] {
        if (!HasBackground() || BackgroundIsPaused) return;
        BackgroundIsPaused = true;
        BackgroundGraph->Pause();
    });
}

void MusicPlayer::ResumeBackground() {
    Ignoring([&] {
        if (!HasBackground() || !BackgroundIsPaused) return;
        BackgroundIsPaused = false;
        BackgroundGraph->Run();
    });
}

void MusicPlayer::BackgroundVolume(int32_t vol) {
    Ignoring([&] {
        if (!HasBackground()) return;
        BackgroundLevel = std::clamp(vol, platform::SilentHundredthsDb, 0);
        BackgroundGraph->SetVolume(BackgroundLevel);
    });
}

void MusicPlayer::StopBackground() {
    Ignoring([&] {
        if (!HasBackground()) return;
        BackgroundGraph->Stop();
        BackgroundGraph->Close();
        BackgroundIndex = 0;
    });
}

bool MusicPlayer::BackgroundIsStopped() {
    bool stopped = false;
    Ignoring([&] {
        if (!HasBackground()) return;
        BackgroundEventCode = CompletionCode(*BackgroundGraph);
        stopped = BackgroundEventCode != EventNone ? true : false;
    });
    return stopped;
}

// ---- Foreground ---------------------------------------------------------

void MusicPlayer::PlayForeground(const std::string& AudioFile) {
    Ignoring([&] {
        if (Effects && Effects->Has(AudioFile)) {
            // Ends the previous sound, whatever its state; the new one
            // starts at the next Poll.
            if (ForegroundGraph) ForegroundGraph->Close();
            Effects->Stop();
            ForegroundEffect = AudioFile;
            ForegroundEffectStarted = false;
            ForegroundStartPending = true;
            return;
        }
        const std::string path = SoundPath("sounds", AudioFile);
        if (!FileExists(path)) return;
        if (!ForegroundEffect.empty() && Effects) Effects->Stop();
        ForegroundEffect.clear();
        platform::MediaPlayer& graph = ForegroundChannel();
        if (!graph.Open(path)) return;
        graph.SetVolume(ForegroundVolume);
        ForegroundStartPending = true;
    });
}

void MusicPlayer::PlayForeground2(const std::string& AudioFile) {
    Ignoring([&] {
        const std::string path = SoundPath("sound", AudioFile);
        if (!FileExists(path)) return;
        if (!ForegroundEffect.empty() && Effects) Effects->Stop();
        ForegroundEffect.clear();
        platform::MediaPlayer& graph = ForegroundChannel();
        if (!graph.Open(path)) return;
        graph.SetVolume(Foreground2Volume);
        graph.Run();
    });
}

void MusicPlayer::StopForeground() {
    Ignoring([&] {
        if (!ForegroundEffect.empty() && Effects) Effects->Stop();
        ForegroundEffect.clear();
        ForegroundEffectStarted = false;
        if (ForegroundGraph) ForegroundGraph->Close();
    });
    Ignoring([&] {
        if (HasBackground() && BackgroundGraph->Volume() < BackgroundLevel)
            BackgroundGraph->SetVolume(BackgroundLevel);
    });
}

bool MusicPlayer::ForegroundIsStopped() {
    bool stopped = false;
    Ignoring([&] {
        if (!ForegroundEffect.empty()) {
            stopped = ForegroundEffectStarted && Effects && !Effects->Playing();
            return;
        }
        if (!ForegroundGraph || !ForegroundGraph->IsOpen()) return;
        ForegroundEventCode = CompletionCode(*ForegroundGraph);
        stopped = ForegroundEventCode != EventNone ? true : false;
    });
    return stopped;
}

// ---- Every frame --------------------------------------------------------

void MusicPlayer::RetryTrack() {
    if (HasBackground()) {
        RetryIndex = 0;
        return;
    }
    if (--RetryCountdown > 0) return;
    const size_t index = RetryIndex;
    RetryIndex = 0;
    if (index < PlayList.size() && !Unplayable[index]) StartTrack(index);
}

// A finished track is replaced by a new random one; a track that failed is
// marked unplayable only when the file was at fault.
void MusicPlayer::ReplaceFinishedTrack() {
    if (!HasBackground()) return;
    BackgroundEventCode = CompletionCode(*BackgroundGraph);
    if (BackgroundEventCode == EventNone) return;
    if (BackgroundEventCode == EventErrorAbort && BackgroundGraph->OutputFailed()) {
        const size_t index = BackgroundIndex;
        StopBackground();
        WaitForOutput(index);
        return;
    }
    if (BackgroundEventCode == EventErrorAbort) MarkUnplayable(BackgroundIndex);
    StopBackground();
    StartBackground();
}

void MusicPlayer::Poll() {
    Ignoring([&] {
        if (!ForegroundStartPending) return;
        ForegroundStartPending = false;
        if (!ForegroundEffect.empty()) {
            if (Effects) Effects->Play(ForegroundEffect);
            ForegroundEffectStarted = true;
        } else if (ForegroundGraph) {
            ForegroundGraph->Run();
        }
    });
    Ignoring([&] {
        if (RetryIndex != 0)
            RetryTrack();
        else
            ReplaceFinishedTrack();
    });
    Ignoring([&] {
        if (ForegroundEffect.empty() && ForegroundGraph && ForegroundGraph->IsOpen())
            ForegroundEventCode = CompletionCode(*ForegroundGraph);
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
    if (!ForegroundEffect.empty() && Effects) {
        const int32_t level = Effects->Level();
        return TrackView{SoundPath("sounds", ForegroundEffect),
                         ForegroundEffectStarted && Effects->Playing(), level,
                         platform::GainFromHundredthsDb(level)};
    }
    return ViewOf(ForegroundGraph);
}
