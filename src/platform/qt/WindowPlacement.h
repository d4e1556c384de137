#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tarnwick::qt {

/// The top-left corner that centres a window of `outer` size (frame included) on `area`,
/// moved as little as needed to keep the window on the screen's free area `screen`.
/// A window larger than the screen keeps its top-left corner on it.
QPoint centredTopLeft(const QRect& area, const QSize& outer, const QRect& screen);

} // namespace tarnwick::qt
