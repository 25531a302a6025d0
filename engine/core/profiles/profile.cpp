#include "core/profiles/profile.h"

#include "core/config.h"
#include "core/files/file.h"
#include "core/files/file_stream.h"
#include "core/files/folder_listing.h"
#include "core/files/memory_stream.h"
#include "core/profiles/profile_file.h"

void cProfile::Activate() {
    Load();
}

void cProfile::Deactivate() {
    Save();
}

void cProfile::WriteBody(cStream&) {}

void cProfile::ReadBody(cStream&) {}

cProfile::~cProfile() {
    if (s_current == this) s_current = nullptr;
}

std::string cProfile::GetFilePath() const {
    return cConfig::Instance()->GetValue("engine_directory") + "\\" + ProfileDigits(m_name) +
           ".profile";
}

void cProfile::MakeCurrent() {
    if (s_current == this) return;
    if (s_current) s_current->Deactivate();
    s_current = this;
    Activate();
}

void cProfile::Load() {
    const std::string path = GetFilePath();
    if (FolderListing(path).files.empty()) return;
    cFileStream file(path, kOpenExisting, kAccessRead, kShareRead);
    ReadBody(file);
}

bool cProfile::Save() {
    cMemoryStream content;
    WriteBody(content);
    return SaveProfileFileSafely(GetFilePath(), content);
}
