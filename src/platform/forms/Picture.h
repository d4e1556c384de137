#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tarnwick::forms {

/// A small bitmap (icons, pointers): rows from the top, pixels 0xAARRGGBB.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
};

using PicturePtr = std::shared_ptr<const Picture>;

} // namespace tarnwick::forms
