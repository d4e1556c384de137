#pragma once

#include "platform/forms/Form.h"
#include "platform/win32/forms/Win32FormView.h"
#include "platform/win32/forms/Win32FormsHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

// This file includes <windows.h>: the system's names are used for constants throughout.
namespace tarnwick::win32 {

/// A small dialog: one option button per caption, all of the array "optChoice" with the
/// one at `selected` chosen, then the command button "comOK" ("&OK"), in that tab order.
inline forms::FormDesign optionsDialogDesign(
    const std::vector<const char16_t*>& captions, std::int16_t selected)
{
    forms::FormDesign design;
    design.name = u"frmDialog";
    design.clientWidth = 3000;
    design.clientHeight = 2000;
    design.startUpPosition = forms::StartUpPosition::CenterOwner;
    std::int16_t index = 0;
    for (const char16_t* caption : captions) {
        forms::ControlDesign option;
        option.kind = forms::ControlKind::OptionButton;
        option.name = u"optChoice";
        option.index = index;
        option.caption = caption;
        option.top = 300 * index;
        option.width = 1500;
        option.height = 255;
        option.tabIndex = index;
        option.value = index == selected;
        design.controls.push_back(option);
        ++index;
    }
    forms::ControlDesign ok;
    ok.kind = forms::ControlKind::CommandButton;
    ok.name = u"comOK";
    ok.caption = u"&OK";
    ok.top = 1200;
    ok.width = 975;
    ok.height = 375;
    ok.tabIndex = index;
    design.controls.push_back(ok);
    return design;
}

/// A forms host of the tests' own, at a chosen DPI, whose forms are unloaded before it goes.
class FormsFixture : public ::testing::Test {
protected:
    explicit FormsFixture(int dotsPerInch = 96)
        : m_host(LastFormClosed::KeepsRunning, forms::ScreenScale(dotsPerInch))
    {
    }
    ~FormsFixture() override
    {
        for (auto& form : m_forms)
            form->Unload();
    }

    Win32FormsHost& host() { return m_host; }

    /// A loaded form of `design`, with `events`.
    forms::Form& load(const forms::FormDesign& design, forms::FormEvents events = {})
    {
        m_forms.push_back(std::make_unique<forms::Form>(design, m_host, std::move(events)));
        m_forms.back()->load();
        return *m_forms.back();
    }

    Win32FormView& view(const forms::Form& form) { return *m_host.viewOf(form); }
    HWND window(const forms::Form& form) { return view(form).hwnd(); }
    HWND window(const forms::Form& form, const forms::Control& control)
    {
        return view(form).controlWindow(control);
    }

    /// Handles what is queued, as the program's loop would.
    void pump()
    {
        MSG message {};
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            m_host.process(message);
    }

    /// Runs the message loop until `done`, for at most `limit`; false on the timeout.
    bool runUntil(const std::function<bool()>& done,
        std::chrono::milliseconds limit = std::chrono::seconds(2))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, nullptr);
        m_host.runUntil([&] { return done() || std::chrono::steady_clock::now() > deadline; });
        ::KillTimer(nullptr, timer);
        return done();
    }

    /// The control's window rectangle inside its form, in pixels.
    static RECT placeInParent(HWND control)
    {
        RECT place {};
        ::GetWindowRect(control, &place);
        ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&place), 2);
        return place;
    }

private:
    Win32FormsHost m_host;
    std::vector<std::unique_ptr<forms::Form>> m_forms;
};

} // namespace tarnwick::win32
