#include "MatchingAndScoring.h"
#include "MechanicsTestSupport.h"

namespace {

using Matches = MechanicsTest;

struct MatchCase {
    const char* name;
    std::vector<const char*> rows;
    CellList expected;
};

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
        G.MatchList.Clear();
        const bool found = FindMatches(G.MatchList);
        EXPECT_EQ(CellsOf(G.MatchList), c.expected) << c.name;
        EXPECT_EQ(found, !c.expected.empty()) << c.name;
        EXPECT_EQ(MatchExists(), !c.expected.empty()) << c.name;
    }
}

TEST_F(Matches, FindMatchesAppendsToWhatTheListHolds) {
    BuildOver({"555.....", "........", "........", "........", "........", "........", "........",
               "........"});
    G.MatchList.Clear();
    G.MatchList.Add(1); // gem 1 is in the run: the later entry of it goes
    FindMatches(G.MatchList);
    EXPECT_EQ(CellsOf(G.MatchList), (CellList{{1, 0}, {0, 0}, {2, 0}}));
}

// ---------------------------------------------------------------------------
// Scoring

using Scoring = MechanicsTest;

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
        G.Score = 1000;
        Played().clear();
        G.MatchList.Clear();
        for (int i = 0; i < c.gems; ++i) G.MatchList.Add(static_cast<int16_t>(i));
        ApplySwapScore();
        EXPECT_EQ(G.Score, 1000 + c.score) << c.gems;
        EXPECT_EQ(Played(), std::vector<int16_t>{c.effect}) << c.gems;
    }
}

TEST_F(Scoring, KindBonusComesFromTheLastListedGem) {
    const double bonus[8] = {0, 85, 95, 95, 100, 90, 85, 90};
    for (int16_t kind = 0; kind < 8; ++kind) {
        G.Score = 0;
        AddTypeBonus(kind);
        EXPECT_EQ(G.Score, bonus[kind]) << kind;
    }
    // A row run of kind 2 and a column run of kind 5: the column run is
    // listed last, so the clear earns the bonus of kind 5.
    BuildOver({"........", "........", "222.....", "........", ".....5..", ".....5..", ".....5..",
               "........"});
    G.MatchList.Clear();
    FindMatches(G.MatchList);
    G.Score = 0;
    ApplyClearKindBonus();
    EXPECT_EQ(G.Score, 90);
    // Last listed of kind 0: nothing.
    BuildOver({"........", "........", "........", "........", "........", "........", "........",
               "555.000."});
    G.MatchList.Clear();
    FindMatches(G.MatchList);
    G.Score = 0;
    ApplyClearKindBonus();
    EXPECT_EQ(G.Score, 0);
}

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
    G.ComboCount = 0;
    int combo = 0;
    for (const auto& row : table) {
        while (combo < row.combo - 1) {
            ApplyClearChainBonus();
            ++combo;
        }
        Played().clear();
        G.Score = 0;
        ApplyClearChainBonus();
        ++combo;
        EXPECT_EQ(G.ComboCount, row.combo);
        EXPECT_EQ(G.Score, row.added) << row.combo;
        if (row.effect < 0)
            EXPECT_TRUE(Played().empty()) << row.combo;
        else
            EXPECT_EQ(Played(), std::vector<int16_t>{static_cast<int16_t>(row.effect)})
                << row.combo;
    }
}

struct ProgressCase {
    const char* name;
    int32_t mode;
    int16_t level;
    int16_t matchesMade;
    Bool16 clockRunning;
    float clock;
    int listed;
    // expected
    int16_t level2;
    int16_t matchesMade2;
    float clock2;
    float clockMax2;
    int32_t state2;
    Bool16 levelComplete2;
    Bool16 levelUpSound2;
    Bool16 clockRunning2;
    double scoreAdded;
};

