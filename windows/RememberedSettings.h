// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The player's choices kept from one run to the next: the music slider, the
// sound effects switch, Play Sound and the last game mode. They live in
// $XDG_CONFIG_HOME/sparkfall/sparkfall.conf (~/.config/sparkfall when the
// variable is unset), an INI file of four keys. A missing or damaged file,
// or a value out of its range, gives the default without a word to the
// player. Only a regular file of at most 64 kB is read, opened without
// following a link from the folder opened the same way: anything else
// gives the defaults. A write replaces the file in one rename inside that
// folder; a link, a FIFO, a device, a socket or a folder in the file's or
// the folder's place is never written through or replaced, and the choices
// then last for this run only (said once, by the options window's owner);
// any other failure to write is not reported. The options window is the
// only writer (OptionsWindow.h).
#pragma once

#include "core/GameState.h"

#include <cstdint>
#include <string>

struct RememberedSettings {
    int MusicSlider = 10;  // 0 (top, full volume) .. 20 (bottom, silent)
    bool EffectsOn = true; // the options window's effects switch
    bool PlaySound = true; // the Play Sound menu item
    int32_t GameMode = ModeNormal;

    bool operator==(const RememberedSettings&) const = default;
};

// The full path of the settings file.
std::string SettingsFilePath();

RememberedSettings LoadSettings();
// Empty when written (or when the failure is one not told), else the message
// for the player: the settings last for this run only.
std::string SaveSettings(const RememberedSettings& settings);

// The file's text and its reading: "[section]" lines, "key=value" lines,
// blank lines and ";" or "#" comments; anything else is skipped.
std::string SettingsText(const RememberedSettings& settings);
RememberedSettings ParseSettings(const std::string& text);
