// Random sequences of draws through the OpenGL device (vertex formats, strides and offsets in
// shared and separate buffers, indexed and not, textures with texture matrices, filters and
// wraps, blending, depth, culling, alpha tests, clip planes, viewports, effects, buffers and
// textures made, refilled and deleted), with foreign GL code between frames, compared pixel for
// pixel with the same sequence drawn with every GL state forgotten before each draw and no
// foreign code. The device's caches may skip work, never change a picture. A failing sequence
// names its seed; GAME_DRAW_SEED=n runs that sequence alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/support/gl_foreign.h"
#include "platform/support/gl_reference_quads.h"
#include "platform/support/gl_support.h"
#include "platform/vertex_format.h"
#include "support/gl_test_window.h"

namespace {

using namespace platform;

// Replays one seeded script of random draws in two modes and compares the frames bit for bit. The
// test makes one window, one foreign GL helper and one set of effects, then builds two
// DrawSequence objects per seed and calls Play on each in turn. Play resets the device, makes
// buffers, textures and an effect, then records frames in which churn and state changes lead up to
// plain or effect draws. Both modes must ask the generator for the same numbers in the same order;
// a random call made in one mode alone would give two different scripts and a meaningless
// comparison.
constexpr int kWidth = 64, kHeight = 48;
// Most of the time goes to the rasteriser compiling each combination of states it meets first:
// alone, the sanitizer build draws 30 sequences both ways in some 16 s of processor time, but
// beside the rest of the suite the same took over two minutes; the 16 kept still hold a seed
// that each of the device's state faults so far fails.
constexpr uint32_t kSequences = 16;
// Foreign code runs before each frame but the first, so four frames give three disturbances.
constexpr int kFrames = 4;
// Counts the steps of a frame, not the device's draw calls: an effect step draws up to once per
// pass.
constexpr int kDrawsPerFrame = 14;

// The formats differ in size and in which colours and coordinates they carry, and two hold sets of
// three or four floats, so a change of stream also changes the attributes a draw needs.
const uint32_t kFormats[] = {
    kFvfXyz,
    kFvfXyz | kFvfDiffuse,
    kFvfXyz | kFvfTex1,
    kFvfXyz | kFvfDiffuse | kFvfTex1,
    kFvfXyz | kFvfDiffuse | 0x200,  // two texture sets
    kFvfXyz | kFvfNormal | kFvfDiffuse | kFvfTex1,
    kFvfXyz | kFvfDiffuse | kFvfSpecular | kFvfTex1 | FvfTexCoordSize3(0),
    kFvfXyz | 0x200 | FvfTexCoordSize4(1),
};

// Few kinds of each state, as the game's draws have: every new combination costs the
// rasteriser a compilation, and the transitions between them are what is checked.
struct BlendPreset {
    // The factors are set even when blending is off, so a later change starts from known ones.
    uint32_t enable, source, destination;
};
// In order: no blending, blending by source alpha, and adding.
const BlendPreset kBlendPresets[] = {
    {0, kBlendOne, kBlendZero}, {1, kBlendSrcAlpha, kBlendInvSrcAlpha}, {1, kBlendOne, kBlendOne}};
struct DepthPreset {
    uint32_t enable, write, func;
};
// In order: depth off, the usual test with writes, and a test that passes only what lies behind
// the stored depth and leaves that depth alone.
const DepthPreset kDepthPresets[] = {
    {0, 0, kCmpLessEqual}, {1, 1, kCmpLessEqual}, {1, 0, kCmpGreater}};
struct SamplerPreset {
    // One filter serves for both minifying and magnifying; the two directions get their own
    // address modes.
    uint32_t filter, addressU, addressV;
};
const SamplerPreset kSamplerPresets[] = {{kFilterPoint, kAddressWrap, kAddressWrap},
                                         {kFilterLinear, kAddressClamp, kAddressClamp},
                                         {kFilterLinear, kAddressMirror, kAddressWrap}};
struct StagePreset {
    // The tables below fill these by position, so the order of the fields must match theirs.
    uint32_t colorOp, colorArg1, colorArg2, alphaOp, alphaArg1, alphaArg2;
};
// In order: texture times diffuse, texture alone, diffuse alone, and texture times the texture
// factor. The third ignores the texture even when one is set.
const StagePreset kFirstStages[] = {
    {kTopModulate, kTaTexture, kTaDiffuse, kTopModulate, kTaTexture, kTaDiffuse},
    {kTopSelectArg1, kTaTexture, kTaDiffuse, kTopSelectArg1, kTaTexture, kTaDiffuse},
    {kTopSelectArg2, kTaTexture, kTaDiffuse, kTopSelectArg2, kTaTexture, kTaDiffuse},
    {kTopModulate, kTaTexture, kTaTFactor, kTopModulate, kTaTexture, kTaTFactor},
};
// The second stage is either off or multiplies the first stage's result by its own texture.
const StagePreset kSecondStages[] = {
    {kTopDisable, kTaTexture, kTaCurrent, kTopDisable, kTaTexture, kTaCurrent},
    {kTopModulate, kTaCurrent, kTaTexture, kTopModulate, kTaCurrent, kTaTexture},
};

// The coordinates enter the matrix as (u, v, 1, 0), so its third column is added as an offset and
// its fourth has no effect. The attribute locations are fixed here and have to agree with the ones
// the device feeds.
const char kEffectVertex[] =
    "#version 330 core\n"
    "layout(location = 0) in vec3 a_position;\n"
    "layout(location = 2) in vec4 a_diffuse;\n"
    "layout(location = 3) in vec2 a_tc0;\n"
    "uniform mat4 g_WorldViewProj;\n"
    "uniform mat4 g_TextureOffset0;\n"
    "out vec2 v_tc;\n"
    "out vec4 v_diffuse;\n"
    "void main() {\n"
    "    gl_Position = g_WorldViewProj * vec4(a_position, 1.0);\n"
    "    v_tc = (g_TextureOffset0 * vec4(a_tc0, 1.0, 0.0)).xy;\n"
    "    v_diffuse = a_diffuse;\n"
    "}\n";

// Wraps one statement list in a whole fragment shader. All three uniforms are declared whatever
// the body reads; GL may drop the unread ones when linking, so programs can differ in which
// uniforms they have.
std::string EffectFragment(const std::string& body) {
    return "#version 330 core\nin vec2 v_tc;\nin vec4 v_diffuse;\nuniform sampler2D g_Texture0;\n"
           "uniform sampler2D g_Texture1;\nuniform vec4 g_Color;\nout vec4 o_color;\n"
           "void main() { " +
           body + " }\n";
}

// Each inner list is one effect and each string in it one pass. The bodies read different mixes of
// textures, colour and diffuse, so what one pass leaves set is often not what the next one needs.
const std::vector<std::vector<std::string>> kEffects = {
    {"o_color = texture(g_Texture0, v_tc) * v_diffuse;"},
    {"o_color = g_Color;", "o_color = texture(g_Texture1, v_tc) * vec4(1.0, 1.0, 1.0, 0.5);"},
    {"o_color = texture(g_Texture0, v_tc) + texture(g_Texture1, v_tc.yx) * g_Color;"},
    {"o_color = v_diffuse;", "o_color = vec4(1.0) +;"},  // its second pass does not compile
};

// All passes share one vertex shader and differ only in the fragment body; their order in the list
// is their order in the effect.
std::shared_ptr<DeviceEffect> MakeEffect(RenderDevice& device,
                                         const std::vector<std::string>& bodies) {
    std::vector<EffectPassSource> passes;
    for (const std::string& body : bodies) passes.push_back({kEffectVertex, EffectFragment(body)});
    return device.CreateEffect(std::move(passes));
}

// Where a stream's vertices lie: a buffer shared with other streams or its own.
struct Stream {
    // Shared ownership: a buffer laid out for three streams lives on until the last of them, and
    // any other holder, lets go.
    std::shared_ptr<DeviceBuffer> buffer;
    // Offset and stride are in bytes. The stride may be larger than the format's vertex, and there
    // are at least 12 vertices, which the indices rely on.
    uint32_t offset, stride, fvf, vertices;
};

// The effects of every sequence. Compiling is slow under the rasteriser, so each sequence
// compiles one effect of its own and shares these.
struct SharedEffects {
    explicit SharedEffects(RenderDevice& device) {
        for (const auto& passes : kEffects) effects.push_back(MakeEffect(device, passes));
    }
    // Parameters set on these effects last from one sequence to the next, so DrawThroughEffect
    // sets every parameter again before it draws.
    std::vector<std::shared_ptr<DeviceEffect>> effects;
};

// A null `foreign` draws the sequence the naive way: every state forgotten before each draw.
class DrawSequence {
public:
    // The effect list is copied, so the one Play adds stays with this sequence. The seed is kept
    // beside the generator because the foreign code needs a number that does not come from the
    // generator.
    DrawSequence(RenderDevice& device, uint32_t seed, gl::ForeignGl* foreign,
                 const SharedEffects& effects)
        : m_device(device),
          m_random(seed),
          m_foreign(foreign),
          m_seed(seed),
          m_effects(effects.effects) {}

