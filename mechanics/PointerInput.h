// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The mouse handlers of the board picture and the Hint menu command. The
// handlers only change game variables and the play state; the frame does the
// moving. Positions are pixels of the 512 x 576 picture. Every mouse button
// acts alike, so no button is passed.
#pragma once

void BoardMouseDown(float x, float y);
void BoardMouseMove(float x, float y);
void BoardMouseUp();
void BoardClick();

// Whether the board was clicked since the last call; forgets the click.
bool TakeBoardClick();

// Selects, on the player's behalf, a gem of a possible move (idle or
// selected states only).
void MenuHintClick();
