// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A made-up language for checking that every text fits: each English text
// comes out 40 % longer, its letters carrying marks above and below, so a
// window or picture that clips a long translation, or cuts the tops or the
// bottoms of accented letters, shows it in English-reading eyes.

#include <QString>

namespace assets {

// The language's name where Qt reads one (catalog suffix, LANGUAGE).
inline constexpr const char* PseudoLanguageName = "en_XA";

// The pseudo translation of one text. Place markers (%1, %L2, %n), access
// keys (&F), line breaks and the spaces at either end are kept as they are,
// so the text behaves as the English one does; every line of it grows by
// 40 % of its own length (rounded up) before its trailing spaces.
QString PseudoText(const QString& english);

} // namespace assets
