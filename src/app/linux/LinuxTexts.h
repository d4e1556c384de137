#pragma once

namespace tarnwick {

/// Makes the runtime's texts those of a Linux desktop: GLib's case mapping and UTF-8. Both
/// are process-wide, like the C locale, rather than services in the Platform: the runtime's
/// text functions run where no Platform is at hand (comparing and converting values), and a
/// process has one case mapping and one code page whoever asks. They stay until replaced.
void installLinuxTexts();

} // namespace tarnwick
