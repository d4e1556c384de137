/*
 * Owns one view per form and runs the message loops that drive them. Each message goes through
 * process, which lets the target form's view take key presses first, then applies dialog-key
 * handling, then dispatches. Modal forms run a nested loop through runUntil, and m_nestedLoops
 * counts these so that closed views are deleted only by the outermost loop, between messages.
 * Drawing on a device context reaches the matching view through imageDrawn, and a closing view may
 * post WM_QUIT once no shown form stays open.
 */
#include "platform/win32/forms/Win32FormsHost.h"

#include "platform/forms/Form.h"
#include "platform/win32/forms/Win32FormView.h"
#include "platform/win32/forms/Win32PopupMenu.h"

#include <algorithm>

namespace tarnwick::win32 {

Win32FormsHost::Win32FormsHost(LastFormClosed lastClosed, forms::ScreenScale scale)
    : m_lastClosed(lastClosed)
    , m_scale(scale)
{
}

Win32FormsHost::~Win32FormsHost() = default;

forms::ScreenScale Win32FormsHost::screenScale()
{
    const HDC screen = ::GetDC(nullptr);
    // Without a screen DC, 0 dots per inch is handed to ScreenScale as it is.
    const int dotsPerInch = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen)
        ::ReleaseDC(nullptr, screen);
    return forms::ScreenScale(dotsPerInch);
}

forms::FormView* Win32FormsHost::createView(forms::Form& form)
{
    // The host keeps ownership; the form gets a plain pointer that stays valid until
    // deleteClosedViews erases the closed view.
    m_views.push_back(std::make_unique<Win32FormView>(form, *this, m_scale));
    return m_views.back().get();
}

Win32FormView* Win32FormsHost::viewOf(const forms::Form& form) const
{
    return form.view() ? dynamic_cast<Win32FormView*>(form.view()) : nullptr;
}

Win32FormView* Win32FormsHost::viewForRoot(HWND root) const
{
    if (!root)
        return nullptr;
    for (const auto& view : m_views) {
        // Closed views stay in m_views until the outer loop deletes them, so they are skipped
        // here.
        if (!view->isClosed() && view->hwnd() == root)
            return view.get();
    }
    return nullptr;
}

void Win32FormsHost::showModal(forms::Form& form, forms::Form* owner)
{
    Win32FormView* view = viewOf(form);
    if (!view || view->isClosed())
        return;
    const Win32FormView* ownerView = owner ? viewOf(*owner) : nullptr;
    const HWND ownerWindow = ownerView ? ownerView->hwnd() : nullptr;
    view->prepareModal(ownerWindow);
    // The owner is disabled before the form shows, so input reaches only the modal form;
    // prepareModal has recorded it to be enabled again when the form unloads.
    if (ownerWindow)
        ::EnableWindow(ownerWindow, FALSE);
    form.showWindow();
    // The form may have unloaded already while it was shown.
    runUntil([view] { return view->isClosed(); });
}

void Win32FormsHost::popupMenu(forms::Form& form, forms::Menu& menu, std::int32_t flags, float x,
    float y, forms::Menu* defaultItem)
{
    const Win32FormView* view = viewOf(form);
    if (!view || !view->hwnd())
        return;
    // x and y are in the form's own units: toTwips, then the screen scale, gives client pixels,
    // and ClientToScreen the screen point the menu needs.
    POINT anchor { m_scale.pixels(form.toTwips(x)), m_scale.pixels(form.toTwips(y)) };
    ::ClientToScreen(view->hwnd(), &anchor);
    Win32PopupMenu popup(menu, defaultItem);
    forms::Menu* chosen = popup.track(view->hwnd(), anchor, flags);
    // The form may have unloaded while the menu was open, so the click is raised only while it is
    // still loaded.
    if (chosen && form.isLoaded())
        form.raiseClick(chosen->name(), chosen->index());
}

int Win32FormsHost::run()
{
    const std::optional<int> quit = runMessages([] { return false; });
    // After WM_QUIT no loop runs any more, so views closed on the way out are deleted here.
    deleteClosedViews();
    return quit.value_or(0);
}

void Win32FormsHost::runUntil(const std::function<bool()>& done)
{
    ++m_nestedLoops;
    const std::optional<int> quit = runMessages(done);
    --m_nestedLoops;
    // Posting the quit again makes each enclosing loop end in turn, out to run.
    if (quit)
        ::PostQuitMessage(*quit);
}

std::optional<int> Win32FormsHost::runMessages(const std::function<bool()>& done)
{
    MSG message {};
    while (!done()) {
        const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        // GetMessageW answers 0 for WM_QUIT, whose wParam is the exit code, and -1 on error, which
        // ends the loop with no code.
        if (got == 0)
            return static_cast<int>(message.wParam);
        if (got < 0)
            break;
        process(message);
        deleteClosedViews();
    }
    return std::nullopt;
}

void Win32FormsHost::process(MSG& message)
{
    // GA_ROOT gives the top-level window, so a message for a control's window finds the form
    // holding it.
    const HWND root = message.hwnd ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    Win32FormView* view = viewForRoot(root);
    if (view && (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN)
        && view->preTranslateKey(message))
        return;
    // The arrow keys in the option group and the access keys, as in a dialog; in a window
    // of ours that is no form (the input box), Tab, Enter and Esc as well.
    const bool dialogKeys
        = view || (root && (::GetWindowLongPtrW(root, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0);
    // IsDialogMessageW dispatches what it handles itself, so such a message must not be translated
    // and dispatched again.
    if (dialogKeys && ::IsDialogMessageW(root, &message))
        return;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
}

void Win32FormsHost::imageDrawn(HDC dc, const RECT* area)
{
    for (const auto& view : m_views) {
        if (!view->isClosed() && view->imageDc() == dc)
            view->imageChanged(area);
    }
}

void Win32FormsHost::viewClosed(Win32FormView&)
{
    // With KeepsRunning, closing forms never ends the loop.
    if (m_lastClosed != LastFormClosed::EndsProgram)
        return;
    // Only views that were shown count, so a form loaded but never shown does not keep the loop
    // running.
    const bool anyOpen = std::any_of(m_views.begin(), m_views.end(),
        [](const auto& view) { return view->wasShown() && !view->isClosed(); });
    if (!anyOpen)
        ::PostQuitMessage(0);
}

void Win32FormsHost::deleteClosedViews()
{
    // A closed view's own handlers may still be running inside a nested loop; only the
    // outermost loop, between messages, knows that none is.
    if (m_nestedLoops > 0)
        return;
    std::erase_if(m_views, [](const auto& view) { return view->isClosed(); });
}

} // namespace tarnwick::win32
