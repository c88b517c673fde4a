// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tools/BoardPictures.h"

#include "tools/GemRenderer.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace assets {

namespace {

constexpr double Pi = 3.14159265358979323846;

} // namespace

QImage MakeGemSheet(int scale) {
    const int frame = FrameSize * scale;
    QImage sheet(frame * SpinFrames, frame * GemKinds, QImage::Format_RGB32);
    sheet.fill(qRgb(0, 0, 0));
    // The 128 frames are shared out among a few workers; each frame is
    // drawn on its own, so the order they finish in does not matter.
    std::vector<GemModel> models;
    for (int kind = 0; kind < GemKinds; ++kind) models.push_back(MakeGemModel(kind));
    std::vector<std::vector<QImage>> frames(GemKinds, std::vector<QImage>(SpinFrames));
    std::atomic<int> next{0};
    auto work = [&] {
        for (int job = next++; job < GemKinds * SpinFrames; job = next++) {
            const int kind = job / SpinFrames, f = job % SpinFrames;
            const double angle = 2.0 * Pi * f / SpinFrames;
            frames[kind][f] = KeyedPicture(RenderGem(models[kind], angle, frame), GemEdgeColour);
        }
    };
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < count; ++i) workers.emplace_back(work);
    for (std::thread& w : workers) w.join();
    QPainter p(&sheet);
    for (int kind = 0; kind < GemKinds; ++kind)
        for (int f = 0; f < SpinFrames; ++f) p.drawImage(f * frame, kind * frame, frames[kind][f]);
    return sheet;
}

namespace {

// A fixed pseudo-random value in -1..1 for a pixel, for a faint grain.
double Grain(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFF) / 32767.5 - 1.0;
}

QRgb Shade(double r, double g, double b) {
    auto c = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 1, 255); };
    return qRgb(c(r), c(g), c(b));
}

// A device pixel (x, y) of a picture drawn `scale` device pixels to the
// board's pixel: the board pixel it lies in, which fixes the shapes (tiles,
// rims, rules), and the position of its centre in board pixels, which the
// smooth shading follows. At scale 1 both are the pixel itself.
struct At {
    int x, y;      // board pixel
    double fx, fy; // centre, in board pixels
    int dx, dy;    // device pixel, for the grain
    At(int deviceX, int deviceY, int scale)
        : x(deviceX / scale), y(deviceY / scale), fx((deviceX + 0.5) / scale - 0.5),
          fy((deviceY + 0.5) / scale - 0.5), dx(deviceX), dy(deviceY) {}
};

// One 64-pixel square: a flat dark tile with a soft lit rim at the top
// left and a shaded rim at the bottom right.
QRgb TilePixel(const At& at) {
    const int lx = at.x % 64, ly = at.y % 64;
    const bool light = ((at.x / 64) + (at.y / 64)) % 2 == 0;
    double r = light ? 34 : 24, g = light ? 36 : 26, b = light ? 54 : 40;
    const int edge = std::min({lx, ly, 63 - lx, 63 - ly});
    if (edge < 2) {
        const bool lit = std::min(lx, ly) < std::min(63 - lx, 63 - ly);
        const double k = lit ? 1.22 : 0.72;
        r *= k, g *= k, b *= k;
    }
    // A gentle glow toward the middle of the board.
    const double dx = (at.fx - 256) / 256.0, dy = (at.fy - 256) / 256.0;
    const double glow = 1.06 - 0.12 * (dx * dx + dy * dy);
    // The grain is of the device pixels: a finer picture has a finer grain.
    const double n = 0.8 * Grain(at.dx, at.dy);
    return Shade(r * glow + n, g * glow + n, b * glow + n);
}

