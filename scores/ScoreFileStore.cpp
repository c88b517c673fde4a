// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "scores/ScoreFileStore.h"

#include "platform/RegularFile.h"
#include "platform/Translate.h"
#include "platform/interfaces/JoinPath.h"

#include <cerrno>
#include <cstdio>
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
constexpr size_t JournalCap = 16 * 1024; // 80 names of a few bytes, with room
constexpr auto LockPause = std::chrono::milliseconds(5);

// `what` (translated, "cannot write %1") of `path`, and the system's reason.
std::string ErrorText(const std::string& what, const std::string& path, int err) {
    //: %1 is what failed ("cannot write /path/score1.qvx"), %2 the system's reason.
    return platform::Fill(platform::Translate("Files", "%1: %2"),
                          {platform::Fill(what, {path}), std::strerror(err)});
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A name the store may touch: a plain file name of the score set.
bool IsStoreName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != ".." &&
           EndsWith(name, ".qvx");
}

// The folder's descriptor: every name of the store is used relative to it.
class Folder {
  public:
    explicit Folder(const std::string& path)
        : path_(path.empty() ? "." : path),
          fd_(::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)),
          error_(errno) {}
    ~Folder() {
        if (fd_ >= 0) ::close(fd_);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    bool Open() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    int Error() const { return error_; }
    std::string PathOf(const std::string& name) const { return platform::JoinPath(path_, name); }
    // Makes the folder's entries (new names, renames, removals) durable.
    void Sync() const { ::fsync(fd_); }

  private:
    std::string path_;
    int fd_;
    int error_;
};

// lstat inside the folder: the entry itself, never what a symlink names.
bool Entry(const Folder& folder, const std::string& name, struct stat* st) {
    return ::fstatat(folder.Fd(), name.c_str(), st, AT_SYMLINK_NOFOLLOW) == 0;
}

