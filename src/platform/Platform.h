#pragma once

#include "platform/AppInfo.h"
#include "platform/Environment.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/FormsHost.h"
#include "platform/winapi/Gdi.h"
#include "platform/winapi/Profile.h"
#include "platform/winapi/Registry.h"
#include "platform/winapi/Shell.h"
#include "platform/winapi/Sound.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tarnwick {

/// One implementation of each platform family. `main` wires the real ones; tests wire
/// recording ones. Nothing here is owned.
struct Platform {
    win::Shell& shell;
    win::Sound& sound;
    win::Gdi& gdi;
    win::Registry& registry;
    win::Profile& profile;
    forms::FormsHost& forms;
    forms::Dialogs& dialogs;
    Environment& environment;
    const AppInfo& app;

    /// A message box; without a title it bears the application title.
    std::int32_t MsgBox(const std::u16string& prompt, std::int32_t style = forms::kMsgOkOnly,
        const std::optional<std::u16string>& title = std::nullopt) const
    {
        return dialogs.MsgBox(prompt, style, title ? *title : app.productName);
    }
    std::u16string Environ(std::u16string_view name) const { return environment.Environ(name); }
    void Beep() const { dialogs.Beep(); }
};

} // namespace tarnwick