TEST_F(Scoring, ProgressAfterAClear) {
    const ProgressCase cases[] = {
        {"Normal adds the listed gems as seconds", ModeNormal, 1, 3, True, 20.0f, 3, 1, 4, 23.0f,
         50.0f, StateFalling, False, False, True, 0},
        {"Normal may go above the cap until the tick", ModeNormal, 1, 3, True, 49.0f, 5, 1, 4,
         54.0f, 50.0f, StateFalling, False, False, True, 0},
        {"the 16th clear of level 1 is not yet enough", ModeNormal, 1, 15, True, 20.0f, 3, 1, 16,
         23.0f, 50.0f, StateFalling, False, False, True, 0},
        {"the 17th clear wins level 1", ModeNormal, 1, 16, True, 20.0f, 3, 2, 0, 23.0f, 50.0f,
         StateShaking, True, True, False, 200},
        {"the 19th clear wins level 2", ModeNormal, 2, 18, True, 20.0f, 3, 3, 0, 23.0f, 50.0f,
         StateShaking, True, True, False, 300},
        {"Frantic level 1: 9.7 s whatever was left", ModeFrantic, 1, 0, True, 3.2f, 4, 1, 1, 9.7f,
         9.7f, StateFalling, False, False, True, 0},
        {"Frantic level 10: 7 s", ModeFrantic, 10, 0, True, 1.0f, 3, 10, 1, 7.0f, 7.0f,
         StateFalling, False, False, True, 0},
        {"Frantic level 16: 5.2 s", ModeFrantic, 16, 0, True, 1.0f, 3, 16, 1, 5.2f, 5.2f,
         StateFalling, False, False, True, 0},
        {"Frantic level 17: 5 s", ModeFrantic, 17, 0, True, 1.0f, 3, 17, 1, 5.0f, 5.0f,
         StateFalling, False, False, True, 0},
        {"Frantic level 20: not below 5 s", ModeFrantic, 20, 0, True, 1.0f, 3, 20, 1, 5.0f, 5.0f,
         StateFalling, False, False, True, 0},
        {"Marathon: no time, no level", ModeMarathon, 18, 300, True, 50.0f, 5, 18, 301, 50.0f,
         180.0f, StateFalling, False, False, True, 0},
        {"Marathon with the clock at 0 ends the game", ModeMarathon, 18, 12, True, 0.0f, 3, 18, 13,
         0.0f, 180.0f, StateShaking, False, False, False, 0},
        {"Marathon with the clock below 0", ModeMarathon, 18, 12, True, -0.1f, 3, 18, 13, -0.1f,
         180.0f, StateShaking, False, False, False, 0},
        {"Relaxed: no clock but levels", ModeRelaxed, 1, 16, False, 7.0f, 3, 2, 0, 7.0f, 50.0f,
         StateShaking, True, True, False, 200},
        {"Normal with the clock stopped adds no time", ModeNormal, 1, 3, False, 20.0f, 3, 1, 4,
         20.0f, 50.0f, StateFalling, False, False, False, 0},
    };
    for (const ProgressCase& c : cases) {
        G.GameMode = c.mode;
        G.Level = c.level;
        G.MatchesMade = c.matchesMade;
        G.ClockRunning = c.clockRunning;
        G.Clock = c.clock;
        G.ClockMax = c.mode == ModeMarathon ? 180.0f : 50.0f;
        G.TimeBonus = 0;
        G.Score = 1000;
        G.LevelComplete = False;
        G.LevelUpSound = False;
        G.GameState = StateFalling;
        G.MatchList.Clear();
        for (int i = 0; i < c.listed; ++i) G.MatchList.Add(static_cast<int16_t>(i));
        ProgressAfterClear();
        EXPECT_EQ(G.Level, c.level2) << c.name;
        EXPECT_EQ(G.MatchesMade, c.matchesMade2) << c.name;
        EXPECT_FLOAT_EQ(G.Clock, c.clock2) << c.name;
        EXPECT_FLOAT_EQ(G.ClockMax, c.clockMax2) << c.name;
        EXPECT_EQ(G.TimeBonus, c.clockRunning ? static_cast<float>(c.listed) : 0.0f) << c.name;
        EXPECT_EQ(G.GameState, c.state2) << c.name;
        EXPECT_EQ(G.LevelComplete, c.levelComplete2) << c.name;
        EXPECT_EQ(G.LevelUpSound, c.levelUpSound2) << c.name;
        EXPECT_EQ(G.ClockRunning, c.clockRunning2) << c.name;
        EXPECT_EQ(G.Score, 1000 + c.scoreAdded) << c.name;
    }
}

TEST_F(Scoring, SeventeenClearsFromANewGameWinLevelOne) {
    G.GameMode = ModeNormal;
    G.ClockRunning = True;
    G.MatchList.Clear();
    for (int16_t i = 0; i < 3; ++i) G.MatchList.Add(i);
    for (int clear = 1; clear <= 17; ++clear) {
        G.GameState = StateFalling;
        ProgressAfterClear();
        ASSERT_EQ(G.GameState, clear < 17 ? StateFalling : StateShaking) << clear;
    }
    EXPECT_EQ(G.Level, 2);
    EXPECT_EQ(G.Score, 200);
}

TEST_F(Scoring, FranticAllowanceSetsClockAndCap) {
    G.Level = 1;
    G.Clock = 0.5f;
    G.ClockMax = 50.0f;
    FranticAllowance();
    EXPECT_FLOAT_EQ(G.Clock, 9.7f);
    EXPECT_FLOAT_EQ(G.ClockMax, 9.7f);
}

TEST_F(Scoring, FlightPaths) {
    const float pi = 3.14159265f;
    EXPECT_NEAR(FlightX(10, 0, 3), 30.0f, 1e-5f);
    EXPECT_NEAR(FlightY(10, 0, 3), -75.0f, 1e-4f);
    EXPECT_NEAR(FlightX(4, pi / 2, 20), 0.0f, 1e-4f);
    EXPECT_NEAR(FlightY(4, pi / 2, 20), 80.0f - 12.0f, 1e-4f);
    EXPECT_NEAR(FlightX(2, pi / 3, 10), 10.0f, 1e-4f);
}

} // namespace