    // The pictures of its frames.
    std::vector<std::vector<uint32_t>> Play() {
        // Call this once per object: the generator moves on and the lists grow, so a second call
        // would play another script.
        std::vector<std::vector<uint32_t>> frames;
        // Both ways start from the default states.
        EXPECT_EQ(m_device.Reset(m_device.Params()), RenderResult::Ok);
        // The transforms and viewport are set outright, as the previous play on the same device
        // ended with its own.
        ResetStates();
        // Each call adds one to three streams and one index buffer, so there are 3 to 9 streams
        // and 3 index buffers at the start.
        for (int i = 0; i < 3; ++i) MakeStreams();
        for (int i = 0; i < 4; ++i) m_textures.push_back(MakeTexture());
        // A fresh copy of one of the shared effects, picked at random; it gives the sequence a
        // newly made effect among the ones already in use.
        m_effects.push_back(
            MakeEffect(m_device, kEffects[Below(static_cast<uint32_t>(kEffects.size()))]));
        for (int frame = 0; frame < kFrames; ++frame) {
            if (m_foreign && frame > 0) {
                // The number comes from seed and frame alone (seed 2, frame 3 gives 65). Taking it
                // from the generator would put this play out of step with the naive one, which
                // skips this branch.
                m_foreign->Disturb(m_seed * 31 + static_cast<uint32_t>(frame));
                // This has to come after the disturbance and before the next device call, or the
                // device would go by records of GL state that the foreign code has changed.
                gl::ForgetGlState(m_device);
            }
            frames.push_back(Frame());
        }
        // Leaves none of this play's buffers and textures selected on the device, which outlives
        // the sequence.
        m_device.SetStreamSource(nullptr, 0, 0);
        m_device.SetIndices(nullptr);
        for (int stage = 0; stage < 2; ++stage) m_device.SetTexture(stage, nullptr);
        return frames;
    }

private:
    // The null pointer doubles as the mode. Branches on it must not take random numbers.
    bool Naive() const { return m_foreign == nullptr; }
    // Gives 0 to n - 1; n must not be zero. The standard fixes the output of mt19937, and a plain
    // remainder keeps it independent of the library's distributions, so the small bias is the
    // price of repeatable numbers.
    uint32_t Below(uint32_t n) { return static_cast<uint32_t>(m_random() % n); }
    // Takes one number whatever the answer, so both modes move on alike.
    bool OneIn(uint32_t n) { return Below(n) == 0; }
    // Both ends can come up: the steps run from 0 to 1023 over 1023. Between(-8, 72) moves in
    // steps of about 0.08, from -8 to 72.
    float Between(float low, float high) {
        return low + (high - low) * static_cast<float>(Below(1024)) / 1023.0f;
    }
    // Takes tables and braced lists alike, with N deduced. It returns a copy because a braced list
    // is gone at the end of the calling statement; callers that bind the result to a const
    // reference keep that copy alive.
    template <typename T, size_t N>
    T Pick(const T (&values)[N]) {
        return values[Below(N)];
    }

