// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Message boxes: a title, a text, an icon and OK, Yes/No (No the default
// and Escape's answer), or the choice of playing on without sound or
// quitting. Tests replace the
// real dialog with a handler that records the request and answers it.
#pragma once

#include <functional>
#include <string>

namespace platform {

enum class MsgIcon { None, Exclamation, Information, Question };
enum class MsgButtons { Ok, YesNo, PlayWithoutSoundOrQuit };
enum class MsgAnswer { Ok, Yes, No, PlayWithoutSound, Quit };

struct MessageRequest {
    std::string title;
    std::string text;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
};

// Shows the message and waits for the answer. Without a display (no GUI
// application) the message goes to stderr and the answer is OK / No / Quit.
MsgAnswer ShowMessage(const std::string& title, const std::string& text,
                      MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::Ok);

using MessageHandler = std::function<MsgAnswer(const MessageRequest&)>;
// Replaces the dialog (pass an empty handler to restore it).
void SetMessageHandler(MessageHandler handler);

} // namespace platform
