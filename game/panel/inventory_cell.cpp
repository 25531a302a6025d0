/*
 * The count and what the player sees of it are kept apart: AddCount changes the number at once,
 * while the model and the text appear when a copy lands, or at once when nothing flies. Update
 * runs three clocks, for the fade, the copies in flight and the slide, and the end of a slide runs
 * the pending action. SetItem has to come before AddCount, since it resets the count and loads the
 * model that the copies are cloned from. Draw puts models at fixed depths, whatever the cell's own
 * z.
 */
#include "game/panel/inventory_cell.h"

#include <algorithm>
#include <cstdlib>

#include "core/input/input_manager.h"
#include "game/panel/panel_scene.h"
#include "graphics/graphics.h"
#include "graphics/model/model.h"
#include "scene/visuals/model_visual.h"

namespace {

constexpr int kCellLayer = 20;
constexpr float kCountLift = 1.0f;
// Compared with the time left, which runs down from kFlyTime: 1.1 to 0.8 s is the fade-in, 0.8 to
// 0.4 the fast part of the path and the last 0.4 the slow part.
constexpr float kFadeInEnd = 0.8f;
constexpr float kFastPhaseEnd = 0.4f;
constexpr float kFastShare = 0.7f;
constexpr float kSlowShare = 0.3f;
constexpr float kPhaseTime = 0.4f;
constexpr float kFlyInZ = -1100.0f;
constexpr float kItemZ = -1080.0f;
constexpr float kEffectZ = -1200.0f;
constexpr float kCellZ = -40.0f;
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

std::unique_ptr<cModelController> MakeModel(const std::string& name) {
    auto model = std::make_unique<cModelController>(ModelHolder(name));
    // An unknown model was logged by the resource manager; the cell then shows no model.
    if (!model->GetModel()) return nullptr;
    return model;
}

}  // namespace

cInventoryCell::cInventoryCell(const std::string& name, cSceneObject* parent)
    : cSceneObject(name, parent) {
    auto visual = std::make_unique<cModelVisual>(this);
    m_visual = visual.get();
    SetVisual(std::move(visual));
}

cInventoryCell::~cInventoryCell() = default;

void cInventoryCell::OnBuilt() {
    SetLayer(kCellLayer);
}

void cInventoryCell::SetCountText(const std::string& text) {
    if (cSceneObject* count = CountText()) count->SetProperty("text", text);
}

// Undoes the alpha of 0 that a fade leaves behind. With m_arrived false the new model stays
// undrawn until AddCount or Land sets it. Copies in flight and a running slide are not touched.
void cInventoryCell::SetItem(const std::string& name) {
    SetColor(kWhite);
    m_itemName = name;
    m_fadeTimer = -1.0f;
    m_count = 0;
    m_pendingAction = kNoAction;
    m_arrived = false;
    if (cSceneObject* count = CountText()) count->SetVisible(false);
    if (name.empty()) {
        m_itemModel.reset();
        return;
    }
    Matrix local = GetTransform().GetLocal();
    Vec3 at = local.Translation();
    at.z = kCellZ;
    local.SetRow(3, at);
    GetTransform().SetLocal(local);
    UpdateWorldTree();
    m_itemModel = MakeModel(name);
}

// A flying copy changes m_count at once but leaves a number above 1 to Land: going from 2 to 3,
// the text still reads 2 until the copy is home.
void cInventoryCell::AddCount(const Matrix& from, bool fly, int delta,
                              std::unique_ptr<cParticleSystem> effect) {
    const int before = m_count;
    m_count += delta;
    const bool flying = delta > 0 && fly;
    if (flying) {
        FlyInCopy copy;
        // The copy owns its controller, so Empty can drop the cell's model during the flight.
        if (m_itemModel) copy.model = std::make_unique<cModelController>(*m_itemModel);
        copy.start = from;
        copy.current = from;
        copy.color = {0.0f, 1.0f, 1.0f, 1.0f};
        copy.timeLeft = kFlyTime;
        if (effect) {
            // Update keeps a copy until its effect has stopped, so a looping effect would hold it
            // back from landing for ever.
            effect->StopLooping();
            effect->SetDurationAndTimeLeft(kFlyEffectTime);
            copy.effect = std::move(effect);
        }
        m_flyIns.push_back(std::move(copy));
    } else {
        effect.reset();
        if (cSceneObject* count = CountText()) count->SetVisible(true);
        m_arrived = true;
    }
    if (before > 0 && m_count <= 0) {
        Empty();
        return;
    }
    if (m_count <= 1) {
        SetCountText("");
    } else if (!flying) {
        SetCountText(std::to_string(m_count));
    }
}

