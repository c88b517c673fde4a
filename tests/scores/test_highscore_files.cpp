// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The high score files: formats, the first-lower rule, the insertion's moves
// of scores and names, the reset.
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "platform/MessageBox.h"
#include "scores/HighScoreTable.h"
#include "scores/ScoresHooks.h"
#include "tests/support/ScoreTableFixtures.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct FilesFixture : ::testing::Test {
    TempProgramFolder folder;
    int windowsOpened = 0;
    std::vector<platform::MessageRequest> messages;
    platform::MsgAnswer answer = platform::MsgAnswer::Yes;

    void SetUp() override {
        ResetAllVariables();
        TG.AppPath = folder.path;
        ScoresUp.OpenNameEntry = [this] { ++windowsOpened; };
        platform::SetMessageHandler([this](const platform::MessageRequest& r) {
            messages.push_back(r);
            return r.buttons == platform::MsgButtons::YesNo ? answer : platform::MsgAnswer::Ok;
        });
    }
    void TearDown() override {
        ScoresUp.OpenNameEntry = nullptr;
        platform::SetMessageHandler({});
    }

    // A game over with this score in this mode, as the level-end screen runs it.
    void GameOver(int32_t mode, double score) {
        TG.GameMode = mode;
        TG.Score = score;
        CheckHighScore();
    }
};

// ---------------------------------------------------------------------------
// File formats
// ---------------------------------------------------------------------------

TEST(ScoreFileFormat, EightLittleEndianBytesMissingOnesReadAsZero) {
    EXPECT_EQ(ScoreBytes(1.0), std::string("\0\0\0\0\0\0\xf0\x3f", 8));
    EXPECT_EQ(DecodeScore(std::string("\0\0\0\0\0\0\xf0\x3f", 8)), 1.0);
    EXPECT_EQ(DecodeScore(""), 0.0);
    // A short file: its bytes are the low ones, the rest are zero.
    EXPECT_EQ(DecodeScore(std::string("\0\0\0\0\0\0\xf0", 7)),
              std::bit_cast<double>(0xf0ull << 48));
    // A longer file: only the first 8 bytes count, a rewrite keeps the rest.
    const std::string longer = ScoreBytes(250.0) + "TAIL";
    EXPECT_EQ(DecodeScore(longer), 250.0);
    EXPECT_EQ(EncodeScore(7.0, longer), ScoreBytes(7.0) + "TAIL");
    EXPECT_EQ(EncodeScore(7.0, "abc"), ScoreBytes(7.0));
}

TEST(NameFileFormat, NameIsTheLastLineEndedByCrOrCrLf) {
    struct Case {
        std::string bytes, name;
    } cases[] = {
        {"Ann\r\n", "Ann"},
        {"Ann", "Ann"},
        {"", ""},
        {"\r\n", ""},
        {"Ann\r\nBob\r\n", "Bob"},
        {"Ann\rBob", "Bob"},
        {"Ann\r\n\r\n", ""},
        {"Ann\r\r\n", ""},
        {"  Ann  \r\n", "  Ann  "},
        {"A\nB\r\n", "A\nB"}, // a line feed alone ends no line
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeNameFile(c.bytes), c.name) << c.bytes;
    EXPECT_EQ(EncodeNameFile(""), "\r\n");
}

