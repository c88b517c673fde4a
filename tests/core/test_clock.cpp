// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The clock tick, the pause, the warning beeps and the menu-bar counters,
// driven by the scripted clock.
#include "core/BoardSetup.h"
#include "core/Clock.h"
#include "core/Counters.h"
#include "core/Frame.h"
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "mechanics/MatchingAndScoring.h"
#include "tests/support/ScriptedServices.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Sound {
    double at;
    std::string file;
    float clock;
};

struct ClockFixture : ::testing::Test {
    ScriptedWorld world;
    CoreHooks savedHooks = CoreUp;
    std::vector<Sound> sounds;

    void SetUp() override {
        world.clock.seconds = 1000.0;
        CoreUp.PlayForegroundSound = [this](const std::string& file) {
            sounds.push_back({world.clock.seconds, file, TG.Clock});
        };
    }
    void TearDown() override { CoreUp = savedHooks; }

    void StartBoard(int32_t mode, int16_t level) {
        TG.GameMode = mode;
        TG.Level = level;
        NewBoard();
        RestartFrameLoop();
    }
    // Ticks every `interval` seconds for `duration` seconds.
    void TickFor(double duration, double interval = 0.1) {
        const double end = world.clock.seconds + duration - 1e-9;
        while (world.clock.seconds < end) {
            world.clock.Advance(interval);
            ClockTick();
        }
    }
    std::vector<double> BeepTimes() const {
        std::vector<double> times;
        for (const Sound& s : sounds)
            if (s.file == "timerbeep.wav") times.push_back(s.at);
        return times;
    }
};

TEST_F(ClockFixture, CountersInEveryMode) {
    struct Case {
        int32_t mode;
        int16_t level, matches;
        double score;
        const char *scoreText, *count, *matchCount;
    } cases[] = {
        {ModeNormal, 1, 0, 0, "0", "1", "17"},
        {ModeNormal, 1, 5, 4350, "4350", "1", "12"},
        {ModeFrantic, 3, 2, 1200000, "1200000", "3", "19"},
        {ModeRelaxed, 2, 18, 90, "90", "2", "1"},
        {ModeMarathon, 18, 0, 0, "0", "Marathon", "0"},
        {ModeMarathon, 18, 42, 777, "777", "Marathon", "42"},
    };
    for (const Case& c : cases) {
        TG.GameMode = c.mode;
        TG.Level = c.level;
        TG.MatchesMade = c.matches;
        TG.Score = c.score;
        const CounterCaptions t = CounterTexts();
        EXPECT_EQ(t.Score, c.scoreText) << "mode " << c.mode;
        EXPECT_EQ(t.Count, c.count) << "mode " << c.mode;
        EXPECT_EQ(t.MatchCount, c.matchCount) << "mode " << c.mode;
    }
}

TEST_F(ClockFixture, ClockOfEachModeAtTheStartOfABoard) {
    struct Case {
        int32_t mode;
        int16_t level;
        float clock, clockMax;
        int16_t levelAfter;
        bool running;
    } cases[] = {
        {ModeNormal, 1, 50, 50, 1, true},      {ModeNormal, 5, 50, 50, 5, true},
        {ModeNormal, 6, 21, 50, 6, true},      {ModeFrantic, 4, 10, 10, 4, true},
        {ModeMarathon, 1, 180, 180, 18, true}, {ModeRelaxed, 3, 33, 50, 3, false},
    };
    for (const Case& c : cases) {
        TG.Clock = 33;
        StartBoard(c.mode, c.level);
        EXPECT_FLOAT_EQ(TG.Clock, c.clock) << "mode " << c.mode << " level " << c.level;
        EXPECT_FLOAT_EQ(TG.ClockMax, c.clockMax);
        EXPECT_EQ(TG.Level, c.levelAfter);
        EXPECT_EQ(TG.ClockRunning, c.running);
    }
}

TEST_F(ClockFixture, TimeAddedBeyondTheCapIsCutAtTheNextTick) {
    StartBoard(ModeNormal, 6);
    ClockTick();
    TG.Clock += 40; // a large clear at level 6: 20.9 + 40
    ClockTick();
    EXPECT_FLOAT_EQ(TG.Clock, 50.0f);
    world.clock.Advance(0.1);
    ClockTick();
    EXPECT_NEAR(TG.Clock, 49.9f, 1e-4);

    StartBoard(ModeFrantic, 1);
    TG.Clock = 12;
    ClockTick();
    EXPECT_FLOAT_EQ(TG.Clock, 10.0f);
}

