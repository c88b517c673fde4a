// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The side windows: name entry, high score table, start window, about and
// how-to-play, driven through their controls.
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "scores/HighScoreTable.h"
#include "scores/ScoreFileStore.h"
#include "scores/ScoresHooks.h"
#include "tests/support/ScoreTableFixtures.h"
#include "windows/AboutWindow.h"
#include "windows/HighScoresWindow.h"
#include "windows/HowToPlayWindow.h"
#include "windows/NameEntryWindow.h"
#include "windows/SideWindowSupport.h"
#include "windows/StartWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <fstream>
#include <gtest/gtest.h>

namespace {

struct WindowFixture : ::testing::Test {
    TempProgramFolder folder;
    void SetUp() override {
        ResetAllVariables();
        TG.AppPath = folder.path;
        ScoresUp.OpenNameEntry = ShowNameEntryWindow;
    }
    void TearDown() override {
        ScoresUp.OpenNameEntry = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    }
    static bool IsFramelessTool(QWidget& w) {
        return w.windowType() == Qt::Tool && (w.windowFlags() & Qt::FramelessWindowHint);
    }
};

// (QtTest's QTRY_ and QVERIFY macros report to QtTest, not to this test
// runner: waits use QTest::qWaitFor with a gtest check instead.)
// A line's whole text: a line too long for its place shows it shortened and
// carries the whole text in its tooltip.
std::string Text(QLabel* label) {
    return (label->toolTip().isEmpty() ? label->text() : label->toolTip()).toStdString();
}

// The score saver's thread has written what was handed to it and the
// window's thread has taken the results.
bool SavesDone() {
    return QTest::qWaitFor([] { return !TheScoreSaver().Busy(); }, 20000);
}

// ---------------------------------------------------------------------------
// Name entry
// ---------------------------------------------------------------------------

TEST_F(WindowFixture, NameEntryEnterInTheBoxEntersTheCutNameOnce) {
    WriteTable(ModeNormal, {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100}, RankNames("n"));
    TG.GameMode = ModeNormal;
    TG.Score = 1500;
    CheckHighScore();
    NameEntryWindow& entry = TheNameEntryWindow();
    ASSERT_TRUE(entry.isVisible());
    EXPECT_TRUE(IsFramelessTool(entry));
    EXPECT_EQ(entry.size(), QSize(313, 69));
    EXPECT_EQ(entry.focusWidget(), entry.nameField);

    entry.nameField->clear();
    QTest::keyClicks(entry.nameField, "abcdefghijklmnopqrstu");
    QTest::keyClick(entry.nameField, Qt::Key_Return);
    ASSERT_TRUE(SavesDone());

    EXPECT_EQ(ReadBytes(NameFilePath(ModeNormal, 1)), "abcdefghijklmno\r\n");
    EXPECT_EQ(ReadBytes(NameFilePath(ModeNormal, 2)), "n1\r\n"); // entered once only
    EXPECT_FALSE(entry.isVisible());
    // The box showed no more than is stored, and keeps it for next time.
    EXPECT_EQ(entry.nameField->text(), "abcdefghijklmno");
    HighScoresWindow& table = TheHighScoresWindow();
    EXPECT_TRUE(table.isVisible());
    EXPECT_EQ(Text(table.Entry[ModeNormal][1]), " 1 -- abcdefghijklmno -- 1500");
}

TEST_F(WindowFixture, NameEntryOkKeepsTheNameAsTyped) {
    struct Case {
        QString typed;
        std::string stored;
        bool enterOnButton;
    } cases[] = {
        {"exactly 15 char", "exactly 15 char", false},
        {"  Bo  ", "  Bo  ", true},
        {"", "", false},
        {"<b>x</b>", "<b>x</b>", true},
        {"0123456789abcdef", "0123456789abcde", false},
    };
    NameEntryWindow& entry = TheNameEntryWindow();
    for (const Case& c : cases) {
        WriteTable(ModeFrantic, std::vector<double>(10, 100),
                   std::vector<std::string>(10, "Vintro Games"));
        TG.GameMode = ModeFrantic;
        TG.Score = 500;
        CheckHighScore();
        ASSERT_TRUE(entry.isVisible());
        entry.nameField->setText(c.typed);
        if (c.enterOnButton) {
            entry.okButton->setFocus();
            QTest::keyClick(entry.okButton, Qt::Key_Enter);
        } else {
            QTest::mouseClick(entry.okButton, Qt::LeftButton);
        }
        ASSERT_TRUE(SavesDone());
        EXPECT_EQ(ReadBytes(NameFilePath(ModeFrantic, 1)), c.stored + "\r\n");
        EXPECT_EQ(ReadBytes(NameFilePath(ModeFrantic, 2)), "Vintro Games\r\n");
        EXPECT_FALSE(entry.isVisible());
        EXPECT_EQ(Text(TheHighScoresWindow().Entry[ModeFrantic][1]),
                  " 1 -- " + c.stored + " -- 500");
    }
}

// A name in any script: the box shows what will be stored (15 characters,
// none split), the file holds Latin-1 when the name fits it and UTF-8
// otherwise, and a high score window made afresh (as after a restart) shows
// the name again.
TEST_F(WindowFixture, NamesInAnyScriptSurviveARestart) {
    struct Case {
        const char* typed;
        std::string kept;  // what the box shows and the window shows
        std::string bytes; // the name file without its CR LF
    } cases[] = {
        {"Ann Lee", "Ann Lee", "Ann Lee"},
        {"Zoë", "Zoë", "Zo\xeb"},
        {"ÀÉÎÕÜàéîõüÿ Ññ xyz", "ÀÉÎÕÜàéîõüÿ Ññ ",
         "\xc0\xc9\xce\xd5\xdc\xe0\xe9\xee\xf5\xfc\xff \xd1\xf1 "},
        {"Zoë Łukasz 日本", "Zoë Łukasz 日本", "Zoë Łukasz 日本"},
        {"Юлия Смирнова-Петрова", "Юлия Смирнова-П", "Юлия Смирнова-П"},
        {"山田太郎", "山田太郎", "山田太郎"},
        {"abcdefghijklmn🎉🎉", "abcdefghijklmn🎉", "abcdefghijklmn🎉"},
    };
    NameEntryWindow& entry = TheNameEntryWindow();
    for (const Case& c : cases) {
        WriteTable(ModeRelaxed, std::vector<double>(10, 100),
                   std::vector<std::string>(10, "Vintro Games"));
        TG.GameMode = ModeRelaxed;
        TG.Score = 500;
        CheckHighScore();
        ASSERT_TRUE(entry.isVisible());
        entry.nameField->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(entry.nameField->text().toStdString(), c.kept) << c.typed;
        QTest::mouseClick(entry.okButton, Qt::LeftButton);
        ASSERT_TRUE(SavesDone());
        EXPECT_EQ(ReadBytes(NameFilePath(ModeRelaxed, 1)), c.bytes + "\r\n") << c.typed;
        HighScoresWindow restarted;
        EXPECT_EQ(Text(restarted.Entry[ModeRelaxed][1]), " 1 -- " + c.kept + " -- 500") << c.typed;
    }
}

// The table on the screen does not read the files while the game's own save
// is writing them: a read takes the folder's lock, and one slow enough (a
// busy machine) turned the save away as if another copy held the lock. The
// table reads them as soon as the save has landed.
TEST_F(WindowFixture, HighScoreTableWaitsForTheSaveUnderWay) {
    WriteTable(ModeRelaxed, std::vector<double>(10, 100),
               std::vector<std::string>(10, "Vintro Games"));
    ShowHighScoresWindow();
    HighScoresWindow& table = TheHighScoresWindow();
    ASSERT_EQ(Text(table.Entry[ModeRelaxed][1]), " 1 -- Vintro Games -- 100");
    {
        // Another copy holds the lock, so the save stays in the saver's
        // hands, waiting, for as long as this block runs.
        scorestore::FolderLock otherCopy(HighScoreFolder());
        ASSERT_TRUE(otherCopy.Held());
        TheScoreSaver().Post({ScoreSaver::Job::Entry, HighScoreEntry{500, ModeRelaxed}, "Ann Lee",
                              std::chrono::milliseconds(60000)},
                             nullptr);
        ASSERT_TRUE(TheScoreSaver().Busy());
        WriteBytes(NameFilePath(ModeRelaxed, 1), "Changed\r\n");
        table.FillHighScoreTable();
        table.repaint();
        EXPECT_EQ(Text(table.Entry[ModeRelaxed][1]), " 1 -- Vintro Games -- 100")
            << "the table read the files while they were being written";
    }
    ASSERT_TRUE(SavesDone());
    EXPECT_EQ(ReadBytes(NameFilePath(ModeRelaxed, 1)), "Ann Lee\r\n");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Text(table.Entry[ModeRelaxed][1]) == " 1 -- Ann Lee -- 500"; }, 20000))
        << Text(table.Entry[ModeRelaxed][1]);
}

