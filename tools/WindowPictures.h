// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The pictures of the side windows: the start window's artwork and its two
// buttons, the how-to-play picture, the about logo and the window icon.

#include <QImage>
#include <QString>

namespace assets {

QImage MakeWelcome(int scale = 1);                        // 512 x 300
QImage MakeButton(const QString& caption, int scale = 1); // 120 x 30
QImage MakeLearn(int scale = 1);                          // 512 x 512
QImage MakeAboutLogo(int scale = 1);                      // 128 x 128
QImage MakeIcon(int size); // size x size, transparent ground; one file per size

} // namespace assets
