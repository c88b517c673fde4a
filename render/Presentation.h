// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The picture frames are composed in, presented by the parts that changed.
//
// Drawing on it lists the steps (platform/DrawingSteps.h) and carries them
// out only when the picture is read. A list that begins by covering the whole
// picture with an opaque copy does not depend on what was there before; when
// such a list follows another one that was presented on the same target (and
// the target has not changed since), the two lists are compared step by step
// and only the parts that differing steps draw on, in small tiles, are
// composed and presented; an exact repeat composes nothing.
#pragma once

#include "platform/DrawingSteps.h"
#include "platform/Surface.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The changed part of a frame as marks on a grid of small square tiles,
// turned into a few rectangles that do not overlap: the runs of marked tiles
// of each tile row, a run joined with the one below it when both span the
// same columns.
class ChangedTiles {
  public:
    static constexpr int Size = 8;

    void Reset(int width, int height);
    void Mark(const platform::Rect& r);
    void ToRects(std::vector<platform::Rect>& out);

  private:
    size_t Extend(std::vector<platform::Rect>& out, int start, int end, int ty);

    int width_ = 0, height_ = 0, cols_ = 0, rows_ = 0;
    std::vector<uint8_t> marks_;
    std::vector<size_t> open_, next_; // rectangles ending at the row above, and at this row
};

class ListedPicture {
  public:
    // An empty (black) picture of the given size.
    ListedPicture(int width, int height);
    ListedPicture(const ListedPicture&) = delete;
    ListedPicture& operator=(const ListedPicture&) = delete;

    int Width() const { return pixels_.Width(); }
    int Height() const { return pixels_.Height(); }

    // Drawing as on a platform::Surface, listed.
    void StretchCopy(const platform::Rect& dst, const platform::Surface& src,
                     const platform::Rect& srcRect, bool keyed);
    void CopyAt(int32_t x, int32_t y, const platform::Surface& src, const platform::Rect& srcRect,
                bool keyed);
    void SetFontTransparency(bool transparent) { pen_.transparentText = transparent; }
    void SetForeColor(uint32_t rgb) { pen_.fore = rgb & 0xffffffu; }
    void SetFillColor(uint32_t rgb) { pen_.fill = rgb & 0xffffffu; }
    void SetFont(const std::string& family, double pointSize);
    void DrawText(int32_t x, int32_t y, const std::string& text);
    void DrawBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    // The pixels with everything listed carried out.
    const QImage& Image() const;
    uint32_t PixelRgb(int x, int y) const;

    // For the picture that is itself shown: composes the parts whose listed
    // steps changed since the last call, in place, and returns them (all of
    // it the first time, none when nothing changed).
    const std::vector<platform::Rect>& ComposeChanges();
    // Makes target (of the same size) equal to this picture by copying only
    // the parts that changed since the last presentation on it; returns those
    // rectangles (they do not overlap), none when nothing changed.
    const std::vector<platform::Rect>& PresentOn(platform::Surface& target);

    // The pixels as last composed, without carrying out what is listed since:
    // what a window showing this picture shows between two frames.
    const QImage& Pixels() const { return pixels_.Image(); }

    // Carries out the whole list last presented onto target, without
    // clipping: the frame composed in full, to check the parts.
    void DrawLastPresentedOn(platform::Surface& target) const;

  private:
    platform::DrawingStep& Record();
    // Lists a box or a line from (x1, y1) to (x2, y2) in the pen's colour.
    platform::DrawingStep& RecordShape(platform::DrawingStep::Kind kind, int32_t x1, int32_t y1,
                                       int32_t x2, int32_t y2);
    void Flush() const;
    bool ComposeChangedParts(const platform::Surface& target);
    void MarkShown(const platform::Surface& target);

    // The pixels are a cache of the list: reading carries out what is listed.
    mutable platform::Surface pixels_;
    platform::PenState pen_;
    // steps_[0, count_) is the current list, of which steps_[0, done_) has
    // been carried out; shown_[0, shownCount_) is the list last presented on
    // shownTo_ (at its version shownAt_).
    std::vector<platform::DrawingStep> steps_, shown_;
    size_t count_ = 0, shownCount_ = 0;
    mutable size_t done_ = 0;
    bool coversFirst_ = false, shownCoversFirst_ = false;
    const platform::Surface* shownTo_ = nullptr;
    uint64_t shownAt_ = 0;
    platform::StepComparison comparison_;
    std::vector<platform::Rect> changedSteps_;
    ChangedTiles tiles_;
    std::vector<platform::Rect> parts_; // what the last presentation changed
};
