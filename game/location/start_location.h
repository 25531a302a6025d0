// Where a new game starts: the location the player's progress saved, else the name in the
// start-up file of the game's folder, else the first location.
#pragma once

#include <string>

// The start-up file, in the current folder.
inline constexpr const char* kStartupFileName = "startup.txt";
inline constexpr const char* kFirstLocationName = "location1";

// savedLocation wins when it is not empty. The file is read up to its first zero byte; a
// trailing line break (as editors save) is not part of the name. A missing or empty file gives
// the first location.
std::string ChooseStartLocation(const std::string& savedLocation,
                                const std::string& startupFile = kStartupFileName);
// The same, except that a saved location the game's data has no scene for (a damaged or
// edited saved game) is logged and passed over: the game goes on from where a new one starts.
std::string ChoosePlayableStartLocation(const std::string& savedLocation,
                                        const std::string& startupFile = kStartupFileName);
