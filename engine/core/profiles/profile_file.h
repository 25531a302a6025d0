// How profile data reaches the disk: the file name made from a player's name, and the safe
// write that replaces a file only once its new content is complete on the disk.
#pragma once

#include <optional>
#include <string>

#include "core/files/file_system.h"
#include "core/types.h"

class cMemoryStream;

// The name's UTF-8 bytes, each as a signed 8-bit number in decimal, without separators:
// "ab" gives "9798". Only digits and '-', so no name can lead out of the profile folder.
std::string ProfileDigits(const WString& name);

// Names whose file names stay unique and legal: no control characters (their one-digit
// codes could run together with a neighbour's into another name's digits; the name box
// drops them and DEL too), no lone surrogates, and a file name within the system's 255-byte
// limit. The only names the profile list takes, from the name box or from a file.
bool IsUsableProfileName(const WString& name);

// The usable name whose digits these are, or none: the way back from a progress file's name
// to its player when the list that named them is lost.
std::optional<WString> ProfileNameFromDigits(const std::string& digits);

// Moves `path` aside to `path` + `suffix`, or when that is taken to the same with ".2", ".3"
// and so on, so that a copy kept aside is never replaced by a later one. The name it got, or
// empty when it could not be moved.
std::string KeepFileAside(const std::string& path, const std::string& suffix);

// Writes `content` to "temp_file" beside `path`, syncs it, then moves it over `path`. On any
// failure the old file stays as it was, the temporary file is removed, and false is returned
// after a log line.
bool SaveProfileFileSafely(const std::string& path, const cMemoryStream& content);

// Called once the temporary file is complete on the disk and before it replaces the target;
// lets a test stop a process exactly there. Null for none.
using ProfileSaveHook = SaveHook;
void SetProfileSaveHook(ProfileSaveHook hook);

// The folder of a program path (backslashes), without the final separator.
std::string ProfileFolderOf(const std::string& path);
