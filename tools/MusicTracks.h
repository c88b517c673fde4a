#pragma once
// Two background tracks. Each is a whole number of bars long and is
// synthesised as one period of a loop: notes and echoes that run past the
// end continue at the start, so the last sample leads straight into the
// first and the track can repeat without a jump.

#include "EffectSounds.h"

#include <vector>

namespace assets {

// At the sound device's own rate, so that the mixer plays a track without
// resampling it on every block: the tracks stream all the time the game runs.
constexpr int MusicRate = 48000;

std::vector<NamedSound> MakeMusicTracks();

// Each track on its own (so they can be made in parallel).
NamedSound MakeCrystalDrift();
NamedSound MakeFacetGarden();

} // namespace assets
