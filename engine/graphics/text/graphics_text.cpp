/*
 * Draws text as textured quads from one dynamic vertex buffer. Prepared text goes through Layout
 * and later DrawLayout, which copies the caller's vertices in; Print instead lays its line out
 * directly in the locked buffer. Both then shift the world matrix for alignment, bind the font
 * texture, set m_vertexAlpha and call Render, which reads that flag and the buffer's used count.
 * Neither puts the world matrix back, so a caller that needs the old one must save it.
 */
#include "graphics/text/graphics_text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "core/log.h"
#include "core/strings.h"
#include "graphics/graphics.h"
#include "graphics/math/matrix.h"
#include "graphics/text/font_resource.h"
#include "graphics/texture.h"

using platform::StageState;

namespace {

constexpr uint32_t kTextFormat = 0x142;
// The shared quad indices start again at vertex 0 after this many quads.
constexpr unsigned kQuadsPerDraw = 16384;
constexpr int kNoFontId = -1;

// Bits 0-1 and 2-3 of the flags.
float HorizontalOffset(const TextArea& area, const BoundingBox& bounds, uint32_t flags) {
    // For an area of 0..1024 and bounds of 0..200, right alignment gives 1024 - 200 = 824 and
    // centring (1024 - 200) * 0.5 = 412.
    switch (flags & 3u) {
        case kTextAlignRight:
            return static_cast<float>(area.x1) - bounds.max.x;
        case kTextAlignCentre:
            return (static_cast<float>(area.x1 - area.x0) - (bounds.max.x - bounds.min.x)) * 0.5f -
                   bounds.min.x;
        default:
            return 0.0f;
    }
}

float VerticalOffset(const TextArea& area, const BoundingBox& bounds, uint32_t flags) {
    // For an area of 0..768 and bounds of 0..20, top gives 768 - 20 = 748 and middle 384 - 10 =
    // 374. The halved area height is an integer, so 767 counts as 383.
    switch (flags & 12u) {
        case kTextAlignTop:
            return static_cast<float>(area.y1) - (bounds.max.y - bounds.min.y);
        case kTextAlignMiddle:
            return static_cast<float>((area.y1 - area.y0) / 2) - bounds.max.y * 0.5f;
        default:
            return 0.0f;
    }
}

}  // namespace

cGraphicsTextBase::cGraphicsTextBase() {
    m_vertices.SetFormat(kTextFormat);
    m_vertices.SetDynamic(true);
    m_vertices.SetCapacity(kVertexCapacity);
}

cGraphicsTextBase::~cGraphicsTextBase() {
    for (auto& [id, font] : m_fonts) font->Release();
}

void cGraphicsTextBase::AddFont(int id, cFontResource* font) {
    // Taken before the old entry is released, so registering the same font again cannot drop its
    // last reference. A null font just removes the id.
    if (font) font->AddRef();
    const auto found = m_fonts.find(id);
    if (found != m_fonts.end()) {
        found->second->Release();
        m_fonts.erase(found);
    }
    if (font) m_fonts[id] = font;
}

void cGraphicsTextBase::SelectFont(int id) {
    m_current = m_fonts.count(id) ? id : kNoFontId;
}

void cGraphicsTextBase::ReportOnce(int fontId, const std::string& message) {
    // insert tells whether the id is new, so a text drawn every frame warns once per font id.
    if (m_reported.insert(fontId).second) LOG_WARNING("%s", message.c_str());
}

bool cGraphicsTextBase::FindFace(int fontId, FontFace& face) {
    if (m_fonts.empty()) {
        ReportOnce(kNoFontId, "no font is registered: texts are not drawn");
        return false;
    }
    auto found = m_fonts.find(fontId);
    // The map is ordered by id, so begin() is the smallest one.
    if (found == m_fonts.end()) found = m_fonts.begin();
    const cTexture* texture = found->second->GetUsableTexture();
    if (!texture) {
        ReportOnce(found->first,
                   "font " + found->second->GetName() + " has no texture: its texts are not drawn");
        return false;
    }
    face = FontFace{found->second, (texture->GetRect().right - texture->GetRect().left), (texture->GetRect().bottom - texture->GetRect().top)};
    return true;
}

bool cGraphicsTextBase::Layout(int fontId, const int area[4], TextLayout& out,
                               const Color& colour, std::u16string_view text, unsigned mode) {
    FontFace face;
    if (!FindFace(fontId, face)) {
        // A null font makes a later DrawLayout of this layout do nothing.
        out.font = nullptr;
        out.bounds.Reset();
        return false;
    }
    // The parameter `area` hides the member here; only its width matters to the layout.
    LayoutText(face, static_cast<float>(area[2] - area[0]), out, colour, text, mode);
    return true;
}

