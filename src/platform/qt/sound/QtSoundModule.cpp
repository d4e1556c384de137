#include "platform/qt/sound/QtSound.h"

// The entry point the program looks up when it loads the wave player as a module.
extern "C" __attribute__((visibility("default"))) tarnwick::win::Sound* tarnwick_create_sound()
{
    return new tarnwick::qt::QtSound();
}
