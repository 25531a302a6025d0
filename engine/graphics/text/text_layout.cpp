/*
 * Measures text and writes one textured quad per drawn character, with y growing upwards from 0 at
 * the bottom. LayoutText fills in the font and bounds and picks the mode. Wrapped text is first
 * cut into tokens, then the tokens are given lines, and only then are quads written, since a
 * line's height above 0 depends on how many lines follow it. Quads are appended at the output's
 * vertexCount, which is not cleared here, so the caller sets it before each layout.
 */
#include "graphics/text/text_layout.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <vector>

#include "graphics/text/font_resource.h"

namespace {

enum class TokenKind { Break, Spaces, Word };

struct Token {
    TokenKind kind;
    size_t begin, end;
    float width;
    int line = 0;
};

bool IsBreak(char16_t c) {
    return c == 10 || c == 13;
}

bool IsSpace(char16_t c) {
    return c == 9 || c == 32;
}

// Writes glyph quads at the end of a layout's vertices.
class QuadWriter {
public:
    // The writer keeps references to the face, its description and the layout, so all three must
    // outlive it. m_lineHeight is computed from m_font and must stay declared after it.
    QuadWriter(const FontFace& face, TextLayout& out, const Color& colour)
        : m_face(face),
          m_font(face.font->GetDescription()),
          m_out(out),
          m_argb(ColorToArgb(colour)),
          m_lineHeight(static_cast<float>(m_font.lineHeight) * m_font.scale) {}

    float LineHeight() const { return m_lineHeight; }
    float SpaceWidth() const { return static_cast<float>(m_font.spaceWidth); }

    // Must match the pen movement of Draw, or lines would be measured differently from how they
    // are drawn. Only the glyph's width is scaled: left 1, width 10, scale 0.5 and right 2 advance
    // 8.
    float Advance(char16_t c) const {
        const Glyph& g = m_face.font->GetGlyph(c);
        return g.left + Width(g) * m_font.scale + g.right;
    }

    // One character with its pen at `pen` on the line from yb up to yb + line height; the
    // bottom texture row is y2, or y2 + 1 on wrapped lines. Returns the pen after it.
    float Draw(char16_t c, float pen, float yb, int bottomRowExtra) {
        const Glyph& g = m_face.font->GetGlyph(c);
        const float x = pen + g.left;
        const float w = Width(g) * m_font.scale;
        const float yt = yb + m_lineHeight;
        const float width = static_cast<float>(m_face.width);
        const float height = static_cast<float>(m_face.height);
        const float u1 = static_cast<float>(g.x1) / width, u2 = static_cast<float>(g.x2) / width;
        const float vt = static_cast<float>(g.y1) / height;
        const float vb = static_cast<float>(int64_t{g.y2} + bottomRowExtra) / height;
        TextVertex* v = m_out.vertices + m_out.vertexCount;
        v[0] = {x, yb, 0.0f, m_argb, u1, vb};
        v[1] = {x, yt, 0.0f, m_argb, u1, vt};
        v[2] = {x + w, yt, 0.0f, m_argb, u2, vt};
        v[3] = {x + w, yb, 0.0f, m_argb, u2, vb};
        m_out.vertexCount += 4;
        return x + w + g.right;
    }

private:
    // Rectangles come from files as they stand: any two int32 corners, so the difference is
    // taken wider than int.
    static float Width(const Glyph& g) { return static_cast<float>(int64_t{g.x2} - g.x1); }

    const FontFace& m_face;
    const FontDescription& m_font;
    TextLayout& m_out;
    uint32_t m_argb;
    float m_lineHeight;
};

void LayoutSingleLine(QuadWriter& writer, TextLayout& out, std::u16string_view text) {
    float pen = 0.0f;
    for (const char16_t c : text) {
        // Only character 32 is a gap here; tabs and line breaks go to Draw like other characters.
        pen = c == 32 ? pen + writer.SpaceWidth() : writer.Draw(c, pen, 0.0f, 0);
    }
    out.bounds.min = Vec3{0.0f, 0.0f, 0.0f};
    out.bounds.max = Vec3{std::max(pen, 0.0f), writer.LineHeight(), 0.0f};
}

// Two letters, two spaces and a letter become a word [0, 2), spaces [2, 4) and a word [4, 5). Each
// break character is a token of its own, so two in a row leave an empty line between them.
std::vector<Token> Tokenise(const QuadWriter& writer, std::u16string_view text) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < text.size()) {
        const size_t begin = i;
        if (IsBreak(text[i])) {
            tokens.push_back({TokenKind::Break, begin, ++i, 0.0f});
            continue;
        }
        const bool spaces = IsSpace(text[i]);
        float width = 0.0f;
        while (i < text.size() && !IsBreak(text[i]) && IsSpace(text[i]) == spaces) {
            width += spaces ? writer.SpaceWidth() : writer.Advance(text[i]);
            ++i;
        }
        tokens.push_back({spaces ? TokenKind::Spaces : TokenKind::Word, begin, i, width});
    }
    return tokens;
}

