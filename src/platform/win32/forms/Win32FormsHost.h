#pragma once

#include "platform/forms/FormsHost.h"
#include "platform/forms/ScreenScale.h"

#include "platform/win32/NativeHandles.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tarnwick::forms {
class Form;
}

namespace tarnwick::win32 {

class Win32FormView;

/// Whether closing the last shown form ends the message loop (the program) or not (tests).
enum class LastFormClosed { EndsProgram, KeepsRunning };

/// The forms runtime on the plain Win32 API. It owns the forms' windows and runs the
/// message loop, in which the forms get their keys before the windows they are for. Forms
/// must unload before the host goes, since their windows go with it.
class Win32FormsHost final : public forms::FormsHost {
public:
    explicit Win32FormsHost(LastFormClosed lastClosed = LastFormClosed::EndsProgram,
        forms::ScreenScale scale = screenScale());
    ~Win32FormsHost() override;
    Win32FormsHost(const Win32FormsHost&) = delete;
    Win32FormsHost& operator=(const Win32FormsHost&) = delete;

    /// The scale of the primary screen as this process sees it.
    static forms::ScreenScale screenScale();

    forms::ScreenScale scale() const override { return m_scale; }
    forms::FormView* createView(forms::Form& form) override;
    void showModal(forms::Form& form, forms::Form* owner) override;
    void popupMenu(forms::Form& form, forms::Menu& menu, std::int32_t flags, float x, float y,
        forms::Menu* defaultItem) override;

    /// The program's message loop: runs until WM_QUIT and answers its exit code.
    int run();
    /// The modal loop, of the forms and the input box alike: runs messages until `done`
    /// answers true; a WM_QUIT met on the way is put back for the outer loop and ends this one.
    void runUntil(const std::function<bool()>& done);
    /// One message through the forms' keyboard handling, and the dialog keys of any other
    /// window of ours that takes them, and on to its window.
    void process(MSG& message);

    /// The view of a loaded form, or null.
    Win32FormView* viewOf(const forms::Form& form) const;
    /// The drawing functions changed a device context: a form showing it repaints.
    void imageDrawn(HDC dc, const RECT* area);
    /// A view closed its window for good.
    void viewClosed(Win32FormView& view);

private:
    // The open view whose window is `root`, a top-level window; null for none.
    Win32FormView* viewForRoot(HWND root) const;
    // Runs messages until `done` answers true or WM_QUIT comes; answers the quit's code then.
    std::optional<int> runMessages(const std::function<bool()>& done);
    void deleteClosedViews();

    LastFormClosed m_lastClosed;
    forms::ScreenScale m_scale;
    std::vector<std::unique_ptr<Win32FormView>> m_views;
    int m_nestedLoops = 0;
};

} // namespace tarnwick::win32
