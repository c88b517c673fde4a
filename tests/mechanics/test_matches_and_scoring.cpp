// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "core/Clock.h"
#include "core/WritableGame.h"
#include "mechanics/MatchingAndScoring.h"
#include "tests/mechanics/MechanicsTestSupport.h"

namespace {

using Matches = MechanicsTest;

// Checks how runs of equal gems are found and what they earn, by setting the fields of TG, calling
// one step of the clear and comparing the fields and the effects in Played(). The match tests lay
// out a board with BuildOver, let FindMatches fill TG.MatchList and compare the cells and their
// order. The scoring tests start from that list, because the swap score and the time bonus go by
// its length and the kind bonus by its last gem. TG outlives each pass of a table loop, so a case
// has to reset what the previous one changed.
struct MatchCase {
    const char* name;
    std::vector<const char*> rows;
    CellList expected;
};

// The order of the list is part of the result, not just its contents, since the kind bonus goes by
// the last gem. Cells in expected are column first, then row, while rows holds one string per row:
// the 555 at the end of the eighth string becomes {5, 7}, {6, 7}, {7, 7}.
TEST_F(Matches, FindMatchesListsRowsThenColumnsEachGemOnce) {
    const MatchCase cases[] = {
        {"no run",
         {"........", "........", "........", "........", "........", "........", "........",
          "........"},
         {}},
        {"row run at the left edge of row 0, kind 0",
         {"000.....", "........", "........", "........", "........", "........", "........",
          "........"},
         {{0, 0}, {1, 0}, {2, 0}}},
        {"row run at the right edge of row 7",
         {"........", "........", "........", "........", "........", "........", "........",
          ".....555"},
         {{5, 7}, {6, 7}, {7, 7}}},
        {"column runs at the top of column 0 and the bottom of column 7",
         {"5.......", "5.......", "5.......", "........", "........", ".......6", ".......6",
          ".......6"},
         {{0, 0}, {0, 1}, {0, 2}, {7, 5}, {7, 6}, {7, 7}}},
        {"a row run lower down is listed before a column run further left",
         {"........", "........", "........", "5.......", "5.......", "5.......", ".666....",
          "........"},
         {{1, 6}, {2, 6}, {3, 6}, {0, 3}, {0, 4}, {0, 5}}},
        {"rows from the top down, each left to right",
         {"........", "..444...", "........", "........", "5555....", "........", "........",
          "........"},
         {{2, 1}, {3, 1}, {4, 1}, {0, 4}, {1, 4}, {2, 4}, {3, 4}}},
        {"five in a row",
         {"........", "........", ".55555..", "........", "........", "........", "........",
          "........"},
         {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}},
        {"a whole row",
         {"........", "........", "........", "........", "........", "........", "44444444",
          "........"},
         {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}}},
        {"T shape: the shared gem once, at its row position",
         {"........", "........", "..555...", "...5....", "...5....", "........", "........",
          "........"},
         {{2, 2}, {3, 2}, {4, 2}, {3, 3}, {3, 4}}},
        {"L shape in the bottom-left corner",
         {"........", "........", "........", "........", "........", "5.......", "5.......",
          "555....."},
         {{0, 7}, {1, 7}, {2, 7}, {0, 5}, {0, 6}}},
        {"plus shape",
         {"........", "....5...", "...555..", "....5...", "........", "........", "........",
          "........"},
         {{3, 2}, {4, 2}, {5, 2}, {4, 1}, {4, 3}}},
        {"a fourth gem of another kind ends the run and is not listed",
         {"........", "5556....", "........", "........", "........", "........", "........",
          "........"},
         {{0, 1}, {1, 1}, {2, 1}}},
        {"two runs of different kinds in one row",
         {"........", "........", "........", "55566777", "........", "........", "........",
          "........"},
         {{0, 3}, {1, 3}, {2, 3}, {5, 3}, {6, 3}, {7, 3}}},
        {"two in a row and two in a column are no run",
         {"55......", "5.......", "........", "........", "........", "........", "........",
          "........"},
         {}},
    };
    for (const MatchCase& c : cases) {
        BuildOver(c.rows);
        // FindMatches appends, so without this the cells of the previous case would stay in front.
        TG.MatchList.Clear();
        const bool found = FindMatches(TG.MatchList);
        EXPECT_EQ(CellsOf(TG.MatchList), c.expected) << c.name;
        // The return value and MatchExists must both agree with whether the list got a gem, so a
        // caller may use either instead of looking at the list.
        EXPECT_EQ(found, !c.expected.empty()) << c.name;
        EXPECT_EQ(MatchExists(), !c.expected.empty()) << c.name;
    }
}

