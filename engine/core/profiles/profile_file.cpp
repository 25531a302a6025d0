#include "core/profiles/profile_file.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "core/files/file_system.h"
#include "core/files/folder_listing.h"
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

bool IsControl(char16_t unit) {
    return unit < 0x20 || unit == 0x7F;
}

// The bytes whose "%i" numbers, run together, are digits[at...]. Each byte of a usable name
// is a number from 32 to 127 or from -128 to -1, which leaves at most one way to split the
// digits, so a split that fails from a place fails there whatever led to it.
bool SplitDigits(const std::string& digits, size_t at, std::string& bytes,
                 std::vector<bool>& dead) {
    if (at == digits.size()) return true;
    if (dead[at]) return false;
    const bool negative = digits[at] == '-';
    const size_t first = negative ? at + 1 : at;
    int value = 0;
    for (size_t end = first; end < first + 3 && end < digits.size(); ++end) {
        const char digit = digits[end];
        if (digit < '0' || digit > '9' || (end > first && digits[first] == '0')) break;
        value = value * 10 + (digit - '0');
        const int byte = negative ? -value : value;
        if (negative ? byte < -128 || byte == 0 : byte > 127 || IsControl(char16_t(byte))) {
            continue;
        }
        bytes.push_back(static_cast<char>(byte));
        if (SplitDigits(digits, end + 1, bytes, dead)) return true;
        bytes.pop_back();
    }
    dead[at] = true;
    return false;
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
    if (name.empty()) return false;  // the list stores "no current player" as the empty name
    for (size_t i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i];
        if (IsControl(unit)) return false;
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

std::optional<WString> ProfileNameFromDigits(const std::string& digits) {
    std::string bytes;
    std::vector<bool> dead(digits.size(), false);
    if (!SplitDigits(digits, 0, bytes, dead)) return std::nullopt;
    WString name = Utf8ToWide(bytes);
    // Bytes that are no UTF-8 come back as other digits.
    if (!IsUsableProfileName(name) || ProfileDigits(name) != digits) return std::nullopt;
    return name;
}

std::string KeepFileAside(const std::string& path, const std::string& suffix) {
    // Far more than a player's folder ever holds; past it a copy is not worth a longer search.
    constexpr int kMaxCopies = 1000;
    for (int copy = 1; copy <= kMaxCopies; ++copy) {
        const std::string aside =
            copy == 1 ? path + suffix : path + suffix + "." + std::to_string(copy);
        if (RenameFile(path, aside) == 0) return aside;
        // A name that is free but could not be taken means the move itself fails.
        const FolderListing taken(aside);
        if (taken.files.empty() && taken.folders.empty()) break;
    }
    return {};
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
