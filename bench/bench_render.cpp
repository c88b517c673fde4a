// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Cost of composing and presenting one frame, beside a plain memcpy of the
// 512 x 576 x 4-byte picture as the floor.
//
//   cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DSPARKFALL_BENCH=ON
//   cmake --build build/bench -j8 --target bench_render &&
//   build/bench/bench/bench_render
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "platform/Surface.h"
#include "render/BackBuffer.h"
#include "render/BoardDrawing.h"
#include "render/StatusBand.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr size_t PictureBytes = 512 * 576 * 4;

// --- Pictures ---------------------------------------------------------------

QImage Picture(int w, int h, uint32_t (*colour)(int, int)) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, 0xff000000u | colour(x, y));
    return image;
}

uint32_t BoardPixel(int x, int y) {
    const uint32_t shade = ((x / 64 + y / 64) % 2) ? 40u : 60u;
    return (shade << 16) | ((shade + y / 8) << 8) | (shade + x / 8);
}

// A disc per frame, black around it; its colour by row (gem type).
uint32_t GemPixel(int x, int y) {
    const int dx = x % 64 - 32, dy = y % 64 - 32;
    if (dx * dx + dy * dy > 28 * 28) return 0;
    static const uint32_t colours[8] = {0xe02020, 0x20e020, 0x2020e0, 0xe0e020,
                                        0xe020e0, 0x20e0e0, 0xe08020, 0xf0f0f0};
    return colours[y / 64] - static_cast<uint32_t>((x / 64) * 0x010101);
}

uint32_t TargetPixel(int x, int y) {
    const int dx = x % 64 - 32, dy = y - 32;
    const int r2 = dx * dx + dy * dy;
    return (r2 > 29 * 29 && r2 < 31 * 31) ? 0xffff00u : 0u;
}

// --- The drawing set-up the game makes -------------------------------------

struct Scene {
    QTemporaryDir dir;
    struct Target {
        long reports = 0;
        double pixels = 0;
        void FrameChanged(int, int, int w, int h) {
            ++reports;
            pixels += static_cast<double>(w) * h;
        }
    } target;

    Scene() {
        ResetAllVariables();
        QDir(dir.path()).mkpath("images");
        SetProgramFolder(dir.path().toStdString());
        Picture(512, 576, BoardPixel).save(QString::fromStdString(TG.BoardPath), "BMP");
        Picture(1024, 512, GemPixel).save(QString::fromStdString(TG.GemSheetPath), "BMP");
        Picture(384, 64, TargetPixel).save(QString::fromStdString(TG.TargetPath), "BMP");
        platform::SetMessageHandler([](const platform::MessageRequest& r) {
            std::fprintf(stderr, "%s: %s\n", r.title.c_str(), r.text.c_str());
            std::exit(1);
            return platform::MsgAnswer::Ok;
        });
        SetUpDrawing();
        SetMainFont("Arial", 26);
        RenderUp.FrameChanged = [this](int x, int y, int w, int h) {
            target.FrameChanged(x, y, w, h);
        };
        for (int16_t i = 0; i < 64; ++i) {
            Gem& g = TG.Gems[i];
            g.GemID = i;
            g.GemType = static_cast<int16_t>((i * 5 + i / 8) % 7);
            g.SourceTop = static_cast<int16_t>(64 * g.GemType);
            g.XCoord = static_cast<int16_t>(i % 8);
            g.YCoord = static_cast<int16_t>(i / 8);
            g.XPos = static_cast<int16_t>(64 * g.XCoord);
            g.YPos = static_cast<int16_t>(64 * g.YCoord);
            TG.Board[g.XCoord][g.YCoord] = BoardCell{&g, i, g.GemType};
        }
        TG.GameState = PlayState::Idle;
        TG.Score = 123450;
        TG.Level = 7;
        TG.Clock = TG.ClockMax = 50;
    }
    ~Scene() {
        RenderUp.FrameChanged = nullptr;
        ReleaseDrawing();
    }
};

void ComposeAndPresent() {
    DrawBackground();
    DrawBoard();
    DrawStatus();
    PresentFrame();
}

// --- Benchmarks -------------------------------------------------------------

void BM_MemcpyPicture(benchmark::State& state) {
    std::vector<char> a(PictureBytes, 1), b(PictureBytes, 2);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), PictureBytes);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * PictureBytes));
}
BENCHMARK(BM_MemcpyPicture);

