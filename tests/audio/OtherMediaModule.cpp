// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Stand-ins for a media module that is not this game's: built once without
// the module's entry name, once with it but of another version.
#include "platform/MediaModule.h"

#ifdef WITH_OLD_ENTRY
namespace {
constexpr platform::MediaModuleEntries OldEntries{platform::MediaModuleVersion - 1, nullptr,
                                                  nullptr, nullptr};
}
extern "C" __attribute__((visibility("default"))) const platform::MediaModuleEntries*
sparkfall_media_entries() {
    return &OldEntries;
}
#else
extern "C" __attribute__((visibility("default"))) int some_other_library() {
    return 1;
}
#endif
