// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The catalog of the made-up language en_XA: a Qt Linguist source that
// lupdate collected from the code, with every entry translated by
// PseudoText, so that the game can be run in it to see what does not fit.

#include <QByteArray>

namespace assets {

// The .ts text `source` (lupdate's output, entries unfinished) with every
// entry's translation the pseudo form of its source text, every plural
// form too, and the catalog's language en_XA. Empty when `source` is no
// readable catalog.
QByteArray PseudoCatalog(const QByteArray& source);

} // namespace assets