// Renames an entry that is not a plain file out of the way, to
// "<name>.aside" (or ".aside.2" and on, never over another), and notes it.
bool SetAside(const Folder& folder, const std::string& name, SetAsideNotes* notes) {
    for (int n = 1; n <= 100; ++n) {
        const std::string aside =
            name + AsideSuffix + (n == 1 ? std::string() : "." + std::to_string(n));
        if (::renameat2(folder.Fd(), name.c_str(), folder.Fd(), aside.c_str(), RENAME_NOREPLACE) ==
            0) {
            folder.Sync();
            if (notes)
                notes->push_back(platform::Fill(
                    platform::Translate("HighScores",
                                        "%1 was not a plain file; it has been renamed %2."),
                    {folder.PathOf(name), aside}));
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

// Clears the way for a new file of this name: a leftover plain file (ours)
// is removed, anything else set aside when notes are kept.
void ClearTheWay(const Folder& folder, const std::string& name, SetAsideNotes* notes) {
    struct stat st {};
    if (!Entry(folder, name, &st)) return;
    if (S_ISREG(st.st_mode) || !notes) {
        ::unlinkat(folder.Fd(), name.c_str(), 0);
        return;
    }
    SetAside(folder, name, notes);
}

// Creates a new file of this name in the folder (a leftover of the name is
// removed first, never followed) and writes it in full, with its writing to
// the disk started: the open descriptor, or -1 with the reason in *error.
int CreateAndWrite(const Folder& folder, const std::string& name, const FileChange& change,
                   std::string* error, SetAsideNotes* notes) {
    ClearTheWay(folder, name, notes);
    const int fd = ::openat(folder.Fd(), name.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error =
            ErrorText(platform::Translate("Files", "cannot create %1"), folder.PathOf(name), errno);
        return -1;
    }
    if (!platform::WriteAll(fd, change.bytes)) {
        *error =
            ErrorText(platform::Translate("Files", "cannot write %1"), folder.PathOf(name), errno);
        ::close(fd);
        return -1;
    }
    // Started now, so that the flushes that follow find most of the files'
    // blocks written and share the file system's journal commits.
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    return fd;
}

// Waits until the file written to fd is on the disk, then closes it.
bool FlushAndClose(const Folder& folder, const std::string& name, int fd, std::string* error) {
    bool ok = ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok)
        *error =
            ErrorText(platform::Translate("Files", "cannot write %1"), folder.PathOf(name), err);
    return ok;
}

// One new file, written and flushed to disk before it is closed.
bool WriteDurable(const Folder& folder, const std::string& name, const FileChange& change,
                  std::string* error, SetAsideNotes* notes) {
    const int fd = CreateAndWrite(folder, name, change, error, notes);
    return fd >= 0 && FlushAndClose(folder, name, fd, error);
}

// Every change's temporary in full beside its target, all written before
// any is waited for, and every one on the disk when this returns true.
bool WriteTemporaries(const Folder& folder, const std::vector<FileChange>& changes,
                      std::string* error, SetAsideNotes* notes) {
    std::vector<int> fds;
    bool ok = true;
    for (const FileChange& c : changes) {
        const int fd = CreateAndWrite(folder, c.name + TempSuffix, c, error, notes);
        if (fd < 0) {
            ok = false;
            break;
        }
        fds.push_back(fd);
    }
    for (size_t i = 0; i < fds.size(); ++i) {
        if (ok)
            ok = FlushAndClose(folder, changes[i].name + TempSuffix, fds[i], error);
        else
            ::close(fds[i]);
    }
    return ok;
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
// renamed already, and one that is not a regular file was never ours.
bool RollForward(const Folder& folder, const std::vector<std::string>& names, std::string* error) {
    for (const std::string& name : names) {
        const std::string temp = name + TempSuffix;
        struct stat st {};
        if (!Entry(folder, temp, &st)) continue;
        if (!S_ISREG(st.st_mode)) {
            ::unlinkat(folder.Fd(), temp.c_str(), 0);
            continue;
        }
        if (::renameat(folder.Fd(), temp.c_str(), folder.Fd(), name.c_str()) != 0) {
            *error = ErrorText(platform::Translate("Files", "cannot replace %1"),
                               folder.PathOf(name), errno);
            return false;
        }
    }
    folder.Sync();
    return true;
}

// Deletes temporaries that no journal names.
void RemoveStrayTemporaries(const Folder& folder) {
    const int listing = ::dup(folder.Fd());
    DIR* dir = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!dir) {
        if (listing >= 0) ::close(listing);
        return;
    }
    std::vector<std::string> strays;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (EndsWith(name, std::string(".qvx") + TempSuffix) ||
            name == std::string(JournalFileName) + TempSuffix)
            strays.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : strays) ::unlinkat(folder.Fd(), name.c_str(), 0);
    if (!strays.empty()) folder.Sync();
}

void RemoveTemporaries(const Folder& folder, const std::vector<FileChange>& changes) {
    for (const FileChange& c : changes) ::unlinkat(folder.Fd(), (c.name + TempSuffix).c_str(), 0);
    ::unlinkat(folder.Fd(), (std::string(JournalFileName) + TempSuffix).c_str(), 0);
}

// Every target must be a plain file or missing, so that no rename can fail
// half way for a reason known beforehand.
bool TargetsReplaceable(const Folder& folder, const std::vector<FileChange>& changes,
                        std::string* error) {
    for (const FileChange& c : changes) {
        if (!IsStoreName(c.name)) {
            *error =
                platform::Fill(platform::Translate("Files", "not a score file name: %1"), {c.name});
            return false;
        }
        struct stat st {};
        if (Entry(folder, c.name, &st) && !S_ISREG(st.st_mode)) {
            *error = platform::Fill(platform::Translate("Files", "%1 is not a plain file"),
                                    {folder.PathOf(c.name)});
            return false;
        }
    }
    return true;
}

} // namespace

FolderLock::FolderLock(const std::string& folder, bool create, std::chrono::milliseconds wait) {
    const Folder dir(folder);
    const std::string path = platform::JoinPath(folder.empty() ? "." : folder, LockFileName);
    if (!dir.Open()) {
        problem_ = ErrorText(platform::Translate("Files", "cannot open the folder of %1"), path,
                             dir.Error());
        return;
    }
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    fd_ = ::openat(dir.Fd(), LockFileName, O_RDWR | (create ? O_CREAT : 0) | flags, 0644);
    if (fd_ < 0 && errno == EACCES) fd_ = ::openat(dir.Fd(), LockFileName, O_RDONLY | flags);
    if (fd_ < 0) {
        if (errno != ENOENT || create)
            problem_ = ErrorText(platform::Translate("Files", "cannot open %1"), path, errno);
        return;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        problem_ = platform::Fill(platform::Translate("Files", "%1 is not a plain file"), {path});
        return;
    }
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            problem_ = ErrorText(platform::Translate("Files", "cannot lock %1"), path, errno);
            return;
        }
        if (std::chrono::steady_clock::now() >= until) break;
        std::this_thread::sleep_for(LockPause);
    }
    busy_ = true;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_); // closing releases the lock
}

