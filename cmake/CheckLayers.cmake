# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# Fails the build when a layer includes a folder above it. Each layer may
# include its own folder and those listed for it here; tests, benchmarks and
# fuzz harnesses may include anything; "generated/" is the build folder's
# generated headers (the version). Run on every build by the target
# check_layers: cmake -DSOURCE_ROOT=<root> -P cmake/CheckLayers.cmake
set(allowed_platform "platform/")
set(allowed_core "core/;platform/interfaces/")
set(allowed_mechanics "mechanics/;core/;platform/interfaces/")
set(allowed_render "render/;core/;platform/")
set(allowed_audio "audio/;core/;platform/")
set(allowed_scores "scores/;core/;platform/")
set(allowed_windows "windows/;scores/;audio/;core/;platform/;generated/")
set(allowed_app "app/;windows/;scores/;audio/;render/;mechanics/;core/;platform/;generated/")
set(allowed_tools "tools/;render/layout/;platform/interfaces/AssetTable.h")

set(faults "")
foreach(layer platform core mechanics render audio scores windows app tools)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_ROOT} ${SOURCE_ROOT}/${layer}/*.h
       ${SOURCE_ROOT}/${layer}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${SOURCE_ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
      set(ok FALSE)
      foreach(prefix ${allowed_${layer}})
        string(FIND "${header}" "${prefix}" at)
        if(at EQUAL 0)
          set(ok TRUE)
        endif()
      endforeach()
      if(NOT ok)
        string(APPEND faults "  ${source}: #include \"${header}\"\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes that reach a layer above, or that do not name their "
                      "folder from the source root:\n${faults}")
endif()
