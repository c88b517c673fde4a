// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The eight gem kinds as faceted solids. Each gem is a union of convex
// pieces, each piece the intersection of half-spaces n·p <= d. Units are
// pixels of a 64-pixel frame, origin at the frame centre, x right, y up and
// z toward the viewer. Every gem stays within 28.8 of the centre across and
// up, so that whichever way it is turned at least 3 pixels of the frame's
// edge (6 at twice the density) stay clear.

#include <array>
#include <vector>

namespace assets {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

struct Plane {
    Vec3 n; // outward unit normal
    double d = 0;
};

struct ConvexPiece {
    std::vector<Plane> planes;
    double radius = 0;         // of the smallest centred sphere holding the piece
    std::vector<Vec3> corners; // points whose hull the piece is
};

struct GemModel {
    std::vector<ConvexPiece> pieces;
    std::array<double, 3> base{}; // body colour, 0..1 per channel
    double shine = 1.0;           // strength of the reflected light
};

constexpr int GemKinds = 8;

// Kind 0 red diamond, 1 orange square, 2 blue round, 3 green triangle,
// 4 purple hexagon, 5 yellow octagon, 6 white star, 7 pink teardrop. The
// colours are chosen so that the kinds stay apart in lightness alone and
// for eyes that miss red, green or blue (the asset tests measure them);
// the words in core/BoardDescription.cpp name them.
GemModel MakeGemModel(int kind);

// The faces of the convex hull of a point set (exposed for checking).
ConvexPiece HullOf(const std::vector<Vec3>& points);

} // namespace assets