// A clear adds its gems' count in Normal mode and resets the clock to the
// allowance in Frantic; the next tick keeps the clock within its cap.
TEST_F(ClockFixture, TimeAClearGivesAndTheCapOfTheNextTick) {
    struct Case {
        int32_t mode;
        int16_t level;
        float before, after, clockMax;
    } cases[] = {
        {ModeNormal, 1, 30.0f, 33.0f, 50.0f}, {ModeNormal, 6, 48.5f, 50.0f, 50.0f},
        {ModeFrantic, 1, 3.2f, 9.7f, 9.7f},   {ModeFrantic, 10, 1.0f, 7.0f, 7.0f},
        {ModeFrantic, 17, 4.0f, 5.0f, 5.0f},  {ModeFrantic, 20, 0.4f, 5.0f, 5.0f},
    };
    for (const Case& c : cases) {
        StartBoard(c.mode, c.level);
        ClockTick();
        TG.Clock = c.before;
        TG.MatchList.Clear();
        for (int16_t gem : {3, 4, 5}) TG.MatchList.Add(gem);
        ProgressAfterClear();
        ClockTick(); // within the same 0.1 s: no step, only the cap
        EXPECT_NEAR(TG.Clock, c.after, 1e-4) << "mode " << c.mode << " level " << c.level;
        EXPECT_NEAR(TG.ClockMax, c.clockMax, 1e-4);
    }
}

TEST_F(ClockFixture, MarathonClockCountsDownFromThreeMinutes) {
    StartBoard(ModeMarathon, 1);
    TickFor(60.0);
    EXPECT_NEAR(TG.Clock, 120.0f, 0.15f);
    EXPECT_EQ(TG.Level, 18);
    EXPECT_EQ(TG.ClockRunning, true);
}

TEST_F(ClockFixture, RelaxedClockNeverMoves) {
    TG.Clock = 12.5f;
    StartBoard(ModeRelaxed, 1);
    TickFor(30.0);
    EXPECT_FLOAT_EQ(TG.Clock, 12.5f);
    EXPECT_EQ(TG.GameState, PlayState::DropIn);
    EXPECT_TRUE(sounds.empty());
}

// A tick that comes a little early must still take its step; a long gap does
// not make up for the lost time.
TEST_F(ClockFixture, AnEarlyTickIsNotSkippedAndALateOneDoesNotCatchUp) {
    StartBoard(ModeNormal, 1);
    ClockTick(); // first tick of the board: one step
    EXPECT_NEAR(TG.Clock, 49.9f, 1e-4);
    world.clock.Advance(0.099);
    ClockTick();
    EXPECT_NEAR(TG.Clock, 49.8f, 1e-4);
    world.clock.Advance(0.050); // a second event within the same period
    ClockTick();
    EXPECT_NEAR(TG.Clock, 49.8f, 1e-4);
    world.clock.Advance(2.0); // the ticks stalled
    ClockTick();
    EXPECT_NEAR(TG.Clock, 49.7f, 1e-4);
}

// Measured as the gauge would be: ten seconds of ticks take ten seconds off
// the clock (within 3 %), whether the timer is a little fast, keeps its
// schedule with late ticks, or drifts a little slow.
TEST_F(ClockFixture, TenSecondsOfTicksTakeTenSecondsOffTheClock) {
    struct Case {
        const char* name;
        std::vector<double> pattern; // offsets of the ticks within one second
    } cases[] = {
        {"99 ms ticks", {}},
        {"schedule with late ticks",
         {0.100, 0.212, 0.300, 0.401, 0.518, 0.600, 0.705, 0.800, 0.899, 1.000}},
        {"103 ms ticks", {}},
    };
    for (Case& c : cases) {
        StartBoard(ModeMarathon, 1);
        ClockTick();
        const float before = TG.Clock;
        const double start = world.clock.seconds;
        if (c.pattern.empty()) {
            TickFor(10.0, std::string(c.name) == "99 ms ticks" ? 0.099 : 0.103);
        } else {
            for (int second = 0; second < 10; ++second)
                for (double offset : c.pattern) {
                    world.clock.seconds = start + second + offset;
                    ClockTick();
                }
        }
        const double elapsed = world.clock.seconds - start;
        EXPECT_NEAR(before - TG.Clock, elapsed, 0.03 * elapsed) << c.name;
    }
}

