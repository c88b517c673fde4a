// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The high score files: one top-ten table per game mode, every entry kept in
// a score file (8-byte little-endian double at offset 0) and a name file (one
// line of text ended by CR LF), named by the mode's prefix, the rank
// "1".."10" and ".qvx", in the score folder (ScoreFolder.h).
//
// Every change of a table goes through ScoreFileStore, so a table is always
// wholly old or wholly new, and readers see a table as one moment of it.
#pragma once

#include <QtGlobal>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The four tables in memory, indexed by rank 1..10 (index 0 unused). Every
// reader refreshes them from the score files.
extern double NormalScores[11];
extern double FranticScores[11];
extern double RelaxedScores[11];
extern double MarathonScores[11];

// The score and mode of the latest qualifying game over: InsertHighScore
// enters this score into this mode's table, whatever game runs meanwhile.
struct HighScoreEntry {
    double Score = 0;
    int32_t GameMode = 0;
};
extern HighScoreEntry EntryToMake;

constexpr int16_t NoHighScoreRank = 99;
constexpr const char* DefaultHighScoreName = "Vintro Games";
constexpr double DefaultHighScore = 100;
constexpr const char* MissingNamePrefix = "file missing or corrupt - ";
// The largest score file whose bytes past the score a change keeps; a larger
// one is rewritten as the 8 bytes of its format.
constexpr size_t ScoreFileCap = 4096;

bool IsGameMode(int32_t mode);
std::string ScorePrefix(int32_t mode); // "score", "scorefr", "scorere", "scorema"
std::string NamePrefix(int32_t mode);  // "scorename", "scorenamefr", ...
double* ScoreTable(int32_t mode);      // NormalScores ... MarathonScores

// The folder the score files are read from now (ScoreFolder.h) and the full
// paths of one entry's two files in it.
std::string HighScoreFolder();
std::string ScoreFilePath(int32_t mode, int rank);
std::string NameFilePath(int32_t mode, int rank);

// File contents. Texts in the program are UTF-8. A name of Latin-1
// characters only is stored in Latin-1, byte for byte as older copies of the
// game wrote it; any other name is stored in UTF-8. A name file is read as
// UTF-8 when it is well-formed UTF-8 with at least one multi-byte character,
// and as Latin-1 otherwise.
double DecodeScore(const std::string& bytes);                       // missing bytes read as 0
std::string EncodeScore(double score, const std::string& oldBytes); // keeps bytes from 8 on
std::string DecodeNameFile(const std::string& bytes);               // the last line
std::string EncodeNameFile(const std::string& name);                // name + CR LF

// Writes the text and CR LF as the whole file at path; errors are ignored.
void SaveText(const std::string& text, const std::string& path);
// The last line of the file at path, or "file missing or corrupt - " and the
// path when it cannot be opened or read, is not a regular file, or is too
// large to hold a name (more than 4 kB: nothing of it is read then). That text is for showing only:
// an insertion moves a name it cannot read down as an empty name.
std::string LoadText(const std::string& path);

// At start-up: when the score folder holds none of the 80 files, writes the
// default table there, all at once as a reset does. A folder holding any of
// them is left alone (a table standing only in an unwritable program folder
// is carried over into the player's own folder). Errors are silent.
void WriteFirstTableIfNone();

// Reads the mode's ten score files into its table. Reading creates no file.
void ReadScoreTable(int32_t mode);
// Reads the mode's ten scores into its table and its ten names (index 1..10)
// as one moment of the table.
void ReadHighScoreTable(int32_t mode, std::array<std::string, 11>& names);

// At game over: compares Score with the table of GameMode, sets
// HighScoreRank and, when the score earns a place, keeps the entry to be made
// and opens the name entry window (ScoresUp.OpenNameEntry) without waiting
// for it.
void CheckHighScore();
// What the player is told of the score files is given back as texts, in
// the order they are to be told, in the player's language; the program
// shows them (app/). The texts below are the English sources, in the
// catalogs' context "HighScores": the texts given back are translated, and
// whoever shows one of these itself translates it (platform::Translate).
constexpr const char* HighScoreNotSaved =
    QT_TRANSLATE_NOOP("HighScores", "Your high score could not be saved.");
constexpr const char* HighScoreLockKept =
    QT_TRANSLATE_NOOP("HighScores", "Your high score could not be saved: another copy of "
                                    "the game kept the high scores locked.");
// The question of the reset, asked before ResetHighScores, and the answer
// to anything but Yes.
constexpr const char* ResetScoresTitle = QT_TRANSLATE_NOOP("HighScores", "Reset Scores");
constexpr const char* ResetScoresQuestion =
    QT_TRANSLATE_NOOP("HighScores", "Are you sure you want to reset your high scores?");
constexpr const char* ResetScoresNotDone =
    QT_TRANSLATE_NOOP("HighScores", "Whew.  That was close.  I didn't reset the scores.");

// One try at entering this entry with this name, waiting for the lock no
// longer than `wait`. Every problem but a lock held by another copy of the
// game comes back as one message; a held lock (LockBusy) writes and says
// nothing, so the caller may try again later. A score or name file that
// exists but cannot be read (permissions, not a regular file) stops the
// entry and is left as it is. A journal or temporary in the way that is not
// a plain file is set aside, told in a message of its own, and the entry
// goes on. A failure after the change counted (a rename or the journal's
// removal) is no lost score: the entry is saved, and the next reader
// finishes the change.
enum class SaveOutcome { Saved, NotSaved, LockBusy };
struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Saved;
    std::vector<std::string> messages;
    // The rank found again under the lock (none when the lock or the folder
    // was never reached) and the mode's ten scores as the files now hold
    // them (index 1..10; left zero when neither was read).
    std::optional<int16_t> rank;
    std::array<double, 11> table{};
};
SaveResult TryInsertHighScore(const HighScoreEntry& entry, const std::string& name,
                              std::chrono::milliseconds wait);
// The same try in two halves, so that the files can be written on a thread
// of their own: SaveHighScoreEntry touches nothing in memory (any thread may
// run it, one at a time), and TakeSavedEntry then puts its rank and table
// into the game's state on the window's thread.
SaveResult SaveHighScoreEntry(const HighScoreEntry& entry, const std::string& name,
                              std::chrono::milliseconds wait);
void TakeSavedEntry(const HighScoreEntry& entry, const SaveResult& result);
// Enters the kept entry with this name into its mode's table, waiting a few
// seconds at most for another copy of the game to let the lock go (then
// HighScoreLockKept comes back).
std::vector<std::string> InsertHighScore(const std::string& name);
// Writes the default entry into all 80 files (the caller has asked first).
// Touches nothing in memory: any thread may run it.
std::vector<std::string> ResetHighScores();
// Told once when the game ends while a save is still being written: the
// program does not wait for a slow disk past its quit's bound, and the save
// then counts wholly or not at all.
constexpr const char* HighScoresStillBeingWritten =
    QT_TRANSLATE_NOOP("HighScores", "The high scores may not have been saved: the game ended "
                                    "while they were still being written.");

// A score as a whole number: rounded half to even, every digit, a minus
// sign when negative; "NaN", "Infinity" and "-Infinity" for the rest.
std::string WholeScoreText(double score);
// One entry line: " 1 -- " ... "10 -- ", the name, " -- ", the score.
std::string HighScoreEntryText(int rank, const std::string& name, double score);
