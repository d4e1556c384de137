#pragma once

#include "platform/forms/Picture.h"

namespace tarnwick::resources {

// The program's icon: a speaker with sound waves, 32 x 32 in 32-bit colour.
forms::PicturePtr programIcon();

} // namespace tarnwick::resources
