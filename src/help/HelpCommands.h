#pragma once

#include "platform/Platform.h"
#include "platform/forms/Form.h"

namespace tarnwick {

/// Opens the help document whose path the settings hold, then the documents in the program
/// folder; when none opens, offers to show the program folder. Without a path it does nothing.
void ShowHelp(const Platform& platform);

/// Asks for the help document's path in an input box at `owner`'s corner and keeps the answer;
/// blanks clear the setting, and cancelling leaves it as it was.
void SetHelpLocation(const Platform& platform, const forms::Form& owner);

} // namespace tarnwick
