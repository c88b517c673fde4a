// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tools/PseudoLanguage.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct PseudoCase {
    const char* english;
    const char* kept; // what must stay, in order, inside the pseudo text
};

// Every line grows by 40 % (rounded up), the markers and access keys stay.
TEST(PseudoLanguage, GrowsEveryLineAndKeepsWhatTheProgramReads) {
    const PseudoCase cases[] = {
        {"Score: ", ": "}, {"&Game", "&G"},      {"Level %1 of %L2", "%1%L2"},
        {"%n gems", "%n"}, {"Two\nlines", "\n"}, {"100%", "%"},
    };
    for (const PseudoCase& c : cases) {
        const QString english = QString::fromUtf8(c.english);
        const QString pseudo = assets::PseudoText(english);
        SCOPED_TRACE(c.english);
        const QStringList inLines = english.split(u'\n');
        const QStringList outLines = pseudo.split(u'\n');
        ASSERT_EQ(inLines.size(), outLines.size());
        for (qsizetype i = 0; i < inLines.size(); ++i) {
            const QString body = inLines[i].trimmed();
            EXPECT_EQ(outLines[i].size() - inLines[i].size(), (body.size() * 4 + 9) / 10);
        }
        qsizetype from = 0;
        for (const QChar ch : QString::fromUtf8(c.kept)) {
            from = pseudo.indexOf(ch, from);
            ASSERT_GE(from, 0) << "lost " << QString(ch).toStdString();
            ++from;
        }
        EXPECT_EQ(pseudo.endsWith(u' '), english.endsWith(u' '));
    }
}

TEST(PseudoLanguage, MarksTheLettersAboveAndBelow) {
    const QString pseudo = assets::PseudoText(QStringLiteral("New Game"));
    EXPECT_FALSE(pseudo.contains(u'e'));
    EXPECT_TRUE(pseudo.contains(QChar(0x1EC7)));   // e with circumflex and dot below
    EXPECT_TRUE(pseudo.startsWith(QChar(0x1E4A))); // N with a line below
}

} // namespace