    // With identity world and view matrices and a pixel projection, vertex positions are plain
    // window pixels.
    void ResetStates() {
        float projection[16];
        testing_support::PixelProjection(kWidth, kHeight, projection);
        m_device.SetTransform(TransformType::Projection, projection);
        const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        m_device.SetTransform(TransformType::View, identity);
        m_device.SetTransform(TransformType::World, identity);
        m_device.SetViewport(Viewport{0, 0, kWidth, kHeight, 0.0f, 1.0f});
    }

    // Streams in one buffer shared by two or three formats, or one stream in a buffer of its own.
    void MakeStreams() {
        // Half the calls make one stream; the rest make two or three in one buffer.
        const int count = OneIn(2) ? 1 : 2 + static_cast<int>(Below(2));
        std::vector<Stream> made;
        // The end of the last stream laid out so far, and at the end of the loop the size of the
        // buffer.
        uint32_t bytes = 0;
        for (int i = 0; i < count; ++i) {
            const uint32_t fvf = Pick(kFormats);
            // Pads the vertex by 0, 4 or 8 bytes, so the stride cannot be derived from the format.
            const uint32_t stride = VertexSize(fvf) + 4 * Below(3);
            // Leaves a gap of 0 to 12 bytes before the stream. A 12-byte format with 4 bytes of
            // padding, a gap of 4 and 12 vertices ends at 4 + 16 * 12 = 196, so the next stream
            // starts between 196 and 208.
            const uint32_t offset = bytes + 4 * Below(4);
            // 12 to 35 vertices. Twelve is the least that serves indices up to 11 and an unindexed
            // draw of four triangles.
            const uint32_t vertices = 12 + Below(24);
            // The buffer is filled in later, since its size is known only when all streams are
            // laid out.
            made.push_back(Stream{nullptr, offset, stride, fvf, vertices});
            bytes = offset + stride * vertices;
        }
        const bool dynamic = OneIn(2);
        // The buffer is created with the first stream's format, though others may share it;
        // SelectStream sets the right format for each draw. Only dynamic buffers are refilled
        // later, in Churn.
        auto buffer =
            m_device.CreateVertexBuffer(bytes, dynamic ? kUsageDynamic : kUsageWriteOnly,
                                        made[0].fvf, dynamic ? Pool::Default : Pool::Managed);
        Fill(*buffer, made);
        for (Stream& stream : made) {
            stream.buffer = buffer;
            m_streams.push_back(stream);
        }
        m_indices.push_back(MakeIndices());
    }

