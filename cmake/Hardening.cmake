# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# The hardening flags of a Release build (see CMakeLists.txt).
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

set(compile_flags "")
# Control-flow protection (-fcf-protection) is an x86 feature: on other
# processors it is neither asked for nor tried.
set(SPARKFALL_X86 FALSE)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
  set(SPARKFALL_X86 TRUE)
endif()
set(link_flags "")
find_program(SPARKFALL_DPKG_BUILDFLAGS dpkg-buildflags)
if(SPARKFALL_DPKG_BUILDFLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${SPARKFALL_DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
      continue()
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # Only the hardening: optimisation, debug information, warnings and
    # prefix maps are the build type's own business.
    foreach(flag IN LISTS flags)
      if(flag MATCHES "^-fcf-protection" AND NOT SPARKFALL_X86)
        continue()
      elseif(flag MATCHES "^-(fstack-|fcf-|D_FORTIFY_SOURCE|fPIE|fPIC)")
        list(APPEND compile_flags ${flag})
      elseif(flag MATCHES "^-(Wl,-z,|pie)")
        list(APPEND link_flags ${flag})
      endif()
    endforeach()
  endforeach()
endif()

# What every hardened build has, whatever dpkg-buildflags gave.
set(wanted -fstack-protector-strong -fstack-clash-protection)
if(SPARKFALL_X86)
  list(APPEND wanted -fcf-protection)
endif()
foreach(flag IN LISTS wanted)
  string(REGEX REPLACE "[^A-Za-z0-9]" "_" var "SPARKFALL_CXX_HAS${flag}")
  list(FIND compile_flags ${flag} found)
  if(found EQUAL -1)
    check_cxx_compiler_flag(${flag} ${var})
    if(${var})
      list(APPEND compile_flags ${flag})
    endif()
  endif()
endforeach()
if(NOT compile_flags MATCHES "-D_FORTIFY_SOURCE")
  list(APPEND compile_flags -D_FORTIFY_SOURCE=2)
endif()
foreach(flag -Wl,-z,relro -Wl,-z,now)
  string(REGEX REPLACE "[^A-Za-z0-9]" "_" var "SPARKFALL_LINKER_HAS${flag}")
  list(FIND link_flags ${flag} found)
  if(found EQUAL -1)
    check_linker_flag(CXX ${flag} ${var})
    if(${var})
      list(APPEND link_flags ${flag})
    endif()
  endif()
endforeach()
# Debian 12's C library start files carry no note of control-flow
# protection, so the linker drops the note from a program whose own objects
# all have it. The program and the media module, compiled here with
# -fcf-protection, are marked as such (SPARKFALL_CET_MARKS, CMakeLists.txt);
# the start files make only plain calls and returns.
set(SPARKFALL_CET_MARKS "")
if(compile_flags MATCHES "-fcf-protection")
  check_linker_flag(CXX "-Wl,-z,ibt,-z,shstk" SPARKFALL_LINKER_HAS_CET_MARKS)
  if(SPARKFALL_LINKER_HAS_CET_MARKS)
    set(SPARKFALL_CET_MARKS -Wl,-z,ibt,-z,shstk)
  endif()
endif()

list(REMOVE_DUPLICATES compile_flags)
list(REMOVE_DUPLICATES link_flags)
add_compile_options(${compile_flags})
add_link_options(${link_flags})

# Position-independent code everywhere and a position-independent executable.
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
message(STATUS "Hardening: ${compile_flags} ${link_flags} PIE ${SPARKFALL_CET_MARKS}")
