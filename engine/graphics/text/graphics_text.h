// Text drawing with the bitmap fonts: fonts are registered by id; callers that draw the same
// text every frame lay it out once into their own TextLayout and draw that, Print formats and
// draws a line in one call. A text is one indexed draw over the graphics device's shared quad
// index buffer (more than 16384 glyphs take one draw per 16384). Text draws are not counted
// in the frame's triangles. Main thread.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "graphics/graphics_object.h"
#include "graphics/math/color.h"
#include "graphics/text/text_layout.h"
#include "graphics/vertex_buffer.h"

class cFontResource;

// The rectangle texts are aligned in: left, bottom, right, top.
struct TextArea {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class cGraphicsTextBase {
public:
    static constexpr unsigned kVertexCapacity = 30000;
    static constexpr int kFormatCapacity = 1000;

    cGraphicsTextBase();
    virtual ~cGraphicsTextBase();
    cGraphicsTextBase(const cGraphicsTextBase&) = delete;
    cGraphicsTextBase& operator=(const cGraphicsTextBase&) = delete;

    // Draws the text vertex buffer's quads with the font texture bound to stage 0.
    virtual void Render(const Color& colour) = 0;

    // The entry takes a reference on `font` and releases the font it held.
    void AddFont(int id, cFontResource* font);
    // The current font becomes `id` when it is registered, else none (-1).
    void SelectFont(int id);
    int GetSelectedFont() const { return m_current; }

    // Lays `text` out with the font of `fontId` (an unregistered id: the smallest registered
    // one) within area[2] - area[0]; see LayoutText. False, with an empty layout, when there is
    // no font or the font has no usable texture.
    bool Layout(int fontId, const int area[4], TextLayout& out, const Color& colour,
                std::u16string_view text, unsigned mode);
    // Moves the world by the offset that aligns the layout's bounds in the text area, when
    // the layout asks for any alignment.
    void SetLayoutTransform(const TextLayout& layout);
    void DrawLayout(const TextLayout& layout, const Color& colour);
    // Formats one line (UTF-8, at most kFormatCapacity characters) and draws it with the
    // selected font on one line, aligned in the text area by `flags`.
    void Print(unsigned flags, const Color& colour, const char* format, ...)
        __attribute__((format(printf, 4, 5)));

    // What the last draw drew from, and in how many device draws.
    cVertexBuffer& GetVertexBuffer() { return m_vertices; }
    int GetLastDrawCalls() const { return m_lastDrawCalls; }

    // Callers set it before drawing and restore it afterwards; the logical screen at first.
    TextArea area{0, 0, 1024, 768};

protected:
    cVertexBuffer m_vertices;
    bool m_vertexAlpha = false;
    int m_lastDrawCalls = 0;

private:
    bool FindFace(int fontId, FontFace& face);
    void ReportOnce(int fontId, const std::string& message);

    std::map<int, cFontResource*> m_fonts;
    int m_current = -1;
    std::set<int> m_reported;
};

class cGraphicsText : public Singletone<cGraphicsText>,
                      public cDirectXGraphicsObject,
                      public cGraphicsTextBase {
public:
    void Render(const Color& colour) override;
};
