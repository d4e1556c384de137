#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/FormView.h"
#include "platform/forms/ScreenScale.h"
#include "platform/win32/UniqueGdiObject.h"
#include "platform/win32/forms/FontCache.h"
#include "platform/win32/forms/UniqueHandles.h"

#include "platform/win32/NativeHandles.h"

#include <commctrl.h>

#include <memory>
#include <vector>

namespace tarnwick::win32 {

class FormImage;

/// The child windows of one form's controls: classic BUTTON and STATIC windows made from
/// the designs, kept in step with the controls' properties. Timers have no window.
class ControlWindows {
public:
    /// Messages to every control window go first to `filter`, called with `filterData`.
    ControlWindows(forms::ScreenScale scale, const forms::FontDesign& formFont, SUBCLASSPROC filter,
        DWORD_PTR filterData);
    ~ControlWindows();
    ControlWindows(const ControlWindows&) = delete;
    ControlWindows& operator=(const ControlWindows&) = delete;

    /// Makes the windows of the form's controls: those that take the focus first, in the
    /// form's tab order, which the arrow keys follow too; the form's option buttons make one
    /// group.
    void create(HWND parent, const forms::Form& form);
    void apply(forms::Control& control, forms::ControlProperty property);

    HWND window(const forms::Control& control) const;
    forms::Control* control(HWND window) const;
    forms::Control* controlWithId(int id) const;
    HFONT formFont() { return m_fonts.formFont(); }

    /// The caption's size in the control's font, in pixels.
    SIZE measureCaption(const forms::Control& control);
    /// Answers WM_CTLCOLORSTATIC: the brush the control's background is painted with.
    HBRUSH backgroundBrush(HWND window, HDC dc, const FormImage& image);
    /// Paints an image control (owner-drawn) over the form's image.
    void drawImage(const DRAWITEMSTRUCT& item, const FormImage& image);

private:
    struct Entry {
        forms::Control* control = nullptr;
        HWND window = nullptr;
        UniqueBrush background;
        UniqueIcon picture;
    };

    Entry* entry(const forms::Control& control);
    Entry* entry(HWND window) const;
    HWND createWindow(forms::Control& control, int id, bool startsGroup);
    void applyGeometry(const Entry& entry);
    void applyCaption(const Entry& entry);
    void applyValue(const Entry& entry);
    void applyColours(Entry& entry);
    void applyPicture(Entry& entry);

    HWND m_parent = nullptr;
    forms::ScreenScale m_scale;
    FontCache m_fonts;
    SUBCLASSPROC m_filter;
    DWORD_PTR m_filterData;
    std::vector<std::unique_ptr<Entry>> m_entries;
};

} // namespace tarnwick::win32
