// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// gen_assets <program folder> <catalog folder> [contact sheet file]
// Draws and synthesises every picture, sound and music track of the game
// into the images/, sounds/ and music/ folders of the program folder; the
// pictures with words once more in each language, in the words of the
// catalogs (sparkfall_<language>.ts) of the catalog folder.

#include "tools/AssetSet.h"

#include <QGuiApplication>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s <program folder> <catalog folder> [contact sheet file]\n",
                     argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    try {
        assets::WriteAssetSet(argv[1], argv[2], argc == 4 ? argv[3] : "");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