TEST_F(ClockFixture, TimeUpEndsTheBoardInAnyState) {
    for (PlayState state : {PlayState::DropIn, PlayState::Idle, PlayState::Selected,
                            PlayState::Swapping, PlayState::Clearing, PlayState::Falling}) {
        StartBoard(ModeNormal, 1);
        TG.GameState = state;
        TG.Clock = 0.15f;
        ClockTick();
        EXPECT_EQ(TG.GameState, state) << "0.05 s left";
        world.clock.Advance(0.1);
        ClockTick();
        EXPECT_EQ(TG.GameState, PlayState::Shaking) << "from state " << state;
        EXPECT_EQ(TG.ClockRunning, false);
        world.clock.Advance(0.1);
        ClockTick();
        EXPECT_LE(TG.Clock, 0.0f);
        EXPECT_GT(TG.Clock, -0.15f) << "a stopped clock does not move";
    }
}

TEST_F(ClockFixture, WarningBeepsNearTheEnd) {
    struct Case {
        int32_t mode;
        float start, threshold;
        double minGap, maxGap;
        size_t minCount, maxCount; // from the threshold down to the last tick at 0
    } cases[] = {
        {ModeNormal, 9.0f, 7.0f, 1.0, 1.1, 7, 8},
        {ModeMarathon, 9.0f, 7.0f, 1.0, 1.1, 7, 8},
        {ModeFrantic, 4.0f, 2.0f, 0.7, 0.8, 3, 4},
    };
    for (const Case& c : cases) {
        sounds.clear();
        StartBoard(c.mode, 1);
        TG.Clock = c.start;
        while (TG.ClockRunning) {
            world.clock.Advance(0.1);
            ClockTick();
        }
        const std::vector<double> beeps = BeepTimes();
        ASSERT_GE(beeps.size(), c.minCount) << "mode " << c.mode;
        EXPECT_LE(beeps.size(), c.maxCount) << "mode " << c.mode;
        // The first beep comes on the first tick at or below the threshold.
        EXPECT_LE(sounds.front().clock, c.threshold);
        EXPECT_GT(sounds.front().clock, c.threshold - 0.1f - 1e-4f);
        for (size_t i = 1; i < beeps.size(); ++i) {
            EXPECT_GE(beeps[i] - beeps[i - 1], c.minGap - 1e-3) << "mode " << c.mode;
            EXPECT_LE(beeps[i] - beeps[i - 1], c.maxGap + 1e-3) << "mode " << c.mode;
        }
    }
}

// A game left running for days keeps real time: at readings of a day, twelve
// days and four months after the program started, a minute of ticks still
// takes 600 steps off the clock and the warning beeps stay a second apart.
TEST_F(ClockFixture, TheClockKeepsRealTimeAfterDaysOfRunning) {
    for (const double start : {1e5, 1e6, 1e7}) {
        StartBoard(ModeMarathon, 1);
        world.clock.seconds = start;
        ClockTick(); // the first tick of a board: one step
        // 600 ticks 100 ms apart, each reading computed afresh so that the
        // script itself does not drift.
        int steps = 0;
        for (int i = 1; i <= 600; ++i) {
            const float before = TG.Clock;
            world.clock.seconds = start + 0.1 * i;
            ClockTick();
            steps += TG.Clock < before;
        }
        EXPECT_EQ(steps, 600) << "at " << start << " s";

        sounds.clear();
        TG.Clock = 9.0f;
        const double beepsFrom = world.clock.seconds;
        for (int i = 1; TG.ClockRunning && i < 200; ++i) {
            world.clock.seconds = beepsFrom + 0.1 * i;
            ClockTick();
        }
        const std::vector<double> beeps = BeepTimes();
        ASSERT_GE(beeps.size(), 7u) << "at " << start << " s";
        for (size_t i = 1; i < beeps.size(); ++i)
            EXPECT_NEAR(beeps[i] - beeps[i - 1], 1.0, 0.1 + 1e-6) << "at " << start << " s";
    }
}

