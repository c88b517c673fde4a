// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// A kept game's file: written and read back whole; every spoiled file (cut
// short, a bit flipped, another version, impossible values, not a regular
// file, a link, far too large) is refused, set aside under a name that says
// so, and nothing else in the folder changes.
#include "core/GameState.h"
#include "core/KeptGame.h"
#include "scores/KeptGameFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <array>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A Normal game at level 3 on a board with one move (the two 0s of the top
// row and the 0 beside the 1).
KeptGame PossibleGame() {
    // The valid game that the tests below spoil one thing at a time. It must itself be accepted,
    // or their refusals would prove nothing.
    KeptGame k;
    k.mode = ModeNormal;
    // Written as rows for reading, but stored column first as kinds[x][y]. Swapping (2, 0) with
    // the 0 below it at (2, 1) completes three 0s in the top row.
    const char* rows[8] = {"00130123", "23012301", "01230123", "23012301",
                           "01230123", "23012301", "01230123", "23012301"};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            k.kinds[x][y] = static_cast<int16_t>(rows[y][x] - '0');
            // Numbers the records 63 down to 0, each used once: (0, 0) gets 63 and (7, 7) gets 0.
            // A repeated record is refused.
            k.gems[x][y] = static_cast<int16_t>(63 - (8 * y + x));
        }
    k.score = 4250;
    k.level = 3;
    k.matchesMade = 7;
    // 31.4 has no exact binary form, so it shows whether the text carries enough digits to restore
    // the same float.
    k.clock = 31.4f;
    k.clockMax = 50;
    k.clockRunning = true;
    k.timeBonus = 3;
    k.sinceClockStep = 0.04;
    // Exactly at the limit, which must still be accepted.
    k.sinceBeep = KeptAgeLimit;
    // The seed needs 57 bits, more than a double holds exactly, so a reader that went through
    // floating point would change it.
    k.gameStream = {0x123456789abcdefULL, 1234};
    k.cosmeticStream = {42, 99};
    return k;
}

// CRC-32 (the polynomial of zip and PNG), to give a hand-made text the
// checksum a reader accepts.
std::string WithChecksum(const std::string& body) {
    // The usual reflected form: start with all ones, shift out the low bit first, and invert at
    // the end, which the line below does while printing.
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : body) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    char line[32];
    std::snprintf(line, sizeof line, "check %08x\n", crc ^ 0xFFFFFFFFu);
    return body + line;
}

// Cuts at the last "check ", so the body can be altered and given a new checksum.
std::string BodyOf(const std::string& text) {
    return text.substr(0, text.rfind("check "));
}

// Replaces the first occurrence only. If the wanted text is absent, replace throws
// std::out_of_range, so a case can't silently test an unaltered file.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// Every entry of the folder with its kind and content (or link target).
std::map<std::string, std::string> Listing(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& e : fs::directory_iterator(folder)) {
        const fs::path p = e.path();
        // Links are tested first, because is_regular_file follows them and would list a link to a
        // file as a file. Regular files are noted by size, and nothing is opened, so a FIFO can't
        // block the listing.
        std::string what = e.is_symlink()        ? "link " + fs::read_symlink(p).string()
                           : e.is_regular_file() ? "file " + std::to_string(fs::file_size(p))
                                                 : "other";
        // The map sorts by name, so two listings compare equal whatever order the folder returns.
        entries[p.filename().string()] = what;
    }
    return entries;
}

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(KeptGameText, ReadsBackWhatItWrote) {
    const KeptGame k = PossibleGame();
    std::string problem;
    const auto back = ReadKeptGame(KeptGameText(k), &problem);
    ASSERT_TRUE(back) << problem;
    // Comparing texts covers every written field at once, but would miss one that the text leaves
    // out or rounds; hence the direct checks of seed and clock.
    EXPECT_EQ(KeptGameText(*back), KeptGameText(k));
    EXPECT_EQ(back->gameStream.seed, k.gameStream.seed);
    EXPECT_EQ(back->clock, k.clock);
    EXPECT_LT(KeptGameText(k).size(), 1024u);
}

TEST(KeptGameText, RefusesEveryCutAndEveryFlippedBit) {
    const std::string text = KeptGameText(PossibleGame());
    std::string problem;
    // Runs from the empty text up to the one that lacks only its last character.
    for (size_t n = 0; n < text.size(); ++n)
        EXPECT_FALSE(ReadKeptGame(text.substr(0, n), &problem)) << "cut at " << n;
    for (size_t bit = 0; bit < 8 * text.size(); ++bit) {
        std::string spoiled = text;
        // Bit 13, for example, is bit 5 of byte 1. That flip in a letter of the checksum would
        // merely change its case, and must be refused too.
        spoiled[bit / 8] = static_cast<char>(spoiled[bit / 8] ^ (1 << (bit % 8)));
        EXPECT_FALSE(ReadKeptGame(spoiled, &problem)) << "bit " << bit;
    }
}

