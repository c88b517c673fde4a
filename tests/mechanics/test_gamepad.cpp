// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Playing with a gamepad: SDL's virtual pad, plugged in and out while the
// game runs, drives the keyboard cursor, picks, drops, asks for a hint,
// pauses and plays a move that scores; without a pad nothing polls.
#include "mechanics/GemMotion.h"
#include "mechanics/KeyboardInput.h"
#include "platform/Gamepad.h"
#include "tests/mechanics/MechanicsTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <SDL.h>

#include <functional>

namespace {

// Runs the event loop until `done` holds, for at most ten seconds (the
// machine may be busy).
bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 10000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A pad of SDL's own kind, with every button and axis of a game controller.
class VirtualPad {
  public:
    VirtualPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
    }
    ~VirtualPad() { Unplug(); }
    bool Plugged() const { return joystick_ != nullptr; }
    void Unplug() {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        SDL_JoystickDetachVirtual(index_);
    }
    SDL_Joystick* Joystick() const { return joystick_; }

  private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

struct GamepadPlay : MechanicsTest {
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "gamepad_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
        // The test holds the joystick layer itself, as the sound holds SDL in
        // the game: the pad's own start and stop of SDL is counted on top.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    }

    std::vector<PadAction> actions;
    platform::Gamepad pad{[this](PadAction a) {
        actions.push_back(a);
        PadPress(a);
    }};

    void SetUp() override {
        MechanicsTest::SetUp();
        // (5, 1) up to (5, 0) makes three of kind 5 in the top row.
        BuildOver({"...55...", ".....5..", "........", "........", "........", "........",
                   "........", "........"});
        TG.GameState = PlayState::Idle;
    }