TEST_F(Matches, FindMatchesAppendsToWhatTheListHolds) {
    BuildOver({"555.....", "........", "........", "........", "........", "........", "........",
               "........"});
    TG.MatchList.Clear();
    TG.MatchList.Add(1); // gem 1 is in the run: the later entry of it goes
    FindMatches(TG.MatchList);
    // Gem 1 keeps the place it was given before the search, and the run 0, 1, 2 adds just 0 and 2
    // behind it. A caller that wants the row-then-column order must therefore start from an empty
    // list.
    EXPECT_EQ(CellsOf(TG.MatchList), (CellList{{1, 0}, {0, 0}, {2, 0}}));
}

// ---------------------------------------------------------------------------
// Scoring

using Scoring = MechanicsTest;

// The score is a step, not a sum per gem: 3 or 4 listed gems give 50 with the normal effect, 5 or
// 6 give 300 with the big one.
TEST_F(Scoring, SwapScoreDependsOnTheNumberOfListedGems) {
    const struct {
        int gems;
        int16_t effect;
        double score;
    } cases[] = {{3, EffectGotSet, 50},
                 {4, EffectGotSet, 50},
                 {5, EffectGotSetBig, 300},
                 {6, EffectGotSetBig, 300}};
    for (const auto& c : cases) {
        // A start other than 0 shows that the points are added to the score and do not replace it.
        TG.Score = 1000;
        Played().clear();
        TG.MatchList.Clear();
        // Indices 0, 1, 2 and so on stand in for a real match; no board is laid out, as the test
        // is about the length of the list.
        for (int i = 0; i < c.gems; ++i) TG.MatchList.Add(static_cast<int16_t>(i));
        ApplySwapScore();
        EXPECT_EQ(TG.Score, 1000 + c.score) << c.gems;
        EXPECT_EQ(Played(), std::vector<int16_t>{c.effect}) << c.gems;
    }
}

TEST_F(Scoring, KindBonusComesFromTheLastListedGem) {
    // Indexed by kind, so kind 0 earns nothing and kind 4 the most, 100.
    const double bonus[8] = {0, 85, 95, 95, 100, 90, 85, 90};
    for (int16_t kind = 0; kind < 8; ++kind) {
        TG.Score = 0;
        AddTypeBonus(kind);
        EXPECT_EQ(TG.Score, bonus[kind]) << kind;
    }
    // These cases take the whole path from board to bonus: FindMatches sets the order and
    // ApplyClearKindBonus takes the kind of the last entry. In the second one the row 555.000.
    // lists the kind 0 gems last, so the clear earns 0 although kind 5 alone would bring 90.
    const struct {
        const char* name;
        std::vector<const char*> rows;
        double bonus;
    } clears[] = {
        // The column run is listed last, so the clear earns the bonus of kind 5.
        {"a row run of kind 2 and a column run of kind 5",
         {"........", "........", "222.....", "........", ".....5..", ".....5..", ".....5..",
          "........"},
         90},
        {"the last listed of kind 0",
         {"........", "........", "........", "........", "........", "........", "........",
          "555.000."},
         0},
    };
    for (const auto& c : clears) {
        BuildOver(c.rows);
        TG.MatchList.Clear();
        FindMatches(TG.MatchList);
        TG.Score = 0;
        ApplyClearKindBonus();
        EXPECT_EQ(TG.Score, c.bonus) << c.name;
    }
}

