// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tests/e2e/GameSession.h"

#include "tests/support/FileBytes.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace e2e {

namespace {

std::string SourceProgramFolder() {
    // The variable overrides the folder compiled in; Start removes it from the game's own
    // environment.
    if (const char* dir = std::getenv("SPARKFALL_PROGRAM_DIR")) return dir;
    return E2E_PROGRAM_DIR;
}

// The executable, its portable mark and its three folders; score files of
// other runs stay behind.
void CopyProgramFolder(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    // copy_file throws when the target exists, so the destination must be a fresh folder. The
    // executable is required; the mark and the folders are copied only if present.
    fs::copy_file(from / "sparkfall", to / "sparkfall");
    if (fs::exists(from / "portable")) fs::copy_file(from / "portable", to / "portable");
    for (const char* folder : {"images", "sounds", "music"})
        if (fs::exists(from / folder))
            fs::copy(from / folder, to / folder, fs::copy_options::recursive);
}

void WriteScoreFile(const fs::path& path, double score) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    unsigned char bytes[8];
    uint64_t bits;
    std::memcpy(&bits, &score, 8);
    // Lowest byte first, whatever the host's byte order. A score of -1.0 has the bits
    // 0xBFF0000000000000 and is written as six zero bytes, then F0, then BF.
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    out.write(reinterpret_cast<const char*>(bytes), 8);
}

// Option buttons of the start window, from the top, in its own pixels.
QPoint OptionCentre(Mode mode) {
    // The buttons do not follow the order of the enum: Marathon stands above Relaxed. ChooseMode
    // adds the window's top-left corner to these points.
    switch (mode) {
    case Mode::Normal:
        return {336, 76};
    case Mode::Frantic:
        return {336, 108};
    case Mode::Marathon:
        return {336, 142};
    case Mode::Relaxed:
        return {336, 180};
    }
    return {};
}
// The New Game test in test_e2e.cpp repeats this point as a literal, so the two must change
// together.
const QPoint StartButtonCentre(452, 292);

} // namespace

// The ModeChoice tests use these strings as parameter names, which GoogleTest limits to letters,
// digits and underscores.
const char* ModeName(Mode mode) {
    switch (mode) {
    case Mode::Normal:
        return "Normal";
    case Mode::Frantic:
        return "Frantic";
    case Mode::Relaxed:
        return "Relaxed";
    case Mode::Marathon:
        return "Marathon";
    }
    return "?";
}

// Members are initialised in the order the class declares them: program_ needs temp_, and desktop_
// needs the running server. Reordering the declarations would break this.
GameSession::GameSession()
    : program_(temp_.Path() / "bin"), server_(std::make_unique<XServer>()), desktop_(*server_) {
    CopyProgramFolder(SourceProgramFolder(), program_);
    const auto sheet = program_ / "images" / "gemsheet1024x512.bmp";
    if (!sheet_.Load(sheet.string()))
        throw std::runtime_error("cannot read the gem sheet " + sheet.string());
}

GameSession::~GameSession() {
    // The game goes first because it is a client of the X server. The destructor of game_ runs
    // after this body and finds nothing left to stop.
    game_.Stop();
    server_.reset();
}

void GameSession::SeedScores(double score, const std::string& name) const {
    const char* prefixes[][2] = {{"score", "scorename"},
                                 {"scorefr", "scorenamefr"},
                                 {"scorere", "scorenamere"},
                                 {"scorema", "scorenamema"}};
    // Four tables of ten ranks, each with a score file and a name file, make 80 files, for example
    // scorefr1.qvx and scorenamefr1.qvx. The name ends in CR LF, which the game over test expects
    // when it reads the files back.
    for (const auto& p : prefixes)
        for (int rank = 1; rank <= 10; ++rank) {
            const std::string r = std::to_string(rank) + ".qvx";
            WriteScoreFile(program_ / (p[0] + r), score);
            std::ofstream(program_ / (p[1] + r), std::ios::binary) << name << "\r\n";
        }
}

