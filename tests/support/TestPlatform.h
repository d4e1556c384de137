#pragma once

#include "platform/Platform.h"
#include "platform/testing/FakeEnvironment.h"
#include "platform/testing/HeadlessFormsHost.h"
#include "platform/testing/Journal.h"
#include "platform/testing/MemoryGdi.h"
#include "platform/testing/RecordingDialogs.h"
#include "platform/testing/RecordingShell.h"
#include "platform/testing/RecordingSound.h"
#include "platform/testing/UnavailableStore.h"

namespace tarnwick::testing {

/// A whole platform of recording parts for handler tests. The settings store refuses
/// everything unless the test hands in a real one.
class TestPlatform {
public:
    explicit TestPlatform(win::Registry* registry = nullptr, win::Profile* profile = nullptr);
    /// Fails the test when the forms host had to close a modal form the test's user left open.
    ~TestPlatform();
    TestPlatform(const TestPlatform&) = delete;
    TestPlatform& operator=(const TestPlatform&) = delete;

    Journal journal;
    RecordingShell shell { journal };
    RecordingSound sound { journal };
    HeadlessFormsHost forms { journal };
    MemoryGdi gdi { forms.canvases() };
    RecordingDialogs dialogs { journal };
    FakeEnvironment environment;
    AppInfo app;

    Platform& platform() { return m_platform; }

private:
    UnavailableRegistry m_unavailableRegistry;
    UnavailableProfile m_unavailableProfile;
    Platform m_platform;
};

} // namespace tarnwick::testing
