/*
 * Turns a string into glyph vertices, draws them and can fade them in. Changes of text, text id,
 * font and alignment lead to SetText, which rebuilds the vertices, the layout and the local box.
 * Update advances the reveal and has ColourVertices rewrite the colours, which Draw then asks the
 * text renderer to use. The layout points into the vertex vector, so the two must change together.
 */
#include "scene/visuals/text_visual.h"

#include <algorithm>
#include <cmath>

#include "core/text/text_manager.h"
#include "graphics/graphics.h"
#include "graphics/math/viewport.h"
#include "graphics/model/model_holder.h"
#include "graphics/text/graphics_text.h"
#include "scene/scene_object.h"

namespace {

// Each glyph takes four of them; six are kept per character.
constexpr size_t kVerticesPerCharacter = 6;

// The screen's viewport as the graphics device last set it up (a record builder threads may
// read, unlike the device's current state); the logical screen before there is one.
BoundingBox ScreenBox() {
    BoundingBox box;
    const cGraphics* graphics = cGraphics::InstancePointer();
    const Viewport viewport = graphics ? graphics->GetViewport() : Viewport{};
    if (viewport.width > 0 && viewport.height > 0) {
        box.FromPoints({float(viewport.x), float(viewport.y), viewport.minZ},
                       {float(viewport.x + viewport.width), float(viewport.y + viewport.height),
                        viewport.maxZ});
    } else {
        box.FromPoints({0.0f, 0.0f, 0.0f}, {1024.0f, 768.0f, 1.0f});
    }
    return box;
}

uint32_t Byte(float value) {
    return static_cast<uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f);
}

uint32_t PackTruncated(const Color& c) {
    return Byte(c.a) << 24 | Byte(c.r) << 16 | Byte(c.g) << 8 | Byte(c.b);
}

uint32_t WithAlpha(uint32_t argb, uint32_t alpha) {
    return (argb & 0x00FFFFFFu) | alpha << 24;
}

// A size in whole pixels; a huge or broken extent gives 0 rather than an undefined value.
int Pixels(float extent) {
    return extent > 0.0f && extent < 1.0e9f ? static_cast<int>(extent) : 0;
}

}  // namespace

cTextVisual::cTextVisual(cSceneObject* owner) : cStillVisual(owner), m_area(ScreenBox()) {
    PropertyMap& map = owner->GetProperties().GetMap();
    // The properties are bound to the members' addresses, so a change on the owner shows here
    // without a call. "anim_restart" stores nothing: setting it restarts the reveal, whatever its
    // value.
    map.BindBool("appear_text", &m_appearText);
    map.BindBool("anim_text", &m_animText);
    map.BindBoolWithDelegates("anim_restart", {}, MakeDelegate(this, &cTextVisual::RestartReveal));
}

void cTextVisual::BindTextProperties(PropertyMap& map, bool withText) {
    map.BindStringWithDelegates("alignment", {},
                                MakeDelegate(this, &cTextVisual::SetAlignmentProperty));
    map.BindStringWithDelegates("text_id", {}, MakeDelegate(this, &cTextVisual::SetTextIdProperty));
    map.BindIntWithDelegates("font_id", {}, MakeDelegate(this, &cTextVisual::SetFontIdProperty));
    if (withText) {
        map.BindWStringWithDelegates("text", {}, MakeDelegate(this, &cTextVisual::SetTextProperty));
    }
}

bool cTextVisual::IsPlaying() const {
    return m_appearText && m_animText && m_revealed < m_layout.vertexCount;
}

// The flags are built from nothing each time: "ct" gives centre and top, an empty string gives 0.
// They take effect only in a layout, hence the SetText at the end.
void cTextVisual::SetAlignment(const std::string& letters) {
    const char horizontal = letters.empty() ? '\0' : letters[0];
    const char vertical = letters.size() > 1 ? letters[1] : '\0';
    uint32_t flags = 0;
    if (horizontal == 'c') flags |= kTextAlignCentre;
    if (horizontal == 'r') flags |= kTextAlignRight;
    if (vertical == 'c') flags |= kTextAlignMiddle;
    if (vertical == 't') flags |= kTextAlignTop;
    m_alignment = flags;
    SetText(m_text);
}

void cTextVisual::SetTextId(const std::string& id) {
    SetText(cTextManager::Instance()->GetText(id));
}

void cTextVisual::SetFontId(int id) {
    m_fontId = id;
    if (!m_text.empty()) SetText(m_text);
}

