// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "platform/RegularFile.h"

#include "platform/Translate.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

constexpr size_t Piece = 64 * 1024;

FileRead Failed(FileProblem problem, int error) {
    FileRead r;
    r.problem = problem;
    r.error = error;
    return r;
}

// Reads up to count bytes from offset on; false with errno on an error.
bool ReadUpTo(int fd, off_t offset, size_t count, std::string* out) {
    char buffer[Piece];
    while (out->size() < count) {
        const size_t want = std::min(sizeof buffer, count - out->size());
        const ssize_t n = ::pread(fd, buffer, want, offset + static_cast<off_t>(out->size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        out->append(buffer, static_cast<size_t>(n));
    }
    return true;
}

} // namespace

RegularFile::RegularFile(const std::string& path, int dirFd, int extraFlags) {
    const int fd = ::openat(dirFd, path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | extraFlags);
    if (fd < 0) {
        error_ = errno;
        // A socket cannot be opened at all (ENXIO); a symlink refused by
        // O_NOFOLLOW gives ELOOP: neither is a regular file.
        problem_ = error_ == ENOENT                     ? FileProblem::Missing
                   : error_ == ENXIO || error_ == ELOOP ? FileProblem::NotRegular
                                                        : FileProblem::Unreadable;
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error_ = errno;
        problem_ = FileProblem::Unreadable;
        ::close(fd);
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        problem_ = FileProblem::NotRegular;
        ::close(fd);
        return;
    }
    fd_ = fd;
    size_ = st.st_size;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

FileRead ReadRegularFile(const std::string& path, size_t cap) {
    return ReadRegularFile(RegularFile(path), cap);
}

FileRead ReadRegularFile(const RegularFile& file, size_t cap) {
    if (!file.Open()) return Failed(file.Problem(), file.Error());
    if (static_cast<unsigned long long>(file.Size()) > cap) return Failed(FileProblem::TooLarge, 0);
    FileRead r;
    // One byte more than the cap tells a file that grew since fstat.
    if (!ReadUpTo(file.Fd(), 0, cap + 1, &r.bytes)) return Failed(FileProblem::Unreadable, errno);
    if (r.bytes.size() > cap) return Failed(FileProblem::TooLarge, 0);
    return r;
}

FileRead ReadRegularPrefix(const std::string& path, size_t count) {
    const RegularFile file(path);
    if (!file.Open()) return Failed(file.Problem(), file.Error());
    FileRead r;
    if (!ReadUpTo(file.Fd(), 0, count, &r.bytes)) return Failed(FileProblem::Unreadable, errno);
    return r;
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

std::string ProblemText(FileProblem problem, int error, size_t cap) {
    switch (problem) {
    case FileProblem::None:
        //: Said of a file, after its name.
        return Translate("Files", "can be read");
    case FileProblem::NotRegular:
        //: Said of a file, after its name.
        return Translate("Files", "is not a regular file");
    case FileProblem::TooLarge:
        //: Said of a file, after its name; %1 is a number of bytes.
        return Fill(Translate("Files", "is larger than %1 bytes"), {std::to_string(cap)});
    case FileProblem::Missing:
    case FileProblem::Unreadable:
        break;
    }
    //: Said of a file, after its name; %1 is the system's reason.
    return Fill(Translate("Files", "cannot be read: %1"), {std::strerror(error)});
}

namespace {

std::vector<std::string> Components(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = std::min(path.find('/', start), path.size());
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// Why the entry name in folder fd is no folder of ours; *refused when it is
// something else (a link, a file) rather than out of reach.
std::string RefusalText(int fd, const std::string& name, const std::string& shown, int err,
                        bool* refused) {
    struct stat st {};
    if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode)) {
        *refused = true;
        return Fill(S_ISLNK(st.st_mode) ? Translate("Files", "%1 is a symbolic link")
                                        : Translate("Files", "%1 is not a folder"),
                    {shown});
    }
    return Fill(Translate("Files", "cannot open %1: %2"), {shown, std::strerror(err)});
}

// Opens (and with create makes) the folder name inside fd, never through a link.
int OpenBelow(int fd, const std::string& name, const std::string& shown, bool create,
              std::string* error, bool* refused) {
    constexpr int Flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int below = ::openat(fd, name.c_str(), Flags);
    if (below < 0 && errno == ENOENT && create) {
        if (::mkdirat(fd, name.c_str(), 0700) != 0 && errno != EEXIST) {
            *error =
                Fill(Translate("Files", "cannot create %1: %2"), {shown, std::strerror(errno)});
            return -1;
        }
        below = ::openat(fd, name.c_str(), Flags);
    }
    if (below < 0) *error = RefusalText(fd, name, shown, errno, refused);
    return below;
}

} // namespace

int OpenOwnFolder(const std::string& path, int own, bool create, std::string* error,
                  bool* refused) {
    bool ignored = false;
    if (!refused) refused = &ignored;
    *refused = false;
    const std::vector<std::string> parts = Components(path);
    const bool absolute = !path.empty() && path[0] == '/';
    const size_t first = parts.size() > static_cast<size_t>(own) ? parts.size() - own : 0;
    std::string shown = absolute ? "" : ".";
    for (size_t i = 0; i < first; ++i) shown += "/" + parts[i];
    if (shown.empty()) shown = "/";
    // The folders above the game's own, as they are (links followed); made
    // by path when missing and asked for.
    int fd = ::open(shown.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && create) {
        std::string made = absolute ? "" : ".";
        for (size_t i = 0; i < first; ++i) {
            made += "/" + parts[i];
            if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
                *error =
                    Fill(Translate("Files", "cannot create %1: %2"), {made, std::strerror(errno)});
                return -1;
            }
        }
        fd = ::open(shown.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd < 0) {
        *error = Fill(Translate("Files", "cannot open %1: %2"), {shown, std::strerror(errno)});
        return -1;
    }
    for (size_t i = first; i < parts.size(); ++i) {
        shown = (shown == "/" ? "" : shown) + "/" + parts[i];
        const int below = OpenBelow(fd, parts[i], shown, create, error, refused);
        ::close(fd);
        if (below < 0) return -1;
        fd = below;
    }
    return fd;
}

} // namespace platform
