// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Every caption of every side window shows its whole text: the walk measures
// each label and text button in its own font against the room it has, at
// the platform's default font and at a larger desktop font (and, run again
// with QT_SCALE_FACTOR=2, at twice the scale).
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "scores/HighScoreTable.h"
#include "tests/support/CaptionFit.h"
#include "tests/support/ScoreTableFixtures.h"
#include "windows/AboutWindow.h"
#include "windows/HighScoresWindow.h"
#include "windows/HowToPlayWindow.h"
#include "windows/NameEntryWindow.h"
#include "windows/OptionsWindow.h"
#include "windows/StartWindow.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Captions : ::testing::TestWithParam<int> {
    TempProgramFolder folder;
    QFont saved = QApplication::font();
    void SetUp() override {
        ResetAllVariables();
        TG.AppPath = folder.path;
        // 0: the platform's own default; otherwise that many points.
        if (GetParam() > 0) {
            QFont font = QApplication::font();
            font.setPointSize(GetParam());
            QApplication::setFont(font);
        }
    }
    void TearDown() override {
        QApplication::setFont(saved);
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    }
    void ExpectAllFit(QWidget* window) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        const auto faults = CaptionsThatDoNotFit(window);
        EXPECT_TRUE(faults.empty()) << "at " << QApplication::font().pointSizeF() << " pt:\n"
                                    << Describe(faults);
    }
};

TEST_P(Captions, EveryLabelAndButtonOfEverySideWindowShowsItsWholeText) {
    ExpectAllFit(&TheStartWindow());
    ExpectAllFit(&TheOptionsWindow());
    ShowNameEntryWindow();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "NameEntryWindow") ExpectAllFit(w);
    ShowHighScoresWindow(); // the default tables: "Vintro Games" and 0
    ExpectAllFit(&TheHighScoresWindow());
    ShowHowToPlayWindow();
    ExpectAllFit(&TheHowToPlayWindow());
    ShowAboutWindow();
    ExpectAllFit(TheAboutWindow());
}

// Texts that come from the player: a long name and a large score still fit
// their line of the table, cut short with an ellipsis, the whole text in the
// line's tooltip.
TEST_P(Captions, ALongNameInTheTableIsCutToItsLine) {
    HighScoresWindow& table = TheHighScoresWindow();
    table.show();
    QLabel* line = table.Entry[0][1];
    const std::string name(60, 'W');
    SetHighScoreEntry(line, HighScoreEntryText(1, name, 123456789012.0));
    const auto faults = CaptionsThatDoNotFit(&table);
    EXPECT_TRUE(faults.empty()) << Describe(faults);
    EXPECT_TRUE(line->text().endsWith(QChar(0x2026)) || line->text().contains(QChar(0x2026)))
        << line->text().toStdString();
    EXPECT_EQ(line->toolTip().toStdString(), HighScoreEntryText(1, name, 123456789012.0));
}

INSTANTIATE_TEST_SUITE_P(Fonts, Captions, ::testing::Values(0, 11), [](const auto& info) {
    return info.param == 0 ? std::string("PlatformDefault") : std::to_string(info.param) + "pt";
});

} // namespace
