#include "RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool WriteAll(int fd, const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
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

bool CopyFileTail(const RegularFile& from, off_t offset, int to) {
    char buffer[Piece];
    for (;;) {
        const ssize_t n = ::pread(from.Fd(), buffer, sizeof buffer, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        if (!WriteAll(to, buffer, static_cast<size_t>(n))) return false;
        offset += n;
    }
}

std::string ProblemText(FileProblem problem, int error, size_t cap) {
    switch (problem) {
    case FileProblem::None:
        return "can be read";
    case FileProblem::NotRegular:
        return "is not a regular file";
    case FileProblem::TooLarge:
        return "is larger than " + std::to_string(cap) + " bytes";
    case FileProblem::Missing:
    case FileProblem::Unreadable:
        break;
    }
    return std::string("cannot be read: ") + std::strerror(error);
}

} // namespace platform