bool HasJournal(const std::string& folder) {
    struct stat st {};
    return ::lstat(platform::JoinPath(folder, JournalFileName).c_str(), &st) == 0;
}

void Recover(const std::string& path, SetAsideNotes* notes) {
    const Folder folder(path);
    if (!folder.Open()) return;
    struct stat st {};
    if (Entry(folder, JournalFileName, &st)) {
        // A journal that is no plain file was never written by a change: a
        // writer moves it out of the way, a reader leaves it.
        if (!S_ISREG(st.st_mode)) {
            if (!notes || !SetAside(folder, JournalFileName, notes)) return;
        } else {
            const platform::RegularFile journal(JournalFileName, folder.Fd(), O_NOFOLLOW);
            const platform::FileRead text = platform::ReadRegularFile(journal, JournalCap);
            std::string error;
            const auto names = text.Ok() ? ParseJournal(text.bytes) : std::nullopt;
            if (names && !RollForward(folder, *names, &error)) return; // keep the journal
            if (::unlinkat(folder.Fd(), JournalFileName, 0) != 0) return;
            folder.Sync();
        }
    }
    RemoveStrayTemporaries(folder);
}

CommitOutcome Commit(const std::string& path, const std::vector<FileChange>& changes,
                     std::string* error, SetAsideNotes* notes) {
    if (changes.empty()) return CommitOutcome::Made;
    const Folder folder(path);
    if (!folder.Open()) {
        *error = ErrorText(platform::Translate("Files", "cannot open %1"), path, folder.Error());
        return CommitOutcome::NotMade;
    }
    if (!TargetsReplaceable(folder, changes, error)) return CommitOutcome::NotMade;

    // 1. every new file in full beside its target
    if (!WriteTemporaries(folder, changes, error, notes)) {
        RemoveTemporaries(folder, changes);
        return CommitOutcome::NotMade;
    }
    // 2. the journal, put in place by one rename: from here the change counts
    const std::string journalTemp = std::string(JournalFileName) + TempSuffix;
    bool journalled =
        WriteDurable(folder, journalTemp, {journalTemp, JournalText(changes)}, error, notes);
    if (journalled) {
        struct stat st {};
        if (Entry(folder, JournalFileName, &st) && !S_ISREG(st.st_mode))
            SetAside(folder, JournalFileName, notes);
    }
    if (journalled &&
        ::renameat(folder.Fd(), journalTemp.c_str(), folder.Fd(), JournalFileName) != 0) {
        *error = ErrorText(platform::Translate("Files", "cannot write %1"),
                           folder.PathOf(JournalFileName), errno);
        journalled = false;
    }
    if (!journalled) {
        RemoveTemporaries(folder, changes);
        return CommitOutcome::NotMade;
    }
    folder.Sync();
    // 3. the new files over the old, then the journal goes; a failure here
    // leaves a committed change for the next Recover to finish
    std::vector<std::string> names;
    for (const FileChange& c : changes) names.push_back(c.name);
    if (!RollForward(folder, names, error)) return CommitOutcome::Unfinished;
    if (::unlinkat(folder.Fd(), JournalFileName, 0) != 0) {
        *error = ErrorText(platform::Translate("Files", "cannot remove %1"),
                           folder.PathOf(JournalFileName), errno);
        return CommitOutcome::Unfinished;
    }
    folder.Sync();
    return CommitOutcome::Made;
}

bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* error) {
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const Folder folder(slash == std::string::npos ? "." : path.substr(0, slash));
    if (!folder.Open() || name.empty()) {
        *error = ErrorText(platform::Translate("Files", "cannot open the folder of %1"), path,
                           folder.Error());
        return false;
    }
    const std::string temp = name + TempSuffix;
    if (!WriteDurable(folder, temp, {temp, bytes}, error, nullptr)) {
        ::unlinkat(folder.Fd(), temp.c_str(), 0);
        return false;
    }
    if (::renameat(folder.Fd(), temp.c_str(), folder.Fd(), name.c_str()) != 0) {
        *error = ErrorText(platform::Translate("Files", "cannot replace %1"), path, errno);
        ::unlinkat(folder.Fd(), temp.c_str(), 0);
        return false;
    }
    folder.Sync(); // the rename itself survives a power cut
    return true;
}

} // namespace scorestore
