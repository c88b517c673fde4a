// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The pictures of the side windows: the start window's artwork and its two
// buttons, the how-to-play picture, the about logo and the window icon.

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace assets {

// Where one text of a picture went, in the picture's pixels: the area it
// was given, the box its ink covers, and whether it fitted there at a size
// no smaller than the smallest its picture allows (it is drawn at that
// smallest size when it does not).
struct PlacedText {
    QString text;
    QRectF area, ink;
    bool fits = true;
};

// The words a picture is drawn with, and what the drawing tells of them.
struct Wording {
    // The text for each English original: English itself, a catalog's or
    // the pseudo-language's.
    std::function<QString(const char* english)> text = [](const char* english) {
        return QString::fromUtf8(english);
    };
    QString fontFamily = QStringLiteral("Liberation Sans");
    bool drawText = true;                      // false: the picture without its words
    std::vector<PlacedText>* placed = nullptr; // where each text went, when given
};

// The font family the pictures of a language are drawn in: one that has
// its letters, in the forms its readers know (Japanese and Chinese each
// need their own).
QString PictureFontFamily(const std::string& language);

// The start window's buttons, which show their whole picture.
inline constexpr QSize LearnButtonSize(121, 25);
inline constexpr QSize StartButtonSize(89, 25);
// Their captions, as the catalogs hold them (context "Pictures").
extern const char* const LearnToPlayCaption;
extern const char* const StartCaption;

QImage MakeWelcome(int scale = 1, const Wording& words = {}); // 512 x 300
QImage MakeButton(const char* caption, QSize size, int scale = 1, const Wording& words = {});
QImage MakeLearn(int scale = 1, const Wording& words = {}); // 512 x 512
QImage MakeAboutLogo(int scale = 1);                        // 128 x 128
QImage MakeIcon(int size); // size x size, transparent ground; one file per size

} // namespace assets