void GameSession::Start(const std::vector<std::string>& arguments) {
    SpawnOptions options;
    options.env = server_->Env();
    options.env.Set("QT_QPA_PLATFORM", "xcb");
    options.env.Set("SDL_AUDIODRIVER", "dummy");
    // In a build with AddressSanitizer, a leak report at exit would make the exit status nonzero
    // and fail the tests that expect 0.
    options.env.Set("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=0");
    // Each session has its own player's data and settings folders.
    options.env.Set("XDG_DATA_HOME", (temp_.Path() / "data").string());
    options.env.Set("XDG_CONFIG_HOME", (temp_.Path() / "config").string());
    // Clicks and crops use fixed pixel offsets, so scaling, font or style settings inherited from
    // the tester's desktop must not change the layout.
    for (const char* v : {"SPARKFALL_PROGRAM_DIR", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                          "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_FONT_DPI", "QT_STYLE_OVERRIDE"})
        options.env.Unset(v);
    // Applied last, so a test can override a default or bring back a variable removed above. If a
    // name was set twice, the later value wins.
    for (const auto& [name, value] : environment_) options.env.Set(name, value);
    options.stdoutPath = (temp_.Path() / "game.log").string();
    options.stderrPath = options.stdoutPath;
    options.workingDir = temp_.Path().string();
    std::vector<std::string> argv = {(program_ / "sparkfall").string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // The new process is forked before the assignment stops the one held so far, so an earlier
    // game should have ended before Start is called again.
    game_ = Child(argv, options);
}

std::string GameSession::GameLog() const {
    std::string log = ReadBytes(temp_.Path() / "game.log");
    // Keeps the end of a long log: of 10000 bytes the first 4000 are dropped. The cut may fall
    // inside a line.
    if (log.size() > 6000) log = "...\n" + log.substr(log.size() - 6000);
    return log;
}

Window GameSession::WaitForWelcome(Millis timeout) {
    auto welcome = desktop_.WaitForWindowNamed("^Vintro Games Presents", timeout);
    if (!welcome) throw std::runtime_error("the start window did not appear");
    return *welcome;
}

void GameSession::ChooseMode(const Window& welcome, Mode mode) {
    desktop_.Click(welcome.rect.topLeft() + OptionCentre(mode));
    desktop_.Click(welcome.rect.topLeft() + StartButtonCentre);
}

void GameSession::StartGame(Mode mode) {
    const Window welcome = WaitForWelcome();
    ChooseMode(welcome, mode);
    WaitForBoard();
}

void GameSession::WaitForBoard() {
    auto main = desktop_.WaitForWindowNamed("^Sparkfall$", Millis(20000));
    if (!main) throw std::runtime_error("the main window did not appear");
    main_ = *main;
    std::optional<QPoint> origin;
    PollUntil(Millis(20000), [&] {
        // Read again on each try, since the window may still move after it appears; if the query
        // gives nothing, the last known rectangle stays.
        if (auto rect = desktop_.Geometry(main_.id)) main_.rect = *rect;
        origin = LocateBoard(Shot(), main_.rect, sheet_);
        return origin.has_value();
    });
    if (!origin) throw std::runtime_error("no board at rest found in the main window");
    // The crops, board reads and clicks on cells are all relative to this point, so they need
    // WaitForBoard first, and again if the window moves.
    origin_ = *origin;
}

QImage GameSession::Shot() const {
    QImage shot;
    // A capture can come back null, so it is retried for up to five seconds before this throws.
    PollUntil(Millis(5000), [&] {
        shot = desktop_.Screenshot();
        return !shot.isNull();
    });
    if (shot.isNull()) throw std::runtime_error("no screenshot");
    return shot;
}

std::optional<BoardRead> GameSession::WaitSettled(Millis timeout) {
    std::optional<BoardRead> settled;
    PollUntil(timeout, [&] {
        const BoardRead first = Read();
        // Gems at rest that still form a run are about to be cleared, so such a board does not
        // count as settled.
        if (!first.AllResting() || HasRun(first.kind)) return false;
        // The pause separates the two reads, so a brief still moment between two movements is not
        // taken for the end.
        std::this_thread::sleep_for(Millis(120));
        const BoardRead second = Read();
        if (!second.AllResting() || !second.SameKinds(first)) return false;
        settled = second;
        return true;
    });
    return settled;
}

BoardRead GameSession::Settled() {
    auto board = WaitSettled();
    if (!board) throw std::runtime_error("the board did not settle");
    return *board;
}

bool GameSession::WaitForMotion(const BoardRead& before, Millis timeout) {
    return PollUntil(
        timeout,
        [&] {
            const BoardRead now = Read();
            // Changed kinds count even at rest, so a swap that finished between two pictures is
            // still noticed. A losing swap that has already slid back is not.
            return !now.AllResting() || !now.SameKinds(before);
        },
        Millis(0));
}

QPoint GameSession::CellCentre(QPoint cell) const {
    // With 64-pixel cells, cell (3, 3) has its centre at 3 * 64 + 32 = 224 pixels right of and
    // below the origin.
    return origin_ + cell * CellSize + QPoint(CellSize / 2, CellSize / 2);
}

QImage GameSession::CellCrop(const QImage& shot, QPoint cell) const {
    return shot.copy(QRect(origin_ + cell * CellSize, QSize(CellSize, CellSize)));
}
QImage GameSession::BoardCrop(const QImage& shot) const {
    return shot.copy(QRect(origin_, QSize(BoardWidth, BandTop)));
}
QImage GameSession::BandCrop(const QImage& shot) const {
    return shot.copy(QRect(origin_ + QPoint(0, BandTop), QSize(BoardWidth, 64)));
}
QImage GameSession::ScoreCrop(const QImage& shot) const {
    // Starts at row 534, below the gauge's last row 531, so a running clock does not look like a
    // change of score.
    return shot.copy(QRect(origin_ + QPoint(150, 534), QSize(BoardWidth - 150, 42)));
}
QImage GameSession::WindowCrop(const QImage& shot) const {
    return shot.copy(main_.rect);
}

// The time gauge's red fill along its middle row (the gauge spans x 20..492,
// y 521..531 of the picture).
int GameSession::TimeBarLength(const QImage& shot) const {
    int length = 0;
    // Counts matching pixels rather than looking for the end of the bar, so the result lies
    // between 0 and 471. It is 0 when no red shows there, which the minimising test uses to tell
    // that the window is not back yet.
    for (int x = 21; x < 492; ++x) {
        const QRgb p = shot.pixel(origin_ + QPoint(x, 526));
        length += std::abs(qRed(p) - 200) < 16 && qGreen(p) < 16 && qBlue(p) < 16;
    }
    return length;
}

bool GameSession::CellChanges(QPoint cell, Millis within) {
    const QImage before = CellCrop(Shot(), cell);
    return PollUntil(
        within, [&] { return DifferingPixels(CellCrop(Shot(), cell), before) > 0; }, Millis(0));
}

bool GameSession::Select(QPoint cell, Millis timeout) {
    return PollUntil(
        timeout,
        [&] {
            // Taken anew before each press. The cell must be still at this point: a gem that
            // already spins would pass for a successful press.
            const QImage before = CellCrop(Shot(), cell);
            desktop_.Click(CellCentre(cell));
            // Long enough for a few pictures of the screen on a busy machine:
            // a second press on a gem that did spin would put it down again.
            return PollUntil(
                Millis(3000), [&] { return DifferingPixels(CellCrop(Shot(), cell), before) > 0; },
                Millis(0));
        },
        Millis(0));
}

bool GameSession::PlayByClicks(const Move& move) {
    if (!Select(move.a)) return false;
    // True means only that the second press was sent; callers use WaitForMotion to see whether the
    // gems moved.
    desktop_.Click(CellCentre(move.b));
    return true;
}

bool GameSession::PlayByDrag(const Move& move) {
    const bool pressed = PollUntil(
        Millis(8000),
        [&] {
            const QImage before = CellCrop(Shot(), move.a);
            desktop_.MouseDown(CellCentre(move.a));
            const bool spins = PollUntil(
                Millis(1000), [&] { return DifferingPixels(CellCrop(Shot(), move.a), before) > 0; },
                Millis(0));
            // A press that had no effect is released, so the next try is a new press and no button
            // stays down on failure. After success the button stays down for the drag.
            if (!spins) desktop_.MouseUp();
            return spins;
        },
        Millis(0));
    if (!pressed) return false;
    // Into the neighbour a little past its edge, then to its centre.
    const QPoint step = move.b - move.a;
    // `step` is one cell in one direction, so the two cells must be neighbours. With 64-pixel
    // cells this moves 32 + 6 = 38 pixels from the centre, 6 past the edge.
    desktop_.MoveTo(CellCentre(move.a) + step * (CellSize / 2 + 6));
    desktop_.MoveTo(CellCentre(move.b));
    desktop_.MouseUp();
    return true;
}

std::optional<Window> GameSession::WaitForWindowSized(QSize size, Millis timeout) {
    std::optional<Window> found;
    PollUntil(timeout, [&] {
        for (const auto& id : desktop_.VisibleWindowsOf(game_.Pid())) {
            if (id == main_.id) continue;
            const auto rect = desktop_.Geometry(id);
            // A window can close between the listing and this query.
            if (!rect) continue;
            // Allows 4 pixels either way: a request for 484 x 602 accepts widths 480 to 488 and
            // heights 598 to 606.
            if (std::abs(rect->width() - size.width()) <= 4 &&
                std::abs(rect->height() - size.height()) <= 4) {
                found = Window{id, *rect};
                return true;
            }
        }
        return false;
    });
    return found;
}

void GameSession::SaveFailureShot(const std::string& testName) const {
    // Takes one picture directly instead of calling Shot, which throws when it gets none; the
    // game's log should still be printed then.
    const QImage shot = desktop_.Screenshot();
    if (shot.isNull()) return;
    // The name becomes part of a file name, so a slash in it must be replaced first, as
    // CurrentTestName does.
    const std::string path = std::string(E2E_OUTPUT_DIR) + "/e2e-failure-" + testName + ".png";
    if (shot.save(QString::fromStdString(path))) std::cerr << "screen saved to " << path << "\n";
}

void GameSession::ReportFailure(const std::string& testName) const {
    SaveFailureShot(testName);
    std::cerr << "--- game output ---\n" << GameLog() << "\n---\n";
}

} // namespace e2e