    void Fill(DeviceBuffer& buffer, const std::vector<Stream>& streams) {
        uint8_t* data = buffer.Lock(0, 0, kLockDiscard);
        // Noise goes in first, so padding, gaps and the fields not written below (normals,
        // specular) hold the same arbitrary bytes in both modes.
        for (size_t i = 0; i < buffer.Size(); ++i) data[i] = static_cast<uint8_t>(m_random());
        for (const Stream& stream : streams) {
            const VertexLayout layout = MakeVertexLayout(stream.fvf);
            for (uint32_t v = 0; v < stream.vertices; ++v) {
                uint8_t* vertex = data + stream.offset + v * stream.stride;
                // Positions reach 8 pixels past each edge of the window, so some triangles are cut
                // by it. A braced list is evaluated left to right, which fixes the order of the
                // random numbers.
                const float xyz[3] = {Between(-8, kWidth + 8), Between(-8, kHeight + 8),
                                      Between(0, 1)};
                std::memcpy(vertex + layout.position, xyz, sizeof(xyz));
                // A negative offset means that the format has no diffuse colour.
                if (layout.diffuse >= 0) {
                    const uint32_t argb = static_cast<uint32_t>(m_random());
                    std::memcpy(vertex + layout.diffuse, &argb, 4);
                }
                for (int set = 0; set < layout.texCount; ++set) {
                    // A set can have two, three or four floats, so the count comes from the
                    // layout.
                    for (int k = 0; k < layout.texCoordFloats[set]; ++k) {
                        // Coordinates outside 0 to 1 make the address modes matter.
                        const float value = Between(-0.5f, 1.5f);
                        std::memcpy(vertex + layout.texCoord[set] + 4 * k, &value, 4);
                    }
                }
            }
        }
        buffer.Unlock();
    }

