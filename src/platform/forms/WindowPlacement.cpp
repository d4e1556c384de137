/*
 * Chooses where a window's top-left corner goes when it first shows. startUpTopLeft picks the rule
 * from the start-up position; centredTopLeft centres on an area and then clamps to the screen;
 * inputBoxTopLeft turns optional twips into a manual or centred position.
 */
#include "platform/forms/WindowPlacement.h"

#include <algorithm>

namespace tarnwick::forms {

ScreenPoint centredTopLeft(const ScreenRect& area, ScreenSize outer, const ScreenRect& screen)
{
    // Uses integer halves; an 800-wide window on a 1920-wide area at 0 gives a left of 560.
    const int left = area.left + (area.width - outer.width) / 2;
    const int top = area.top + (area.height - outer.height) / 2;
    if (screen.isEmpty())
        return { left, top };
    // This is the largest left that keeps the window on the screen. Taking the max keeps the clamp
    // range valid for a window wider than the screen: 1200 wide on 1024 gives max(0, -176) = 0, so
    // the window is pinned to the left edge.
    const int right = std::max(screen.left, screen.left + screen.width - outer.width);
    const int bottom = std::max(screen.top, screen.top + screen.height - outer.height);
    return { std::clamp(left, screen.left, right), std::clamp(top, screen.top, bottom) };
}

std::optional<ScreenPoint> startUpTopLeft(StartUpPosition position, ScreenPoint manual,
    ScreenSize outer, const std::optional<ScreenRect>& owner, const ScreenRect& screen)
{
    switch (position) {
    case StartUpPosition::Manual:
        return manual;
    case StartUpPosition::CenterOwner:
        if (owner)
            return centredTopLeft(*owner, outer, screen);
        // Without an owner on the screen there is nothing else to centre on.
        [[fallthrough]];
    case StartUpPosition::CenterScreen:
        // With no screen known there is nothing to centre on, so placement is left to the window
        // system.
        if (screen.isEmpty())
            return std::nullopt;
        return centredTopLeft(screen, outer, screen);
    case StartUpPosition::WindowsDefault:
        break;
    }
    return std::nullopt;
}

ScreenPoint inputBoxTopLeft(std::optional<float> x, std::optional<float> y,
    const ScreenScale& scale, ScreenSize outer, const ScreenRect& screen)
{
    // A missing coordinate counts as 0 pixels.
    const ScreenPoint given { x ? scale.pixels(*x) : 0, y ? scale.pixels(*y) : 0 };
    const StartUpPosition position
        = x && y ? StartUpPosition::Manual : StartUpPosition::CenterScreen;
    // When the screen is empty and centring gives nothing, the given point is used, (0, 0) if
    // neither coordinate was given.
    return startUpTopLeft(position, given, outer, std::nullopt, screen).value_or(given);
}

} // namespace tarnwick::forms
