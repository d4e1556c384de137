#pragma once

#include "platform/forms/FormDesign.h"

#include <QFont>

namespace tarnwick::qt {

/// The Qt font for a design font; what the design leaves open comes from `formFont`.
/// Sizes keep the fixed 96 dots per inch of the forms' geometry, whatever the screen
/// reports, so text fits the controls it was laid out for.
QFont toQFont(const forms::FontDesign& font, const forms::FontDesign& formFont);

} // namespace tarnwick::qt
