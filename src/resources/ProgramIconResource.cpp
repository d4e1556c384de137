#include "resources/ProgramIcon.h"

#include "resources/ResourceIds.h"

namespace tarnwick::resources {

// The Windows program carries its icon as a resource, in every size the shell shows; the
// forms take it from there rather than from a second copy of its pixels.
forms::PicturePtr programIcon()
{
    static const forms::PicturePtr icon
        = std::make_shared<const forms::Picture>(forms::Picture { 32, 32, {}, IDI_TARNWICK });
    return icon;
}

} // namespace tarnwick::resources
