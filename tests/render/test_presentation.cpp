// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The back buffer's presentation: every result must equal drawing at once,
// and only the parts whose drawing steps changed may be composed and copied.
#include "platform/Surface.h"
#include "render/Presentation.h"
#include "tests/render/DrawingFixtures.h"

#include <string>
#include <utility>
#include <vector>

using platform::Rect;
using platform::Surface;

// Composes the same small frames twice, through the deferred ListedPicture and straight onto a
// Surface, and requires the presented picture to equal the direct one. Present runs Compose on
// back and on reference, then PresentOn brings primary up to date and returns the rectangles it
// copied. The pictures live through a whole test, so each presentation is compared with the one
// before it and the order of Present calls matters. dir stands before gems because members are
// built in order of declaration.
struct DeferredFrames : ::testing::Test {
    static constexpr int W = 40, H = 24;
    QTemporaryDir dir;
    std::unique_ptr<Surface> ground = Filled(W, H, 0x203040);
    std::unique_ptr<Surface> gems = KeyedSource(dir);
    ListedPicture back{W, H};
    Surface primary{W, H};
    Surface reference{W, H};

    struct Frame {
        int gemX = 1;
        uint32_t bar = 0x00f000;
        int barEnd = 30;
        bool marker = false; // one more copy before the gem, as a target is
    };
    template <typename Picture> void Compose(Picture& s, const Frame& f) {
        s.StretchCopy({0, 0, W, H}, *ground, {0, 0, W, H}, false);
        // Put before the gem, this copy moves each later step one place down the list, which must
        // not make the gem count as changed.
        if (f.marker) s.CopyAt(33, 1, *gems, {0, 0, 4, 2}, true);
        s.CopyAt(f.gemX, 9, *gems, {0, 0, 4, 2}, true);
        s.SetForeColor(f.bar);
        s.SetFillColor(f.bar);
        s.DrawBox(0, 16, f.barEnd, 22);
        s.DrawLine(0, 23, W - 1, 23);
    }
    std::vector<Rect> Present(const Frame& f) {
        Compose(back, f);
        Compose(reference, f);
        return back.PresentOn(primary);
    }
    // ASSERT_EQ stops at the first wrong pixel but leaves only this helper, so the calling test
    // goes on.
    void ExpectPrimaryIsReference(const char* what) {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(primary.PixelRgb(x, y), reference.PixelRgb(x, y))
                    << what << " at " << x << "," << y;
    }
    static bool Covers(const std::vector<Rect>& parts, int x, int y) {
        for (const Rect& r : parts)
            if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) return true;
        return false;
    }
};

TEST_F(DeferredFrames, OnlyThePartsWhoseStepsChangedAreCopied) {
    const std::vector<Rect> first = Present({});
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], (Rect{0, 0, W, H})) << "nothing to compare with: the whole picture";
    ExpectPrimaryIsReference("first frame");

    EXPECT_TRUE(Present({}).empty()) << "an exact repeat changes nothing";
    ExpectPrimaryIsReference("repeat");

    // Each row is presented over the row before, the first over the default frame, so their order
    // matters. The gem goes from columns 1 to 4 to columns 25 to 28: (2, 9) and (27, 10) change,
    // while (12, 10) between them must not be copied. With barEnd 30 the bar's last column is 29,
    // so 31 adds column 30 alone.
    struct Case {
        const char* what;
        Frame frame;
        std::vector<std::pair<int, int>> changed, unchanged; // pixels
    } cases[] = {
        {"the gem moves far", {.gemX = 25}, {{2, 9}, {27, 10}}, {{12, 10}, {2, 18}, {35, 2}}},
        {"the bar grows by one", {.gemX = 25, .barEnd = 31}, {{30, 18}}, {{4, 18}, {27, 10}}},
        {"the bar shrinks", {.gemX = 25, .barEnd = 12}, {{12, 18}, {29, 18}}, {{4, 18}}},
        {"a copy is inserted", {.gemX = 25, .barEnd = 12, .marker = true}, {{34, 1}}, {{27, 10}}},
        {"and removed", {.gemX = 25, .barEnd = 12}, {{34, 1}}, {{27, 10}, {4, 18}}},
        {"another colour",
         {.gemX = 25, .bar = 0xc80000, .barEnd = 12},
         {{4, 18}, {20, 23}},
         {{27, 10}}},
    };
    for (const Case& c : cases) {
        const std::vector<Rect> parts = Present(c.frame);
        // Parts may touch, as Right and Bottom are exclusive, but may not share a pixel.
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_TRUE(parts[i].Right <= parts[j].Left || parts[j].Right <= parts[i].Left ||
                            parts[i].Bottom <= parts[j].Top || parts[j].Bottom <= parts[i].Top)
                    << c.what << ": parts overlap";
        for (auto [x, y] : c.changed)
            EXPECT_TRUE(Covers(parts, x, y)) << c.what << " " << x << "," << y;
        for (auto [x, y] : c.unchanged)
            EXPECT_FALSE(Covers(parts, x, y)) << c.what << " " << x << "," << y;
        ExpectPrimaryIsReference(c.what);
    }
}

