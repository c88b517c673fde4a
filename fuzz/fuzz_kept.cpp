// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Fuzzes the reading of a kept game: the input's first byte picks the mode
// whose file it becomes and whether the harness first gives its last line
// the right checksum (without that, nearly every input stops at the
// checksum); the rest is the file, read through the game's own loading,
// then gone on with when it was accepted. Besides crashes and sanitizer
// reports, a finding is any broken rule of the loading: an accepted file must
// be exactly the text the game writes for the game read from it, going on
// with it must leave a board at rest without a run and with a move, and a
// refused file must have been set aside as "<name>.refused" with nothing else
// in the folder.
#include "core/BoardSetup.h"
#include "core/GameState.h"
#include "core/KeptGame.h"
#include "fuzz/FuzzSupport.h"
#include "platform/SystemServices.h"
#include "scores/KeptGameFile.h"

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <set>
#include <string>

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "broken kept game rule: %s\n", what);
    std::abort();
}

uint32_t Crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

// The text with its last line replaced by the checksum line it needs.
std::string WithChecksum(const std::string& text) {
    const size_t check = text.rfind("check ");
    const std::string body = check == std::string::npos ? text : text.substr(0, check);
    char line[32];
    std::snprintf(line, sizeof line, "check %08x\n", Crc32(body));
    return body + line;
}

std::set<std::string> Entries(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..") names.insert(name);
        }
        closedir(dir);
    }
    return names;
}

void CheckBoardAtRest() {
    if (G.GameState == PlayState::DropIn) return; // a next level's new board
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const Gem* g = G.Board[x][y].Record;
            if (!g || g->XCoord != x || g->YCoord != y || g->GemType != G.Board[x][y].GemType)
                Fail("a cell not holding its gem at rest");
        }
    if (!MoveIsPossible()) Fail("a board gone on with that has no move");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static platform::SystemClock clock;
    static platform::SystemRandom game, cosmetic;
    Svc.Clock = &clock;
    Svc.Random = &game;
    Svc.Cosmetic = &cosmetic;
    const int32_t mode = data[0] & 3;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 4) text = WithChecksum(text);

    const std::string& folder = fuzz::ScratchFolder();
    fuzz::EmptyFolder(folder);
    const std::string name = keptfile::FileName(mode);
    fuzz::WriteWholeFile(folder + "/" + name, reinterpret_cast<const uint8_t*>(text.data()),
                         text.size());

    const keptfile::Loaded loaded = keptfile::Load(folder, mode);
    if (loaded.game) {
        if (KeptGameText(*loaded.game) != text) Fail("an accepted file the game would not write");
        if (!loaded.refused.empty()) Fail("an accepted file said to be refused");
        ResetAllVariables();
        GoOnWith(*loaded.game);
        if (G.GameMode != mode) Fail("gone on in another mode");
        CheckBoardAtRest();
        if (Entries(folder) != std::set<std::string>{name}) Fail("the folder changed on reading");
    } else {
        if (loaded.refused.empty()) Fail("a refused file not said");
        if (Entries(folder) != std::set<std::string>{name + ".refused"})
            Fail("a refused file not set aside alone");
    }
    return 0;
}
