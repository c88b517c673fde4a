// The resolver behind the stand-in's functions (see SynthStandIn.cmake): the
// first call of any FluidSynth function opens the real library, and each
// function's entry in the table is filled in when it is first called.
#include <dlfcn.h>
#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" {
// Written by SynthStandIn.cmake from the library the stand-in is made for.
extern const char* const sparkfall_synth_names[];
extern void* sparkfall_synth_targets[];
extern const char sparkfall_synth_library[];      // its path
extern const char sparkfall_synth_real_file[];    // the file that path leads to
extern const long long sparkfall_synth_file_size; // and that file's size

// Whether the library installed now is the one the stand-in was made for:
// only then does it have every function and no more.
__attribute__((visibility("default"))) int sparkfall_synth_matches() {
    char real[PATH_MAX];
    struct stat st {};
    return realpath(sparkfall_synth_library, real) &&
           std::strcmp(real, sparkfall_synth_real_file) == 0 && stat(real, &st) == 0 &&
           st.st_size == sparkfall_synth_file_size;
}

// Called by a function's first call with its number; returns the real
// function, which the call then goes on to.
void* sparkfall_synth_resolve(unsigned index) {
    static void* library = nullptr;
    void* real = __atomic_load_n(&library, __ATOMIC_ACQUIRE);
    if (!real) {
        real = dlopen(sparkfall_synth_library, RTLD_NOW | RTLD_LOCAL);
        if (!real) {
            const char* why = dlerror();
            std::fprintf(stderr, "Sparkfall: %s\n", why ? why : sparkfall_synth_library);
            std::abort();
        }
        __atomic_store_n(&library, real, __ATOMIC_RELEASE);
    }
    void* target = dlsym(real, sparkfall_synth_names[index]);
    if (!target) {
        std::fprintf(stderr, "Sparkfall: %s has no %s\n", sparkfall_synth_library,
                     sparkfall_synth_names[index]);
        std::abort();
    }
    __atomic_store_n(&sparkfall_synth_targets[index], target, __ATOMIC_RELEASE);
    return target;
}
}