    std::shared_ptr<DeviceBuffer> MakeIndices() {
        std::vector<uint16_t> indices(48);
        // Only the first 12 vertices from the base are named, so any index buffer fits any stream.
        // Repeated indices give triangles without area, which is harmless here.
        for (uint16_t& index : indices) index = static_cast<uint16_t>(Below(12));
        auto buffer = m_device.CreateIndexBuffer(static_cast<uint32_t>(indices.size() * 2),
                                                 kUsageWriteOnly, Pool::Managed);
        std::memcpy(buffer->Lock(0, 0, kLockNone), indices.data(), indices.size() * 2);
        buffer->Unlock();
        return buffer;
    }

    // Textures by size, with and without alpha, and pictures of odd sizes.
    std::shared_ptr<DeviceTexture> MakeTexture() {
        const int width = 1 + static_cast<int>(Below(5)), height = 1 + static_cast<int>(Below(5));
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
        for (uint8_t& byte : pixels) byte = static_cast<uint8_t>(m_random());
        const SurfaceFormat format = OneIn(3) ? SurfaceFormat::X8R8G8B8 : SurfaceFormat::A8R8G8B8;
        // Half the textures are handed over with their pixels, the other half made by size and
        // filled through a lock, which covers both ways of creating one.
        if (OneIn(2)) {
            return m_device.CreateTextureWithPixels(width, height, format, Pool::Managed,
                                                    std::move(pixels));
        }
        auto texture = m_device.CreateTexture(width, height, kUsageNone, format, Pool::Managed);
        LockedRect rect = texture->LockRect();
        for (int row = 0; row < height; ++row) {
            // Copies row by row, since the locked pitch need not be width * 4.
            std::memcpy(rect.bits + static_cast<size_t>(row) * rect.pitch,
                        pixels.data() + static_cast<size_t>(row) * width * 4,
                        static_cast<size_t>(width) * 4);
        }
        texture->UnlockRect();
        return texture;
    }

    std::vector<uint32_t> Frame() {
        m_device.BeginScene();
        if (Naive()) gl::ForgetGlState(m_device);
        // The depth cleared to lies between 0.5 and 1 while vertices lie between 0 and 1, so both
        // depth tests pass some pixels and reject others.
        m_device.Clear(kClearTarget | kClearZBuffer, static_cast<uint32_t>(m_random()),
                       Between(0.5f, 1), 0);
        for (int draw = 0; draw < kDrawsPerFrame; ++draw) {
            if (OneIn(6)) Churn();
            ChangeStates(1 + Below(5));
            if (OneIn(4)) {
                DrawThroughEffect();
            } else {
                Draw();
            }
        }
        std::vector<uint32_t> picture;
        // Read before Present, after which the back buffer's contents cannot be relied on.
        EXPECT_TRUE(gl::ReadRenderTargetPixels(m_device, 0, 0, kWidth, kHeight, picture));
        m_device.EndScene();
        m_device.Present();
        return picture;
    }

    // Buffers and textures made, refilled and let go (the device deletes them in its own time).
    void Churn() {
        switch (Below(4)) {
            case 0:
                // The erased stream may still be the selected one; the device then goes on drawing
                // from it. MakeStreams adds at least one in its place, so the list never falls
                // below three.
                m_streams.erase(m_streams.begin() + Below(static_cast<uint32_t>(m_streams.size())));
                MakeStreams();
                break;
            case 1: {
                const Stream& stream = m_streams[Below(static_cast<uint32_t>(m_streams.size()))];
                // Buffers that are not dynamic are left alone. The refill rewrites the whole
                // buffer for this stream, so other streams sharing it then hold noise, the same in
                // both modes.
                if (stream.buffer->Usage() & kUsageDynamic) Fill(*stream.buffer, {stream});
                break;
            }
            case 2:
                // The old texture may still be set on a stage and then stays in use there until
                // the stage changes.
                m_textures[Below(static_cast<uint32_t>(m_textures.size()))] = MakeTexture();
                break;
            default:
                m_indices[Below(static_cast<uint32_t>(m_indices.size()))] = MakeIndices();
                break;
        }
    }

    void ChangeStates(uint32_t changes) {
        for (uint32_t i = 0; i < changes; ++i) ChangeState();
    }

