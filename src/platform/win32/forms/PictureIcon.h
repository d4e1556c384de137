#pragma once

#include "platform/forms/Picture.h"
#include "platform/win32/forms/UniqueHandles.h"

namespace tarnwick::win32 {

/// An icon of the picture's own size with its alpha channel, or the resource it names loaded
/// at that size; null for no picture.
UniqueIcon iconFromPicture(const forms::PicturePtr& picture);

} // namespace tarnwick::win32
