// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The real game in a real (virtual) X session, played from outside: clicks,
// drags and keys through xdotool, the board read back from screenshots.
#include "tests/e2e/GameSession.h"
#include "tests/support/FileBytes.h"

#include <QPainter>
#include <cstring>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/wait.h>

using namespace e2e;
using std::chrono::steady_clock;

namespace {

double ReadScoreFile(const std::filesystem::path& path) {
    const std::string bytes = ReadBytes(path);
    if (bytes.size() < 8) return -1;
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | static_cast<unsigned char>(bytes[i]);
    double value;
    std::memcpy(&value, &bits, 8);
    return value;
}

std::string CurrentTestName() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
}

double Seconds(steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Starts a session per test and, when the test fails, keeps a picture of
// the screen and prints what the game wrote.
class E2e : public ::testing::Test {
  protected:
    std::unique_ptr<GameSession> s = std::make_unique<GameSession>();

    void TearDown() override {
        if (HasFailure()) s->ReportFailure(CurrentTestName());
        s.reset();
    }

    bool WelcomeVisible() const {
        return !s->Screen().VisibleWindowsNamed("^Vintro Games").empty();
    }
};

} // namespace

// ---------------------------------------------------------------------------
// The reader itself, on a picture composed from the generated artwork.
// ---------------------------------------------------------------------------
TEST(BoardReader, FindsAndReadsAComposedBoard) {
    const std::string images = std::string(E2E_PROGRAM_DIR) + "/images/";
    GemSheet sheet;
    ASSERT_TRUE(sheet.Load(images + "gemsheet1024x512.bmp"));
    const QImage background(QString::fromStdString(images + "Board.bmp"));
    ASSERT_FALSE(background.isNull());

    // Kinds (x + 2y) mod 5 never put two equal gems within two cells of each
    // other in a line, so no swap makes a run; three gems of kind 0 then make
    // the one move: (2,1) up into (2,0) completes row 0.
    std::array<int, 64> kinds{};
    for (int i = 0; i < 64; ++i) kinds[i] = (i % 8 + 2 * (i / 8)) % 5 + 1;
    kinds[0] = kinds[1] = kinds[8 + 2] = 0;
    ASSERT_FALSE(HasRun(kinds));

    QImage screen(540, 620, QImage::Format_RGB888);
    screen.fill(QColor(40, 40, 90));
    const QPoint origin(13, 37);
    {
        QPainter p(&screen);
        p.drawImage(origin, background);
        for (int i = 0; i < 64; ++i) {
            QImage frame = sheet.Frame(kinds[i]).convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    if ((frame.pixel(x, y) & 0xffffff) == 0) frame.setPixel(x, y, 0);
            p.drawImage(origin + QPoint(64 * (i % 8), 64 * (i / 8)), frame);
        }
    }
    const auto found = LocateBoard(screen, screen.rect(), sheet);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, origin);
    const BoardRead read = ReadBoard(screen, origin, sheet);
    EXPECT_TRUE(read.AllResting());
    EXPECT_EQ(read.kind, kinds) << read.Text();

    const auto moves = WinningMoves(read);
    ASSERT_EQ(moves.size(), 1u) << read.Text();
    EXPECT_EQ(moves[0].a, QPoint(2, 0));
    EXPECT_EQ(moves[0].b, QPoint(2, 1));
    EXPECT_FALSE(LosingMoves(read).empty());
}

// ---------------------------------------------------------------------------
// The start window's mode decides how the clock runs: the time gauge shrinks
// at 472 pixels per ClockMax seconds, or stands still in Relaxed.
// ---------------------------------------------------------------------------
struct ModeCase {
    Mode mode;
    double clockMax; // 0: no clock
};

class ModeChoice : public E2e, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeChoice, SetsHowTheClockRuns) {
    const ModeCase c = GetParam();
    s->Start();
    s->StartGame(c.mode);
    const QImage first = s->Shot();
    const auto t0 = steady_clock::now();
    std::this_thread::sleep_for(Millis(3000)); // the interval measured
    const QImage second = s->Shot();
    const double dt = Seconds(steady_clock::now() - t0);
    const int l0 = s->TimeBarLength(first), l1 = s->TimeBarLength(second);
    const double rate = (l0 - l1) / dt;
    if (c.clockMax == 0) {
        EXPECT_EQ(l1, l0);
        EXPECT_EQ(DifferingPixels(s->BandCrop(first), s->BandCrop(second)), 0);
        return;
    }
    const double expected = 472.0 / c.clockMax;
    std::cout << ModeName(c.mode) << ": gauge " << l0 << " -> " << l1 << " px in " << dt << " s, "
              << rate << " px/s (clock at real speed: " << expected << ")\n";
    EXPECT_GT(l0, 0);
    // The clock never runs faster than real time; under load it may run slower.
    EXPECT_LE(rate, expected * 1.15 + 2.0 / dt) << l0 << " -> " << l1 << " in " << dt << " s";
    EXPECT_GE(rate, expected * 0.5 - 2.0 / dt) << l0 << " -> " << l1 << " in " << dt << " s";
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeChoice,
                         ::testing::Values(ModeCase{Mode::Normal, 50}, ModeCase{Mode::Frantic, 10},
                                           ModeCase{Mode::Marathon, 180},
                                           ModeCase{Mode::Relaxed, 0}),
                         [](const auto& info) { return std::string(ModeName(info.param.mode)); });

