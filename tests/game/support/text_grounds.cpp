/*
 * Measures how well a text's colour stands out from what lies behind it in a window. FindGrounds
 * walks the object tree and makes a Ground of each object with a readable quad and picture;
 * LeastContrast samples a rectangle point by point, blends the grounds behind it and keeps the
 * lowest ratio. Grounds point to the scene objects and into the picture cache, so both must
 * outlive them.
 */
#include "game/support/text_grounds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "game/support/sample_services.h"
#include "graphics/model/model.h"
#include "graphics/model/model_controller.h"
#include "platform/vertex_format.h"
#include "scene/object_visual.h"
#include "scene/scene_object.h"

namespace text_grounds {
namespace {

namespace fs = std::filesystem;

// Grid of the points measured in a rectangle, in pixels.
constexpr float kStep = 3.0f;

// Turns an sRGB channel of 0..1 into linear light, with a straight line near black and a power
// curve above it: 0.5 gives about 0.214.
float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// A file that cannot be opened gives an empty vector, which is left to the decoder to refuse.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The quad's extent and the texture coordinates at its lower-left and upper-right corners,
// read from the model's vertices.
bool ReadQuad(const cModel& model, Ground& ground) {
    const platform::VertexLayout layout = platform::MakeVertexLayout(model.vertexFormat);
    if (layout.stride <= 0 || layout.position < 0 || layout.texCoord[0] < 0) return false;
    const size_t count = model.vertexData.size() / size_t(layout.stride);
    if (count < 3) return false;
    float low = 1e30f, high = -1e30f;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* vertex = model.vertexData.data() + i * size_t(layout.stride);
        float position[3], uv[2];
        // Copied rather than cast, since the byte buffer promises no alignment for floats.
        std::memcpy(position, vertex + layout.position, sizeof position);
        std::memcpy(uv, vertex + layout.texCoord[0], sizeof uv);
        // The sum x + y is lowest at the lower-left corner and highest at the upper-right,
        // whatever the vertex order: a 100 by 40 quad centred on its origin gives -70, 30, -30 and
        // 70.
        const float corner = position[0] + position[1];
        if (corner < low) {
            low = corner;
            ground.x0 = position[0];
            ground.y0 = position[1];
            ground.u0 = uv[0];
            ground.v0 = uv[1];
        }
        if (corner > high) {
            high = corner;
            ground.x1 = position[0];
            ground.y1 = position[1];
            ground.u1 = uv[0];
            ground.v1 = uv[1];
        }
    }
    // A quad without width or height is refused, because Texel divides by both.
    return ground.x1 > ground.x0 && ground.y1 > ground.y0;
}

void Walk(cSceneObject& object, const std::function<void(cSceneObject&)>& visit) {
    visit(object);
    for (cSceneObject* child : object.GetChildren().GetList()) Walk(*child, visit);
}

float Depth(const cSceneObject& object) {
    return object.GetTransform().GetWorld()._43;
}

}  // namespace

float Luminance(const Rgb& c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float Contrast(const Rgb& a, const Rgb& b) {
    const float la = Luminance(a), lb = Luminance(b);
    // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21. The
    // order of the two colours does not matter.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Rgb FromHex(const std::string& text) {
    // Only the low 24 bits are used, so "80FF8000" gives red 1, green about 0.5 and blue 0. Text
    // that is not hexadecimal parses as 0, which is black.
    const auto rgb = uint32_t(std::strtoul(text.c_str(), nullptr, 16));
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f};
}

const Image* Pictures::Texture(const std::string& name) {
    // The first extension that exists wins when a picture is there in several formats.
    for (const char* extension : {".png", ".jpg", ".bmp", ".tga", ".dds"}) {
        const fs::path path =
            cSampleServices::Folder() / "data" / "textures" / (name + extension);
        if (fs::exists(path)) return Decoded(path.string());
    }
    return nullptr;
}

const Image* Pictures::FontAtlas(const std::string& textureName) {
    return Decoded((cSampleServices::Folder() / "localization" / "fonts" /
                    (textureName + ".png"))
                       .string());
}

const Image* Pictures::Decoded(const std::string& path) {
    auto found = m_images.find(path);
    if (found == m_images.end()) {
        Image image;
        std::string error;
        // A failed decode is stored as an empty image, so the file is not read again and later
        // calls get null too.
        if (!DecodeImage(ReadBytes(path), image, error)) image = Image{};
        found = m_images.emplace(path, std::move(image)).first;
    }
    // The address stays valid as more pictures are added, because a std::map does not move its
    // elements.
    return found->second.Empty() ? nullptr : &found->second;
}

Rgb InkOf(const Image& atlas) {
    double r = 0, g = 0, b = 0;
    int count = 0;
    for (int y = 0; y < atlas.height; ++y) {
        for (int x = 0; x < atlas.width; ++x) {
            const uint8_t* p = atlas.Pixel(x, y);
            // Partly covered texels at the glyph edges would skew the average, so only nearly
            // opaque ones count. The bytes are in blue, green, red, alpha order.
            if (p[3] < 250) continue;
            b += p[0];
            g += p[1];
            r += p[2];
            ++count;
        }
    }
    // An atlas without such a texel gives black.
    if (count == 0) return {};
    return {float(r / count / 255), float(g / count / 255), float(b / count / 255)};
}

