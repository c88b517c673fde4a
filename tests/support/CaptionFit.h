// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Walks every label and text button of a window and reports each caption
// whose text, in the control's own font, does not fit the room the control
// gives it: a label's contents rectangle (wrapped when the label wraps), a
// push button's contents inside its frame, a radio button's or check box's
// text beside its indicator.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <string>
#include <vector>

struct CaptionFault {
    std::string control;
    std::string text;
    int needWidth, needHeight, haveWidth, haveHeight;
};

inline std::string ControlName(const QWidget* w) {
    const QString name =
        w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
    return (w->window()->objectName() + "/" + name).toStdString();
}

inline void CheckRoom(std::vector<CaptionFault>& faults, const QWidget* w, const QString& text,
                      const QRect& room, int flags) {
    const QFontMetrics fm(w->font());
    // Where QLabel and the styles draw the text (mnemonic marks take no room).
    const QRect need = fm.boundingRect(room, flags | Qt::TextShowMnemonic, text);
    if (room.contains(need)) return;
    faults.push_back({ControlName(w), text.toStdString(), need.width(), need.height(), room.width(),
                      room.height()});
}

inline std::vector<CaptionFault> CaptionsThatDoNotFit(QWidget* window) {
    std::vector<CaptionFault> faults;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
        const int m = label->margin();
        const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
        const int flags =
            static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        CheckRoom(faults, label, label->text(), room, flags);
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty()) continue;
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        QRect room;
        if (qobject_cast<QPushButton*>(b)) {
            room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
        } else if (qobject_cast<QRadioButton*>(b)) {
            room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, b);
        } else if (qobject_cast<QCheckBox*>(b)) {
            room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, b);
        } else {
            continue; // a button that shows a picture, not its text
        }
        CheckRoom(faults, b, b->text(), room, Qt::AlignCenter);
    }
    return faults;
}

inline std::string Describe(const std::vector<CaptionFault>& faults) {
    std::string out;
    for (const CaptionFault& f : faults)
        out += f.control + " \"" + f.text + "\" needs " + std::to_string(f.needWidth) + "x" +
               std::to_string(f.needHeight) + ", has " + std::to_string(f.haveWidth) + "x" +
               std::to_string(f.haveHeight) + "\n";
    return out;
}
