#include "SoundStart.h"

#include "ApplicationTitle.h"
#include "BackBuffer.h"
#include "GameState.h"
#include "MessageBox.h"
#include "SoundEffects.h"
#include "Wiring.h"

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
