/*
 * Creates, copies, binds and releases device textures. Decoded pixels go through CreateFromImage,
 * while blank textures and render targets are asked of the device directly; success ends in
 * Describe, which derives the other fields from the device texture, and failure leaves the object
 * empty. Render targets are dropped and made again around a device reset through
 * GraphicsObjectList, so code that makes, copies or destroys one outside those callbacks holds
 * ResourceLock. Apply binds a texture with its matrix and marks stages above 0 in use, which
 * DisableStage reads later.
 */
#include "graphics/texture.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>

#include "core/log.h"
#include "graphics/graphics.h"
#include "graphics/image/image.h"
#include "platform/render_device.h"

using platform::Pool;
using platform::StageState;
using platform::SurfaceFormat;

namespace {

// What "Loading image failed" reports besides the reason.
enum : unsigned { kDecodeFailed = 1, kNoDevice = 2, kCreateFailed = 3 };

}  // namespace

platform::SurfaceFormat SurfaceFormatOfCode(int code) {
    switch (code) {
        case kFormatR8G8B8:
            return SurfaceFormat::R8G8B8;
        case kFormatA8R8G8B8:
            return SurfaceFormat::A8R8G8B8;
        case kFormatX8R8G8B8:
            return SurfaceFormat::X8R8G8B8;
        case kFormatR5G6B5:
            return SurfaceFormat::R5G6B5;
        case kFormatA1R5G5B5:
            return SurfaceFormat::A1R5G5B5;
        case kFormatA4R4G4B4:
            return SurfaceFormat::A4R4G4B4;
        default:
            return SurfaceFormat::Unknown;
    }
}

// Inverts SurfaceFormatOfCode by trying codes 1 to 6 in turn, so a new code must extend both that
// switch and this range. A format without a code gives 0.
int CodeOfSurfaceFormat(platform::SurfaceFormat format) {
    for (int code = kFormatR8G8B8; code <= kFormatA4R4G4B4; ++code) {
        if (SurfaceFormatOfCode(code) == format) return code;
    }
    return kFormatNone;
}

bool CodeHasAlpha(int code) {
    return code == kFormatA8R8G8B8 || code == kFormatA1R5G5B5 || code == kFormatA4R4G4B4;
}

cTexture::cTexture() = default;

cTexture::cTexture(std::span<const uint8_t> imageFile, int formatCode, bool managed) {
    Image image;
    std::string reason;
    if (!DecodeImage(imageFile, image, reason)) {
        LOG_ERROR("Loading image failed: %x (%s)\n", kDecodeFailed, reason.c_str());
        // Nothing has been set yet, so the member defaults already make this the empty texture.
        return;
    }
    CreateFromImage(std::move(image), formatCode, managed);
}

cTexture::cTexture(const Image& image, int formatCode, bool managed) {
    CreateFromImage(image, formatCode, managed);
}

// The image is taken by value: the decoding constructor moves its pixels in, while the other one
// hands over a copy and leaves the caller's image whole.
void cTexture::CreateFromImage(Image image, int formatCode, bool managed) {
    platform::RenderDevice* device = GraphicsDevice();
    // The product is computed in size_t, so large sides do not overflow int. A 3 by 2 image needs
    // 3 * 2 * 4 = 24 bytes, and a shorter buffer is refused.
    const bool whole =
        !image.Empty() && image.bgra.size() >= static_cast<size_t>(image.width) * image.height * 4;
    if (device == nullptr || !whole) {
        LOG_ERROR("Loading image failed: %x (%s)\n", device ? kDecodeFailed : kNoDevice,
                  device ? "empty image" : "no device");
        return;
    }
    const int code = formatCode == kFormatNone ? kFormatA8R8G8B8 : formatCode;
    const int width = image.width, height = image.height;
    // The check above ensures enough bytes, so this only cuts off any surplus after the last row.
    image.bgra.resize(static_cast<size_t>(width) * height * 4);
    m_pool = managed ? Pool::Managed : Pool::SystemMem;
    // The decoded rows become the texture's level as they stand, so the level is neither
    // cleared nor filled again.
    m_texture = device->CreateTextureWithPixels(width, height, SurfaceFormatOfCode(code), m_pool,
                                                std::move(image.bgra));
    if (!m_texture) {
        LOG_ERROR("Loading image failed: %x (%dx%d texture refused)\n", kCreateFailed, width,
                  height);
        MakeEmpty();
        return;
    }
    Describe(width, height);
}

cTexture::cTexture(int width, int height, int formatCode, platform::Pool pool, bool renderTarget) {
    // A default-pool texture made on a builder thread between a reset's loss notice and the
    // reset itself would make the reset fail; so would one made but not yet in the list.
    std::unique_lock<std::recursive_mutex> resources;
    if (pool == Pool::Default || renderTarget) resources = GraphicsObjectList::ResourceLock();
    platform::RenderDevice* device = GraphicsDevice();
    m_pool = pool;
    m_renderTarget = renderTarget;
    const uint32_t usage = renderTarget ? platform::kUsageRenderTarget : platform::kUsageNone;
    if (device) {
        m_texture =
            device->CreateTexture(width, height, usage, SurfaceFormatOfCode(formatCode), pool);
    }
    // Also reached when there is no device, as m_texture is then still null.
    if (!m_texture) {
        LOG_ERROR("Create texture failed\n");
        MakeEmpty();
        return;
    }
    Describe(width, height);
    if (m_renderTarget) GraphicsObjectList::Join(this);
}