TEST_F(DeferredFrames, ChangedSourcesAndTargetsAreNeverTakenForRepeats) {
    Present({});
    // The same list over a changed source picture draws the new pixels.
    gems->SetForeColor(0x0000ff);
    gems->SetFillColor(0x0000ff);
    gems->DrawBox(1, 0, 3, 1);
    EXPECT_FALSE(Present({}).empty());
    ExpectPrimaryIsReference("changed source");

    // A target changed by something else is brought back whole.
    Surface other{W, H};
    primary.StretchCopy({0, 0, W, H}, other, {0, 0, W, H}, false);
    // The steps equal the last ones presented, so the list alone would say that nothing changed.
    const std::vector<Rect> parts = Present({});
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0], (Rect{0, 0, W, H}));
    ExpectPrimaryIsReference("changed target");
}

TEST_F(DeferredFrames, ReadingMidwayGivesTheSameResultAsDrawingAtOnce) {
    Present({});
    back.StretchCopy({0, 0, W, H}, *ground, {0, 0, W, H}, false);
    // Reading carries out the steps listed so far. The pixel lies where the gem will go, but its
    // copy comes only after this.
    EXPECT_EQ(back.PixelRgb(2, 9), 0x203040u) << "only the ground so far";
    back.CopyAt(1, 9, *gems, {0, 0, 4, 2}, true);
    back.SetForeColor(0x00f000);
    back.SetFillColor(0x00f000);
    back.DrawBox(0, 16, 30, 22);
    back.DrawLine(0, 23, W - 1, 23);
    // Together the steps make the default frame already shown, so the read in between must not
    // cause a copy.
    EXPECT_TRUE(back.PresentOn(primary).empty());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ASSERT_EQ(back.PixelRgb(x, y), primary.PixelRgb(x, y)) << x << "," << y;

    // Without a covering copy first, drawing goes on top of what is there.
    back.SetForeColor(0xffffff);
    back.DrawLine(0, 0, W - 1, 0);
    EXPECT_EQ(back.PixelRgb(4, 0), 0xffffffu);
    EXPECT_EQ(back.PixelRgb(2, 9), primary.PixelRgb(2, 9));
}

TEST_F(DeferredFrames, DrawingWithoutReadingKeepsItsListBounded) {
    // Far more than any frame draws, never read in between: the list is
    // carried out and started anew as it grows, and nothing drawn is lost.
    for (int i = 0; i < 20000; ++i) {
        back.SetForeColor(static_cast<uint32_t>(i));
        back.DrawLine(0, i % 6, 7, i % 6);
    }
    // The last colour drawn on a row wins: 19999 % 6 is 1 and 19998 % 6 is 0, so rows 1 and 0 hold
    // the final two colours.
    EXPECT_EQ(back.PixelRgb(3, 19999 % 6), 19999u);
    EXPECT_EQ(back.PixelRgb(3, 19998 % 6), 19998u);
}
