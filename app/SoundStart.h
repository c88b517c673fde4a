// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The sound's set-up as the application sees it through: the sound layer
// says what went wrong, and this shows it and decides what follows. An
// effect that cannot be read releases everything, shows why and ends the
// program; without a sound device the player may play without sound (Play
// Sound off) or quit, which ends the program the same way.
#pragma once

// Sets the sound up (InitSound), at the end of the start-up.
void SetUpSound();

// Play Sound turned on while the game goes on without a sound device: the
// device is tried again, with the same message while there is still none.
void TurnSoundOnAgain();
