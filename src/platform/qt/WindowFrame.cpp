/*
 * Converts Qt rectangles into the forms layer's screen rectangles and measures a top-level
 * window's frame before it shows. The frame comes from the window system's margins when they are
 * known, and otherwise from the style's metrics.
 */
#include "platform/qt/WindowFrame.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace tarnwick::qt {

forms::ScreenRect screenRect(const QRect& rect)
{
    return { rect.x(), rect.y(), rect.width(), rect.height() };
}

forms::ScreenRect freeArea(const QScreen* screen)
{
    return screen ? screenRect(screen->availableGeometry()) : forms::ScreenRect {};
}

QSize guessedFrame(const QWidget& window)
{
    const int border = window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &window);
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return { 2 * border, title + 2 * border };
}

QSize frameBeforeShowing(QWidget& window)
{
    // Creates the native window so the handle exists and may carry margins; all-zero margins count
    // as unknown.
    window.winId();
    if (const QWindow* handle = window.windowHandle()) {
        const QMargins margins = handle->frameMargins();
        if (!margins.isNull())
            return { margins.left() + margins.right(), margins.top() + margins.bottom() };
    }
    return guessedFrame(window);
}

} // namespace tarnwick::qt
