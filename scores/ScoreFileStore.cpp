#include "ScoreFileStore.h"

#include "JoinPath.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace scorestore {

namespace {

constexpr const char* JournalHeader = "sparkfall score journal 1";
constexpr const char* JournalEnd = "end";
constexpr int LockTries = 300; // 300 x 10 ms: about three seconds
constexpr auto LockPause = std::chrono::milliseconds(10);

std::string ErrorText(const std::string& what, int err) {
    return what + ": " + std::strerror(err);
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A name the store may touch: a plain file name of the score set.
bool IsStoreName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != ".." &&
           EndsWith(name, ".qvx");
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes a complete file and flushes it to disk before closing.
bool WriteDurable(const std::string& path, const std::string& bytes, std::string* error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = ErrorText("cannot create " + path, errno);
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) *error = ErrorText("cannot write " + path, err);
    return ok;
}

// Makes the folder's entries (new names, renames, removals) durable.
void SyncFolder(const std::string& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string JournalText(const std::vector<FileChange>& changes) {
    std::string text = std::string(JournalHeader) + "\n";
    for (const FileChange& c : changes) text += c.name + "\n";
    return text + JournalEnd + "\n";
}

// The names a complete journal lists; nothing for a damaged one.
std::optional<std::vector<std::string>> ParseJournal(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) return std::nullopt; // unterminated
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (lines.size() < 2 || lines.front() != JournalHeader || lines.back() != JournalEnd)
        return std::nullopt;
    std::vector<std::string> names(lines.begin() + 1, lines.end() - 1);
    for (const std::string& n : names)
        if (!IsStoreName(n)) return std::nullopt;
    return names;
}

// Renames every listed temporary over its target; a missing temporary was
// renamed already.
bool RollForward(const std::string& folder, const std::vector<std::string>& names,
                 std::string* error) {
    for (const std::string& name : names) {
        const std::string target = platform::JoinPath(folder, name);
        const std::string temp = target + TempSuffix;
        if (!Exists(temp)) continue;
        if (::rename(temp.c_str(), target.c_str()) != 0) {
            *error = ErrorText("cannot replace " + target, errno);
            return false;
        }
    }
    SyncFolder(folder);
    return true;
}

// Deletes temporaries that no journal names.
void RemoveStrayTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    std::vector<std::string> strays;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (EndsWith(name, std::string(".qvx") + TempSuffix) ||
            name == std::string(JournalFileName) + TempSuffix)
            strays.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : strays) ::unlink(platform::JoinPath(folder, name).c_str());
    if (!strays.empty()) SyncFolder(folder);
}

void RemoveTemporaries(const std::string& folder, const std::vector<FileChange>& changes) {
    for (const FileChange& c : changes)
        ::unlink((platform::JoinPath(folder, c.name) + TempSuffix).c_str());
    ::unlink((platform::JoinPath(folder, JournalFileName) + TempSuffix).c_str());
}

// Every target must be a plain file or missing, so that no rename can fail
// half way for a reason known beforehand.
bool TargetsReplaceable(const std::string& folder, const std::vector<FileChange>& changes,
                        std::string* error) {
    for (const FileChange& c : changes) {
        if (!IsStoreName(c.name)) {
            *error = "not a score file name: " + c.name;
            return false;
        }
        struct stat st {};
        const std::string target = platform::JoinPath(folder, c.name);
        if (::lstat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            *error = target + " is not a plain file";
            return false;
        }
    }
    return true;
}

} // namespace

FolderLock::FolderLock(const std::string& folder, bool create) {
    const std::string path = platform::JoinPath(folder, LockFileName);
    fd_ = ::open(path.c_str(), O_RDWR | (create ? O_CREAT : 0) | O_CLOEXEC, 0644);
    if (fd_ < 0) fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return;
    for (int attempt = 0; attempt < LockTries; ++attempt) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) return;
        std::this_thread::sleep_for(LockPause);
    }
    timedOut_ = true;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_); // closing releases the lock
}

bool HasJournal(const std::string& folder) {
    return Exists(platform::JoinPath(folder, JournalFileName));
}

void Recover(const std::string& folder) {
    const std::string journal = platform::JoinPath(folder, JournalFileName);
    if (const auto text = ReadFile(journal, false)) {
        std::string error;
        const auto names = ParseJournal(*text);
        if (names && !RollForward(folder, *names, &error)) return; // keep the journal
        if (::unlink(journal.c_str()) != 0) return;
        SyncFolder(folder);
    }
    RemoveStrayTemporaries(folder);
}

bool Commit(const std::string& folder, const std::vector<FileChange>& changes, std::string* error) {
    if (changes.empty()) return true;
    if (!TargetsReplaceable(folder, changes, error)) return false;

    // 1. every new file in full beside its target
    for (const FileChange& c : changes) {
        if (!WriteDurable(platform::JoinPath(folder, c.name) + TempSuffix, c.bytes, error)) {
            RemoveTemporaries(folder, changes);
            return false;
        }
    }
    // 2. the journal, put in place by one rename: from here the change counts
    const std::string journal = platform::JoinPath(folder, JournalFileName);
    const std::string journalTemp = journal + TempSuffix;
    bool journalled = WriteDurable(journalTemp, JournalText(changes), error);
    if (journalled && ::rename(journalTemp.c_str(), journal.c_str()) != 0) {
        *error = ErrorText("cannot write " + journal, errno);
        journalled = false;
    }
    if (!journalled) {
        RemoveTemporaries(folder, changes);
        return false;
    }
    SyncFolder(folder);
    // 3. the new files over the old, then the journal goes
    std::vector<std::string> names;
    for (const FileChange& c : changes) names.push_back(c.name);
    if (!RollForward(folder, names, error)) return false;
    if (::unlink(journal.c_str()) != 0) {
        *error = ErrorText("cannot remove " + journal, errno);
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* error) {
    const std::string temp = path + TempSuffix;
    if (!WriteDurable(temp, bytes, error)) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        *error = ErrorText("cannot replace " + path, errno);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> ReadFile(const std::string& path, bool createIfMissing) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (createIfMissing ? O_CREAT : 0), 0644);
    if (fd < 0 && createIfMissing) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

} // namespace scorestore
