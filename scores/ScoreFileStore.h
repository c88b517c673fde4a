// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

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
//
// Every file is made inside its folder only: the folder is opened without
// following a link in its place, names are plain file names, used relative
// to the folder's descriptor; the lock file is opened and every temporary
// created with O_NOFOLLOW (temporaries with O_EXCL too, after a leftover of
// the same name is removed with unlinkat), so no symlink planted in the
// folder is ever followed for writing. A journal or temporary that is not a
// plain file (a folder, a FIFO, a link) is never ours: a change renames it
// out of the way ("<name>.aside") and goes on, and says so once.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace scorestore {

// File names the store keeps beside the score files.
inline constexpr const char* LockFileName = "scores.lock";
inline constexpr const char* JournalFileName = "scores.journal";
inline constexpr const char* TempSuffix = ".new";

// How long a lock is waited for: no longer than a frame on the window's
// thread, a few seconds where nothing else has to go on meanwhile.
inline constexpr std::chrono::milliseconds FrameLockWait{15};
inline constexpr std::chrono::milliseconds LongLockWait{3000};

inline constexpr const char* AsideSuffix = ".aside";

// One file of the folder and the whole content it is to hold.
struct FileChange {
    std::string name;  // file name inside the folder, no separators
    std::string bytes; // the whole new content
};

// What a change did besides its own files: the entries it set aside, each
// told as "<path> was not a plain file; it has been renamed <name>.".
using SetAsideNotes = std::vector<std::string>;

// Holds the folder's lock (flock on its lock file) while it lives, waiting
// at most `wait` for another copy of the game to let it go. A reader passes
// create = false: a folder no change was ever made in has no lock file and
// needs none, and reading never creates a file. A lock file that is a
// symlink, or anything but a regular file, is never used.
class FolderLock {
  public:
    explicit FolderLock(const std::string& folder, bool create = true,
                        std::chrono::milliseconds wait = FrameLockWait);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return held_; }
    // True when another process kept the lock for the whole wait.
    bool Busy() const { return busy_; }
    // Why the lock file could not be opened or locked (empty when held or
    // busy, and for a reader's folder without a lock file).
    const std::string& Problem() const { return problem_; }

  private:
    int fd_ = -1;
    bool held_ = false;
    bool busy_ = false;
    std::string problem_;
};

// True when the folder holds the journal of a change that was committed
// but perhaps not finished.
bool HasJournal(const std::string& folder);

// Finishes or undoes a change that was interrupted. The caller holds the
// lock. Where the folder cannot be written it leaves everything as it is.
// A writer passes notes: a journal that is not a plain file is then set
// aside (a reader leaves it).
void Recover(const std::string& folder, SetAsideNotes* notes = nullptr);

// Makes all the changes or none of them. The caller holds the lock.
//   Made:        every file is in place.
//   NotMade:     nothing changed; the reason is in *error.
//   Unfinished:  the change counts (its journal is in place) but a rename or
//                the journal's removal failed; the next Recover finishes it,
//                and every reader already sees it through that Recover.
enum class CommitOutcome { Made, NotMade, Unfinished };
CommitOutcome Commit(const std::string& folder, const std::vector<FileChange>& changes,
                     std::string* error, SetAsideNotes* notes = nullptr);

// Replaces one file (of any name) by a complete new content in one rename.
// The caller holds the lock of the file's folder.
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* error);

} // namespace scorestore
