// The sound device closes when nothing has played for a while. The player's
// own input (a pointer moving, a button or key pressed) comes before most
// sounds by far more than the device takes to open, so every such event
// tells the effect device that a sound may come.
#pragma once

class QObject;

// Watches the input of every window from now on. Returns the watch, owned
// by the application; deleting it ends the watch.
QObject* ExpectSoundOnInput();
