#pragma once

#include "platform/forms/Units.h"

#include <QPoint>
#include <QSize>

#include <cstdint>

// Where a pop-up menu goes, apart from the toolkit so that the rule can be checked alone.
namespace tarnwick::qt {

/// The menu's top-left corner for a menu of `menuSize` anchored at `anchor`: flag 4 centres
/// it on the anchor's x and flag 8 puts its right edge there (else its left edge); flag 16
/// centres it on the anchor's y and flag 32 puts its bottom edge there (else its top edge).
QPoint popupTopLeft(QPoint anchor, QSize menuSize, std::int32_t flags);

} // namespace tarnwick::qt
