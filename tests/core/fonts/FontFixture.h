#pragma once
// Fonts written with the game's own stream writer into a temporary content
// root, read back through a headless engine and a device over it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/fonts/BitmapFont.h"
#include "core/tree/Container.h"
#include "core/io/DataOutputStream.h"
#include "core/fonts/FontData.h"
#include "core/fonts/FontRegistry.h"
#include "core/io/ResourceInputStream.h"
#include "core/render/Sprite.h"
#include "platform/WideString.h"
#include "support/DeviceFixture.h"

namespace CoreTest {

class FontTest : public TestSupport::TempRootDeviceTest {
protected:
    void SetUp() override {
        TempRootDeviceTest::SetUp();
        Core::CResourceInputStream::SetEngine(&engine);
        Core::ClearFonts();
        std::filesystem::create_directories(dir.Path() / "Fonts");
    }
    void TearDown() override {
        Core::ClearFonts();
        Core::CResourceInputStream::SetEngine(nullptr);
        TempRootDeviceTest::TearDown();
    }

    // A glyph w x h on its page, rectangles side by side so each is distinct.
    Core::CFontGlyphRecord Glyph(wchar_t c, int w, int h, int page = 0) {
        Core::CFontGlyphRecord g;
        g.character = c;
        g.left = m_nextLeft;
        g.right = m_nextLeft + w;
        g.top = 2;
        g.bottom = 2 + h;
        g.page = page;
        m_nextLeft += w + 1;
        return g;
    }

    void WriteFont(const std::string& name, const Core::CFontData& data) {
        auto out = Core::CDataOutputStream::Create();
        ASSERT_TRUE(out->Open(Platform::Utf8ToWide(name)));
        data.Write(*out);
        ASSERT_TRUE(out->Close());
    }

    void WriteKerningFile(const std::string& name, const std::vector<Core::CFontKerningRecord>& kernings) {
        auto out = Core::CDataOutputStream::Create();
        ASSERT_TRUE(out->Open(Platform::Utf8ToWide(name)));
        Core::CFontData::WriteKernings(*out, kernings);
        ASSERT_TRUE(out->Close());
    }

    // A font of the given glyphs and spacings, loaded privately.
    Core::THolder<Core::CBitmapFont> MakeFont(const std::vector<Core::CFontGlyphRecord>& glyphs, int letterSpacing = 0,
                                              int lineSpacing = 0,
                                              const std::vector<Core::CFontKerningRecord>& kernings = {}) {
        Core::CFontData data;
        data.glyphs = glyphs;
        data.letterSpacing = letterSpacing;
        data.lineSpacing = lineSpacing;
        data.kernings = kernings;
        const std::string name = "Fonts/test" + std::to_string(m_fontCount++) + ".bin";
        WriteFont(name, data);
        return Core::HolderDynamicCast<Core::CBitmapFont>(Core::CBitmapFont::Create(name));
    }

private:
    int m_nextLeft = 0;
    int m_fontCount = 0;
};

// The glyph sprites of a built text, line by line.
inline std::vector<std::vector<Core::THolder<Core::CSprite>>> Lines(const Core::THolder<Core::CContainer>& text) {
    std::vector<std::vector<Core::THolder<Core::CSprite>>> lines;
    for (const auto& line : text->GetChildren()) {
        auto container = Core::HolderDynamicCast<Core::CContainer>(line);
        lines.emplace_back();
        for (const auto& glyph : container->GetChildren())
            lines.back().push_back(Core::HolderDynamicCast<Core::CSprite>(glyph));
    }
    return lines;
}

}  // namespace CoreTest
