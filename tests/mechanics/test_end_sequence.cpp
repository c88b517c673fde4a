// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "core/WritableGame.h"
#include "mechanics/EndOfBoard.h"
#include "mechanics/GemMotion.h"
#include "tests/mechanics/MechanicsTestSupport.h"

namespace {

// Drives the end of a board frame by frame: ShakeBoard jitters the gems for 51 calls and on the
// last one launches them, then AnimateExplosion flies them for 64 calls until LevelEnd. The launch
// leaves Angle, Velocity, XInitial and YInitial in each gem, and the flight computes positions
// from these and TG.FlightFrame. Most tests script or count the random draws, which must come from
// the cosmetic stream so that the game stream is left as it was.
struct EndSequence : MechanicsTest {
    void SetUp() override {
        // The base call comes first because it resets the game variables, which would undo the
        // board and the state set here.
        MechanicsTest::SetUp();
        BuildBackgroundBoard();
        TG.GameState = PlayState::Shaking;
    }
};

TEST_F(EndSequence, ShakeJittersEveryGemZeroToFourPixelsRightAndBelow) {
    const struct {
        float branch, first, second;
        int dx, dy;
    } cases[] = {
        {0.9f, 0.0f, 0.99f, 2, 4},
        {0.5004f, 0.4f, 0.7f, 3, 4}, // Int(r x 3000) > 1500
        {0.5f, 0.0f, 0.99f, 2, 0},
        {0.1f, 0.5f, 0.34f, 1, 1}, // otherwise
    };
    for (const auto& c : cases) {
        SetUp();
        world.cosmetic.script.clear();
        for (int gem = 0; gem < 64; ++gem)
            world.cosmetic.script.insert(world.cosmetic.script.end(),
                                         {c.branch, c.first, c.second});
        // Rewinds the script, so that gem 0 reads the first draw of this case.
        world.cosmetic.next = 0;
        ShakeBoard();
        for (const Gem& g : TG.Gems) {
            ASSERT_EQ(g.XPos, 64 * g.XCoord + c.dx) << c.branch << " gem " << g.GemID;
            ASSERT_EQ(g.YPos, 64 * g.YCoord + c.dy) << c.branch << " gem " << g.GemID;
        }
    }
    // Free random draws over the whole shake stay in bounds.
    SetUp();
    const int gameDraws = world.random.calls;
    for (int frame = 1; frame <= 50; ++frame) {
        // The bounds hold after 50 frames because the jitter is measured from the gem's cell, not
        // added to its last position.
        ShakeBoard();
        ASSERT_EQ(world.random.calls, gameDraws) << "the shake leaves the game stream alone";
        for (const Gem& g : TG.Gems) {
            const int dx = g.XPos - 64 * g.XCoord;
            const int dy = g.YPos - 64 * g.YCoord;
            ASSERT_TRUE(dx >= 0 && dx <= 4 && dy >= 0 && dy <= 4) << dx << "," << dy;
        }
    }
    EXPECT_EQ(TG.ShakeFrame, 50);
    EXPECT_EQ(TG.GameState, PlayState::Shaking);
}

// The last shake frame draws for the jitter of all 64 gems before the first launch, so the script
// holds 192 jitter draws and then 192 launch draws.
TEST_F(EndSequence, LaunchAfterFiftyOneFramesSetsAnglesSpeedsAndStartingPoints) {
    for (int frame = 0; frame < 50; ++frame) ShakeBoard();
    // The last frame: every gem jitters by (3, 3), then the launches.
    world.cosmetic.script.clear();
    world.cosmetic.next = 0;
    for (int gem = 0; gem < 64; ++gem)
        world.cosmetic.script.insert(world.cosmetic.script.end(), {0.9f, 0.4f, 0.4f});
    const float launch[4][3] = {
        {0.5f, 0.0f, 0.0f}, // Int(25) >= 25: to the right, 45 degrees, speed 10
        {0.49f, 0.99f, 0.99f},
        {0.99f, 0.6f, 0.25f},
        {0.0f, 0.2f, 0.5f},
    };
    for (int gem = 0; gem < 64; ++gem)
        world.cosmetic.script.insert(world.cosmetic.script.end(),
                                     {launch[gem % 4][0], launch[gem % 4][1], launch[gem % 4][2]});
    const int gameDraws = world.random.calls;
    ShakeBoard();
    EXPECT_EQ(world.random.calls, gameDraws) << "the flights come from the cosmetic stream";
    EXPECT_EQ(world.cosmetic.seeds, 0);
    EXPECT_EQ(TG.GameState, PlayState::Flying);
    EXPECT_EQ(TG.ShakeFrame, 0);
    // The angle is 25r + 45 degrees, taken from 180 when Int(50r) of the first draw is below 25.
    // Gem 1 draws 0.49, which gives 24, so its 69.75 degrees become 110.25, to the left. Speed is
    // 20r + 10.
    const float angle[4] = {45.0f, 180.0f - (0.99f * 25 + 45), 0.6f * 25 + 45,
                            180.0f - (0.2f * 25 + 45)};
    const float speed[4] = {10.0f, 0.99f * 20 + 10, 0.25f * 20 + 10, 20.0f};
    for (const Gem& g : TG.Gems) {
        EXPECT_FLOAT_EQ(g.Angle, angle[g.GemID % 4]) << g.GemID;
        EXPECT_FLOAT_EQ(g.Velocity, speed[g.GemID % 4]) << g.GemID;
        // The flight starts from the jittered position, hence the 3 pixels, so the gems do not
        // jump at launch.
        EXPECT_EQ(g.XInitial, 64.0f * g.XCoord + 3) << g.GemID;
        EXPECT_EQ(g.YInitial, 64.0f * g.YCoord + 3) << g.GemID;
    }
}

TEST_F(EndSequence, FlightStartsUpsideDownFromTheBottomOfThePicture) {
    for (int frame = 0; frame < 51; ++frame) ShakeBoard();
    ASSERT_EQ(TG.GameState, PlayState::Flying);
    // Replaces the random jitter in y by 3, so that the first frame can be predicted: at time 0 a
    // gem is drawn at 576 - YInitial, which puts row 0 at 573 and row 7 at 125.
    for (Gem& g : TG.Gems) g.YInitial = static_cast<float>(64 * g.YCoord + 3);
    AnimateExplosion();
    for (const Gem& g : TG.Gems) {
        EXPECT_EQ(g.XPos, static_cast<int>(g.XInitial)) << g.GemID;
        EXPECT_EQ(g.YPos, 573 - 64 * g.YCoord) << g.GemID;
    }
    EXPECT_EQ(TG.Gems[0].YPos, 573);
    EXPECT_EQ(TG.FlightFrame, 1);
    // Every launch angle drifts sideways: 45..70 or 110..135 degrees.
    for (const Gem& g : TG.Gems)
        EXPECT_TRUE((g.Angle >= 45 && g.Angle < 70) || (g.Angle > 110 && g.Angle <= 135))
            << g.Angle;
    // After the 64 frames every gem has left the picture downwards.
    for (int frame = 1; frame < 63; ++frame) AnimateExplosion();
    AnimateExplosion();
    EXPECT_EQ(TG.GameState, PlayState::LevelEnd);
}

// The arguments are time in frames, angle in radians and speed, and y counts upwards. Ten frames
// at angle 0 and speed 3 give x = 30 and y = -0.75 x 100 = -75; four frames straight up at speed
// 20 give 80 - 0.75 x 16 = 68.
TEST(FlightPath, FollowsItsAngleAndSpeedUnderGravity) {
    const float pi = 3.14159265f;
    EXPECT_NEAR(FlightX(10, 0, 3), 30.0f, 1e-5f);
    EXPECT_NEAR(FlightY(10, 0, 3), -75.0f, 1e-4f);
    EXPECT_NEAR(FlightX(4, pi / 2, 20), 0.0f, 1e-4f);
    EXPECT_NEAR(FlightY(4, pi / 2, 20), 80.0f - 12.0f, 1e-4f);
    EXPECT_NEAR(FlightX(2, pi / 3, 10), 10.0f, 1e-4f);
}

// The frames are odd so that x = 0.5t ends in a half: 0.5 goes to 0, 1.5 to 2, 2.5 to 2 and 3.5 to
// 4. Rounding halves up or cutting them off would fail.
TEST_F(EndSequence, FlightPositionsRoundHalvesToEven) {
    Gem& g = TG.Gems[0];
    TG.GameState = PlayState::Flying;
    const struct {
        int16_t frame;
        int x;
    } cases[] = {{1, 0}, {3, 2}, {5, 2}, {7, 4}};
    for (const auto& c : cases) {
        g.Angle = 0; // straight along x, so dx = v t exactly
        g.Velocity = 0.5f;
        g.XInitial = 0;
        g.YInitial = 0.25f; // y = 576 + 0.75 t^2 - 0.25
        // Set before each call, as AnimateExplosion advances it.
        TG.FlightFrame = c.frame;
        AnimateExplosion();
        EXPECT_EQ(g.XPos, c.x) << c.frame;
    }
    TG.FlightFrame = 1;
    AnimateExplosion();
    EXPECT_EQ(g.YPos, 576); // 576.5 rounds down to the even 576
}

TEST_F(EndSequence, SoundsTellALevelUpFromAGameOver) {
    const struct {
        const char* name;
        bool levelUp;
        std::vector<int16_t> sounds;
    } cases[] = {
        {"level won", true, {EffectGameOverLevel, EffectExcellent}},
        {"game over", false, {EffectExplode, EffectGameOver}},
    };
    for (const auto& c : cases) {
        SetUp();
        // Comes after SetUp, which replaces CoreUp with empty hooks.
        InstallMechanicsHandlers();
        TG.LevelUpSound = c.levelUp;
        TG.LevelComplete = c.levelUp;
        int frames = 0;
        std::vector<int> soundFrames;
        while (TG.GameState != PlayState::LevelEnd && frames < 200) {
            const size_t before = Played().size();
            RunFrame();
            ++frames;
            // Notes a frame once however many sounds it plays. Together with the exact list of two
            // sounds this puts one at the launch, frame 51, and one at the end of the flight, 51 +
            // 64 = 115.
            if (Played().size() != before) soundFrames.push_back(frames);
        }
        EXPECT_EQ(frames, 51 + 64) << c.name;
        EXPECT_EQ(Played(), c.sounds) << c.name;
        EXPECT_EQ(soundFrames, (std::vector<int>{51, 115})) << c.name;
        EXPECT_EQ(TG.LevelUpSound, false) << c.name;
        // LevelUpSound is used up by the sequence, but LevelComplete must outlast it unchanged.
        EXPECT_EQ(TG.LevelComplete, c.levelUp) << c.name;
        EXPECT_EQ(TG.FlightFrame, 0) << c.name;
        for (const Gem& g : TG.Gems) EXPECT_GT(g.YPos, 576) << c.name << " gem " << g.GemID;
    }
}

} // namespace
