#include "platform/sdl/alsa_quiet.h"

#include <dlfcn.h>

namespace platform {
namespace {

// ALSA's message handler type, as its library calls it (printf-style after the place).
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

bool InstallSilentHandler() {
    // The same library SDL opens for itself; this reference is never dropped, so SDL closing
    // its own cannot unload it and take the handler with it.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    const auto setHandler =
        reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(DropAlsaMessage);
    return setHandler != nullptr;
}

}  // namespace

void SilenceAlsaMessages() {
    static const bool installed = InstallSilentHandler();
    (void)installed;
}

}  // namespace platform
