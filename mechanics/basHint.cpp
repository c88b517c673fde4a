#include "basHint.h"

#include "basGettingInformation.h"

#include "basDeclarations.h"

namespace {

// Offsets along the line (d) and across it (a) from the anchor.
struct Offset {
    int d, a;
};

// One pattern: the cells that must hold the anchor's kind (all of `all`, and
// one of `any` when it is not empty) and the gem the move displaces.
struct Pattern {
    Offset all[2];
    int allCount;
    Offset any[3];
    int anyCount;
    Offset shown;
};

// In the order the search tests them for every anchor.
constexpr Pattern Patterns[] = {
    {{{2, 0}, {3, 0}}, 2, {}, 0, {1, 0}},                // 1
    {{{1, 0}}, 1, {{2, -1}, {2, 1}, {3, 0}}, 3, {2, 0}}, // 2
    {{{1, -1}, {2, -1}}, 2, {}, 0, {0, -1}},             // 3a
    {{{1, -1}, {2, 0}}, 2, {}, 0, {1, 0}},               // 3b
    {{{1, 1}, {2, 1}}, 2, {}, 0, {0, 1}},                // 4a
    {{{1, 1}, {2, 0}}, 2, {}, 0, {1, 0}},                // 4b
};

// Cell of the board for an offset from anchor (x, y); the row pass runs the
// line along x, the column pass along y.
struct Cell {
    int x, y;
};
Cell At(int x, int y, bool rows, Offset o) {
    return rows ? Cell{x + o.d, y + o.a} : Cell{x + o.a, y + o.d};
}

int16_t TypeAt(Cell c) {
    return GemTypeAt(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y));
}

bool Holds(const Pattern& p, int x, int y, bool rows) {
    const int16_t t = TypeAt(Cell{x, y});
    for (int i = 0; i < p.allCount; ++i)
        if (TypeAt(At(x, y, rows, p.all[i])) != t) return false;
    if (p.anyCount == 0) return true;
    for (int i = 0; i < p.anyCount; ++i)
        if (TypeAt(At(x, y, rows, p.any[i])) == t) return true;
    return false;
}

// The gem shown for the first pattern that holds at the anchor, or -1.
int16_t HintAtAnchor(int x, int y, bool rows) {
    for (const Pattern& p : Patterns) {
        if (!Holds(p, x, y, rows)) continue;
        const Cell c = At(x, y, rows, p.shown);
        return G.Board[c.x][c.y].GemIndex;
    }
    return -1;
}

} // namespace

int16_t FindHint() {
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x <= 5; ++x)
            if (const int16_t h = HintAtAnchor(x, y, true); h != -1) return h;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y <= 5; ++y)
            if (const int16_t h = HintAtAnchor(x, y, false); h != -1) return h;
    return -1;
}
