// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The side windows from the keyboard and where they open: Escape and Enter,
// Tab through the controls with a visible focus mark, the start window's
// mode names, and the high score table over the main window.
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "tests/support/ScoreTableFixtures.h"
#include "windows/HighScoresWindow.h"
#include "windows/HowToPlayWindow.h"
#include "windows/NameEntryWindow.h"
#include "windows/OptionsWindow.h"
#include "windows/SideWindowSupport.h"
#include "windows/StartWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct KeysFixture : ::testing::Test {
    TempProgramFolder folder;
    void SetUp() override {
        ResetAllVariables();
        TG.AppPath = folder.path;
    }
    void TearDown() override {
        SetMainWindowForSideWindows(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    }
};

struct SideWindow {
    const char* name;
    std::function<void()> show;
    std::function<QWidget*()> window;
    std::function<QAbstractButton*()> closeButton;
};

std::vector<SideWindow> ClosableWindows() {
    return {
        {"Options", [] { TheOptionsWindow().ShowModeless(); }, [] { return &TheOptionsWindow(); },
         [] { return TheOptionsWindow().okButton; }},
        {"High Scores", [] { ShowHighScoresWindow(); }, [] { return &TheHighScoresWindow(); },
         [] { return TheHighScoresWindow().okButton; }},
        {"How to Play", [] { ShowHowToPlayWindow(); }, [] { return &TheHowToPlayWindow(); },
         [] { return TheHowToPlayWindow().okButton; }},
    };
}

TEST_F(KeysFixture, EscapeAndEnterCloseTheSideWindowsWhereverTheFocusIs) {
    for (const SideWindow& w : ClosableWindows()) {
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            w.show();
            QWidget* window = w.window();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << w.name;
            EXPECT_EQ(window->focusWidget(), w.closeButton()) << w.name << " opens on OK";
            QTest::keyClick(window->focusWidget(), key);
            EXPECT_FALSE(window->isVisible()) << w.name << " key " << key;
        }
    }
    // With the focus on a slider, Enter presses OK and Escape closes.
    OptionsWindow& options = TheOptionsWindow();
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        options.ShowModeless();
        options.musicSlider->setFocus();
        QTest::keyClick(options.musicSlider, key);
        EXPECT_FALSE(options.isVisible()) << key;
    }
}

TEST_F(KeysFixture, EnterOnAnotherFocusedButtonPressesThatButton) {
    OptionsWindow& options = TheOptionsWindow();
    int resets = 0;
    options.OnResetScores = [&] { ++resets; };
    options.ShowModeless();
    options.resetScoresButton->setFocus();
    QTest::keyClick(options.resetScoresButton, Qt::Key_Return);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(options.isVisible());
    QTest::keyClick(options.resetScoresButton, Qt::Key_Space);
    EXPECT_EQ(resets, 2);
    options.OnResetScores = {};
}

// Tab visits every control of a window in turn, and each shows that it has
// the focus: its picture differs from the one without the focus.
TEST_F(KeysFixture, TabReachesEveryControlAndTheFocusShows) {
    OptionsWindow& options = TheOptionsWindow();
    options.ShowModeless();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&options));
    const std::vector<QWidget*> controls = {options.okButton, options.musicSlider,
                                            options.effectsSlider, options.resetScoresButton};
    for (size_t i = 0; i < controls.size(); ++i) {
        QWidget* now = controls[i];
        ASSERT_EQ(options.focusWidget(), now) << i;
        const QImage focused = now->grab().toImage();
        now->clearFocus();
        const QImage plain = now->grab().toImage();
        EXPECT_NE(focused, plain) << now->metaObject()->className() << " shows no focus mark";
        now->setFocus(Qt::TabFocusReason);
        QTest::keyClick(now, Qt::Key_Tab);
    }
    EXPECT_EQ(options.focusWidget(), options.okButton) << "Tab goes round";

    for (QWidget* window : {static_cast<QWidget*>(&TheHighScoresWindow()),
                            static_cast<QWidget*>(&TheHowToPlayWindow())}) {
        window == &TheHighScoresWindow() ? ShowHighScoresWindow() : ShowHowToPlayWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QWidget* ok = window->focusWidget();
        ASSERT_NE(ok, nullptr);
        // The mark shows once the keyboard has moved the focus.
        QTest::keyClick(ok, Qt::Key_Tab);
        ASSERT_EQ(window->focusWidget(), ok) << "OK is the one control";
        const QImage focused = ok->grab().toImage();
        ok->clearFocus();
        EXPECT_NE(ok->grab().toImage(), focused) << window->objectName().toStdString();
    }
}

TEST_F(KeysFixture, PressingAModesNameSelectsTheMode) {
    StartWindow& welcome = TheStartWindow();
    welcome.ShowAtProgramStart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&welcome));
    struct Case {
        QRadioButton* button;
        int32_t mode;
    } cases[] = {{welcome.modeMarathon, ModeMarathon},
                 {welcome.modeRelaxed, ModeRelaxed},
                 {welcome.modeFrantic, ModeFrantic},
                 {welcome.modeNormal, ModeNormal}};
    for (const Case& c : cases) {
        // On the name, well right of the button, in the picture.
        const QPoint onName = c.button->geometry().center() + QPoint(60, 0);
        QTest::mouseClick(welcome.welcomePicture, Qt::LeftButton, {},
                          welcome.welcomePicture->mapFrom(&welcome, onName));
        EXPECT_TRUE(c.button->isChecked()) << c.mode;
        EXPECT_EQ(G.GameMode, c.mode);
    }
    // Beside the list nothing changes.
    QTest::mouseClick(welcome.welcomePicture, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(welcome.modeNormal->isChecked());
    // The arrows move through the options in screen order.
    welcome.modeNormal->setFocus();
    QTest::keyClick(welcome.modeNormal, Qt::Key_Down);
    EXPECT_EQ(G.GameMode, ModeFrantic);
}

// The high score table opens centred on the main window, moved inside the
// screen's free area when the main window stands near an edge.
TEST_F(KeysFixture, HighScoresOpenOverTheMainWindowInsideTheScreen) {
    QWidget main;
    main.setFixedSize(512, 598);
    SetMainWindowForSideWindows(&main);
    const QRect area = main.screen()->availableGeometry();
    HighScoresWindow& table = TheHighScoresWindow();
    struct Case {
        QPoint mainAt;
        bool fits; // the table can stand centred on the main window
    } cases[] = {{area.center() - QPoint(256, 299), true},
                 {area.topLeft() + QPoint(10, 5), false},
                 {area.bottomRight() - QPoint(300, 300), false}};
    for (const Case& c : cases) {
        table.hide();
        main.move(c.mainAt);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        ShowHighScoresWindow();
        const QRect frame = table.frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y();
        if (c.fits) {
            EXPECT_LE((frame.center() - main.geometry().center()).manhattanLength(), 2);
        }
    }
}

// A game over while the main window is minimised brings the main window
// back and opens the name window over it.
TEST_F(KeysFixture, NameWindowNeverOpensAlone) {
    QWidget main;
    main.setFixedSize(512, 598);
    SetMainWindowForSideWindows(&main);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    main.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.isMinimized(); }));
    ShowNameEntryWindow();
    QWidget* entry = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "NameEntryWindow") entry = w;
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_FALSE(main.isMinimized());
    EXPECT_TRUE(main.geometry().contains(entry->geometry().center()));
}

} // namespace