// ---------------------------------------------------------------------------
// Moves: two clicks and a drag both score; a swap that makes no run slides
// back; the hint selects a gem of a real move.
// ---------------------------------------------------------------------------
TEST_F(E2e, ClicksAndDragPlayMovesAndTheScoreChanges) {
    s->Start();
    s->StartGame(Mode::Relaxed);
    const BoardRead b0 = s->Settled();
    const QImage score0 = s->ScoreCrop(s->Shot());

    const auto moves0 = WinningMoves(b0);
    ASSERT_FALSE(moves0.empty()) << b0.Text();
    ASSERT_TRUE(s->PlayByClicks(moves0.front()));
    ASSERT_TRUE(s->WaitForMotion(b0));
    const BoardRead b1 = s->Settled();
    const QImage shot1 = s->Shot();
    const QImage score1 = s->ScoreCrop(shot1);
    EXPECT_GT(DifferingPixels(score1, score0), 0) << "the score did not change after two clicks";

    const auto moves1 = WinningMoves(b1);
    ASSERT_FALSE(moves1.empty()) << b1.Text();
    ASSERT_TRUE(s->PlayByDrag(moves1.back()));
    ASSERT_TRUE(s->WaitForMotion(b1));
    const BoardRead b2 = s->Settled();
    const QImage shot2 = s->Shot();
    EXPECT_GT(DifferingPixels(s->ScoreCrop(shot2), score1), 0)
        << "the score did not change after a drag";

    // A picture of the window in play, for the README.
    const auto moves2 = WinningMoves(b2);
    ASSERT_FALSE(moves2.empty()) << b2.Text();
    ASSERT_TRUE(s->Select(moves2.front().a));
    ASSERT_TRUE(s->WindowCrop(s->Shot()).save(E2E_SCREENSHOT_PATH));
}

TEST_F(E2e, BadSwapSlidesBack) {
    s->Start();
    s->StartGame(Mode::Relaxed);
    const BoardRead before = s->Settled();
    const QImage score0 = s->ScoreCrop(s->Shot());
    const auto losing = LosingMoves(before);
    ASSERT_FALSE(losing.empty()) << before.Text();

    ASSERT_TRUE(s->PlayByClicks(losing.front()));
    EXPECT_TRUE(s->WaitForMotion(before)) << "the two gems never moved";
    const BoardRead after = s->Settled();
    EXPECT_TRUE(after.SameKinds(before)) << "before:\n"
                                         << before.Text() << "after:\n"
                                         << after.Text();
    EXPECT_EQ(DifferingPixels(s->ScoreCrop(s->Shot()), score0), 0);
}

TEST_F(E2e, HintSpinsAGemOfAMoveThatThePlayerCanFinish) {
    s->Start();
    s->StartGame(Mode::Relaxed);
    const BoardRead board = s->Settled();
    const QImage score0 = s->ScoreCrop(s->Shot());

    // F3, then a second of pictures: exactly one cell may change.
    std::vector<QPoint> changing;
    std::vector<QImage> shots;
    const bool spun = PollUntil(Millis(30000), [&] {
        s->Key("F3");
        shots.clear();
        // At least three pictures, however slowly a busy machine takes them.
        const auto until = steady_clock::now() + Millis(1000);
        while (steady_clock::now() < until || shots.size() < 3) shots.push_back(s->Shot());
        changing.clear();
        for (int cell = 0; cell < 64; ++cell) {
            const QPoint c(cell % 8, cell / 8);
            for (size_t i = 1; i < shots.size(); ++i)
                if (DifferingPixels(s->CellCrop(shots[i], c), s->CellCrop(shots[0], c)) > 0) {
                    changing.push_back(c);
                    break;
                }
        }
        return !changing.empty();
    });
    ASSERT_TRUE(spun) << "no gem spins after F3";
    ASSERT_GE(shots.size(), 3u);
    ASSERT_EQ(changing.size(), 1u) << "more than the hinted gem moved";
    const QPoint hinted = changing.front();

    std::optional<QPoint> partner;
    for (const Move& m : WinningMoves(board)) {
        if (m.a == hinted) partner = m.b;
        if (m.b == hinted) partner = m.a;
    }
    ASSERT_TRUE(partner.has_value())
        << "the hinted gem (" << hinted.x() << ", " << hinted.y() << ") is in no move of\n"
        << board.Text();

    // The hinted gem is selected: one press on its partner makes the move.
    s->Screen().Click(s->CellCentre(*partner));
    ASSERT_TRUE(s->WaitForMotion(board));
    s->Settled();
    EXPECT_GT(DifferingPixels(s->ScoreCrop(s->Shot()), score0), 0);
}

