// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Clang's thread-safety attributes, so that its -Wthread-safety can check
// which lock guards which field; they expand to nothing for other compilers.
// A check of the build (tests/platform) compiles the files that use them with
// clang and that warning made an error. Also a mutex and a scoped lock that
// carry the attributes, since the standard library's do not.
#pragma once

#include <mutex>

#if defined(__clang__)
#define SPARKFALL_THREAD_ATTRIBUTE(x) __attribute__((x))
#else
#define SPARKFALL_THREAD_ATTRIBUTE(x)
#endif

#define CAPABILITY(x) SPARKFALL_THREAD_ATTRIBUTE(capability(x))
#define SCOPED_CAPABILITY SPARKFALL_THREAD_ATTRIBUTE(scoped_lockable)
#define GUARDED_BY(x) SPARKFALL_THREAD_ATTRIBUTE(guarded_by(x))
#define REQUIRES(...) SPARKFALL_THREAD_ATTRIBUTE(requires_capability(__VA_ARGS__))
#define EXCLUDES(...) SPARKFALL_THREAD_ATTRIBUTE(locks_excluded(__VA_ARGS__))
#define ACQUIRE(...) SPARKFALL_THREAD_ATTRIBUTE(acquire_capability(__VA_ARGS__))
#define RELEASE(...) SPARKFALL_THREAD_ATTRIBUTE(release_capability(__VA_ARGS__))

namespace platform {

class CAPABILITY("mutex") Mutex {
  public:
    void lock() ACQUIRE() { m_.lock(); }
    void unlock() RELEASE() { m_.unlock(); }

  private:
    std::mutex m_;
};

class SCOPED_CAPABILITY MutexLock {
  public:
    explicit MutexLock(Mutex& m) ACQUIRE(m) : m_(m) { m_.lock(); }
    ~MutexLock() RELEASE() { m_.unlock(); }
    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;

  private:
    Mutex& m_;
};

} // namespace platform
