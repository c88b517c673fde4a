// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "mechanics/EndOfBoard.h"

#include "core/GameState.h"
#include "mechanics/GemMotion.h"
#include "mechanics/GemMotionSupport.h"

#include <cmath>
#include <numbers>

using namespace gem_motion;

float FlightX(float t, float a, float v) {
    return v * std::cos(a) * t;
}

float FlightY(float t, float a, float v) {
    return v * std::sin(a) * t - 1.5f * t * t / 2.0f;
}

// ---------------------------------------------------------------------------
// The shake: the board shakes for 51 frames, then every gem is launched.

namespace {

int Whole(float r, int n) {
    return static_cast<int>(r * static_cast<float>(n));
}

void JitterGem(Gem& g) {
    int dx, dy;
    if (Whole(CosmeticRnd(), 3000) > 1500) {
        dx = Whole(CosmeticRnd(), 3) + 2;
        dy = Whole(CosmeticRnd(), 3) + 2;
    } else {
        dx = 2 - Whole(CosmeticRnd(), 3);
        dy = 2 - Whole(CosmeticRnd(), 3);
    }
    g.XPos = I16(CellSize * g.XCoord + dx);
    g.YPos = I16(CellSize * g.YCoord + dy);
}

void LaunchGem(Gem& g) {
    if (Whole(CosmeticRnd(), 50) >= 25)
        g.Angle = CosmeticRnd() * 25.0f + 45.0f;
    else
        g.Angle = 180.0f - (CosmeticRnd() * 25.0f + 45.0f);
    g.XInitial = g.XPos;
    g.YInitial = g.YPos;
    g.Velocity = CosmeticRnd() * 20.0f + 10.0f;
}

} // namespace

void ShakeBoard() {
    for (Gem& g : B().Gems) JitterGem(g);
    A().ShakeFrame = I16(A().ShakeFrame + 1);
    if (A().ShakeFrame < ShakeFrames) return;

    A().ShakeFrame = 0;
    for (Gem& g : B().Gems) LaunchGem(g);
    PlayEffect(G.LevelUpSound ? EffectGameOverLevel : EffectExplode);
    Enter(PlayState::Flying);
}

// ---------------------------------------------------------------------------
// The flight: the gems fly off along their paths for 64 frames. The height is
// measured from the bottom of the picture, so the board is seen upside down.

namespace {

// Nearest whole number, halves to the even one.
int16_t RoundHalfEven(float v) {
    return I16(static_cast<int>(std::nearbyint(v)));
}

} // namespace

void AnimateExplosion() {
    const float t = static_cast<float>(A().FlightFrame);
    for (Gem& g : B().Gems) {
        const float a = g.Angle * std::numbers::pi_v<float> / 180.0f;
        const float dx = FlightX(t, a, g.Velocity);
        const float dy = FlightY(t, a, g.Velocity);
        g.XPos = RoundHalfEven(g.XInitial + dx);
        g.YPos = RoundHalfEven(static_cast<float>(PictureHeight) - dy - g.YInitial);
    }
    A().FlightFrame = I16(A().FlightFrame + 1);
    if (A().FlightFrame < FlightFrames) return;

    A().FlightFrame = 0;
    if (G.LevelUpSound) {
        PlayEffect(EffectExcellent);
        MutableScore().LevelUpSound = false;
    } else {
        PlayEffect(EffectGameOver);
    }
    Enter(PlayState::LevelEnd);
}
