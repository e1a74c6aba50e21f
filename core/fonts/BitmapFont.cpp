/*
 * Loads a bitmap font through CFontData into glyph textures cut from page images, a kerning table
 * keyed by character pair, and letter and line spacing, then lays out and measures wide text from
 * those tables. The constructor loads the font file before the companion kerning file for two
 * reasons: the font file supplies the companion's name, and the companion's pairs must be set last
 * so they override the file's own. MeasureText and BuildText place each glyph's centre by the same
 * advance: half the previous glyph's width plus half its own, rounded, plus letter spacing and
 * kerning. Sprites are positioned by their centres and shifted half a pixel when a side is odd.
 */
#include "core/fonts/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/tree/Container.h"
#include "core/fonts/FontData.h"
#include "core/io/ResourceInputStream.h"
#include "core/render/Sprite.h"
#include "core/text/StringUtils.h"
#include "core/text/TextConvert.h"
#include "platform/ContentReport.h"
#include "platform/PathResolver.h"

namespace Core {

namespace {

// The size is truncated toward zero before the parity test, so 7.9 counts as odd and 8.5 as even.
// With an odd width the half-pixel shift puts the edges on whole pixels: centre 4 + 0.5 and width
// 7 give a left edge of 1.
bool IsOdd(float size) { return static_cast<long long>(size) % 2 != 0; }

// Lower-case letters are folded to upper case first. Any character that is not a hex digit reads
// as 0.
int HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') c = c - L'a' + L'A';
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return 0;
}

// "^^" and six characters after it.
bool ColourCodeAt(const std::wstring& text, std::size_t i) {
    // The bound keeps ColourCode's reads at i+2 through i+7 inside the text. A code that ends
    // exactly at the end of the text (i + 8 == size) still counts.
    return i + 8 <= text.size() && text[i] == L'^' && text[i + 1] == L'^';
}

std::uint32_t ColourCode(const std::wstring& text, std::size_t i) {
    std::uint32_t colour = 0;
    // Each digit shifts the sum left four bits, so "^^FF8000" gives 0xFF8000. Six digits fill only
    // the low 24 bits, which leaves the top byte 0.
    for (std::size_t k = i + 2; k < i + 8; ++k) colour = colour << 4 | static_cast<std::uint32_t>(HexDigit(text[k]));
    return colour;
}

}  // namespace

THolder<CFontBase> CBitmapFont::Create(const std::string& fileName) {
    return THolder<CFontBase>(new CBitmapFont(fileName));
}

CBitmapFont::CBitmapFont(std::string fileName) {
    LoadFontFile(fileName);
    LoadKerningFile(fileName);
}

std::string CBitmapFont::PageImageName(const std::string& fileName, int page) {
    return WithoutExtension(fileName) + "_" + std::to_string(page) + ".png";
}

std::string CBitmapFont::KerningFilePath(const std::string& fileName, const std::string& kerningFileName) {
    // The last "/" decides when there is one, even before a later "\\".
    std::string folder = FolderOf(fileName, "/");
    // When the name has neither separator, the folder is empty and the kerning name is returned
    // unchanged.
    if (folder.empty()) folder = FolderOf(fileName, "\\");
    return folder + kerningFileName;
}

void CBitmapFont::SetKerning(std::int32_t first, std::int32_t second, std::int32_t amount) {
    // Only the low 16 bits of each code form the key, so 0x10041 and 0x41 name the same pair. A
    // later pair with the same key overwrites the earlier amount.
    const wchar_t key[2] = {static_cast<wchar_t>(first & 0xFFFF), static_cast<wchar_t>(second & 0xFFFF)};
    m_kerning[std::wstring(key, 2)] = amount;
}

