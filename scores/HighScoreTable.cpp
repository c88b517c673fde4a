// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "scores/HighScoreTable.h"

#include "scores/ScoresHooks.h"

#include "core/GameState.h"
#include "platform/ProgramFolder.h"
#include "platform/RegularFile.h"
#include "platform/Translate.h"
#include "scores/ScoreFileStore.h"
#include "scores/ScoreFolder.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

double NormalScores[11];
double FranticScores[11];
double RelaxedScores[11];
double MarathonScores[11];
HighScoreEntry EntryToMake;

namespace {

std::string ScoreFileName(int32_t mode, int rank) {
    return ScorePrefix(mode) + std::to_string(rank) + ".qvx";
}

std::string NameFileName(int32_t mode, int rank) {
    return NamePrefix(mode) + std::to_string(rank) + ".qvx";
}

// The first rank, from the top, whose stored score is strictly lower. A
// score file that holds no number (NaN) counts as lower than any score;
// otherwise no comparison would ever be true for it, and a table of such
// files would take no score at all.
int16_t FirstLowerRank(double score, const double* table) {
    for (int16_t r = 1; r <= 10; ++r)
        if (score > table[r] || std::isnan(table[r])) return r;
    return NoHighScoreRank;
}

// A score is the first 8 bytes of its file; a name one short line, so a name
// file larger than this is no name (whatever else it holds is not read).
constexpr size_t ScoreBytes = 8;
constexpr size_t NameFileCap = 4096;

// "<path> cannot be read: ..." for a file that exists but cannot be read
// (empty when it can, or is missing).
std::string Unreadable(const std::string& path, const platform::FileRead& read) {
    using platform::FileProblem;
    if (read.problem == FileProblem::None || read.problem == FileProblem::Missing) return {};
    return path + " " + platform::ProblemText(read.problem, read.error, NameFileCap);
}

// Reads the mode's ten score files in the folder (their first 8 bytes) into
// the table given; one that cannot be read counts as 0 there. Returns the
// first file that exists but cannot be read ("" when none). A missing file
// reads as empty and is not created.
std::string ReadScoreFiles(const std::string& folder, int32_t mode, double* table) {
    std::string unreadable;
    for (int r = 1; r <= 10; ++r) {
        const std::string path = platform::JoinPath(folder, ScoreFileName(mode, r));
        const platform::FileRead read = platform::ReadRegularPrefix(path, ScoreBytes);
        table[r] = DecodeScore(read.bytes);
        if (unreadable.empty()) unreadable = Unreadable(path, read);
    }
    return unreadable;
}

// The new content of a score file: the score, then whatever the old file
// holds from offset 8 on when it is no larger than a score file can be
// (ScoreFileCap); a larger one (a huge or sparse file) is rewritten at the
// 8 bytes of its format, so a change never copies more than that.
scorestore::FileChange ScoreChange(const std::string& folder, int32_t mode, int rank,
                                   double score) {
    const std::string name = ScoreFileName(mode, rank);
    const platform::FileRead old =
        platform::ReadRegularFile(platform::JoinPath(folder, name), ScoreFileCap);
    return {name, EncodeScore(score, old.Ok() ? old.bytes : std::string())};
}

// Takes the reading folder's lock and settles any interrupted change before
// a read. The lock file is made only when there is a change to finish. When
// another copy holds the lock for more than a frame, the files are read as
// they stand.
struct SettledFolder {
    std::string folder = HighScoreFolder();
    scorestore::FolderLock lock{folder, scorestore::HasJournal(folder)};
    SettledFolder() {
        if (lock.Held()) scorestore::Recover(folder);
    }
};

// ---------------------------------------------------------------------------
// Name text: Latin-1 when it fits, UTF-8 otherwise
// ---------------------------------------------------------------------------

std::string Latin1ToUtf8(const std::string& in) {
    std::string out;
    for (unsigned char c : in) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// One code point of well-formed UTF-8 at i, advancing i past it; -1 (and i
// unchanged) for a malformed, overlong or surrogate sequence.
long NextCodePoint(const std::string& s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return s[i++] & 0x7F;
    int extra = 0;
    long cp = 0, least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, cp = lead & 0x07, least = 0x10000;
    } else {
        return -1;
    }
    if (i + static_cast<size_t>(extra) >= s.size()) return -1;
    for (int k = 1; k <= extra; ++k) {
        const unsigned char c = byte(i + static_cast<size_t>(k));
        if ((c & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

// The code points of UTF-8 text; nothing when it is not well-formed.
std::optional<std::vector<long>> CodePoints(const std::string& text) {
    std::vector<long> points;
    for (size_t i = 0; i < text.size();) {
        const long cp = NextCodePoint(text, i);
        if (cp < 0) return std::nullopt;
        points.push_back(cp);
    }
    return points;
}

// Bytes that are well-formed UTF-8 with at least one character beyond ASCII.
bool IsMultiByteUtf8(const std::string& bytes) {
    bool multiByte = false;
    for (size_t i = 0; i < bytes.size();) {
        const long cp = NextCodePoint(bytes, i);
        if (cp < 0) return false;
        multiByte = multiByte || cp >= 0x80;
    }
    return multiByte;
}

// The Latin-1 bytes of UTF-8 text, or nothing when a character has no
// Latin-1 form (or the text is not well-formed).
std::optional<std::string> AsLatin1(const std::string& text) {
    const auto points = CodePoints(text);
    if (!points) return std::nullopt;
    std::string out;
    for (long cp : *points) {
        if (cp > 0xFF) return std::nullopt;
        out += static_cast<char>(cp);
    }
    return out;
}

// ---------------------------------------------------------------------------
// Insertion and reset under the lock
// ---------------------------------------------------------------------------

// The name a name file holds, for moving it down the table. A missing file,
// or one too large to be a name, moves down as an empty name: the text shown
// for it in the window is a message, never a name to store. A file that
// exists but cannot be read is named in *unreadable.
std::string NameToMove(const std::string& folder, int32_t mode, int rank, std::string* unreadable) {
    const std::string path = platform::JoinPath(folder, NameFileName(mode, rank));
    const platform::FileRead read = platform::ReadRegularFile(path, NameFileCap);
    if (read.problem != platform::FileProblem::TooLarge && unreadable->empty())
        *unreadable = Unreadable(path, read);
    const std::string moved = read.Ok() ? DecodeNameFile(read.bytes) : std::string();
    // Kept only when its new file can be read back as a name.
    return EncodeNameFile(moved).size() <= NameFileCap ? moved : std::string();
}

// The files an insertion of the entry rewrites, built exactly as the table's
// steps move scores and names; empty when it earns no place, or when a file
// it would read exists but cannot be read (named in *unreadable). The rank
// found and the table with the entry go to *result.
std::vector<scorestore::FileChange> InsertionChanges(const std::string& folder,
                                                     const HighScoreEntry& entry,
                                                     const std::string& name,
                                                     std::string* unreadable, SaveResult* result) {
    const int32_t mode = entry.GameMode;
    double* table = result->table.data();
    *unreadable = ReadScoreFiles(folder, mode, table);
    double old[11];
    std::memcpy(old, table, sizeof old);

    // The table may have changed since the check (another copy of the game,
    // a reset): the rank is found again by the same rule, under the lock.
    const int16_t rank = FirstLowerRank(entry.Score, table);
    result->rank = rank;
    if (rank == NoHighScoreRank) return {};

    for (int r = rank; r <= 10; ++r) {
        if (r == rank) table[r] = entry.Score;
        if (r < 10) table[r + 1] = old[r];
    }
    std::vector<scorestore::FileChange> changes;
    for (int r = rank; r <= 9; ++r)
        changes.push_back(
            {NameFileName(mode, r + 1), EncodeNameFile(NameToMove(folder, mode, r, unreadable))});
    changes.push_back({NameFileName(mode, rank), EncodeNameFile(name)});
    for (int r = 1; r <= 10; ++r) changes.push_back(ScoreChange(folder, mode, r, table[r]));
    if (!unreadable->empty()) return {};
    return changes;
}

// A reset replaces every name; each score file keeps its bytes from 8 on, so
// one that exists but cannot be read stops the reset (named in *unreadable).
std::vector<scorestore::FileChange> ResetChanges(const std::string& folder,
                                                 std::string* unreadable) {
    std::vector<scorestore::FileChange> changes;
    for (int32_t mode = 0; mode <= 3; ++mode) {
        for (int r = 1; r <= 10; ++r)
            changes.push_back({NameFileName(mode, r), EncodeNameFile(DefaultHighScoreName)});
        for (int r = 1; r <= 10; ++r) {
            const std::string path = platform::JoinPath(folder, ScoreFileName(mode, r));
            if (unreadable->empty())
                *unreadable = Unreadable(path, platform::ReadRegularPrefix(path, 0));
            changes.push_back(ScoreChange(folder, mode, r, DefaultHighScore));
        }
    }
    if (!unreadable->empty()) return {};
    return changes;
}

// Why a change was not made, and what it set aside on the way.
struct SaveProblem {
    enum Kind { None, LockBusy, NotWritten, Unreadable } kind = None;
    std::string text;
    scorestore::SetAsideNotes setAside;
};

// Finds the folder to write, builds the changes there under its lock and
// commits them. Nothing is written without the lock. A change that failed
// after it counted is made (the next reader's Recover finishes it).
template <typename BuildChanges>
SaveProblem CommitUnderLock(BuildChanges build, std::chrono::milliseconds wait) {
    std::string error;
    const auto folder = scorefolder::WritingFolder(&error);
    if (!folder) return {SaveProblem::NotWritten, error, {}};
    scorestore::FolderLock lock(*folder, true, wait);
    if (lock.Busy())
        return {SaveProblem::LockBusy,
                platform::Translate("HighScores",
                                    "another copy of the game is writing the high scores"),
                {}};
    if (!lock.Held()) return {SaveProblem::NotWritten, lock.Problem(), {}};
    SaveProblem result;
    scorestore::Recover(*folder, &result.setAside);
    std::string unreadable;
    const std::vector<scorestore::FileChange> changes = build(*folder, &unreadable);
    if (!unreadable.empty()) {
        result.kind = SaveProblem::Unreadable;
        result.text = unreadable;
    } else if (scorestore::Commit(*folder, changes, &error, &result.setAside) ==
               scorestore::CommitOutcome::NotMade) {
        result.kind = SaveProblem::NotWritten;
        result.text = error;
    }
    return result;
}

// The message for a change refused because a file of the table cannot be
// read: that file is left as it is.
std::string UnreadableText(const std::string& what, const std::string& reason) {
    //: %1 is what could not be done ("Your high score could not be saved."), %2 the file and why.
    return platform::Fill(
        platform::Translate("HighScores", "%1 The file %2; it has been left as it is."),
        {what, reason});
}

// The message for a change that could not be made: it names the program
// folder when that was the one written, and both folders when neither
// could be.
std::string FolderNotWritableText(const std::string& what, const std::string& reason) {
    const std::string program = scorefolder::ProgramFolder();
    const std::string user = scorefolder::UserFolder();
    const std::string where =
        scorefolder::BesideProgram()
            ? platform::Fill(platform::Translate("HighScores", "The folder %1 cannot be written"),
                             {program})
        : scorefolder::MarkedPortable()
            ? platform::Fill(
                  platform::Translate("HighScores",
                                      "Neither the folder %1 nor the folder %2 can be written"),
                  {program, user})
            : platform::Fill(platform::Translate("HighScores", "The folder %1 cannot be written"),
                             {user});
    //: %1 is what could not be done, %2 which folder cannot be written, %3 why.
    return platform::Fill(platform::Translate("HighScores", "%1 %2 (%3)."), {what, where, reason});
}

// What the player is told of a change, in order: what was set aside, then
// why it failed (nothing for a made change or a busy lock).
std::vector<std::string> MessagesOf(const SaveProblem& problem, const std::string& what) {
    std::vector<std::string> messages = problem.setAside;
    if (problem.kind == SaveProblem::Unreadable)
        messages.push_back(UnreadableText(what, problem.text));
    else if (problem.kind == SaveProblem::NotWritten)
        messages.push_back(FolderNotWritableText(what, problem.text));
    return messages;
}

} // namespace

// ---------------------------------------------------------------------------
// Names and paths
// ---------------------------------------------------------------------------

bool IsGameMode(int32_t mode) {
    return mode >= ModeNormal && mode <= ModeMarathon;
}

std::string ScorePrefix(int32_t mode) {
    switch (mode) {
    case ModeFrantic:
        return "scorefr";
    case ModeRelaxed:
        return "scorere";
    case ModeMarathon:
        return "scorema";
    default:
        return "score";
    }
}

std::string NamePrefix(int32_t mode) {
    switch (mode) {
    case ModeFrantic:
        return "scorenamefr";
    case ModeRelaxed:
        return "scorenamere";
    case ModeMarathon:
        return "scorenamema";
    default:
        return "scorename";
    }
}

double* ScoreTable(int32_t mode) {
    switch (mode) {
    case ModeFrantic:
        return FranticScores;
    case ModeRelaxed:
        return RelaxedScores;
    case ModeMarathon:
        return MarathonScores;
    default:
        return NormalScores;
    }
}

std::string HighScoreFolder() {
    return scorefolder::ReadingFolder();
}

std::string ScoreFilePath(int32_t mode, int rank) {
    return platform::JoinPath(HighScoreFolder(), ScoreFileName(mode, rank));
}

std::string NameFilePath(int32_t mode, int rank) {
    return platform::JoinPath(HighScoreFolder(), NameFileName(mode, rank));
}

// ---------------------------------------------------------------------------
// File formats
// ---------------------------------------------------------------------------

double DecodeScore(const std::string& bytes) {
    uint64_t bits = 0;
    for (size_t i = 0; i < 8 && i < bytes.size(); ++i)
        bits |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return std::bit_cast<double>(bits);
}

std::string EncodeScore(double score, const std::string& oldBytes) {
    const uint64_t bits = std::bit_cast<uint64_t>(score);
    std::string bytes(8, '\0');
    for (size_t i = 0; i < 8; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    if (oldBytes.size() > 8) bytes += oldBytes.substr(8);
    return bytes;
}

std::string DecodeNameFile(const std::string& bytes) {
    // Lines end at CR (a LF right after it belongs to the end); the last
    // line is the one after the last end, unless nothing follows it.
    std::string last;
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = bytes.find('\r', start);
        if (end == std::string::npos) {
            last = bytes.substr(start);
            break;
        }
        last = bytes.substr(start, end - start);
        start = end + 1;
        if (start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return IsMultiByteUtf8(bytes) ? last : Latin1ToUtf8(last);
}

std::string EncodeNameFile(const std::string& name) {
    return AsLatin1(name).value_or(name) + "\r\n";
}

// ---------------------------------------------------------------------------
// Text helpers
// ---------------------------------------------------------------------------

void SaveText(const std::string& text, const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash);
    scorestore::FolderLock lock(folder.empty() ? "." : folder);
    std::string ignored;
    if (lock.Held()) scorestore::ReplaceFile(path, EncodeNameFile(text), &ignored);
}

std::string LoadText(const std::string& path) {
    const platform::FileRead read = platform::ReadRegularFile(path, NameFileCap);
    if (!read.Ok()) return MissingNamePrefix + path;
    return DecodeNameFile(read.bytes);
}

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

void ReadScoreTable(int32_t mode) {
    if (!IsGameMode(mode)) return;
    SettledFolder settled;
    ReadScoreFiles(settled.folder, mode, ScoreTable(mode));
}

void ReadHighScoreTable(int32_t mode, std::array<std::string, 11>& names) {
    if (!IsGameMode(mode)) return;
    SettledFolder settled;
    ReadScoreFiles(settled.folder, mode, ScoreTable(mode));
    for (int r = 1; r <= 10; ++r)
        names[r] = LoadText(platform::JoinPath(settled.folder, NameFileName(mode, r)));
}

void WriteFirstTableIfNone() {
    if (scorefolder::HoldsTable(scorefolder::ReadingFolder())) {
        // A table that stands only in the program folder of a copy that is
        // not portable is carried over into the player's own folder now.
        std::string ignored;
        if (!scorefolder::BesideProgram()) scorefolder::WritingFolder(&ignored);
        return;
    }
    CommitUnderLock(
        [](const std::string& folder, std::string* unreadable) {
            // Another copy of the game may have written one meanwhile.
            return scorefolder::HoldsTable(folder) ? std::vector<scorestore::FileChange>{}
                                                   : ResetChanges(folder, unreadable);
        },
        scorestore::FrameLockWait);
}

void CheckHighScore() {
    MutableRecords().HighScoreRank = NoHighScoreRank;
    const int32_t mode = G.GameMode;
    if (!IsGameMode(mode)) return;
    ReadScoreTable(mode); // all ten, even when an early rank qualifies
    MutableRecords().HighScoreRank = FirstLowerRank(G.Score, ScoreTable(mode));
    if (G.HighScoreRank == NoHighScoreRank) return;
    EntryToMake = HighScoreEntry{G.Score, mode};
    if (ScoresUp.OpenNameEntry) ScoresUp.OpenNameEntry();
}

SaveResult SaveHighScoreEntry(const HighScoreEntry& entry, const std::string& name,
                              std::chrono::milliseconds wait) {
    SaveResult result;
    if (!IsGameMode(entry.GameMode)) {
        result.outcome = SaveOutcome::NotSaved;
        return result;
    }
    const SaveProblem problem = CommitUnderLock(
        [&](const std::string& folder, std::string* unreadable) {
            return InsertionChanges(folder, entry, name, unreadable, &result);
        },
        wait);
    result.messages = MessagesOf(problem, platform::Translate("HighScores", HighScoreNotSaved));
    if (problem.kind == SaveProblem::None) return result;
    // The table in memory is to show the files again.
    SettledFolder settled;
    ReadScoreFiles(settled.folder, entry.GameMode, result.table.data());
    result.outcome =
        problem.kind == SaveProblem::LockBusy ? SaveOutcome::LockBusy : SaveOutcome::NotSaved;
    return result;
}

void TakeSavedEntry(const HighScoreEntry& entry, const SaveResult& result) {
    if (!IsGameMode(entry.GameMode)) return;
    if (result.rank) MutableRecords().HighScoreRank = *result.rank;
    std::memcpy(ScoreTable(entry.GameMode), result.table.data(), sizeof(double) * 11);
}

SaveResult TryInsertHighScore(const HighScoreEntry& entry, const std::string& name,
                              std::chrono::milliseconds wait) {
    SaveResult result = SaveHighScoreEntry(entry, name, wait);
    TakeSavedEntry(entry, result);
    return result;
}

std::vector<std::string> InsertHighScore(const std::string& name) {
    if (G.HighScoreRank == NoHighScoreRank) return {};
    SaveResult result = TryInsertHighScore(EntryToMake, name, scorestore::LongLockWait);
    if (result.outcome == SaveOutcome::LockBusy)
        result.messages.push_back(platform::Translate("HighScores", HighScoreLockKept));
    return result.messages;
}

std::vector<std::string> ResetHighScores() {
    return MessagesOf(CommitUnderLock(ResetChanges, scorestore::FrameLockWait),
                      platform::Translate("HighScores", "The high scores could not be reset."));
}

std::string WholeScoreText(double score) {
    if (std::isnan(score)) return "NaN";
    if (std::isinf(score)) return score > 0 ? "Infinity" : "-Infinity";
    // Half to the even neighbour; x - floor(x) is exact for every double.
    double whole = std::floor(score);
    const double rest = score - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    if (whole == 0.0) return "0"; // no "-0"
    char digits[400];             // the largest double has 309 digits
    std::snprintf(digits, sizeof digits, "%.0f", whole);
    return digits;
}

std::string HighScoreEntryText(int rank, const std::string& name, double score) {
    std::string text = rank < 10 ? " " : "";
    text += std::to_string(rank);
    text += " -- ";
    text += name;
    text += " -- ";
    text += WholeScoreText(score);
    return text;
}
