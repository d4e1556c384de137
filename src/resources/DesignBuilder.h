#pragma once

#include "platform/forms/FormDesign.h"

namespace tarnwick::resources {

// A control of a design at its place, in twips; the callers set what else it needs.
inline forms::ControlDesign placedControl(forms::ControlKind kind, const char16_t* name,
    const char16_t* caption, int left, int top, int width, int height)
{
    forms::ControlDesign design;
    design.kind = kind;
    design.name = name;
    design.caption = caption;
    design.left = left;
    design.top = top;
    design.width = width;
    design.height = height;
    return design;
}

} // namespace tarnwick::resources