    // Each case changes one group of states together, all twelve equally likely, so a draw differs
    // from the last in a few groups and keeps the rest.
    void ChangeState() {
        switch (Below(12)) {
            case 0: {
                const BlendPreset& blend = Pick(kBlendPresets);
                m_device.SetRenderState(RenderState::AlphaBlendEnable, blend.enable);
                m_device.SetRenderState(RenderState::SrcBlend, blend.source);
                m_device.SetRenderState(RenderState::DestBlend, blend.destination);
                break;
            }
            case 1: {
                const DepthPreset& depth = Pick(kDepthPresets);
                m_device.SetRenderState(RenderState::ZEnable, depth.enable);
                m_device.SetRenderState(RenderState::ZWriteEnable, depth.write);
                m_device.SetRenderState(RenderState::ZFunc, depth.func);
                break;
            }
            case 2:
                m_device.SetRenderState(RenderState::CullMode,
                                        Pick({kCullNone, kCullCw, kCullCcw}));
                break;
            case 3:
                m_device.SetRenderState(RenderState::AlphaTestEnable, Below(2));
                m_device.SetRenderState(RenderState::AlphaFunc, Pick({kCmpGreater, kCmpLessEqual}));
                m_device.SetRenderState(RenderState::AlphaRef, Below(256));
                break;
            case 4:
                m_device.SetRenderState(RenderState::TextureFactor,
                                        static_cast<uint32_t>(m_random()));
                break;
            case 5:
                ChangeClipPlane();
                break;
            case 6:
                ChangeStage(static_cast<int>(Below(2)));
                break;
            case 7: {
                const int stage = static_cast<int>(Below(2));
                const SamplerPreset& sampler = Pick(kSamplerPresets);
                m_device.SetSamplerState(stage, SamplerState::MinFilter, sampler.filter);
                m_device.SetSamplerState(stage, SamplerState::MagFilter, sampler.filter);
                m_device.SetSamplerState(stage, SamplerState::AddressU, sampler.addressU);
                m_device.SetSamplerState(stage, SamplerState::AddressV, sampler.addressV);
                break;
            }
            case 8: {
                const int stage = static_cast<int>(Below(2));
                // One time in five the stage is left without a texture.
                m_device.SetTexture(stage, OneIn(5) ? nullptr : AnyTexture());
                break;
            }
            case 9:
                ChangeTextureMatrix();
                break;
            case 10: {
                const float x = Between(-8, 8), y = Between(-8, 8);
                // The translation sits in elements 12 and 13, as vectors are rows here; it moves
                // the stream by up to 8 pixels each way.
                const float world[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, 0, 1};
                m_device.SetTransform(TransformType::World, world);
                break;
            }
            default: {
                const uint32_t x = Below(16), y = Below(16);
                // The smaller viewport is at least 64 - 15 - 15 = 34 by 48 - 15 - 15 = 18 pixels.
                // It stays set into the next frame, where it limits the clear as well.
                m_device.SetViewport(OneIn(2) ? Viewport{0, 0, kWidth, kHeight, 0.0f, 1.0f}
                                              : Viewport{x, y, kWidth - x - Below(16),
                                                         kHeight - y - Below(16), 0.0f, 1.0f});
                break;
            }
        }
    }

    void ChangeClipPlane() {
        // With no z part, the plane cuts the picture along a straight line.
        const float plane[4] = {Between(-1, 1), Between(-1, 1), 0, Between(-40, 40)};
        m_device.SetClipPlane(static_cast<int>(Below(2)), plane);
        // One bit per plane: off half the time, else the first plane or both. Planes are also
        // changed while clipping is off, so the device has to pick them up when it comes back on.
        m_device.SetRenderState(RenderState::ClipPlaneEnable, Pick({0u, 0u, 1u, 3u}));
    }

