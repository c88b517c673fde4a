// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "scores/ScoreFolder.h"

#include "core/GameState.h"
#include "platform/ProgramFolder.h"
#include "platform/RegularFile.h"
#include "platform/Translate.h"
#include "scores/HighScoreTable.h"
#include "scores/ScoreFileStore.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace scorefolder {

namespace {

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // Only an absolute path counts; a relative one is ignored, as for unset.
    return value && value[0] == '/' ? value : "";
}

// The file names of all four tables.
std::vector<std::string> TableFileNames() {
    std::vector<std::string> names;
    for (int32_t mode = ModeNormal; mode <= ModeMarathon; ++mode)
        for (int r = 1; r <= 10; ++r) {
            names.push_back(ScorePrefix(mode) + std::to_string(r) + ".qvx");
            names.push_back(NamePrefix(mode) + std::to_string(r) + ".qvx");
        }
    return names;
}

// Opens the player's data folder and the game's folder in it, making what is
// missing (private to the player); a link in place of either is refused, so
// a change never writes where a link points.
bool OpenUserFolder(const std::string& path, std::string* error) {
    const int fd = platform::OpenOwnFolder(path, 2, true, error);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// The folder whose table is carried over into the player's own folder: the
// program folder, or, for an install whose data stands apart from the
// program, the executable's folder, where older installs kept their table;
// empty for none.
std::string TableToCarryOver() {
    const std::string program = ProgramFolder();
    if (HoldsTable(program)) return program;
    const std::string executable = platform::ProgramFolder();
    if (program == platform::DataFolder() && executable != program && HoldsTable(executable))
        return executable;
    return "";
}

// The bytes of a table file to carry over: the whole of one no larger than
// a table file can be, a larger score file's score, nothing for the rest
// (a larger name file is no name, and what is not a regular file is left
// behind).
std::optional<std::string> CarriedBytes(const std::string& path, bool scoreFile) {
    const platform::FileRead whole = platform::ReadRegularFile(path, ScoreFileCap);
    if (whole.Ok()) return whole.bytes;
    if (whole.problem != platform::FileProblem::TooLarge || !scoreFile) return std::nullopt;
    const platform::FileRead score = platform::ReadRegularPrefix(path, 8);
    return score.Ok() ? std::optional<std::string>(score.bytes) : std::nullopt;
}

// Copies the program folder's files into the user folder in one change.
bool CarryOver(const std::string& from, const std::string& to, std::string* error) {
    std::vector<scorestore::FileChange> copies;
    for (const std::string& name : TableFileNames()) {
        const bool scoreFile = name.rfind("scorename", 0) != 0;
        if (auto bytes = CarriedBytes(platform::JoinPath(from, name), scoreFile))
            copies.push_back({name, std::move(*bytes)});
    }
    scorestore::FolderLock lock(to);
    if (lock.Busy()) {
        *error = platform::Translate("HighScores",
                                     "another copy of the game is writing the high scores");
        return false;
    }
    if (!lock.Held()) {
        *error = lock.Problem();
        return false;
    }
    scorestore::Recover(to);
    if (HoldsTable(to)) return true; // another copy carried it over meanwhile
    return scorestore::Commit(to, copies, error) != scorestore::CommitOutcome::NotMade;
}

} // namespace

std::string ProgramFolder() {
    return G.AppPath.empty() ? platform::DataFolder() : G.AppPath;
}

std::string UserFolder() {
    std::string data = FromEnvironment("XDG_DATA_HOME");
    if (data.empty()) {
        const std::string home = FromEnvironment("HOME");
        data = platform::JoinPath(home.empty() ? "/" : home, ".local/share");
    }
    return platform::JoinPath(data, "sparkfall");
}

bool Writable(const std::string& folder) {
    return IsFolder(folder) && ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool HoldsTable(const std::string& folder) {
    struct stat st {};
    for (const std::string& name : TableFileNames())
        if (::lstat(platform::JoinPath(folder, name).c_str(), &st) == 0) return true;
    return false;
}

bool MarkedPortable() {
    struct stat st {};
    return ::stat(platform::JoinPath(ProgramFolder(), PortableMark).c_str(), &st) == 0 &&
           S_ISREG(st.st_mode);
}

bool BesideProgram() {
    return MarkedPortable() && Writable(ProgramFolder());
}

std::string ReadingFolder() {
    if (BesideProgram()) return ProgramFolder();
    const std::string user = UserFolder();
    if (HoldsTable(user)) return user;
    const std::string old = TableToCarryOver(); // not carried over yet
    return old.empty() ? user : old;
}

std::optional<std::string> WritingFolder(std::string* error) {
    if (BesideProgram()) return ProgramFolder();
    const std::string user = UserFolder();
    if (!OpenUserFolder(user, error)) return std::nullopt;
    if (!Writable(user)) {
        *error = user + ": " + std::strerror(EACCES);
        return std::nullopt;
    }
    if (!HoldsTable(user)) {
        const std::string old = TableToCarryOver();
        if (!old.empty() && !CarryOver(old, user, error)) return std::nullopt;
    }
    return user;
}

} // namespace scorefolder
