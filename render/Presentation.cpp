// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "render/Presentation.h"

#include <algorithm>
#include <stdexcept>

using platform::DrawingStep;
using platform::Rect;
using platform::Surface;

void ChangedTiles::Reset(int width, int height) {
    width_ = width;
    height_ = height;
    cols_ = (width + Size - 1) / Size;
    rows_ = (height + Size - 1) / Size;
    marks_.assign(static_cast<size_t>(cols_) * static_cast<size_t>(rows_), 0);
}

void ChangedTiles::Mark(const Rect& r) {
    if (r.Empty()) return;
    for (int ty = r.Top / Size; ty <= (r.Bottom - 1) / Size; ++ty)
        std::fill_n(marks_.begin() + ty * cols_ + r.Left / Size,
                    (r.Right - 1) / Size - r.Left / Size + 1, 1);
}

void ChangedTiles::ToRects(std::vector<Rect>& out) {
    out.clear();
    open_.clear();
    for (int ty = 0; ty < rows_; ++ty) {
        next_.clear();
        const uint8_t* row = marks_.data() + ty * cols_;
        for (int tx = 0; tx < cols_;) {
            if (!row[tx]) {
                ++tx;
                continue;
            }
            const int start = tx;
            while (tx < cols_ && row[tx]) ++tx;
            next_.push_back(Extend(out, start, tx, ty));
        }
        std::swap(open_, next_);
    }
}

// The rectangle for the run of tiles [start, end) in tile row ty: the one
// ending just above with the same columns, made a row taller, or a new one.
size_t ChangedTiles::Extend(std::vector<Rect>& out, int start, int end, int ty) {
    const int32_t left = start * Size, right = std::min(end * Size, width_);
    const int32_t bottom = std::min((ty + 1) * Size, height_);
    for (size_t i : open_) {
        if (out[i].Left == left && out[i].Right == right) {
            out[i].Bottom = bottom;
            return i;
        }
    }
    out.push_back({left, ty * Size, right, bottom});
    return out.size() - 1;
}

ListedPicture::ListedPicture(int width, int height) : pixels_(width, height) {}

DrawingStep& ListedPicture::Record() {
    // A picture drawn on again and again without being read (or covered)
    // would list without end: past a frame's worth, carry the list out and
    // start a new one, which then cannot be compared with the shown one.
    constexpr size_t MaxListed = 4096;
    if (count_ >= MaxListed) {
        Flush();
        count_ = done_ = 0;
        coversFirst_ = false;
    }
    if (count_ == steps_.size()) steps_.emplace_back();
    DrawingStep& step = steps_[count_++];
    // Reset in place: the strings keep their capacity, so listing does not
    // allocate once the list has grown to a frame's length. A step holds
    // only the state it draws with, so that two equal steps compare equal.
    step.dst = step.srcRect = Rect{};
    step.src = nullptr;
    step.srcVersion = 0;
    step.keyed = false;
    step.x1 = step.y1 = step.x2 = step.y2 = 0;
    step.pen.transparentText = true;
    step.pen.fore = step.pen.fill = 0;
    step.pen.fontSize = 0;
    step.pen.fontFamily.clear();
    step.text.clear();
    return step;
}

void ListedPicture::StretchCopy(const Rect& dst, const Surface& src, const Rect& srcRect,
                                bool keyed) {
    const bool coversAll = dst == pixels_.Whole() &&
                           platform::Inside(srcRect, src.Width(), src.Height()) &&
                           !(keyed && src.HasColorKey());
    if (coversAll) {
        // What was listed before is wholly painted over.
        count_ = done_ = 0;
        coversFirst_ = true;
    }
    DrawingStep& step = Record();
    step.kind = DrawingStep::Copy;
    step.dst = dst;
    step.src = &src;
    step.srcVersion = src.Version();
    step.srcRect = srcRect;
    step.keyed = keyed;
}

void ListedPicture::CopyAt(int32_t x, int32_t y, const Surface& src, const Rect& srcRect,
                           bool keyed) {
    StretchCopy({x, y, x + srcRect.Width(), y + srcRect.Height()}, src, srcRect, keyed);
}