// ---------------------------------------------------------------------------
// Window fonts
// ---------------------------------------------------------------------------

// Pixels with ink of a text drawn in white on black.
int InkPixels(const QFont& font, const QString& text) {
    QImage picture(400, 80, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(4, 50, text);
    painter.end();
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ink += qGray(picture.pixel(x, y)) > 0;
    return ink;
}

TEST(WindowFont, AMissingFamilyDrawsEveryStyleFromItsRegularStandIn) {
    const QString missing = "Sparkfall Absent Family";
    ASSERT_FALSE(QFontDatabase::families().contains(missing));
    const QFontInfo regular(WindowFont(missing, 9.75));
    const int regularInk = InkPixels(WindowFont(missing, 9.75), "High Scores");
    struct Case {
        bool bold, italic;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        const QFont font = WindowFont(missing, 9.75, c.bold, c.italic);
        const QFontInfo info(font);
        EXPECT_EQ(info.family().toStdString(), regular.family().toStdString())
            << c.bold << c.italic;
        EXPECT_EQ(info.styleName().toStdString(), regular.styleName().toStdString())
            << c.bold << c.italic;
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_EQ(font.italic(), c.italic);
        EXPECT_EQ(font.pointSizeF(), 9.75);
        // Still drawn in the style asked for: thickened, or slanted.
        const int ink = InkPixels(font, "High Scores");
        if (c.bold) {
            EXPECT_GT(ink, regularInk * 11 / 10) << c.italic;
        } else {
            EXPECT_NE(ink, regularInk);
        }
    }
}

TEST(WindowFont, AnInstalledFamilyKeepsItsOwnBoldFace) {
    const QString family = QFontInfo(QFont("Sparkfall Absent Family")).family();
    const QStringList styles = QFontDatabase::styles(family);
    if (!styles.contains("Bold")) GTEST_SKIP() << family.toStdString() << " has no bold face";
    const QFontInfo bold(WindowFont(family, 9.75, true));
    EXPECT_EQ(bold.family().toStdString(), family.toStdString());
    EXPECT_EQ(bold.styleName().toStdString(), "Bold");
}

// ---------------------------------------------------------------------------
// High score table
// ---------------------------------------------------------------------------

TEST(ScoreText, WholeNumberHalfToEvenInFull) {
    struct Case {
        double score;
        const char* text;
    } cases[] = {
        {100, "100"},
        {40000, "40000"},
        {123456789012345.0, "123456789012345"},
        {2.5, "2"},
        {3.5, "4"},
        {-2.5, "-2"},
        {0.49, "0"},
        {-0.4, "0"},
        {1e20, "100000000000000000000"},
        {NAN, "NaN"},
        {INFINITY, "Infinity"},
        {-INFINITY, "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(WholeScoreText(c.score), c.text) << c.score;
    const std::string huge = WholeScoreText(1e300);
    EXPECT_EQ(huge.size(), 301u);
    EXPECT_EQ(huge.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(std::strtod(huge.c_str(), nullptr), 1e300);
    EXPECT_EQ(HighScoreEntryText(3, "", 100), " 3 --  -- 100");
    EXPECT_EQ(HighScoreEntryText(10, "Al", 45000), "10 -- Al -- 45000");
}

TEST_F(WindowFixture, HighScoreTableShowsTheFilesAsTheyAre) {
    std::vector<std::string> names = RankNames("a");
    names[2] = "";
    WriteTable(ModeNormal, {50000, 45000, 40000, 30000, 20000, 10000, 5000, 400, 300, 2.5}, names);
    names = RankNames("f");
    names[0] = "<img src=x>";
    WriteTable(ModeFrantic, std::vector<double>(10, 100), names);
    WriteTable(ModeRelaxed, std::vector<double>(10, 100), RankNames("r"));
    std::filesystem::remove(NameFilePath(ModeRelaxed, 2));
    WriteTable(ModeMarathon, std::vector<double>(10, 1e300), RankNames("m"));

    ShowHighScoresWindow();
    HighScoresWindow& table = TheHighScoresWindow();
    EXPECT_TRUE(IsFramelessTool(table));
    EXPECT_EQ(table.size(), QSize(484, 602));
    EXPECT_EQ(Text(table.Entry[ModeNormal][1]), " 1 -- a1 -- 50000");
    EXPECT_EQ(Text(table.Entry[ModeNormal][3]), " 3 --  -- 40000");
    EXPECT_EQ(Text(table.Entry[ModeNormal][10]), "10 -- a10 -- 2");
    EXPECT_EQ(Text(table.Entry[ModeFrantic][1]), " 1 -- <img src=x> -- 100");
    EXPECT_EQ(Text(table.Entry[ModeRelaxed][2]),
              " 2 -- file missing or corrupt - " + NameFilePath(ModeRelaxed, 2) + " -- 100");
    EXPECT_EQ(Text(table.Entry[ModeMarathon][7]), " 7 -- m7 -- " + WholeScoreText(1e300));
    EXPECT_TRUE(table.Entry[ModeMarathon][7]->text().endsWith(QChar(0x2026)))
        << "a 301-digit score is shortened to its line";

    // Places and headings: Normal top left, Frantic top right, Relaxed
    // bottom left, Marathon bottom right; every label shows plain text.
    EXPECT_EQ(table.Entry[ModeNormal][1]->geometry(), QRect(8, 64, 225, 17));
    EXPECT_EQ(table.Entry[ModeFrantic][10]->geometry(), QRect(240, 280, 225, 17));
    EXPECT_EQ(table.Entry[ModeRelaxed][1]->geometry(), QRect(8, 328, 225, 17));
    EXPECT_EQ(table.Entry[ModeMarathon][10]->geometry(), QRect(240, 544, 225, 17));
    EXPECT_EQ(table.Entry[ModeMarathon][1]->objectName(), "marathonRank1");
    EXPECT_EQ(table.Entry[ModeRelaxed][10]->objectName(), "relaxedRank10");
    EXPECT_EQ(table.Heading[ModeRelaxed]->text(), "Relaxing:");
    EXPECT_EQ(table.Heading[ModeMarathon]->geometry().topLeft(), QPoint(240, 304));
    for (int mode = 0; mode < 4; ++mode)
        for (int rank = 1; rank <= 10; ++rank)
            EXPECT_EQ(table.Entry[mode][rank]->textFormat(), Qt::PlainText);
}

TEST_F(WindowFixture, HighScoreTableRefillsOnShowingAndRepaint) {
    WriteTable(ModeMarathon, std::vector<double>(10, 100), RankNames("m"));
    ShowHighScoresWindow();
    HighScoresWindow& table = TheHighScoresWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    QTest::mouseClick(table.okButton, Qt::LeftButton);
    EXPECT_FALSE(table.isVisible());

    // Deleted while hidden: shown at the next opening.
    std::filesystem::remove(NameFilePath(ModeMarathon, 4));
    ShowHighScoresWindow();
    EXPECT_EQ(Text(table.Entry[ModeMarathon][4]),
              " 4 -- file missing or corrupt - " + NameFilePath(ModeMarathon, 4) + " -- 100");
    // Changed while shown: a repaint fills it again.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    WriteBytes(ScoreFilePath(ModeMarathon, 5), ScoreBytes(777));
    table.update();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Text(table.Entry[ModeMarathon][5]) == " 5 -- m5 -- 777"; }));
}

// ---------------------------------------------------------------------------
// Start window
// ---------------------------------------------------------------------------

TEST_F(WindowFixture, StartWindowOptionsGiveTheirModes) {
    StartWindow& welcome = TheStartWindow();
    int starts = 0;
    int32_t modeAtStart = -1;
    welcome.SetOnStart([&](bool) {
        ++starts;
        modeAtStart = TG.GameMode;
        EXPECT_FALSE(welcome.IsOpen());
    });
    welcome.ShowAtProgramStart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&welcome));
    EXPECT_EQ(welcome.size(), QSize(527, 315));
    EXPECT_TRUE(welcome.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(welcome.windowTitle(), "Vintro Games Presents...");

    struct Case {
        QRadioButton* button;
        int top;
        int32_t mode;
    } cases[] = {
        {welcome.modeMarathon, 128, 3},
        {welcome.modeRelaxed, 168, 2},
        {welcome.modeFrantic, 96, 1},
        {welcome.modeNormal, 64, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.button->geometry().topLeft(), QPoint(328, c.top));
        QTest::mouseClick(c.button, Qt::LeftButton, {}, QPoint(8, 12));
        EXPECT_TRUE(c.button->isChecked());
        EXPECT_EQ(TG.GameMode, c.mode); // at once, before Start
    }
    // Start without a change: Normal.
    QTest::mouseClick(welcome.startButton, Qt::LeftButton);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(modeAtStart, ModeNormal);

    // New Game: modal, returns at once, the last choice still selected.
    QTest::mouseClick(welcome.modeMarathon, Qt::LeftButton, {}, QPoint(8, 12));
    TG.GameMode = ModeNormal; // Start takes the mode from the selected button
    welcome.hide();
    welcome.ShowModalForNewGame();
    EXPECT_TRUE(welcome.IsOpen());
    EXPECT_EQ(QApplication::activeModalWidget(), &welcome);
    EXPECT_TRUE(welcome.modeMarathon->isChecked());
    QTest::mouseClick(welcome.startButton, Qt::LeftButton);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(modeAtStart, ModeMarathon);
    EXPECT_FALSE(welcome.IsOpen());
}