// A name of Latin-1 characters is stored in Latin-1, any other in UTF-8;
// the file is read back as the same name.
TEST(NameFileFormat, Latin1WhenItFitsUtf8Otherwise) {
    struct Case {
        const char* what;
        std::string name, bytes;
    } cases[] = {
        {"ASCII", "Ann Lee", "Ann Lee"},
        {"Latin-1", "Zoë Ñúñez ÿ",
         "Zo\xeb \xd1\xfa\xf1"
         "ez \xff"},
        {"Polish", "Zoë Łukasz", "Zo\xc3\xab \xc5\x81ukasz"},
        {"Cyrillic", "Юлия", "\xd0\xae\xd0\xbb\xd0\xb8\xd1\x8f"},
        {"CJK", "日本", "\xe6\x97\xa5\xe6\x9c\xac"},
        {"emoji", "a🎉", "a\xf0\x9f\x8e\x89"},
        {"euro", "a€b",
         "a\xe2\x82\xac"
         "b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeNameFile(c.name), c.bytes + "\r\n") << c.what;
        EXPECT_EQ(DecodeNameFile(c.bytes + "\r\n"), c.name) << c.what;
    }
}

// Old files keep reading as they always did: bytes that are not UTF-8, or
// UTF-8 without any character beyond ASCII, are Latin-1.
TEST(NameFileFormat, FilesThatAreNotMultiByteUtf8ReadAsLatin1) {
    struct Case {
        std::string bytes, name;
    } cases[] = {
        {"\xe9t\xe9\r\n", "été"},
        {"Zo\xeb\r\n", "Zoë"},
        {"\xc3\r\n", "Ã"},                     // a lead byte without its follower
        {"\xc0\xaf\r\n", "À¯"},                // an overlong form
        {"\xed\xa0\x80\r\n", "í\u00a0\u0080"}, // a surrogate
        {"\xe6\x97\xa5\xe9\r\n", "æ\u0097¥é"}, // UTF-8, then a Latin-1 byte
        {"A\xc3\xa9\r\nB\r\n", "B"},           // UTF-8 elsewhere in the file: B either way
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeNameFile(c.bytes), c.name) << c.bytes;
}

TEST_F(FilesFixture, SaveTextAndLoadText) {
    const std::string path = folder.File("scorename4.qvx");
    EXPECT_EQ(LoadText(path), "file missing or corrupt - " + path);
    SaveText("Zoë", path);
    EXPECT_EQ(ReadBytes(path), "Zo\xeb\r\n");
    EXPECT_EQ(LoadText(path), "Zoë");
    SaveText("Al", path); // replaces the whole file
    EXPECT_EQ(ReadBytes(path), "Al\r\n");
    // Errors are ignored: a folder that does not exist.
    SaveText("x", folder.File("no/such/folder/name.qvx"));
    EXPECT_EQ(LoadText(folder.path), "file missing or corrupt - " + folder.path); // a folder
}

TEST_F(FilesFixture, PathsUseThePrefixRankAndExtension) {
    EXPECT_EQ(ScoreFilePath(ModeNormal, 7), folder.File("score7.qvx"));
    EXPECT_EQ(NameFilePath(ModeNormal, 10), folder.File("scorename10.qvx"));
    EXPECT_EQ(ScoreFilePath(ModeFrantic, 1), folder.File("scorefr1.qvx"));
    EXPECT_EQ(NameFilePath(ModeRelaxed, 2), folder.File("scorenamere2.qvx"));
    EXPECT_EQ(ScoreFilePath(ModeMarathon, 10), folder.File("scorema10.qvx"));
    EXPECT_EQ(NameFilePath(ModeMarathon, 3), folder.File("scorenamema3.qvx"));
}

// ---------------------------------------------------------------------------
// CheckHighScore
// ---------------------------------------------------------------------------

TEST_F(FilesFixture, FirstLowerRuleDecidesTheRank) {
    const std::vector<double> falling = {900, 500, 500, 300, 200, 150, 120, 110, 105, 101};
    const std::vector<double> defaults(10, 100);
    const std::vector<double> unsorted = {100, 900, 800, 700, 600, 500, 400, 300, 200, 50};
    struct Case {
        const std::vector<double>* table; // nullptr: no score files at all
        double score;
        int16_t rank;
    } cases[] = {
        {&falling, 500, 4},  {&falling, 501, 2},  {&falling, 901, 1},   {&falling, 101, 99},
        {&falling, 102, 10}, {&falling, 5, 99},   {&defaults, 100, 99}, {&defaults, 101, 1},
        {&unsorted, 150, 1}, {&unsorted, 60, 10}, {nullptr, 1, 1},      {nullptr, 0, 99},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directory(folder.path);
        WriteBytes(folder.File("portable"), "\n");
        if (c.table) WriteTable(ModeFrantic, *c.table, RankNames("n"));
        windowsOpened = 0;
        GameOver(ModeFrantic, c.score);
        EXPECT_EQ(TG.HighScoreRank, c.rank) << c.score;
        EXPECT_EQ(windowsOpened, c.rank == 99 ? 0 : 1) << c.score;
        // All ten files are read, whatever rank was found.
        const double lowest = c.table ? (*c.table)[9] : 0.0;
        EXPECT_EQ(FranticScores[10], lowest);
    }
}

TEST_F(FilesFixture, CheckKeepsTheEntryOfTheQualifyingGame) {
    WriteTable(ModeRelaxed, std::vector<double>(10, 100), RankNames("r"));
    GameOver(ModeRelaxed, 640);
    EXPECT_EQ(EntryToMake.Score, 640);
    EXPECT_EQ(EntryToMake.GameMode, ModeRelaxed);
    GameOver(ModeRelaxed, 50); // no place: the kept entry stays, no window
    EXPECT_EQ(EntryToMake.Score, 640);
    EXPECT_EQ(TG.HighScoreRank, 99);
    EXPECT_EQ(windowsOpened, 1);
}

// ---------------------------------------------------------------------------
// InsertHighScore
// ---------------------------------------------------------------------------

struct InsertFixture : FilesFixture {
    const std::vector<double> scores = {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100};
    FolderSnapshot before;
    void SetUp() override {
        FilesFixture::SetUp();
        for (int32_t mode = 0; mode < 4; ++mode)
            WriteTable(mode, scores, RankNames(ScorePrefix(mode) + "-"));
    }
    // The files that differ from `before`, with their new bytes.
    FolderSnapshot Changed() const {
        FolderSnapshot changed;
        for (const auto& [name, bytes] : Snapshot(folder.path)) {
            if (name == "scores.lock") continue; // made by the first change
            const auto old = before.find(name);
            if (old == before.end() || old->second != bytes) changed[name] = bytes;
        }
        for (const auto& [name, bytes] : before)
            if (!std::filesystem::exists(folder.File(name))) changed[name] = "<deleted>";
        return changed;
    }
};

TEST_F(InsertFixture, AtRankOneEveryEntryMovesDownAndTheLastDropsOut) {
    GameOver(ModeNormal, 1500);
    ASSERT_EQ(TG.HighScoreRank, 1);
    // A new game in another mode starts while the name window is open.
    TG.GameMode = ModeMarathon;
    TG.Score = 0;
    before = Snapshot(folder.path);
    EXPECT_TRUE(InsertHighScore("Ann").empty());

    FolderSnapshot expected;
    expected["scorename1.qvx"] = "Ann\r\n";
    for (int r = 2; r <= 10; ++r)
        expected[NameName(ModeNormal, r)] = "score-" + std::to_string(r - 1) + "\r\n";
    const double moved[10] = {1500, 1000, 900, 800, 700, 600, 500, 400, 300, 200};
    for (int r = 1; r <= 10; ++r) expected[ScoreName(ModeNormal, r)] = ScoreBytes(moved[r - 1]);
    EXPECT_EQ(Changed(), expected);
    EXPECT_TRUE(messages.empty());
}

TEST_F(InsertFixture, AtRankTenOnlyTheLastEntryChanges) {
    GameOver(ModeFrantic, 150);
    ASSERT_EQ(TG.HighScoreRank, 10);
    before = Snapshot(folder.path);
    InsertHighScore("Zed");
    const FolderSnapshot expected = {{"scorefr10.qvx", ScoreBytes(150)},
                                     {"scorenamefr10.qvx", "Zed\r\n"}};
    EXPECT_EQ(Changed(), expected);
}

TEST_F(InsertFixture, AMissingNameFileMovesDownAsAnEmptyName) {
    const std::string missing = NameFilePath(ModeMarathon, 3);
    std::filesystem::remove(missing);
    GameOver(ModeMarathon, 950);
    ASSERT_EQ(TG.HighScoreRank, 2);
    before = Snapshot(folder.path);
    InsertHighScore("  Bo  ");

    FolderSnapshot expected;
    expected["scorenamema2.qvx"] = "  Bo  \r\n";
    expected["scorenamema3.qvx"] = "scorema-2\r\n";
    expected["scorenamema4.qvx"] = "\r\n"; // never the text the window shows for it
    for (int r = 5; r <= 10; ++r)
        expected[NameName(ModeMarathon, r)] = "scorema-" + std::to_string(r - 1) + "\r\n";
    const double moved[10] = {1000, 950, 900, 800, 700, 600, 500, 400, 300, 200};
    for (int r = 2; r <= 10; ++r) expected[ScoreName(ModeMarathon, r)] = ScoreBytes(moved[r - 1]);
    EXPECT_EQ(Changed(), expected);
}

TEST_F(InsertFixture, ScoreFilesKeepTheirBytesBeyondTheFirstEight) {
    WriteBytes(ScoreFilePath(ModeRelaxed, 4), ScoreBytes(700) + "extra bytes");
    GameOver(ModeRelaxed, 750);
    ASSERT_EQ(TG.HighScoreRank, 4);
    InsertHighScore("Cy");
    EXPECT_EQ(ReadBytes(ScoreFilePath(ModeRelaxed, 4)), ScoreBytes(750) + "extra bytes");
    EXPECT_EQ(ReadBytes(ScoreFilePath(ModeRelaxed, 5)), ScoreBytes(700));
}

TEST_F(InsertFixture, EmptyNameIsAnEmptyLineAndNoRankInsertsNothing) {
    GameOver(ModeNormal, 650);
    InsertHighScore("");
    EXPECT_EQ(ReadBytes(NameFilePath(ModeNormal, 5)), "\r\n");
    EXPECT_EQ(LoadText(NameFilePath(ModeNormal, 5)), "");

    GameOver(ModeNormal, 1); // the latest check found no place
    before = Snapshot(folder.path);
    InsertHighScore("Late");
    EXPECT_TRUE(Changed().empty());
}

TEST_F(InsertFixture, ATableChangedSinceTheCheckGetsTheEntryInItsPlace) {
    GameOver(ModeNormal, 650); // rank 5 now
    ASSERT_EQ(TG.HighScoreRank, 5);
    WriteTable(ModeNormal, std::vector<double>(10, 100), RankNames("v")); // then a reset
    InsertHighScore("Di");
    EXPECT_EQ(TG.HighScoreRank, 1);
    EXPECT_EQ(LoadText(NameFilePath(ModeNormal, 1)), "Di");
    EXPECT_EQ(DecodeScore(ReadBytes(ScoreFilePath(ModeNormal, 1))), 650);
    EXPECT_EQ(LoadText(NameFilePath(ModeNormal, 2)), "v1");
}

// A first high score in a folder without any score file: the names moved
// down are empty, never the text shown for a missing file; reading creates
// nothing.
TEST_F(FilesFixture, FirstScoreInAnEmptyFolderStoresNoMessageText) {
    std::array<std::string, 11> names;
    ReadHighScoreTable(ModeFrantic, names);
    EXPECT_EQ(names[2], "file missing or corrupt - " + NameFilePath(ModeFrantic, 2));
    EXPECT_TRUE(Snapshot(folder.path).empty()) << "reading created files";

    GameOver(ModeFrantic, 40);
    ASSERT_EQ(G.HighScoreRank, 1);
    InsertHighScore("Ann");
    EXPECT_EQ(ReadBytes(NameFilePath(ModeFrantic, 1)), "Ann\r\n");
    for (int r = 2; r <= 10; ++r) {
        EXPECT_EQ(ReadBytes(NameFilePath(ModeFrantic, r)), "\r\n") << r;
        EXPECT_EQ(DecodeScore(ReadBytes(ScoreFilePath(ModeFrantic, r))), 0) << r;
    }
    for (const auto& [name, bytes] : Snapshot(folder.path))
        EXPECT_EQ(bytes.find("missing"), std::string::npos) << name;
}

// ---------------------------------------------------------------------------
// The first table
// ---------------------------------------------------------------------------

TEST_F(FilesFixture, FirstTableIsWrittenOnlyIntoAFolderWithoutScoreFiles) {
    WriteFirstTableIfNone();
    FolderSnapshot expected;
    for (int32_t mode = 0; mode < 4; ++mode)
        for (int r = 1; r <= 10; ++r) {
            expected[ScoreName(mode, r)] = ScoreBytes(100);
            expected[NameName(mode, r)] = "Vintro Games\r\n";
        }
    FolderSnapshot written = Snapshot(folder.path);
    written.erase("scores.lock");
    EXPECT_EQ(written, expected);

    // A folder holding any one of the files, even a damaged one, is left
    // alone.
    std::filesystem::remove_all(folder.path);
    std::filesystem::create_directory(folder.path);
    WriteBytes(folder.File("portable"), "\n");
    WriteBytes(NameFilePath(ModeMarathon, 7), std::string("\xff\x00\xfe", 3));
    const FolderSnapshot damaged = Snapshot(folder.path);
    WriteFirstTableIfNone();
    EXPECT_EQ(Snapshot(folder.path), damaged);
    EXPECT_TRUE(messages.empty());
}

// ---------------------------------------------------------------------------
// ResetHighScores
// ---------------------------------------------------------------------------

TEST_F(InsertFixture, ResetWritesTheDefaultEntryIntoAllEightyFiles) {
    WriteBytes(ScoreFilePath(ModeFrantic, 9), ScoreBytes(5) + "keep");
    NormalScores[1] = 12345;
    EXPECT_TRUE(ResetHighScores().empty());
    EXPECT_TRUE(messages.empty()) << "the scores ask and show nothing themselves";

    for (int32_t mode = 0; mode < 4; ++mode)
        for (int r = 1; r <= 10; ++r) {
            const std::string tail = (mode == ModeFrantic && r == 9) ? "keep" : "";
            EXPECT_EQ(ReadBytes(ScoreFilePath(mode, r)), ScoreBytes(100) + tail);
            EXPECT_EQ(ReadBytes(NameFilePath(mode, r)), "Vintro Games\r\n");
        }
    // The tables in memory are left as they were.
    EXPECT_EQ(NormalScores[1], 12345);
}

} // namespace
