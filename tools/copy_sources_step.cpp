// Build step 0: the group folders and startup.txt are copied as they stand (resource lists,
// XML documents, texts); recipes stay behind, the generators read them.
#include <cstdio>
#include <system_error>

#include "build_step.h"

namespace fs = std::filesystem;

namespace {

bool CopySources(const BuildContext& context) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(context.source, error)) {
        if (entry.path() == context.recipes) continue;
        const fs::path target = context.output / entry.path().filename();
        fs::copy(entry.path(), target,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
        if (error) {
            std::fprintf(stderr, "data_builder: cannot copy %s: %s\n", entry.path().c_str(),
                         error.message().c_str());
            return false;
        }
    }
    if (error) {
        std::fprintf(stderr, "data_builder: cannot list %s: %s\n", context.source.c_str(),
                     error.message().c_str());
        return false;
    }
    return true;
}

const BuildStepRegistration kRegistration("copy sources", 0, CopySources);

}  // namespace
