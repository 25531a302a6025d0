// The pack file's table, as a resource group opens a pack, and every blob it accepts read
// through the window the group's resources read through.
#include <vector>

#include "core/files/memory_stream.h"
#include "core/files/sub_stream.h"
#include "core/resources/pack_file.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto pack = fuzz::StreamOf(data, size);
    PackIndex index;
    if (ReadPackIndex(*pack, index) != PackStatus::kOk) return 0;
    std::vector<char> blob;
    for (const PackEntry& entry : index.entries) {
        // The group reads these by index; an entry it accepted must name real table rows.
        (void)index.methods.at(entry.method);
        (void)index.types.at(entry.type);
        (void)index.names.at(entry.name);
        cSubStream window(pack.get(), int(entry.offset), int(entry.size));
        blob.resize(entry.size);
        if (window.Read(blob.data(), int(blob.size())) != int(entry.size)) __builtin_trap();
    }
    return 0;
}