    void ChangeStage(int stage) {
        const StagePreset& preset = stage == 0 ? Pick(kFirstStages) : Pick(kSecondStages);
        m_device.SetTextureStageState(stage, StageState::ColorOp, preset.colorOp);
        m_device.SetTextureStageState(stage, StageState::ColorArg1, preset.colorArg1);
        m_device.SetTextureStageState(stage, StageState::ColorArg2, preset.colorArg2);
        m_device.SetTextureStageState(stage, StageState::AlphaOp, preset.alphaOp);
        m_device.SetTextureStageState(stage, StageState::AlphaArg1, preset.alphaArg1);
        m_device.SetTextureStageState(stage, StageState::AlphaArg2, preset.alphaArg2);
        // Lets the second stage read either the first or the second set of coordinates.
        if (stage == 1) m_device.SetTextureStageState(stage, StageState::TexCoordIndex, Below(2));
    }

    void ChangeTextureMatrix() {
        const int stage = static_cast<int>(Below(2));
        // Scales on the diagonal and offsets in elements 8 and 9, the third row, where a transform
        // of two coordinates takes them from.
        const float matrix[16] = {Between(0.5f, 2),
                                  0,
                                  0,
                                  0,
                                  0,
                                  Between(0.5f, 2),
                                  0,
                                  0,
                                  Between(-1, 1),
                                  Between(-1, 1),
                                  1,
                                  0,
                                  0,
                                  0,
                                  0,
                                  1};
        m_device.SetTransform(TextureTransform(stage), matrix);
        // Half the time the matrix is set but not used, so a later switch must find the latest
        // one.
        m_device.SetTextureStageState(stage, StageState::TextureTransformFlags,
                                      OneIn(2) ? kTtffDisable : kTtffCount2);
    }

    std::shared_ptr<DeviceTexture> AnyTexture() {
        return m_textures[Below(static_cast<uint32_t>(m_textures.size()))];
    }

    void SelectStream() {
        const Stream& stream = m_streams[Below(static_cast<uint32_t>(m_streams.size()))];
        m_device.SetStreamSource(stream.buffer, stream.offset, stream.stride);
        m_device.SetFVF(stream.fvf);
        // The index buffer is chosen apart from the stream, so the same stream meets different
        // index buffers.
        m_device.SetIndices(m_indices[Below(static_cast<uint32_t>(m_indices.size()))]);
        // Kept as a number, since Churn may erase the stream while the device still has its buffer
        // selected.
        m_vertices = stream.vertices;
    }

    // A draw of a stream, indexed or not; now and then one that the device refuses or that has
    // no triangles.
    void Draw() {
        // Half the draws keep the selected stream, which is where the device can skip work. The
        // count is zero only before the first selection, and the random number is taken even then.
        if (OneIn(2) || m_vertices == 0) SelectStream();
        // Comes after all state changes and right before the draw, so nothing set earlier can be
        // taken as already in GL.
        if (Naive()) gl::ForgetGlState(m_device);
        const uint32_t triangles = OneIn(12) ? 0 : 1 + Below(4);
        if (OneIn(2)) {
            // Normally the range fits: 12 vertices and 4 triangles leave only start 0, and 35 with
            // 1 triangle allow 0 to 32. As 3 * triangles is at most 12, the subtraction cannot
            // wrap. A start at the count itself lies past the end.
            const uint32_t start = OneIn(12) ? m_vertices : Below(m_vertices - 3 * triangles + 1);
            m_device.DrawPrimitive(PrimitiveType::TriangleList, start, triangles);
            return;
        }
        // The indices go up to 11, so 12 vertices from the base one.
        const int base = static_cast<int>(Below(m_vertices - 12 + 1));
        // Starts run from 0 to 36, which leaves room for four triangles in the 48 indices whatever
        // the count. With 20 vertices the base is at most 8, so the highest vertex read is 8 + 11
        // = 19.
        m_device.DrawIndexedPrimitive(PrimitiveType::TriangleList, base, 0, 12,
                                      Below(48 - 3 * 4 + 1), triangles);
    }

