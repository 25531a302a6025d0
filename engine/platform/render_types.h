// Value types of the render device: results, formats, pools, state names and their values, and
// the small records that travel through the device interface. The numbering of state values
// follows the classic fixed-function conventions the graphics layer was written against.
#pragma once

#include <cstdint>

namespace platform {

enum class RenderResult { Ok, DeviceLost, DeviceNotReset, InvalidCall, Failed };

enum class Pool { Default, Managed, SystemMem };

// Usage bits of resource creation.
enum : uint32_t {
    kUsageNone = 0,
    kUsageRenderTarget = 0x1,
    kUsageDepthStencil = 0x2,
    kUsageWriteOnly = 0x8,
    kUsageDynamic = 0x200,
};

// Lock flags; discard means the caller rewrites the whole locked range, read-only that the
// caller writes nothing, so the range is not uploaded again.
enum : uint32_t { kLockNone = 0, kLockReadOnly = 0x10, kLockDiscard = 0x2000 };

enum class SurfaceFormat : uint8_t {
    Unknown,
    R8G8B8,
    A8R8G8B8,
    X8R8G8B8,
    R5G6B5,
    X1R5G5B5,
    A1R5G5B5,
    A4R4G4B4,
    X4R4G4B4,
    D24S8,
};

// Bits per pixel of a display or surface format (0 for unknown and depth formats).
int FormatBits(SurfaceFormat format);

enum class RenderState : uint8_t {
    ZEnable,
    ZWriteEnable,
    ZFunc,
    AlphaBlendEnable,
    SrcBlend,
    DestBlend,
    CullMode,
    Lighting,
    Ambient,
    TextureFactor,
    ClipPlaneEnable,
    AlphaTestEnable,
    AlphaRef,
    AlphaFunc,
    Count
};

enum class StageState : uint8_t {
    ColorOp,
    ColorArg1,
    ColorArg2,
    AlphaOp,
    AlphaArg1,
    AlphaArg2,
    TexCoordIndex,
    TextureTransformFlags,
    Count
};

enum class SamplerState : uint8_t { MinFilter, MagFilter, MipFilter, AddressU, AddressV, Count };

enum class TransformType : uint8_t { World, View, Projection, Texture0 };  // Texture0 + stage

// State values.
enum : uint32_t {
    kCmpNever = 1,
    kCmpLess = 2,
    kCmpEqual = 3,
    kCmpLessEqual = 4,
    kCmpGreater = 5,
    kCmpNotEqual = 6,
    kCmpGreaterEqual = 7,
    kCmpAlways = 8,
};
enum : uint32_t {
    kBlendZero = 1,
    kBlendOne = 2,
    kBlendSrcColor = 3,
    kBlendInvSrcColor = 4,
    kBlendSrcAlpha = 5,
    kBlendInvSrcAlpha = 6,
    kBlendDestAlpha = 7,
    kBlendInvDestAlpha = 8,
    kBlendDestColor = 9,
    kBlendInvDestColor = 10,
};
enum : uint32_t { kCullNone = 1, kCullCw = 2, kCullCcw = 3 };
enum : uint32_t {
    kTopDisable = 1,
    kTopSelectArg1 = 2,
    kTopSelectArg2 = 3,
    kTopModulate = 4,
    kTopModulate2x = 5,
    kTopAdd = 7,
};
enum : uint32_t { kTaDiffuse = 0, kTaCurrent = 1, kTaTexture = 2, kTaTFactor = 3 };
enum : uint32_t {
    kTtffDisable = 0,
    kTtffCount1 = 1,
    kTtffCount2 = 2,
    kTtffCount3 = 3,
    kTtffCount4 = 4
};
enum : uint32_t { kFilterNone = 0, kFilterPoint = 1, kFilterLinear = 2 };
enum : uint32_t { kAddressWrap = 1, kAddressMirror = 2, kAddressClamp = 3 };

// Clear flags.
enum : uint32_t { kClearTarget = 1, kClearZBuffer = 2, kClearStencil = 4 };

constexpr int kMaxStages = 8;
constexpr int kMaxClipPlanes = 4;

struct Viewport {
    uint32_t x = 0, y = 0, width = 0, height = 0;
    float minZ = 0.0f, maxZ = 1.0f;
    bool operator==(const Viewport&) const = default;
};

// A rectangle of the window in its own coordinates (x to the right, y down from the top left).
struct WindowArea {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowArea&) const = default;
};

struct DisplayMode {
    int width = 0, height = 0, refreshRate = 0;
    SurfaceFormat format = SurfaceFormat::Unknown;
    bool operator==(const DisplayMode&) const = default;
};

struct ScreenSize {
    int width = 0, height = 0;
};

// What a device is created or reset with. `window` is the native window the device presents
// into (an SDL_Window for the OpenGL backend; unused by the fake).
struct PresentParams {
    int width = 0, height = 0;
    SurfaceFormat backBufferFormat = SurfaceFormat::Unknown;
    bool windowed = true;
    bool autoDepthStencil = true;
    SurfaceFormat depthStencilFormat = SurfaceFormat::D24S8;
    bool vsync = false;
    void* window = nullptr;
    bool operator==(const PresentParams&) const = default;
};

struct SurfaceDesc {
    SurfaceFormat format = SurfaceFormat::Unknown;
    uint32_t usage = kUsageNone;
    Pool pool = Pool::Default;
    int width = 0, height = 0;
    int multiSampleType = 0, multiSampleQuality = 0;
};

struct LockedRect {
    int pitch = 0;
    uint8_t* bits = nullptr;
};

struct DeviceCaps {
    int maxTextureWidth = 0, maxTextureHeight = 0;
};

// Row-major 4x4 matrix for row vectors (translation in the fourth row).
using Matrix16 = float[16];

}  // namespace platform
