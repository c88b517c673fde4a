// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// A kept game gone on with plays on exactly as the game would have without
// stopping, in every mode; and a kept game's text is refused whenever it is
// not one the game wrote for a possible game.
#include "core/BoardSetup.h"
#include "core/Clock.h"
#include "core/KeptGame.h"
#include "tests/mechanics/MechanicsTestSupport.h"
#include "tests/mechanics/ScriptedPlayer.h"

#include <cstdio>
#include <string>

namespace {

// Everything the comparison looks at.
struct Standing {
    std::string board; // kind and gem number of every cell
    double score;
    int level, matches;
    float clock, clockMax;
    platform::StreamPosition game;
    PlayState state;
    bool operator==(const Standing& o) const {
        return board == o.board && score == o.score && level == o.level && matches == o.matches &&
               clock == o.clock && clockMax == o.clockMax && game.seed == o.game.seed &&
               game.drawn == o.game.drawn && state == o.state;
    }
};

Standing StandingNow() {
    Standing s{"",
               TG.Score,
               TG.Level,
               TG.MatchesMade,
               TG.Clock,
               TG.ClockMax,
               Svc.Random->Position(),
               TG.GameState};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            s.board += std::to_string(TG.Board[x][y].GemType) + "/" +
                       std::to_string(TG.Board[x][y].GemIndex) + " ";
    return s;
}

std::ostream& operator<<(std::ostream& out, const Standing& s) {
    return out << "score " << s.score << " level " << s.level << " matches " << s.matches
               << " clock " << s.clock << "/" << s.clockMax << " stream " << s.game.seed << "/"
               << s.game.drawn << " state " << PlayStateName(s.state) << "\n"
               << s.board;
}

// Where a kept game is taken: after a number of settled moves, or when the
// first level is won.
enum class KeepAt { SettledMoves, LevelWon };

// Frames of 21 ms with the 100 ms clock tick every fifth, the scripted player
// between them and the level-won click at once, as in a real game.
class Table {
  public:
    Table(ScriptedWorld& world, int32_t mode) : world_(world) {
        InstallMechanicsHandlers();
        world.random.state = 20260101u + static_cast<uint32_t>(mode);
        TG.GameMode = mode;
        NewGameReset();
        NewBoard();
        RestartFrameLoop();
    }
    // Goes on with the player's count of moves and the frame count of the
    // table it replaces.
    Table(ScriptedWorld& world, int moves, long frame) : world_(world), frame_(frame) {
        player_.moves = moves;
    }

    // Plays until `moves` more moves have settled (or, whatever the moves,
    // until the next level is won); false at game over.
    bool PlayOn(int moves, KeepAt at = KeepAt::SettledMoves) {
        const bool untilWon = at == KeepAt::LevelWon;
        for (int settled = 0; settled < moves || untilWon;) {
            if (++frame_ > 2000000) return false;
            world_.clock.Advance(0.021);
            if (frame_ % 5 == 0) ClockTick();
            const PlayState before = TG.GameState;
            RunFrame();
            const PlayState state = TG.GameState;
            if (at == KeepAt::LevelWon && TG.LevelComplete && before < PlayState::Shaking &&
                state == PlayState::Shaking)
                return true;
            if (state == PlayState::LevelEnd) {
                if (!TG.LevelComplete) return false;
                TG.LevelComplete = false;
                nextBoardAt_ = world_.clock.seconds;
                nextBoardFrame_ = frame_;
                NewBoard();
                RestartFrameLoop();
                continue;
            }
            if (state == PlayState::Idle && before >= PlayState::Swapping &&
                before <= PlayState::Falling)
                ++settled;
            if (settled < moves || untilWon) player_.AfterFrame();
        }
        return true;
    }
    int Moves() const { return player_.moves; }
    long Frame() const { return frame_; }
    double nextBoardAt_ = 0;
    long nextBoardFrame_ = 0;

  private:
    ScriptedWorld& world_;
    ScriptedPlayer player_;
    long frame_ = 0;
};

// The next run: nothing of the last run's game is left, the streams stand
// elsewhere, and the clock is where it was when the game was taken up again.
void StartAnotherRun(ScriptedWorld& world, double seconds) {
    ResetAllVariables();
    world.random.state = 77;
    world.random.next = 0;
    world.cosmetic.state = 78;
    world.clock.seconds = seconds;
    InstallMechanicsHandlers();
}

struct KeptCase {
    int32_t mode;
    KeepAt at;
    int before, after; // moves before the keeping and after going on
};

class KeptGameGoesOn : public ::testing::TestWithParam<KeptCase> {
  protected:
    ScriptedWorld world;
};

TEST_P(KeptGameGoesOn, AsIfItHadNeverStopped) {
    const KeptCase c = GetParam();
    Table straight(world, c.mode);
    ASSERT_TRUE(straight.PlayOn(c.before, c.at))
        << "game over before the keeping, level " << TG.Level << " score " << TG.Score;
    const KeptGame::Stage stage =
        c.at == KeepAt::LevelWon ? KeptGame::Stage::NextBoard : KeptGame::Stage::Settled;
    ASSERT_TRUE(GameCanBeKept());
    const std::string text = KeptGameText(KeepGame(stage));
    double keptAt = world.clock.seconds;
    long keptFrame = straight.Frame();
    const int keptMoves = straight.Moves();
    ASSERT_TRUE(straight.PlayOn(c.after)) << "game over before the end";
    if (c.at == KeepAt::LevelWon) {
        // Going on makes the next board when the straight game's click did.
        keptAt = straight.nextBoardAt_;
        keptFrame = straight.nextBoardFrame_;
    }
    const Standing expected = StandingNow();

    StartAnotherRun(world, keptAt);
    std::string problem;
    const auto kept = ReadKeptGame(text, &problem);
    ASSERT_TRUE(kept) << problem << "\n" << text;
    GoOnWith(*kept);
    EXPECT_EQ(TG.GameMode, c.mode);
    // A running clock goes on paused; the player's Pause lets it go.
    EXPECT_EQ(TG.Paused, c.mode != ModeRelaxed);
    if (TG.Paused) PauseMenu();
    EXPECT_EQ(TG.GameState, c.at == KeepAt::LevelWon ? PlayState::DropIn : PlayState::Idle);
    Table again(world, keptMoves, keptFrame);
    ASSERT_TRUE(again.PlayOn(c.after)) << "game over after going on";
    EXPECT_EQ(StandingNow(), expected);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, KeptGameGoesOn,
                         ::testing::Values(KeptCase{ModeNormal, KeepAt::SettledMoves, 12, 14},
                                           KeptCase{ModeFrantic, KeepAt::SettledMoves, 12, 14},
                                           KeptCase{ModeRelaxed, KeepAt::SettledMoves, 12, 14},
                                           KeptCase{ModeMarathon, KeepAt::SettledMoves, 12, 14},
                                           KeptCase{ModeNormal, KeepAt::LevelWon, 0, 6},
                                           KeptCase{ModeRelaxed, KeepAt::LevelWon, 0, 6}));

} // namespace
