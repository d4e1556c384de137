#pragma once

#include "platform/winapi/WinTypes.h"

#include <QImage>

#include <functional>
#include <unordered_map>

namespace tarnwick::qt {

/// Hands out device-context handles for the forms' persistent images, so that the drawing
/// functions, which only see a handle, can find the image and have its window repainted.
class ImageRegistry {
public:
    using Repaint = std::function<void()>;

    /// A new handle for `image`; `repaint` runs after something was drawn on it.
    win::HDC add(QImage& image, Repaint repaint);
    void remove(win::HDC dc);
    /// The image behind `dc`, or null for an unknown or released handle.
    QImage* image(win::HDC dc) const;
    /// Something was drawn on `dc`'s image.
    void changed(win::HDC dc) const;

private:
    struct Entry {
        QImage* image;
        Repaint repaint;
    };
    std::unordered_map<win::HDC, Entry> m_entries;
    win::HDC m_next = 0x100;
};

} // namespace tarnwick::qt
