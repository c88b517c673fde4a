// Safe storage of the high score files. A change to the tables (an entry
// made, a reset) touches many small files; it is made all at once or not at
// all, even when the program is killed half way, and two running copies of
// the game never interleave their changes.
//
// How: under the folder's lock file, every new file is first written in full
// as "<name>.new" beside its target and flushed to disk. A small journal
// naming the targets is then put in place by one rename: that rename is the
// moment the change counts as made. Each "<name>.new" is renamed over its
// target and the journal removed. Whoever takes the lock next and finds a
// journal finishes the renames (roll forward); "*.qvx.new" files without a
// journal belong to a change that never counted and are deleted (roll back).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace scorestore {

// File names the store keeps beside the score files.
inline constexpr const char* LockFileName = "scores.lock";
inline constexpr const char* JournalFileName = "scores.journal";
inline constexpr const char* TempSuffix = ".new";

// One file of the folder and the whole content it is to hold.
struct FileChange {
    std::string name;  // file name inside the folder, no separators
    std::string bytes; // complete new content
};

// Holds the folder's lock (flock on its lock file) while it lives. Waits a
// few seconds at most for another copy of the game to finish. In a folder
// where the lock file cannot be opened it holds nothing. A reader passes
// create = false: a folder no change was ever made in has no lock file and
// needs none, and reading never creates a file.
class FolderLock {
  public:
    explicit FolderLock(const std::string& folder, bool create = true);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return held_; }
    // True when another process kept the lock for the whole wait.
    bool TimedOut() const { return timedOut_; }

  private:
    int fd_ = -1;
    bool held_ = false;
    bool timedOut_ = false;
};

// True when the folder holds the journal of a change that was committed
// but perhaps not finished.
bool HasJournal(const std::string& folder);

// Finishes or undoes a change that was interrupted. The caller holds the
// lock. Where the folder cannot be written it leaves everything as it is.
void Recover(const std::string& folder);

// Makes all the changes or none of them. The caller holds the lock. On
// failure returns false with the reason in *error and the files as before
// (or, when the failure came after the change was committed, as the next
// Recover will leave them).
bool Commit(const std::string& folder, const std::vector<FileChange>& changes, std::string* error);

// Replaces one file (of any name) by a complete new content in one rename.
// The caller holds the lock of the file's folder.
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* error);

// The whole content of a file, or nothing when it cannot be opened or read.
// With createIfMissing a missing file is created empty where the folder can
// be written.
std::optional<std::string> ReadFile(const std::string& path, bool createIfMissing);

} // namespace scorestore
