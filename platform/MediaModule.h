// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The media service lives in a module of its own, sparkfall-media.so,
// installed beside the program. The game's own music is WAV and plays on
// the effect mixer, so GStreamer and its libraries are loaded only when a
// play list holds another kind of file: the module is opened on first use,
// never at start-up. A missing or broken module is reported once on the
// error output; the music player then skips those files as unplayable.
//
// A program that links the module itself (tests, measurements) gets that
// copy, so the music player and the program share one media service.
#pragma once

#include "platform/MusicChannel.h"

#include <memory>
#include <string>

namespace platform {

// What the module hands over: a table of plain functions under one C name.
struct MediaModuleEntries {
    int version;
    // Where players opened from now on send their sound (see
    // SetMediaAudioSink in MediaPlayer.h).
    void (*setAudioSink)(const char* description);
    // Starts the media service; false when it cannot be started.
    bool (*startService)();
    // A new playback channel of the media service, owned by the caller.
    MusicChannel* (*newChannel)();
};

constexpr int MediaModuleVersion = 1;
inline constexpr char MediaModuleEntryName[] = "sparkfall_media_entries";
inline constexpr char MediaModuleFileName[] = "sparkfall-media.so";

// The folder the module is loaded from; the program's own folder unless
// set before the first use.
void SetMediaModuleFolder(const std::string& folder);

// Loads the module on first use; nullptr when it cannot be loaded (then
// MediaModuleError says why, and the reason was printed once).
const MediaModuleEntries* MediaModule();
// Whether the module has been loaded in this process, without loading it.
bool MediaModuleLoaded();
// Why the module could not be loaded; empty when it loaded or was not tried.
const std::string& MediaModuleError();

// A new channel of the media service, or nullptr without the module.
std::unique_ptr<MusicChannel> NewMediaChannel();

} // namespace platform
