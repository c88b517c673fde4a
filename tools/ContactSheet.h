// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A review sheet: every generated picture on one page with its name.

#include <QImage>
#include <string>
#include <vector>

namespace assets {

struct NamedPicture {
    std::string name;
    QImage image;
};

QImage MakeContactSheet(const std::vector<NamedPicture>& pictures);

} // namespace assets

namespace assets {

// A frame of play as the game composes it: the board, gems copied from the
// sheet with black skipped, the target under one gem, and the status band.
QImage MakePlayPreview(const QImage& board, const QImage& gemSheet, const QImage& target);

} // namespace assets

namespace assets {

// The start window as laid out around its artwork: the picture at (8, 8),
// the four option marks and the two picture buttons over its lower edge.
QImage MakeStartWindowPreview(const QImage& welcome, const QImage& learnButton,
                              const QImage& startButton);

} // namespace assets
