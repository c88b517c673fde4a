// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "platform/MediaPlayer.h"

#include "platform/SoundLevels.h"
#include "platform/SoundStreamNames.h"

#include <gst/gst.h>

#include <atomic>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

// playbin's flag for decoding audio only (no video, no subtitles).
constexpr guint PlayFlagAudio = 0x2;

std::string& AudioSinkDescription() {
    static std::string description;
    return description;
}

bool StartMediaService() {
    static const bool started = gst_init_check(nullptr, nullptr, nullptr) != FALSE;
    return started;
}

// Music needs no 10 ms hand-over to the sound server: 50 ms segments cut
// the wake-ups, and with them the CPU of a WAV track from about 2.4 % to
// under 1 % of a core, while the sink's buffer (and so the delay of a
// volume change) stays at its 200 ms.
constexpr gint64 SinkSegmentMicroseconds = 50000;

void LimitSegments(GstElement* element) {
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(element), "latency-time"))
        g_object_set(element, "latency-time", SinkSegmentMicroseconds, nullptr);
}

void OnOutputChosen(GstBin*, GstBin*, GstElement* element, gpointer) {
    LimitSegments(element);
}

// A PulseAudio sink (PipeWire's PulseAudio server included) named for the
// game in the desktop's volume mixer.
GstElement* MakePulseSink() {
    GstElement* sink = gst_element_factory_make("pulsesink", nullptr);
    if (!sink) return nullptr;
    GstStructure* props = gst_structure_new(
        "props", "application.name", G_TYPE_STRING, StreamApplicationName, "application.icon_name",
        G_TYPE_STRING, StreamIconName, "media.role", G_TYPE_STRING, StreamMediaRole, nullptr);
    g_object_set(sink, "client-name", StreamApplicationName, "stream-properties", props, nullptr);
    gst_structure_free(props);
    LimitSegments(sink);
    return sink;
}

// Whether a PulseAudio server answered when the media service started. The
// music then goes straight to it: a lost server makes the sink fail, and
// the music player tries again until the server is back, where the
// automatic choice would fall back to another output and stay there.
bool PulseServerAnswers() {
    GstElement* probe = MakePulseSink();
    if (!probe) return false;
    gst_object_ref_sink(probe);
    const bool ok = gst_element_set_state(probe, GST_STATE_READY) == GST_STATE_CHANGE_SUCCESS;
    gst_element_set_state(probe, GST_STATE_NULL);
    gst_object_unref(probe);
    return ok;
}

GstElement* MakeSink() {
    const std::string& description = AudioSinkDescription();
    if (description.empty()) {
        static const bool pulse = PulseServerAnswers();
        if (pulse) return MakePulseSink();
        GstElement* sink = gst_element_factory_make("autoaudiosink", nullptr);
        if (sink) g_signal_connect(sink, "deep-element-added", G_CALLBACK(OnOutputChosen), nullptr);
        return sink;
    }
    GError* error = nullptr;
    GstElement* sink = gst_parse_bin_from_description(description.c_str(), TRUE, &error);
    if (error) g_error_free(error);
    return sink;
}

// The output stage: our own volume element straight before the sink. It
// sits after playbin's internal queue, which holds about a second of
// decoded sound, so a volume change is heard within the sink's short
// buffer rather than a second later; and it never touches the sound
// server's stream volume, which the server may remember and restore.
GstElement* MakeOutput(GstElement* volume) {
    GstElement* sink = MakeSink();
    if (!sink) return nullptr;
    GstElement* bin = gst_bin_new(nullptr);
    gst_bin_add_many(GST_BIN(bin), volume, sink, nullptr);
    GstPad* input = gst_element_get_static_pad(volume, "sink");
    const bool ok = gst_element_link(volume, sink) &&
                    gst_element_add_pad(bin, gst_ghost_pad_new("sink", input));
    gst_object_unref(input);
    if (ok) return bin;
    gst_object_unref(bin);
    return nullptr;
}

} // namespace

void SetMediaAudioSink(const std::string& description) {
    AudioSinkDescription() = description;
}

bool MediaServiceAvailable() {
    return StartMediaService();
}

bool MediaServiceStarted() {
    return gst_is_initialized() != FALSE;
}

namespace {
std::atomic<int> chainsBuilt{0};
}

struct MediaPlayer::Impl {
    GstElement* playbin = nullptr;
    GstElement* volume = nullptr;
    GstElement* output = nullptr; // the volume and the sink
    GstBus* bus = nullptr;
    std::string sinkDescription; // the one the chain was built with
    std::string file;
    Completion completion = Completion::Playing;
    bool outputFailed = false;
    bool opened = false; // a file is loaded
    double level = 0;    // decibels
    bool running = false;

    void Release() {
        if (playbin) gst_element_set_state(playbin, GST_STATE_NULL);
        if (bus) gst_object_unref(bus);
        if (volume) gst_object_unref(volume);
        if (output) gst_object_unref(output);
        if (playbin) gst_object_unref(playbin);
        bus = nullptr;
        volume = nullptr;
        output = nullptr;
        playbin = nullptr;
        running = false;
        opened = false;
        completion = Completion::Playing;
    }

