// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// A bot plays the game through its engine for a long stretch of simulated
// time: the frame (core), the play-state handlers and board mouse handlers
// (mechanics), the 100 ms clock tick, pause, level end and New Game (flow),
// the high score files (records), and the drawing and sound set-up. The
// clock is scripted: 21 ms per frame, clockTimer every 100 ms, so an hour of
// play runs in a few minutes.
//
// It plays all four modes in turn with several styles (quick, slow, idle
// until time runs out), by clicks and by drags, with bad swaps, hints,
// pauses and New Games in the middle of play, and enters every high score.
// After every frame it checks the rules that must hold (a settled board has
// no run and a move, the score is a finite whole number, no animation runs
// forever) and it samples the resident memory once per simulated minute.
//
// The one-hour soak (a build without sanitizers, so that memory is the
// game's own):
//   cmake -S tests/soak -B build/soak && cmake --build build/soak -j8
//   build/soak/sparkfall_soak --minutes 60 --max-rss-growth-kb 1024
// Add --draw to compose every frame and --sound to load the effects and play
// the music (to a sink that only keeps time); both together take about a
// minute and a half for the hour.
#include "app/Wiring.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundEffects.h"
#include "core/BoardSetup.h"
#include "core/Clock.h"
#include "core/Counters.h"
#include "core/Frame.h"
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "mechanics/LevelEnd.h"
#include "mechanics/MatchingAndScoring.h"
#include "mechanics/PointerInput.h"
#include "platform/MediaPlayer.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "platform/interfaces/PlatformServices.h"
#include "render/BackBuffer.h"
#include "render/StatusBand.h"
#include "scores/HighScoreTable.h"
#include "scores/ScoresHooks.h"

#include <QApplication>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// ---- options ------------------------------------------------------------------

struct Options {
    double minutes = 60;
    bool draw = false;
    bool sound = false;
    uint32_t seed = 1;
    uint32_t cosmeticSeed = 0; // 0: derived from the seed
    long maxRssGrowthKb = -1;  // no limit
    std::string programDir;
};

void Usage() {
    std::fprintf(stderr, "usage: sparkfall_soak [--minutes M] [--draw] [--sound] [--seed N]\n"
                         "                      [--cosmetic-seed N] [--max-rss-growth-kb K]\n"
                         "                      [--program-dir DIR]\n");
    std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Usage();
            return argv[++i];
        };
        if (a == "--minutes")
            o.minutes = std::stod(value());
        else if (a == "--draw")
            o.draw = true;
        else if (a == "--sound")
            o.sound = true;
        else if (a == "--seed")
            o.seed = static_cast<uint32_t>(std::stoul(value()));
        else if (a == "--cosmetic-seed")
            o.cosmeticSeed = static_cast<uint32_t>(std::stoul(value()));
        else if (a == "--max-rss-growth-kb")
            o.maxRssGrowthKb = std::stol(value());
        else if (a == "--program-dir")
            o.programDir = value();
        else
            Usage();
    }
    if (o.programDir.empty()) {
        const char* env = std::getenv("SPARKFALL_PROGRAM_DIR");
        o.programDir = env ? env : SPARKFALL_SOAK_PROGRAM_DIR;
    }
    return o;
}

// ---- scripted services --------------------------------------------------------

class SoakClock : public platform::IClock {
  public:
    uint64_t ticks = 0; // milliseconds since the start
    double Seconds() override { return static_cast<double>(ticks) / 1000.0; }
    double TimeOfDay() override { return 36000.0 + Seconds(); }
};

class SoakRandom : public platform::IRandom {
  public:
    explicit SoakRandom(uint32_t seed) : engine(seed), position{seed, 0} {}
    void Seed(uint64_t seed) override {
        engine.seed(static_cast<uint32_t>(seed));
        position = {seed, 0};
    }
    float Rnd() override {
        ++position.drawn;
        return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine);
    }
    platform::StreamPosition Position() const override { return position; }
    void MoveTo(const platform::StreamPosition& at) override {
        Seed(at.seed);
        while (position.drawn < at.drawn) Rnd();
    }
    std::mt19937 engine;
    platform::StreamPosition position;
};

class CountingEffects : public platform::IEffectPlayer {
  public:
    void Play(int16_t effect) override {
        if (effect >= 0 && effect < EffectCount) ++played[static_cast<size_t>(effect)];
    }
    std::array<uint64_t, EffectCount> played{};
};

