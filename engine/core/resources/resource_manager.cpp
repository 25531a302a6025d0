/*
 * Creates resources through two tables, extension to type name and type name to factory, and keeps
 * the groups that own them. Loading a group calls back into the create functions here, and a
 * resource list is read by dispatching its XML elements to a handler that appends to the caller's
 * vector. Lookups add a reference and ReleaseResource takes it back, unloading the data at zero
 * while the object stays registered with its group.
 */
#include "core/resources/resource_manager.h"

#include "core/files/file_stream.h"
#include "core/log.h"
#include "core/resources/data_resource.h"
#include "core/resources/resource_group.h"
#include "core/resources/xml_resource.h"
#include "core/xml/xml_document.h"
#include "platform/native_path.h"

cResourceManager::cResourceManager() {
    RegisterType("xml", CreateResourceOf<cXmlResource>);
    RegisterExtension("xml", "xml");
    m_handlers.SetHandler("resource", MakeDelegate(this, &cResourceManager::OnResourceElement));
}

cResourceManager::~cResourceManager() {
    // Deleting every resource at once: the tables are emptied in one go instead of entry by
    // entry, and releases that come later find nothing registered and are ignored.
    resource_registry_detail::SetShuttingDown(true);
    for (auto& [name, group] : m_groups) delete group;
    m_groups.clear();
    // Until this call the tables still point at the resources just deleted, so nothing may look
    // one up in between.
    resource_registry_detail::ClearAll();
    resource_registry_detail::SetShuttingDown(false);
    m_factories.clear();
    m_extensions.clear();
}

bool cResourceManager::RegisterType(const std::string& typeName, ResourceFactory factory) {
    // Registering a name again replaces its factory, which also holds for the types set in the
    // constructor.
    m_factories[typeName] = factory;
    return true;
}

bool cResourceManager::RegisterExtension(const std::string& extension,
                                         const std::string& typeName) {
    m_extensions[extension] = typeName;
    return true;
}

cResource* cResourceManager::CreateResource(const std::string& typeName, const std::string& name,
                                            const ResourceSource& source) {
    const auto found = m_factories.find(typeName);
    // A null factory counts as none. The caller owns the new object, normally by passing it to a
    // group's AddResource.
    if (found == m_factories.end() || !found->second) return new cDataResource(name, source);
    return found->second(name, source);
}

cResource* cResourceManager::CreateResourceByExtension(const std::string& extension,
                                                       const std::string& name,
                                                       const ResourceSource& source) {
    // Extension "xml" leads to type "xml" and from there to the cXmlResource factory. The match is
    // exact, letter case included.
    const auto found = m_extensions.find(extension);
    return CreateResource(found == m_extensions.end() ? "" : found->second, name, source);
}

void cResourceManager::LoadResourceFile(const std::string& path, std::vector<cResource*>& out) {
    cFileStream file(path, kOpenExisting, kAccessRead, kShareRead);
    cXmlDocument document;
    document.LoadFile(file);
    // The handler receives only the element, so the output vector and the path for its warnings
    // travel in members. They describe one list at a time, so calls must not be nested or run at
    // once.
    m_listOutput = &out;
    m_listPath = path;
    m_handlers.DispatchChildren(document);
    m_listOutput = nullptr;
    m_listPath.clear();
}

void cResourceManager::OnResourceElement(cXmlNode* element) {
    if (!m_listOutput) return;
    const std::string name = GetAttribute(*element, "name", "");
    if (name.empty()) {
        LOG_WARNING("resource list %s: a resource without a name is skipped",
                    platform::ToNativePath(m_listPath).c_str());
        return;
    }
    // A declared resource starts with an empty source; its element is handed to InitFromXml before
    // the resource reaches the group.
    cResource* resource = CreateResource(GetAttribute(*element, "type", ""), name, {});
    resource->InitFromXml(element);
    m_listOutput->push_back(resource);
}

void cResourceManager::LoadGroup(const std::string& name) {
    // The group loads inside its constructor, before the map gets the entry, so FindGroup returns
    // null for it meanwhile. A group that came out empty is kept too, and a later call does not
    // try again.
    if (m_groups.count(name) == 0) m_groups[name] = new cResourceGroup(name);
}

void cResourceManager::SavePack(const std::string& groupName, cStream& out, int mode) {
    if (cResourceGroup* group = FindGroup(groupName)) group->WritePack(out, mode);
}

cResourceGroup* cResourceManager::FindGroup(const std::string& name) const {
    const auto found = m_groups.find(name);
    return found == m_groups.end() ? nullptr : found->second;
}

int cResourceManager::ReleaseResource(cResource* resource) {
    // While the manager deletes its groups, resources may release handles on resources that
    // are already gone: those releases are ignored.
    if (!resource || resource_registry_detail::IsShuttingDown() ||
        cResourceRegistry<cResource>::Get().Empty()) {
        return -1;
    }
    std::lock_guard lock(m_lock);
    // A count already at 0 is returned as it is, so an extra release neither goes negative nor
    // unloads twice. From 2 the call returns 1 and keeps the data; from 1 it unloads and returns
    // 0. The lock is recursive, so an Unload may release other resources on the same thread.
    if (resource->m_refCount < 1) return resource->m_refCount;
    if (--resource->m_refCount == 0) resource->Unload();
    return resource->m_refCount;
}

void cResourceManager::ReportNotFound(const char* type, const std::string& name, const char* text) {
    LOG_INFO("%s[%s] %s", type, name.c_str(), text);
}

cXmlResource* cResourceManager::GetXml(const std::string& name) {
    return Find<cXmlResource>(name);
}
