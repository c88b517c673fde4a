// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Fuzzes the score and name reading paths: the input fills a program folder
// with ten score files, ten name files and, at times, the journal and
// temporaries of an interrupted change; then the game reads the table (as the
// high score window does), runs the game-over check with a fuzzed score and,
// when it qualifies, enters a name, or resets the tables. Besides crashes and
// sanitizer reports, a finding is any broken rule of the tables: the rank
// must be the first strictly lower entry (or one holding no number), an entry must land exactly
// where the rank says with the others moved down, every score file keeps its
// bytes past the score, and no temporary may be left. Files can be padded out
// to the sizes where the game's reading and copying change: around the name
// file's cap, around the pieces a score file's tail is copied in, around the
// journal's cap. What the input holds past the folder is the settings file:
// it is read as the game reads it, every value must be within its range,
// and what is written must read back unchanged.
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "fuzz/FuzzSupport.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "scores/HighScoreTable.h"
#include "scores/ScoresHooks.h"
#include "windows/RememberedSettings.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>

namespace {

const char* const EnteredName = "Fuzz Name";

void Fail(const char* what, int rank = 0) {
    std::fprintf(stderr, "broken table rule: %s (rank %d)\n", what, rank);
    std::abort();
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

constexpr size_t NameFileCap = 4096;
constexpr size_t JournalCap = 16 * 1024;

// The bytes as given, or padded (with one byte from the input) to a size
// within a few bytes of the edge.
std::string Grown(FuzzedDataProvider& in, std::string bytes, size_t edge) {
    if (in.ConsumeIntegralInRange(0, 7) != 0) return bytes;
    const size_t size = edge + in.ConsumeIntegralInRange<size_t>(0, 6) - 3;
    if (bytes.size() < size) bytes.resize(size, static_cast<char>(in.ConsumeIntegral<uint8_t>()));
    return bytes;
}

void Put(const std::string& name, const std::string& bytes) {
    fuzz::WriteWholeFile(platform::JoinPath(TG.AppPath, name),
                         reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Score files, name files, and perhaps a journal with temporaries.
void FillFolder(FuzzedDataProvider& in, int32_t mode) {
    for (int r = 1; r <= 10; ++r) {
        const bool scoreMissing = in.ConsumeBool();
        const std::string score = Grown(in, in.ConsumeRandomLengthString(12), ScoreFileCap);
        if (!scoreMissing) Put(ScorePrefix(mode) + std::to_string(r) + ".qvx", score);
        const bool nameMissing = in.ConsumeBool();
        const std::string name = Grown(in, in.ConsumeRandomLengthString(40), NameFileCap);
        if (!nameMissing) Put(NamePrefix(mode) + std::to_string(r) + ".qvx", name);
    }
    if (in.ConsumeBool()) {
        Put("scores.journal", Grown(in, in.ConsumeRandomLengthString(200), JournalCap));
        const int temporaries = in.ConsumeIntegralInRange(0, 3);
        for (int i = 0; i < temporaries; ++i) {
            const int r = in.ConsumeIntegralInRange(1, 10);
            const std::string prefix = in.ConsumeBool() ? ScorePrefix(mode) : NamePrefix(mode);
            Put(prefix + std::to_string(r) + ".qvx.new", in.ConsumeRandomLengthString(16));
        }
    }
}

void CheckNoTemporaries() {
    DIR* dir = ::opendir(TG.AppPath.c_str());
    if (!dir) Fail("folder vanished");
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "scores.journal" || name.ends_with(".new"))
            Fail(("left behind: " + name).c_str());
    }
    ::closedir(dir);
}

void ReadLikeTheWindow(int32_t mode) {
    std::array<std::string, 11> names;
    ReadHighScoreTable(mode, names);
    for (int r = 1; r <= 10; ++r) {
        if (HighScoreEntryText(r, names[r], ScoreTable(mode)[r]).empty()) Fail("empty line", r);
        if (names[r].find('\r') != std::string::npos) Fail("name holds a line end", r);
    }
}

void CheckRank(double score, const double* table) {
    int16_t expected = NoHighScoreRank;
    for (int16_t r = 10; r >= 1; --r)
        if (score > table[r] || std::isnan(table[r])) expected = r; // NaN is no score
    if (TG.HighScoreRank != expected)
        Fail("rank is not the first strictly lower entry", TG.HighScoreRank);
}

off_t SizeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_size : 0;
}

// Every score file is rewritten whole: 8 bytes of score, then the bytes the
// file held past them.
void CheckTailsKept(int32_t mode, const off_t* sizesBefore) {
    for (int r = 1; r <= 10; ++r)
        if (SizeOf(ScoreFilePath(mode, r)) != (sizesBefore[r] > static_cast<off_t>(ScoreFileCap)
                                                   ? 8
                                                   : std::max<off_t>(8, sizesBefore[r])))
            Fail("score file did not keep its tail (or a huge one was not cut)", r);
}

void CheckInsertion(int32_t mode, int16_t rank, double score, const double* before) {
    ReadScoreTable(mode);
    const double* after = ScoreTable(mode);
    for (int r = 1; r <= 10; ++r) {
        const double want = r < rank ? before[r] : r == rank ? score : before[r - 1];
        if (!SameBits(after[r], want)) Fail("score not where the rank says", r);
    }
    if (LoadText(NameFilePath(mode, rank)) != EnteredName) Fail("name not entered", rank);
}

void CheckReset() {
    for (int32_t mode = 0; mode <= 3; ++mode) {
        ReadScoreTable(mode);
        for (int r = 1; r <= 10; ++r) {
            if (ScoreTable(mode)[r] != DefaultHighScore) Fail("reset score", r);
            if (LoadText(NameFilePath(mode, r)) != DefaultHighScoreName) Fail("reset name", r);
        }
    }
}

void ExpectNothingTold(const std::vector<std::string>& messages) {
    for (const std::string& text : messages) {
        std::fprintf(stderr, "unexpected message: %s\n", text.c_str());
        std::abort();
    }
}

void CheckSettings(const std::string& bytes) {
    fuzz::WriteWholeFile(SettingsFilePath(), reinterpret_cast<const uint8_t*>(bytes.data()),
                         bytes.size());
    const RememberedSettings s = LoadSettings();
    if (s.MusicSlider < 0 || s.MusicSlider > 20 || !IsGameMode(s.GameMode))
        Fail("a setting out of its range");
    if (ParseSettings(SettingsText(s)) != s) Fail("the settings text does not read back");
    if (!SaveSettings(s).empty() || LoadSettings() != s) Fail("the settings were not kept");
}

void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    TG.AppPath = fuzz::ScratchFolder() + "/program";
    ::mkdir(TG.AppPath.c_str(), 0700);
    const std::string config = fuzz::ScratchFolder() + "/config";
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::mkdir(config.c_str(), 0700);
    ::mkdir((config + "/sparkfall").c_str(), 0700);
    platform::SetMessageHandler([](const platform::MessageRequest& m) {
        std::fprintf(stderr, "unexpected message: %s: %s\n", m.title.c_str(), m.text.c_str());
        std::abort();
        return platform::MsgAnswer::Ok;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Setup();
    fuzz::EmptyFolder(TG.AppPath);
    // A portable program folder: the tables live in it.
    fuzz::WriteWholeFile(platform::JoinPath(TG.AppPath, "portable"),
                         reinterpret_cast<const uint8_t*>("\n"), 1);
    FuzzedDataProvider in(data, size);
    const int32_t mode = in.ConsumeIntegralInRange<int32_t>(0, 3);
    const bool reset = in.ConsumeIntegralInRange(0, 15) == 0;
    uint64_t scoreBits = in.ConsumeIntegral<uint64_t>();
    double score;
    std::memcpy(&score, &scoreBits, sizeof score);
    FillFolder(in, mode);
    const std::string settings = in.ConsumeRemainingBytesAsString();

    ReadLikeTheWindow(mode); // settles an interrupted change first
    CheckNoTemporaries();
    double before[11];
    std::memcpy(before, ScoreTable(mode), sizeof before);
    off_t sizes[11] = {};
    for (int r = 1; r <= 10; ++r) sizes[r] = SizeOf(ScoreFilePath(mode, r));

    bool opened = false;
    ScoresUp.OpenNameEntry = [&] { opened = true; };
    TG.GameMode = mode;
    TG.Score = score;
    CheckHighScore();
    CheckRank(score, before);
    if (opened != (TG.HighScoreRank != NoHighScoreRank)) Fail("name window and rank disagree");
    if (opened) {
        const int16_t rank = TG.HighScoreRank;
        ExpectNothingTold(InsertHighScore(EnteredName));
        CheckInsertion(mode, rank, score, before);
        CheckTailsKept(mode, sizes);
        CheckNoTemporaries();
    }
    if (reset) {
        ExpectNothingTold(ResetHighScores());
        CheckReset();
        CheckNoTemporaries();
    }
    CheckSettings(settings);
    return 0;
}
