// Text widgets on the recording device: a registered font (id 0) whose printable ASCII glyphs
// are 2 pixels wide in a row of a 256 x 16 atlas, and a one-tone WAV for typing sounds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/text/font_resource.h"
#include "graphics/text/graphics_text.h"
#include "graphics/texture_resource.h"
#include "support/graphics_fixture.h"
#include "widget_fixtures.h"

// A texture resource holding a blank texture of a fixed size, made when it loads.
class BlankTexture : public cTextureResource {
public:
    using cTextureResource::cTextureResource;
    bool Load() override {
        Keep(std::make_unique<cTexture>(256, 16, 0, platform::Pool::Managed, false));
        return true;
    }
};

inline FontDescription NarrowFont() {
    FontDescription font;
    font.textureName = "narrow_atlas";
    font.glyphs.assign(128, Glyph{});
    for (int c = 33; c < 127; ++c)
        font.glyphs[size_t(c)] = Glyph{(c - 32) * 2, 0, (c - 31) * 2, 16, 0, 0};
    font.lineHeight = 16;
    return font;
}

// A mono 16-bit WAV of 0.1 s at 22050 Hz.
inline std::string ToneWav() {
    auto u32 = [](uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    const std::string samples(4410, '\x10');
    return "RIFF" + u32(36 + uint32_t(samples.size())) + "WAVEfmt " + u32(16) + Hex("0100 0100") +
           u32(22050) + u32(44100) + Hex("0200 1000") + "data" + u32(uint32_t(samples.size())) +
           samples;
}

class TextWidgetTest : public WidgetTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(graphics.Create(1024, 768));
        auto texture = std::make_unique<BlankTexture>("narrow_atlas", ResourceSource{});
        texture->Register();
        auto font = std::make_unique<cFontResource>("narrow", ResourceSource{});
        font->GetDescription() = NarrowFont();
        font->Register();
        text = cGraphicsText::CreateInstance();
        text->AddFont(0, font.get());
        m_resources.push_back(std::move(texture));
        m_resources.push_back(std::move(font));
    }
    void TearDown() override {
        manager->GetRoot()->GetChildren().DeleteChildren();
        delete text;
        // The font lets go of its texture first.
        while (!m_resources.empty()) {
            m_resources.back()->Unregister();
            m_resources.pop_back();
        }
    }

    testing_support::GraphicsFixture graphics;
    cGraphicsText* text = nullptr;

private:
    std::vector<std::unique_ptr<cResource>> m_resources;
};
