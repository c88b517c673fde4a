// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The fonts the generator draws its words with.

#include <QFont>
#include <QFontInfo>
#include <stdexcept>
#include <string>

namespace assets {

// The font of the family named, as it is installed. The pictures are made
// from this font's outlines only: where it is missing Qt would quietly draw
// with whatever the machine has instead, so that is an error naming it.
inline QFont InstalledFont(const QString& family) {
    QFont font(family);
    const QString found = QFontInfo(font).family();
    if (found != family)
        throw std::runtime_error("the font \"" + family.toStdString() +
                                 "\" is not installed (Qt would draw with \"" +
                                 found.toStdString() + "\" instead)");
    return font;
}

} // namespace assets