// ---- measurements -------------------------------------------------------------

long ResidentKb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A digest of the course of play: every change of play state with the score
// and level then, and every settled board. Two runs that played the same
// games give the same digest.
class ReplayDigest {
  public:
    void AfterFrame() {
        if (G.GameState == last_) return;
        last_ = G.GameState;
        Mix(static_cast<uint64_t>(Index(G.GameState)));
        Mix(static_cast<uint64_t>(G.Score));
        Mix(static_cast<uint64_t>(G.Level));
        if (G.GameState != PlayState::Idle) return;
        ++boards_;
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y) Mix(static_cast<uint64_t>(G.Board[x][y].GemType));
    }
    uint64_t Value() const { return hash_; }
    uint64_t Boards() const { return boards_; }

  private:
    void Mix(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (v >> (8 * i)) & 0xff;
            hash_ *= 1099511628211ull;
        }
    }
    PlayState last_ = PlayState::Loading;
    uint64_t hash_ = 14695981039346656037ull;
    uint64_t boards_ = 0;
};

struct Stats {
    uint64_t frames = 0, games = 0, gameOvers = 0, levelsWon = 0, moves = 0, drags = 0,
             badSwaps = 0, hints = 0, pauses = 0, newGamesMidPlay = 0, ignoredNewGames = 0,
             highScores = 0;
    std::array<uint64_t, 4> gamesByMode{};
    int16_t highestLevel = 0;
};

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "soak: %s (state %s, mode %d, level %d, score %.0f)\n", what,
                 PlayStateName(TG.GameState), TG.GameMode, TG.Level, TG.Score);
    std::exit(1);
}

// ---- the board as the bot sees it ----------------------------------------------

struct Move {
    int x1, y1, x2, y2;
};

using Kinds = std::array<std::array<int16_t, 8>, 8>; // [x][y]

Kinds BoardKinds() {
    Kinds k{};
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) k[x][y] = TG.Board[x][y].GemType;
    return k;
}

bool RunThrough(const Kinds& k, int x, int y) {
    const int16_t t = k[x][y];
    if (t < 0) return false;
    int h = 1, v = 1;
    for (int i = x - 1; i >= 0 && k[i][y] == t; --i) ++h;
    for (int i = x + 1; i < 8 && k[i][y] == t; ++i) ++h;
    for (int j = y - 1; j >= 0 && k[x][j] == t; --j) ++v;
    for (int j = y + 1; j < 8 && k[x][j] == t; ++j) ++v;
    return h >= 3 || v >= 3;
}

bool AnyRun(const Kinds& k) {
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if (RunThrough(k, x, y)) return true;
    return false;
}

// Every swap of two neighbours, split into those that make a run and not.
void Swaps(std::vector<Move>& good, std::vector<Move>& bad) {
    good.clear();
    bad.clear();
    Kinds k = BoardKinds();
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                const int x2 = x + dx, y2 = y + dy;
                if (x2 > 7 || y2 > 7) continue;
                std::swap(k[x][y], k[x2][y2]);
                const bool run = RunThrough(k, x, y) || RunThrough(k, x2, y2);
                std::swap(k[x][y], k[x2][y2]);
                (run ? good : bad).push_back({x, y, x2, y2});
            }
}

// ---- the bot --------------------------------------------------------------------

enum class Style { Quick, Slow, Idle };

class Bot {
  public:
    Bot(SoakClock& clock, uint32_t seed, Stats& stats) : clock_(clock), rng_(seed), s_(stats) {}

    // Called once per frame, before the frame runs, like the window's input.
    void Act() {
        const double now = clock_.Seconds();
        if (TG.Paused) {
            if (now >= resumeAt_) PauseMenu();
            return;
        }
        switch (TG.GameState) {
        case PlayState::Idle:
            OnIdle(now);
            break;
        case PlayState::Selected:
            OnSelected(now);
            break;
        case PlayState::LevelEnd:
            OnLevelEnd(now);
            break;
        default:
            // New Game during an animation must do nothing.
            if (Chance(0.0005)) TryNewGame(false);
            break;
        }
    }

