// What the start-up checks in the data it loaded, and the pack files it writes from it. Each
// failure is logged as an error a player or packager can act on.
#pragma once

#include <initializer_list>
#include <string>

// The groups are loaded from the current folder; a group that came out empty gets an error
// naming the folder (or pack file) it was looked for in. True when every group holds something.
bool CheckGroupsLoaded(std::initializer_list<const char*> groups);

struct PackRequest {
    const char* group;
    const char* fileName;  // written in the current folder
};

// Writes each group as its pack file and returns the program's exit code. When a group holds
// nothing, or a pack file cannot be opened, written whole or closed, it fails (non-zero) and
// says why; with an empty group no file is written at all, and a pack file that failed is
// removed.
int WritePacks(std::initializer_list<PackRequest> packs);