void ListedPicture::SetFont(const std::string& family, double pointSize) {
    pen_.fontFamily = family;
    pen_.fontSize = pointSize;
}

void ListedPicture::DrawText(int32_t x, int32_t y, const std::string& text) {
    DrawingStep& step = Record();
    step.kind = DrawingStep::Text;
    step.x1 = x;
    step.y1 = y;
    step.pen.fore = pen_.fore;
    step.pen.fill = pen_.fill;
    step.pen.transparentText = pen_.transparentText;
    step.pen.fontFamily.assign(pen_.fontFamily);
    step.pen.fontSize = pen_.fontSize;
    step.text.assign(text);
}

DrawingStep& ListedPicture::RecordShape(DrawingStep::Kind kind, int32_t x1, int32_t y1, int32_t x2,
                                        int32_t y2) {
    DrawingStep& step = Record();
    step.kind = kind;
    step.x1 = x1;
    step.y1 = y1;
    step.x2 = x2;
    step.y2 = y2;
    step.pen.fore = pen_.fore;
    return step;
}

void ListedPicture::DrawBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // A box is filled as well as outlined; a line keeps only the outline
    // colour, so that two lines that differ only in the fill compare equal.
    RecordShape(DrawingStep::Box, x1, y1, x2, y2).pen.fill = pen_.fill;
}

void ListedPicture::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    RecordShape(DrawingStep::Line, x1, y1, x2, y2);
}

void ListedPicture::Flush() const {
    const Rect whole = pixels_.Whole();
    while (done_ < count_) CarryOut(steps_[done_++], pixels_, whole);
}

const QImage& ListedPicture::Image() const {
    Flush();
    return pixels_.Image();
}

uint32_t ListedPicture::PixelRgb(int x, int y) const {
    Flush();
    return pixels_.PixelRgb(x, y);
}

const std::vector<Rect>& ListedPicture::ComposeChanges() {
    if (ComposeChangedParts(pixels_)) MarkShown(pixels_);
    return parts_;
}

const std::vector<Rect>& ListedPicture::PresentOn(Surface& target) {
    if (target.Width() != Width() || target.Height() != Height())
        throw std::runtime_error("Cannot present a picture of another size");
    if (!ComposeChangedParts(target)) return parts_;
    for (const Rect& r : parts_) target.StretchCopy(r, pixels_, r, false);
    MarkShown(target);
    return parts_;
}

bool ListedPicture::ComposeChangedParts(const Surface& target) {
    parts_.clear();
    const bool targetUnchanged = shownTo_ == &target && shownAt_ == target.Version();
    // Nothing drawn since the last time, into an unchanged target.
    if (count_ == 0 && targetUnchanged) return false;
    // Two lists that each begin by covering the whole picture differ only
    // where their differing steps draw; anything else needs the whole picture.
    if (coversFirst_ && shownCoversFirst_ && targetUnchanged) {
        comparison_.Compare(shown_.data(), shownCount_, steps_.data(), count_, Width(), Height(),
                            changedSteps_);
        tiles_.Reset(Width(), Height());
        for (const Rect& r : changedSteps_) tiles_.Mark(r);
        tiles_.ToRects(parts_);
        if (done_ > 0) {
            // Read part way: the list is being carried out in full anyway.
            Flush();
        } else {
            for (const Rect& part : parts_)
                for (size_t i = 0; i < count_; ++i) CarryOut(steps_[i], pixels_, part);
            done_ = count_;
        }
    } else {
        Flush();
        parts_.assign(1, pixels_.Whole());
    }
    return true;
}

void ListedPicture::MarkShown(const Surface& target) {
    std::swap(steps_, shown_);
    shownCount_ = count_;
    shownCoversFirst_ = coversFirst_;
    count_ = done_ = 0;
    coversFirst_ = false;
    shownTo_ = &target;
    shownAt_ = target.Version();
}

void ListedPicture::DrawLastPresentedOn(Surface& target) const {
    for (size_t i = 0; i < shownCount_; ++i) CarryOut(shown_[i], target, target.Whole());
}