// ---------------------------------------------------------------------------
// Pause holds the whole picture (gems, gauge, texts) and resumes.
// ---------------------------------------------------------------------------
TEST_F(E2e, PauseHoldsThePictureAndResumes) {
    s->Start();
    s->StartGame(Mode::Normal);
    s->Settled();
    const QPoint cell(3, 3);
    ASSERT_TRUE(s->Select(cell));

    auto picture = [&](const QImage& shot) {
        QImage both(BoardWidth, PictureHeight, QImage::Format_RGB888);
        QPainter p(&both);
        p.drawImage(0, 0, s->BoardCrop(shot));
        p.drawImage(0, BandTop, s->BandCrop(shot));
        return both;
    };
    auto changesWithin = [&](Millis gap) {
        const QImage a = picture(s->Shot());
        std::this_thread::sleep_for(gap);
        return DifferingPixels(picture(s->Shot()), a) > 0;
    };
    ASSERT_TRUE(changesWithin(Millis(300))) << "the running game shows no change";

    s->Key("F4");
    // The pause takes hold at the next clock tick.
    const bool held = PollUntil(Millis(3000), [&] { return !changesWithin(Millis(300)); });
    ASSERT_TRUE(held) << "the picture still changes after F4";
    EXPECT_FALSE(changesWithin(Millis(300)));
    EXPECT_FALSE(changesWithin(Millis(300)));

    s->Key("F4");
    EXPECT_TRUE(PollUntil(Millis(3000), [&] { return changesWithin(Millis(300)); }))
        << "the game did not resume after the second F4";
    EXPECT_TRUE(s->CellChanges(cell)) << "the selected gem no longer spins";
}

// ---------------------------------------------------------------------------
// New Game acts only when nothing moves: during a swap and during the drop-in
// of a new board F2 is ignored; at rest it opens the start window.
// ---------------------------------------------------------------------------
TEST_F(E2e, NewGameIsIgnoredWhileGemsMove) {
    s->Start();
    s->StartGame(Mode::Relaxed);
    const BoardRead b0 = s->Settled();
    const QImage score0 = s->ScoreCrop(s->Shot());
    const Move move = WinningMoves(b0).front();

    // Waits for the board to come to rest, watching for the start window.
    auto settleWithoutWelcome = [&](const char* when) {
        bool welcomeSeen = false, settled = false;
        PollUntil(Millis(20000), [&] {
            welcomeSeen = WelcomeVisible();
            settled = !welcomeSeen && s->WaitSettled(Millis(1)).has_value();
            return welcomeSeen || settled;
        });
        EXPECT_FALSE(welcomeSeen) << "F2 " << when << " opened the start window";
        return settled;
    };

    ASSERT_TRUE(s->Select(move.a));
    const QPoint b = s->CellCentre(move.b);
    s->Screen().Xdo({"windowfocus", "--sync", s->Main().id, "mousemove", "--sync",
                     std::to_string(b.x()), std::to_string(b.y()), "click", "1", "key", "F2"});
    ASSERT_TRUE(s->WaitForMotion(b0));
    ASSERT_TRUE(settleWithoutWelcome("during the swap"));
    const BoardRead b1 = s->Settled();
    EXPECT_GT(DifferingPixels(s->ScoreCrop(s->Shot()), score0), 0) << "the move was not scored";

    // At rest F2 opens the start window.
    s->Key("F2");
    const auto welcome = s->Screen().WaitForWindowNamed("^Vintro Games Presents", Millis(5000));
    ASSERT_TRUE(welcome.has_value()) << "F2 at rest did not open the start window";

    // Start, and F2 at once, while the new board drops in.
    const QPoint start = welcome->rect.topLeft() + QPoint(452, 292);
    s->Screen().Xdo({"mousemove", "--sync", std::to_string(start.x()), std::to_string(start.y()),
                     "click", "1", "windowfocus", "--sync", s->Main().id, "key", "F2"});
    ASSERT_TRUE(PollUntil(Millis(5000), [&] { return !s->Screen().IsVisible(welcome->id); }))
        << "the start window stays open";
    ASSERT_TRUE(s->WaitForMotion(b1)) << "no new board dropped in";
    ASSERT_TRUE(settleWithoutWelcome("during the drop-in"));
    EXPECT_EQ(DifferingPixels(s->ScoreCrop(s->Shot()), score0), 0)
        << "the new game does not start from a score of 0";
}

