// A named set of resources loaded from a folder tree or from a pack file of the same name. The
// group owns its resources (and the open pack file they read from) until it is deleted.
// Loaded on the main thread during start-up.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

class cResource;
class cStream;
struct PathParts;

class cResourceGroup {
public:
    // Loads the group at once; a name that is neither a file nor a folder gives an empty group.
    explicit cResourceGroup(const std::string& name);
    virtual ~cResourceGroup();
    cResourceGroup(const cResourceGroup&) = delete;
    cResourceGroup& operator=(const cResourceGroup&) = delete;

    void Load(const std::string& name);
    // Appends the resource unless the group holds it already; registers it either way.
    void AddResource(cResource* resource);
    void WritePack(cStream& out, int mode);

    const std::vector<cResource*>& GetResources() const { return m_resources; }

private:
    void LoadPack(const std::string& path);
    void LoadFolder(const std::string& sub);
    void AddFile(const PathParts& file);

    std::vector<cResource*> m_resources;
    // The folder being scanned, as a path the file layer opens.
    std::string m_folder;
    std::set<std::string> m_scannedFolders;
    // The open pack files the resources read from; a second Load keeps the first file open,
    // since the resources it made still read through it.
    std::vector<std::unique_ptr<cStream>> m_packs;
};
