/*
 * Exercises the resource manager through resources that count their loads and unloads. A resource
 * is registered under a name, a handle or GetXml finds it there and adds a reference, the first
 * reference loads it and dropping the last unloads it. The manager is one shared instance, so each
 * test has to take its registrations out again before the resources are deleted. Lookups, creation
 * by type or extension, resource lists, groups and packs are checked on the same instance.
 */
#include "core/resources/resource_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "core/resources/archiver.h"
#include "core/resources/data_resource.h"
#include "core/resources/resource_group.h"
#include "core/resources/resource_handle.h"
#include "core/resources/xml_resource.h"
#include "resource_fixtures.h"
#include "support/temp_dir.h"

namespace {

using resource_test::cCountedResource;
using resource_test::LogCatcher;

class ResourceManagerTest : public testing::Test {
protected:
    void SetUp() override { resource_test::RegisterCountedType(); }

    // A registered "counted" resource with the file `bytes` as its source, owned by the test.
    cCountedResource* Add(const std::string& name, const std::string& bytes = "abc") {
        ResourceSource source;
        source.path = m_dir.Write(name + ".cnt", bytes).string();
        auto* resource = new cCountedResource(name, source);
        resource->Register();
        // The test keeps ownership; registering only makes the resource findable by name.
        m_owned.emplace_back(resource);
        return resource;
    }

    void TearDown() override {
        // Runs before m_owned is destroyed, so the manager holds no entry for a resource that is
        // about to be deleted. Handles local to a test are gone by now.
        for (auto& resource : m_owned) resource->Unregister();
    }