struct Line {
    float width = 0.0f;
    bool empty = true;
};

// Gives every token its line (a dropped space run gets -1); returns the lines.
std::vector<Line> PlaceTokens(std::vector<Token>& tokens, float limit) {
    std::vector<Line> lines(1);
    for (Token& token : tokens) {
        if (token.kind == TokenKind::Break) {
            token.line = static_cast<int>(lines.size()) - 1;
            lines.emplace_back();
            continue;
        }
        for (;;) {
            Line& line = lines.back();
            token.line = static_cast<int>(lines.size()) - 1;
            // The line must stay strictly under the limit, but an empty line takes any token, so
            // an overlong word cannot loop forever. With limit 100, a word of 60, spaces of 10 and
            // a word of 40 give 60, 70, then 110, so the last word moves to a new line.
            if (line.width + token.width < limit || line.empty) {
                const bool overflow = !(line.width + token.width < limit);
                line.width += token.width;
                line.empty = false;
                // A token as wide as the limit or wider has its line to itself. If it is the last
                // one, the empty line added here still counts in the height.
                if (overflow) lines.emplace_back();
                break;
            }
            lines.emplace_back();
            if (token.kind == TokenKind::Spaces) {
                token.line = -1;
                break;
            }
        }
    }
    return lines;
}

// The width includes spaces at the end of the line. With limit 100 and width 70, right alignment
// starts at 30 and centring at 15; a line wider than the limit starts below 0.
float LineStart(const Line& line, float limit, uint32_t flags) {
    if (flags & kTextAlignRight) return limit - line.width;
    if (flags & kTextAlignCentre) return (limit - line.width) * 0.5f;
    return 0.0f;
}

void LayoutWrapped(QuadWriter& writer, float limit, TextLayout& out, std::u16string_view text) {
    out.lineHeight = writer.LineHeight();
    std::vector<Token> tokens = Tokenise(writer, text);
    const std::vector<Line> lines = PlaceTokens(tokens, limit);
    const int count = static_cast<int>(lines.size());
    float minX = FLT_MAX, maxX = 0.0f;
    size_t next = 0;
    for (int i = 0; i < count; ++i) {
        const float yb = static_cast<float>(count - 1 - i) * writer.LineHeight();
        float pen = LineStart(lines[i], limit, out.flags);
        minX = std::min(minX, pen);
        // Line numbers never fall along the tokens, apart from the -1 of dropped spaces, so one
        // cursor passes each token once.
        for (; next < tokens.size() && tokens[next].line <= i; ++next) {
            const Token& token = tokens[next];
            if (token.line < i || token.kind == TokenKind::Break) continue;
            if (token.kind == TokenKind::Spaces) {
                pen += token.width;
                continue;
            }
            for (size_t c = token.begin; c < token.end; ++c) pen = writer.Draw(text[c], pen, yb, 1);
        }
        maxX = std::max(maxX, pen);
    }
    // There is at least one line even for empty text, so minX has been set by now.
    out.bounds.min = Vec3{minX, 0.0f, 0.0f};
    out.bounds.max = Vec3{maxX, static_cast<float>(count) * writer.LineHeight(), 0.0f};
}

}  // namespace

void LayoutText(const FontFace& face, float limit, TextLayout& out, const Color& colour,
                std::u16string_view text, unsigned mode) {
    out.font = face.font;
    out.bounds.Reset();
    QuadWriter writer(face, out, colour);
    if (mode & kTextSingleLine) {
        LayoutSingleLine(writer, out, text);
    } else {
        LayoutWrapped(writer, limit, out, text);
    }
}
