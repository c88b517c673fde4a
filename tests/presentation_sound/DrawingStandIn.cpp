// Until the drawing layer is part of the build, the sound tests link against
// this stand-in: ReleaseAll only releases the sound objects.
#include "basDirectDrawStuff.h"

void (*ReleaseSoundObjects)() = nullptr;

void ReleaseAll() {
    if (ReleaseSoundObjects) ReleaseSoundObjects();
}
