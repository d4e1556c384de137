#pragma once

#include "platform/forms/WindowPlacement.h"

#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// What the start-up position needs from the window system before a window shows: the frame
// put around a top-level window (outer less inner size, in pixels) and the screen's areas.
namespace tarnwick::qt {

forms::ScreenRect screenRect(const QRect& rect);
/// The area of `screen` that panels and docks leave free; empty without a screen.
forms::ScreenRect freeArea(const QScreen* screen);

/// The style's guess: a border all round and a title bar.
QSize guessedFrame(const QWidget& window);
/// What the window system tells once the window exists, when it knows it before the window
/// shows (not every one does); else the style's guess.
QSize frameBeforeShowing(QWidget& window);

} // namespace tarnwick::qt
