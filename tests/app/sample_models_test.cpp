// The sample game's models as the data builder writes them: each reads back through the model
// resource and gets the animator its recipe describes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "core/resources/resource_group.h"
#include "game/support/sample_services.h"
#include "graphics/model/model_controller.h"
#include "graphics/model/morphing_animator.h"
#include "graphics/model/skeletal_animator.h"
#include "graphics/model/texture_animator.h"
#include "support/graphics_fixture.h"

namespace {

class SampleModelsTest : public testing::Test {
protected:
    void SetUp() override {
        // The build's own sample game folder (the demo_data target).
        const std::string data = (cSampleServices::Folder() / "data").string();
        ASSERT_TRUE(std::filesystem::is_directory(data)) << data;
        ASSERT_TRUE(m_graphics.Create(1024, 768));
        RegisterGraphicsResourceTypes();
        m_group = std::make_unique<cResourceGroup>(data);
    }
    void TearDown() override { m_group.reset(); }

    // Instances with their own vertices keep them in the device's buffers.
    testing_support::GraphicsFixture m_graphics;
    std::unique_ptr<cResourceGroup> m_group;
};

TEST_F(SampleModelsTest, QuadsAndCursorsAreStaticMeshesOfTheirSize) {
    for (const char* name : {"cup", "cell_64", "star_chart"}) {
        cModelController instance{ModelHolder(name)};
        ASSERT_NE(instance.GetModel(), nullptr) << name;
        EXPECT_EQ(instance.GetModel()->bounds.max, Vec3(32, 32, 0)) << name;
        EXPECT_EQ(instance.GetMaterials()[0].GetTextureName(0), name);  // a texture of its name
        EXPECT_EQ(instance.GetAnimator(), nullptr) << name;
    }
    for (const char* name : {"cur_arrow", "cur_dialog", "cur_lens", "cur_hours"}) {
        cModelController instance{ModelHolder(name)};
        ASSERT_NE(instance.GetModel(), nullptr) << name;
        EXPECT_EQ(instance.GetModel()->bounds.min, Vec3(-16, -16, 0)) << name;
        EXPECT_TRUE(instance.HitTest(Ray{{15, -15, -10}, {0, 0, 20}})) << name;
    }
    cModelController frame{ModelHolder("frame_200_24")};
    ASSERT_NE(frame.GetModel(), nullptr);
    EXPECT_EQ(frame.GetModel()->materials[0].textureNames, std::vector<std::string>{""});
}

TEST_F(SampleModelsTest, AnimatedModelsGetTheirAnimators) {
    cModelController sheet{ModelHolder("sparkle_ring")};
    auto* sprites = dynamic_cast<cTextureAnimator*>(sheet.GetAnimator());
    ASSERT_NE(sprites, nullptr);
    sprites->Play(0, AnimationParams{1, "play", 0, 0, false});
    sheet.Update(0.5f);  // frame 4 of 8: the second row of a 4 x 2 sheet
    EXPECT_EQ(sheet.GetMaterials()[0].offsetU, 0.0f);
    EXPECT_EQ(sheet.GetMaterials()[0].offsetV, 0.5f);

    for (const char* name : {"page_curl", "strike"}) {
        cModelController morph{ModelHolder(name)};
        EXPECT_NE(dynamic_cast<cMorphingAnimator*>(morph.GetAnimator()), nullptr) << name;
    }
    cModelController page{ModelHolder("page_curl")};
    page.GetAnimator()->Play(0, AnimationParams{1, "disappear", 0, 0, false});
    EXPECT_EQ(page.GetAnimator()->GetLength(), 0.6f);
    EXPECT_TRUE(page.HitTest(Ray{{500, 0, -10}, {0, 0, 20}}));
    page.Update(0.6f);  // folded onto the left edge
    EXPECT_FALSE(page.HitTest(Ray{{500, 0, -10}, {0, 0, 20}}));

    cModelController vane{ModelHolder("weathervane")};
    auto* skeleton = dynamic_cast<cSkeletalAnimator*>(vane.GetAnimator());
    ASSERT_NE(skeleton, nullptr);
    skeleton->Play(0, AnimationParams{1, "main", 0, 0, false});
    vane.Update(0.25f);  // swayed by 20 degrees
    const Matrix& left = skeleton->GetBoneMatrix("left");
    EXPECT_NEAR(left._12, std::sin(20.0f * 3.14159265f / 180), 1e-4);
}

}  // namespace