bool Ground::Holds(float x, float y) const {
    const float lx = x - at.x, ly = y - at.y;
    return lx >= x0 && lx <= x1 && ly >= y0 && ly <= y1;
}

void Ground::Texel(float x, float y, float du, float dv, Rgb& colour, float& alpha) const {
    // The point's fraction across the quad picks the same fraction between the corner texture
    // coordinates. Needs an image and a quad with an extent, which FindGrounds makes sure of.
    const float fx = (x - at.x - x0) / (x1 - x0), fy = (y - at.y - y0) / (y1 - y0);
    float u = u0 + fx * (u1 - u0) + du, v = v0 + fy * (v1 - v0) + dv;
    // Wraps into one repeat of the texture: 0.75 moved by 0.5 is 1.25 and reads at 0.25. The clamp
    // below catches a product that rounds up to the full width or height.
    u -= std::floor(u);
    v -= std::floor(v);
    const int px = std::clamp(int(u * float(image->width)), 0, image->width - 1);
    const int py = std::clamp(int(v * float(image->height)), 0, image->height - 1);
    const uint8_t* p = image->Pixel(px, py);
    colour = {p[2] / 255.0f, p[1] / 255.0f, p[0] / 255.0f};
    alpha = p[3] / 255.0f;
}

std::vector<Ground> FindGrounds(cSceneObject& window, Pictures& pictures) {
    std::vector<Ground> grounds;
    Walk(window, [&](cSceneObject& object) {
        cObjectVisual* visual = object.GetVisual();
        const cModelController* controller = visual ? visual->GetModelController() : nullptr;
        const cModel* model = controller ? controller->GetModel() : nullptr;
        if (!model || model->materials.empty() || model->materials[0].textureNames.empty()) return;
        Ground ground;
        ground.object = &object;
        ground.image = pictures.Texture(model->materials[0].textureNames[0]);
        // Only the translation is kept, so Holds and Texel take the quad as neither scaled nor
        // rotated.
        ground.at = object.GetTransform().GetWorld().Translation();
        ground.looks = std::string(object.GetTypeName()) == "button";
        if (ground.image && ReadQuad(*model, ground)) grounds.push_back(ground);
    });
    return grounds;
}

float LeastContrast(const std::vector<Ground>& grounds, float depth, const Rgb& ink,
                    const Rect& rect, std::string& why) {
    std::vector<const Ground*> behind;
    for (const Ground& ground : grounds) {
        // A larger depth is farther away. The comparison is strict, so a ground at the text's own
        // depth is left out.
        if (Depth(*ground.object) > depth) behind.push_back(&ground);
    }
    // Farthest first, because each nearer ground is blended over the result so far.
    std::sort(behind.begin(), behind.end(),
              [](const Ground* a, const Ground* b) { return Depth(*a->object) > Depth(*b->object); });
    // The highest ratio there is. If no point lowers it, as in a rectangle under 2 pixels wide or
    // tall, it is returned and `why` stays as the caller passed it.
    float least = 21.0f;
    for (float y = rect.bottom + 1; y <= rect.top - 1; y += kStep) {
        for (float x = rect.left + 1; x <= rect.right - 1; x += kStep) {
            // Half-texture steps both ways reach the four looks of a button; other grounds ignore
            // the offsets.
            for (const float du : {0.0f, 0.5f}) {
                for (const float dv : {0.0f, 0.5f}) {
                    for (const Rgb backdrop : {Rgb{0, 0, 0}, Rgb{1, 1, 1}}) {
                        Rgb colour = backdrop;
                        std::string nearest = "nothing";
                        for (const Ground* ground : behind) {
                            if (!ground->Holds(x, y)) continue;
                            Rgb texel;
                            float alpha;
                            ground->Texel(x, y, ground->looks ? du : 0, ground->looks ? dv : 0,
                                          texel, alpha);
                            // Moves the colour towards the texel by its alpha: white at 0.25 over
                            // black gives 0.25, and an opaque texel hides all behind it.
                            colour = {colour.r + (texel.r - colour.r) * alpha,
                                      colour.g + (texel.g - colour.g) * alpha,
                                      colour.b + (texel.b - colour.b) * alpha};
                            // A fully transparent texel changes nothing, so its ground is not the
                            // one named.
                            if (alpha > 0.0f) nearest = ground->object->GetName();
                        }
                        const float contrast = Contrast(ink, colour);
                        if (contrast < least) {
                            least = contrast;
                            std::ostringstream where;
                            where << nearest << " at " << int(x) << "," << int(y);
                            why = where.str();
                        }
                    }
                }
            }
        }
    }
    return least;
}

}  // namespace text_grounds
