// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tools/GemRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assets {

namespace {

constexpr int SamplesPerSide = 4;

double Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Normalised(Vec3 v) {
    const double len = std::sqrt(Dot(v, v));
    return {v.x / len, v.y / len, v.z / len};
}

struct Colour {
    double r, g, b;
};

Vec3 RotateY(Vec3 v, double c, double s) {
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

// Small fixed brightness change per facet, so neighbouring facets that face
// almost the same way still read as separate cuts.
double FacetJitter(int face) {
    uint32_t h = static_cast<uint32_t>(face) * 2654435761u;
    h ^= h >> 13;
    return ((h & 0xFF) / 255.0 - 0.5) * 0.14;
}

// A lamp above and to the left of the board, in front of it, close enough
// that its direction changes across a gem: each facet is lit unevenly and
// its glint is a spot, not a flat tint. World coordinates, frame pixels.
const Vec3 Lamp = {-45, 60, 80};
const Vec3 FillLight = Normalised({0.6, -0.3, 0.5});

// x to the power 2^k, by squaring: plain multiplications, the same on every
// machine.
double PowerOfTwoPower(double x, int k) {
    for (int i = 0; i < k; ++i) x *= x;
    return x;
}

// What one facet looks like in one frame, apart from the lamp, which is
// worked out where the ray meets it.
struct Facet {
    Vec3 normal;       // turned with the gem, world space
    double fixedLight; // fill light, the sky it reflects, its own jitter
};

Facet MakeFacet(const Plane& plane, int faceId, double c, double s) {
    const Vec3 n = RotateY(plane.n, c, s);
    const double fill = std::max(0.0, Dot(n, FillLight));
    // Reflection of the view ray: a bright sky above, a dim floor below.
    const double sky = std::clamp(0.5 + n.z * n.y, 0.0, 1.0);
    return {n, (0.10 * fill + 0.10 * sky * std::max(0.0, n.z)) + FacetJitter(faceId)};
}

// How a ray that meets the gem is lit: `body` scales the gem's colour and
// `white` is the light its surface reflects.
struct SampleLight {
    double body, white;
};

// The ray enters through `front` at world point p and leaves through `back`
// after `depth` pixels of stone. The lamp lights the front facet and the
// back facet returns its light through the stone, so the table shows the
// facets behind it; thick parts of the stone are a deeper colour.
SampleLight LightSample(const Facet& front, const Facet& back, Vec3 p, double depth, double shine) {
    const Vec3 l = Normalised({Lamp.x - p.x, Lamp.y - p.y, Lamp.z - p.z});
    const double key = std::max(0.0, Dot(front.normal, l));
    const Vec3 mirrored = {back.normal.x, back.normal.y, -back.normal.z};
    const double inner = std::max(0.0, Dot(mirrored, l));
    const double deep = 1.18 - 0.40 * std::min(1.0, depth / 24.0);
    const double body = (0.30 + 1.20 * key + 0.85 * inner * inner + front.fixedLight) * deep;
    const Vec3 half = Normalised({l.x, l.y, l.z + 1});
    const double facing = std::max(0.0, Dot(front.normal, half));
    const double sheen = PowerOfTwoPower(facing, 3), glint = PowerOfTwoPower(facing, 6);
    return {body, (0.40 * sheen + 0.9 * glint) * shine};
}

// Light above 0.6 is pressed softly toward 1 instead of cut off, so the
// lit facets of a light gem still differ from one another.
double Shoulder(double v) {
    if (v <= 0.6) return std::max(0.0, v);
    // 1 - e^-x with e^x by its first four terms: close to it and plain
    // arithmetic, the same on every machine.
    const double x = (v - 0.6) / 0.4;
    return 0.6 + 0.4 * (1.0 - 1.0 / (1.0 + x * (1.0 + x * (0.5 + x / 6.0))));
}

Colour Shade(const std::array<double, 3>& base, SampleLight light) {
    auto channel = [&](double b) {
        return Shoulder(b * light.body + light.white * (1.0 - 0.35 * b));
    };
    return {channel(base[0]), channel(base[1]), channel(base[2])};
}

} // namespace

// One plane seen along the fixed ray direction of a frame: along the ray
// through world point (wx, wy), the signed room left before the plane is
// offset - wx·ax - wy·ay, and the ray parameter there is that times invSlope.
struct FramePlane {
    double offset, ax, ay, slope, invSlope;
    bool parallel, entering;
};

struct FramePiece {
    double radius2;                  // rays farther than this from the axis miss
    double left, right, bottom, top; // and so do rays outside the piece's box
    std::vector<FramePlane> planes;
    std::vector<int> faces; // index into the frame's facet colours
    // For a ray that enters through plane e and bends, exitScale[e * n + j]
    // turns the room left before plane j into the length of the bent path
    // to it; 0 where the bent ray never meets plane j from inside.
    std::vector<double> exitScale;
};

namespace {

constexpr double RefractiveIndex = 1.6;

// The view ray `dir` (model space, unit length) bent into the stone
// through a facet of outward normal n.
Vec3 Refracted(Vec3 dir, Vec3 n) {
    const double cosIn = -Dot(n, dir);
    const double eta = 1.0 / RefractiveIndex;
    const double k = 1.0 - eta * eta * (1.0 - cosIn * cosIn);
    const double bend = eta * cosIn - std::sqrt(std::max(0.0, k));
    return {eta * dir.x + bend * n.x, eta * dir.y + bend * n.y, eta * dir.z + bend * n.z};
}

// The view direction is the same for every pixel of a frame, so the bent
// ray's direction depends only on the facet it enters by: worked out once.
std::vector<double> ExitScales(const ConvexPiece& piece, Vec3 dir) {
    const size_t n = piece.planes.size();
    std::vector<double> scale(n * n, 0.0);
    for (size_t e = 0; e < n; ++e) {
        if (Dot(piece.planes[e].n, dir) >= 0) continue; // not a way in
        const Vec3 bent = Refracted(dir, piece.planes[e].n);
        for (size_t j = 0; j < n; ++j) {
            const double along = Dot(piece.planes[j].n, bent);
            if (j != e && along > 1e-12) scale[e * n + j] = 1.0 / along;
        }
    }
    return scale;
}

// What one ray meets: the piece, the plane it enters by and where along
// the ray, and the plane it leaves by once bent, after `depth` of stone.
struct RayHit {
    const FramePiece* piece = nullptr;
    size_t entry = 0, exit = 0;
    double t = 0, depth = 0;
    bool SameFacets(const RayHit& o) const {
        return piece && piece == o.piece && entry == o.entry && exit == o.exit;
    }
};

// The ray entering `hit.piece` through `hit.entry` at `hit.t` bends; the
// facet it leaves by follows the bent path, so the facets behind the table
// shift as the gem turns, as in a cut stone. Without a way out (a ray
// grazing an edge) it leaves where it entered.
void BendThrough(RayHit& hit, double wx, double wy) {
    const FramePiece& piece = *hit.piece;
    const size_t n = piece.planes.size();
    const double* scale = piece.exitScale.data() + hit.entry * n;
    double nearest = 1e30;
    hit.exit = hit.entry;
    hit.depth = 0;
    for (size_t j = 0; j < n; ++j) {
        if (scale[j] == 0) continue;
        const FramePlane& q = piece.planes[j];
        // Room before plane j at the entry point, along the plane's normal.
        const double room = q.offset - wx * q.ax - wy * q.ay - hit.t * q.slope;
        const double t = room * scale[j];
        if (t < nearest) {
            nearest = t;
            hit.exit = j;
            hit.depth = std::max(0.0, t);
        }
    }
}

// The ray through world point (wx, wy): the nearest piece it enters, if any.
RayHit CastRay(const std::vector<FramePiece>& pieces, double wx, double wy) {
    RayHit best;
    double bestT = 1e30;
    const double r2 = wx * wx + wy * wy;
    for (const FramePiece& fp : pieces) {
        if (r2 > fp.radius2 || wx < fp.left || wx > fp.right || wy < fp.bottom || wy > fp.top)
            continue;
        double tIn = -1e30, tOut = 1e30;
        bool entered = false, miss = false;
        size_t plane = 0;
        for (size_t i = 0; i < fp.planes.size(); ++i) {
            const FramePlane& q = fp.planes[i];
            const double room = q.offset - wx * q.ax - wy * q.ay;
            if (q.parallel) {
                if (room < 0) {
                    miss = true;
                    break;
                }
                continue;
            }
            const double t = room * q.invSlope;
            if (q.entering) {
                if (t > tIn) {
                    tIn = t;
                    entered = true;
                    plane = i;
                }
            } else if (t < tOut) {
                tOut = t;
            }
            if (tIn > tOut) {
                miss = true;
                break;
            }
        }
        if (miss || !entered || tIn >= bestT) continue;
        bestT = tIn;
        best.piece = &fp;
        best.entry = plane;
        best.t = tIn;
    }
    if (best.piece) BendThrough(best, wx, wy);
    return best;
}

// The ray through (wx, wy) when it is known to enter and leave by the same
// planes as `like`: the same sums as CastRay's for those two planes.
RayHit AlongKnownFacets(const RayHit& like, double wx, double wy) {
    RayHit hit = like;
    const FramePiece& piece = *like.piece;
    const FramePlane& in = piece.planes[like.entry];
    hit.t = (in.offset - wx * in.ax - wy * in.ay) * in.invSlope;
    hit.depth = 0;
    if (like.exit != like.entry) {
        const FramePlane& q = piece.planes[like.exit];
        const double room = q.offset - wx * q.ax - wy * q.ay - hit.t * q.slope;
        hit.depth =
            std::max(0.0, room * piece.exitScale[like.entry * piece.planes.size() + like.exit]);
    }
    return hit;
}

} // namespace

GemPicture RenderGem(const GemModel& model, double angle, int size) {
    GemPicture pic;
    pic.size = size;
    pic.pixels.resize(static_cast<size_t>(size) * static_cast<size_t>(size));
    const double c = std::cos(angle), s = std::sin(angle);
    const double unit = 64.0 / size;

    // The ray in object space: the viewer turned the other way. A world
    // point (wx, wy, 100) maps to o0 + wx·ex + wy·ey.
    const Vec3 dir = RotateY({0, 0, -1}, c, -s);
    const Vec3 ex = RotateY({1, 0, 0}, c, -s);
    const Vec3 ey = {0, 1, 0};
    const Vec3 o0 = RotateY({0, 0, 100}, c, -s);

    std::vector<FramePiece> pieces;
    std::vector<Facet> facets;
    for (size_t k = 0; k < model.pieces.size(); ++k) {
        FramePiece fp;
        fp.radius2 = model.pieces[k].radius * model.pieces[k].radius;
        fp.left = fp.bottom = 1e30;
        fp.right = fp.top = -1e30;
        for (const Vec3& corner : model.pieces[k].corners) {
            const Vec3 w = RotateY(corner, c, s);
            fp.left = std::min(fp.left, w.x), fp.right = std::max(fp.right, w.x);
            fp.bottom = std::min(fp.bottom, w.y), fp.top = std::max(fp.top, w.y);
        }
        for (size_t i = 0; i < model.pieces[k].planes.size(); ++i) {
            const Plane& p = model.pieces[k].planes[i];
            const double nd = Dot(p.n, dir);
            FramePlane q{};
            q.offset = p.d - Dot(p.n, o0);
            q.ax = Dot(p.n, ex);
            q.ay = Dot(p.n, ey);
            q.parallel = std::fabs(nd) < 1e-12;
            q.slope = nd;
            q.invSlope = q.parallel ? 0 : 1.0 / nd;
            q.entering = nd < 0;
            fp.planes.push_back(q);
            fp.faces.push_back(static_cast<int>(facets.size()));
            facets.push_back(MakeFacet(p, static_cast<int>(k * 64 + i), c, s));
        }
        fp.exitScale = ExitScales(model.pieces[k], dir);
        pieces.push_back(std::move(fp));
    }

    // Within one convex piece, the pixels where a facet is entered form a
    // convex region, and so do those where the bent ray leaves by one facet.
    // So when the four corner samples of a pixel enter and leave by the same
    // facets, every sample between them does too, and only the light
    // differs from sample to sample.
    const bool convex = pieces.size() == 1;
    constexpr int Last = SamplesPerSide - 1;
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            auto sampleX = [&](int sx) { return (px + (sx + 0.5) / SamplesPerSide) * unit - 32.0; };
            auto sampleY = [&](int sy) { return 32.0 - (py + (sy + 0.5) / SamplesPerSide) * unit; };
            RayHit corners[4];
            for (int i = 0; i < 4; ++i)
                corners[i] = CastRay(pieces, sampleX(i % 2 * Last), sampleY(i / 2 * Last));
            const bool uniform = convex && corners[0].SameFacets(corners[1]) &&
                                 corners[0].SameFacets(corners[2]) &&
                                 corners[0].SameFacets(corners[3]);
            double body = 0, white = 0;
            int hits = 0;
            for (int sy = 0; sy < SamplesPerSide; ++sy)
                for (int sx = 0; sx < SamplesPerSide; ++sx) {
                    const double wx = sampleX(sx), wy = sampleY(sy);
                    const bool corner = (sx == 0 || sx == Last) && (sy == 0 || sy == Last);
                    const RayHit hit = corner    ? corners[(sy == Last) * 2 + (sx == Last)]
                                       : uniform ? AlongKnownFacets(corners[0], wx, wy)
                                                 : CastRay(pieces, wx, wy);
                    if (!hit.piece) continue;
                    const SampleLight light =
                        LightSample(facets[static_cast<size_t>(hit.piece->faces[hit.entry])],
                                    facets[static_cast<size_t>(hit.piece->faces[hit.exit])],
                                    {wx, wy, 100.0 - hit.t}, hit.depth, model.shine);
                    body += light.body;
                    white += light.white;
                    ++hits;
                }
            GemPixel& out = pic.pixels[static_cast<size_t>(py * size + px)];
            if (hits == 0) continue;
            // The colour is linear in the light, so the samples' light is
            // averaged first and the pixel pressed into range once.
            const Colour col = Shade(model.base, {body / hits, white / hits});
            out.r = static_cast<float>(col.r);
            out.g = static_cast<float>(col.g);
            out.b = static_cast<float>(col.b);
            out.coverage = static_cast<float>(hits) / (SamplesPerSide * SamplesPerSide);
        }
    return pic;
}

