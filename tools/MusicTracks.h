#pragma once
// Two background tracks. Each is a whole number of bars long and is
// synthesised as one period of a loop: notes and echoes that run past the
// end continue at the start, so the last sample leads straight into the
// first and the track can repeat without a jump.

#include "EffectSounds.h"

#include <vector>

namespace assets {

constexpr int MusicRate = 22050;

std::vector<NamedSound> MakeMusicTracks();

// Each track on its own (so they can be made in parallel).
NamedSound MakeCrystalDrift();
NamedSound MakeFacetGarden();

} // namespace assets