struct PauseFixture : ClockFixture {
    int frames = 0;
    void SetUp() override {
        CoreUp = CoreHooks{};
        ClockFixture::SetUp();
        static int* counter;
        counter = &frames;
        CoreUp.DrawBackground = [] { ++*counter; };
    }
};

TEST_F(PauseFixture, PauseHoldsTheClockAndTheFrame) {
    StartBoard(ModeNormal, 1);
    TickFor(1.0);
    const float clockAtPause = TG.Clock;
    PauseMenu();
    EXPECT_EQ(TG.Paused, true);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].file, "gemdrop.wav");

    TickFor(5.0);
    EXPECT_FLOAT_EQ(TG.Clock, clockAtPause);
    EXPECT_EQ(TG.PauseHeld, true);
    const int16_t dropFrame = TG.DropFrame;
    RunFrame();
    EXPECT_EQ(frames, 0) << "the held frame draws nothing";
    EXPECT_EQ(TG.DropFrame, dropFrame);

    PauseMenu();
    EXPECT_EQ(TG.Paused, false);
    EXPECT_EQ(TG.PauseHeld, false) << "play goes on at once";
    RunFrame();
    EXPECT_EQ(frames, 1);
    TickFor(1.0);
    EXPECT_NEAR(TG.Clock, clockAtPause - 1.0f, 0.11f) << "the clock goes on from where it stopped";
}

// While the clock is not running, Pause only flips the flag; the pause takes
// hold at the first tick of the next running clock, at the saved value.
TEST_F(PauseFixture, PauseWithoutARunningClockTakesHoldLater) {
    StartBoard(ModeNormal, 1);
    TickFor(2.0);
    TG.ClockRunning = false; // the level ended
    const float saved = TG.Clock;
    PauseMenu();
    TickFor(1.0);
    EXPECT_EQ(TG.PauseHeld, false);
    RunFrame();
    EXPECT_EQ(frames, 1);

    StartBoard(ModeNormal, 2);
    ClockTick();
    EXPECT_EQ(TG.PauseHeld, true);
    EXPECT_FLOAT_EQ(TG.Clock, saved);

    // Relaxed: no clock, so the pause never holds play.
    EndPause();
    StartBoard(ModeRelaxed, 1);
    PauseMenu();
    TickFor(1.0);
    EXPECT_EQ(TG.PauseHeld, false);
}

// Looking away holds a running clock and the frame like a pause, silently
// and without the pause flag; looking back lets both go on at once, and a
// pause of the player's own stays on.
TEST_F(PauseFixture, LookingAwayHoldsTheClockUntilThePlayerLooksBack) {
    StartBoard(ModeFrantic, 1);
    TickFor(1.0);
    const float before = G.Clock;
    PlayerLooksAway();
    TickFor(30.0); // three times the whole clock
    EXPECT_FLOAT_EQ(G.Clock, before) << "no time lost while away";
    EXPECT_EQ(G.GameState, PlayState::DropIn) << "the board did not end";
    EXPECT_EQ(G.Paused, false) << "not the player's pause";
    EXPECT_EQ(G.PauseHeld, true);
    EXPECT_TRUE(sounds.empty()) << "no pause sound";
    RunFrame();
    EXPECT_EQ(frames, 0) << "the picture stays as it is";

    PlayerLooksAway(); // repeats change nothing
    PlayerLooksBack();
    EXPECT_EQ(G.PauseHeld, false) << "play goes on at once";
    RunFrame();
    EXPECT_EQ(frames, 1);
    TickFor(1.0);
    EXPECT_NEAR(G.Clock, before - 1.0f, 0.11f);

    // The player's pause, then looking away and back: still paused, held at
    // the pause's clock.
    PauseMenu();
    const float paused = G.Clock;
    ClockTick();
    PlayerLooksAway();
    TickFor(3.0);
    PlayerLooksBack();
    TickFor(3.0);
    EXPECT_EQ(G.Paused, true);
    EXPECT_EQ(G.PauseHeld, true);
    EXPECT_FLOAT_EQ(G.Clock, paused);
    EndPause();
}

} // namespace
