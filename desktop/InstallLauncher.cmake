# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# Run by the install (desktop/CMakeLists.txt): puts the launcher on the
# PATH and the desktop entry beside the other menus' entries. Under a
# prefix named usr the launcher goes to games and the entry starts
# "sparkfall"; under any other prefix the launcher goes to bin and the
# entry names it by its full path, which works whether or not that bin is
# on the PATH.
set(launcher_dir ${CMAKE_INSTALL_PREFIX}/${SPARKFALL_BINDIR})
set(exec sparkfall)
if(CMAKE_INSTALL_PREFIX MATCHES "(^|/)usr/?$")
  set(launcher_dir ${CMAKE_INSTALL_PREFIX}/games)
else()
  # Quoted as a desktop entry quotes an argument: the characters " ` $ \
  # escaped with a backslash.
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${launcher_dir}/sparkfall")
  set(exec "\"${quoted}\"")
endif()
file(INSTALL DESTINATION ${launcher_dir} TYPE PROGRAM FILES ${SPARKFALL_LAUNCHER})

file(READ ${SPARKFALL_ENTRY_SOURCE} entry)
string(REPLACE "\nExec=sparkfall\n" "\nExec=${exec}\n" entry "${entry}")
file(MAKE_DIRECTORY ${SPARKFALL_ENTRY_BUILD})
file(WRITE ${SPARKFALL_ENTRY_BUILD}/org.sparkfall.Sparkfall.desktop "${entry}")
file(INSTALL DESTINATION ${CMAKE_INSTALL_PREFIX}/${SPARKFALL_DATADIR}/applications TYPE FILE
     FILES ${SPARKFALL_ENTRY_BUILD}/org.sparkfall.Sparkfall.desktop)
