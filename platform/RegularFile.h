// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Bounded reading of the files the game keeps and ships: only a regular file
// is ever read, and never more of it than its kind can need. A FIFO, a
// device, a socket or a folder (also behind a symlink) opens without waiting
// (O_NONBLOCK) and is refused on its descriptor; a file larger than its cap is
// refused before any of it is read. Nothing here blocks or grows without
// bound, so the window's thread may call it.
#pragma once

#include <cstddef>
#include <fcntl.h>
#include <string>
#include <sys/types.h>

namespace platform {

enum class FileProblem {
    None,
    Missing,    // no such file (or a dangling symlink)
    NotRegular, // a FIFO, device, socket or folder
    TooLarge,   // larger than the cap of its kind
    Unreadable, // any other failure to open or read (permissions, I/O)
};

struct FileRead {
    FileProblem problem = FileProblem::None;
    int error = 0;     // errno of the failure, when there was one
    std::string bytes; // the content read; empty on any problem
    bool Ok() const { return problem == FileProblem::None; }
};

// An open descriptor of a regular file, closed when it goes.
class RegularFile {
  public:
    // Opens path read-only (O_RDONLY | O_NONBLOCK | O_CLOEXEC, plus extraFlags
    // such as O_NOFOLLOW), relative to the folder descriptor dirFd when given.
    explicit RegularFile(const std::string& path, int dirFd = AT_FDCWD, int extraFlags = 0);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool Open() const { return fd_ >= 0; }
    // Hands the descriptor over to the caller, who closes it.
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    int Fd() const { return fd_; }
    off_t Size() const { return size_; }
    FileProblem Problem() const { return problem_; }
    int Error() const { return error_; }

  private:
    int fd_ = -1;
    off_t size_ = 0;
    FileProblem problem_ = FileProblem::None;
    int error_ = 0;
};

// The whole file when it holds at most cap bytes.
FileRead ReadRegularFile(const std::string& path, size_t cap);
FileRead ReadRegularFile(const RegularFile& file, size_t cap); // an opened one
// Its first count bytes (fewer when it is shorter), whatever its size.
FileRead ReadRegularPrefix(const std::string& path, size_t count);

// Opens the folder at path for use with openat (O_RDONLY | O_DIRECTORY |
// O_CLOEXEC), following no link at its last `own` components: the folders
// the game itself keeps files in (the data or config folder and the game's
// folder inside it). A link there is refused as it stands, never followed;
// the folders above are taken as the system gives them. With create, the
// missing ones are made (0700). The descriptor, or -1 with the reason in
// *error ("<folder> is a symbolic link", "cannot create ...: ..."); *refused
// (when given) tells a link or a file in a folder's place from any other
// failure.
int OpenOwnFolder(const std::string& path, int own, bool create, std::string* error,
                  bool* refused = nullptr);

// "is not a regular file", "is larger than 4096 bytes", strerror() ...:
// what is wrong, to follow the file's name in a message.
std::string ProblemText(FileProblem problem, int error, size_t cap = 0);

// Writes all of bytes to fd, going on after a short write or an
// interrupted call; false on any other failure (errno tells which).
bool WriteAll(int fd, const std::string& bytes);

} // namespace platform
