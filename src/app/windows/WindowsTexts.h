#pragma once

namespace tarnwick {

/// Makes the runtime's texts those of Windows: the system's case mapping and its ANSI code
/// page. Both are process-wide, as the system's own are; they stay until replaced.
void installWindowsTexts();

} // namespace tarnwick