// Texts with a right checksum that no game of this version could have left.
TEST(KeptGameText, RefusesImpossibleGamesWithARightChecksum) {
    const std::string good = BodyOf(KeptGameText(PossibleGame()));
    // KeptGameText adds a matching checksum to the spoiled copy, so a refusal can only come from
    // the check of the values.
    auto game = [](const std::function<void(KeptGame&)>& spoil) {
        KeptGame k = PossibleGame();
        spoil(k);
        return KeptGameText(k);
    };
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"a future version", WithChecksum(Replaced(good, "version 1", "version 2"))},
        {"a line more", WithChecksum(good + "extra 1\n")},
        {"a number written otherwise", WithChecksum(Replaced(good, "level 3", "level 03"))},
        {"a kind outside the level's", game([](KeptGame& k) { k.kinds[7][7] = 4; })},
        {"a negative kind", game([](KeptGame& k) { k.kinds[7][7] = -1; })},
        {"a gem record twice", game([](KeptGame& k) { k.gems[0][0] = k.gems[1][0]; })},
        {"a run at rest", game([](KeptGame& k) { k.kinds[2][0] = 0; })},
        {"a board without a move", game([](KeptGame& k) {
             // The top row turns from 00130123 into 01230123, which takes away the pair of 0s that
             // the only move relied on.
             for (int16_t x = 0; x < 4; ++x) k.kinds[x][0] = x; // the background's own row
         })},
        {"a negative clock", game([](KeptGame& k) { k.clock = -3; })},
        {"a clock not a number", game([](KeptGame& k) { k.clock = std::nanf(""); })},
        {"a stopped clock in Normal", game([](KeptGame& k) { k.clockRunning = false; })},
        {"a level below 1", game([](KeptGame& k) { k.level = 0; })},
        {"Marathon off its level", game([](KeptGame& k) {
             k.mode = ModeMarathon;
             k.clockMax = 180;
         })},
        {"an unknown mode", game([](KeptGame& k) { k.mode = 7; })},
        {"a level already won", game([](KeptGame& k) { k.matchesMade = 21; })},
        {"a negative score", game([](KeptGame& k) { k.score = -10; })},
        {"a score in fractions", game([](KeptGame& k) { k.score = 10.5; })},
        {"a stream drawn too far",
         game([](KeptGame& k) { k.gameStream.drawn = KeptStreamLimit + 1; })},
        {"a time stamp in the future", game([](KeptGame& k) { k.sinceClockStep = -1; })},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_FALSE(ReadKeptGame(c.text, &problem)) << c.what;
        // A refusal must also give its reason.
        EXPECT_FALSE(problem.empty()) << c.what;
    }
}

TEST(KeptGameFile, KeepsOneGameAModeAndForgetsAFinishedOne) {
    TempFolder folder;
    KeptGame normal = PossibleGame();
    KeptGame relaxed = PossibleGame();
    relaxed.mode = ModeRelaxed;
    // A stopped clock is right for this mode, though the same setting is refused in a Normal game.
    relaxed.clockRunning = false;
    std::string error;
    ASSERT_TRUE(keptfile::Keep(folder.Str(), normal, &error)) << error;
    ASSERT_TRUE(keptfile::Keep(folder.Str(), relaxed, &error)) << error;
    // Keeping a second Normal game replaces the first and must leave the relaxed one alone.
    normal.score = 5000;
    ASSERT_TRUE(keptfile::Keep(folder.Str(), normal, &error)) << error;
    const keptfile::Loaded back = keptfile::Load(folder.Str(), ModeNormal);
    ASSERT_TRUE(back.game) << back.refused;
    EXPECT_EQ(back.game->score, 5000);
    EXPECT_TRUE(keptfile::Load(folder.Str(), ModeRelaxed).game);
    EXPECT_FALSE(keptfile::Load(folder.Str(), ModeFrantic).game);
    // Having no kept game is no refusal: both the game and the message are empty.
    EXPECT_TRUE(keptfile::Load(folder.Str(), ModeFrantic).refused.empty());

    ASSERT_TRUE(keptfile::Forget(folder.Str(), ModeNormal, &error)) << error;
    EXPECT_FALSE(keptfile::Load(folder.Str(), ModeNormal).game);
    EXPECT_TRUE(keptfile::Load(folder.Str(), ModeRelaxed).game);
    // The lock file the score store uses, and the relaxed game: nothing else.
    const auto entries = Listing(folder.Path());
    EXPECT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries.count("kept-relaxed.game"));
}

