/*
 * Turns the splash flag into the fixture's setup before the base class is built, and hands a close
 * request straight to the application's HandleMessage.
 */
#include "startup_harness.h"

#include "core/app/win32_application.h"

namespace startup_test {

namespace {

cSampleServices::Setup Groups(bool withSplash) {
    cSampleServices::Setup setup;
    if (withSplash) setup.groups.push_back("splash");
    return setup;
}

}  // namespace

StartupHarness::StartupHarness(bool withSplash) : SampleGameFixture(Groups(withSplash)) {}

void StartupHarness::RequestClose() {
    platform::Event event;
    event.type = platform::EventType::CloseRequest;
    cWin32Application::Instance()->HandleMessage(event);
}

}  // namespace startup_test
