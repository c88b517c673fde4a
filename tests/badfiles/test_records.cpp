// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Spoiled score and name files: whatever a file holds, reading the table,
// the game-over check, the entry of a new score and the high score window
// go on without a crash, and a qualifying score is never lost.
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "scores/HighScoreTable.h"
#include "scores/ScoresHooks.h"
#include "tests/badfiles/BadFileSupport.h"
#include "windows/HighScoresWindow.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace {

using namespace badfiles;

std::string Encoded(double score) {
    return EncodeScore(score, "");
}

// A portable program folder whose four tables hold the default entries.
struct RecordsFolder {
    RecordsFolder() {
        TG = GameVars{};
        TG.AppPath = folder.Path().string();
        WriteBytes(TG.AppPath + "/portable", "\n");
        for (int32_t mode = 0; mode <= 3; ++mode)
            for (int r = 1; r <= 10; ++r) {
                WriteBytes(ScoreFilePath(mode, r), Encoded(DefaultHighScore));
                WriteBytes(NameFilePath(mode, r), EncodeNameFile(DefaultHighScoreName));
            }
        ScoresUp.OpenNameEntry = [this] { ++nameWindowOpened; };
    }
    ~RecordsFolder() { ScoresUp.OpenNameEntry = nullptr; }

    // The game over of a Normal game with this score, and the name typed.
    void EnterScore(double score, const std::string& name) {
        TG.GameMode = ModeNormal;
        TG.Score = score;
        CheckHighScore();
        if (TG.HighScoreRank == NoHighScoreRank) return;
        for (const std::string& text : InsertHighScore(name))
            messages.shown.push_back({"Glintwick", text});
    }

    TempFolder folder;
    MessageLog messages;
    int nameWindowOpened = 0;
};

