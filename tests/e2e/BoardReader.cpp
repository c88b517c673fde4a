// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tests/e2e/BoardReader.h"

#include <cstdlib>
#include <limits>

namespace e2e {

namespace {
// The quick look's pixels per frame, and how far (summed over the three
// channels) each may be off: well beyond what a cell within RestLimit shows
// at any one pixel of a frame copied exactly.
constexpr int ProbesPerFrame = 4;
constexpr int ProbeTolerance = 3 * 3 * static_cast<int>(RestLimit);
// The keyboard cursor is drawn over the outer 5 pixels of its cell, where a
// gem may reach (gems keep 3 pixels clear of the edge): a gem is recognised
// by what lies inside that band, so that the cell under the cursor still
// reads as the gem at rest there.
constexpr int CursorBand = 5;

bool InsideCursorBand(int x, int y) {
    return x >= CursorBand && y >= CursorBand && x < CellSize - CursorBand &&
           y < CellSize - CursorBand;
}
} // namespace

bool GemSheet::Load(const std::string& path) {
    QImage sheet(QString::fromStdString(path));
    if (sheet.isNull() || sheet.width() < CellSize || sheet.height() < 8 * CellSize) return false;
    sheet_ = sheet.convertToFormat(QImage::Format_RGB888);
    frames_.assign(8, {});
    for (int k = 0; k < 8; ++k)
        for (int y = 0; y < CellSize; ++y)
            for (int x = 0; x < CellSize; ++x) {
                const QRgb p = sheet_.pixel(x, k * CellSize + y);
                if ((p & 0xffffff) == 0) continue; // black is see-through
                if (!InsideCursorBand(x, y)) continue;
                frames_[k].push_back({x, y, qRed(p), qGreen(p), qBlue(p)});
            }
    probes_.assign(8, {});
    for (int k = 0; k < 8; ++k)
        for (int i = 1; i <= ProbesPerFrame && !frames_[k].empty(); ++i)
            probes_[k].push_back(frames_[k][frames_[k].size() * i / (ProbesPerFrame + 1)]);
    return true;
}

bool GemSheet::MayRest(const QImage& shot, int left, int top) const {
    for (const auto& probes : probes_) {
        bool all = !probes.empty();
        for (const Pixel& p : probes) {
            const uchar* s = shot.constScanLine(top + p.y) + 3 * (left + p.x);
            if (std::abs(s[0] - p.r) + std::abs(s[1] - p.g) + std::abs(s[2] - p.b) >
                ProbeTolerance) {
                all = false;
                break;
            }
        }
        if (all) return true;
    }
    return false;
}

QImage GemSheet::Frame(int kind) const {
    return sheet_.copy(0, kind * CellSize, CellSize, CellSize);
}

double GemSheet::Distance(const QImage& shot, int left, int top, int kind, int step) const {
    const auto& pixels = frames_[kind];
    long sum = 0, count = 0;
    for (size_t i = 0; i < pixels.size(); i += step) {
        const Pixel& p = pixels[i];
        const uchar* s = shot.constScanLine(top + p.y) + 3 * (left + p.x);
        sum += std::abs(s[0] - p.r) + std::abs(s[1] - p.g) + std::abs(s[2] - p.b);
        ++count;
    }
    return count ? double(sum) / (3.0 * count) : std::numeric_limits<double>::max();
}

int BoardRead::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= BoardCells || y >= BoardCells) return -1;
    return kind[y * BoardCells + x];
}

int BoardRead::RestingCells() const {
    int n = 0;
    for (double d : distance) n += d < RestLimit;
    return n;
}

std::string BoardRead::Text() const {
    std::string out;
    for (int y = 0; y < BoardCells; ++y) {
        for (int x = 0; x < BoardCells; ++x)
            out += distance[y * 8 + x] < RestLimit ? char('0' + At(x, y)) : '?';
        out += '\n';
    }
    return out;
}

BoardRead ReadBoard(const QImage& shot, QPoint origin, const GemSheet& sheet, int step) {
    BoardRead read;
    for (int cell = 0; cell < 64; ++cell) {
        const int left = origin.x() + CellSize * (cell % 8);
        const int top = origin.y() + CellSize * (cell / 8);
        double best = std::numeric_limits<double>::max();
        int bestKind = -1;
        for (int k = 0; k < sheet.Kinds(); ++k) {
            const double d = sheet.Distance(shot, left, top, k, step);
            if (d < best) best = d, bestKind = k;
        }
        read.kind[cell] = bestKind;
        read.distance[cell] = best;
    }
    return read;
}

