/*
 * Declares the accessor for the boot options dialog's shared design.
 */
#pragma once

#include "platform/forms/FormDesign.h"

namespace tarnwick::resources {

const forms::FormDesign& bootOptionsDesign();

} // namespace tarnwick::resources
