// pack_seeds PACK FOLDER: writes every entry of a pack as seed files for the fuzz targets:
// FOLDER/<type>/<name> holds the entry's unpacked bytes (what its resource reads), and
// FOLDER/method_<method>/<name> the stored bytes of each packed entry (what its archiver reads).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/files/file_stream.h"
#include "core/files/memory_stream.h"
#include "core/files/sub_stream.h"
#include "core/resources/pack_file.h"
#include "core/resources/resource.h"
#include "platform/native_path.h"
#include "support/fuzz_support.h"

namespace fs = std::filesystem;

namespace {

void WriteSeed(const fs::path& folder, const std::string& name, cMemoryStream& bytes) {
    fs::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.GetData(), bytes.GetSize());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pack_seeds PACK FOLDER\n");
        return 2;
    }
    fuzz::InitEngine();
    std::error_code error;
    cFileStream pack(platform::ToProgramPath(fs::absolute(argv[1], error).string()), kOpenExisting,
                     kAccessRead, kShareRead);
    PackIndex index;
    if (ReadPackIndex(pack, index) != PackStatus::kOk) {
        std::fprintf(stderr, "pack_seeds: %s is not a readable pack\n", argv[1]);
        return 1;
    }
    const fs::path folder = argv[2];
    for (const PackEntry& entry : index.entries) {
        ResourceSource source;
        source.SetStream(new cSubStream(&pack, int(entry.offset), int(entry.size)));
        source.method = index.methods[entry.method];
        const std::string& name = index.names[entry.name];
        cMemoryStream bytes;
        if (source.ReadAll(bytes)) WriteSeed(folder / index.types[entry.type], name, bytes);
        if (!source.method.empty()) {
            cSubStream stored(&pack, int(entry.offset), int(entry.size));
            cMemoryStream raw(stored);
            WriteSeed(folder / ("method_" + source.method), name, raw);
        }
    }
    return 0;
}
