// The game panel's tooltip: white text on a dark plate near the cursor, kept on the screen and
// off the cursor's picture, so that it reads over any scene.
#include <algorithm>

#include "game/panel/game_panel.h"
#include "graphics/graphics.h"
#include "graphics/model/model.h"
#include "graphics/model/model_controller.h"
#include "graphics/text/graphics_text.h"

namespace {

constexpr float kScreenWidth = 1024.0f;
constexpr float kScreenHeight = 768.0f;
// The plate's border round the text, and the room it keeps from the screen's edges and from
// the cursor.
constexpr float kPadding = 6.0f;
constexpr float kEdge = 2.0f;
constexpr float kGap = 2.0f;
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

BoundingBox cGamePanel::CursorClearance(const Vec3& cursor) {
    BoundingBox box;
    box.FromPoints({cursor.x - 16.0f, cursor.y - 32.0f, 0.0f},
                   {cursor.x + 32.0f, cursor.y + 16.0f, 0.0f});
    return box;
}

cGamePanel::TooltipPlace cGamePanel::PlaceTooltip(const Vec3& cursor, const Vec3& textSize) {
    const float width = textSize.x + 2.0f * kPadding;
    const float height = textSize.y + 2.0f * kPadding;
    const BoundingBox clear = CursorClearance(cursor);
    float left = cursor.x;
    float bottom = clear.max.y + kGap;
    if (bottom + height > kScreenHeight - kEdge) bottom = clear.min.y - kGap - height;
    left = std::max(kEdge, std::min(left, kScreenWidth - kEdge - width));
    bottom = std::max(kEdge, std::min(bottom, kScreenHeight - kEdge - height));
    TooltipPlace place;
    place.plate.FromPoints({left, bottom, 0.0f}, {left + width, bottom + height, 0.0f});
    place.text = {left + kPadding, bottom + kPadding, 0.0f};
    return place;
}

void cGamePanel::DrawTooltip() {
    cGraphics* graphics = cGraphics::InstancePointer();
    cGraphicsText* graphicsText = cGraphicsText::InstancePointer();
    if (m_tooltip.empty() || !graphics || !graphicsText || m_tooltipLayout.vertexCount <= 0) {
        return;
    }
    const BoundingBox& bounds = m_tooltipLayout.bounds;
    const TooltipPlace place = PlaceTooltip(CursorPosition(), bounds.Extent());
    graphics->EnableDepth(false);
    DrawTooltipPlate(place.plate);
    Matrix world;
    MakeTranslationMatrix(world, place.text - Vec3{bounds.min.x, bounds.min.y, 0.0f});
    graphics->SetWorldMatrix(world);
    graphicsText->DrawLayout(m_tooltipLayout, kWhite);
    graphics->EnableDepth(true);
}

void cGamePanel::DrawTooltipPlate(const BoundingBox& plate) {
    if (!m_tooltipPlate) m_tooltipPlate = std::make_unique<cModelController>(ModelHolder("tooltip_plate"));
    if (!m_tooltipPlate->GetModel()) return;
    const BoundingBox& unit = m_tooltipPlate->GetModel()->bounds;
    const Vec3 unitSize = unit.Extent();
    if (unitSize.x <= 0.0f || unitSize.y <= 0.0f) return;
    const Vec3 scale{plate.Extent().x / unitSize.x, plate.Extent().y / unitSize.y, 1.0f};
    const Vec3 centre = (plate.min + plate.max) * 0.5f;
    const Vec3 unitCentre = unit.Center();
    Matrix world;
    MakeScaleTranslationMatrix(
        world, {centre.x - unitCentre.x * scale.x, centre.y - unitCentre.y * scale.y, 0.0f}, scale);
    cGraphics::InstancePointer()->SetWorldMatrix(world);
    m_tooltipPlate->Render(kWhite);
}
