// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Reading the board from a picture of the screen: where the 512 x 576 board
// picture stands, which gem kind each 64 x 64 cell shows (nearest frame 0 of
// the gem sheet), and which swaps make a run.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

constexpr int CellSize = 64;
constexpr int BoardCells = 8;
constexpr int BoardWidth = 512;
constexpr int PictureHeight = 576; // the board and the status band below it
constexpr int BandTop = 512;
// Mean difference per colour channel under which a cell counts as showing a
// gem at rest; an exact copy of the sheet frame gives 0.
constexpr double RestLimit = 6.0;

class GemSheet {
  public:
    bool Load(const std::string& path); // frame 0 of each of the 8 kinds
    int Kinds() const { return static_cast<int>(frames_.size()); }
    // Mean absolute difference of the cell at (left, top) of shot to kind k,
    // over the frame's non-black pixels, every step-th pixel.
    double Distance(const QImage& shot, int left, int top, int kind, int step = 1) const;
    // A quick look before Distance: whether a few pixels spread over some
    // kind's frame match the cell at (left, top). Every cell at rest passes;
    // most offsets of a screen fail at its first pixel.
    bool MayRest(const QImage& shot, int left, int top) const;
    QImage Frame(int kind) const;

  private:
    struct Pixel {
        int x, y;
        int r, g, b;
    };
    std::vector<std::vector<Pixel>> frames_;
    std::vector<std::vector<Pixel>> probes_; // a few pixels of each frame
    QImage sheet_;
};

struct BoardRead {
    std::array<int, 64> kind{};
    std::array<double, 64> distance{};
    int At(int x, int y) const;
    int RestingCells() const;
    bool AllResting() const { return RestingCells() == 64; }
    bool SameKinds(const BoardRead& other) const { return kind == other.kind; }
    std::string Text() const; // eight rows of digits, for failure messages
};

BoardRead ReadBoard(const QImage& shot, QPoint origin, const GemSheet& sheet, int step = 1);

// Searches the window's client area for the offset at which the cells match
// the gem sheet best; nothing when no offset shows a board at rest.
std::optional<QPoint> LocateBoard(const QImage& shot, const QRect& window, const GemSheet& sheet);

struct Move {
    QPoint a, b; // neighbouring cells
};
bool HasRun(const std::array<int, 64>& kinds);
std::vector<Move> WinningMoves(const BoardRead& board); // swaps that make a run
std::vector<Move> LosingMoves(const BoardRead& board);  // swaps of unequal gems that make none

int DifferingPixels(const QImage& a, const QImage& b);

} // namespace e2e
