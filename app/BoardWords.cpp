// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "app/BoardWords.h"

#include "core/Counters.h"
#include "core/GameState.h"

#include <QCoreApplication>
#include <iterator>

namespace {

QString ModeName(int32_t mode) {
    switch (mode) {
    case ModeFrantic:
        return QCoreApplication::translate("GameMode", "Frantic");
    case ModeRelaxed:
        return QCoreApplication::translate("GameMode", "Relaxed");
    case ModeMarathon:
        return QCoreApplication::translate("GameMode", "Marathon");
    default:
        return QCoreApplication::translate("GameMode", "Normal");
    }
}

// The names of the gem kinds, row by row of the generated gem sheet.
constexpr const char* GemKinds[] = {
    QT_TRANSLATE_NOOP("Gem", "red diamond"),    QT_TRANSLATE_NOOP("Gem", "orange square"),
    QT_TRANSLATE_NOOP("Gem", "blue round"),     QT_TRANSLATE_NOOP("Gem", "green triangle"),
    QT_TRANSLATE_NOOP("Gem", "purple hexagon"), QT_TRANSLATE_NOOP("Gem", "yellow octagon"),
    QT_TRANSLATE_NOOP("Gem", "white star"),     QT_TRANSLATE_NOOP("Gem", "pink teardrop")};

QString GemKind(int kind) {
    //: A board cell without a gem.
    if (kind < 0 || kind >= static_cast<int>(std::size(GemKinds)))
        return QCoreApplication::translate("Gem", "empty");
    return QCoreApplication::translate("Gem", GemKinds[kind]);
}

// Without a catalog, Qt puts the number in place of %n and keeps the words:
// the English singular and plural are two texts, each of which a language
// with more plural forms translates with all of its own.
QString Matches(int n, bool made) {
    //: The singular is asked for only when %n is 1, the plural for every
    //: other count: give each all the forms your language has.
    if (made)
        return n == 1 ? QCoreApplication::translate("Board", "%n match made.", nullptr, n)
                      : QCoreApplication::translate("Board", "%n matches made.", nullptr, n);
    return n == 1 ? QCoreApplication::translate("Board", "%n match left.", nullptr, n)
                  : QCoreApplication::translate("Board", "%n matches left.", nullptr, n);
}

} // namespace

QString TranslatedBoardName() {
    //: The board's name for screen readers; %1 is the game mode (Normal, Frantic...).
    return QCoreApplication::translate("Board", "Sparkfall board, %1 game")
        .arg(ModeName(G.GameMode));
}

QString TranslatedBoardDescription() {
    const QString score = QString::fromStdString(ScoreToText(G.Score));
    QString text;
    if (G.GameMode == ModeMarathon) {
        //: %1 is the score, %2 the matches made ("12 matches made.").
        text = QCoreApplication::translate("Board", "Score %1, %2")
                   .arg(score, Matches(G.MatchesMade, true));
    } else {
        //: %1 is the score, %2 the level, %3 the matches left ("15 matches left.").
        text = QCoreApplication::translate("Board", "Score %1, level %2, %3")
                   .arg(score, QString::number(G.Level),
                        Matches(2 * G.Level + 15 - G.MatchesMade, false));
    }
    const int x = G.CursorX, y = G.CursorY;
    const int kind = x >= 0 && x < 8 && y >= 0 && y < 8 ? G.Board[x][y].GemType : -1;
    //: %1 is the row, %2 the column (from 1 at the top left), %3 the gem there.
    text +=
        QLatin1Char(' ') + QCoreApplication::translate("Board", "Cursor on row %1, column %2: %3.")
                               .arg(QString::number(y + 1), QString::number(x + 1), GemKind(kind));
    if (G.Paused)
        text += QLatin1Char(' ') + QCoreApplication::translate("Board", "The game is paused.");
    return text;
}