bool SameBits(double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// ---- score files ----------------------------------------------------------------

struct ScoreCase {
    const char* name;
    std::string bytes; // what score file 1 holds
    double reads;      // the score it reads as
    int16_t rankOf500; // where a new 500 enters
};
void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr double Inf = std::numeric_limits<double>::infinity();

const ScoreCase ScoreCases[] = {
    {"Empty", "", 0, 1},
    {"ThreeBytes", std::string("\x01\x02\x03", 3), std::bit_cast<double>(uint64_t{0x030201}), 1},
    {"SevenBytesOf900", Encoded(900).substr(0, 7),
     std::bit_cast<double>(uint64_t{0x008C200000000000}), 1},
    {"LongerThanEight", Encoded(900) + "trailing bytes", 900, 2},
    {"NaN", Encoded(std::numeric_limits<double>::quiet_NaN()),
     std::numeric_limits<double>::quiet_NaN(), 1},
    {"NegativeNaN", Encoded(-std::numeric_limits<double>::quiet_NaN()),
     -std::numeric_limits<double>::quiet_NaN(), 1},
    {"Infinity", Encoded(Inf), Inf, 2},
    {"MinusInfinity", Encoded(-Inf), -Inf, 1},
    {"Negative", Encoded(-5), -5, 1},
    {"Huge", Encoded(1e308), 1e308, 2},
    {"Largest", Encoded(std::numeric_limits<double>::max()), std::numeric_limits<double>::max(), 2},
    {"Denormal", Encoded(std::numeric_limits<double>::denorm_min()),
     std::numeric_limits<double>::denorm_min(), 1},
    {"Fraction", Encoded(499.999), 499.999, 1},
};

class SpoiledScoreFile : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(SpoiledScoreFile, ReadsAsANumberAndANewScoreEntersWhereTheRuleSays) {
    const ScoreCase& c = GetParam();
    RecordsFolder f;
    WriteBytes(ScoreFilePath(ModeNormal, 1), c.bytes);

    ReadScoreTable(ModeNormal);
    const double stored = NormalScores[1];
    if (std::isnan(c.reads)) {
        EXPECT_TRUE(std::isnan(stored)) << stored;
    } else {
        EXPECT_EQ(stored, c.reads);
    }
    EXPECT_FALSE(HighScoreEntryText(1, "x", stored).empty());

    f.EnterScore(500, "Robust");
    ASSERT_EQ(TG.HighScoreRank, c.rankOf500);
    EXPECT_EQ(f.nameWindowOpened, 1);
    EXPECT_TRUE(f.messages.shown.empty());

    // The new entry stands at its rank; what was there moved down one place.
    ReadScoreTable(ModeNormal);
    EXPECT_EQ(NormalScores[c.rankOf500], 500);
    EXPECT_EQ(LoadText(NameFilePath(ModeNormal, c.rankOf500)), "Robust");
    const int oldFirstAt = c.rankOf500 == 1 ? 2 : 1;
    if (c.bytes.size() >= 8) {
        EXPECT_TRUE(SameBits(NormalScores[oldFirstAt], stored)) << NormalScores[oldFirstAt];
    }
    // A longer file keeps its bytes beyond the first eight.
    if (c.bytes.size() > 8) {
        EXPECT_EQ(ReadBytes(ScoreFilePath(ModeNormal, 1)).substr(8), c.bytes.substr(8));
    }

    TheHighScoresWindow().FillHighScoreTable();
}

INSTANTIATE_TEST_SUITE_P(Records, SpoiledScoreFile, ::testing::ValuesIn(ScoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Score files that are no numbers must not lock every later score out.
TEST(SpoiledScoreTable, AllTenNaNStillTakeANewScore) {
    RecordsFolder f;
    for (int r = 1; r <= 10; ++r)
        WriteBytes(ScoreFilePath(ModeNormal, r), Encoded(std::numeric_limits<double>::quiet_NaN()));
    f.EnterScore(1, "Robust");
    ASSERT_EQ(TG.HighScoreRank, 1);
    ReadScoreTable(ModeNormal);
    EXPECT_EQ(NormalScores[1], 1);
    EXPECT_EQ(LoadText(NameFilePath(ModeNormal, 1)), "Robust");
}

TEST(SpoiledScoreTable, MissingScoreFilesReadAsZeroAndAreNotCreated) {
    RecordsFolder f;
    for (int r = 1; r <= 10; ++r) fs::remove(ScoreFilePath(ModeFrantic, r));
    TG.GameMode = ModeFrantic;
    TG.Score = 1;
    CheckHighScore();
    EXPECT_EQ(TG.HighScoreRank, 1);
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(FranticScores[r], 0);
        EXPECT_FALSE(fs::exists(ScoreFilePath(ModeFrantic, r)));
    }
}

// ---- name files ------------------------------------------------------------------

std::string AllByteValues() {
    std::string b;
    for (int i = 0; i < 256; ++i) b += static_cast<char>(i);
    return b;
}

// What the name is in the program's own (UTF-8) text.
std::string FromLatin1(const std::string& bytes) {
    return DecodeNameFile(bytes + "\r");
}

// A name file holds one short line: one larger than 4 kB is no name, shows
// as missing or corrupt and moves down as an empty name.
constexpr size_t NameFileCap = 4096;
constexpr bool OverTheCap = true;

struct NameCase {
    const char* name;
    std::string bytes;
    std::string reads;
    bool overTheCap = false;
};
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

const NameCase NameCases[] = {
    {"Empty", "", ""},
    {"NoLineEnd", "Alice", "Alice"},
    {"OnlyALineEnd", "\r\n", ""},
    {"EmptyLastLine", "Alice\r\n\r\n", ""},
    {"CarriageReturnsOnly", "Alice\rBob\r", "Bob"},
    {"LineFeedsOnly", "Alice\nBob\n", "Alice\nBob\n"},
    {"NulInside", std::string("Bo\0b\r\n", 6), std::string("Bo\0b", 4)},
    {"EveryByteValue", AllByteValues(), FromLatin1(AllByteValues().substr(14))},
    {"AtTheCap", std::string(NameFileCap - 2, 'x') + "\r\n", std::string(NameFileCap - 2, 'x')},
    {"OneByteOverTheCap", std::string(NameFileCap + 1, 'x'), "", OverTheCap},
    {"OneMegabyte", std::string(1 << 20, 'x'), "", OverTheCap},
    {"TenThousandLines",
     [] {
         std::string b;
         for (int i = 0; i < 10000; ++i) b += "Player " + std::to_string(i) + "\r\n";
         return b;
     }(),
     "", OverTheCap},
};

class SpoiledNameFile : public ::testing::TestWithParam<NameCase> {};

TEST_P(SpoiledNameFile, ReadsAsItsLastLineAndMovesDownWhole) {
    const NameCase& c = GetParam();
    RecordsFolder f;
    WriteBytes(NameFilePath(ModeNormal, 1), c.bytes);

    const std::string shown =
        c.overTheCap ? MissingNamePrefix + NameFilePath(ModeNormal, 1) : c.reads;
    EXPECT_EQ(LoadText(NameFilePath(ModeNormal, 1)), shown);
    TheHighScoresWindow().FillHighScoreTable();

    f.EnterScore(500, "Robust");
    ASSERT_EQ(TG.HighScoreRank, 1);
    EXPECT_EQ(LoadText(NameFilePath(ModeNormal, 1)), "Robust");
    EXPECT_EQ(LoadText(NameFilePath(ModeNormal, 2)), c.reads);
    EXPECT_TRUE(f.messages.shown.empty());
    TheHighScoresWindow().FillHighScoreTable();
}

INSTANTIATE_TEST_SUITE_P(Records, SpoiledNameFile, ::testing::ValuesIn(NameCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