    void StartGame() {
        TG.GameMode = static_cast<int32_t>(s_.games % 4);
        const double r = Uniform();
        style_ = r < 0.6 ? Style::Quick : r < 0.85 ? Style::Slow : Style::Idle;
        // Relaxed has no clock: an idle player there would wait forever.
        if (TG.GameMode == ModeRelaxed && style_ == Style::Idle) style_ = Style::Slow;
        ++s_.games;
        ++s_.gamesByMode[static_cast<size_t>(TG.GameMode)];
        pending_.reset();
        inLevelEnd_ = false;
        EndPause();
        NewGameReset();
        StartNewBoard();
        nextActionAt_ = clock_.Seconds() + 2.0;
    }

  private:
    bool Chance(double p) { return Uniform() < p; }
    double Uniform() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
    template <typename T> const T& Pick(const std::vector<T>& v) {
        return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(rng_)];
    }

    // A press and release on the picture, as the window reports them.
    static void Click(int x, int y) {
        BoardMouseDown(static_cast<float>(64 * x + 32), static_cast<float>(64 * y + 32));
        BoardMouseUp();
        BoardClick();
    }
    static void Drag(const Move& m) {
        BoardMouseDown(static_cast<float>(64 * m.x1 + 32), static_cast<float>(64 * m.y1 + 32));
        BoardMouseMove(static_cast<float>(32 * (m.x1 + m.x2) + 32),
                       static_cast<float>(32 * (m.y1 + m.y2) + 32));
        BoardMouseMove(static_cast<float>(64 * m.x2 + 32), static_cast<float>(64 * m.y2 + 32));
        BoardMouseUp();
        BoardClick();
    }

    void TryNewGame(bool midPlay) {
        const PlayState state = TG.GameState;
        if (state != PlayState::Idle && state != PlayState::Selected &&
            state != PlayState::LevelEnd) {
            ++s_.ignoredNewGames;
            return;
        }
        if (midPlay) ++s_.newGamesMidPlay;
        StartGame();
    }

    double Pause() const {
        switch (style_) {
        case Style::Quick:
            return 0.05;
        case Style::Slow:
            return 1.5;
        case Style::Idle:
            return 1e9;
        }
        return 0;
    }

    void OnIdle(double now) {
        if (now < nextActionAt_) return;
        if (Chance(0.01)) return TryNewGame(true);
        if (Chance(0.01)) {
            ++s_.pauses;
            resumeAt_ = now + 0.3 + 2.0 * Uniform();
            PauseMenu();
            return;
        }
        if (Chance(0.03)) {
            ++s_.hints;
            MenuHintClick();
            return;
        }
        Swaps(good_, bad_);
        if (good_.empty()) Fail("a settled board without a move");
        if (Chance(0.05) && !bad_.empty()) {
            ++s_.badSwaps;
            const Move m = Pick(bad_);
            Click(m.x1, m.y1);
            pending_ = m;
        } else if (Chance(0.3)) {
            ++s_.moves;
            ++s_.drags;
            Drag(Pick(good_));
        } else {
            ++s_.moves;
            const Move m = Pick(good_);
            Click(m.x1, m.y1);
            pending_ = m;
        }
        nextActionAt_ = now + Pause() * (0.5 + Uniform());
    }

    void OnSelected(double) {
        if (pending_) {
            Click(pending_->x2, pending_->y2);
            pending_.reset();
            return;
        }
        // A hint selected a gem: swap it with a neighbour that makes a run,
        // or click it again to take the selection back.
        const Gem& first = TG.Gems[TG.FirstGem];
        Swaps(good_, bad_);
        for (const Move& m : good_) {
            if (m.x1 == first.XCoord && m.y1 == first.YCoord) return Click(m.x2, m.y2);
            if (m.x2 == first.XCoord && m.y2 == first.YCoord) return Click(m.x1, m.y1);
        }
        Click(first.XCoord, first.YCoord);
    }

    void OnLevelEnd(double now) {
        if (!inLevelEnd_) {
            inLevelEnd_ = true;
            levelEndSince_ = now;
            if (TG.LevelComplete) {
                ++s_.levelsWon;
            } else {
                ++s_.gameOvers;
            }
        }
        if (now - levelEndSince_ < 0.7) return;
        inLevelEnd_ = false;
        if (TG.LevelComplete) {
            BoardClick();
        } else {
            TryNewGame(false);
        }
    }

    SoakClock& clock_;
    std::mt19937 rng_;
    Stats& s_;
    Style style_ = Style::Quick;
    double nextActionAt_ = 0, resumeAt_ = 0, levelEndSince_ = 0;
    bool inLevelEnd_ = false;
    std::optional<Move> pending_;
    std::vector<Move> good_, bad_;
};

