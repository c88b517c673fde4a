// Where the high score files live. A program folder the player can write
// keeps them (a portable copy keeps its scores beside itself). Otherwise
// they live in the player's own data folder, $XDG_DATA_HOME/sparkfall
// (~/.local/share/sparkfall when the variable is unset), created on first
// use, with the same file names and contents. A table already there wins
// over an unwritable program folder; a table that stands only in an
// unwritable program folder is copied there once, so an installed copy
// keeps the scores it had. The store's lock, journal and temporaries always
// stand beside the files they protect.
#pragma once

#include <optional>
#include <string>

namespace scorefolder {

// The two places the files may live.
std::string ProgramFolder(); // the game's program folder (G.AppPath when set)
std::string UserFolder();    // $XDG_DATA_HOME/sparkfall or ~/.local/share/sparkfall

// True when this process may create and rename files in the folder.
bool Writable(const std::string& folder);
// True when the folder holds at least one of the 80 score and name files.
bool HoldsTable(const std::string& folder);

// The folder the tables are read from now; choosing it creates nothing.
std::string ReadingFolder();

// The folder a change is to be written into: the program folder when it is
// writable, else the user folder, created if need be and given the program
// folder's table first when it has none of its own. Nothing, with the
// reason in *error, when that folder cannot be made or written.
std::optional<std::string> WritingFolder(std::string* error);

} // namespace scorefolder
