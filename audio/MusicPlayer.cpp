// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "audio/MusicPlayer.h"

#include "platform/MediaModule.h"
#include "platform/MusicChannel.h"
#include "platform/ProgramFolder.h"
#include "platform/SoundLevels.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

std::unique_ptr<MusicPlayer> Music;

namespace {

constexpr double ForegroundVolume = 0; // decibels

// Runs one step of an operation; an error inside it is ignored and the
// operation goes on with its next step.
template <class Step> void Ignoring(Step step) {
    try {
        step();
    } catch (...) {
    }
}

using Completion = platform::MusicChannel::Completion;

// A letter of the ASCII alphabet in capitals, whatever the C library's
// locale: under a Turkish one, toupper turns no 'i' into 'I', and ".mid"
// would not be a music file there.
char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The last four characters of `name` in capitals.
std::string Ending(const std::string& name) {
    if (name.size() < 4) return std::string();
    std::string ending = name.substr(name.size() - 4);
    for (char& c : ending) c = AsciiUpper(c);
    return ending;
}

bool IsMusicFileName(const std::string& name) {
    const std::string ending = Ending(name);
    // Ogg Vorbis besides the four kinds: the music the game ships is in it.
    return ending == ".WAV" || ending == ".MP3" || ending == ".MID" || ending == ".WMA" ||
           ending == ".OGG";
}

bool IsWmaName(const std::string& name) {
    return Ending(name) == ".WMA";
}

std::optional<MusicPlayer::TrackView> ViewOf(const platform::MusicChannel* channel) {
    if (!channel || !channel->IsOpen()) return std::nullopt;
    return MusicPlayer::TrackView{channel->File(), channel->IsRunning(), channel->Volume(),
                                  channel->OutputGain()};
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

platform::MusicChannel* MusicPlayer::BackgroundChannel() {
    if (!BackgroundMedia) BackgroundMedia = platform::NewMediaChannel();
    return BackgroundMedia.get();
}

platform::MusicChannel* MusicPlayer::ForegroundChannel() {
    if (!ForegroundMedia) ForegroundMedia = platform::NewMediaChannel();
    return ForegroundMedia.get();
}

bool MusicPlayer::HasBackground() const {
    return Current && Current->IsOpen();
}

void MusicPlayer::SetMixerMusic(std::unique_ptr<platform::MusicChannel> channel) {
    if (Current && Current == MixerTrack.get()) {
        Current = nullptr;
        BackgroundIndex = 0;
    }
    MixerTrack = std::move(channel);
}

// Opens `path` on the mixer, which reads every kind it knows; a file it
// cannot read goes to the media service (none without the media module: the
// file cannot be played). The channel that took it becomes the current one.
bool MusicPlayer::OpenTrack(const std::string& path) {
    if (MixerTrack) {
        if (BackgroundMedia) BackgroundMedia->Close();
        Current = MixerTrack.get();
        if (MixerTrack->Open(path)) return true;
        if (MixerTrack->OutputFailed()) return false;
        MixerTrack->Close();
    }
    Current = BackgroundChannel();
    return Current && Current->Open(path);
}

// With the mixer installed, the media service is needed only for the kind
// SDL_mixer does not read (WMA); it is started here, at the start of the
// music, rather than at a change of track in the middle of a game.
void MusicPlayer::StartMediaServiceIfNeeded() const {
    if (!MixerTrack) return; // the first track opened starts it
    for (size_t i = 1; i < PlayList.size(); ++i) {
        if (IsWmaName(PlayList[i])) {
            if (const platform::MediaModuleEntries* media = platform::MediaModule())
                media->startService();
            return;
        }
    }
}

void MusicPlayer::WaitForOutput(size_t index) {
    if (index == 0) return;
    RetryIndex = index;
    RetryCountdown = OutputRetryPolls;
}

// Starts the entry `index`. A file that fails is marked unplayable; a
// failing output only makes the entry wait for it.
bool MusicPlayer::StartTrack(size_t index) {
    if (OpenTrack(PlayList[index])) {
        Current->SetVolume(G.MusicVolume);
        Current->Run();
        BackgroundIndex = index;
        return true;
    }
    BackgroundIndex = 0;
    if (Current && Current->OutputFailed())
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
        StartMediaServiceIfNeeded();
        PickAndStart();
    });
}

void MusicPlayer::PlayBackground(const std::string& File) {
    Ignoring([&] {
        RetryIndex = 0;
        BackgroundIndex = 0;
        if (!OpenTrack(File)) return;
        Current->SetVolume(G.MusicVolume);
        Current->Run();
    });
}