    // A press and release of a button, each seen by the game.
    bool Press(SDL_Joystick* j, SDL_GameControllerButton button) {
        const size_t before = actions.size();
        SDL_JoystickSetVirtualButton(j, button, SDL_PRESSED);
        const bool seen = WaitFor([&] { return actions.size() > before; });
        SDL_JoystickSetVirtualButton(j, button, SDL_RELEASED);
        const bool released = WaitFor([&] {
            SDL_GameController* c = SDL_GameControllerFromInstanceID(SDL_JoystickInstanceID(j));
            return c && !SDL_GameControllerGetButton(c, button);
        });
        EXPECT_EQ(actions.size(), before + 1) << "button " << button << " acted more than once";
        return seen && released;
    }
    // The stick pushed to a side and let go: one step.
    bool Push(SDL_Joystick* j, SDL_GameControllerAxis axis, int16_t value) {
        const size_t before = actions.size();
        SDL_JoystickSetVirtualAxis(j, axis, value);
        const bool seen = WaitFor([&] { return actions.size() > before; });
        SDL_JoystickSetVirtualAxis(j, axis, 0);
        WaitFor([&] {
            SDL_GameController* c = SDL_GameControllerFromInstanceID(SDL_JoystickInstanceID(j));
            return c && SDL_GameControllerGetAxis(c, axis) == 0;
        });
        return seen;
    }
    static std::pair<int, int> Cursor() { return {G.CursorX, G.CursorY}; }
};

TEST_F(GamepadPlay, PlugInPlayAMoveAskForAHintPauseAndUnplug) {
    std::string why;
    ASSERT_TRUE(pad.Start(why)) << why;
    EXPECT_FALSE(pad.Polling()) << "no pad yet: nothing may poll";

    VirtualPad virtualPad;
    ASSERT_TRUE(virtualPad.Plugged()) << SDL_GetError();
    SDL_Joystick* j = virtualPad.Joystick();
    // A virtual pad has no device file whose coming would wake the watch.
    pad.Look();
    ASSERT_TRUE(WaitFor([&] { return pad.OpenPads() == 1; }));
    EXPECT_TRUE(pad.Polling());

    // The first move shows the cursor where it stands; then the d-pad and
    // the stick walk it to (5, 1).
    ASSERT_TRUE(Press(j, SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
    EXPECT_TRUE(G.CursorShown);
    EXPECT_EQ(Cursor(), std::make_pair(3, 3));
    ASSERT_TRUE(Press(j, SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
    ASSERT_TRUE(Push(j, SDL_CONTROLLER_AXIS_LEFTX, 32767));
    ASSERT_TRUE(Press(j, SDL_CONTROLLER_BUTTON_DPAD_UP));
    ASSERT_TRUE(Push(j, SDL_CONTROLLER_AXIS_LEFTY, -32768));
    EXPECT_EQ(Cursor(), std::make_pair(5, 1));

    // A picks, B drops the selection again without a sound.
    ASSERT_TRUE(Press(j, SDL_CONTROLLER_BUTTON_A));
    EXPECT_EQ(G.GameState, PlayState::Selected);
    EXPECT_EQ(G.FirstGem, GemAtCell(5, 1));
    const size_t sounds = Played().size();
    ASSERT_TRUE(Press(j, SDL_CONTROLLER_BUTTON_B));
    EXPECT_EQ(G.GameState, PlayState::Idle);
    EXPECT_EQ(G.SelectCount, 0);
    EXPECT_EQ(Played().size(), sounds);

    // Y asks for the hint: the gem of the one move is selected, the cursor on it.
    ASSERT_TRUE(Press(j, SDL_CONTROLLER_BUTTON_Y));
    ASSERT_EQ(G.GameState, PlayState::Selected);
    const Gem& hinted = G.Gems[G.FirstGem];
    EXPECT_EQ(Cursor(), std::make_pair(int{hinted.XCoord}, int{hinted.YCoord}));
    ASSERT_TRUE(Press(j, SDL_CONTROLLER_BUTTON_B));

    // The move: pick (5, 1), up, pick (5, 0); the frames play it out and it scores.
    while (Cursor() != std::make_pair(5, 1))
        ASSERT_TRUE(Press(j, G.CursorX < 5   ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT
                             : G.CursorX > 5 ? SDL_CONTROLLER_BUTTON_DPAD_LEFT
                             : G.CursorY > 1 ? SDL_CONTROLLER_BUTTON_DPAD_UP
                                             : SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    ASSERT_TRUE(Press(j, SDL_CONTROLLER_BUTTON_A));
    ASSERT_TRUE(Press(j, SDL_CONTROLLER_BUTTON_DPAD_UP));
    ASSERT_TRUE(Press(j, SDL_CONTROLLER_BUTTON_A));
    EXPECT_EQ(G.GameState, PlayState::Swapping);
    EXPECT_EQ(G.SecondGem, GemAtCell(5, 0));
    InstallMechanicsHandlers();
    for (int frame = 0; frame < 1000 && G.GameState != PlayState::Idle; ++frame) RunFrame();
    EXPECT_EQ(G.GameState, PlayState::Idle);
    EXPECT_GT(G.Score, 0);

    // Start pauses and pauses no more.
    ASSERT_TRUE(Press(j, SDL_CONTROLLER_BUTTON_START));
    EXPECT_TRUE(G.Paused);
    ASSERT_TRUE(Press(j, SDL_CONTROLLER_BUTTON_START));
    EXPECT_FALSE(G.Paused);

    // Unplugged: the pad is closed and nothing polls; plugged in again, it plays.
    virtualPad.Unplug();
    ASSERT_TRUE(WaitFor([&] { return !pad.Polling(); }));
    EXPECT_EQ(pad.OpenPads(), 0);
    VirtualPad again;
    ASSERT_TRUE(again.Plugged());
    pad.Look();
    ASSERT_TRUE(WaitFor([&] { return pad.OpenPads() == 1; }));
    const auto before = Cursor();
    ASSERT_TRUE(Press(again.Joystick(), SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    EXPECT_EQ(Cursor(), std::make_pair(before.first, before.second + 1));
}

// A held direction moves once at once, then again and again while held.
TEST_F(GamepadPlay, AHeldDirectionRepeats) {
    std::string why;
    ASSERT_TRUE(pad.Start(why)) << why;
    VirtualPad virtualPad;
    ASSERT_TRUE(virtualPad.Plugged()) << SDL_GetError();
    pad.Look();
    ASSERT_TRUE(WaitFor([&] { return pad.OpenPads() == 1; }));
    ASSERT_TRUE(Press(virtualPad.Joystick(), SDL_CONTROLLER_BUTTON_DPAD_LEFT)); // shows it
    TG.CursorX = 7;
    SDL_JoystickSetVirtualButton(virtualPad.Joystick(), SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                                 SDL_PRESSED);
    EXPECT_TRUE(WaitFor([] { return G.CursorX <= 4; })) << "at " << G.CursorX;
    SDL_JoystickSetVirtualButton(virtualPad.Joystick(), SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                                 SDL_RELEASED);
}

} // namespace
