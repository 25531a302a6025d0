/*
 * Creates the configuration, then the log; the short name goes in first because Load builds its
 * path from it.
 */
#include "core/app/startup.h"

#include "core/config.h"
#include "core/log.h"

cConfig* CreateConfigurationAndLog(const std::string& shortName) {
    cConfig* config = cConfig::Instance();
    config->SetValue("short_name", shortName);
    config->Load();
    cLog::Instance();
    return config;
}
