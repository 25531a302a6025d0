#include "core/resources/resource_registry.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace resource_registry_detail {
namespace {

std::atomic<bool> g_shuttingDown{false};

// Every table ever made, so the manager's destructor can empty them all. Leaked on purpose, like
// the tables themselves.
std::vector<cRegistryBase*>& AllRegistries() {
    static auto* registries = new std::vector<cRegistryBase*>();
    return *registries;
}

std::mutex& RegistriesLock() {
    static auto* lock = new std::mutex();
    return *lock;
}

}  // namespace

cRegistryBase::cRegistryBase() {
    std::lock_guard lock(RegistriesLock());
    AllRegistries().push_back(this);
}

bool IsShuttingDown() {
    return g_shuttingDown.load();
}
void SetShuttingDown(bool value) {
    g_shuttingDown.store(value);
}

void ClearAll() {
    std::lock_guard lock(RegistriesLock());
    for (cRegistryBase* registry : AllRegistries()) registry->Clear();
}

}  // namespace resource_registry_detail
