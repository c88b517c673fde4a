#include "ScoreFolder.h"

#include "GameState.h"
#include "HighScoreTable.h"
#include "ProgramFolder.h"
#include "RegularFile.h"
#include "ScoreFileStore.h"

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

// Creates the folder and any missing parents, private to the player.
bool MakeFolders(const std::string& path, std::string* error) {
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (!part.empty() && !IsFolder(part) && ::mkdir(part.c_str(), 0700) != 0 &&
            errno != EEXIST) {
            *error = "cannot create " + part + ": " + std::strerror(errno);
            return false;
        }
        if (slash == std::string::npos) return true;
    }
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

// Copies the program folder's files into the user folder in one change.
bool CarryOver(const std::string& from, const std::string& to, std::string* error) {
    std::vector<scorestore::FileChange> copies;
    // Each readable regular file is copied whole, in pieces, when the change
    // is written; the others are left behind as before.
    for (const std::string& name : TableFileNames()) {
        const std::string path = platform::JoinPath(from, name);
        if (platform::RegularFile(path).Open()) copies.push_back({name, {}, path});
    }
    scorestore::FolderLock lock(to);
    if (lock.Busy()) {
        *error = "another copy of the game is writing the high scores";
        return false;
    }
    if (!lock.Held()) {
        *error = lock.Problem();
        return false;
    }
    scorestore::Recover(to);
    if (HoldsTable(to)) return true; // another copy carried it over meanwhile
    return scorestore::Commit(to, copies, error);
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
    if (!MakeFolders(user, error)) return std::nullopt;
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
