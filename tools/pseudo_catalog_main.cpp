// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// pseudo_catalog <collected .ts> <en_XA .ts>
// Writes the catalog of the made-up language en_XA from the English texts
// lupdate collected (tools/PseudoCatalog.h).

#include "tools/PseudoCatalog.h"

#include <QByteArray>
#include <cstdio>
#include <string>

namespace {

// Turns one translation file into another in memory: the source is read whole, converted by
// assets::PseudoCatalog and written in one go. Each step must succeed before the next starts, so
// an unreadable or empty source leaves an existing output file as it was.
bool ReadAll(const char* path, QByteArray& bytes) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    char buffer[65536];
    size_t n;
    // fread returns 0 at the end of the file and on an error alike; ferror below tells the two
    // apart.
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.append(buffer, static_cast<qsizetype>(n));
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

bool WriteAll(const char* path, const QByteArray& bytes) {
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, static_cast<size_t>(bytes.size()), f) ==
                    static_cast<size_t>(bytes.size());
    // Buffered bytes may reach the disk only at fclose, so its result counts too. It comes first
    // in the condition so that a short write still closes the file.
    return std::fclose(f) == 0 && ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <collected .ts> <en_XA .ts>\n", argv[0]);
        return 2;
    }
    QByteArray source;
    if (!ReadAll(argv[1], source)) {
        std::fprintf(stderr, "pseudo_catalog: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray catalog = assets::PseudoCatalog(source);
    if (catalog.isEmpty()) {
        std::fprintf(stderr, "pseudo_catalog: %s is no catalog with entries\n", argv[1]);
        return 1;
    }
    if (!WriteAll(argv[2], catalog)) {
        std::fprintf(stderr, "pseudo_catalog: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
