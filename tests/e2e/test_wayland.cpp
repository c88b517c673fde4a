// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The game as a native Wayland client: Weston runs headless with its pixman
// renderer in a private runtime folder, the game runs on it with Qt's Wayland
// platform, and Weston's screenshooter shows the start window's artwork and,
// with Start pressed, the board at rest. Weston and the game are stopped by
// their PIDs.
#include "tests/e2e/BoardReader.h"
#include "tests/e2e/E2eDisplay.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <QImage>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sys/wait.h>

using namespace e2e;
namespace fs = std::filesystem;

namespace {

// How long a window is waited for on the screen. A machine busy with other
// builds and tests can take well over half a minute for a game built with
// the sanitizers to start, drop its board in and be shot and searched.
constexpr Millis Patience{120000};

std::string ProgramSource() {
    if (const char* dir = std::getenv("SPARKFALL_PROGRAM_DIR")) return dir;
    return E2E_PROGRAM_DIR;
}

class Wayland : public ::testing::Test {
  protected:
    TempFolder runtime; // mkdtemp: mode 0700, as a runtime folder must be
    TempFolder work;
    fs::path program = work.Path() / "bin";
    Child weston;
    const std::string socket = "wayland-sparkfall";
    bool protocolLog = false; // the game writes the Wayland requests it sends

    void TearDown() override {
        if (HasFailure() && !last.isNull())
            last.save(
                QString::fromStdString(std::string(E2E_OUTPUT_DIR) + "/e2e-failure-Wayland.png"));
    }

    void SetUp() override {
        fs::create_directories(program);
        fs::copy_file(fs::path(ProgramSource()) / "sparkfall", program / "sparkfall");
        for (const char* folder : {"images", "sounds", "music"})
            fs::copy(fs::path(ProgramSource()) / folder, program / folder,
                     fs::copy_options::recursive);
        ASSERT_TRUE(StartWeston()) << "weston did not open its socket";
    }

    bool StartWeston() {
        fs::remove(runtime.Path() / socket);
        fs::remove(runtime.Path() / (socket + ".lock"));
        SpawnOptions options;
        options.env = Env();
        options.stdoutPath = (work.Path() / "weston.log").string();
        options.stderrPath = options.stdoutPath;
        weston = Child({"weston", "--backend=headless-backend.so", "--use-pixman", "--width=1024",
                        "--height=768", "--socket=" + socket, "--debug", "--idle-time=0"},
                       options);
        return PollUntil(Millis(60000), [&] { return fs::exists(runtime.Path() / socket); });
    }

    Environment Env() const {
        Environment env = Environment::Inherited();
        env.Set("XDG_RUNTIME_DIR", runtime.Str());
        // The game's own settings and data stay in this test's folder.
        env.Set("XDG_CONFIG_HOME", (work.Path() / "config").string());
        env.Set("XDG_DATA_HOME", (work.Path() / "data").string());
        env.Set("WAYLAND_DISPLAY", socket);
        env.Unset("DISPLAY"); // nothing to fall back to: Wayland or nothing
        env.Set("QT_QPA_PLATFORM", "wayland");
        env.Set("SDL_AUDIODRIVER", "dummy");
        env.Set("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=0");
        if (protocolLog) env.Set("WAYLAND_DEBUG", "client");
        return env;
    }

    Child StartGame(const std::vector<std::string>& options) {
        SpawnOptions spawn;
        spawn.env = Env();
        spawn.stdoutPath = (work.Path() / "game.log").string();
        spawn.stderrPath = spawn.stdoutPath;
        spawn.workingDir = work.Str();
        std::vector<std::string> argv{(program / "sparkfall").string()};
        argv.insert(argv.end(), options.begin(), options.end());
        return Child(argv, spawn);
    }