TEST(KeptGameFile, NeverWritesThroughALink) {
    TempFolder folder;
    const fs::path target = folder.Path() / "elsewhere";
    Write(target, "mine");
    // The link stands at the very name Keep would write to. Keep must report failure, and the file
    // behind the link must keep its bytes.
    fs::create_symlink(target, folder.Path() / keptfile::FileName(ModeNormal));
    std::string error;
    EXPECT_FALSE(keptfile::Keep(folder.Str(), PossibleGame(), &error));
    EXPECT_EQ(ReadBytes(target.string()), "mine");
}

// Each spoiled file is refused and set aside; the game then starts afresh
// (no kept game), and the folder holds the same entries but for the one
// renamed.
TEST(KeptGameFile, RefusesEverySpoiledFileAndSetsItAside) {
    const std::string good = KeptGameText(PossibleGame());
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"cut short", [&](const fs::path& p) { Write(p, good.substr(0, good.size() / 2)); }},
        {"empty", [&](const fs::path& p) { Write(p, ""); }},
        {"a bit flipped",
         [&](const fs::path& p) { Write(p, Replaced(good, "score 4250", "score 4251")); }},
        {"a future version",
         [&](const fs::path& p) {
             // The checksum is made to match, so only the version can be the cause of the refusal.
             Write(p, WithChecksum(Replaced(BodyOf(good), "version 1", "version 2")));
         }},
        {"a game of another mode",
         [&](const fs::path& p) {
             KeptGame k = PossibleGame();
             k.mode = ModeFrantic;
             // The base game's 31.4 would exceed this smaller maximum. With 5 of 10 the clock
             // fits, leaving the mode as what does not belong under this file name.
             k.clockMax = 10;
             k.clock = 5;
             Write(p, KeptGameText(k));
         }},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"a link to a good file",
         [&](const fs::path& p) {
             // The target has to survive: only the link may be renamed, so this extra entry must
             // appear unchanged in the listing afterwards.
             Write(p.parent_path() / "good-elsewhere", good);
             fs::create_symlink(p.parent_path() / "good-elsewhere", p);
         }},
        {"a dangling link", [](const fs::path& p) { fs::create_symlink("/nowhere/at/all", p); }},
        {"100 MB",
         [&](const fs::path& p) {
             Write(p, good);
             // The file begins with a good text and is then extended with zero bytes to
             // 104,857,600.
             fs::resize_file(p, 100u << 20);
         }},
        {"unreadable",
         [&](const fs::path& p) {
             Write(p, good);
             // Reading is denied, yet the file can still be set aside, since renaming depends on
             // the folder's permissions.
             fs::permissions(p, fs::perms::none);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.what) == "unreadable" && geteuid() == 0) continue; // root reads it
        TempFolder folder;
        Write(folder.Path() / "kept-relaxed.game", "another mode's file");
        // The first name for a refused file is already taken, so the new one must become refused-2
        // and not overwrite the older file.
        Write(folder.Path() / "kept-normal.game.refused", "set aside before");
        const fs::path path = folder.Path() / keptfile::FileName(ModeNormal);
        c.make(path);
        // Taken after the spoiled file is made, so it includes whatever else that case put into
        // the folder.
        auto before = Listing(folder.Path());

        const keptfile::Loaded loaded = keptfile::Load(folder.Str(), ModeNormal);
        EXPECT_FALSE(loaded.game);
        EXPECT_NE(loaded.refused.find("kept-normal.game.refused-2"), std::string::npos)
            << loaded.refused;
        auto after = Listing(folder.Path());
        EXPECT_EQ(after.count("kept-normal.game"), 0u);
        // The one entry renamed; everything else as it was.
        before["kept-normal.game.refused-2"] = before["kept-normal.game"];
        before.erase("kept-normal.game");
        // The renamed entry must keep its kind and its size or link target, so setting aside
        // neither rewrites the file nor follows the link.
        EXPECT_EQ(after, before);
        // Told once: the next start finds nothing to refuse.
        EXPECT_TRUE(keptfile::Load(folder.Str(), ModeNormal).refused.empty());
    }
}

} // namespace
