/*
 * Installs GLib's case mapping and the UTF-8 code page process-wide; the static mapping outlives
 * every caller.
 */
#include "app/linux/LinuxTexts.h"

#include "platform/posix/GlibCaseMapping.h"
#include "platform/runtime/CaseMapping.h"
#include "platform/runtime/CodePage.h"

namespace tarnwick {

void installLinuxTexts()
{
    static const posix::GlibCaseMapping caseMapping;
    rt::installCaseMapping(&caseMapping);
    rt::installCodePage(&rt::utf8CodePage());
}

} // namespace tarnwick
