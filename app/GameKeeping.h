// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Keeping the game in progress of each mode between runs: after every move
// once the board has settled and at every won level, at Quit, the close box,
// the quit signals, New Game and the end of the desktop session. A finished
// game keeps nothing. A move still moving when the program is asked to end
// is kept as the board stood before it. The files live beside the score
// files (scores/KeptGameFile), written on a thread of their own.
#pragma once

#include <cstdint>
#include <string>

namespace keeping {

// Reads the kept games of the four modes at start-up; what was refused, for
// one message to the player (empty when every file was fine or missing).
std::string ReadKeptGames();

bool HasKeptGame(int32_t mode);

// Puts the mode's kept game into the game; false when it has none.
bool GoOn(int32_t mode);

// Looks at play after every frame, clock tick and handler: keeps a settled
// move or a won level, forgets a finished game.
void AfterPlay();

// Keeps the game as it stands now, when it stands between moves (Quit, the
// close box, a signal, New Game, the session's end).
void KeepAsItStands();

// Waits for the files still to be written (at quit).
void FinishWriting();

// How long the last keeping took on the window's thread (taking the game
// and handing it to the writing thread), and how long its file took to
// write there, in seconds.
double LastHandOverSeconds();
double LastWriteSeconds();

} // namespace keeping
