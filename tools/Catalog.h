// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The translations of one language as its Qt Linguist catalog (.ts) holds
// them, read straight from the catalog's XML, so the pictures are drawn
// from the same words as the program's texts without waiting for the
// catalogs to be compiled.

#include <QString>
#include <map>
#include <string>
#include <utility>

namespace assets {

class Catalog {
  public:
    // The catalog at `path`. A file that is not there gives an empty catalog
    // (every text stays English); one that is there but cannot be read as a
    // catalog throws std::runtime_error naming it and where it went wrong.
    static Catalog Read(const std::string& path);

    // The finished translation of `source` in `context`; the English text
    // itself where the catalog has none, or only an unfinished or obsolete one.
    QString Text(const char* context, const char* source) const;

  private:
    std::map<std::pair<QString, QString>, QString> finished_;
};

} // namespace assets
