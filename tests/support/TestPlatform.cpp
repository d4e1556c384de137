/*
 * Builds the test platform from its recording parts, using the refusing registry and profile where
 * none is passed in.
 */
#include "support/TestPlatform.h"

#include "resources/AppInformation.h"

#include <gtest/gtest.h>

namespace tarnwick::testing {

TestPlatform::TestPlatform(win::Registry* registry, win::Profile* profile)
    : app(resources::appInformation(u"/opt/tarnwick"))
    , m_platform { shell, sound, gdi, registry ? *registry : m_unavailableRegistry,
        profile ? *profile : m_unavailableProfile, forms, dialogs, environment, app }
{
    environment.set(u"SystemRoot", u"C:\\Windows");
}

TestPlatform::~TestPlatform()
{
    // Each form the host closed itself becomes a non-fatal failure naming the form.
    for (const std::u16string& form : forms.formsLeftOpen())
        ADD_FAILURE() << narrow(form) << " was left open; the forms host had to close it";
}

} // namespace tarnwick::testing
