// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The floor for the idle game's CPU: a bare Qt window of 512 x 576 pixels that
// changes its whole picture and repaints it on a 21 ms precise timer, the
// game's frame rate. The picture is made in the screen's device pixels
// (1024 x 1152 under QT_SCALE_FACTOR=2) and painted one to one, as the
// game paints its frames. With "transparent" it repaints without
// Qt::WA_OpaquePaintEvent, so Qt clears the area before every paint. With
// "sound" it also keeps a sound device open as the game's effects do while
// they can be asked for (48 kHz mono, the effects' block size) and fills it
// with silence: the floor of a window that plays effects without delay.
// Usage: bare_window <seconds> <warm-up seconds> [transparent] [sound]
#include "bench/FrameLog.h"
#include "bench/LaunchTime.h"
#include "platform/EffectMixer.h"

#include <SDL.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

class BareWindow : public QWidget {
  public:
    FrameLog log;
    std::chrono::steady_clock::time_point firstPaint{};
    explicit BareWindow(bool opaque) {
        setFixedSize(512, 576);
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
        timer_.start(21);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (firstPaint == decltype(firstPaint){}) firstPaint = std::chrono::steady_clock::now();
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
    }

  private:
    void Step() {
        log.Mark();
        ++frame_;
        const qreal s = devicePixelRatioF();
        if (image_.isNull() || image_.devicePixelRatio() != s) {
            image_ = QImage(qRound(512 * s), qRound(576 * s), QImage::Format_RGB32);
            image_.setDevicePixelRatio(s);
        }
        image_.fill(QColor::fromRgb(frame_ * 3 % 256, frame_ * 5 % 256, frame_ * 7 % 256));
        update();
    }
    QImage image_;
    QTimer timer_;
    int frame_ = 0;
};

const auto ProcessStart = std::chrono::steady_clock::now();

bool HasWord(int argc, char** argv, const char* word) {
    for (int i = 3; i < argc; ++i)
        if (std::string(argv[i]) == word) return true;
    return false;
}

// Opens SDL's default output (the driver SDL_AUDIODRIVER names) and plays
// silence on it; false with a message when there is none.
bool OpenSilentDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "no sound: %s\n", SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_S16SYS;
    want.channels = 2; // as the game's device
    want.samples = platform::DefaultEffectChunkFrames;
    want.callback = [](void*, Uint8* stream, int len) { std::memset(stream, 0, len); };
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        std::fprintf(stderr, "no sound device: %s\n", SDL_GetError());
        return false;
    }
    SDL_PauseAudioDevice(device, 0);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 12.0;
    const double warmUp = argc > 2 ? std::atof(argv[2]) : 2.0;
    const bool transparent = HasWord(argc, argv, "transparent");
    const bool sound = HasWord(argc, argv, "sound");
    if (sound && !OpenSilentDevice()) return 1;
    BareWindow window(!transparent);
    window.setWindowTitle("bare window");
    window.show();
    window.log.from = std::chrono::steady_clock::now() +
                      std::chrono::milliseconds(static_cast<int>(warmUp * 1000));
    QTimer::singleShot(static_cast<int>(seconds * 1000), &app, &QCoreApplication::quit);
    app.exec();
    const char* label = transparent ? "transparent" : sound ? "sound" : "bare";
    if (window.firstPaint != decltype(window.firstPaint){}) {
        std::printf(
            "%s first frame %.1f ms after start (painted)\n", label,
            std::chrono::duration<double, std::milli>(window.firstPaint - ProcessStart).count());
        if (const auto ms = MsSinceLaunch(window.firstPaint))
            std::printf("%s first frame %.1f ms after launch (painted)\n", label, *ms);
    }
    window.log.Print(label);
    return 0;
}
