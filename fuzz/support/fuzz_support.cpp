/*
 * Prepares the process for a fuzz target and turns raw input into what readers take: a memory
 * stream, or a file in a temporary folder. The engine setup and the folder are function-local
 * statics, made on first use and kept for the process. Paths are handed out in program form and
 * resolved to native form for file access.
 */
#include "support/fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/files/memory_stream.h"
#include "core/log.h"
#include "platform/native_path.h"
#include "scene/scene_startup.h"

namespace fuzz {

void InitEngine() {
    static const bool done = [] {
        cLog::SetDebugOutput([](const std::string&) {});
        RegisterEngineTypes();
        return true;
    }();
    (void)done;
}

std::unique_ptr<cMemoryStream> StreamOf(const uint8_t* data, size_t size) {
    auto stream = std::make_unique<cMemoryStream>();
    stream->SetName("fuzz input");
    if (size > 0) stream->Write(data, int(size));
    stream->Seek(0, kSeekBegin);
    return stream;
}

const std::string& TempFolder() {
    static const std::string folder = [] {
        const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                           ("game_fuzz_" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        // The fuzzer leaves through exit() on a finding or at the end of a timed run.
        static const std::filesystem::path removed = path;
        // The handler must be a plain function, so it captures nothing and reads the static path.
        // That path is built before the handler is registered, so it is destroyed only after the
        // handler has run.
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(removed, error);
        });
        return platform::ToProgramPath(path.string());
    }();
    return folder;
}

void EmptyTempFolder() {
    const std::filesystem::path folder = platform::ResolvePath(TempFolder());
    std::error_code error;
    // Entries are gathered first so that nothing is removed while the iterator is still walking
    // the folder, which itself stays because TempFolder() creates it only once.
    std::vector<std::filesystem::path> entries;
    for (std::filesystem::directory_iterator at(folder, error), end; !error && at != end;
         at.increment(error)) {
        entries.push_back(at->path());
    }
    for (const std::filesystem::path& entry : entries) std::filesystem::remove_all(entry, error);
}

std::string WriteTempFile(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = TempFolder() + "\\" + name;
    std::ofstream out(platform::ResolvePath(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    return path;
}

}  // namespace fuzz
