/*
 * Ties a profile's time as the current one to its file: becoming current loads it, giving way to
 * another profile saves it. MakeCurrent drives both through the virtual Activate and Deactivate
 * and moves the shared current pointer between them. A load that can neither open the file nor
 * move it away sets a flag, and Save refuses to write while that flag stands.
 */
#include "core/profiles/profile.h"

#include <system_error>

#include "core/config.h"
#include "core/files/file.h"
#include "core/files/file_stream.h"
#include "core/files/folder_listing.h"
#include "core/files/memory_stream.h"
#include "core/log.h"
#include "core/profiles/profile_file.h"
#include "platform/native_path.h"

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
    // The previous profile is saved while it is still the current one; the pointer moves before
    // Activate, so the load already sees this profile as current.
    if (s_current) s_current->Deactivate();
    s_current = this;
    Activate();
}

void cProfile::Load() {
    // Each load decides afresh: once the file opens, can be moved or is gone, Save may write
    // again.
    m_keepsUnreadFile = false;
    const std::string path = GetFilePath();
    if (FolderListing(path).files.empty()) return;
    cFileStream file(path, kOpenExisting, kAccessRead, kShareRead);
    if (!file.IsOpen()) {
        KeepUnopenedFileAside(path, file.GetError());
        return;
    }
    ReadBody(file);
}

void cProfile::KeepUnopenedFileAside(const std::string& path, int error) {
    const std::string reason = std::generic_category().message(error);
    const std::string aside = KeepFileAside(path, ".corrupt");
    if (aside.empty()) {
        m_keepsUnreadFile = true;
        LOG_WARNING(
            "The saved game %s could not be opened (%s) nor kept aside; it stays as it "
            "is, and this player's game is not saved until it can be read",
            platform::ToNativePath(path).c_str(), reason.c_str());
        return;
    }
    LOG_WARNING(
        "The saved game %s could not be opened (%s); it is kept as %s and the player "
        "starts from the beginning",
        platform::ToNativePath(path).c_str(), reason.c_str(),
        platform::ToNativePath(aside).c_str());
}

bool cProfile::Save() {
    if (m_keepsUnreadFile) {
        LOG_WARNING("The saved game %s could not be read; this player's game is not saved over it",
                    platform::ToNativePath(GetFilePath()).c_str());
        return false;
    }
    // The body is gathered in memory first, so the disk is touched only after WriteBody has
    // finished.
    cMemoryStream content;
    WriteBody(content);
    return SaveProfileFileSafely(GetFilePath(), content);
}
