/*
 * Builds resource groups from temporary folders and checks which resources come out, in which
 * order, and which one a name then resolves to. A group registers its resources as it scans, so a
 * later registration of a name replaces an earlier one, within a group and between groups. Handles
 * look names up in the shared manager, so a group has to be alive while its resources are used.
 */
#include "core/resources/resource_group.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/resources/resource_handle.h"
#include "resource_fixtures.h"
#include "support/temp_dir.h"

namespace {

using resource_test::cCountedResource;
using resource_test::LogCatcher;

class ResourceGroupTest : public testing::Test {
protected:
    void SetUp() override { resource_test::RegisterCountedType(); }

    std::string Folder(const std::string& relative = "") const {
        return (m_dir.path() / relative).string();
    }

    testing_support::TempDir m_dir;
};

std::string NamesAndTypes(const cResourceGroup& group) {
    std::string text;
    for (cResource* r : group.GetResources()) {
        text += r->GetName() + ":" + r->GetTypeName() + " ";
    }
    return text;
}

TEST_F(ResourceGroupTest, ScansSubFoldersBeforeFilesSoTopLevelFilesWin) {
    m_dir.Write("g/b_sub/pic.cnt", "deep");
    m_dir.Write("g/a_sub/pic.cnt", "deeper");
    m_dir.Write("g/pic.cnt", "top");
    m_dir.Write("g/Wall.CNT", "upper");
    m_dir.Write("g/notes.txt", "plain");
    cResourceGroup group(Folder("g"));
    // Both sub-folders come first, then the files in byte order, where "Wall.CNT" precedes
    // "notes.txt" because of its capital. Names and extensions are lowered, so it becomes
    // wall:counted. All three "pic" resources stay in the list, but the one registered last
    // answers the lookup.
    EXPECT_EQ(NamesAndTypes(group), "pic:counted pic:counted wall:counted notes:data pic:counted ");
    ResourceHandle<cCountedResource> pic("pic");
    ASSERT_TRUE(pic);
    EXPECT_EQ(resource_test::Bytes(pic->bytes), "top");
}

TEST_F(ResourceGroupTest, LaterGroupWinsAndDeletingItRestoresNothingStale) {
    m_dir.Write("one/same.cnt", "first");
    m_dir.Write("two/same.cnt", "second");
    auto one = std::make_unique<cResourceGroup>(Folder("one"));
    {
        cResourceGroup two(Folder("two"));
        ResourceHandle<cCountedResource> same("same");
        EXPECT_EQ(resource_test::Bytes(same->bytes), "second");
    }
    // The later group's entry went with it; the earlier one's was replaced, not restored.
    LogCatcher log;
    EXPECT_FALSE(ResourceHandle<cCountedResource>("same"));
    // Destroys the earlier group after its entry has already been replaced and removed.
    one.reset();
}

TEST_F(ResourceGroupTest, ResourceListsDeclareOrBecomeDataThemselves) {
    m_dir.Write("g/empty.resource", "<resources/>");
    m_dir.Write("g/decl.resource",
                "<resources><resource name=\"declared\" type=\"counted\"/></resources>");
    cResourceGroup group(Folder("g"));
    // A list with declarations is replaced by what it declares, while one that declares nothing
    // becomes a data resource under its own file name.
    EXPECT_EQ(NamesAndTypes(group), "declared:counted empty:data ");
}

TEST_F(ResourceGroupTest, NeitherFileNorFolderGivesAnEmptyGroup) {
    LogCatcher log;
    cResourceGroup group(Folder("nothing_here"));
    EXPECT_TRUE(group.GetResources().empty());
}

TEST_F(ResourceGroupTest, FolderLinkLoopIsScannedOnce) {
    m_dir.Write("g/sub/x.cnt", "x");
    // The target is relative to the link's own folder, g/sub, so "up" leads back to g.
    std::filesystem::create_directory_symlink("..", Folder("g/sub/up"));
    LogCatcher log;
    cResourceGroup group(Folder("g"));
    EXPECT_EQ(NamesAndTypes(group), "x:counted ");
    EXPECT_TRUE(log.Contains("scanned already"));
}

}  // namespace