// The welcome picture is held only while the window is open: the game is
// played with the window hidden.
TEST_F(WindowFixture, StartWindowHoldsItsPictureOnlyWhileOpen) {
    std::filesystem::create_directory(folder.File("images"));
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QString::fromStdString(folder.File("images/Welcome.png"))));
    StartWindow& welcome = TheStartWindow();
    const auto shownPicture = [&] {
        const QPixmap p = welcome.welcomePicture->pixmap();
        return p.size() == QSize(4, 4) && p.toImage().pixelColor(1, 1) == QColor(Qt::red);
    };
    welcome.ShowAtProgramStart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&welcome));
    EXPECT_TRUE(shownPicture());
    QTest::mouseClick(welcome.startButton, Qt::LeftButton);
    EXPECT_FALSE(welcome.IsOpen());
    EXPECT_TRUE(welcome.welcomePicture->pixmap().isNull());
    welcome.ShowModalForNewGame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&welcome));
    EXPECT_TRUE(shownPicture()) << "shown again for New Game";
}

// On a screen of more than one device pixel to the window's pixel the side
// windows show the pictures drawn for twice the density, at the same size
// in the window; on others the ordinary ones. (Run once as it is and once
// at twice the scale.)
TEST_F(WindowFixture, StartWindowShowsThePicturesOfTheScreensDensity) {
    std::filesystem::create_directory(folder.File("images"));
    const auto save = [&](const char* name, QSize size, Qt::GlobalColor colour) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(
            picture.save(QString::fromStdString(folder.File(std::string("images/") + name))));
    };
    save("Welcome.png", {4, 4}, Qt::red);
    save("Welcome@2x.png", {8, 8}, Qt::blue);
    save("ButtonStart.png", {12, 3}, Qt::red);
    save("ButtonStart@2x.png", {24, 6}, Qt::blue);
    const bool dense = qApp->devicePixelRatio() > 1;
    StartWindow& welcome = TheStartWindow();
    welcome.ShowAtProgramStart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&welcome));
    const QPixmap shown = welcome.welcomePicture->pixmap();
    EXPECT_EQ(shown.size(), dense ? QSize(8, 8) : QSize(4, 4));
    EXPECT_EQ(shown.devicePixelRatio(), dense ? 2.0 : 1.0);
    EXPECT_EQ(shown.deviceIndependentSize().toSize(), QSize(4, 4));
    EXPECT_EQ(shown.toImage().pixelColor(1, 1), QColor(dense ? Qt::blue : Qt::red));
    EXPECT_EQ(welcome.startButton->sizeHint(), QSize(12, 3)) << "the button keeps its size";
    QTest::mouseClick(welcome.startButton, Qt::LeftButton);
}

