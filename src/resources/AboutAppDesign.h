/*
 * Declares the accessor for the about dialog's shared form design.
 */
#pragma once

#include "platform/forms/FormDesign.h"

namespace tarnwick::resources {

const forms::FormDesign& aboutAppDesign();

} // namespace tarnwick::resources
