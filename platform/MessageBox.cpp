// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "platform/MessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <cstdio>

namespace platform {

namespace {

// Shows a message or asks a question and returns the user's choice as a MsgAnswer. ShowMessage
// packs its arguments into a MessageRequest and passes it to the installed handler, if there is
// one; otherwise ShowDialog opens a modal Qt box, or prints to the error output when there is no
// QApplication. The handler is shared by the whole process and stays until SetMessageHandler
// replaces it.
MessageHandler& Handler() {
    static MessageHandler handler;
    return handler;
}

QMessageBox::Icon ToQt(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The answer when nobody can be asked. It matches what Escape gives in the dialog: No for a Yes/No
// question, Quit for the sound question.
MsgAnswer AnswerWithoutDialog(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::YesNo:
        return MsgAnswer::No;
    case MsgButtons::PlayWithoutSoundOrQuit:
        return MsgAnswer::Quit;
    case MsgButtons::Ok:
        break;
    }
    return MsgAnswer::Ok;
}

// Play Without Sound (Alt+P) or Quit (Alt+Q); Escape and the close box quit.
MsgAnswer AskPlayWithoutSound(QMessageBox& box) {
    QPushButton* play = box.addButton(
        QCoreApplication::translate("MessageBox", "&Play Without Sound"), QMessageBox::AcceptRole);
    QPushButton* quit =
        box.addButton(QCoreApplication::translate("MessageBox", "&Quit"), QMessageBox::RejectRole);
    box.setDefaultButton(play);
    box.setEscapeButton(quit);
    box.exec();
    // The clicked button is compared by pointer, since exec's return value does not identify a
    // button added with a custom text. Anything but play counts as Quit.
    return box.clickedButton() == play ? MsgAnswer::PlayWithoutSound : MsgAnswer::Quit;
}

MsgAnswer ShowDialog(const MessageRequest& r) {
    // The cast gives null both when no application object exists and when it is a plain
    // QCoreApplication; widgets can be shown in neither case.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s: %s\n", r.title.c_str(), r.text.c_str());
        return AnswerWithoutDialog(r.buttons);
    }
    QMessageBox box(ToQt(r.icon), QString::fromStdString(r.title), QString::fromStdString(r.text));
    // Without this Qt guesses the format, and a text that looks like HTML would be shown as markup
    // instead of literally.
    box.setTextFormat(Qt::PlainText);
    switch (r.buttons) {
    case MsgButtons::PlayWithoutSoundOrQuit:
        return AskPlayWithoutSound(box);
    case MsgButtons::YesNo:
        // A question that changes something: a stray Enter or Escape
        // answers No.
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    case MsgButtons::Ok:
        break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    // Ok is the only answer here, however the box was closed.
    return MsgAnswer::Ok;
}

} // namespace

MsgAnswer ShowMessage(const std::string& title, const std::string& text, MsgIcon icon,
                      MsgButtons buttons) {
    const MessageRequest request{title, text, icon, buttons};
    // A handler replaces the dialog and the printed fallback entirely; its answer is returned
    // unchecked against the buttons asked for.
    if (Handler()) return Handler()(request);
    return ShowDialog(request);
}

void SetMessageHandler(MessageHandler handler) {
    // Passing an empty handler brings the dialog back.
    Handler() = std::move(handler);
}

} // namespace platform
