/*
 * Turns a name into registered resources: a name that lists as a file is read as a pack, one that
 * lists as a folder is walked recursively. Both paths end in AddResource, which stores a resource
 * once and registers it. Resources from a pack read through windows on one shared stream, so that
 * stream has to outlive them. The folder path and the set of scanned folders are working state of
 * a scan, and the recursion moves the path down and up the tree.
 */
#include "core/resources/resource_group.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/files/file_stream.h"
#include "core/files/file_system.h"
#include "core/files/folder_listing.h"
#include "core/files/path_parts.h"
#include "core/files/sub_stream.h"
#include "core/log.h"
#include "core/resources/data_resource.h"
#include "core/resources/pack_file.h"
#include "core/resources/resource.h"
#include "core/resources/resource_manager.h"
#include "core/strings.h"
#include "platform/native_path.h"

namespace {

bool IsAbsolute(const std::string& path) {
    return !path.empty() && (path[0] == '\\' || path[0] == '/');
}

// The folder as the OS sees it with links resolved, so a link back up the tree is recognised.
std::string CanonicalFolder(const std::string& folder) {
    // A folder that can't be resolved keeps its given spelling as its key, so it is still scanned
    // once under that spelling.
    std::error_code error;
    const auto canonical = std::filesystem::canonical(platform::ResolvePath(folder), error);
    return error ? folder : canonical.string();
}

// A pack entry's window, named after the entry as well as the pack, so that a reader's message
// about its bytes tells which resource of the pack is at fault.
class cPackEntryStream : public cSubStream {
public:
    cPackEntryStream(cStream* pack, const PackEntry& entry, const PackIndex& index)
        : cSubStream(pack, int(entry.offset), int(entry.size)),
          m_entry(index.types[entry.type] + " \"" + index.names[entry.name] + "\"") {}

    std::string GetName() const override { return cSubStream::GetName() + ": " + m_entry; }

private:
    // Holds its own copy of the text, such as xml "menu", because the index it comes from is a
    // local of LoadPack and is gone before the resource is read.
    std::string m_entry;
};

}  // namespace

cResourceGroup::cResourceGroup(const std::string& name) {
    Load(name);
}

cResourceGroup::~cResourceGroup() {
    // Two passes, so that every Unregister runs while all resources of the group still exist. The
    // pack streams are members and close after this body, when nothing reads from them any more.
    for (cResource* resource : m_resources) resource->Unregister();
    for (cResource* resource : m_resources) delete resource;
}

void cResourceGroup::Load(const std::string& name) {
    const FolderListing listing(name);
    const std::string path = IsAbsolute(name) ? name : GetCurrentFolder() + "\\" + name;
    if (!listing.files.empty()) {
        LoadPack(path);
    } else if (!listing.folders.empty()) {
        m_folder = path;
        // Cleared for each Load, so a folder seen by an earlier Load is scanned again.
        m_scannedFolders.clear();
        LoadFolder("");
        m_folder.clear();
    }
}

void cResourceGroup::LoadPack(const std::string& path) {
    cStream* pack =
        m_packs.emplace_back(new cFileStream(path, kOpenExisting, kAccessRead, kShareRead)).get();
    PackIndex index;
    if (ReadPackIndex(*pack, index) != PackStatus::kOk) return;
    cResourceManager* manager = cResourceManager::Instance();
    // The type, name and method of an entry are positions in the index's tables: an entry with
    // type 2 takes index.types[2].
    for (const PackEntry& entry : index.entries) {
        ResourceSource source;
        source.SetStream(new cPackEntryStream(pack, entry, index));
        source.method = index.methods[entry.method];
        AddResource(
            manager->CreateResource(index.types[entry.type], index.names[entry.name], source));
    }
}

void cResourceGroup::LoadFolder(const std::string& sub) {
    const std::string parent = m_folder;
    if (!sub.empty()) m_folder += "\\" + sub;
    // The insert fails for a folder met before under any path, which ends a link loop. Subfolders
    // go before files, so a file here is registered after a deeper one of the same name and
    // replaces it in the registry.
    if (m_scannedFolders.insert(CanonicalFolder(m_folder)).second) {
        const FolderListing listing(m_folder + "\\*.*");
        for (const std::string& folder : listing.folders) LoadFolder(folder);
        for (const PathParts& file : listing.files) AddFile(file);
    } else {
        LOG_WARNING("folder %s is skipped: it was scanned already (a link loop?)",
                    platform::ToNativePath(m_folder).c_str());
    }
    m_folder = parent;
}

void cResourceGroup::AddFile(const PathParts& file) {
    cResourceManager* manager = cResourceManager::Instance();
    ResourceSource source;
    source.path = m_folder + "\\" + file.full;
    // Registry lookups compare exact text, so a file with base "Menu" is found only as "menu".
    // Names declared inside a list file keep their own spelling.
    const std::string name = ToLower(file.base);
    if (file.extension != "resource") {
        AddResource(manager->CreateResourceByExtension(file.extension, name, source));
        return;
    }
    std::vector<cResource*> declared;
    manager->LoadResourceFile(source.path, declared);
    // A list that declares nothing still gives one resource, holding the list file itself.
    if (declared.empty()) declared.push_back(new cDataResource(name, source));
    for (cResource* resource : declared) AddResource(resource);
}

void cResourceGroup::AddResource(cResource* resource) {
    // The check matters for ownership: a resource stored twice would be deleted twice by the
    // destructor.
    if (std::find(m_resources.begin(), m_resources.end(), resource) == m_resources.end()) {
        m_resources.push_back(resource);
    }
    resource->Register();
}

void cResourceGroup::WritePack(cStream& out, int mode) {
    ::WritePack(m_resources, out, mode);
}