void CBitmapFont::LoadFontFile(const std::string& fileName) {
    THolder<IDataInputStream> in = CResourceInputStream::Create();
    // On failure the font stays empty: no glyphs, zero spacings and no kerning file name.
    // LoadKerningFile then returns at once.
    if (!in->Open(Utf8ToWide(fileName))) {
        Platform::ReportContentFile(fileName, Platform::FindPath(fileName) ? "the file cannot be opened"
                                                                           : "the file is missing");
        return;
    }
    CFontData data;
    data.Read(*in);
    // A damaged count has named the file already; a short file keeps what it held.
    if (!in->IsDamaged() && HolderDynamicCast<CMemoryInputStream>(in)->EndMet())
        Platform::ReportContentFile(fileName, data.glyphs.empty() ? "the file is empty or cut short" : "cut short");

    // The value -1 makes the first record open a page. A new resource is made at each change of
    // page, not once per distinct page, so records on pages 0, 1, 0 create three resources.
    int lastPage = -1;
    THolder<CTextureResource> pageTexture;
    for (const CFontGlyphRecord& record : data.glyphs) {
        if (record.page != lastPage) {
            lastPage = record.page;
            pageTexture = CTextureResource::CreateFromName(PageImageName(fileName, record.page), Rect(), 1, 3, 3);
            m_pageTextures.push_back(pageTexture);
        }
        CGlyphInfo glyph;
        glyph.texture = CTextureResource::CreateFromTexture(
            pageTexture,
            Rect(static_cast<float>(record.left), static_cast<float>(record.top), static_cast<float>(record.right),
                 static_cast<float>(record.bottom)),
            1);
        // The difference is taken in 64 bits so extreme edges cannot overflow. It is made absolute
        // so a rectangle given right to left (left 10, right 4) still has width 6.
        glyph.width = static_cast<float>(std::abs(static_cast<long long>(record.right) - record.left));
        glyph.height = static_cast<float>(std::abs(static_cast<long long>(record.bottom) - record.top));
        // A later record for the same character replaces the earlier glyph, but the earlier page
        // resource stays in m_pageTextures.
        m_glyphs[static_cast<wchar_t>(record.character & 0xFFFF)] = std::move(glyph);
    }
    // The file's own pairs go in first. LoadKerningFile runs afterwards and overwrites any pair
    // the companion file repeats.
    for (const CFontKerningRecord& k : data.kernings) SetKerning(k.first, k.second, k.amount);
    m_letterSpacing = static_cast<float>(data.letterSpacing);
    m_lineSpacing = static_cast<float>(data.lineSpacing);
    m_kerningFileName = data.kerningFile;
}

void CBitmapFont::LoadKerningFile(const std::string& fileName) {
    if (m_kerningFileName.empty()) return;
    THolder<IDataInputStream> in = CResourceInputStream::Create();
    const std::string path = KerningFilePath(fileName, m_kerningFileName);
    // A companion file that cannot be opened is not reported, and the font file's own pairs
    // remain.
    if (!in->Open(Utf8ToWide(path))) return;
    std::vector<CFontKerningRecord> kernings;
    CFontData::ReadKernings(*in, kernings);
    // Too short to hold its count: named like a cut-short font (a count past
    // the data has named it already).
    if (!in->IsDamaged() && HolderDynamicCast<CMemoryInputStream>(in)->EndMet())
        Platform::ReportContentFile(path, "the file is empty or cut short");
    for (const CFontKerningRecord& k : kernings) SetKerning(k.first, k.second, k.amount);
}

