// FluidSynth's stand-in as the sound library uses it, in a program that
// links neither SDL nor FluidSynth: what binds to it, and that a call through
// it reaches FluidSynth, which is loaded only then.
#include <dlfcn.h>
#include <link.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

bool FluidSynthLoaded() {
    bool found = false;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("libfluidsynth.so") != std::string::npos) *static_cast<bool*>(out) = true;
            return 0;
        },
        &found);
    return found;
}

template <typename F> F Function(void* library, const char* name) {
    return reinterpret_cast<F>(dlsym(library, name));
}

TEST(SynthStandIn, LibrariesBindToItAndFluidSynthLoadsOnTheFirstCall) {
    ASSERT_FALSE(FluidSynthLoaded()) << "this program must not link FluidSynth";
    void* standIn = dlopen(SPARKFALL_SYNTH_STAND_IN, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(standIn) << dlerror();
    const auto matches = Function<int (*)()>(standIn, "sparkfall_synth_matches");
    ASSERT_TRUE(matches && matches()) << "made for the FluidSynth installed";

    // SDL_mixer is bound at once (every function resolved when it loads),
    // the GStreamer plugin as its calls come; both find FluidSynth's name.
    void* mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(mixer) << dlerror();
    const char* plugin = "/usr/lib/x86_64-linux-gnu/gstreamer-1.0/libgstfluidsynthmidi.so";
    if (std::filesystem::exists(plugin)) {
        void* gst = dlopen(plugin, RTLD_NOW | RTLD_LOCAL);
        EXPECT_TRUE(gst) << dlerror();
    }
    EXPECT_FALSE(FluidSynthLoaded());

    // Arguments in integer and floating-point registers, results through
    // pointers and in the return register, before and after the first call
    // was resolved.
    const auto newSettings = Function<void* (*)()>(standIn, "new_fluid_settings");
    const auto setNum =
        Function<int (*)(void*, const char*, double)>(standIn, "fluid_settings_setnum");
    const auto getNum =
        Function<int (*)(void*, const char*, double*)>(standIn, "fluid_settings_getnum");
    const auto setInt =
        Function<int (*)(void*, const char*, int)>(standIn, "fluid_settings_setint");
    const auto getInt =
        Function<int (*)(void*, const char*, int*)>(standIn, "fluid_settings_getint");
    const auto version = Function<void (*)(int*, int*, int*)>(standIn, "fluid_version");
    const auto deleteSettings = Function<void (*)(void*)>(standIn, "delete_fluid_settings");
    ASSERT_TRUE(newSettings && setNum && getNum && setInt && getInt && version && deleteSettings);
    void* settings = newSettings();
    ASSERT_TRUE(settings);
    EXPECT_TRUE(FluidSynthLoaded());
    double gain = 0;
    EXPECT_EQ(setNum(settings, "synth.gain", 0.75), 0);
    EXPECT_EQ(getNum(settings, "synth.gain", &gain), 0);
    EXPECT_EQ(gain, 0.75);
    int polyphony = 0;
    EXPECT_EQ(setInt(settings, "synth.polyphony", 77), 0);
    EXPECT_EQ(getInt(settings, "synth.polyphony", &polyphony), 0);
    EXPECT_EQ(polyphony, 77);
    EXPECT_NE(setNum(settings, "no.such.setting", 1.0), 0) << "FluidSynth's own answer";
    int major = 0, minor = -1, micro = -1;
    version(&major, &minor, &micro);
    EXPECT_EQ(major, 2) << "libfluidsynth.so.3 is FluidSynth 2";
    EXPECT_GE(minor, 0);
    deleteSettings(settings);
}

} // namespace
