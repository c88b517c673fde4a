// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Frames composed only where their drawing steps changed must show exactly
// what composing everything shows: a scripted game is played frame by frame
// through the game's own drawing, and after every frame the presented
// picture is compared with the same frame composed in full.
#include "core/BoardSetup.h"
#include "core/Frame.h"
#include "core/WritableGame.h"
#include "mechanics/GemMotion.h"
#include "render/BoardDrawing.h"
#include "render/StatusBand.h"
#include "tests/mechanics/ScriptedPlayer.h"
#include "tests/render/DrawingFixtures.h"

#include <QImage>

#include <cstring>
#include <string>

namespace {

struct BoardPicture {
    const char* name;
    int width, height; // stretched over the back buffer when not 512 x 576
};
void PrintTo(const BoardPicture& b, std::ostream* os) {
    *os << b.name;
}

struct ClippedFrames : DrawingWorld, ::testing::WithParamInterface<BoardPicture> {
    void WritePictures() override {
        SaveBmp(MakePicture(GetParam().width, GetParam().height, BoardColour), TG.BoardPath);
        SaveBmp(MakePicture(1024, 512, SheetColour), TG.GemSheetPath);
        SaveBmp(MakePicture(384, 64, TargetColour), TG.TargetPath);
    }
};

// The first pixel where two pictures of the same size differ, as "x,y", or
// an empty text when they are equal.
std::string FirstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const uint32_t*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const uint32_t*>(b.constScanLine(y));
        if (std::memcmp(ra, rb, static_cast<size_t>(a.width()) * 4) == 0) continue;
        for (int x = 0; x < a.width(); ++x)
            if (ra[x] != rb[x]) return std::to_string(x) + "," + std::to_string(y);
    }
    return "";
}

struct CountingTarget {
    int64_t pixels = 0;
    void FrameChanged(int, int, int w, int h) { pixels += int64_t{w} * h; }
};

// The level-end screen's texts over the board picture.
void DrawLevelEndTexts() {
    DrawTextAt(150, 230, "Level: " + std::to_string(TG.Level - 1), 0xc80000);
    DrawTextAt(150, 280, "Score: " + ScoreToText(TG.Score), 0x00f000);
}

TEST_P(ClippedFrames, EveryFrameOfAScriptedGameEqualsTheFullComposition) {
    SetUpDrawing();
    ASSERT_TRUE(messages.empty());
    InstallDrawingHooks();
    InstallMechanicsHandlers();
    CoreUp.StateHandler[Index(PlayState::LevelEnd)] = DrawLevelEndTexts;
    SetMainFont("Arial", 26);
    CountingTarget target;
    RenderUp.FrameChanged = [&target](int x, int y, int w, int h) {
        target.FrameChanged(x, y, w, h);
    };

    StartScriptedGame(world, 20261218);

    ScriptedPlayer player;
    platform::Surface full(512, 576);
    constexpr int AllStates =
        (1 << (Index(PlayState::LevelEnd) + 1)) - (1 << Index(PlayState::Idle));
    int statesSeen = 0, levelEndFrames = 0, partialFrames = 0, frame = 0, afterAll = 0;
    // Until every state has been drawn and the next board has dropped in.
    for (; frame < 6000 && afterAll < 100; ++frame) {
        if (statesSeen == AllStates) ++afterAll;
        target.pixels = 0;
        RunFrame();
        const PlayState state = TG.GameState;
        statesSeen |= 1 << Index(state);
        BackBufferSurface()->DrawLastPresentedOn(full);
        ASSERT_EQ(FirstDifference(WindowPicture()->Image(), full.Image()), "")
            << "frame " << frame << " in state " << state;
        if (target.pixels < 512 * 576) ++partialFrames;

        // The gauge runs down while the clock runs, so the status band changes.
        if (TG.ClockRunning) TG.Clock = std::max(0.0f, TG.Clock - 0.021f);
        if (state == PlayState::LevelEnd) {
            if (!TG.LevelComplete || ++levelEndFrames < 5) continue;
            levelEndFrames = 0;
            TG.LevelComplete = false;
            NewBoard();
            RestartFrameLoop();
            continue;
        }
        player.AfterFrame();
    }
    // The game went through every drawing there is: drop-in, selection, swap,
    // clearing, falling, shaking, flight and the level-end screen.
    for (PlayState s : {PlayState::DropIn, PlayState::Idle, PlayState::Selected,
                        PlayState::Swapping, PlayState::Clearing, PlayState::Falling,
                        PlayState::Shaking, PlayState::Flying, PlayState::LevelEnd})
        EXPECT_TRUE(statesSeen & (1 << Index(s))) << "state " << s << " never drawn";
    EXPECT_GT(partialFrames, frame / 2) << "most frames change only a part of the picture";
}

INSTANTIATE_TEST_SUITE_P(Boards, ClippedFrames,
                         ::testing::Values(BoardPicture{"SameSize", 512, 576},
                                           BoardPicture{"Stretched", 640, 480}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
