#include "GameState.h"

GameVars G;
Services Svc;

void ResetAllVariables() {
    G = GameVars{};
}

void Randomize() {
    if (Svc.Random) Svc.Random->Randomize();
}

float Rnd() {
    return Svc.Random ? Svc.Random->Rnd() : 0.0f;
}

void PlayEffect(int16_t effect) {
    if (Svc.Effects) Svc.Effects->Play(effect);
}