    // The chain, built once and used for every file opened after.
    bool Build() {
        ++chainsBuilt;
        sinkDescription = AudioSinkDescription();
        playbin = gst_element_factory_make("playbin", nullptr);
        if (playbin) gst_object_ref_sink(playbin);
        volume = gst_element_factory_make("volume", nullptr);
        if (volume) gst_object_ref_sink(volume); // ours; the output bin holds another
        if (!playbin || !volume) return false;
        output = MakeOutput(volume);
        if (!output) return false;
        gst_object_ref(output); // ours; playbin holds another
        g_object_set(playbin, "audio-sink", output, "flags", PlayFlagAudio, nullptr);
        bus = gst_element_get_bus(playbin);
        return bus != nullptr;
    }

    bool Reusable() const { return playbin && sinkDescription == AudioSinkDescription(); }

    // Sets the chain back to its start for a new file: the previous one's
    // playback ends and its messages are dropped.
    bool Load(const std::string& path) {
        gst_element_set_state(playbin, GST_STATE_NULL);
        gst_bus_set_flushing(bus, TRUE);
        gst_bus_set_flushing(bus, FALSE);
        running = false;
        completion = Completion::Playing;
        outputFailed = false;
        gchar* uri = gst_filename_to_uri(path.c_str(), nullptr);
        if (!uri) return false;
        g_object_set(playbin, "uri", uri, nullptr);
        g_free(uri);
        return true;
    }

    // Whether an error came from the output stage (the sound server went
    // away or refused the stream) rather than from reading the file.
    bool FromOutput(GstMessage* m) const {
        GstObject* source = GST_MESSAGE_SRC(m);
        return output && source &&
               (source == GST_OBJECT(output) ||
                gst_object_has_as_ancestor(source, GST_OBJECT(output)));
    }

    // Takes every error queued on the bus; true if there was one. Any of
    // them from the output makes the failure the output's.
    bool ErrorPending() {
        bool any = false;
        while (GstMessage* m = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR)) {
            any = true;
            outputFailed = outputFailed || FromOutput(m);
            gst_message_unref(m);
        }
        return any;
    }
};

MediaPlayer::MediaPlayer() : impl_(std::make_unique<Impl>()) {}

MediaPlayer::~MediaPlayer() {
    impl_->Release();
}

bool MediaPlayer::Open(const std::string& path) {
    impl_->file = path;
    impl_->outputFailed = false;
    std::error_code ec;
    if (!StartMediaService() || !std::filesystem::is_regular_file(path, ec)) {
        Close();
        return false;
    }
    if (!impl_->Reusable()) {
        impl_->Release();
        if (!impl_->Build()) {
            impl_->Release();
            return false;
        }
    }
    if (!impl_->Load(path)) {
        Close();
        return false;
    }
    SetVolume(impl_->level);
    const bool refused =
        gst_element_set_state(impl_->playbin, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE;
    if (impl_->ErrorPending() || refused) {
        const bool output = impl_->outputFailed;
        Close();
        impl_->outputFailed = output;
        return false;
    }
    impl_->opened = true;
    return true;
}

void MediaPlayer::Close() {
    if (impl_->playbin) gst_element_set_state(impl_->playbin, GST_STATE_NULL);
    impl_->running = false;
    impl_->completion = Completion::Playing;
    impl_->opened = false;
}

const std::string& MediaPlayer::File() const {
    return impl_->file;
}

int MediaPlayer::ChainsBuilt() {
    return chainsBuilt;
}

bool MediaPlayer::IsOpen() const {
    return impl_->opened;
}

bool MediaPlayer::OutputFailed() const {
    return impl_->outputFailed;
}

void MediaPlayer::Run() {
    if (!impl_->opened) return;
    impl_->running =
        gst_element_set_state(impl_->playbin, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
}

void MediaPlayer::Pause() {
    if (!impl_->opened) return;
    gst_element_set_state(impl_->playbin, GST_STATE_PAUSED);
    impl_->running = false;
}

void MediaPlayer::Stop() {
    if (!impl_->opened) return;
    gst_element_set_state(impl_->playbin, GST_STATE_READY);
    impl_->running = false;
}

bool MediaPlayer::IsRunning() const {
    return impl_->running;
}

void MediaPlayer::SetVolume(double decibels) {
    impl_->level = decibels;
    if (impl_->volume) g_object_set(impl_->volume, "volume", GainFromDb(decibels), nullptr);
}

double MediaPlayer::Volume() const {
    return impl_->level;
}

double MediaPlayer::OutputGain() const {
    gdouble gain = 0;
    if (impl_->volume) g_object_get(impl_->volume, "volume", &gain, nullptr);
    return gain;
}

MediaPlayer::Completion MediaPlayer::Poll() {
    if (!impl_->opened || impl_->completion != Completion::Playing) return impl_->completion;
    // Popping with a filter also discards the other messages queued before
    // the one found, so the bus never fills up.
    GstMessage* m = gst_bus_pop_filtered(
        impl_->bus, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    if (!m) return Completion::Playing;
    impl_->completion =
        GST_MESSAGE_TYPE(m) == GST_MESSAGE_EOS ? Completion::Ended : Completion::Failed;
    if (impl_->completion == Completion::Failed) impl_->outputFailed = impl_->FromOutput(m);
    gst_message_unref(m);
    return impl_->completion;
}

} // namespace platform
