// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "scores/KeptGameFile.h"

#include "core/GameState.h"
#include "platform/RegularFile.h"
#include "platform/Translate.h"
#include "platform/interfaces/JoinPath.h"
#include "scores/ScoreFileStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace keptfile {

namespace {

// Stores one interrupted game per mode as a file in a folder, and reads, replaces or deletes it.
// The three public functions take the folder and a mode (Keep takes it from the game), and
// FileName turns that mode into the one name they share. Load moves whatever it refuses to a spare
// name, trying at most SetAsideTries of them, and reports it in words. Keep and Forget change the
// folder under the score store's lock and give failures through *error, which must point to a
// string.
constexpr int SetAsideTries = 100;

// The folder's descriptor, closed when it goes.
class FolderFd {
  public:
    explicit FolderFd(const std::string& path)
        : fd_(::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~FolderFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    FolderFd(const FolderFd&) = delete;
    FolderFd& operator=(const FolderFd&) = delete;
    int Fd() const { return fd_; }

  private:
    int fd_;
};

// Renames the entry (whatever it is: a file, a link, a FIFO) to the first
// free "<name>.refused..." name; the name it got, or nothing.
std::string SetAside(const FolderFd& folder, const std::string& name) {
    for (int i = 1; i <= SetAsideTries; ++i) {
        const std::string aside = name + ".refused" + (i == 1 ? "" : "-" + std::to_string(i));
        // The kernel checks and renames in one step, so an earlier refused file is not
        // overwritten: with "kept-normal.game.refused" taken, the second round tries
        // "kept-normal.game.refused-2".
        if (::renameat2(folder.Fd(), name.c_str(), folder.Fd(), aside.c_str(), RENAME_NOREPLACE) ==
            0) {
            ::fsync(folder.Fd());
            return aside;
        }
        // Only a taken name is worth another number; other errors end the search.
        if (errno != EEXIST) break;
    }
    return "";
}

const char* ModeWord(int32_t mode) {
    switch (mode) {
    case ModeFrantic:
        return "frantic";
    case ModeRelaxed:
        return "relaxed";
    case ModeMarathon:
        return "marathon";
    // A value not listed shares the normal mode's file name.
    default:
        return "normal";
    }
}

} // namespace

std::string FileName(int32_t mode) {
    return std::string("kept-") + ModeWord(mode) + ".game";
}

Loaded Load(const std::string& folder, int32_t mode) {
    Loaded loaded;
    const FolderFd dir(folder);
    if (dir.Fd() < 0) return loaded;
    const std::string name = FileName(mode);
    // Opened through dir, so the file read and the entry later renamed belong to the same folder
    // even if its path changes meanwhile.
    const platform::RegularFile file(name, dir.Fd(), O_NOFOLLOW);
    if (file.Problem() == platform::FileProblem::Missing) return loaded;
    std::string why;
    // O_NOFOLLOW makes opening a link fail with ELOOP, which gets its own wording.
    if (file.Error() == ELOOP) {
        why = platform::Translate("KeptGame", "is a link");
    } else {
        const platform::FileRead read = platform::ReadRegularFile(file, KeptGameCap);
        if (read.Ok()) {
            loaded.game = ReadKeptGame(read.bytes, &why);
            // A frantic file holding a marathon game parses well, yet must be dropped here, or the
            // return below would hand it out.
            if (loaded.game && loaded.game->mode != mode) {
                loaded.game.reset();
                why = platform::Translate("KeptGame", "holds a game of another mode");
            } else if (!loaded.game) {
                why = platform::Fill(platform::Translate("KeptGame", "cannot be used: %1"), {why});
            }
        } else {
            why = platform::ProblemText(read.problem, read.error, KeptGameCap);
        }
    }
    // Past this point the file was refused, and why says for what reason.
    if (loaded.game) return loaded;
    const std::string path = platform::JoinPath(folder, name);
    const std::string aside = SetAside(dir, name);
    //: %1 is the kept game's file, %2 what is wrong with it ("is a link").
    loaded.refused =
        aside.empty()
            ? platform::Fill(platform::Translate("KeptGame", "%1 %2; it could not be set aside"),
                             {path, why})
            //: %1 is the kept game's file, %2 what is wrong with it, %3 its new name.
            : platform::Fill(platform::Translate("KeptGame", "%1 %2; it was set aside as %3"),
                             {path, why, platform::JoinPath(folder, aside)});
    return loaded;
}

bool Keep(const std::string& folder, const KeptGame& game, std::string* error) {
    // Held until return, since ReplaceFile expects its caller to have the lock.
    const scorestore::FolderLock lock(folder);
    if (!lock.Held()) {
        *error = lock.Busy() ? "another copy of the game holds " + folder : lock.Problem();
        return false;
    }
    const std::string path = platform::JoinPath(folder, FileName(game.mode));
    struct stat st {};
    // The rename in ReplaceFile would silently replace a link or FIFO, so these are turned down
    // first; a missing file passes.
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        *error = path + " is not a plain file";
        return false;
    }
    return scorestore::ReplaceFile(path, KeptGameText(game), error);
}

bool Forget(const std::string& folder, int32_t mode, std::string* error) {
    const FolderFd dir(folder);
    const std::string name = FileName(mode);
    struct stat st {};
    // Looked up before locking, because FolderLock creates its lock file by default and a folder
    // with nothing kept needs none.
    if (dir.Fd() < 0 || ::fstatat(dir.Fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return true; // nothing kept
    if (!S_ISREG(st.st_mode)) return true;
    const scorestore::FolderLock lock(folder);
    if (!lock.Held()) {
        *error = lock.Busy() ? "another copy of the game holds " + folder : lock.Problem();
        return false;
    }
    // The folder is synced after this, so that a finished game does not return after a power cut.
    if (::unlinkat(dir.Fd(), name.c_str(), 0) != 0) {
        *error = platform::JoinPath(folder, name) + ": " + std::strerror(errno);
        return false;
    }
    ::fsync(dir.Fd());
    return true;
}

} // namespace keptfile
