#include "FontConfigReader.h"

#include <fontconfig/fontconfig.h>
#include <locale.h>

namespace platform {

namespace {

// Loads fontconfig's configuration and font caches into its current
// configuration, the one Qt's font database asks for later. The thread
// reads numbers in the configuration files under a locale of its own:
// QApplication sets the process's locale meanwhile, and setlocale may not
// run while another thread reads the locale it changes.
void LoadFontConfiguration() {
    const locale_t own = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const locale_t before = own ? uselocale(own) : static_cast<locale_t>(nullptr);
    FcInit();
    if (own) {
        uselocale(before);
        freelocale(own);
    }
}

} // namespace

FontConfigReader::FontConfigReader() : thread_(LoadFontConfiguration) {}

FontConfigReader::~FontConfigReader() {
    Wait();
}

void FontConfigReader::Wait() {
    if (thread_.joinable()) thread_.join();
}

} // namespace platform
