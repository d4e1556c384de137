/*
 * Builds the 32 by 32 program icon once, from the included pixel table, and hands every caller the
 * same shared picture.
 */
#include "resources/ProgramIcon.h"

#include <cstdint>
#include <iterator>

namespace tarnwick::resources {

namespace {

constexpr std::uint32_t kPixels[] = {
#include "resources/ProgramIconData.inc"
};

} // namespace

forms::PicturePtr programIcon()
{
    static const forms::PicturePtr icon = std::make_shared<const forms::Picture>(
        forms::Picture { 32, 32, { std::begin(kPixels), std::end(kPixels) } });
    return icon;
}

} // namespace tarnwick::resources