cTexture::cTexture(const cTexture& other) : cDirectXGraphicsObject(other) {
    *this = other;
}

// Both objects share one device texture, so pixels written through one show in the other. A reset
// ends this for render targets, as OnResetDevice makes a new texture for each object.
cTexture& cTexture::operator=(const cTexture& other) {
    if (this == &other) return *this;
    std::unique_lock<std::recursive_mutex> resources;
    if (m_renderTarget || other.m_renderTarget) resources = GraphicsObjectList::ResourceLock();
    // Must come before m_renderTarget is overwritten, as the old value is what tells that this
    // object was a target.
    if (m_renderTarget && !other.m_renderTarget) GraphicsObjectList::Leave(this);
    m_texture = other.m_texture;
    m_desc = other.m_desc;
    m_matrix = other.m_matrix;
    m_rect = other.m_rect;
    m_formatCode = other.m_formatCode;
    m_renderTarget = other.m_renderTarget;
    m_pool = other.m_pool;
    m_hasAlpha = other.m_hasAlpha;
    // A copy of a render target holds a default-pool texture too, which a reset must see go.
    if (m_renderTarget) GraphicsObjectList::Join(this);
    return *this;
}

cTexture::~cTexture() {
    if (!m_renderTarget) return;
    // As one step for a reset: a texture alive outside the list would make the device refuse it.
    const auto resources = GraphicsObjectList::ResourceLock();
    GraphicsObjectList::Leave(this);
    // Members are destroyed only after this body has ended and given the lock back, so the texture
    // is released here by hand.
    m_texture.reset();
}

// Needs a device texture. The format code comes from what the device reports, not from what was
// asked for, and the alpha flag follows from that code, so the order of these steps matters.
void cTexture::Describe(int imageWidth, int imageHeight) {
    m_desc = m_texture->Desc();
    m_rect = TextureRect{0, 0, imageWidth, imageHeight};
    m_formatCode = CodeOfSurfaceFormat(m_desc.format);
    m_hasAlpha = CodeHasAlpha(m_formatCode);
    m_matrix = kIdentityMatrix;
}

// Leaves m_renderTarget and m_pool alone, so a target that could not be made again is still a
// target and OnResetDevice tries once more at the next reset.
void cTexture::MakeEmpty() {
    m_texture.reset();
    m_desc = platform::SurfaceDesc{};
    m_rect = TextureRect{};
    m_formatCode = kFormatNone;
    m_hasAlpha = false;
    m_matrix = kIdentityMatrix;
}

cTexture* cTexture::CreateScreenTarget() {
    // The back buffer's size stays that of the target until the target is in the list.
    const auto resources = GraphicsObjectList::ResourceLock();
    cGraphics* graphics = cGraphics::InstancePointer();
    const auto backBuffer = graphics ? graphics->GetBackBuffer() : nullptr;
    if (!backBuffer) {
        LOG_ERROR("Create texture failed\n");
        auto* empty = new cTexture();
        empty->m_renderTarget = true;
        empty->m_pool = Pool::Default;
        // Joined although empty, so that a later reset can give it a texture once there is a back
        // buffer.
        GraphicsObjectList::Join(empty);
        return empty;
    }
    const platform::SurfaceDesc& desc = backBuffer->Desc();
    // The constructor takes the same lock again, which works because the mutex is recursive. The
    // caller owns the new object.
    return new cTexture(desc.width, desc.height, CodeOfSurfaceFormat(desc.format), Pool::Default,
                        true);
}

// The rectangle, description and format code keep their old values until OnResetDevice, although
// IsEmpty() is already true.
void cTexture::OnLostDevice() {
    m_texture.reset();
}

void cTexture::CreateTarget(int width, int height, platform::SurfaceFormat format) {
    platform::RenderDevice* device = GraphicsDevice();
    m_texture = device ? device->CreateTexture(width, height, platform::kUsageRenderTarget, format,
                                               Pool::Default)
                       : nullptr;
    if (!m_texture) {
        LOG_ERROR("Create texture failed\n");
        MakeEmpty();
        return;
    }
    // The picture is the whole target, so it follows the new size.
    Describe(width, height);
}

void cTexture::OnResetDevice() {
    if (!m_renderTarget) return;
    cGraphics* graphics = cGraphics::InstancePointer();
    const auto backBuffer = graphics ? graphics->GetBackBuffer() : nullptr;
    if (!backBuffer) return;
    const platform::SurfaceDesc& desc = backBuffer->Desc();
    CreateTarget(desc.width, desc.height, desc.format);
}