QImage KeyedPicture(const GemPicture& gem, QRgb edge) {
    QImage img(gem.size, gem.size, QImage::Format_RGB32);
    for (int y = 0; y < gem.size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < gem.size; ++x) {
            const GemPixel& p = gem.pixels[static_cast<size_t>(y * gem.size + x)];
            if (p.coverage <= 0) {
                line[x] = qRgb(0, 0, 0);
                continue;
            }
            auto mix = [&](float c, int e) {
                const double v = e + (c * 255.0 - e) * p.coverage;
                return std::clamp(static_cast<int>(std::lround(v)), 1, 255);
            };
            line[x] = qRgb(mix(p.r, qRed(edge)), mix(p.g, qGreen(edge)), mix(p.b, qBlue(edge)));
        }
    }
    return img;
}

QImage AlphaPicture(const GemPicture& gem) {
    QImage img(gem.size, gem.size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < gem.size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < gem.size; ++x) {
            const GemPixel& p = gem.pixels[static_cast<size_t>(y * gem.size + x)];
            auto pm = [&](float c) {
                return std::clamp(static_cast<int>(std::lround(c * p.coverage * 255.0)), 0, 255);
            };
            line[x] = qRgba(pm(p.r), pm(p.g), pm(p.b),
                            std::clamp(static_cast<int>(std::lround(p.coverage * 255.0)), 0, 255));
        }
    }
    return img;
}

} // namespace assets