// m_itemName stays as it was. The event comes last, so a listener reading the cell finds a count
// of 0 and no model.
void cInventoryCell::Empty() {
    m_count = 0;
    m_itemModel.reset();
    // The freed cell stays in its slot until it is used again: a count left on it would
    // still stand for items that are gone.
    SetCountText("");
    if (cSceneObject* count = CountText()) count->SetVisible(false);
    RaiseEvent("drop");
}

void cInventoryCell::UpdateCountText() {
    if (m_count <= 0) return;
    SetCountText(m_count == 1 ? std::string() : std::to_string(m_count));
}

// Unlike Empty it keeps the count and raises nothing, and the dropped copies do not go through
// Land.
void cInventoryCell::Remove() {
    m_itemModel.reset();
    m_flyIns.clear();
}

void cInventoryCell::MoveTo(const Vec3& target) {
    if (m_pendingAction != kNoAction) return;
    m_slideTimer = kSlideTime;
    m_slideTarget = target;
    m_slideOffset = target - GetTransform().GetWorld().Translation();
}

void cInventoryCell::SetPending(PendingAction action, const std::string& item) {
    m_pendingAction = action;
    m_pendingItem = item;
}

bool cInventoryCell::ProcessInput() {
    if (m_count <= 0) return false;
    Ray ray;
    m_hovered = GetLocalPickRay(ray) && HitTestVisual(ray);
    if (!m_hovered) return false;
    RaiseEvent("select");
    if (cInputManager::Instance()->IsMousePressed(0)) RaiseEvent("click");
    return false;
}

void cInventoryCell::Update(float dt) {
    cSceneObject::Update(dt);
    if (m_fadeTimer > 0.0f) {
        m_fadeTimer -= dt;
        SetColor({std::clamp(m_fadeTimer / kFadeTime, 0.0f, 1.0f), 1.0f, 1.0f, 1.0f});
    }
    // Changes by one per second, so the full 1.12 takes 0.12 s of hovering and as long to go back.
    m_hoverScale = std::clamp(m_hoverScale + (m_hovered ? dt : -dt), 1.0f, kMaxHoverScale);
    for (FlyInCopy& copy : m_flyIns) UpdateFlyIn(copy, dt);
    const size_t before = m_flyIns.size();
    std::erase_if(m_flyIns, [](const FlyInCopy& copy) {
        return copy.timeLeft < 0.0f && (!copy.effect || !copy.effect->IsPlaying());
    });
    for (size_t i = m_flyIns.size(); i < before; ++i) Land();
    UpdateSlide(dt);
}

void cInventoryCell::UpdateFlyIn(FlyInCopy& copy, float dt) {
    const float t = copy.timeLeft;
    copy.timeLeft -= dt;
    if (t >= kFadeInEnd) {
        // With 0.95 s left the alpha is 1 - 0.15 / 0.3 = 0.5. The branch is picked by the time
        // before this step, so the step that crosses 0.8 clamps to exactly 1.
        copy.color.a = 1.0f - std::clamp((copy.timeLeft - kFadeInEnd) / kFadeTime, 0.0f, 1.0f);
    } else {
        const float share = t >= kFastPhaseEnd ? kFastShare : kSlowShare;
        // 0.7 of the way in the first 0.4 s and 0.3 in the next 0.4 s add up to 1. The cell's
        // place is read at each step, so the copy also reaches a cell that is sliding.
        copy.progress = std::clamp(copy.progress + dt * share / kPhaseTime, 0.0f, 1.0f);
        const Vec3 start = copy.start.Translation();
        const Vec3 cell = GetTransform().GetWorld().Translation();
        copy.current.SetRow(3, start + (cell - start) * copy.progress);
    }
    if (copy.effect) {
        const Vec3 at = copy.current.Translation();
        Matrix world;
        MakeTranslationMatrix(world, {at.x, at.y, kEffectZ});
        copy.effect->SetWorldMatrix(world);
        copy.effect->Update(dt);
    }
}

