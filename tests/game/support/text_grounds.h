// What a text stands on in the sample game's windows: colours and WCAG's contrast ratio, the
// sample game's pictures decoded by name, and the textured quads of a window with the texel
// each shows at a point of the screen.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "graphics/image/image.h"
#include "graphics/math/vec3.h"

class cModel;
class cSceneObject;

namespace text_grounds {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

float Luminance(const Rgb& c);
// WCAG's contrast ratio, from 1 (alike) to 21 (black and white).
float Contrast(const Rgb& a, const Rgb& b);
// RRGGBB or AARRGGBB; the alpha is left out.
Rgb FromHex(const std::string& text);

// The sample game's pictures, decoded once: textures by name (any of the builder's formats)
// and fonts' atlases by texture name.
class Pictures {
public:
    const Image* Texture(const std::string& name);
    const Image* FontAtlas(const std::string& textureName);

private:
    const Image* Decoded(const std::string& path);

    std::map<std::string, Image> m_images;
};

// What a font writes: the colour of its fully covered texels.
Rgb InkOf(const Image& atlas);

// One textured quad of a window: its place on the screen, its texture and the texture
// coordinates of its corners.
struct Ground {
    const cSceneObject* object = nullptr;
    const Image* image = nullptr;
    Vec3 at;  // world translation
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    bool looks = false;  // a button: its atlas shows four looks

    bool Holds(float x, float y) const;
    // The straight-alpha texel at a screen point, the atlas moved by a look's offset.
    void Texel(float x, float y, float du, float dv, Rgb& colour, float& alpha) const;
};

// The textured quads below a window, hidden ones too (a marker shown later counts).
std::vector<Ground> FindGrounds(cSceneObject& window, Pictures& pictures);

struct Rect {
    float left = 0, bottom = 0, right = 0, top = 0;
};

// The lowest contrast between the ink and what the grounds farther than `depth` show under
// the rectangle, blended farthest first over black and over white (what an uncovered point
// shows could be anything), in every look of a button; `why` names the nearest ground and the
// point that gave it.
float LeastContrast(const std::vector<Ground>& grounds, float depth, const Rgb& ink,
                    const Rect& rect, std::string& why);

}  // namespace text_grounds
