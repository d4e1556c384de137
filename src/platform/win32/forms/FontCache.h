#pragma once

#include "platform/forms/FormDesign.h"
#include "platform/forms/ScreenScale.h"
#include "platform/win32/UniqueGdiObject.h"

#include "platform/win32/NativeHandles.h"

#include <vector>

namespace tarnwick::win32 {

/// The fonts of one form's controls, made with CreateFontW once per distinct design and
/// deleted with the form's window.
class FontCache {
public:
    FontCache(const forms::FontDesign& formFont, forms::ScreenScale scale);

    /// The font a control of `design` shows its caption in; the form's own where the
    /// control sets nothing of its own.
    HFONT font(const forms::FontDesign& design);
    HFONT formFont() { return font(m_formFont); }

private:
    struct Entry {
        forms::FontDesign design;
        UniqueGdiObject<HFONT> font;
    };

    forms::FontDesign resolve(const forms::FontDesign& design) const;

    forms::FontDesign m_formFont;
    forms::ScreenScale m_scale;
    std::vector<Entry> m_fonts;
};

} // namespace tarnwick::win32
