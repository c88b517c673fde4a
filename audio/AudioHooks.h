// What the sound layer calls outside itself: the release of every drawing
// and sound object, made when the sound cannot be set up, before the error
// is shown and the program ends. The program's wiring (app/Wiring) fills it
// in; tests fill in their own. Left empty, it does nothing.
#pragma once

#include <functional>

struct AudioHooks {
    std::function<void()> ReleaseAll;
};
inline AudioHooks AudioUp;
