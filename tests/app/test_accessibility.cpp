// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// What a screen reader and a dark desktop theme meet: every control of the
// main window and the side windows has an accessible name, the board names
// the mode and reads the score, the level and the keyboard cursor's cell,
// How to Play's picture carries its words, and under a dark palette every
// caption of the side windows stands out from its background.
#include "app/MainWindow.h"
#include "app/Wiring.h"
#include "core/BoardDescription.h"
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "platform/MessageBox.h"
#include "tests/app/ProgramFolder.h"
#include "tests/support/ScriptedServices.h"
#include "windows/AboutWindow.h"
#include "windows/HighScoresWindow.h"
#include "windows/HowToPlayWindow.h"
#include "windows/NameEntryWindow.h"
#include "windows/OptionsWindow.h"
#include "windows/StartWindow.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// Drives the real windows and checks them in two ways: through Qt's accessibility interfaces and
// by measuring the colours of grabbed pixels. The fixture points the game at a temporary program
// folder, loads a MainWindow, replaces the drawing hooks and steps frames until the board has
// dropped in. A test then opens the side windows and walks the windows or their visible children.
// The last test does so under a dark palette and passes each caption through CaptionContrast,
// which rests on Contrast and Luminance.
struct AccessibleFixture : ::testing::Test {
    ScriptedWorld world;
    // Copied after world is constructed and before SetUp replaces the hooks; TearDown puts this
    // copy back.
    CoreHooks savedHooks = CoreUp;
    ProgramFolder folder;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        platform::SetMessageHandler(
            [](const platform::MessageRequest&) { return platform::MsgAnswer::Ok; });
        // The folder and the configuration path are set before the window is made, so whatever it
        // reads from them while loading comes from the temporary folder.
        TG.AppPath = folder.Str();
        setenv("XDG_CONFIG_HOME", (folder.Str() + "/config").c_str(), 1);
        window = std::make_unique<MainWindow>();
        window->Load();
        // Replaced after Load, so that a hook set while the window loads is overridden too.
        for (auto* hook : {&CoreUp.DrawBackground, &CoreUp.DrawBoard, &CoreUp.DrawBoardShrinking,
                           &CoreUp.DrawStatus, &CoreUp.PresentFrame, &CoreUp.MusicPoll})
            *hook = [] {};
        // Set apart from the loop above because this hook takes an argument and so has another
        // type.
        CoreUp.DrawTarget = [](int16_t) {};
        // The limit of 200 frames ends the loop even if the board never leaves DropIn.
        for (int i = 0; i < 200 && G.GameState == PlayState::DropIn; ++i) window->RunOneFrame();
    }
    void TearDown() override {
        // The side windows come from global accessors and aren't owned by the fixture, so they are
        // hidden here to keep one test's windows from staying open in the next.
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
        window.reset();
        unsetenv("XDG_CONFIG_HOME");
        platform::SetMessageHandler({});
        CoreUp = savedHooks;
    }
    // Every side window, open over the main window.
    static std::vector<QWidget*> OpenSideWindows() {
        wiring::ShowOptionsWindow();
        ShowHighScoresWindow();
        ShowAboutWindow();
        ShowNameEntryWindow();
        ShowHowToPlayWindow();
        TheStartWindow().ShowAtProgramStart();
        return {&TheOptionsWindow(),   &TheHighScoresWindow(), TheAboutWindow(),
                &TheNameEntryWindow(), &TheHowToPlayWindow(),  &TheStartWindow()};
    }
};

QString Accessible(QWidget* w, QAccessible::Text what) {
    // A widget without an interface gives an empty text, so the callers' checks fail on it instead
    // of crashing.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(what) : QString();
}

