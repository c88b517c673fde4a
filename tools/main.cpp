// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// gen_assets <program folder> [contact sheet file]
// Draws and synthesises every picture, sound and music track of the game
// into the images/, sounds/ and music/ folders of the program folder.

#include "tools/AssetSet.h"

#include <QGuiApplication>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <program folder> [contact sheet file]\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    try {
        assets::WriteAssetSet(argv[1], argc == 3 ? argv[2] : "");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