// ---------------------------------------------------------------------------
// A Frantic game to its end: one move scores, the clock runs out, the name
// typed in the name window shows in the high score window and its file.
// ---------------------------------------------------------------------------
TEST_F(E2e, GameOverTakesTheNameIntoTheTableAndItsFile) {
    // Stored scores below any a game can end with: the game over qualifies
    // even when the ten seconds of the Frantic clock run out before the move
    // below is made (on a busy machine the start-up can take that long).
    s->SeedScores(-1.0, "Nobody");
    s->Start();
    s->StartGame(Mode::Frantic);
    const BoardRead board = s->Settled();
    ASSERT_TRUE(s->PlayByClicks(WinningMoves(board).front()));
    ASSERT_TRUE(s->WaitForMotion(board));

    // About ten seconds of clock, the shake, the flight and half a second.
    const auto nameWindow = s->WaitForWindowSized({313, 69}, Millis(45000));
    ASSERT_TRUE(nameWindow.has_value()) << "no name window after the game over";
    s->Screen().Type(nameWindow->id, "E2E Tester");
    s->Screen().Key(nameWindow->id, "Return");

    const auto table = s->WaitForWindowSized({484, 602}, Millis(10000));
    ASSERT_TRUE(table.has_value()) << "no high score window after the name";
    EXPECT_FALSE(s->Screen().IsVisible(nameWindow->id));

    const auto& dir = s->ProgramFolder();
    ASSERT_TRUE(PollUntil(Millis(5000),
                          [&] { return ReadBytes(dir / "scorenamefr1.qvx") == "E2E Tester\r\n"; }))
        << "scorenamefr1.qvx holds \"" << ReadBytes(dir / "scorenamefr1.qvx") << "\"";
    EXPECT_GE(ReadScoreFile(dir / "scorefr1.qvx"), 0.0);
    EXPECT_EQ(ReadBytes(dir / "scorenamefr2.qvx"), "Nobody\r\n");
    EXPECT_EQ(ReadScoreFile(dir / "scorefr10.qvx"), -1.0);
    EXPECT_EQ(ReadBytes(dir / "scorename1.qvx"), "Nobody\r\n") << "the Normal table changed";

    // In the window, the Frantic column (right) now differs from the Normal
    // one (left) at rank 1 only: the other ranks still read "Nobody -- -1".
    ASSERT_TRUE(PollUntil(Millis(5000), [&] {
        const QImage shot = s->Shot();
        auto label = [&](int left, int rank) {
            return shot.copy(
                QRect(table->rect.topLeft() + QPoint(left, 64 + 24 * (rank - 1)), QSize(225, 17)));
        };
        if (DifferingPixels(label(240, 1), label(8, 1)) == 0) return false;
        for (int rank = 2; rank <= 10; ++rank)
            if (DifferingPixels(label(240, rank), label(8, rank)) != 0) return false;
        return true;
    })) << "the high score window does not show the new entry at rank 1 of Frantic";

    s->Key("ctrl+q");
    const auto status = s->Game().WaitExit(Millis(10000));
    ASSERT_TRUE(status.has_value()) << "the game did not end after Ctrl+Q";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status;
}

// ---------------------------------------------------------------------------
// Closing the window, by Quit's key or by the window manager's close
// request, ends the program with status 0.
// ---------------------------------------------------------------------------
enum class CloseBy { QuitKey, CloseRequest };

class Closing : public E2e, public ::testing::WithParamInterface<CloseBy> {};

TEST_P(Closing, EndsTheProgramWithStatusZero) {
    s->Start();
    s->StartGame(Mode::Normal);
    s->Settled();
    if (GetParam() == CloseBy::QuitKey)
        s->Key("ctrl+q");
    else
        ASSERT_TRUE(s->Screen().SendCloseRequest(s->Main().id));
    const auto status = s->Game().WaitExit(Millis(10000));
    ASSERT_TRUE(status.has_value()) << "the game is still running";
    EXPECT_TRUE(WIFEXITED(*status)) << "wait status " << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, Closing, ::testing::Values(CloseBy::QuitKey, CloseBy::CloseRequest),
                         [](const auto& info) {
                             return info.param == CloseBy::QuitKey ? "CtrlQ" : "CloseRequest";
                         });