// A picture with words comes in the player's language where it is drawn in
// it, else in English; a picture the player put in place of the shipped
// English one wins over the translations of it.
TEST_F(WindowFixture, PicturesWithWordsComeInThePlayersLanguage) {
    std::filesystem::create_directories(folder.File("images/de"));
    const auto save = [&](const std::string& name, Qt::GlobalColor colour) {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(picture.save(&buffer, "PNG"));
        std::ofstream(folder.File("images/" + name), std::ios::binary) << bytes.toStdString();
        return bytes;
    };
    const QByteArray shipped = save("Welcome.png", Qt::red);
    save("de/Welcome.png", Qt::blue);
    std::ofstream(folder.File("images/shipped-pictures.txt"))
        << "Welcome.png "
        << QCryptographicHash::hash(shipped, QCryptographicHash::Sha256).toHex().toStdString()
        << "\n";
    const auto shown = [](const char* language) {
        return LoadPicture(asset_table::Picture::Welcome, language).toImage().pixelColor(1, 1);
    };
    const struct {
        const char* language;
        Qt::GlobalColor colour;
    } cases[] = {{"de", Qt::blue}, {"de_AT", Qt::blue}, {"", Qt::red},
                 {"C", Qt::red},   {"xx_YY", Qt::red}, // no pictures drawn in it
                 {"fr", Qt::red}};                     // drawn in it, but not in this folder
    for (const auto& c : cases) EXPECT_EQ(shown(c.language), QColor(c.colour)) << c.language;

    save("Welcome.png", Qt::green); // the player's own
    EXPECT_EQ(shown("de"), QColor(Qt::green));
    EXPECT_EQ(shown(""), QColor(Qt::green));
    std::filesystem::remove(folder.File("images/Welcome.png"));
    EXPECT_EQ(shown("de"), QColor(Qt::blue)) << "the German one, with no English one there";
    EXPECT_TRUE(LoadPicture(asset_table::Picture::Welcome, "").isNull());
}

