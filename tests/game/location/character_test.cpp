/*
 * Checks that a character whose model is loaded and built draws with the very texture object its
 * resource holds, and that its weight is 1 when none is given.
 */
#include "game/location/character.h"

#include <gtest/gtest.h>

#include "core/resources/resource_handle.h"
#include "game/support/game_window_fixture.h"
#include "graphics/model/model_controller.h"
#include "graphics/texture_resource.h"
#include "scene/object_visual.h"

namespace {

using CharacterTest = GameWindowTest;

// Needs a visual whose first material has at least one texture, as front() on an empty list is
// undefined.
const cTexture* TextureOf(cCharacter& character) {
    cModelController* model = character.GetVisual()->GetModelController();
    return model->GetMaterials().front().GetTextures().front();
}

TEST_F(CharacterTest, ATextureTheDeviceHoldsStaysInPlace) {
    auto* bird = new cCharacter("bird_b", Root());
    bird->SetModel("bird_b");
    bird->OnBuilt();
    const ResourceHandle<cTextureResource> own("bird_b");
    ASSERT_TRUE(own);
    EXPECT_EQ(TextureOf(*bird), own->GetTexture());
    EXPECT_EQ(bird->GetWeight(), 1);
}

}  // namespace