void MusicPlayer::PauseBackground() {
    Ignoring([&] {
        if (!HasBackground() || BackgroundIsPaused) return;
        BackgroundIsPaused = true;
        Current->Pause();
    });
}

void MusicPlayer::ResumeBackground() {
    Ignoring([&] {
        if (!HasBackground() || !BackgroundIsPaused) return;
        BackgroundIsPaused = false;
        Current->Run();
    });
}

void MusicPlayer::BackgroundVolume(double decibels) {
    Ignoring([&] {
        if (!HasBackground()) return;
        BackgroundLevel = std::clamp(decibels, platform::SilentDb, 0.0);
        Current->SetVolume(BackgroundLevel);
    });
}

void MusicPlayer::StopBackground() {
    Ignoring([&] {
        if (!HasBackground()) return;
        Current->Stop();
        Current->Close();
        BackgroundIndex = 0;
    });
}

bool MusicPlayer::BackgroundIsStopped() {
    bool stopped = false;
    Ignoring([&] {
        if (!HasBackground()) return;
        BackgroundCompletion = Current->Poll();
        stopped = BackgroundCompletion != Completion::Playing;
    });
    return stopped;
}

// ---- Foreground ---------------------------------------------------------

void MusicPlayer::PlayForeground(const std::string& AudioFile) {
    Ignoring([&] {
        if (Effects && Effects->Has(AudioFile)) {
            // Ends the previous sound, whatever its state; the new one
            // starts at the next Poll.
            if (ForegroundMedia) ForegroundMedia->Close();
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
        platform::MusicChannel* channel = ForegroundChannel();
        if (!channel || !channel->Open(path)) return;
        channel->SetVolume(ForegroundVolume);
        ForegroundStartPending = true;
    });
}

void MusicPlayer::StopForeground() {
    Ignoring([&] {
        if (!ForegroundEffect.empty() && Effects) Effects->Stop();
        ForegroundEffect.clear();
        ForegroundEffectStarted = false;
        if (ForegroundMedia) ForegroundMedia->Close();
    });
    Ignoring([&] {
        if (HasBackground() && Current->Volume() < BackgroundLevel)
            Current->SetVolume(BackgroundLevel);
    });
}

bool MusicPlayer::ForegroundIsStopped() {
    bool stopped = false;
    Ignoring([&] {
        if (!ForegroundEffect.empty()) {
            stopped = ForegroundEffectStarted && Effects && !Effects->Playing();
            return;
        }
        if (!ForegroundMedia || !ForegroundMedia->IsOpen()) return;
        ForegroundCompletion = ForegroundMedia->Poll();
        stopped = ForegroundCompletion != Completion::Playing;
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
    BackgroundCompletion = Current->Poll();
    if (BackgroundCompletion == Completion::Playing) return;
    if (BackgroundCompletion == Completion::Failed && Current->OutputFailed()) {
        const size_t index = BackgroundIndex;
        StopBackground();
        WaitForOutput(index);
        return;
    }
    if (BackgroundCompletion == Completion::Failed) MarkUnplayable(BackgroundIndex);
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
        } else if (ForegroundMedia) {
            ForegroundMedia->Run();
        }
    });
    Ignoring([&] {
        if (RetryIndex != 0)
            RetryTrack();
        else
            ReplaceFinishedTrack();
    });
    Ignoring([&] {
        if (ForegroundEffect.empty() && ForegroundMedia && ForegroundMedia->IsOpen())
            ForegroundCompletion = ForegroundMedia->Poll();
    });
}

void MusicPlayer::InitMusicPlayer() {
    Ignoring([&] {
        SetMusicVolume(-9.0);
        PlayList.assign(1, std::string());
        Unplayable.assign(1, false);
        BackgroundLevel = 0;
        ForegroundStartPending = false;
    });
}

std::optional<MusicPlayer::TrackView> MusicPlayer::Background() const {
    return ViewOf(Current);
}

std::optional<MusicPlayer::TrackView> MusicPlayer::Foreground() const {
    if (!ForegroundEffect.empty() && Effects) {
        const double level = Effects->Level();
        return TrackView{SoundPath("sounds", ForegroundEffect),
                         ForegroundEffectStarted && Effects->Playing(), level,
                         platform::GainFromDb(level)};
    }
    return ViewOf(ForegroundMedia.get());
}
