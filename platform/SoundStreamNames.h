// How the game's sound streams introduce themselves to the desktop's sound
// server, so that its volume mixer lists them under the game's name and
// icon, with the role of a game.
#pragma once

namespace platform {

constexpr const char* StreamApplicationName = "Sparkfall";
constexpr const char* StreamIconName = "org.sparkfall.Sparkfall";
constexpr const char* StreamMediaRole = "game";
// The music plays on a stream of its own.
constexpr const char* StreamMusicName = "Sparkfall music";

} // namespace platform
