// The body of a player's progress file, read as the game reads a profile: into fresh defaults.
// A body that reads must write back into one that reads again to the same bytes, or a save
// would change a game the player never touched.
#include <cstdlib>
#include <string>

#include "core/files/memory_stream.h"
#include "game/progress/game_progress.h"
#include "game/progress/progress_body.h"
#include "support/fuzz_support.h"

namespace {

std::string BytesOf(const GameProgressData& data) {
    cMemoryStream stream;
    WriteProgressBody(stream, data);
    return std::string(stream.GetData(), size_t(stream.GetSize()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameProgressData progress;
    if (!ReadProgressBody(*fuzz::StreamOf(data, size), progress)) return 0;
    const std::string written = BytesOf(progress);
    GameProgressData again;
    if (!ReadProgressBody(
            *fuzz::StreamOf(reinterpret_cast<const uint8_t*>(written.data()), written.size()),
            again) ||
        BytesOf(again) != written) {
        std::abort();
    }
    return 0;
}
