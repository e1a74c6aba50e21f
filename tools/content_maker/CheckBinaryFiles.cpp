// Checks of the binary files: "gamedata.bin" read back equal through the
// game's reader, every font file through the font data reader with its
// pages and characters, every particle file through the particle parser.
#include <algorithm>
#include <set>

#include "FontRaster.h"
#include "Fonts.h"
#include "Particles.h"
#include "SampleGameData.h"
#include "SelfCheck.h"
#include "core/fonts/BitmapFont.h"
#include "core/fonts/FontData.h"
#include "core/io/DataInputStream.h"
#include "core/particles/ParticleFile.h"
#include "game/data/GameDataFile.h"
#include "platform/ContentFile.h"
#include "platform/PathResolver.h"
#include "platform/WideString.h"

namespace ContentMaker {

// Reads GameDataFile through the game's reader and stops after one failure if that fails. A file
// that reads must equal a fresh MakeSampleGameData() and pass FindGameDataErrors.
void CheckGameData(CheckReport& report) {
    CGameData read;
    if (!ReadGameDataFile(read, Platform::Utf8ToWide(GameDataFile))) {
        report.Fail(GameDataFile, "the game cannot read it");
        return;
    }
    if (!(read == MakeSampleGameData())) report.Fail(GameDataFile, "reads back different from what was written");
    // Each error FindGameDataErrors returns is its own failure. The flip-book check that follows
    // builds the first frame's name as the animation prefix with 1.png added, so frames count from
    // 1.
    for (const std::string& error : FindGameDataErrors(read)) report.Fail(GameDataFile, error);
    // A flip-book without its first frame shows nothing.
    for (const auto& [name, info] : read.RainbowFish)
        if (!Platform::FindPath(info.Animation + "1.png"))
            report.Fail(GameDataFile, "animation '" + name + "' has no first frame " + info.Animation + "1.png");
}

void CheckFonts(CheckReport& report) {
    std::vector<unsigned> characters = FontRaster::DefaultCharacters();
    characters.push_back(10);  // the line feed lets the game measure lines
    for (const FontEntry& font : FontTable()) {
        auto in = Core::CDataInputStream::Create();
        Core::CFontData data;
        if (!in->Open(Platform::Utf8ToWide(font.file))) {
            report.Fail(font.file, "missing");
            continue;
        }
        data.Read(*in);
        if (in->IsDamaged() || data.glyphs.empty()) {
            report.Fail(font.file, "the font reader finds no glyphs");
            continue;
        }
        std::set<unsigned> found;
        std::set<int> heights;
        int lastPage = 0;
        const int pageSize = FontPageSize(font);
        for (const Core::CFontGlyphRecord& glyph : data.glyphs) {
            // Only the low 16 bits of each character are kept, so the required list is matched
            // against those bits.
            found.insert(static_cast<unsigned>(glyph.character) & 0xFFFF);
            heights.insert(glyph.bottom - glyph.top);
            lastPage = std::max(lastPage, glyph.page);
            // A glyph must sit inside its square page. Right equal to left passes as an empty
            // cell, while right below left fails, and so does a negative page.
            if (glyph.left < 0 || glyph.top < 0 || glyph.right > pageSize || glyph.bottom > pageSize ||
                glyph.right < glyph.left || glyph.page < 0)
                report.Fail(font.file, "glyph " + std::to_string(glyph.character) + " lies outside its page");
        }
        for (unsigned c : characters)
            if (!found.count(c)) report.Fail(font.file, "has no glyph for U+" + std::to_string(c));
        // Each glyph's cell height is bottom minus top; a single failure names the font when two
        // or more heights occur.
        if (heights.size() != 1) report.Fail(font.file, "has cells of different heights");
        // Pages run from 0 to the highest page any glyph uses, so glyphs on pages 0 and 2 make the
        // report expect three square page images, each pageSize wide.
        for (int page = 0; page <= lastPage; ++page)
            report.Expect({Core::CBitmapFont::PageImageName(font.file, page), pageSize, pageSize});
    }
}

void CheckParticles(CheckReport& report) {
    for (const ParticleTemplate& kind : ParticleTemplates()) {
        for (const std::string& effect : kind.effects) {
            const std::string file = ParticleFileName(effect);
            std::vector<std::uint8_t> bytes;
            Core::ParticleFileData data;
            if (!Platform::ReadContentFile(file, bytes)) {
                report.Fail(file, "missing");
                continue;
            }
            // A wrong size is reported but the parser still runs, so one file can fail on both
            // counts.
            if (bytes.size() != Core::ParticleHeaderSizeV2) report.Fail(file, "is " + std::to_string(bytes.size()) + " bytes, not 164");
            // A parse failure or any version but 2 ends this file's checks, because the settings
            // read below come only from a version 2 parse.
            if (!Core::ParseParticleFile(file, bytes, data) || data.version != 2) {
                report.Fail(file, "the particle reader rejects it");
                continue;
            }
            if (data.settings.startAlpha <= 0) report.Fail(file, "starts invisible (start alpha 0)");
            const int texture = data.settings.textureNumber;
            const auto& pictures = ParticlePictures();
            // The texture number indexes ParticlePictures(), so with three pictures only 0, 1 and
            // 2 pass.
            if (texture < 0 || texture >= static_cast<int>(pictures.size()))
                report.Fail(file, "uses the particle picture " + std::to_string(texture) + ", which is not made");
        }
    }
}

}  // namespace ContentMaker
