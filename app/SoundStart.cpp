// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "app/SoundStart.h"

#include "app/Wiring.h"
#include "audio/SoundEffects.h"
#include "core/GameState.h"
#include "platform/MessageBox.h"
#include "platform/interfaces/ApplicationTitle.h"

#include <cstdlib>

namespace {

// Everything is released (the drawing, then the sound) and the program ends
// with a failure status.
[[noreturn]] void EndProgram() {
    wiring::ReleaseDrawingAndSound();
    std::exit(EXIT_FAILURE);
}

void Answer(const SoundProblem& problem) {
    switch (problem.kind) {
    case SoundProblem::Kind::None:
        return;
    case SoundProblem::Kind::EffectFile:
        // The game does not run without its sound effects; what played on
        // the device ends with its release, before the message.
        wiring::ReleaseDrawingAndSound();
        platform::ShowMessage(ApplicationTitle, problem.message, platform::MsgIcon::None,
                              platform::MsgButtons::Ok);
        std::exit(EXIT_FAILURE);
    case SoundProblem::Kind::NoDevice:
        if (platform::ShowMessage(ApplicationTitle, problem.message, platform::MsgIcon::None,
                                  platform::MsgButtons::PlayWithoutSoundOrQuit) !=
            platform::MsgAnswer::PlayWithoutSound)
            EndProgram();
        SetSoundOn(false);
        return;
    }
}

} // namespace

void SetUpSound() {
    Answer(InitSound());
}

void TurnSoundOnAgain() {
    Answer(TrySoundAgain());
}
