// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tools/PseudoLanguage.h"

#include <QStringList>

namespace assets {
namespace {

// Latin letters with a mark above and one below each (Vietnamese letters
// where they exist), so the tallest and the deepest accents a shipped
// language uses both appear.
QChar Accented(QChar letter) {
    static const QString plain = QStringLiteral("aeiouyAEIOUYcCnNsS");
    static const QString marked = QStringLiteral(u"ậệịộựỵẬỆỊỘỰỴḉḈṋṊṩṨ");
    const qsizetype at = plain.indexOf(letter);
    return at < 0 ? letter : marked.at(at);
}

// What each line grows by: tall and deep letters, no spaces, so a window
// cannot break the padding onto a line of its own.
QString Padding(qsizetype count) {
    static const QString pattern = QStringLiteral(u"ẤǬḜṎ");
    QString out;
    for (qsizetype i = 0; i < count; ++i) out += pattern.at(i % pattern.size());
    return out;
}

bool StartsPlaceMarker(const QString& text, qsizetype at) {
    if (text.at(at) != u'%' || at + 1 >= text.size()) return false;
    const QChar next = text.at(at + 1);
    return next.isDigit() || next == u'n' || next == u'L';
}

QString AccentLine(const QString& line) {
    QString out;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (StartsPlaceMarker(line, i)) {
            // Copy the marker whole: %1, %n, %L1.
            out += line.at(i++);
            if (line.at(i) == u'L') out += line.at(i++);
            while (i < line.size() && (line.at(i).isDigit() || line.at(i) == u'n'))
                out += line.at(i++);
            --i;
        } else if (line.at(i) == u'&' && i + 1 < line.size()) {
            // An access key keeps its letter, so the shortcut stays the same.
            out += line.at(i++);
            out += line.at(i);
        } else {
            out += Accented(line.at(i));
        }
    }
    return out;
}

QString GrowLine(const QString& line) {
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1).isSpace()) --end;
    if (end == 0) return line;
    const QString body = line.left(end);
    const qsizetype grow = (body.size() * 4 + 9) / 10;
    return AccentLine(body) + Padding(grow) + line.mid(end);
}

} // namespace

QString PseudoText(const QString& english) {
    QStringList lines = english.split(u'\n');
    for (QString& line : lines) line = GrowLine(line);
    return lines.join(u'\n');
}

} // namespace assets
