#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tarnwick::forms {

/// A small bitmap (icons, pointers): rows from the top, pixels 0xAARRGGBB. A program file
/// that carries its icons as resources (on Windows) names one instead of holding its pixels:
/// the runtime loads that icon at the picture's size.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
    int iconResource = 0; // 0: the pixels above
};

using PicturePtr = std::shared_ptr<const Picture>;

} // namespace tarnwick::forms
