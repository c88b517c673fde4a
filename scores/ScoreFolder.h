// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Where the high score files live. A portable copy keeps them beside
// itself: the program folder holds a file named "portable" (the build's
// folder has one) and the player can write it. Every other copy, an
// installed one above all, keeps them in the player's own data folder,
// $XDG_DATA_HOME/sparkfall (~/.local/share/sparkfall when the variable is
// unset), created on first use, with the same file names and contents, and
// never writes into its own folders. A table already there wins; a table
// that stands only in the program folder (or in the folder of the
// executable, where older installs kept it) is copied there once, so an
// installed copy keeps the scores it had. The store's lock, journal and
// temporaries always stand beside the files they protect.
#pragma once

#include <optional>
#include <string>

namespace scorefolder {

// The two places the files may live.
std::string ProgramFolder(); // the game's folder (G.AppPath when set, else its data folder)
std::string UserFolder();    // $XDG_DATA_HOME/sparkfall or ~/.local/share/sparkfall

// True when this process may create and rename files in the folder.
bool Writable(const std::string& folder);
// The name of the file that marks a program folder as portable.
constexpr const char* PortableMark = "portable";
// True when the program folder holds the mark.
bool MarkedPortable();
// True when the tables live in the program folder: it is marked portable
// and writable.
bool BesideProgram();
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
