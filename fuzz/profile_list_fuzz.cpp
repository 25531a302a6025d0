// The profile list profiles.data, read through the real start-up path from a temporary engine
// folder: the list as the file, the manager initialised as the game initialises it.
#include "core/config.h"
#include "core/profiles/profile.h"
#include "core/profiles/profile_manager.h"
#include "support/fuzz_support.h"

namespace {

constexpr uint32_t kListVersion = 1;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEngine();
    cConfig::Instance()->SetValue("engine_directory", fuzz::TempFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EmptyTempFolder();
    fuzz::WriteTempFile("profiles.data", data, size);
    cProfileManager::Instance()->Init([] { return new cProfile; }, nullptr, kListVersion);
    std::vector<WString> names;
    cProfileManager::Instance()->ListProfiles(names);
    // Each input starts from a manager that has read nothing.
    delete cProfileManager::InstancePointer();
    return 0;
}
