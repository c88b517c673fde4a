// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "platform/MediaModule.h"

#include "platform/ProgramFolder.h"
#include "platform/Translate.h"

#include <dlfcn.h>

#include <cstdio>

namespace platform {

namespace {

// Opens the media module at most once per process and keeps the outcome, success or failure, in
// one shared ModuleState. MediaModule makes the attempt on its first call and NewMediaChannel goes
// through it, while MediaModuleLoaded and MediaModuleError only read what is stored. A copy linked
// into the program is preferred to the file in the folder. Either way the table's version is
// checked before its functions are handed out.
struct ModuleState {
    bool tried = false;
    std::string folder;
    const MediaModuleEntries* entries = nullptr;
    std::string error;
};

ModuleState& State() {
    static ModuleState state;
    return state;
}

using EntryFunction = const MediaModuleEntries* (*)();

// The entries of a module, or nullptr with `error` set.
const MediaModuleEntries* EntriesOf(void* symbol, const std::string& path, std::string& error) {
    const MediaModuleEntries* entries = reinterpret_cast<EntryFunction>(symbol)();
    // The version is read before any function pointer is used: with MediaModuleVersion at 1, a
    // table that says 2 is refused. A null table gets the same message.
    if (entries && entries->version == MediaModuleVersion) return entries;
    error = path + " is not of this version of the game";
    return nullptr;
}

const MediaModuleEntries* Load(const std::string& folder, std::string& error) {
    // Linked into the program already (tests, measurements)?
    if (void* symbol = dlsym(RTLD_DEFAULT, MediaModuleEntryName))
        return EntriesOf(symbol, "the linked media service", error);
    const std::string path =
        JoinPath(folder.empty() ? ProgramFolder() : folder, MediaModuleFileName);
    // RTLD_NOW resolves the module's functions here, so a missing one fails this call and not a
    // later one in mid-game. RTLD_LOCAL keeps its names out of the lookups of libraries loaded
    // afterwards.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror clears its message when read, so it is called once and the result kept.
        const char* why = dlerror();
        error = why ? why : path + ": cannot be opened";
        return nullptr;
    }
    void* symbol = dlsym(handle, MediaModuleEntryName);
    const MediaModuleEntries* entries = nullptr;
    if (!symbol)
        error = path + ": has no " + MediaModuleEntryName;
    else
        entries = EntriesOf(symbol, path, error);
    // A module that loaded stays until the program ends: its service keeps
    // threads and state of its own.
    if (!entries) dlclose(handle);
    return entries;
}

} // namespace

void SetMediaModuleFolder(const std::string& folder) {
    // Once MediaModule has made its attempt, a new folder is stored but no longer has any effect.
    State().folder = folder;
}

const MediaModuleEntries* MediaModule() {
    ModuleState& state = State();
    if (!state.tried) {
        // Set before the outcome is known, so a failure is remembered too: later calls return
        // nullptr without another dlopen or another printed line.
        state.tried = true;
        state.entries = Load(state.folder, state.error);
        if (!state.entries)
            std::fprintf(stderr, "Sparkfall: %s\n",
                         Fill(Translate("Sound", "the media module could not be loaded (%1); "
                                                 "music files other than WAV are skipped."),
                              {state.error})
                             .c_str());
    }
    return state.entries;
}

bool MediaModuleLoaded() {
    return State().entries != nullptr;
}

const std::string& MediaModuleError() {
    return State().error;
}

std::unique_ptr<MusicChannel> NewMediaChannel() {
    const MediaModuleEntries* module = MediaModule();
    if (!module) return nullptr;
    // Deleting the channel runs the module's own destructor, which is one more reason the module
    // must stay loaded.
    return std::unique_ptr<MusicChannel>(module->newChannel());
}

} // namespace platform
