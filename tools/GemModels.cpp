// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tools/GemModels.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assets {

namespace {

constexpr double Pi = 3.14159265358979323846;

Vec3 Sub(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

struct Point2 {
    double x, y;
};

// Regular polygon of n corners at radius r, first corner at angle a0 (degrees).
std::vector<Point2> Regular(int n, double r, double a0, double dy = 0) {
    std::vector<Point2> out;
    for (int i = 0; i < n; ++i) {
        const double a = (a0 + 360.0 * i / n) * Pi / 180.0;
        out.push_back({r * std::cos(a), r * std::sin(a) + dy});
    }
    return out;
}

// A ring of the outline, scaled toward the centre by k, at depth z.
void AddRing(std::vector<Vec3>& pts, const std::vector<Point2>& outline, double k, double z,
             double cy = 0) {
    for (const Point2& p : outline) pts.push_back({p.x * k, cy + (p.y - cy) * k, z});
}

// A cut slab: the outline as a girdle band of half-thickness g, crowned on
// both faces by a ring of bevel facets and a flat table of depth t.
// `mid` (scale, depth) adds the intermediate ring of facets.
struct Cut {
    double girdle, midScale, midDepth, tableScale, tableDepth;
    double cy = 0; // centre the rings shrink toward
};

ConvexPiece CutSlab(const std::vector<Point2>& outline, const Cut& c,
                    const std::vector<Point2>* midOutline = nullptr) {
    std::vector<Vec3> pts;
    const std::vector<Point2>& mid = midOutline ? *midOutline : outline;
    for (double side : {1.0, -1.0}) {
        AddRing(pts, outline, 1.0, side * c.girdle, c.cy);
        AddRing(pts, mid, c.midScale, side * c.midDepth, c.cy);
        AddRing(pts, outline, c.tableScale, side * c.tableDepth, c.cy);
    }
    return HullOf(pts);
}

GemModel Diamond() {
    // A tall rhombus, cut to a ridge: narrow table, steep facets.
    const double w = 26.5, h = 28.8;
    const std::vector<Point2> outline = {{0, h}, {w, 0}, {0, -h}, {-w, 0}};
    const std::vector<Point2> mid = {{0, h},  {w / 2, h / 2},   {w, 0},  {w / 2, -h / 2},
                                     {0, -h}, {-w / 2, -h / 2}, {-w, 0}, {-w / 2, h / 2}};
    GemModel m;
    m.pieces.push_back(CutSlab(outline, {1.5, 0.72, 8.5, 0.34, 12.5}, &mid));
    m.base = {0.509, 0.0, 0.031};
    return m;
}

GemModel Square() {
    const std::vector<Point2> outline = {{-22, 22}, {22, 22}, {22, -22}, {-22, -22}};
    GemModel m;
    m.pieces.push_back(CutSlab(outline, {2.0, 0.86, 8.0, 0.62, 12.0}));
    m.base = {0.794, 0.371, 0.094};
    return m;
}

GemModel Round() {
    const std::vector<Point2> outline = Regular(16, 25.5, 0);
    const std::vector<Point2> mid = Regular(16, 25.5, 11.25);
    GemModel m;
    m.pieces.push_back(CutSlab(outline, {1.5, 0.80, 8.5, 0.50, 12.5}, &mid));
    m.base = {0.017, 0.24, 0.923};
    return m;
}

GemModel Triangle() {
    // Taller than an equilateral one, so that it covers as much of its
    // square as the other kinds.
    const std::vector<Point2> outline = {{0, 28.8}, {28.4, -28.4}, {-28.4, -28.4}};
    GemModel m;
    Cut c{2.0, 0.78, 7.5, 0.45, 11.0};
    c.cy = -9.5;
    m.pieces.push_back(CutSlab(outline, c));
    m.base = {0.357, 0.843, 0.424};
    return m;
}

GemModel Hexagon() {
    const std::vector<Point2> outline = Regular(6, 27.5, 90);
    GemModel m;
    m.pieces.push_back(CutSlab(outline, {2.0, 0.80, 8.0, 0.55, 12.0}));
    m.base = {0.256, 0.001, 0.271};
    return m;
}

GemModel Octagon() {
    // A tall octagon, like a step-cut stone with its corners taken off.
    const double w = 18.5, h = 28.8, cut = 9;
    const std::vector<Point2> outline = {{-w + cut, h},  {w - cut, h},  {w, h - cut},
                                         {w, -h + cut},  {w - cut, -h}, {-w + cut, -h},
                                         {-w, -h + cut}, {-w, h - cut}};
    GemModel m;
    m.pieces.push_back(CutSlab(outline, {2.0, 0.84, 7.5, 0.60, 11.0}));
    m.base = {0.988, 0.814, 0.013};
    return m;
}

GemModel Star() {
    // Five spikes, each a double-sided ridge from the raised centre out to
    // its tip; together they form a solid five-pointed star.
    GemModel m;
    // Broad arms, so that the star covers as much of its square as the
    // other kinds; its tips stay clear of the frame's edge.
    const double outer = 30.2, inner = 17.0, height = 11.0, rim = 1.5, dy = -2.9;
    for (int i = 0; i < 5; ++i) {
        const double a = (90.0 + 72.0 * i) * Pi / 180.0;
        const double l = a - 36.0 * Pi / 180.0, r = a + 36.0 * Pi / 180.0;
        std::vector<Vec3> pts = {{0, dy, height}, {0, dy, -height}};
        for (double z : {rim, -rim}) {
            pts.push_back({outer * std::cos(a), outer * std::sin(a) + dy, z * 0.4});
            pts.push_back({inner * std::cos(l), inner * std::sin(l) + dy, z});
            pts.push_back({inner * std::cos(r), inner * std::sin(r) + dy, z});
        }
        m.pieces.push_back(HullOf(pts));
    }
    m.base = {0.903, 1.0, 1.0};
    m.shine = 1.2;
    return m;
}

GemModel Teardrop() {
    // A round body below a point at the top.
    std::vector<Point2> outline;
    const double r = 23.0, cy = -5.8;
    for (int i = 0; i <= 12; ++i) {
        const double a = (-30.0 - 240.0 * i / 12) * Pi / 180.0;
        outline.push_back({r * std::cos(a), cy + r * std::sin(a)});
    }
    outline.push_back({0, 28.8});
    GemModel m;
    Cut c{1.5, 0.80, 7.0, 0.50, 10.0};
    c.cy = cy + 4;
    m.pieces.push_back(CutSlab(outline, c));
    m.base = {0.975, 0.067, 0.408};
    return m;
}

} // namespace

ConvexPiece HullOf(const std::vector<Vec3>& pts) {
    ConvexPiece piece;
    piece.corners = pts;
    for (const Vec3& p : pts) piece.radius = std::max(piece.radius, std::sqrt(Dot(p, p)));
    const double eps = 1e-7;
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            for (size_t k = j + 1; k < n; ++k) {
                Vec3 nrm = Cross(Sub(pts[j], pts[i]), Sub(pts[k], pts[i]));
                const double len = std::sqrt(Dot(nrm, nrm));
                if (len < 1e-9) continue;
                nrm = {nrm.x / len, nrm.y / len, nrm.z / len};
                const double d = Dot(nrm, pts[i]);
                bool below = true, above = true;
                for (const Vec3& p : pts) {
                    const double s = Dot(nrm, p) - d;
                    if (s > eps) below = false;
                    if (s < -eps) above = false;
                }
                if (!below && !above) continue;
                Plane plane{below ? nrm : Vec3{-nrm.x, -nrm.y, -nrm.z}, below ? d : -d};
                bool known = false;
                for (const Plane& q : piece.planes)
                    if (Dot(q.n, plane.n) > 1 - 1e-9 && std::fabs(q.d - plane.d) < 1e-6)
                        known = true;
                if (!known) piece.planes.push_back(plane);
            }
    return piece;
}

GemModel MakeGemModel(int kind) {
    switch (kind) {
    case 0:
        return Diamond();
    case 1:
        return Square();
    case 2:
        return Round();
    case 3:
        return Triangle();
    case 4:
        return Hexagon();
    case 5:
        return Octagon();
    case 6:
        return Star();
    case 7:
        return Teardrop();
    default:
        throw std::out_of_range("no gem kind " + std::to_string(kind));
    }
}

} // namespace assets