void cTexture::SetRenderTarget() {
    platform::RenderDevice* device = GraphicsDevice();
    if (device && m_texture) device->SetRenderTarget(m_texture->Level0());
}

// The offset is multiplied by the matrix's scale: with _11 at 0.5, an offset of 0.25 gives _31 =
// 0.125, and with the identity it stays 0.25. Whatever _31 and _32 held before is replaced, not
// added to.
Matrix cTexture::MatrixWithOffset(float offsetU, float offsetV) const {
    Matrix matrix = m_matrix;
    matrix._31 = m_matrix._11 * offsetU;
    matrix._32 = m_matrix._22 * offsetV;
    return matrix;
}

void cTexture::Apply(int stage) const {
    ApplyWith(stage, m_matrix);
}

// The shifted matrix goes to the device directly: a shifted copy of the texture would take the
// device-loss list's lock and search it as it dies, with every draw.
void cTexture::Apply(int stage, float offsetU, float offsetV) const {
    ApplyWith(stage, MatrixWithOffset(offsetU, offsetV));
}

void cTexture::ApplyWith(int stage, const Matrix& matrix) const {
    platform::RenderDevice* device = GraphicsDevice();
    cGraphics* graphics = cGraphics::InstancePointer();
    if (device == nullptr || graphics == nullptr || stage < 0 || stage >= cGraphics::kStageCount) {
        return;
    }
    // The alpha is a product: 0.5 from the stages before times 0.5 in the texture gives 0.25. The
    // operations are set on each call because DisableStage may have turned them off. Stage 0 keeps
    // the operations it has.
    if (stage > 0) {
        graphics->SetStageInUse(stage, true);
        device->SetTextureStageState(stage, StageState::ColorOp, platform::kTopSelectArg1);
        device->SetTextureStageState(stage, StageState::ColorArg1, platform::kTaCurrent);
        device->SetTextureStageState(stage, StageState::AlphaOp, platform::kTopModulate);
        device->SetTextureStageState(stage, StageState::AlphaArg1, platform::kTaCurrent);
        device->SetTextureStageState(stage, StageState::AlphaArg2, platform::kTaTexture);
    }
    device->SetTransform(platform::TextureTransform(stage), &matrix._11);
    device->SetTexture(stage, m_texture);
}

// A result with non-null bits must be followed by UnlockLevel0; a null one needs no unlock.
TextureLock cTexture::LockLevel0() {
    if (!m_texture) return {};
    const platform::LockedRect locked = m_texture->LockRect();
    if (locked.bits == nullptr) return {};
    return TextureLock{locked.bits, locked.pitch, m_desc.height};
}

void cTexture::UnlockLevel0() {
    if (m_texture) m_texture->UnlockRect();
}

bool cTexture::MergeAlpha(cTexture& destination) {
    const auto known = [](int code) { return code >= kFormatR8G8B8 && code <= kFormatA4R4G4B4; };
    const int target = destination.m_formatCode;
    // Refuses empty textures, whose code is 0, destinations with codes 1 and 4, and merging a
    // texture into itself, which would lock the same level twice.
    if (!known(m_formatCode) || !known(target) || target == kFormatR8G8B8 ||
        target == kFormatR5G6B5 || &destination == this) {
        return false;
    }
    const TextureLock mask = LockLevel0();
    const TextureLock colour = destination.LockLevel0();
    if (mask.bits && colour.bits) {
        const int rows = std::min(mask.height, colour.height);
        // Pitches count bytes and pixels are stepped by four, so pitches of 256 and 128 leave 32
        // pixels a row. Pixels of the destination outside the overlap keep their alpha.
        const int pixels = std::min(mask.pitch, colour.pitch) / 4;
        for (int y = 0; y < rows; ++y) {
            const uint8_t* from = mask.bits + static_cast<size_t>(y) * mask.pitch;
            uint8_t* to = colour.bits + static_cast<size_t>(y) * colour.pitch;
            for (int x = 0; x < pixels; ++x) {
                const uint8_t* m = from + x * 4;
                // The sum is an int of at most 765, so the average fits a byte: 30, 60 and 90 give
                // 60.
                to[x * 4 + 3] = static_cast<uint8_t>((m[0] + m[1] + m[2]) / 3);
            }
        }
    }
    // One lock may have succeeded without the other, so each is released by its own result.
    if (mask.bits) UnlockLevel0();
    if (colour.bits) destination.UnlockLevel0();
    return mask.bits && colour.bits;
}

// The flag tested here is set by ApplyWith, so a stage that was not used costs no device calls.
void DisableStage(int stage) {
    platform::RenderDevice* device = GraphicsDevice();
    cGraphics* graphics = cGraphics::InstancePointer();
    if (device == nullptr || graphics == nullptr || stage <= 0 || !graphics->IsStageInUse(stage)) {
        return;
    }
    device->SetTextureStageState(stage, StageState::ColorOp, platform::kTopDisable);
    device->SetTextureStageState(stage, StageState::AlphaOp, platform::kTopDisable);
    device->SetTexture(stage, nullptr);
}
