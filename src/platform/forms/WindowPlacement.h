#pragma once

#include "platform/forms/FormDesign.h"
#include "platform/forms/ScreenScale.h"

#include <optional>

// Where a window goes on the screen when it first shows: one rule for every runtime, which
// each calls with what its window system tells it. Pixels, from the screen's top-left.
namespace tarnwick::forms {

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

struct ScreenSize {
    int width = 0;
    int height = 0;
};

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    /// An empty rectangle stands for a screen the window system could not name.
    bool isEmpty() const { return width <= 0 || height <= 0; }
};

/// The top-left corner that centres a window of `outer` size (frame included) on `area`,
/// moved as little as needed to keep the window on the screen's free area `screen`. A window
/// larger than the screen keeps its top-left corner on it; an empty `screen` only centres.
ScreenPoint centredTopLeft(const ScreenRect& area, ScreenSize outer, const ScreenRect& screen);

/// Where a window of `outer` size goes when it first shows, or nothing to leave that to the
/// window system. `manual` is where the form's Left and Top put it; `owner` is the owner's
/// frame when the owner is on the screen; `screen` is the free area of the screen the window
/// shows on (the owner's, when it has one).
std::optional<ScreenPoint> startUpTopLeft(StartUpPosition position, ScreenPoint manual,
    ScreenSize outer, const std::optional<ScreenRect>& owner, const ScreenRect& screen);

/// Where the input box goes: its top-left corner at x, y (twips from the screen's top-left)
/// when both are given, else centred on the screen.
ScreenPoint inputBoxTopLeft(std::optional<float> x, std::optional<float> y,
    const ScreenScale& scale, ScreenSize outer, const ScreenRect& screen);

} // namespace tarnwick::forms