void cTextVisual::SetText(const WString& text) {
    // The callers above may pass m_text itself; assigning it to itself is harmless.
    m_text = text;
    m_vertices.clear();
    // Reset before the early returns, so the layout never keeps pointing at vertices that are
    // gone.
    m_layout = TextLayout{};
    if (m_fontId < 0) return;
    m_vertices.assign(m_text.size() * kVerticesPerCharacter, TextVertex{});
    if (m_vertices.empty()) return;
    m_layout.vertices = m_vertices.data();
    m_layout.flags = m_alignment;
    m_localBox = m_area;
    const int rect[4] = {0, 0, AreaWidth(), AreaHeight()};
    cGraphicsText::Instance()->Layout(m_fontId, rect, m_layout, Color{1.0f, 1.0f, 1.0f, 1.0f},
                                      m_text, 0);
    // The local box starts as the area and grows to take in the text's extent centred on the
    // origin: a text 200 wide adds -100 to 100 in x.
    if (m_layout.font) {
        const Vec3 half = m_layout.bounds.Extent() * 0.5f;
        m_localBox.AddPoint(-half);
        m_localBox.AddPoint(half);
    }
    // With "anim_text" on, the count carries over, so a text that changes during its reveal goes
    // on from the same vertex.
    if (!m_animText) {
        m_revealed = 0;
        m_revealTimer = kRevealStep;
    }
    if (m_appearText) Update(0.0f);
}

void cTextVisual::SetModel(const std::string& name) {
    const ModelHolder holder(name);
    if (!holder.model) return;
    m_area = holder.model->bounds;
    // The layout's rectangle starts at 0, 0; this moves it to the area's minimum corner. The new
    // size reaches the layout with the next SetText.
    MakeTranslationMatrix(m_offset, m_area.min);
}

void cTextVisual::RestartReveal(bool*) {
    m_revealed = 0;
    m_revealTimer = kRevealStep;
    if (m_appearText) Update(0.0f);
}

void cTextVisual::Update(float dt) {
    // A dt of 0 means colour the vertices now without advancing; SetText and RestartReveal rely on
    // it.
    if (!m_animText && dt != 0.0f) return;
    if (!m_appearText || m_revealed >= m_layout.vertexCount) return;
    m_revealTimer -= dt;
    // At most one step per call, and the overshoot is dropped. With dt 0.02 the timer goes 0.05,
    // 0.03, 0.01, -0.01, so the third update reveals two more vertices; a dt of 1 s reveals no
    // more than that.
    if (m_revealTimer < 0.0f) {
        m_revealTimer = kRevealStep;
        m_revealed += 2;
    }
    const Color& world = GetOwner()->GetTransform().GetWorldColor();
    ColourVertices(world.a, PackTruncated(world));
}

// Splits the vertices into three runs: revealed ones get the full colour, the next two the fading
// alpha, the rest alpha 0.
void cTextVisual::ColourVertices(float worldAlpha, uint32_t colour) {
    const int count = std::min(m_layout.vertexCount, static_cast<int>(m_vertices.size()));
    const int revealed = std::min(m_revealed, count);
    for (int i = 0; i < revealed; ++i) m_vertices[size_t(i)].diffuse = colour;
    // The last vertices are coloured before the reveal ends. This also clears the owner's
    // "appear_text", which must be set again for another reveal.
    if (m_revealed >= m_layout.vertexCount) {
        m_appearText = false;
        return;
    }
    // At world alpha 1 a full timer gives 0 and a timer of 0.0125 gives 0.75. The inner max keeps
    // the clamp's upper bound from falling below its lower one, which would be undefined.
    const float a =
        1.0f - std::clamp(m_revealTimer / kRevealStep, 0.0f, std::max(worldAlpha, 0.0f));
    const int fading = std::min(revealed + 2, count);
    for (int i = revealed; i < fading; ++i) {
        m_vertices[size_t(i)].diffuse = WithAlpha(m_vertices[size_t(i)].diffuse, Byte(a));
    }
    for (int i = fading; i < count; ++i) m_vertices[size_t(i)].diffuse = WithAlpha(colour, 0);
}

void cTextVisual::Draw() {
    cGraphics* graphics = cGraphics::InstancePointer();
    if (m_vertices.empty() || !graphics) return;
    cGraphicsText* text = cGraphicsText::Instance();
    // The offset comes first in the product, so it acts in the owner's local space and turns and
    // scales with it.
    graphics->SetWorldMatrix(m_offset * GetOwner()->GetTransform().GetWorld());
    // The text renderer is shared, so its area is put back after drawing, as is the depth state.
    const TextArea savedArea = text->area;
    text->area = TextArea{0, 0, AreaWidth(), AreaHeight()};
    const bool depth = graphics->IsDepthOn();
    graphics->EnableDepth(false);
    const uint32_t flags = m_layout.flags;
    // The colours the reveal wrote count while it runs.
    if (m_appearText) m_layout.flags |= kTextVertexAlpha;
    text->DrawLayout(m_layout, GetOwner()->GetTransform().GetWorldColor());
    m_layout.flags = flags;
    graphics->EnableDepth(depth);
    text->area = savedArea;
}

int cTextVisual::AreaWidth() const {
    return Pixels(m_area.max.x - m_area.min.x);
}

int cTextVisual::AreaHeight() const {
    return Pixels(m_area.max.y - m_area.min.y);
}