    // Weston's screenshooter writes wayland-screenshot-<time>.png into its
    // working folder.
    mutable QImage last; // the latest picture, kept for a failure
    QImage Screenshot() const {
        const fs::path folder = work.Path() / "shots";
        fs::remove_all(folder);
        fs::create_directories(folder);
        SpawnOptions spawn;
        spawn.env = Env();
        spawn.workingDir = folder.string();
        Child shooter({"weston-screenshooter"}, spawn);
        const auto st = shooter.WaitExit(Millis(30000));
        if (!st) return {};
        for (const auto& entry : fs::directory_iterator(folder))
            return last = QImage(QString::fromStdString(entry.path().string()))
                              .convertToFormat(QImage::Format_RGB888);
        return {};
    }
};

// Where the picture stands in the shot, to the pixel (nine tenths of it
// alike), or nothing.
std::optional<QPoint> Find(const QImage& shot, const QImage& picture) {
    const QImage p = picture.convertToFormat(QImage::Format_RGB888);
    auto near = [&](QPoint at, QPoint in) {
        const QRgb a = shot.pixel(at + in), b = p.pixel(in);
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b)) <=
               6;
    };
    const QPoint probes[] = {{0, 0},
                             {p.width() - 1, 0},
                             {p.width() / 2, p.height() / 2},
                             {0, p.height() - 1},
                             {p.width() - 1, p.height() - 1}};
    for (int y = 0; y + p.height() <= shot.height(); ++y)
        for (int x = 0; x + p.width() <= shot.width(); ++x) {
            const QPoint at(x, y);
            bool all = true;
            for (const QPoint& in : probes) all = all && near(at, in);
            if (!all) continue;
            int off = 0;
            for (int py = 0; py < p.height(); py += 3)
                for (int px = 0; px < p.width(); px += 3) off += !near(at, {px, py});
            // The option buttons and the two buttons cover a few per cent of it.
            if (off * 100 < 10 * (p.width() / 3) * (p.height() / 3)) return at;
        }
    return std::nullopt;
}

TEST_F(Wayland, TheGameRunsNativelyAndShowsItsStartWindowAndBoard) {
    const QImage welcome(QString::fromStdString((program / "images" / "Welcome.png").string()));
    ASSERT_FALSE(welcome.isNull());
    {
        Child game = StartGame({});
        std::optional<QPoint> found;
        PollUntil(
            Patience,
            [&] {
                const QImage shot = Screenshot();
                found = shot.isNull() ? std::nullopt : Find(shot, welcome);
                return found.has_value();
            },
            Millis(200));
        EXPECT_TRUE(found.has_value()) << "no start window on the Wayland screen\n"
                                       << ReadBytes(work.Path() / "game.log");
        ASSERT_EQ(kill(game.Pid(), SIGTERM), 0);
        const auto status = game.WaitExit(Millis(30000));
        ASSERT_TRUE(status.has_value()) << "the game did not end on SIGTERM";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    }

    // Start pressed at once: the board of a Relaxed game at rest, searched
    // for over the whole screen in each shot.
    GemSheet sheet;
    ASSERT_TRUE(sheet.Load((program / "images" / "gemsheet1024x512.bmp").string()));
    std::optional<QPoint> board;
    Child game = StartGame({"--start", "relaxed"});
    PollUntil(
        Patience,
        [&] {
            const QImage shot = Screenshot();
            if (shot.isNull()) return false;
            board = LocateBoard(shot, shot.rect(), sheet);
            return board.has_value();
        },
        Millis(200));
    EXPECT_TRUE(board.has_value()) << "no board at rest on the Wayland screen; the game "
                                   << (game.Running() ? "still runs" : "has ended") << "\n"
                                   << ReadBytes(work.Path() / "game.log");
    game.Stop();
    weston.Stop();
}

// The compositor learns who the game is: every toplevel it makes, the start
// window and the main window, is given the app id of the desktop entry.
TEST_F(Wayland, EveryWindowCarriesTheDesktopEntrysAppId) {
    protocolLog = true;
    Child game = StartGame({"--start", "relaxed"});
    const fs::path log = work.Path() / "game.log";
    const std::regex appId(R"re(xdg_toplevel@\d+\.set_app_id\("([^"]*)"\))re");
    std::vector<std::string> ids;
    PollUntil(
        Millis(30000),
        [&] {
            ids.clear();
            const std::string text = ReadBytes(log);
            for (auto it = std::sregex_iterator(text.begin(), text.end(), appId);
                 it != std::sregex_iterator(); ++it)
                ids.push_back((*it)[1]);
            return ids.size() >= 2; // the start window, then the main window
        },
        Millis(200));
    ASSERT_GE(ids.size(), 2u) << "fewer than two toplevels named themselves\n" << ReadBytes(log);
    for (const std::string& id : ids) EXPECT_EQ(id, "org.sparkfall.Sparkfall");
    game.Stop();
    weston.Stop();
}

} // namespace
