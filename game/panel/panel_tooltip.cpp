/*
 * Turns a text into a laid-out block once and then places that block at the cursor on every draw.
 * Set fills m_layout, whose vertices live in m_vertices, and Draw asks PlaceFor where the plate
 * and the text go for the cursor's present position. The plate model is loaded by the first draw
 * that needs it and stretched to the size of the text.
 */
#include "game/panel/panel_tooltip.h"

#include <algorithm>
#include <utility>

#include "game/panel/panel_scene.h"
#include "graphics/graphics.h"
#include "graphics/model/model.h"
#include "graphics/model/model_controller.h"
#include "graphics/text/graphics_text.h"

using panel_scene::kScreenHeight;
using panel_scene::kScreenWidth;
using panel_scene::kWhite;

namespace {

// The plate's border round the text, and the room it keeps from the screen's edges and from
// the cursor.
constexpr float kPadding = 6.0f;
constexpr float kEdge = 2.0f;
constexpr float kGap = 2.0f;

}  // namespace

cPanelTooltip::cPanelTooltip(std::function<bool()> isDialogBusy)
    : m_isDialogBusy(std::move(isDialogBusy)) {}

// Defined here because the header only declares cModelController, and destroying m_plate needs the
// whole type.
cPanelTooltip::~cPanelTooltip() = default;

void cPanelTooltip::Set(const WString& text) {
    // m_text is what is shown, not what was asked for: a text dropped for a dialogue left it
    // empty, so the same text asked for after the dialogue passes this test and is laid out.
    if (text == m_text) return;
    m_text = m_isDialogBusy() ? WString() : text;
    m_layout = TextLayout();
    if (m_text.empty()) return;
    cGraphicsText* graphicsText = cGraphicsText::InstancePointer();
    if (!graphicsText) return;
    // Room for four vertices a character. m_layout points into this vector, so it must not be
    // resized while the layout is in use.
    m_vertices.assign(m_text.size() * 4, TextVertex());
    m_layout.vertices = m_vertices.data();
    const int area[4] = {0, 0, int(kScreenWidth), int(kScreenHeight)};
    graphicsText->Layout(kFont, area, m_layout, kWhite, m_text, 0);
}

BoundingBox cPanelTooltip::CursorClearance(const Vec3& cursor) {
    BoundingBox box;
    box.FromPoints({cursor.x - 16.0f, cursor.y - 32.0f, 0.0f},
                   {cursor.x + 32.0f, cursor.y + 16.0f, 0.0f});
    return box;
}

cPanelTooltip::Place cPanelTooltip::PlaceFor(const Vec3& cursor, const Vec3& textSize) {
    const float width = textSize.x + 2.0f * kPadding;
    const float height = textSize.y + 2.0f * kPadding;
    const BoundingBox clear = CursorClearance(cursor);
    float left = cursor.x;
    float bottom = clear.max.y + kGap;
    // y runs up. With a text 20 high the plate is 32: for a cursor at y 700 it spans 718 to 750
    // and stays above; at y 740 it would end at 790, past 766, so it goes below, from 674.
    if (bottom + height > kScreenHeight - kEdge) bottom = clear.min.y - kGap - height;
    // The outer max wins when a plate is wider than the screen: it then starts at the left edge
    // and runs off the right one.
    left = std::max(kEdge, std::min(left, kScreenWidth - kEdge - width));
    bottom = std::max(kEdge, std::min(bottom, kScreenHeight - kEdge - height));
    Place place;
    place.plate.FromPoints({left, bottom, 0.0f}, {left + width, bottom + height, 0.0f});
    place.text = {left + kPadding, bottom + kPadding, 0.0f};
    return place;
}

void cPanelTooltip::Draw() {
    cGraphics* graphics = cGraphics::InstancePointer();
    cGraphicsText* graphicsText = cGraphicsText::InstancePointer();
    if (m_text.empty() || !graphics || !graphicsText || m_layout.vertexCount <= 0) return;
    const BoundingBox& bounds = m_layout.bounds;
    const Place place = PlaceFor(panel_scene::CursorPosition(), bounds.Extent());
    // With depth off the order of drawing decides what covers what: plate over scene, then text
    // over plate.
    graphics->EnableDepth(false);
    DrawPlate(place.plate);
    Matrix world;
    // Taking off the layout's own minimum puts the corner of its bounds on place.text, wherever
    // its coordinates start.
    MakeTranslationMatrix(world, place.text - Vec3{bounds.min.x, bounds.min.y, 0.0f});
    graphics->SetWorldMatrix(world);
    graphicsText->DrawLayout(m_layout, kWhite);
    graphics->EnableDepth(true);
}

void cPanelTooltip::DrawPlate(const BoundingBox& plate) {
    if (!m_plate) m_plate = std::make_unique<cModelController>(ModelHolder("tooltip_plate"));
    if (!m_plate->GetModel()) return;
    const BoundingBox& unit = m_plate->GetModel()->bounds;
    const Vec3 unitSize = unit.Extent();
    // A flat model would make the scale below divide by zero.
    if (unitSize.x <= 0.0f || unitSize.y <= 0.0f) return;
    const Vec3 scale{plate.Extent().x / unitSize.x, plate.Extent().y / unitSize.y, 1.0f};
    const Vec3 centre = (plate.min + plate.max) * 0.5f;
    const Vec3 unitCentre = unit.Center();
    Matrix world;
    // The model's centre is scaled too, so it has to come off after scaling. A model from 0 to 2
    // on a plate from 100 to 200 gets scale 50 and offset 150 - 1 * 50 = 100, which puts its edges
    // at 100 and 200.
    MakeScaleTranslationMatrix(
        world, {centre.x - unitCentre.x * scale.x, centre.y - unitCentre.y * scale.y, 0.0f}, scale);
    cGraphics::InstancePointer()->SetWorldMatrix(world);
    m_plate->Render(kWhite);
}