void cGraphicsTextBase::SetLayoutTransform(const TextLayout& layout) {
    if ((layout.flags & 15u) == 0) return;
    cGraphics* graphics = cGraphics::InstancePointer();
    if (!graphics) return;
    Matrix offset;
    MakeTranslationMatrix(offset, Vec3{HorizontalOffset(area, layout.bounds, layout.flags),
                                       VerticalOffset(area, layout.bounds, layout.flags), 0.0f});
    // Combined with the current matrix rather than replacing it, so a second call without a
    // restore shifts the text twice.
    graphics->SetWorldMatrix(offset * graphics->GetWorldMatrix());
}

void cGraphicsTextBase::DrawLayout(const TextLayout& layout, const Color& colour) {
    const cTexture* texture = layout.font ? layout.font->GetUsableTexture() : nullptr;
    if (!texture || layout.vertexCount <= 0 || !layout.vertices) return;
    m_vertices.SetVertices(layout.vertices, static_cast<unsigned>(layout.vertexCount));
    SetLayoutTransform(layout);
    texture->Apply(0);
    m_vertexAlpha = (layout.flags & kTextVertexAlpha) != 0;
    Render(colour);
}

void cGraphicsTextBase::Print(unsigned flags, const Color& colour, const char* format, ...) {
    if (m_current == kNoFontId) return;
    char narrow[kFormatCapacity + 1];
    va_list arguments;
    va_start(arguments, format);
    // Longer text is cut at kFormatCapacity bytes and still terminated.
    std::vsnprintf(narrow, sizeof narrow, format, arguments);
    va_end(arguments);
    const WString text = Utf8ToWide(narrow);
    FontFace face;
    if (text.empty() || !FindFace(m_current, face)) return;
    // Reserves six vertices per UTF-16 unit before locking, so ten units get room for 60. The real
    // count is known only after LayoutText.
    m_vertices.Resize(static_cast<unsigned>(text.size()) * 6);
    auto* vertices = static_cast<TextVertex*>(m_vertices.Lock(0, 0, true));
    if (!vertices) return;
    TextLayout layout;
    layout.vertices = vertices;
    layout.flags = flags;
    LayoutText(face, static_cast<float>(area.x1 - area.x0), layout, Color{1, 1, 1, 1}, text,
               kTextSingleLine);
    m_vertices.Unlock();
    // Cut to what the layout produced, since Render draws everything the buffer counts as used.
    m_vertices.Resize(static_cast<unsigned>(layout.vertexCount));
    SetLayoutTransform(layout);
    if (const cTexture* texture = face.font->GetUsableTexture()) texture->Apply(0);
    // Its vertices are white: the alpha comes from the colour.
    m_vertexAlpha = false;
    Render(colour);
}

void cGraphicsText::Render(const Color& colour) {
    cGraphics* graphics = cGraphics::InstancePointer();
    platform::RenderDevice* device = GraphicsDevice();
    const unsigned used = m_vertices.GetUsed();
    if (!graphics || !device || used == 0) return;
    m_vertices.Select();
    graphics->GetQuadIndexBuffer().Select();
    // The texture factor carries the draw's colour: stage 0 multiplies the texture by it, so one
    // layout can be drawn in different colours without touching its vertices. Alpha uses the
    // vertices' own value instead when m_vertexAlpha is set.
    device->SetRenderState(platform::RenderState::TextureFactor, ColorToArgb(colour));
    for (int stage = 1; stage < cGraphics::kStageCount; ++stage) DisableStage(stage);
    device->SetTextureStageState(0, StageState::ColorOp, platform::kTopModulate);
    device->SetTextureStageState(0, StageState::ColorArg1, platform::kTaTexture);
    device->SetTextureStageState(0, StageState::ColorArg2, platform::kTaTFactor);
    device->SetTextureStageState(0, StageState::AlphaOp, platform::kTopModulate);
    device->SetTextureStageState(0, StageState::AlphaArg1, platform::kTaTexture);
    device->SetTextureStageState(0, StageState::AlphaArg2,
                                 m_vertexAlpha ? platform::kTaDiffuse : platform::kTaTFactor);
    const unsigned perDraw = kQuadsPerDraw * 4;
    // Each draw passes `first` as the base vertex, so the same indices serve every batch. 20000
    // quads are 80000 vertices: one draw of 65536 and one of 14464. Four vertices make two
    // triangles, hence count / 2.
    for (unsigned first = 0; first < used; first += perDraw) {
        const unsigned count = std::min(perDraw, used - first);
        device->DrawIndexedPrimitive(platform::PrimitiveType::TriangleList,
                                     static_cast<int>(first), 0, count, 0, count / 2);
    }
}
