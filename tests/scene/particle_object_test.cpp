/*
 * Builds a small particle effect in memory, hangs it on a particle object and steps that object by
 * hand. The first test drives the effect through the general animation calls of the object's
 * visual, and the second measures how far particles start from the object to tell which emission
 * source was used. Objects belong to the scene tree under the manager's root, and their world
 * matrices must be updated before any distance is measured.
 */
#include "scene/widgets/particle_object.h"

#include <gtest/gtest.h>

#include <cmath>

#include "format_fixtures.h"
#include "graphics/model_fixtures.h"
#include "graphics/particles/particle_resource.h"
#include "graphics/particles/particle_system.h"
#include "recording_objects.h"
#include "scene/widgets/geometry_object.h"

namespace {

// Twenty still particles per emission every 0.1 s, each living 1 s; preset "burst" of 2 s.
std::string Sparks() {
    ParticleDefinition d;
    d.emissionCount = 20;
    d.emissionPeriod = 0.1f;
    d.emissionLength = 2;
    d.life = 1;
    d.size = 4;
    d.rotationFactor = 1;
    d.presets = {{"burst", 2, false}};
    const std::vector<uint8_t> bytes = WriteParticleDefinition(d);
    return std::string(bytes.begin(), bytes.end());
}

class ParticleObjectTest : public testing::Test {
protected:
    ParticleObjectTest() : manager(SceneManagerWithTypes()) {
        resources.Add<cParticleResource>("sparks", Sparks());
    }
    // The body runs before the members are destroyed, so leftover objects go while their resources
    // and the scene manager still exist.
    ~ParticleObjectTest() override { manager->GetRoot()->GetChildren().DeleteChildren(); }

    cParticleObject* Make(cSceneObject* parent, const char* mode) {
        auto* object = new cParticleObject("sparks", parent);
        object->SetProperty("particles", "sparks");
        object->SetProperty("mode", mode);
        Matrix local;
        MakeTranslationMatrix(local, {300, 0, 0});
        object->GetTransform().SetLocal(local);
        // Spread reads the world matrix, which would not yet hold the offset of 300 without this.
        manager->GetRoot()->UpdateWorldTree();
        return object;
    }
    // The farthest any particle lies from the object's own position.
    static float Spread(cParticleObject* object) {
        // Gives 0 when there are no particles, so check that some exist before reading a small
        // result as "emitted at one point".
        const Vec3 at = object->GetTransform().GetWorld().Translation();
        float farthest = 0;
        for (const auto& particle : object->GetVisual()->GetParticleSystem()->GetParticles()) {
            farthest = std::max(farthest, (particle->GetPosition() - at).Length());
        }
        return farthest;
    }

    SingletonReset reset;
    ResourceSet resources;
    cSceneManager* manager;
};

TEST_F(ParticleObjectTest, TheEffectAnswersAsAnAnimationAndSkipsItsFirstUpdate) {
    cParticleObject* object = Make(manager->GetRoot(), "");
    EXPECT_EQ(object->GetLayer(), 100);
    cObjectVisual* visual = object->GetVisual();
    ASSERT_NE(visual->GetParticleSystem(), nullptr);
    visual->Play("burst");
    EXPECT_TRUE(visual->IsPlaying());
    EXPECT_FLOAT_EQ(visual->AnimLength(), 2.0f);
    // The name is ignored and the number is taken as a length in seconds. AnimTime is the time
    // left, so it starts at 5 and falls once updates count.
    visual->SetAnimSpeed("anything", 5.0f);
    EXPECT_FLOAT_EQ(visual->AnimLength(), 5.0f);
    EXPECT_FLOAT_EQ(visual->AnimTime(), 5.0f);
    object->Update(0.5f);
    EXPECT_FLOAT_EQ(visual->AnimTime(), 5.0f) << "the first update only skips";
    EXPECT_TRUE(visual->GetParticleSystem()->GetParticles().empty());
    object->Update(0.5f);
    EXPECT_LT(visual->AnimTime(), 5.0f);
    EXPECT_FALSE(visual->GetParticleSystem()->GetParticles().empty());
    EXPECT_FALSE(visual->IsPlaying("burst")) << "no named clips";
    visual->SetLoop("anything", true);
    EXPECT_TRUE(visual->IsLooping());

    LogCapture log;
    // An effect that is not found drops the old one but keeps the visual, so every call after this
    // must cope with having no particle system.
    object->SetProperty("particles", "no_such_effect");
    EXPECT_EQ(visual->GetParticleSystem(), nullptr);
    visual->Play("burst");
    EXPECT_FALSE(visual->IsPlaying());
    EXPECT_EQ(visual->AnimLength(), 0.0f);
    object->Update(0.1f);
    object->Draw();
}

TEST_F(ParticleObjectTest, ModeParentEmitsFromTheParentsModelAndAnythingElseFromItsPosition) {
    model_test::RegisteredModel quad("plate", model_test::Quad(200, 200));
    auto* plate = new cGeometryObject("plate", manager->GetRoot());
    plate->SetModel("plate");
    auto* plain = new cSceneObject("plain", manager->GetRoot());
    // The mode is compared with case, so "Parent" counts as anything else; "plain" has no model to
    // emit from and falls back to the object's position.
    const std::pair<cSceneObject*, const char*> cases[] = {
        {plate, "parent"}, {plate, "Parent"}, {plain, "parent"}};
    const bool spreads[] = {true, false, false};
    for (size_t i = 0; i < std::size(cases); ++i) {
        cParticleObject* object = Make(cases[i].first, cases[i].second);
        object->GetVisual()->Play("burst");
        // The first update only skips, which leaves 0.3 s for an effect that emits every 0.1 s.
        for (int frame = 0; frame < 4; ++frame) object->Update(0.1f);
        ASSERT_FALSE(object->GetVisual()->GetParticleSystem()->GetParticles().empty()) << i;
        EXPECT_EQ(Spread(object) > 1.0f, spreads[i]) << i;
        // Half the diagonal of a 200 x 200 plate is about 141.4. The bound also shows that the
        // points are taken around the object, not around the plate 300 away.
        EXPECT_LE(Spread(object), 142.0f) << "within the plate's box";
        delete object;
    }
    // Left to the fixture's destructor, the plate would be deleted only after `quad` had gone out
    // of scope.
    delete plate;  // before its model
}

}  // namespace
