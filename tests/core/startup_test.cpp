#include "core/app/startup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/config.h"
#include "core/log.h"
#include "core/singleton.h"
#include "support/temp_dir.h"

namespace {

// Stands for every service the start-up creates after the first two (the application, the
// graphics device, the sound manager): at its destruction it looks for the log.
class LaterService : public Singletone<LaterService> {
public:
    ~LaterService() override { logAliveAtDestruction = cLog::InstancePointer() != nullptr; }
    static inline bool logAliveAtDestruction = false;
};

TEST(Startup, TheLogOutlivesEveryServiceCreatedAfterIt) {
    SingletoneBase::DestroyAll();
    testing_support::TempDir home;
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string oldHome = old ? old : "";
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);

    cConfig* config = CreateConfigurationAndLog("lk4");
    EXPECT_EQ(config->GetValue("short_name"), "lk4");
    EXPECT_NE(cLog::InstancePointer(), nullptr);
    LaterService::Instance();
    LaterService::logAliveAtDestruction = false;
    SingletoneBase::DestroyAll();
    EXPECT_TRUE(LaterService::logAliveAtDestruction);

    old ? setenv("XDG_DATA_HOME", oldHome.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

}  // namespace