void cInventoryCell::Land() {
    m_arrived = true;
    cSceneObject* count = CountText();
    if (!count) return;
    // The count stays in its cell's layer, just in front of the cell, as a count given at once
    // does: a layer below the panel's would put it under the panel's own pictures (the bar
    // behind the row), where it could not be read.
    count->SetLayer(GetLayer());
    if (m_count > 1) count->SetProperty("text", std::to_string(m_count));
    count->SetVisible(true);
    Vec3 at = count->GetTransform().GetWorld().Translation();
    at.z = GetTransform().GetWorld().Translation().z - kCountLift;
    panel_scene::SetWorldTranslation(*count, at);
}

void cInventoryCell::UpdateSlide(float dt) {
    if (m_slideTimer < 0.0f) return;
    const Vec3 at = GetTransform().GetWorld().Translation();
    // The factor 2 is 1 / kSlideTime: over 0.5 s the steps add up to the whole offset. With an
    // offset of 100 and a dt of 0.1 a step is 20.
    panel_scene::SetWorldTranslation(*this, at + m_slideOffset * (2.0f * dt));
    m_slideTimer -= dt;
    if (m_slideTimer >= 0.0f) return;
    // The steps can overshoot, so the cell is put exactly on the target. The timer is cleared
    // first because RunPendingAction may start it again.
    m_slideTimer = -1.0f;
    panel_scene::SetWorldTranslation(*this, m_slideTarget);
    RunPendingAction();
}

void cInventoryCell::RunPendingAction() {
    const PendingAction action = m_pendingAction;
    m_pendingAction = kNoAction;
    switch (action) {
        case kBecomePendingItem: {
            // "apple#3" gives the item apple with a count of 3; without a mark the whole string is
            // the name and the count is 1.
            const size_t mark = m_pendingItem.find('#');
            const std::string name = m_pendingItem.substr(0, mark);
            const int count =
                mark == std::string::npos ? 1 : std::atoi(m_pendingItem.c_str() + mark + 1);
            SetItem(name);
            AddCount(kIdentityMatrix, false, count, nullptr);
            break;
        }
        case kEmpty:
            Empty();
            break;
        case kFadeOut:
            m_fadeTimer = kFadeTime;
            // A slide with no offset serves as the fade's clock: the cell stands still for 0.3 s,
            // then kEmpty runs, and until then MoveTo is ignored.
            m_slideTimer = kFadeTime;
            m_slideOffset = {};
            m_slideTarget = GetTransform().GetWorld().Translation();
            m_pendingAction = kEmpty;
            break;
        case kNoAction:
            break;
    }
}

void cInventoryCell::Draw() {
    cGraphics* graphics = cGraphics::InstancePointer();
    if (!graphics) return;
    for (FlyInCopy& copy : m_flyIns) {
        Matrix world = copy.current;
        Vec3 at = world.Translation();
        at.z = kFlyInZ;
        world.SetRow(3, at);
        if (copy.effect) copy.effect->Render();
        if (!copy.model) continue;
        graphics->SetWorldMatrix(world);
        copy.model->Render(copy.color);
    }
    if (!m_itemModel || !m_arrived) return;
    // The scaled centre of the bounds is taken off so that the model grows about its middle: a
    // centre at x 10 becomes 11.2 at scale 1.12, and the drawn middle stays on the cell.
    const Vec3 centre = m_itemModel->GetModel()->bounds.Center() * m_hoverScale;
    const Vec3 cell = GetTransform().GetWorld().Translation();
    Matrix world;
    MakeScaleTranslationMatrix(world, Vec3{cell.x, cell.y, kItemZ} - centre,
                               {m_hoverScale, m_hoverScale, m_hoverScale});
    graphics->SetWorldMatrix(world);
    m_itemModel->Render(GetTransform().GetWorldColor());
}

std::vector<Vec3> cInventoryCell::GetFlyInPositions() const {
    std::vector<Vec3> out;
    for (const FlyInCopy& copy : m_flyIns) out.push_back(copy.current.Translation());
    return out;
}

std::vector<float> cInventoryCell::GetFlyInAlphas() const {
    std::vector<float> out;
    for (const FlyInCopy& copy : m_flyIns) out.push_back(copy.color.a);
    return out;
}
