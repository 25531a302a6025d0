// Runs the built data builder over demo/ and reads what it wrote: the group folders and the
// packs must hold the same resources, and the texts must read as the game reads them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/resources/data_resource.h"
#include "core/resources/resource_group.h"
#include "core/resources/resource_handle.h"
#include "core/text/text_manager.h"
#include "core/text/text_resource.h"
#include "core/resources/xml_resource.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string BuildDir() { return GAME_BUILD_DIR; }
std::string SourceDir() { return GAME_SOURCE_DIR; }

std::string BytesOf(cResource* resource) {
    cMemoryStream bytes;
    resource->GetSource().ReadAll(bytes);
    return std::string(bytes.GetData() ? bytes.GetData() : "", size_t(bytes.GetSize()));
}

class DataBuilderTest : public testing::Test {
protected:
    void SetUp() override {
        const std::string builder = BuildDir() + "/tools/data_builder";
        const std::string demo = SourceDir() + "/demo";
        ASSERT_TRUE(fs::exists(builder)) << builder;
        const std::string command = "'" + builder + "' '" + demo + "' '" + Folder("game") +
                                    "' --pack '" + Folder("packed") + "' > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        RegisterTextResourceType();
    }

    std::string Folder(const std::string& name) const { return (m_dir.path() / name).string(); }

    testing_support::TempDir m_dir;
};

TEST_F(DataBuilderTest, WritesGroupFoldersAndStartupFile) {
    EXPECT_EQ(m_dir.Read("game/startup.txt"), "location1");
    EXPECT_EQ(m_dir.Read("packed/startup.txt"), "location1");
    EXPECT_FALSE(fs::exists(Folder("game/recipes")));
    cResourceGroup data(Folder("game/data"));
    cResourceGroup localization(Folder("game/localization"));
    ResourceHandle<cXmlResource> config("game_config");
    ASSERT_TRUE(config);
    cXmlNode* text = config->GetDocument().GetRoot().FindChild("texts\\text");
    ASSERT_NE(text, nullptr);
    ResourceHandle<cXmlResource> strings(GetAttribute(*text, "name", ""));
    ASSERT_TRUE(strings);
    cTextManager::Instance()->LoadTexts(strings);
    EXPECT_EQ(cTextManager::Instance()->GetText("game_title"), u"Lantern Hill");
    EXPECT_EQ(cTextManager::Instance()->GetText("default\\default\\name_conflict_text"),
              u"A player of that name exists already.\nPlease choose another name.");
}

TEST_F(DataBuilderTest, PacksHoldWhatTheFoldersHold) {
    for (const std::string group : {"data", "localization"}) {
        const cResourceGroup folder(Folder("game/" + group));
        const cResourceGroup pack(Folder("packed/" + group));
        ASSERT_FALSE(folder.GetResources().empty()) << group;
        ASSERT_EQ(pack.GetResources().size(), folder.GetResources().size()) << group;
        for (size_t i = 0; i < folder.GetResources().size(); ++i) {
            cResource* a = folder.GetResources()[i];
            cResource* b = pack.GetResources()[i];
            EXPECT_EQ(b->GetName(), a->GetName());
            EXPECT_STREQ(b->GetTypeName(), a->GetTypeName());
            if (auto* texts = dynamic_cast<cTextResource*>(b)) {
                texts->Load();
                EXPECT_EQ(texts->GetTable(), dynamic_cast<cTextResource*>(a)->GetTable());
            } else {
                EXPECT_EQ(BytesOf(b), BytesOf(a)) << a->GetName();
            }
        }
    }
}

}  // namespace
