// One cell of the inventory row on the game panel (scene type "inventory"): it holds one kind
// of item with its count, shows the item's model over its frame, receives copies of the model
// that fly in from where the item was taken, slides to another slot, and fades out when its
// item was combined away. It raises "click", "select" and "drop" with itself; the panel
// listens. Needs a text child "count". Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/math/color.h"
#include "graphics/math/matrix.h"
#include "graphics/model/model_controller.h"
#include "graphics/particles/particle_system.h"
#include "scene/scene_object.h"

class cModelVisual;

class cInventoryCell : public cSceneObject {
public:
    // What happens when the running slide ends.
    enum PendingAction {
        kNoAction = 0,
        kBecomePendingItem = 1,
        kEmpty = 2,
        kFadeOut = 3,
    };

    static constexpr float kSlideTime = 0.5f;
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kFlyTime = 1.1f;
    static constexpr float kFlyEffectTime = 1.6f;
    static constexpr float kMaxHoverScale = 1.12f;

    cInventoryCell(const std::string& name, cSceneObject* parent);
    ~cInventoryCell() override;

    void OnBuilt() override;
    bool ProcessInput() override;
    const char* GetTypeName() const override { return "inventory"; }
    void Draw() override;
    void Update(float dt) override;

    // The cell holds that kind of item, with a count of 0, or nothing with "".
    void SetItem(const std::string& name);
    // Changes the count; with fly and a positive delta a copy of the item flies in from
    // `from`, carrying `effect`. A count that falls to 0 raises "drop".
    void AddCount(const Matrix& from, bool fly, int delta, std::unique_ptr<cParticleSystem> effect);
    void UpdateCountText();
    // Forgets the item model and every copy still in flight.
    void Remove();
    // Slides to the world position target; ignored while an action waits for a slide's end.
    void MoveTo(const Vec3& target);
    void SetPending(PendingAction action, const std::string& item);

    const std::string& GetItemName() const { return m_itemName; }
    int GetCount() const { return m_count; }
    bool IsSliding() const { return m_slideTimer >= 0.0f; }
    bool IsFading() const { return m_fadeTimer > 0.0f; }
    bool HasFlyingCopies() const { return !m_flyIns.empty(); }
    bool HasArrived() const { return m_arrived; }
    bool IsHovered() const { return m_hovered; }
    // Where each copy in flight is now, for tests and the hint marker.
    std::vector<Vec3> GetFlyInPositions() const;
    std::vector<float> GetFlyInAlphas() const;

private:
    struct FlyInCopy {
        std::unique_ptr<cModelController> model;
        Matrix start;
        Matrix current;
        Color color;
        std::unique_ptr<cParticleSystem> effect;
        float progress = 0.0f;
        float timeLeft = 0.0f;
    };

    cSceneObject* CountText() const { return FindChild("count"); }
    void SetCountText(const std::string& text);
    void Empty();
    void UpdateFlyIn(FlyInCopy& copy, float dt);
    void Land();
    void UpdateSlide(float dt);
    void RunPendingAction();

    PendingAction m_pendingAction = kNoAction;
    std::string m_pendingItem;
    std::vector<FlyInCopy> m_flyIns;
    bool m_arrived = false;
    bool m_hovered = false;
    cModelVisual* m_visual;
    std::string m_itemName;
    int m_count = 0;
    float m_slideTimer = -1.0f;
    float m_fadeTimer = -1.0f;
    Vec3 m_slideTarget{};
    Vec3 m_slideOffset{};
    float m_hoverScale = 1.0f;
    std::unique_ptr<cModelController> m_itemModel;
};