// ---- rules checked every frame ----------------------------------------------------

struct Watch {
    PlayState state = PlayState::Loading;
    bool seen = false;
    uint64_t framesInState = 0;
};

void CheckRules(Watch& w) {
    if (TG.GameState < PlayState::Loading || TG.GameState > PlayState::LevelEnd)
        Fail("unknown play state");
    if (!std::isfinite(TG.Score) || TG.Score < 0 || TG.Score != std::floor(TG.Score))
        Fail("score is not a whole number");
    if (TG.Level < 1) Fail("level below 1");
    if (w.seen && TG.GameState == w.state) {
        ++w.framesInState;
    } else {
        w.seen = true;
        w.state = TG.GameState;
        w.framesInState = 0;
    }
    // Animations are a fixed number of frames; a long chain of clears takes
    // some hundreds. Idle, selected and level end wait for the player.
    const bool waiting = TG.GameState == PlayState::Idle || TG.GameState == PlayState::Selected ||
                         TG.GameState == PlayState::LevelEnd;
    if (!waiting && !TG.PauseHeld && w.framesInState > 3000) Fail("an animation never ends");
    if (TG.GameState == PlayState::Idle) {
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y) {
                const BoardCell& c = TG.Board[x][y];
                if (!c.Record || c.GemType < 0 || c.GemType >= TG.NumGemTypes ||
                    c.Record->GemType != c.GemType)
                    Fail("a board cell without its gem");
                if (c.Record->XPos != 64 * x || c.Record->YPos != 64 * y)
                    Fail("a gem off its square at rest");
            }
        if (AnyRun(BoardKinds())) Fail("a settled board with a run on it");
    }
}

