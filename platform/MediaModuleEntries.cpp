// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The one name the media module exports for the program that loads it.
#include "platform/MediaModule.h"
#include "platform/MediaPlayer.h"

namespace {

void SetAudioSink(const char* description) {
    platform::SetMediaAudioSink(description ? description : "");
}

platform::MusicChannel* NewChannel() {
    return new platform::MediaPlayer();
}

constexpr platform::MediaModuleEntries Entries{platform::MediaModuleVersion, &SetAudioSink,
                                               &platform::MediaServiceAvailable, &NewChannel};

} // namespace

extern "C" __attribute__((visibility("default"))) const platform::MediaModuleEntries*
sparkfall_media_entries() {
    return &Entries;
}