    testing_support::TempDir m_dir;
    std::vector<std::unique_ptr<cCountedResource>> m_owned;
};

TEST_F(ResourceManagerTest, LoadsOnFirstReferenceAndUnloadsOnLast) {
    cCountedResource* sound = Add("bell");
    {
        ResourceHandle<cCountedResource> first("bell");
        ResourceHandle<cCountedResource> second("bell");
        ASSERT_EQ(first.get(), sound);
        EXPECT_EQ(sound->GetRefCount(), 2);
        EXPECT_EQ(resource_test::Bytes(sound->bytes), "abc");
    }
    // Two handles caused one load, and leaving the block took the count from 2 to 0 with one
    // unload.
    EXPECT_EQ(sound->loads, 1);
    EXPECT_EQ(sound->unloads, 1);
    EXPECT_EQ(sound->GetRefCount(), 0);
    ResourceHandle<cCountedResource> third("bell");
    // An unloaded resource stays registered, so a new first reference loads it again.
    EXPECT_EQ(sound->loads, 2);
}

TEST_F(ResourceManagerTest, HandleCopiesAndReloadsKeepCountsBalanced) {
    cCountedResource* a = Add("a");
    cCountedResource* b = Add("b");
    ResourceHandle<cCountedResource> handle("a");
    {
        ResourceHandle<cCountedResource> copy(handle);
        EXPECT_EQ(a->GetRefCount(), 2);
        // Assigning a handle to itself must leave the count at 2, neither losing nor gaining a
        // reference.
        copy = copy;
        EXPECT_EQ(a->GetRefCount(), 2);
    }
    handle.Load("b");
    // Loading another name gives up the old reference, which was the last one on "a", so it
    // unloads.
    EXPECT_EQ(a->GetRefCount(), 0);
    EXPECT_EQ(a->unloads, 1);
    EXPECT_EQ(handle.get(), b);
    // A failed lookup also releases what the handle held: it ends up empty and "b" drops to 0.
    handle.Load("no_such_thing");
    EXPECT_FALSE(handle);
    EXPECT_EQ(b->GetRefCount(), 0);
}

TEST_F(ResourceManagerTest, ReportsUnknownNamesButNotEmptyOnes) {
    LogCatcher log;
    // An empty name means no resource is wanted, so it gives null without a message; an unknown
    // name gives null and is logged.
    EXPECT_EQ(cResourceManager::Instance()->GetXml(""), nullptr);
    EXPECT_TRUE(LogCatcher::Lines().empty());
    EXPECT_EQ(cResourceManager::Instance()->GetXml("missing_doc"), nullptr);
    EXPECT_TRUE(log.Contains("xml[missing_doc] not found"));
}

TEST_F(ResourceManagerTest, ReleaseWithoutReferenceChangesNothing) {
    cCountedResource* r = Add("idle");
    // With the count already at 0, a release must not go negative or trigger an unload. The
    // manager answers -1 for a null resource, which keeps it apart from a real count of 0.
    EXPECT_EQ(r->Release(), 0);
    EXPECT_EQ(r->unloads, 0);
    EXPECT_EQ(cResourceManager::Instance()->ReleaseResource(nullptr), -1);
}

TEST_F(ResourceManagerTest, UnknownTypesAndExtensionsGiveDataResources) {
    cResourceManager* manager = cResourceManager::Instance();
    // An empty source is enough here because nothing gets loaded. The caller owns what the create
    // calls return.
    std::unique_ptr<cResource> byType(manager->CreateResource("nope", "x", {}));
    std::unique_ptr<cResource> byExtension(manager->CreateResourceByExtension("zzz", "y", {}));
    std::unique_ptr<cResource> xml(manager->CreateResourceByExtension("xml", "z", {}));
    EXPECT_STREQ(byType->GetTypeName(), "data");
    EXPECT_STREQ(byExtension->GetTypeName(), "data");
    EXPECT_STREQ(xml->GetTypeName(), "xml");
}

TEST_F(ResourceManagerTest, UnregisteringLeavesANewerResourceOfTheSameName) {
    cCountedResource* older = Add("twin");
    cCountedResource* newer = Add("twin");
    // The name belongs to the newer resource by now, so the older one may not remove that entry.
    // TearDown unregisters the older one a second time, which has to be harmless too.
    older->Unregister();
    ResourceHandle<cCountedResource> handle("twin");
    EXPECT_EQ(handle.get(), newer);
}

TEST_F(ResourceManagerTest, TwoThreadsLoadOnceAndNeverUnloadUnderAHolder) {
    cCountedResource* r = Add("shared");
    // The delay inside Load makes it likely that the second thread asks while the first is still
    // loading.
    r->slowLoad = true;
    // Declared outside the threads so that both references survive the joins and keep the resource
    // loaded for the second half.
    ResourceHandle<cCountedResource> a, b;
    std::thread first([&] { a.Load("shared"); });
    std::thread second([&] { b.Load("shared"); });
    first.join();
    second.join();
    EXPECT_EQ(r->loads, 1);
    EXPECT_EQ(r->GetRefCount(), 2);

    // One thread takes and drops references while another holds one throughout.
    r->slowLoad = false;
    std::thread churn([] {
        for (int i = 0; i < 2000; ++i) ResourceHandle<cCountedResource> h("shared");
    });
    // Both loops take and drop references while a and b hold two, so the count moves between 2 and
    // 4 and may never reach 0. An unload or a final count other than 2 would mean an update was
    // lost.
    for (int i = 0; i < 2000; ++i) ResourceHandle<cCountedResource> h("shared");
    churn.join();
    EXPECT_EQ(r->loads, 1);
    EXPECT_EQ(r->unloads, 0);
    EXPECT_EQ(r->GetRefCount(), 2);
}

TEST_F(ResourceManagerTest, ResourceListDeclaresResourcesByElement) {
    LogCatcher log;
    const auto path = m_dir.Write("list.resource",
                                  "<resources>"
                                  "<resource name=\"Odd\" type=\"no_such_type\"/>"
                                  "<resource type=\"counted\"/>"
                                  "<other name=\"ignored\" type=\"counted\"/>"
                                  "<resource name=\"c\" type=\"counted\"/>"
                                  "</resources>");
    std::vector<cResource*> out;
    cResourceManager::Instance()->LoadResourceFile(path.string(), out);
    // Two of the four elements count: "Odd" falls back to a data resource for its unknown type and
    // keeps its capital, the nameless one is skipped with a message, and the "other" element is
    // ignored.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->GetName(), "Odd");
    EXPECT_STREQ(out[0]->GetTypeName(), "data");
    EXPECT_STREQ(out[1]->GetTypeName(), "counted");
    EXPECT_TRUE(log.Contains("without a name"));
    // The resources made from a list are handed to the caller, who has to delete them.
    for (cResource* r : out) delete r;
}

TEST_F(ResourceManagerTest, MissingResourceListDeclaresNothing) {
    LogCatcher log;
    std::vector<cResource*> out;
    cResourceManager::Instance()->LoadResourceFile((m_dir.path() / "gone.resource").string(), out);
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(LogCatcher::Lines().empty());
}

TEST_F(ResourceManagerTest, XmlAndDataResourcesReadTheirFiles) {
    ResourceSource xmlSource, dataSource;
    xmlSource.path = m_dir.Write("doc.xml", "<top><item name=\"one\"/></top>").string();
    // The length is given because the first byte is zero and would otherwise end the string at
    // once.
    dataSource.path = m_dir.Write("blob.bin", std::string("\0\1\2", 3)).string();
    cXmlResource xml("doc", xmlSource);
    cDataResource data("blob", dataSource);
    xml.Register();
    // GetXml also takes a reference, which loads the document read below and is paid back by the
    // Release further down.
    EXPECT_EQ(cResourceManager::Instance()->GetXml("doc"), &xml);
    ASSERT_NE(xml.GetDocument().GetRoot().FindChild("item"), nullptr);
    // A direct reference loads the data without any registration, and releasing it empties the
    // stream again.
    data.AddRef();
    EXPECT_EQ(resource_test::Bytes(data.GetData()), std::string("\0\1\2", 3));
    data.Release();
    EXPECT_EQ(data.GetData().GetSize(), 0);
    xml.Release();
    // The resource lives on the stack, so its entry has to go before the test returns.
    xml.Unregister();
    cDataResource empty("none", {});
    EXPECT_FALSE(empty.Load());
}

TEST_F(ResourceManagerTest, GroupsLoadOnceAndSaveByName) {
    cResourceManager* manager = cResourceManager::Instance();
    const std::string group = (m_dir.path() / "grp").string();
    m_dir.Write("grp/one.cnt", "1");
    manager->LoadGroup(group);
    m_dir.Write("grp/two.cnt", "2");
    // The folder now has two files, but a group that is already loaded is not scanned again, so
    // its size stays 1.
    manager->LoadGroup(group);
    ASSERT_NE(manager->FindGroup(group), nullptr);
    EXPECT_EQ(manager->FindGroup(group)->GetResources().size(), 1u);
    cMemoryStream pack, untouched;
    manager->SavePack(group, pack, cArchiver::kDefaultMethod);
    EXPECT_EQ(std::string(pack.GetData(), 4), "RDFZ");
    // An unknown group writes nothing, not even the four-byte mark that starts a pack.
    manager->SavePack("no_such_group", untouched, cArchiver::kDefaultMethod);
    EXPECT_EQ(untouched.GetSize(), 0);
}

// The handle is emptied before the manager is deleted, so no reference is left to release
// afterwards. Instance() is then called again and has to give a usable manager that no longer
// knows "doc". The child exits with 0 only if the lookup is null and was logged.
TEST_F(ResourceManagerTest, DestroyedManagerLeavesNothingRegistered) {
    // In a child process: the manager goes for good there, with every type registered in it.
    EXPECT_EXIT(
        {
            m_dir.Write("gone/doc.xml", "<top/>");
            cResourceManager::Instance()->LoadGroup((m_dir.path() / "gone").string());
            ResourceHandle<cXmlResource> held("doc");
            held = ResourceHandle<cXmlResource>();
            delete cResourceManager::Instance();
            LogCatcher log;
            const bool empty = !cResourceManager::Instance()->GetXml("doc");
            std::exit(empty && log.Contains("xml[doc] not found") ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
