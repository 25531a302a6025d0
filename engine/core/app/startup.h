// The first two services of every run. The configuration comes first, with its defaults and
// the user's file; the log comes second, so it is destroyed after every service created later
// and their destructors can still write to it. The log's file starts only at cLog::Init, which
// the start-up calls once this copy owns the single-instance lock.
#pragma once

#include <string>

class cConfig;

cConfig* CreateConfigurationAndLog(const std::string& shortName);
