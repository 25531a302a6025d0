// One texture of the render device with the size of the picture it holds and its texture
// matrix: the identity, as a picture's surface has the picture's own size (OpenGL 3.3 takes any
// side), so the picture's 0..1 coordinates are the surface's. Textures are made from image
// files, from decoded pixels, or as render targets of the back buffer's size that are made
// again after every device reset. Every failure gives the empty texture: no device texture, an
// empty rectangle, format code 0; drawing with it binds no texture, so the stage reads opaque
// white. Creation and locks are safe on any thread; Apply belongs to the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "graphics/graphics_object.h"
#include "graphics/math/matrix.h"
#include "platform/render_types.h"

struct Image;

namespace platform {
class DeviceTexture;
}

// Small integers stored with each texture.
enum TextureFormatCode : int {
    kFormatNone = 0,  // when loading a file: the default, kFormatA8R8G8B8
    kFormatR8G8B8 = 1,
    kFormatA8R8G8B8 = 2,
    kFormatX8R8G8B8 = 3,
    kFormatR5G6B5 = 4,
    kFormatA1R5G5B5 = 5,
    kFormatA4R4G4B4 = 6,
};

platform::SurfaceFormat SurfaceFormatOfCode(int code);
int CodeOfSurfaceFormat(platform::SurfaceFormat format);
bool CodeHasAlpha(int code);

struct TextureRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const TextureRect&) const = default;
};

struct TextureLock {
    uint8_t* bits = nullptr;  // null when nothing could be locked
    int pitch = 0;
    int height = 0;
};

class cTexture : public cDirectXGraphicsObject {
public:
    // The empty texture.
    cTexture();
    // Decodes an image file (bmp, jpg, png, tga, dds) into a texture of the picture's size,
    // managed or in system memory. Code 0 means kFormatA8R8G8B8.
    cTexture(std::span<const uint8_t> imageFile, int formatCode, bool managed);
    // The same from pixels decoded already.
    cTexture(const Image& image, int formatCode, bool managed);
    // One level of exactly this size, identity texture matrix; a render target joins the
    // device-loss list.
    cTexture(int width, int height, int formatCode, platform::Pool pool, bool renderTarget);
    cTexture(const cTexture& other);
    // Shares the other's device texture and copies its description.
    cTexture& operator=(const cTexture& other);
    ~cTexture() override;

    // A render target of the back buffer's size and format in the default pool.
    static cTexture* CreateScreenTarget();

    void OnLostDevice() override;
    // Render targets come back at the back buffer's current size.
    void OnResetDevice() override;

    // Makes level 0 render target 0 (nothing for an empty texture).
    void SetRenderTarget();
    // Binds the texture to a stage with its texture matrix; a stage above 0 is marked in use
    // and passes the colour of the stages before it, multiplying their alpha with its own.
    void Apply(int stage) const;
    // The same with a texture offset (u, v) added through the matrix's third row, leaving this
    // texture's own matrix as it is (textures are shared by materials with different offsets).
    void Apply(int stage, float offsetU, float offsetV) const;
    // The texture matrix with the offset (u, v) in its third row.
    Matrix MatrixWithOffset(float offsetU, float offsetV) const;

    TextureLock LockLevel0();
    void UnlockLevel0();
    // The grey level of this texture's pixels becomes the alpha of `destination`'s, over the
    // rows and pixels both have. False when either cannot be locked or a format does not fit.
    bool MergeAlpha(cTexture& destination);

    bool IsEmpty() const { return m_texture == nullptr; }
    bool HasAlpha() const { return m_hasAlpha; }
    bool IsRenderTarget() const { return m_renderTarget; }
    int GetFormatCode() const { return m_formatCode; }
    platform::Pool GetPool() const { return m_pool; }
    const TextureRect& GetRect() const { return m_rect; }
    const platform::SurfaceDesc& GetDesc() const { return m_desc; }
    const Matrix& GetMatrix() const { return m_matrix; }
    const std::shared_ptr<platform::DeviceTexture>& GetDeviceTexture() const { return m_texture; }

private:
    void ApplyWith(int stage, const Matrix& matrix) const;
    void CreateFromImage(Image image, int formatCode, bool managed);
    // Description, rectangle, format code and alpha of the device texture just made, with the
    // identity texture matrix.
    void Describe(int imageWidth, int imageHeight);
    void MakeEmpty();
    void CreateTarget(int width, int height, platform::SurfaceFormat format);

    std::shared_ptr<platform::DeviceTexture> m_texture;
    platform::SurfaceDesc m_desc;
    bool m_hasAlpha = false;
    TextureRect m_rect;
    int m_formatCode = kFormatNone;
    bool m_renderTarget = false;
    Matrix m_matrix = kIdentityMatrix;
    platform::Pool m_pool = platform::Pool::Managed;
};

// Turns a stage above 0 off when it is in use this frame (the flag stays set until the next
// frame starts). Stage 0 and stages not in use are left alone.
void DisableStage(int stage);
