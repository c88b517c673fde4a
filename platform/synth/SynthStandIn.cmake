# A stand-in for FluidSynth: a library of our own under FluidSynth's name
# (libfluidsynth.so.3) with every function the real one exports, each a jump
# through a table that the first call fills in by opening the real library
# (SynthStandIn.cpp). Debian's SDL_mixer is linked with FluidSynth for MIDI,
# which brings two dozen libraries with it; the game plays its music and
# effects from WAV through SDL_mixer and never MIDI, so the sound library
# (SoundLibrary.cpp) opens this stand-in first, SDL_mixer binds to it, and
# FluidSynth is loaded only if something ever calls it (a MIDI through
# GStreamer's FluidSynth plugin, which binds to the stand-in too).
#
# Made for x86-64 (the jumps are written in its assembly) and for the
# FluidSynth found at configure time; elsewhere it is not built and
# SDL_mixer loads FluidSynth as it always did.
function(sparkfall_synth_stand_in target output_dir)
  if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
    return()
  endif()
  find_library(SPARKFALL_FLUIDSYNTH NAMES libfluidsynth.so.3)
  if(NOT SPARKFALL_FLUIDSYNTH OR NOT CMAKE_NM)
    return()
  endif()
  execute_process(COMMAND ${CMAKE_NM} -D --defined-only ${SPARKFALL_FLUIDSYNTH}
                  OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
  if(failed)
    return()
  endif()
  string(REGEX MATCHALL "[0-9a-f]+ T [A-Za-z_][A-Za-z0-9_]*" functions "${symbols}")
  list(TRANSFORM functions REPLACE "^[0-9a-f]+ T " "")
  list(LENGTH functions count)
  if(count EQUAL 0)
    return()
  endif()
  get_filename_component(real_file ${SPARKFALL_FLUIDSYNTH} REALPATH)
  file(SIZE ${real_file} real_size)

  # Each function jumps through its entry of the table, which starts out at
  # a small piece that passes the function's number to the resolver with
  # every argument register kept (the resolver may be called from anywhere).
  set(jumps "")
  set(lazy "")
  set(names "")
  set(index 0)
  foreach(name IN LISTS functions)
    math(EXPR offset "${index} * 8")
    string(APPEND jumps "    .globl ${name}\n    .type ${name}, @function\n${name}:\n"
                        "    jmp *sparkfall_synth_targets+${offset}(%rip)\n"
                        "    .size ${name}, .-${name}\n"
                        ".Lfirst${index}:\n    movl $${index}, %r11d\n    jmp .Lresolve\n")
    string(APPEND lazy "    .quad .Lfirst${index}\n")
    string(APPEND names "    \"${name}\",\n")
    math(EXPR index "${index} + 1")
  endforeach()
  set(saves "")
  set(restores "")
  set(at 0)
  foreach(reg rdi rsi rdx rcx r8 r9 rax)
    string(APPEND saves "    movq %${reg}, ${at}(%rsp)\n")
    string(APPEND restores "    movq ${at}(%rsp), %${reg}\n")
    math(EXPR at "${at} + 8")
  endforeach()
  foreach(i RANGE 7)
    math(EXPR at "64 + ${i} * 16")
    string(APPEND saves "    movdqu %xmm${i}, ${at}(%rsp)\n")
    string(APPEND restores "    movdqu ${at}(%rsp), %xmm${i}\n")
  endforeach()
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_table.cpp)
  file(WRITE ${source}.new
"// Made by SynthStandIn.cmake from ${SPARKFALL_FLUIDSYNTH}; not to be edited.
extern \"C\" {
extern const char* const sparkfall_synth_names[] = {
${names}};
extern const char sparkfall_synth_library[] = \"${SPARKFALL_FLUIDSYNTH}\";
extern const char sparkfall_synth_real_file[] = \"${real_file}\";
extern const long long sparkfall_synth_file_size = ${real_size};
}
asm(R\"(
    .text
${jumps}.Lresolve:
    pushq %rbp
    movq %rsp, %rbp
    subq $192, %rsp
${saves}    movl %r11d, %edi
    call sparkfall_synth_resolve
    movq %rax, %r11
${restores}    leave
    jmp *%r11
    .data
    .p2align 3
    .globl sparkfall_synth_targets
    .hidden sparkfall_synth_targets
sparkfall_synth_targets:
${lazy}    .text
)\");
")
  # Rewritten only when it changed, so that a new configure does not rebuild it.
  file(COPY_FILE ${source}.new ${source} ONLY_IF_DIFFERENT)
  add_library(${target} MODULE ${CMAKE_CURRENT_SOURCE_DIR}/synth/SynthStandIn.cpp ${source})
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME sparkfall-synth
                        LIBRARY_OUTPUT_DIRECTORY ${output_dir} CXX_VISIBILITY_PRESET hidden)
  target_link_options(${target} PRIVATE -Wl,-soname,libfluidsynth.so.3 -Wl,-z,now)
  target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
  set(SPARKFALL_SYNTH_STAND_IN ${target} PARENT_SCOPE)
endfunction()