// Continue shows only while the chosen mode has a kept game, has its own
// name for screen readers, and the keyboard reaches and presses it.
TEST_F(WindowFixture, StartWindowOffersContinueForAModeWithAKeptGame) {
    StartWindow& welcome = TheStartWindow();
    welcome.SetKeptGames([](int32_t mode) { return mode == ModeMarathon; });
    std::vector<std::pair<int32_t, bool>> starts;
    welcome.SetOnStart([&](bool goOn) { starts.emplace_back(TG.GameMode, goOn); });
    welcome.SelectMode(ModeNormal);
    welcome.ShowAtProgramStart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&welcome));
    EXPECT_FALSE(welcome.continueButton->isVisible());
    QTest::mouseClick(welcome.modeMarathon, Qt::LeftButton); // Marathon
    EXPECT_TRUE(welcome.continueButton->isVisible());
    EXPECT_EQ(welcome.continueButton->accessibleName(), "Continue");
    // From the keyboard (its access key, Alt+C, is pressed in the program
    // runs: the offscreen platform has no mnemonics).
    welcome.startButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(welcome.startButton, Qt::Key_Tab);
    ASSERT_EQ(welcome.focusWidget(), welcome.continueButton);
    QTest::keyClick(welcome.continueButton, Qt::Key_Space);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], std::make_pair(int32_t{ModeMarathon}, true));
    EXPECT_FALSE(welcome.IsOpen());
    // A mode without one: asked to go on, Start begins a new game.
    welcome.ShowAtProgramStart();
    welcome.StartWith(ModeFrantic, true);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1], std::make_pair(int32_t{ModeFrantic}, false));
    welcome.SetKeptGames({});
}

