// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// A simple scripted player for whole games: after each frame it looks at the
// play state and, when idle, plays the hinted move by mouse (two presses, a
// drag, or the Hint command and one press), now and then trying a move that
// is refused or slides back first. It never allocates.
#pragma once

#include "core/BoardSetup.h"
#include "core/Frame.h"
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "mechanics/GemMotion.h"
#include "mechanics/Hint.h"
#include "mechanics/MatchingAndScoring.h"
#include "mechanics/PointerInput.h"
#include "tests/support/ScriptedServices.h"

#include <cstdint>
#include <utility>

// A Normal game on a new board drawn from the scripted stream at `state`,
// its gems about to drop in; the mechanics' handlers run its frames.
inline void StartScriptedGame(ScriptedWorld& world, uint32_t state) {
    InstallMechanicsHandlers();
    world.random.state = state;
    TG.GameMode = ModeNormal;
    NewGameReset();
    NewBoard();
    RestartFrameLoop();
}

class ScriptedPlayer {
  public:
    int moves = 0;

    // Called between frames, where the window's handlers run.
    void AfterFrame() {
        if (TG.GameState == PlayState::Selected && waiting_ > 0 && --waiting_ == 0) Finish();
        if (TG.GameState == PlayState::Idle) Start();
    }

  private:
    enum Style { Presses, Drag, HintThenPress, Refused, SlidesBack };
    int waiting_ = 0;
    Style style_ = Presses;
    int16_t partner_ = -1;

    static float CentreX(int16_t gem) { return 64.0f * TG.Gems[gem].XCoord + 32.0f; }
    static float CentreY(int16_t gem) { return 64.0f * TG.Gems[gem].YCoord + 32.0f; }

    static void SwapTypes(int16_t a, int16_t b) {
        const Gem& p = TG.Gems[a];
        const Gem& q = TG.Gems[b];
        std::swap(TG.Board[p.XCoord][p.YCoord].GemType, TG.Board[q.XCoord][q.YCoord].GemType);
    }

    // A neighbour of gem h whose swap with it makes (or, with want false,
    // does not make) a run; -1 if there is none.
    static int16_t Neighbour(int16_t h, bool want) {
        const int steps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        for (const auto& s : steps) {
            const int x = TG.Gems[h].XCoord + s[0], y = TG.Gems[h].YCoord + s[1];
            if (x < 0 || x > 7 || y < 0 || y > 7) continue;
            const int16_t n = TG.Board[x][y].GemIndex;
            SwapTypes(h, n);
            const bool run = MatchExists();
            SwapTypes(h, n);
            if (run == want) return n;
        }
        return -1;
    }

    void Press(int16_t gem) {
        BoardMouseDown(CentreX(gem), CentreY(gem));
        BoardMouseUp();
        BoardClick();
    }

    void Start() {
        const int16_t h = FindHint();
        if (h < 0) return;
        ++moves;
        style_ = static_cast<Style>(moves % 5);
        partner_ = Neighbour(h, style_ != SlidesBack);
        if (partner_ < 0) {
            style_ = Presses;
            partner_ = Neighbour(h, true);
        }
        if (style_ == HintThenPress) {
            MenuHintClick();
        } else if (style_ == Drag) {
            BoardMouseDown(CentreX(h) - 20, CentreY(h) + 20);
        } else {
            Press(h);
        }
        waiting_ = 3; // let the gem spin for a few frames
    }

    void Finish() {
        const int16_t first = TG.FirstGem;
        switch (style_) {
        case Drag:
            BoardMouseMove(CentreX(first) + 20, CentreY(first) - 20); // same gem
            BoardMouseMove(CentreX(partner_), CentreY(partner_));
            BoardMouseUp();
            break;
        case Refused: {
            // A gem two cells away (or beside the board's other end).
            const int16_t far =
                TG.Board[(TG.Gems[first].XCoord + 2) % 8][TG.Gems[first].YCoord].GemIndex;
            Press(far);
            break;
        }
        default:
            Press(partner_);
            break;
        }
    }
};
