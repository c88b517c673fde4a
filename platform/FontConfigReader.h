// The system's font configuration, read on a helper thread while the window
// toolkit starts.
//
// Qt reads it (fontconfig's configuration files and font caches) on the
// window's thread the first time a text is measured, which the first shown
// window always does: 4-6 ms during which nothing else happens. Read ahead
// here, Qt finds it loaded. Construct the reader before QApplication and
// call Wait() before the first window is built.
#pragma once

#include <thread>

namespace platform {

class FontConfigReader {
  public:
    FontConfigReader();
    ~FontConfigReader(); // waits, so the thread never outlives its owner
    FontConfigReader(const FontConfigReader&) = delete;
    FontConfigReader& operator=(const FontConfigReader&) = delete;

    // Returns once the configuration is loaded (at once the second time).
    void Wait();

  private:
    std::thread thread_;
};

} // namespace platform