TEST_F(AccessibleFixture, EveryControlHasANameAndTheBoardReadsTheGame) {
    std::vector<QWidget*> windows = OpenSideWindows();
    windows.push_back(window.get());
    int controls = 0;
    for (QWidget* top : windows) {
        ASSERT_NE(top, nullptr);
        ASSERT_TRUE(top->isVisible()) << top->objectName().toStdString();
        for (QWidget* w : top->findChildren<QWidget*>()) {
            // findChildren also descends into child windows, so a widget that belongs to another
            // window is left out here.
            if (!w->isVisibleTo(top) || w->window() != top) continue;
            const bool control = qobject_cast<QAbstractButton*>(w) ||
                                 qobject_cast<QAbstractSlider*>(w) || qobject_cast<QLineEdit*>(w) ||
                                 qobject_cast<QLabel*>(w) || w == window->pictureArea;
            if (!control) continue;
            ++controls;
            EXPECT_FALSE(Accessible(w, QAccessible::Name).isEmpty())
                << top->objectName().toStdString() << ": " << w->metaObject()->className() << " "
                << w->objectName().toStdString() << " has no accessible name";
        }
    }
    EXPECT_GT(controls, 60); // the walk reached the windows' controls

    // The board: the mode in its name, the game and the cursor's cell in its
    // description, following the keys.
    QWidget* board = window->pictureArea;
    EXPECT_EQ(Accessible(board, QAccessible::Name), "Sparkfall board, Normal game");
    // Takes indexes from 0 and words them from 1: cell(4, 4) begins "row 5, column 5: ".
    const auto cell = [](int x, int y) {
        return "row " + std::to_string(y + 1) + ", column " + std::to_string(x + 1) + ": " +
               GemKindName(G.Board[x][y].GemType) + ".";
    };
    // Only the main window stays open, so that it can take the focus and the keys.
    for (QWidget* w : windows)
        if (w != window.get()) w->hide();
    window->activateWindow();
    board->setFocus();
    QTest::keyClick(board, Qt::Key_Right); // shows the cursor on the middle cell
    QTest::keyClick(board, Qt::Key_Right);
    QTest::keyClick(board, Qt::Key_Down);
    const std::string description = Accessible(board, QAccessible::Description).toStdString();
    // rfind with position 0 tests that the text starts this way.
    EXPECT_EQ(description.rfind("Score 0, level 1, 17 matches left. ", 0), 0u) << description;
    // The first key only shows the cursor at (3, 3); Right and Down then take it to (4, 4).
    EXPECT_NE(description.find("Cursor on " + cell(4, 4)), std::string::npos) << description;

    const std::string learn =
        Accessible(TheHowToPlayWindow().howToPlayPicture, QAccessible::Description).toStdString();
    for (const char* words : {"The object is to match 3 of a kind", "up, down, right, left",
                              "drag the pointer", "you score points!"})
        EXPECT_NE(learn.find(words), std::string::npos) << words << " not in: " << learn;
}

// Every window is named and has a role a screen reader announces (not the
// client area Qt gives a plain widget, which the bus reports as a filler);
// the board is a picture whose description says the pause too.
TEST_F(AccessibleFixture, EveryWindowIsNamedAndTheBoardIsAPictureThatSaysThePause) {
    std::vector<QWidget*> windows = OpenSideWindows();
    windows.push_back(window.get());
    for (QWidget* top : windows) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(top);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << top->objectName().toStdString();
        EXPECT_TRUE(a->role() == QAccessible::Window || a->role() == QAccessible::Dialog)
            << top->objectName().toStdString() << " has the role " << a->role();
    }
    QWidget* board = window->pictureArea;
    // Fetched once and asked again after each change below, so the description has to follow the
    // game's state.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(board);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Graphic);
    EXPECT_EQ(a->text(QAccessible::Name), "Sparkfall board, Normal game");

    for (QWidget* w : windows)
        if (w != window.get()) w->hide();
    window->activateWindow();
    const std::string pause = "The game is paused.";
    EXPECT_EQ(a->text(QAccessible::Description).toStdString().find(pause), std::string::npos);
    window->pauseAction->trigger();
    ASSERT_TRUE(G.Paused);
    const std::string paused = a->text(QAccessible::Description).toStdString();
    EXPECT_EQ(paused.rfind("Score 0, level 1, 17 matches left. Cursor on row ", 0), 0u) << paused;
    // Checks that the pause sentence comes last: it has 19 characters, so with the space before it
    // the rest from there must be 20 long. If it is not found, the unsigned subtraction gives the
    // size plus 1, which is more than 20 for a text with the beginning checked above.
    EXPECT_EQ(paused.size() - paused.rfind(" " + pause), pause.size() + 1) << paused;
    window->pauseAction->trigger();
    EXPECT_EQ(a->text(QAccessible::Description).toStdString().find(pause), std::string::npos);
}

