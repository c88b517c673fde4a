// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Whole games played frame by frame must not allocate: the gem lists keep
// their capacity and nothing else is created per frame. Counted with a
// replacement of the global allocation functions, in its own test program.
#include "core/BoardSetup.h"
#include "core/WritableGame.h"
#include "mechanics/GemMotion.h"
#include "tests/mechanics/MechanicsTestSupport.h"
#include "tests/mechanics/ScriptedPlayer.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
bool Counting = false;
long Allocations = 0;
// Where the counter's own test allocation is kept: a store the compiler
// must make, so that it cannot drop the new and delete around it as an
// optimising build may drop a pair whose memory nothing reads.
int* volatile Kept = nullptr;
} // namespace

// Never inlined: an optimising build that inlines them sees memory from
// the built-in new released with free, and warns of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (Counting) ++Allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// Counts effects without storing them.
class CountingEffects : public platform::IEffectPlayer {
  public:
    long played = 0;
    void Play(int16_t) override { ++played; }
};

TEST_F(MechanicsTest, PlayAllocatesNothingPerFrame) {
    // The counter sees allocations at all.
    Counting = true;
    Kept = new int(3);
    Counting = false;
    delete Kept;
    ASSERT_EQ(Allocations, 1);
    Allocations = 0;

    CountingEffects effects;
    Svc.Effects = &effects;
    StartScriptedGame(world, 777);
    ScriptedPlayer player;
    // Warm up: the first clear creates the run list of the match search.
    for (int frame = 0; frame < 3000 && TG.MatchesMade == 0; ++frame) {
        RunFrame();
        player.AfterFrame();
    }
    ASSERT_GT(TG.MatchesMade, 0);

    const size_t matchCapacity = TG.MatchList.Capacity();
    const size_t fallCapacity = TG.FallList.Capacity();
    int frames = 0, boards = 0;
    Counting = true;
    for (; frames < 60000 && boards < 8; ++frames) {
        RunFrame();
        if (TG.GameState == PlayState::LevelEnd) {
            ++boards;
            TG.LevelComplete = false;
            NewBoard();
            RestartFrameLoop();
        }
        player.AfterFrame();
    }
    Counting = false;
    EXPECT_EQ(Allocations, 0);
    EXPECT_EQ(TG.MatchList.Capacity(), matchCapacity);
    EXPECT_EQ(TG.FallList.Capacity(), fallCapacity);
    EXPECT_GT(player.moves, 50);
    EXPECT_GT(effects.played, 100);
    std::printf("frames %d, boards %d, moves %d\n", frames, boards, player.moves);
    Svc.Effects = nullptr;
}

} // namespace