const CGlyphInfo* CBitmapFont::FindGlyph(wchar_t character) const {
    auto found = m_glyphs.find(character);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

bool CBitmapFont::HasGlyph(wchar_t character) { return FindGlyph(character) != nullptr; }

float CBitmapFont::GetKerning(wchar_t first, wchar_t second) const {
    if (m_kerning.empty()) return 0.0f;
    const wchar_t key[2] = {first, second};
    auto found = m_kerning.find(std::wstring(key, 2));
    return found == m_kerning.end() ? 0.0f : static_cast<float>(found->second);
}

void CBitmapFont::SetSpacing(float lineSpacing) { m_lineSpacing = lineSpacing; }

THolder<CComponent> CBitmapFont::CreateGlyph(wchar_t character, float& widthSum, float& heightSum, int firstBlend,
                                             int secondBlend, std::uint32_t colour) {
    const CGlyphInfo* glyph = FindGlyph(character);
    if (!glyph) return nullptr;
    THolder<CSprite> sprite = CSprite::CreateWithBlend(glyph->texture, firstBlend, secondBlend, colour);
    // The unit quad centred on the sprite covers exactly the glyph's pixels.
    sprite->SetScale(static_cast<float>(glyph->texture->GetWidth()), static_cast<float>(glyph->texture->GetHeight()));
    widthSum += glyph->width;
    heightSum += glyph->height;
    return sprite;
}

// x tracks the centre of the last glyph and right tracks that glyph's right edge; the widest right
// edge over all lines gives the width. Characters without a glyph are skipped before the newline
// test, so L'\n' ends a line here only when the font has a glyph for it. Colour codes are measured
// as ordinary characters.
Vector2 CBitmapFont::MeasureText(const std::wstring& text) {
    float x = 0, right = 0, widest = 0, lineHeight = 0, total = 0, previousWidth = 0;
    wchar_t previous = 0;
    for (wchar_t c : text) {
        const CGlyphInfo* glyph = FindGlyph(c);
        if (!glyph) continue;
        if (c == L'\n') {
            widest = std::max(widest, right);
            total += m_lineSpacing + lineHeight;
            lineHeight = 0;
            x = 0;
            continue;
        }
        const float w = glyph->width;
        // Example with zero spacing and kerning: a 7-pixel glyph first gives x = floor(3.5 + 0 +
        // 0.5) = 4 and right = 4 + 0.5 + 3.5 = 8. A 6-pixel glyph next gives x = 4 + floor(3 + 3.5
        // + 0.5) = 11 and right = 11 + 3 = 14.
        x += std::floor(w / 2 + previousWidth / 2 + 0.5f) + m_letterSpacing + GetKerning(previous, c);
        right = x + (IsOdd(w) ? 0.5f : 0.0f) + w / 2;
        previousWidth = w;
        lineHeight = std::max(lineHeight, glyph->height);
        previous = c;
    }
    // The height is the spacing plus height of each finished line, plus the last line's height.
    // Empty text gives (0, 0).
    return {std::floor(std::max(widest, right)), std::floor(total + lineHeight)};
}

float CBitmapFont::GetTextWidth(const std::wstring& text) { return MeasureText(text).x; }

float CBitmapFont::GetTextHeight(const std::wstring& text) { return MeasureText(text).y; }

THolder<CContainer> CBitmapFont::BuildTextKind(std::wstring text, int blendKind, std::uint32_t colour,
                                               float wrapWidth, bool raw) {
    static constexpr int pairs[4][2] = {{5, 6}, {5, 1}, {1, 6}, {1, 1}};
    // An out-of-range kind falls back to kind 2, the pair (1, 6).
    if (blendKind < 0 || blendKind > 3) blendKind = 2;
    return BuildText(std::move(text), pairs[blendKind][0], pairs[blendKind][1], colour, wrapWidth, raw);
}

THolder<CContainer> CBitmapFont::BuildText(std::wstring text, int firstBlend, int secondBlend, std::uint32_t colour,
                                           float wrapWidth, bool raw) {
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    THolder<CContainer> result = CContainer::Create();
    THolder<CContainer> line = CContainer::Create();
    float x = 0, y = 0, lineHeight = 0, previousWidth = 0;
    wchar_t previous = 0;
    std::size_t lastSpace = kNone;
    std::size_t glyphsBeforeSpace = 0;  // glyphs on the line before the last space
    bool lineAdvanced = false;          // a character (drawn or not) has moved x on this line
    std::uint32_t current = colour;

    auto breakLine = [&] {
        result->AddChild(line);
        line = CContainer::Create();
        y += m_lineSpacing + lineHeight;
        x = 0;
        previousWidth = 0;
        lastSpace = kNone;
        lineAdvanced = false;
    };

    std::size_t i = 0;
    bool afterCode = false;  // a code right after a code is plain text
    while (i < text.size()) {
        // Codes are read only when raw is false. A code applies to every following glyph,
        // including those on later lines, until the next code.
        if (!raw && !afterCode && ColourCodeAt(text, i)) {
            current = ColourCode(text, i);
            i += 8;
            afterCode = true;
            continue;
        }
        afterCode = false;
        const wchar_t c = text[i];
        if (c == L' ') {
            lastSpace = i;
            // The space's own sprite is not on the line yet, so this index marks the first sprite
            // to drop on a wrap: the space itself, then the word after it.
            glyphsBeforeSpace = line->GetChildren().size();
        }
        const CGlyphInfo* glyph = FindGlyph(c);
        const float w = glyph ? glyph->width : 0.0f;
        const float h = glyph ? glyph->height : 0.0f;
        // A character without a glyph still moves x by half the previous width plus spacing,
        // because w is 0.
        const float advance = std::floor(w / 2 + previousWidth / 2 + 0.5f);
        // Negative letter spacing is not applied to a space, so a space never pulls the next word
        // back.
        const float spacing = c == L' ' ? std::max(m_letterSpacing, 0.0f) : m_letterSpacing;
        x += advance + spacing + GetKerning(previous, c);

        // Codes 10 and 11 break the line whether or not the font has a glyph for them. The advance
        // just added to x is discarded by the break.
        if (c == 10 || c == 11) {
            breakLine();
            ++i;
            continue;
        }
        // The test uses the glyph's centre, not its right edge. Example: wrap width 20, 6-pixel
        // glyphs and no spacing put centres at 3, 9, 15 and 21, so the fourth glyph wraps.
        if (wrapWidth > 0 && x > wrapWidth) {
            if (lastSpace == kNone) {
                // The first character of a line stays on it even without
                // room, so no wrap width can break lines without end. A
                // character the font lacks still counts: it has moved x.
                if (lineAdvanced) {
                    breakLine();
                    continue;  // c begins the new line
                }
            } else {
                // Drop the space and lay the word after it out again below.
                std::vector<THolder<CComponent>> dropped(line->GetChildren().begin() + glyphsBeforeSpace,
                                                         line->GetChildren().end());
                for (auto& component : dropped) component->Destroy();
                const std::size_t j = lastSpace;
                breakLine();
                // Layout resumes just after the space, so the word is laid out again from x = 0 on
                // the new line and the space is never drawn. breakLine has cleared lastSpace, so a
                // word that is still too long then breaks inside itself.
                i = j + 1;
                continue;
            }
        }
        previousWidth = w;
        lineHeight = std::max(lineHeight, h);
        lineAdvanced = true;
        if (glyph) {
            float sumW = 0, sumH = 0;
            THolder<CComponent> sprite = CreateGlyph(c, sumW, sumH, firstBlend, secondBlend, current);
            // For odd sides, x moves half a pixel right and y half a pixel up, so the sprite's
            // edges land on whole pixels.
            sprite->SetPosition(x + (IsOdd(w) ? 0.5f : 0.0f), y - (IsOdd(h) ? 0.5f : 0.0f));
            line->AddChild(sprite);
            // previous changes only for drawn glyphs, so kerning pairs the last drawn glyph with
            // the next one across any characters the font lacks.
            previous = c;
        }
        ++i;
    }
    // A trailing empty line is dropped, but lines ended by 10 or 11 are kept even when empty.
    // "a\n" gives one line; "\n\n" gives two empty line containers.
    if (!line->GetChildren().empty()) result->AddChild(line);
    return result;
}

}  // namespace Core
