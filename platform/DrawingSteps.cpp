// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "platform/DrawingSteps.h"

#include "platform/TextMasks.h"

#include <algorithm>

namespace platform {

// Replays recorded drawing steps and works out which pixels two lists of them would draw
// differently. Replaying sets the clip and pen for each step and afterwards opens the clip to the
// whole surface. The comparison drops equal steps at both ends, lines up what is left, and turns
// each step without an equal partner into the rectangle it can touch. The picture size and the
// output list are held in members only so that the helpers can reach them during a comparison.
void CarryOut(const DrawingStep& step, Surface& on, const Rect& clip) {
    on.SetClip(clip);
    on.SetPen(step.pen);
    switch (step.kind) {
    case DrawingStep::Copy:
        on.StretchCopy(step.dst, *step.src, step.srcRect, step.keyed);
        break;
    case DrawingStep::Text:
        on.DrawText(step.x1, step.y1, step.text);
        break;
    case DrawingStep::Box:
        on.DrawBox(step.x1, step.y1, step.x2, step.y2);
        break;
    case DrawingStep::Line:
        on.DrawLine(step.x1, step.y1, step.x2, step.y2);
        break;
    }
    on.SetClip(on.Whole());
}

Rect Footprint(const DrawingStep& step, int w, int h) {
    switch (step.kind) {
    case DrawingStep::Copy:
        // A copy that does not lie wholly inside both its target and its source counts as drawing
        // nothing.
        if (!Inside(step.dst, w, h) || !Inside(step.srcRect, step.src->Width(), step.src->Height()))
            return {};
        return step.dst;
    case DrawingStep::Text: {
        const TextMask& m = MaskFor(step.pen.fontFamily, step.pen.fontSize, step.text);
        int64_t left = m.left, top = m.top, right = m.right, bottom = m.bottom;
        // Text that is not transparent also covers a box from its origin, advance wide and height
        // high, so the footprint must hold both the box and the glyphs.
        if (!step.pen.transparentText && m.advance > 0 && m.height > 0) {
            left = std::min<int64_t>(left, 0);
            top = std::min<int64_t>(top, 0);
            right = std::max<int64_t>(right, m.advance);
            bottom = std::max<int64_t>(bottom, m.height);
        }
        if (right <= left || bottom <= top) return {};
        return ClampedRect(step.x1 + left, step.y1 + top, step.x1 + right, step.y1 + bottom, w, h);
    }
    case DrawingStep::Box:
        if (step.x2 <= step.x1 || step.y2 <= step.y1) return {};
        return ClampedRect(step.x1, step.y1, step.x2, step.y2, w, h);
    case DrawingStep::Line:
        // Both ends of a line are drawn, while right and bottom edges are exclusive, hence the 1
        // added: (2, 5) to (2, 9) gives 2, 5, 3, 10. The sum is made in 64 bits so that it cannot
        // overflow.
        return ClampedRect(std::min(step.x1, step.x2), std::min(step.y1, step.y2),
                           int64_t{std::max(step.x1, step.x2)} + 1,
                           int64_t{std::max(step.y1, step.y2)} + 1, w, h);
    }
    return {};
}

void StepComparison::Compare(const DrawingStep* was, size_t n, const DrawingStep* now, size_t m,
                             int width, int height, std::vector<Rect>& changed) {
    width_ = width;
    height_ = height;
    changed_ = &changed;
    changed.clear();
    while (n > 0 && m > 0 && *was == *now) {
        ++was, ++now;
        --n, --m;
    }
    while (n > 0 && m > 0 && was[n - 1] == now[m - 1]) --n, --m;
    if (n == m) {
        // With equal counts, steps are paired by position, so a step that changed in place costs
        // only its own pixels.
        for (size_t i = 0; i < n; ++i)
            if (!(was[i] == now[i])) ChangedPair(was[i], now[i]);
    } else if (n * m <= 16384) {
        // The limit bounds the table's size and time. It also keeps the shorter list to 128 steps
        // at most, so the run lengths fit in 16 bits. An empty list comes here too, and the other
        // list is then marked whole.
        Unmatched(was, n, now, m);
    } else {
        // Too many pairs to line up: marking everything may report too much but misses nothing.
        for (size_t i = 0; i < n; ++i) Mark(was[i]);
        for (size_t j = 0; j < m; ++j) Mark(now[j]);
    }
    // The list belongs to the caller and must not be used after this call.
    changed_ = nullptr;
}

void StepComparison::Mark(const DrawingStep& step) {
    const Rect r = Footprint(step, width_, height_);
    if (!r.Empty()) changed_->push_back(r);
}

void StepComparison::ChangedPair(const DrawingStep& was, const DrawingStep& now) {
    // A box that only grew or shrank at its right edge (the time gauge) moves
    // its right outline; the columns between the two edges are what changed.
    if (was.kind == DrawingStep::Box && now.kind == DrawingStep::Box && was.x1 == now.x1 &&
        was.y1 == now.y1 && was.y2 == now.y2 && was.pen.fore == now.pen.fore &&
        was.pen.fill == now.pen.fill && was.x2 > was.x1 && now.x2 > now.x1 && was.y2 > was.y1) {
        // A right edge going from 100 to 90 reports columns 89 to 99, which hold both the new and
        // the old outline.
        const Rect r = ClampedRect(int64_t{std::min(was.x2, now.x2)} - 1, was.y1,
                                   std::max(was.x2, now.x2), was.y2, width_, height_);
        if (!r.Empty()) changed_->push_back(r);
        return;
    }
    Mark(was);
    Mark(now);
}

void StepComparison::Unmatched(const DrawingStep* was, size_t n, const DrawingStep* now, size_t m) {
    // common[i][j]: the longest run in common of was[i..] and now[j..].
    std::vector<uint16_t>& common = common_;
    const size_t width = m + 1;
    // The extra row and column of zeros stand for the ends of the lists, so looking one step ahead
    // stays inside the table.
    common.assign((n + 1) * width, 0);
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            common[i * width + j] =
                was[i] == now[j] ? static_cast<uint16_t>(common[(i + 1) * width + j + 1] + 1)
                                 : std::max(common[(i + 1) * width + j], common[i * width + j + 1]);
    size_t i = 0, j = 0;
    while (i < n && j < m) {
        if (was[i] == now[j] && common[i * width + j] == common[(i + 1) * width + j + 1] + 1) {
            ++i, ++j;
        } else if (common[(i + 1) * width + j] >= common[i * width + j + 1]) {
            // Passes over the step whose loss keeps the longer common run. For old B and new C B
            // D, C is marked, B is matched, and D is left for the last loop.
            Mark(was[i++]);
        } else {
            Mark(now[j++]);
        }
    }
    for (; i < n; ++i) Mark(was[i]);
    for (; j < m; ++j) Mark(now[j]);
}

} // namespace platform
