#pragma once

#include "platform/Platform.h"
#include "platform/forms/Form.h"

namespace tarnwick {

class frmAboutApp;

/// Fills the About dialog from the application information and shows it modally over
/// `owner`, bearing the owner's icon.
void ShowAbout(const Platform& platform, frmAboutApp& about, forms::Form& owner);

} // namespace tarnwick