    void DrawThroughEffect() {
        const auto& effect = m_effects[Below(static_cast<uint32_t>(m_effects.size()))];
        float projection[16];
        testing_support::PixelProjection(kWidth, kHeight, projection);
        // Only the projection is passed, so effect draws do not follow the random world matrix.
        effect->SetMatrix(EffectParameter::WorldViewProj, projection);
        const float offset[16] = {1, 0, 0, 0, 0, 1, 0, 0, Between(-1, 1), 0, 1, 0, 0, 0, 0, 1};
        effect->SetMatrix(EffectParameter::TextureOffset0, offset);
        const float colour[4] = {Between(0, 1), Between(0, 1), Between(0, 1), Between(0, 1)};
        effect->SetColor(colour);
        for (int stage = 0; stage < 2; ++stage) effect->SetTexture(stage, AnyTexture());
        const int passes = m_device.BeginEffect(effect);
        for (int pass = 0; pass < passes; ++pass) {
            // The pass is begun before Draw, which in the naive mode forgets the GL state inside
            // it; the device then has to set up the pass again as well.
            m_device.BeginEffectPass(pass);
            // A first pass that draws nothing leaves the effect compiled and its pass unused.
            if (!OneIn(6)) Draw();
        }
        m_device.EndEffect();
    }

    RenderDevice& m_device;
    std::mt19937 m_random;
    gl::ForeignGl* m_foreign;
    uint32_t m_seed;
    std::vector<Stream> m_streams;
    std::vector<std::shared_ptr<DeviceBuffer>> m_indices;
    std::vector<std::shared_ptr<DeviceTexture>> m_textures;
    std::vector<std::shared_ptr<DeviceEffect>> m_effects;
    uint32_t m_vertices = 0;  // of the selected stream
};

// The seeds to run: GAME_DRAW_SEED alone when it is set, else 1 to kSequences.
std::vector<uint32_t> Seeds() {
    if (const char* chosen = std::getenv("GAME_DRAW_SEED")) {
        // Text that is not a number gives 0, which runs as seed 0.
        return {static_cast<uint32_t>(std::strtoul(chosen, nullptr, 10))};
    }
    std::vector<uint32_t> seeds;
    for (uint32_t seed = 1; seed <= kSequences; ++seed) seeds.push_back(seed);
    return seeds;
}

// How the two pictures of a frame differ: empty when they are the same.
std::string Difference(const std::vector<uint32_t>& cached, const std::vector<uint32_t>& naive) {
    // Checked first, as the loop reads both pictures by one index.
    if (cached.size() != naive.size()) return "pictures of different sizes";
    int differing = 0;
    std::string first;
    for (size_t i = 0; i < cached.size(); ++i) {
        if (cached[i] == naive[i]) continue;
        // Counts every differing pixel but describes only the first.
        if (differing++ == 0) {
            char text[96];
            // The index is turned into x and y: pixel 200 is at 8,3 in a picture 64 wide.
            std::snprintf(text, sizeof(text), "first at %zu,%zu: %08x, forgetting %08x", i % kWidth,
                          i / kWidth, cached[i], naive[i]);
            first = text;
        }
    }
    return differing == 0 ? std::string() : std::to_string(differing) + " pixels differ, " + first;
}

TEST(GlDrawSequence, CachedStatesDrawWhatForgettingEveryStateDraws) {
    testing_support::GlTestWindow window(kWidth, kHeight);
    if (!window.ok()) GTEST_SKIP() << "no OpenGL 3.3 context here";
    gl::ForeignGl foreign;
    // Locals are destroyed in reverse order, so the effects and the foreign objects go before the
    // window they were made under.
    const SharedEffects effects(window.device());
    for (const uint32_t seed : Seeds()) {
        // Each sequence is a temporary that is gone at the end of its statement, so the first
        // one's lists are released before the naive play begins on the same device.
        const auto cached = DrawSequence(window.device(), seed, &foreign, effects).Play();
        const auto naive = DrawSequence(window.device(), seed, nullptr, effects).Play();
        ASSERT_EQ(cached.size(), naive.size());
        for (size_t frame = 0; frame < cached.size(); ++frame) {
            const std::string difference = Difference(cached[frame], naive[frame]);
            // Stops at the first frame that differs: later frames follow from the same script, and
            // the seed in the message is enough to play it again.
            ASSERT_TRUE(difference.empty())
                << "seed " << seed << " (GAME_DRAW_SEED=" << seed << " repeats it), frame " << frame
                << ": " << difference;
        }
    }
}

}  // namespace
