#pragma once

#include <cstdint>

namespace tarnwick {

/// The reboot options dialog's answer, with the codes the dialog has always given it.
enum class RebootAction : std::int16_t {
    DoNotReboot = 2,
    RebootWithWarning = 6, // the user is warned that unsaved data may be lost
    RebootLosingData = 7,
};

} // namespace tarnwick
