// Lays out and draws a localized text in a rectangle (the area), and can reveal it: with
// "appear_text" and "anim_text" set on the owner, two vertices fade in every 0.05 s. The text
// is laid out again only when the text, its font or its alignment change; the reveal only
// rewrites vertex colours. Without a font id (-1) the text is kept and nothing is drawn.
#pragma once

#include <vector>

#include "core/properties/property_map.h"
#include "core/types.h"
#include "graphics/math/matrix.h"
#include "graphics/text/text_layout.h"
#include "scene/visuals/still_visual.h"

class cTextVisual : public cStillVisual {
public:
    static constexpr float kRevealStep = 0.05f;

    // Binds the owner's "appear_text", "anim_text" and "anim_restart".
    explicit cTextVisual(cSceneObject* owner);

    // While the reveal runs.
    bool IsPlaying() const override;
    using cStillVisual::IsPlaying;

    void Draw() override;
    // The reveal step.
    void Update(float dt) override;
    // The area becomes the named model's bounds (the model is not kept).
    void SetModel(const std::string& name) override;

    // First letter c (centre), r (right) or other (left); second c (middle), t (top) or other.
    void SetAlignment(const std::string& letters);
    void SetTextId(const std::string& id);
    void SetFontId(int id);
    void SetText(const WString& text);

    // The owner's "alignment", "text_id", "font_id" and (when withText) "text", setter only.
    void BindTextProperties(PropertyMap& map, bool withText);

    const WString& GetText() const { return m_text; }
    int GetFontId() const { return m_fontId; }
    uint32_t GetAlignmentFlags() const { return m_alignment; }
    const BoundingBox& GetArea() const { return m_area; }
    const TextLayout& GetLayout() const { return m_layout; }
    bool IsAppearing() const { return m_appearText; }

private:
    void SetAlignmentProperty(std::string* letters) { SetAlignment(*letters); }
    void SetTextIdProperty(std::string* id) { SetTextId(*id); }
    void SetFontIdProperty(int* id) { SetFontId(*id); }
    void SetTextProperty(WString* text) { SetText(*text); }
    void RestartReveal(bool*);
    void ColourVertices(float worldAlpha, uint32_t colour);
    int AreaWidth() const;
    int AreaHeight() const;

    BoundingBox m_area;
    Matrix m_offset = kIdentityMatrix;
    int m_fontId = -1;
    WString m_text;
    std::vector<TextVertex> m_vertices;
    TextLayout m_layout;
    uint32_t m_alignment = 0;
    bool m_appearText = false;
    bool m_animText = false;
    int m_revealed = 0;
    float m_revealTimer = 0.0f;
};
