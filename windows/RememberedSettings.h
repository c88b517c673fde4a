// The player's choices kept from one run to the next: the music slider, the
// sound effects switch, Play Sound and the last game mode. They live in
// $XDG_CONFIG_HOME/sparkfall/sparkfall.conf (~/.config/sparkfall when the
// variable is unset), an INI file. A missing or damaged file, or a value
// out of its range, gives the default without a word to the player; a file
// that cannot be written is not reported either. Only a regular file of at
// most 64 kB is read: anything else gives the defaults, and what is not a
// regular file (a FIFO, a device, a socket, a folder) is never written
// either. The options window is the only writer (OptionsWindow.h).
#pragma once

#include "GameState.h"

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
void SaveSettings(const RememberedSettings& settings);
