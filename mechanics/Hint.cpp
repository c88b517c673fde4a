#include "Hint.h"

#include "BoardQueries.h"

#include "GameState.h"

#include <optional>

namespace {

// An offset from the anchor: along the line and across it.
struct Offset {
    int d, a;
};

// The patterns of one anchor in the order they are tested; T reads the kind
// at an offset. Gives the offset of the gem the move displaces for the first
// pattern that holds.
template <typename TypeAt> std::optional<Offset> ShownAt(TypeAt T) {
    const int16_t t = T(0, 0);
    if (T(2, 0) == t && T(3, 0) == t) return Offset{1, 0};                                    // 1
    if (T(1, 0) == t && (T(2, -1) == t || T(2, 1) == t || T(3, 0) == t)) return Offset{2, 0}; // 2
    if (T(1, -1) == t) {
        if (T(2, -1) == t) return Offset{0, -1}; // 3a
        if (T(2, 0) == t) return Offset{1, 0};   // 3b
    }
    if (T(1, 1) == t) {
        if (T(2, 1) == t) return Offset{0, 1}; // 4a
        if (T(2, 0) == t) return Offset{1, 0}; // 4b
    }
    return std::nullopt;
}

int16_t GemIndexAt(int x, int y) {
    return G.Board[x][y].GemIndex;
}

} // namespace

int16_t FindHint() {
    // Row pass: the line runs along x.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x <= 5; ++x) {
            const auto shown = ShownAt([x, y](int d, int a) {
                return GemTypeAt(static_cast<int16_t>(x + d), static_cast<int16_t>(y + a));
            });
            if (shown) return GemIndexAt(x + shown->d, y + shown->a);
        }
    // Column pass: the line runs along y.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y <= 5; ++y) {
            const auto shown = ShownAt([x, y](int d, int a) {
                return GemTypeAt(static_cast<int16_t>(x + a), static_cast<int16_t>(y + d));
            });
            if (shown) return GemIndexAt(x + shown->a, y + shown->d);
        }
    return -1;
}