QRgb BandPixel(const At& at) {
    const int x = at.x, y = at.y;
    // Darker than the board, slightly lighter toward its top.
    const double t = (at.fy - 512) / 63.0;
    double r = 16 - 4 * t, g = 18 - 4 * t, b = 30 - 6 * t;
    if (y == 512)
        r = 70, g = 76, b = 110; // rule under the board
    else if (y == 513)
        r = 8, g = 9, b = 14; // its shadow
    // The groove the time gauge runs in.
    if (x >= 17 && x <= 495 && y >= 518 && y <= 534) {
        const bool rim = x == 17 || x == 495 || y == 518 || y == 534;
        if (rim)
            r = 40, g = 44, b = 64;
        else
            r = 7, g = 8, b = 13;
    }
    const double n = 0.6 * Grain(at.dx, at.dy);
    return Shade(r + n, g + n, b + n);
}

} // namespace

QImage MakeBoard(int scale) {
    QImage board(512 * scale, 576 * scale, QImage::Format_RGB32);
    for (int y = 0; y < board.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(board.scanLine(y));
        for (int x = 0; x < board.width(); ++x) {
            const At at(x, y, scale);
            line[x] = at.y < 512 ? TilePixel(at) : BandPixel(at);
        }
    }
    return board;
}

// A square frame round the cell: a white line between two near-black ones,
// so that it stands out on light and dark gems alike. The middle is black,
// the colour key, so the gem shows through. Each line is a board pixel wide.
QImage MakeCursor(int scale) {
    QImage cursor(64 * scale, 64 * scale, QImage::Format_RGB32);
    cursor.fill(qRgb(0, 0, 0));
    QPainter p(&cursor);
    const QColor dark(20, 20, 28), light(250, 250, 255);
    const struct {
        int inset;
        QColor colour;
    } rings[] = {{0, dark}, {1, light}, {2, light}, {3, light}, {4, dark}};
    for (const auto& r : rings) {
        const int from = r.inset * scale, size = (64 - 2 * r.inset) * scale;
        p.fillRect(from, from, size, scale, r.colour);
        p.fillRect(from, from + size - scale, size, scale, r.colour);
        p.fillRect(from, from, scale, size, r.colour);
        p.fillRect(from + size - scale, from, scale, size, r.colour);
    }
    return cursor;
}

QImage MakeTarget(int scale) {
    QImage target(384 * scale, 64 * scale, QImage::Format_RGB32);
    target.fill(qRgb(0, 0, 0));
    QPainter p(&target);
    // Board pixels: every rectangle below is drawn `scale` times as large.
    auto fill = [&](int x, int y, int w, int h, const QColor& c) {
        p.fillRect(x * scale, y * scale, w * scale, h * scale, c);
    };
    for (int f = 0; f < 6; ++f) {
        // The brackets breathe in and out and brighten at the middle frame.
        const int inset = std::array<int, 6>{0, 1, 2, 3, 2, 1}[f];
        const double glow = std::array<double, 6>{0.0, 0.35, 0.7, 1.0, 0.7, 0.35}[f];
        const QColor core(255, static_cast<int>(236 - 40 * glow),
                          static_cast<int>(150 - 110 * glow));
        const QColor rim(40, 30, 8);
        const int left = f * 64;
        const int arm = 15, thick = 4;
        for (int corner = 0; corner < 4; ++corner) {
            const bool right = corner % 2 == 1, bottom = corner >= 2;
            const int x0 = left + (right ? 63 - inset - arm + 1 : inset);
            const int y0 = bottom ? 63 - inset - thick + 1 : inset;
            const int xv = left + (right ? 63 - inset - thick + 1 : inset);
            const int yv = bottom ? 63 - inset - arm + 1 : inset;
            // Dark rim first, then the bright core one pixel inside it.
            fill(x0, y0, arm, thick, rim);
            fill(xv, yv, thick, arm, rim);
            fill(x0 + 1, y0 + 1, arm - 2, thick - 2, core);
            fill(xv + 1, yv + 1, thick - 2, arm - 2, core);
        }
    }
    return target;
}

} // namespace assets