// A single clear is silent and earns nothing. Clears 2 to 7 of a chain add 50 each with an effect
// of their own, and from the 8th on the tested ones add 500 with the same effect.
TEST_F(Scoring, ChainBonusRisesWithEveryClearOfTheChain) {
    const struct {
        int combo;
        int effect; // -1: none
        double added;
    } table[] = {{1, -1, 0},
                 {2, EffectCombo2, 50},
                 {3, EffectCombo3, 50},
                 {4, EffectCombo4, 50},
                 {5, EffectCombo5, 50},
                 {6, EffectCombo6, 50},
                 {7, EffectCombo7, 50},
                 {8, EffectExcellent, 500},
                 {9, EffectExcellent, 500},
                 {12, EffectExcellent, 500}};
    // Set once and not per row: the table is one long chain, so its rows must stay in rising order
    // of combo.
    TG.ComboCount = 0;
    int combo = 0;
    for (const auto& row : table) {
        // Makes the clears that the table leaves out, without checking them. After row 9 the loop
        // runs clears 10 and 11, so the checked call below is the 12th.
        while (combo < row.combo - 1) {
            ApplyClearChainBonus();
            ++combo;
        }
        Played().clear();
        // Drops the points of the earlier clears, so that the comparison sees the bonus of this
        // one clear alone.
        TG.Score = 0;
        ApplyClearChainBonus();
        ++combo;
        EXPECT_EQ(TG.ComboCount, row.combo);
        EXPECT_EQ(TG.Score, row.added) << row.combo;
        if (row.effect < 0)
            EXPECT_TRUE(Played().empty()) << row.combo;
        else
            EXPECT_EQ(Played(), std::vector<int16_t>{static_cast<int16_t>(row.effect)})
                << row.combo;
    }
}

// One call of ProgressAfterClear: the fields up to listed are put into TG beforehand, and those
// ending in 2 are the values expected afterwards.
struct ProgressCase {
    const char* name;
    int32_t mode;
    int16_t level;
    int16_t matchesMade;
    bool clockRunning;
    float clock;
    // Number of gems put into MatchList, which Normal mode turns into seconds: 3 gems take a clock
    // of 20 to 23.
    int listed;
    // expected
    int16_t level2;
    int16_t matchesMade2;
    float clock2;
    float clockMax2;
    PlayState state2;
    bool levelComplete2;
    bool levelUpSound2;
    bool clockRunning2;
    // Points for winning a level, 100 times the level reached in these cases: 200 on entering
    // level 2, 300 on entering level 3.
    double scoreAdded;
};

