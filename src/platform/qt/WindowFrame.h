#pragma once

#include <QSize>

class QWidget;

// The frame the window system puts around a top-level window (outer less inner size, in
// pixels), which the start-up position needs before the window shows.
namespace tarnwick::qt {

/// The style's guess: a border all round and a title bar.
QSize guessedFrame(const QWidget& window);
/// What the window system tells once the window exists, when it knows it before the window
/// shows (not every one does); else the style's guess.
QSize frameBeforeShowing(QWidget& window);

} // namespace tarnwick::qt