TEST_F(WindowFixture, StartWindowTooltipsAndFocus) {
    StartWindow& welcome = TheStartWindow();
    welcome.ShowAtProgramStart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&welcome));
    EXPECT_EQ(welcome.focusWidget(), welcome.startButton);

    // Tab order: Start, Continue (while it shows), Learn to Play, then the
    // options as Normal, Marathon, Frantic, Relaxed (Tab itself stops only
    // at the selected option of the group).
    std::vector<QWidget*> order;
    QWidget* w = welcome.startButton;
    do {
        if (w->focusPolicy() != Qt::NoFocus) order.push_back(w);
        w = w->nextInFocusChain();
    } while (w != welcome.startButton);
    const std::vector<QWidget*> expected = {
        welcome.startButton,  welcome.continueButton, welcome.learnToPlayButton, welcome.modeNormal,
        welcome.modeMarathon, welcome.modeFrantic,    welcome.modeRelaxed};
    EXPECT_EQ(order, expected);

    struct Tip {
        QWidget* control;
        const char* text;
    } tips[] = {
        {welcome.modeNormal, "Match 3 to earn points and time to match more."},
        {welcome.modeFrantic,
         "Fast matching mode, start with 10 seconds and it goes down from there."},
        {welcome.modeMarathon, "You will have 3 minutes to score as much as you can."},
        {welcome.modeRelaxed, "No time limit, just matching"},
        {welcome.learnToPlayButton, "Learn to play, it only takes a minute or two."},
    };
    for (const Tip& t : tips) EXPECT_EQ(t.control->toolTip(), t.text);

    // A tooltip shows while another window of the program is active.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(welcome.isActiveWindow());
    QTest::mouseMove(welcome.modeFrantic, QPoint(8, 12));
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), tips[1].text);
    QToolTip::hideText();
}

