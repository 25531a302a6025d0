// The render-target object on the OpenGL backend: while its page model animates, its subtree is
// seen only on the page, the right way up; before and after, the subtree draws as usual.
#include <gtest/gtest.h>

#include "core/config.h"
#include "format_fixtures.h"
#include "graphics/graphics.h"
#include "graphics/model_fixtures.h"
#include "graphics/support/hidden_window.h"
#include "platform/platform_factory.h"
#include "platform/support/gl_support.h"
#include "recording_objects.h"
#include "scene/widgets/camera_object.h"
#include "scene/widgets/geometry_object.h"
#include "scene/widgets/render_target_object.h"
#include "support/gl_graphics.h"

namespace {

using model_test::Quad;
using model_test::RegisteredModel;

// A 512 x 384 quad with a looping morph "turn" that leaves it as it is.
ModelData Page() {
    ModelData data = Quad(512, 384, "page_paper");
    const std::vector<Vec3> corners = {
        {-256, -192, 0}, {-256, 192, 0}, {256, 192, 0}, {256, -192, 0}};
    data.morphKeyTimes = {0, 1};
    data.morphChannels = {MorphChannel{kMorphPosition, {corners, corners}}};
    data.morphRanges["turn"] = AnimationRange{0, 1, 10.0f, true};
    return data;
}

// An untextured 100 x 100 quad: it draws white.
ModelData Card() {
    ModelData data = Quad(100, 100);
    data.materials[0].textureNames.clear();
    return data;
}

void Place(cSceneObject* object, float x, float y) {
    Matrix local;
    MakeTranslationMatrix(local, {x, y, 0});
    object->GetTransform().SetLocal(local);
}

class RenderTargetOnGl : public testing::Test {
protected:
    void SetUp() override {
        if (!window.IsOpen()) GTEST_SKIP() << "no OpenGL window here";
        graphics = testing_support::CreateGraphicsOnGl(window);
        ASSERT_NE(graphics, nullptr);
        manager = SceneManagerWithTypes();
        manager->SetCameraTarget(graphics);
    }
    void TearDown() override {
        if (manager) manager->GetRoot()->GetChildren().DeleteChildren();
    }

    // White or not, at pixels from the top left, after one frame.
    std::string Frame(const std::vector<std::pair<int, int>>& at) {
        manager->Update(0.1f);
        graphics->BeginFrame();
        manager->Draw();
        std::string seen;
        for (const auto& [x, y] : at) {
            std::vector<uint32_t> pixel;
            EXPECT_TRUE(
                platform::gl::ReadRenderTargetPixels(*graphics->GetDevice(), x, y, 1, 1, pixel));
            seen += !pixel.empty() && (pixel[0] & 0xFFFFFF) == 0xFFFFFF ? 'W' : '-';
        }
        graphics->GetDevice()->EndScene();
        graphics->GetDevice()->Present();
        return seen;
    }

    cHiddenWindow window{1024, 768};
    cGraphics* graphics = nullptr;
    cSceneManager* manager = nullptr;
    SingletonReset reset;
};

TEST_F(RenderTargetOnGl, CapturesItsSubtreeOntoItsPageWhileThePageAnimates) {
    RegisteredModel page("page", Page());
    RegisteredModel card("card", Card());
    auto* camera = new cCameraObject("camera", manager->GetRoot());
    camera->GetCamera().SetOrtho(0, 0, 1024, 768, 1, 2000);
    Matrix placement;
    MakeTranslationMatrix(placement, {0, 0, -1800});
    LookAt(placement, {0, 0, 0});
    camera->GetCamera().SetView(placement);
    auto* target = new cRenderTargetObject("rt", camera);
    target->SetModel("page");
    Place(target, 512, 384);
    // At the screen's (200, 150); the page shows the screen at half size around its centre,
    // so there the card appears at (356, 267).
    auto* cardObject = new cGeometryObject("card", target);
    cardObject->SetModel("card");
    Place(cardObject, 200 - 512, 618 - 384);
    manager->GetRoot()->UpdateWorldTree();
    // Card drawn directly, card on the page, where a flipped page would show it, page elsewhere.
    const std::vector<std::pair<int, int>> at = {{200, 150}, {356, 267}, {356, 501}, {600, 400}};

    EXPECT_EQ(Frame(at), "W---");
    target->GetVisual()->Play("turn");
    ASSERT_TRUE(target->IsCapturing());
    EXPECT_EQ(Frame(at), "-W--");
    target->GetVisual()->Stop();
    EXPECT_EQ(Frame(at), "W---");
    delete target;
}

}  // namespace