// An idle board: only the time gauge changes from frame to frame.
void BM_FrameIdle(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        TG.Clock -= 0.02f;
        if (TG.Clock < 1) TG.Clock = 50;
        ComposeAndPresent();
    }
    state.counters["reports"] = static_cast<double>(scene.target.reports);
}
BENCHMARK(BM_FrameIdle);

// A swap: two neighbouring gems slide 4 pixels a frame past each other, the
// target under each, while the gauge runs down. Only their places change.
void BM_FrameSwap(benchmark::State& state) {
    Scene scene;
    TG.GameState = PlayState::Swapping;
    Gem& a = TG.Gems[27];
    Gem& b = TG.Gems[28];
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 16;
        a.XPos = static_cast<int16_t>(64 * 3 + 4 * step);
        b.XPos = static_cast<int16_t>(64 * 4 - 4 * step);
        TG.Clock -= 0.02f;
        if (TG.Clock < 1) TG.Clock = 50;
        DrawBackground();
        DrawTarget(27);
        DrawTarget(28);
        DrawBoard();
        DrawStatus();
        PresentFrame();
    }
    state.counters["pixels"] = benchmark::Counter(static_cast<double>(scene.target.pixels),
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameSwap);

// Every gem turns to another frame each time: most of the picture changes.
void BM_FrameAllGemsChange(benchmark::State& state) {
    Scene scene;
    int16_t frame = 0;
    for (auto _ : state) {
        frame = static_cast<int16_t>((frame + 1) % 16);
        for (Gem& g : TG.Gems) g.RotFrame = frame;
        ComposeAndPresent();
    }
}
BENCHMARK(BM_FrameAllGemsChange);

// The same with the caches emptied before every frame, as between two frames
// of the running game, when the window system and the rest of the program
// have run.
void BM_FrameAllGemsChangeCold(benchmark::State& state) {
    Scene scene;
    static std::vector<uint8_t> flood(64u << 20);
    int16_t frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t i = 0; i < flood.size(); i += 64) flood[i] = static_cast<uint8_t>(i + frame);
        benchmark::DoNotOptimize(flood.data());
        frame = static_cast<int16_t>((frame + 1) % 16);
        for (Gem& g : TG.Gems) g.RotFrame = frame;
        state.ResumeTiming();
        ComposeAndPresent();
    }
}
BENCHMARK(BM_FrameAllGemsChangeCold);

// One step of the frame alone, drawn again and again on the scene. The step
// is a template argument, so that the timed loop calls it directly.
template <void (*Draw)()> void DrawAgainAndAgain(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) Draw();
}

void BM_DrawBackground(benchmark::State& state) {
    DrawAgainAndAgain<DrawBackground>(state);
}
BENCHMARK(BM_DrawBackground);

void BM_DrawBoard64Gems(benchmark::State& state) {
    DrawAgainAndAgain<DrawBoard>(state);
}
BENCHMARK(BM_DrawBoard64Gems);

void BM_DrawStatus(benchmark::State& state) {
    DrawAgainAndAgain<DrawStatus>(state);
}
BENCHMARK(BM_DrawStatus);

void BM_PresentUnchanged(benchmark::State& state) {
    Scene scene;
    ComposeAndPresent();
    for (auto _ : state) PresentFrame();
}
BENCHMARK(BM_PresentUnchanged);

// One keyed 64 x 64 gem copy: our loop against QPainter's source-over on the
// same premultiplied pictures.
void BM_KeyedGemCopy(benchmark::State& state) {
    Scene scene;
    ListedPicture& back = *BackBufferSurface();
    const platform::Surface& sheet = *CurrentDrawingObjects().GemSheetSurface;
    for (auto _ : state) back.CopyAt(192, 128, sheet, {128, 192, 192, 256}, true);
}
BENCHMARK(BM_KeyedGemCopy);

void BM_KeyedGemCopyQPainter(benchmark::State& state) {
    Scene scene;
    QImage back(512, 576, QImage::Format_ARGB32_Premultiplied);
    back.fill(Qt::black);
    const QImage& sheet = CurrentDrawingObjects().GemSheetSurface->Image();
    QPainter painter(&back);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (auto _ : state) painter.drawImage(QPoint(192, 128), sheet, QRect(128, 192, 64, 64));
}
BENCHMARK(BM_KeyedGemCopyQPainter);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