// ---------------------------------------------------------------------------
// How to play and about
// ---------------------------------------------------------------------------

TEST_F(WindowFixture, LearnIsModalOverTheStartWindowAndModelessFromTheMenu) {
    StartWindow& welcome = TheStartWindow();
    welcome.ShowAtProgramStart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&welcome));
    QTest::mouseClick(welcome.modeRelaxed, Qt::LeftButton, {}, QPoint(8, 12));
    QTest::mouseClick(welcome.learnToPlayButton, Qt::LeftButton);

    HowToPlayWindow& learn = TheHowToPlayWindow();
    QPointer<HowToPlayWindow> same(&learn);
    EXPECT_TRUE(learn.isVisible());
    EXPECT_TRUE(IsFramelessTool(learn));
    EXPECT_EQ(learn.size(), QSize(512, 512));
    EXPECT_EQ(learn.windowModality(), Qt::WindowModal);
    EXPECT_EQ(learn.parentWidget(), &welcome);
    EXPECT_TRUE(welcome.isVisible()); // the start window stays as it was
    EXPECT_TRUE(welcome.modeRelaxed->isChecked());

    QTest::mouseClick(learn.okButton, Qt::LeftButton);
    EXPECT_FALSE(learn.isVisible());
    EXPECT_TRUE(welcome.isVisible());
    EXPECT_EQ(TG.GameMode, ModeRelaxed);

    welcome.hide();
    ShowHowToPlayWindow();
    ASSERT_FALSE(same.isNull()); // hidden, never destroyed
    EXPECT_EQ(&TheHowToPlayWindow(), same.data());
    EXPECT_TRUE(learn.isVisible());
    EXPECT_EQ(learn.windowModality(), Qt::NonModal);
    EXPECT_EQ(learn.parentWidget(), nullptr);
}

TEST_F(WindowFixture, AboutClosesOnEnterAndEscapeAndIsBuiltAgain) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        ShowAboutWindow();
        QPointer<AboutWindow> about(TheAboutWindow());
        ASSERT_FALSE(about.isNull());
        EXPECT_EQ(about->windowTitle(), "About Glintwick");
        EXPECT_EQ(about->version->text(), "Version 1.0.0");
        EXPECT_EQ(about->title->text(), "Glintwick");
        EXPECT_EQ(about->size(), QSize(382, 206));
        QTest::keyClick(about.data(), key);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(about.isNull()) << key;
        EXPECT_EQ(TheAboutWindow(), nullptr);
    }
}

TEST_F(WindowFixture, MissingPicturesGetPlainStandIns) {
    // No images folder here: every picture is drawn as a stand-in.
    const QPixmap stand =
        PictureOrPlaceholder("Nope.png", QSize(120, 30), Qt::green, Qt::white, "Start");
    EXPECT_EQ(stand.size(), QSize(120, 30));
    EXPECT_EQ(stand.toImage().pixelColor(1, 1), QColor(Qt::green));
    std::filesystem::create_directory(folder.File("images"));
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QString::fromStdString(folder.File("images/Nope.png"))));
    const QPixmap found =
        PictureOrPlaceholder("Nope.png", QSize(120, 30), Qt::green, Qt::white, "Start");
    EXPECT_EQ(found.size(), QSize(4, 4));
}

} // namespace
