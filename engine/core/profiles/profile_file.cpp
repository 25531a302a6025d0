#include "core/profiles/profile_file.h"

#include <cstdio>
#include <string_view>

#include "core/files/file_system.h"
#include "core/files/memory_stream.h"
#include "core/strings.h"

namespace {

// The longest file name the system takes.
constexpr size_t kMaxFileName = 255;
constexpr std::string_view kProfileExtension = ".profile";

ProfileSaveHook g_saveHook = nullptr;

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::string ProfileDigits(const WString& name) {
    std::string digits;
    for (const char byte : WideToUtf8(name)) {
        char number[8];
        std::snprintf(number, sizeof(number), "%i",
                      static_cast<int>(static_cast<signed char>(byte)));
        digits += number;
    }
    return digits;
}

bool IsUsableProfileName(const WString& name) {
    for (size_t i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i];
        if (unit < 0x20) return false;
        // A lone surrogate is written as U+FFFD, which would give two names one file.
        if (IsHighSurrogate(unit)) {
            if (i + 1 == name.size() || !IsLowSurrogate(name[i + 1])) return false;
            ++i;
        } else if (IsLowSurrogate(unit)) {
            return false;
        }
    }
    return ProfileDigits(name).size() + kProfileExtension.size() <= kMaxFileName;
}

std::string ProfileFolderOf(const std::string& path) {
    const size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

bool SaveProfileFileSafely(const std::string& path, const cMemoryStream& content) {
    const std::string folder = ProfileFolderOf(path);
    const std::string temporary = folder.empty() ? "temp_file" : folder + "\\temp_file";
    return SaveFileVia(temporary, path, content.GetData(), content.GetSize(), g_saveHook);
}

void SetProfileSaveHook(ProfileSaveHook hook) {
    g_saveHook = hook;
}