TEST_F(Scoring, ProgressAfterAClear) {
    // The winning clears fit 15 + 2 * level: 17 for level 1 and 19 for level 2, after which
    // MatchesMade starts again at 0. The Frantic times fit 10 - 0.3 * level with a floor of 5:
    // level 16 gives 5.2, while level 17 would give 4.9 and gets 5. A won level and a Marathon out
    // of time both go to Shaking with the clock stopped, so LevelComplete is what tells them
    // apart.
    const ProgressCase cases[] = {
        {"Normal adds the listed gems as seconds", ModeNormal, 1, 3, true, 20.0f, 3, 1, 4, 23.0f,
         50.0f, PlayState::Falling, false, false, true, 0},
        {"Normal may go above the cap until the tick", ModeNormal, 1, 3, true, 49.0f, 5, 1, 4,
         54.0f, 50.0f, PlayState::Falling, false, false, true, 0},
        {"the 16th clear of level 1 is not yet enough", ModeNormal, 1, 15, true, 20.0f, 3, 1, 16,
         23.0f, 50.0f, PlayState::Falling, false, false, true, 0},
        {"the 17th clear wins level 1", ModeNormal, 1, 16, true, 20.0f, 3, 2, 0, 23.0f, 50.0f,
         PlayState::Shaking, true, true, false, 200},
        {"the 19th clear wins level 2", ModeNormal, 2, 18, true, 20.0f, 3, 3, 0, 23.0f, 50.0f,
         PlayState::Shaking, true, true, false, 300},
        {"Frantic level 1: 9.7 s whatever was left", ModeFrantic, 1, 0, true, 3.2f, 4, 1, 1, 9.7f,
         9.7f, PlayState::Falling, false, false, true, 0},
        {"Frantic level 10: 7 s", ModeFrantic, 10, 0, true, 1.0f, 3, 10, 1, 7.0f, 7.0f,
         PlayState::Falling, false, false, true, 0},
        {"Frantic level 16: 5.2 s", ModeFrantic, 16, 0, true, 1.0f, 3, 16, 1, 5.2f, 5.2f,
         PlayState::Falling, false, false, true, 0},
        {"Frantic level 17: 5 s", ModeFrantic, 17, 0, true, 1.0f, 3, 17, 1, 5.0f, 5.0f,
         PlayState::Falling, false, false, true, 0},
        {"Frantic level 20: not below 5 s", ModeFrantic, 20, 0, true, 1.0f, 3, 20, 1, 5.0f, 5.0f,
         PlayState::Falling, false, false, true, 0},
        {"Marathon: no time, no level", ModeMarathon, 18, 300, true, 50.0f, 5, 18, 301, 50.0f,
         180.0f, PlayState::Falling, false, false, true, 0},
        {"Marathon with the clock at 0 ends the game", ModeMarathon, 18, 12, true, 0.0f, 3, 18, 13,
         0.0f, 180.0f, PlayState::Shaking, false, false, false, 0},
        {"Marathon with the clock below 0", ModeMarathon, 18, 12, true, -0.1f, 3, 18, 13, -0.1f,
         180.0f, PlayState::Shaking, false, false, false, 0},
        {"Relaxed: no clock but levels", ModeRelaxed, 1, 16, false, 7.0f, 3, 2, 0, 7.0f, 50.0f,
         PlayState::Shaking, true, true, false, 200},
        {"Normal with the clock stopped adds no time", ModeNormal, 1, 3, false, 20.0f, 3, 1, 4,
         20.0f, 50.0f, PlayState::Falling, false, false, false, 0},
    };
    for (const ProgressCase& c : cases) {
        TG.GameMode = c.mode;
        TG.Level = c.level;
        TG.MatchesMade = c.matchesMade;
        TG.ClockRunning = c.clockRunning;
        TG.Clock = c.clock;
        // Frantic also starts from 50 here, so its cases show that the call replaces the cap as
        // well as the clock.
        TG.ClockMax = c.mode == ModeMarathon ? 180.0f : 50.0f;
        TG.TimeBonus = 0;
        TG.Score = 1000;
        TG.LevelComplete = false;
        TG.LevelUpSound = false;
        // Falling is the state that a clear without consequences leaves alone, so the other
        // outcome, Shaking, shows up as a change.
        TG.GameState = PlayState::Falling;
        TG.MatchList.Clear();
        for (int i = 0; i < c.listed; ++i) TG.MatchList.Add(static_cast<int16_t>(i));
        ProgressAfterClear();
        EXPECT_EQ(TG.Level, c.level2) << c.name;
        EXPECT_EQ(TG.MatchesMade, c.matchesMade2) << c.name;
        // Values such as 9.7 and 5.2 have no exact float form, so the comparison has to allow for
        // rounding.
        EXPECT_FLOAT_EQ(TG.Clock, c.clock2) << c.name;
        EXPECT_FLOAT_EQ(TG.ClockMax, c.clockMax2) << c.name;
        // The bonus follows the running clock and not the mode. Marathon with 5 listed gems
        // reports 5 although its clock stays at 50.
        EXPECT_EQ(TG.TimeBonus, c.clockRunning ? static_cast<float>(c.listed) : 0.0f) << c.name;
        EXPECT_EQ(TG.GameState, c.state2) << c.name;
        EXPECT_EQ(TG.LevelComplete, c.levelComplete2) << c.name;
        EXPECT_EQ(TG.LevelUpSound, c.levelUpSound2) << c.name;
        EXPECT_EQ(TG.ClockRunning, c.clockRunning2) << c.name;
        EXPECT_EQ(TG.Score, 1000 + c.scoreAdded) << c.name;
    }
}

// Level, MatchesMade and Score are not set here: the test relies on the fixture leaving them as in
// a new game, at level 1 with 0 clears and 0 points.
TEST_F(Scoring, SeventeenClearsFromANewGameWinLevelOne) {
    TG.GameMode = ModeNormal;
    TG.ClockRunning = true;
    TG.MatchList.Clear();
    for (int16_t i = 0; i < 3; ++i) TG.MatchList.Add(i);
    for (int clear = 1; clear <= 17; ++clear) {
        TG.GameState = PlayState::Falling;
        ProgressAfterClear();
        // Checked after each clear, so that a level won too early stops the test at the clear that
        // did it.
        ASSERT_EQ(TG.GameState, clear < 17 ? PlayState::Falling : PlayState::Shaking) << clear;
    }
    EXPECT_EQ(TG.Level, 2);
    EXPECT_EQ(TG.Score, 200);
}

// Clock and cap get the same value, 10 - 0.3 * 1 = 9.7, so the call raises the clock from 0.5 and
// lowers the cap from 50.
TEST_F(Scoring, FranticAllowanceSetsClockAndCap) {
    TG.Level = 1;
    TG.Clock = 0.5f;
    TG.ClockMax = 50.0f;
    FranticAllowance(TG.Level);
    EXPECT_FLOAT_EQ(TG.Clock, 9.7f);
    EXPECT_FLOAT_EQ(TG.ClockMax, 9.7f);
}

} // namespace