namespace {

// Cheap first look at an offset: do most corner cells show a gem at rest?
// The whole screen is searched offset by offset, so this look decides how
// long a search takes: each corner gets the few pixels of MayRest first, and
// the look ends as soon as two corners fail.
bool CornersRest(const QImage& shot, QPoint origin, const GemSheet& sheet) {
    int resting = 0, failed = 0;
    for (const QPoint cell : {QPoint(0, 0), QPoint(7, 0), QPoint(0, 7), QPoint(7, 7)}) {
        const QPoint at = origin + cell * CellSize;
        bool rests = false;
        if (sheet.MayRest(shot, at.x(), at.y()))
            for (int k = 0; k < sheet.Kinds() && !rests; ++k)
                rests = sheet.Distance(shot, at.x(), at.y(), k, 11) < RestLimit;
        resting += rests;
        failed += !rests;
        if (failed > 1) return false;
    }
    return resting >= 3;
}

} // namespace

std::optional<QPoint> LocateBoard(const QImage& shot, const QRect& window, const GemSheet& sheet) {
    const QRect inside = window.intersected(shot.rect());
    std::optional<QPoint> best;
    int bestResting = 0;
    double bestSum = 0;
    for (int top = inside.top(); top + PictureHeight <= inside.bottom() + 1; ++top)
        for (int left = inside.left(); left + BoardWidth <= inside.right() + 1; ++left) {
            if (!CornersRest(shot, {left, top}, sheet)) continue;
            const BoardRead read = ReadBoard(shot, {left, top}, sheet, 5);
            double sum = 0;
            for (double d : read.distance) sum += d;
            const int resting = read.RestingCells();
            if (!best || resting > bestResting || (resting == bestResting && sum < bestSum))
                best = QPoint(left, top), bestResting = resting, bestSum = sum;
        }
    // A selected gem spins, so one cell may be off; more means no board at rest.
    if (!best || bestResting < 62) return std::nullopt;
    if (ReadBoard(shot, *best, sheet).RestingCells() < 62) return std::nullopt;
    return best;
}

namespace {

bool RunThrough(const std::array<int, 64>& k, int x, int y) {
    const int t = k[y * 8 + x];
    auto at = [&](int cx, int cy) {
        return cx < 0 || cy < 0 || cx > 7 || cy > 7 ? -2 : k[cy * 8 + cx];
    };
    int h = 1, v = 1;
    for (int cx = x - 1; at(cx, y) == t; --cx) ++h;
    for (int cx = x + 1; at(cx, y) == t; ++cx) ++h;
    for (int cy = y - 1; at(x, cy) == t; --cy) ++v;
    for (int cy = y + 1; at(x, cy) == t; ++cy) ++v;
    return h >= 3 || v >= 3;
}

std::vector<Move> Swaps(const BoardRead& board, bool winning) {
    std::vector<Move> out;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            for (const QPoint step : {QPoint(1, 0), QPoint(0, 1)}) {
                const QPoint a(x, y), b = a + step;
                if (b.x() > 7 || b.y() > 7) continue;
                if (board.At(a.x(), a.y()) == board.At(b.x(), b.y())) continue;
                auto kinds = board.kind;
                std::swap(kinds[a.y() * 8 + a.x()], kinds[b.y() * 8 + b.x()]);
                const bool run = RunThrough(kinds, a.x(), a.y()) || RunThrough(kinds, b.x(), b.y());
                if (run == winning) out.push_back({a, b});
            }
    return out;
}

} // namespace

bool HasRun(const std::array<int, 64>& kinds) {
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (RunThrough(kinds, x, y)) return true;
    return false;
}

std::vector<Move> WinningMoves(const BoardRead& board) {
    return Swaps(board, true);
}
std::vector<Move> LosingMoves(const BoardRead& board) {
    return Swaps(board, false);
}

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return std::max(a.width() * a.height(), b.width() * b.height());
    const QImage ca = a.convertToFormat(QImage::Format_RGB32);
    const QImage cb = b.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < ca.height(); ++y) {
        const QRgb* pa = reinterpret_cast<const QRgb*>(ca.constScanLine(y));
        const QRgb* pb = reinterpret_cast<const QRgb*>(cb.constScanLine(y));
        for (int x = 0; x < ca.width(); ++x) n += (pa[x] & 0xffffff) != (pb[x] & 0xffffff);
    }
    return n;
}

} // namespace e2e