// A program folder of our own: the pictures, sounds and music of the real
// one, and room for the score files (it is marked portable).
fs::path MakeProgramFolder(const std::string& from) {
    std::string pattern = (fs::temp_directory_path() / "sparkfall-soak-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) Fail("cannot make a temporary folder");
    const fs::path folder = pattern;
    for (const char* part : {"images", "sounds", "music"}) {
        std::error_code ec;
        fs::create_directory_symlink(fs::path(from) / part, folder / part, ec);
    }
    std::ofstream(folder / "portable").put('\n');
    return folder;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // lines survive a sanitizer's exit
    const Options o = ParseOptions(argc, argv);
    QApplication app(argc, argv);

    SoakClock clock;
    SoakRandom random(o.seed);
    SoakRandom cosmetic(o.cosmeticSeed ? o.cosmeticSeed : o.seed ^ 0x9e3779b9u);
    CountingEffects effects;
    Stats stats;
    Svc.Clock = &clock;
    Svc.Random = &random;
    Svc.Cosmetic = &cosmetic;
    SetGameSeed(o.seed); // as the program's --seed does

    const fs::path folder = MakeProgramFolder(o.programDir);
    platform::SetMessageHandler([](const platform::MessageRequest& m) -> platform::MsgAnswer {
        std::fprintf(stderr, "soak: message \"%s\": %s\n", m.title.c_str(), m.text.c_str());
        Fail("the game showed a message");
    });

    // The main window's start-up, without the window.
    TG.Level = 1;
    SetSoundOn(true);
    SetProgramFolder(folder.string());
    wiring::InstallGameHooks();
    SetMainFont(GameFontFamily, GameFontPoints);
    if (o.sound) {
        platform::SetMediaAudioSink("fakesink sync=true");
        InitSound();
    } else {
        Svc.Effects = &effects;
        CoreUp.PlayForegroundSound = [](const std::string&) {};
        CoreUp.MusicPoll = nullptr;
    }
    SetUpDrawing();
    if (!o.draw) {
        // The level-end screen still writes its texts into the back buffer,
        // which lists them until the frame is presented: those frames are.
        CoreUp.DrawBackground = nullptr;
        CoreUp.DrawTarget = nullptr;
        CoreUp.DrawBoard = nullptr;
        CoreUp.DrawBoardShrinking = nullptr;
        CoreUp.DrawStatus = nullptr;
        CoreUp.PresentFrame = [] {
            if (TG.GameState == PlayState::LevelEnd) PresentFrame();
        };
    }
    ScoresUp.OpenNameEntry = [&stats] {
        ++stats.highScores;
        for (const std::string& text : InsertHighScore("Soak Bot")) {
            std::fprintf(stderr, "soak: message: %s\n", text.c_str());
            Fail("the game showed a message");
        }
    };

    Bot bot(clock, o.seed, stats);
    bot.StartGame();

    const uint64_t totalMs = static_cast<uint64_t>(o.minutes * 60000.0);
    uint64_t nextTimer1 = 100, nextReport = 60000;
    long rssAtOneMinute = 0, rssMax = 0;
    Watch watch;
    ReplayDigest digest;
    std::printf("%8s %9s %6s %6s %6s %6s %9s\n", "minute", "frames", "games", "levels", "best",
                "hs", "rss_kb");
    while (clock.ticks < totalMs) {
        clock.ticks += FrameTicks;
        while (clock.ticks >= nextTimer1) {
            (void)CounterTexts();
            ClockTick();
            nextTimer1 += 100;
        }
        bot.Act();
        RunFrame();
        ++stats.frames;
        if (TG.Level > stats.highestLevel) stats.highestLevel = TG.Level;
        CheckRules(watch);
        digest.AfterFrame();
        if (clock.ticks >= nextReport) {
            const long rss = ResidentKb();
            if (nextReport == 60000) rssAtOneMinute = rss;
            rssMax = std::max(rssMax, rss);
            std::printf("%8.0f %9llu %6llu %6llu %6d %6llu %9ld\n", nextReport / 60000.0,
                        static_cast<unsigned long long>(stats.frames),
                        static_cast<unsigned long long>(stats.games),
                        static_cast<unsigned long long>(stats.levelsWon), stats.highestLevel,
                        static_cast<unsigned long long>(stats.highScores), rss);
            std::fflush(stdout);
            nextReport += 60000;
        }
    }

    const long growth = rssAtOneMinute > 0 ? rssMax - rssAtOneMinute : 0;
    std::printf(
        "simulated %.1f min: %llu frames, %llu games (Normal %llu, Frantic %llu, "
        "Relaxed %llu, Marathon %llu), %llu game overs, %llu levels won (highest level "
        "%d), %llu moves (%llu by drag), %llu bad swaps, %llu hints, %llu pauses, %llu "
        "New Games in play, %llu ignored during animations, %llu high scores entered\n",
        o.minutes, static_cast<unsigned long long>(stats.frames),
        static_cast<unsigned long long>(stats.games),
        static_cast<unsigned long long>(stats.gamesByMode[0]),
        static_cast<unsigned long long>(stats.gamesByMode[1]),
        static_cast<unsigned long long>(stats.gamesByMode[2]),
        static_cast<unsigned long long>(stats.gamesByMode[3]),
        static_cast<unsigned long long>(stats.gameOvers),
        static_cast<unsigned long long>(stats.levelsWon), stats.highestLevel,
        static_cast<unsigned long long>(stats.moves), static_cast<unsigned long long>(stats.drags),
        static_cast<unsigned long long>(stats.badSwaps),
        static_cast<unsigned long long>(stats.hints), static_cast<unsigned long long>(stats.pauses),
        static_cast<unsigned long long>(stats.newGamesMidPlay),
        static_cast<unsigned long long>(stats.ignoredNewGames),
        static_cast<unsigned long long>(stats.highScores));
    std::printf("replay digest %016llx over %llu settled boards\n",
                static_cast<unsigned long long>(digest.Value()),
                static_cast<unsigned long long>(digest.Boards()));
    std::printf("resident memory: %ld kB after the first minute, %ld kB at most, growth %ld kB\n",
                rssAtOneMinute, rssMax, growth);

    ReleaseDrawing();
    Music.reset();
    platform::SetMessageHandler({});
    std::error_code ec;
    fs::remove_all(folder, ec);

    if (o.maxRssGrowthKb >= 0 && growth > o.maxRssGrowthKb) {
        std::fprintf(stderr, "soak: resident memory grew by %ld kB (limit %ld kB)\n", growth,
                     o.maxRssGrowthKb);
        return 1;
    }
    if (o.minutes >= 10 && (stats.levelsWon == 0 || stats.gameOvers == 0))
        Fail("the bot neither won a level nor finished a game");
    return 0;
}