// ---------------------------------------------------------------------------
// Contrast under a dark theme
// ---------------------------------------------------------------------------

double Luminance(QRgb c) {
    // Turns an sRGB channel into linear light, as the WCAG relative luminance asks. The straight
    // part covers values up to 10 (10 / 255 is about 0.0392); from 11 on the power curve applies.
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b) {
    // The order of the two colours doesn't matter. The result runs from 1 for equal colours to 21
    // for black on white, 1.05 / 0.05; the added 0.05 also keeps the divisor above zero.
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a caption as drawn: its background is the colour most of
// the control's inner part shows, its text the pixel that differs from it
// most (the inside of a stroke).
double CaptionContrast(QWidget* top, QWidget* control) {
    // Mapped to the window's coordinates, then cut by 3 pixels on each side so that a frame
    // doesn't count as text: a control of 80 by 24 at (10, 10) gives 74 by 18 at (13, 13).
    const QRect inner =
        QRect(control->mapTo(top, QPoint(0, 0)), control->size()).adjusted(3, 3, -3, -3);
    // Grabbed from the window, not the control, so that a label without a background of its own
    // shows what lies behind it.
    const QImage shot = top->grab(inner).toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) ++counts[shot.pixel(x, y)];
    QRgb background = 0;
    // Starting at -1 lets the first colour win; on a tie the lower colour value stays, as the map
    // is sorted and the test is strict.
    int most = -1;
    for (const auto& [colour, n] : counts)
        if (n > most) most = n, background = colour;
    // A caption whose text can't be told from its background stays at 1.0, and so does an empty
    // grab; both fail the caller's limit.
    double best = 1.0;
    for (const auto& [colour, n] : counts) best = std::max(best, Contrast(colour, background));
    return best;
}

QPalette DarkPalette() {
    // Light text on dark surfaces: 230 grey on the window colour has a contrast of about 11. Roles
    // not set below keep the defaults of a new QPalette.
    QPalette p;
    p.setColor(QPalette::Window, QColor(45, 45, 48));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(60, 60, 64));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Light, QColor(80, 80, 84));
    p.setColor(QPalette::Mid, QColor(50, 50, 54));
    p.setColor(QPalette::Dark, QColor(25, 25, 28));
    p.setColor(QPalette::Highlight, QColor(60, 110, 180));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

TEST_F(AccessibleFixture, UnderADarkThemeEveryCaptionOfTheSideWindowsIsReadable) {
    const QPalette savedPalette = QApplication::palette();
    // The name is kept and not the pointer, because setStyle deletes the style it replaces.
    const QString savedStyle = QApplication::style()->name();
    // Fusion paints from the palette, where a native style may use colours of its own.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(DarkPalette());
    std::vector<QWidget*> windows = OpenSideWindows();
    // An empty field would show no text to measure.
    TheNameEntryWindow().nameField->setText("Player");
    int captions = 0;
    for (QWidget* top : windows) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(top) || w->window() != top) continue;
            auto* label = qobject_cast<QLabel*>(w);
            // Labels without text, such as those that hold a picture, have no caption to check.
            const bool caption = (label && !label->text().isEmpty()) ||
                                 qobject_cast<QPushButton*>(w) || qobject_cast<QLineEdit*>(w);
            if (!caption) continue;
            ++captions;
            const double contrast = CaptionContrast(top, w);
            // 4.5 is the WCAG AA minimum for text of normal size.
            EXPECT_GE(contrast, 4.5)
                << top->objectName().toStdString() << ": " << w->objectName().toStdString() << " \""
                << (label ? label->text().toStdString() : "") << "\"";
        }
    }
    // Guards against a walk that finds few or no captions and would pass without checking them.
    EXPECT_GT(captions, 50);
    QApplication::setPalette(savedPalette);
    QApplication::setStyle(QStyleFactory::create(savedStyle));
}

} // namespace
