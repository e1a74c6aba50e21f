// The drawn-picture survey of a state of the road: texts, controls, icons
// and the rooms map's open rooms, judged on the frame's pixels.
#include "DrawnRoad.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "DrawnScene.h"
#include "DrawnText.h"
#include "LegibleText.h"
#include "RecordedFrame.h"
#include "SelfCheck.h"
#include "core/anim/Animation.h"
#include "core/anim/KeyAnimator.h"
#include "core/fonts/BitmapFont.h"
#include "core/fonts/Label.h"
#include "core/input/InputManager.h"
#include "core/render/Device.h"
#include "core/render/Sprite.h"
#include "core/text/TextStore.h"
#include "core/tree/Container.h"
#include "core/UI/Button.h"
#include "core/UI/ControlBase.h"
#include "core/UI/ScreenBase.h"
#include "core/UI/ScreenManager.h"
#include "game/objects/ISpyGameObject.h"
#include "game/profile/ProfileManager.h"
#include "anims/hud/BonusPopups.h"
#include "anims/hud/TutorialScroll.h"
#include "anims/panels/QuestPanel.h"
#include "hub/MapScreen.h"
#include "hub/ScrollableMapParent.h"
#include "hub/UpgradePanel.h"
#include "ispy/LevelStatsScreen.h"
#include "platform/ScreenSize.h"
#include "platform/WideString.h"

namespace ContentMaker {

namespace {

using Core::CComponent;
using Core::THolder;

// A glyph's quad reaches this far past its letter's ink (its rim and padding).
constexpr float GlyphSlack = 3;
// A picture's pixel of this alpha or more is part of what it shows.
constexpr int ShownAlpha = 64;
// A text is covered when pictures drawn after it change this share of its ink.
constexpr float CoveredShare = 0.05f;
// Texts overlap when this many of their ink pixels fall together.
constexpr int OverlapPixels = 3;
// A text drawn again within this many pixels with the same words is its shadow or glow.
constexpr float ShadowReach = 4;
// A control or icon is hidden when pictures drawn after it change this share of its pixels.
constexpr float HiddenShare = 0.5f;
// Controls larger than this share of the screen are panels and hit boxes.
constexpr float LargestControlShare = 0.25f;
// An open room's name shows when it changes this share of the pixels of its ink.
constexpr float NameShownShare = 0.5f;
// A hidden object's name is painted across the middle of its picture: this
// share of the picture's height around its centre.
constexpr float ObjectNameBand = 0.3f;
// A picture covering this share of the window sets back what is drawn before it.
constexpr float WholeWindowShare = 0.9f;
// A text keeps this many pixels of the panel it lies on round its ink (its
// letters' rims): closer, it sits on that panel's edge or border.
constexpr int GroundMargin = 1;
// A picture is a text's ground when it lies under this share of its ink,
// and a panel (flat, made to carry texts) when this share of its shown
// pixels is one colour.
constexpr float GroundShare = 0.5f, FlatGroundShare = 0.8f;
// A row or column beside or through a text is an edge or a border of its
// ground when this share of it lies off that ground or in another colour.
constexpr float EdgeLineShare = 0.5f;
// Neighbouring letters whose fills touch at this many pixels read as one
// ("cl" as "d"); a crossbar's end at the next letter's arm ("tw" drawn
// small), a pixel or two, does not join them.
constexpr int LetterTouches = 3;
// A control's caption stands in the middle of its face from top to bottom
// when the face's rows above and below its ink differ by no more than a
// quarter of the face's height (and never less than this many pixels). A
// face this many times as tall as its caption is a picture, not a plate
// for it (a room on the rooms map, its name over its top).
constexpr int CaptionSlack = 3;
constexpr int PlateHeights = 4;
// An open catalog is whole in view when pictures drawn after it cover no
// more than this share of its pixels (a pixel's filtering at its edges).
constexpr float CatalogHiddenShare = 0.005f;
// How far above its button a quest's pop-up may have risen: its rise and its height.
constexpr float PopUpReach = 90;

// ---- Pixels -----------------------------------------------------------------

int Channel(std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

// The luminance a pixel of the frame shows over the black the window is cleared to.
float ShownLuminance(std::uint32_t c) {
    const int a = Channel(c, 24);
    const auto over = [&](int shift) { return static_cast<std::uint32_t>(Channel(c, shift) * a / 255); };
    return Luminance(over(16) << 16 | over(8) << 8 | over(0));
}

bool Differs(std::uint32_t p, std::uint32_t q) {
    constexpr int ClearStep = 48;
    const bool pc = Channel(p, 24) >= ShownAlpha, qc = Channel(q, 24) >= ShownAlpha;
    if (pc != qc) return true;
    if (!pc) return false;
    for (int shift : {16, 8, 0})
        if (std::abs(Channel(p, shift) - Channel(q, shift)) > ClearStep) return true;
    return false;
}

std::string Percent(float share) { return std::to_string(static_cast<int>(std::lround(share * 100))) + "%"; }

std::string Pixels(float size) {
    char text[24];
    std::snprintf(text, sizeof text, "%.1f px", size);
    return text;
}

PixelBox Meet(const PixelBox& a, const PixelBox& b) {
    PixelBox m{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    return m.Empty() ? PixelBox{} : m;
}

PixelBox Join(const PixelBox& a, const PixelBox& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The box of the mask's pixels.
PixelBox InkBounds(const Mask& mask) {
    PixelBox box;
    mask.ForEach([&](int x, int y) { box = Join(box, {x, y, x + 1, y + 1}); });
    return box;
}

int Overlap(const Mask& a, const Mask& b) {
    const PixelBox both = Meet(a.box, b.box);
    int count = 0;
    for (int y = both.top; y < both.bottom; ++y)
        for (int x = both.left; x < both.right; ++x)
            if (a.At(x, y) && b.At(x, y)) ++count;
    return count;
}

// Whether some ink of `a` lies on or next to (left, right, above, below) ink of `b`.
bool Touch(const Mask& a, const Mask& b) {
    bool touch = false;
    a.ForEach([&](int x, int y) {
        touch = touch || b.At(x, y) || b.At(x - 1, y) || b.At(x + 1, y) || b.At(x, y - 1) || b.At(x, y + 1);
    });
    return touch;
}

// ---- What the frame shows ----------------------------------------------------

// One text of the frame: a label's glyphs as drawn.
struct Text {
    Core::CLabel* label = nullptr;
    std::vector<std::size_t> glyphs;               // entries, in drawing order
    std::vector<std::vector<std::size_t>> lines;   // the glyphs of each line, in order
    PixelBox box;
    bool mustRead = false;
    Mask ink, fill;
};

// A control, an icon or a hidden object: a part of the frame that must show.
struct Shown {
    std::string name;
    std::vector<std::size_t> entries;
    PixelBox box;
};

class RoadSurveyor {
public:
    RoadSurveyor(CheckReport& report, Platform::HeadlessEngine& engine, const std::string& state)
        : m_report(report), m_state(state), m_frame(engine) {}

    void Survey(const RoadSurveyOptions& options) {
        const PixelBox screen{0, 0, DrawnFrame::Width, DrawnFrame::Height};
        const auto& entries = m_frame.Entries();
        const THolder<CComponent> cursor = Core::CInputManager::Instance().GetCursor();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if ((cursor && IsUnder(*entries[i].drawable, *cursor)) || (options.passOver && options.passOver(*entries[i].drawable)))
                m_passedOver.insert(i);
        if (!options.shots.empty()) WriteShots(options.shots);
        m_paths = CataloguePaths();
        m_frame.Paint(m_whole, screen, [&](std::size_t i) { return !m_passedOver.count(i); });
        const Core::CScene* notices = Core::CDevice::Instance().GetRootScene().Get();
        m_frame.Paint(m_underNotices, screen,
                      [&](std::size_t i) { return !m_passedOver.count(i) && entries[i].scene.Get() != notices; });
        FindSetBack();
        FindScreensInUse();
        FindTexts();
        for (Text& text : m_texts)
            if (text.mustRead) CheckText(text);
        CheckTextsApart();
        CheckCaptionsOnPictures();
        CheckTextsOnControls();
        CheckControlsAndIcons();
        CheckOpenCatalogs();
        CheckQuestPopUps();
        CheckHiddenObjects();
        CheckOpenRooms();
    }

private:
    void Fail(const std::string& what) {
        if (m_said.insert(what).second) m_report.Fail("the road at " + m_state, what);
    }

    void WriteShots(const std::filesystem::path& folder) {
        DrawnFrame frame;
        m_frame.Paint(frame, {0, 0, DrawnFrame::Width, DrawnFrame::Height});
        std::string file = m_state;
        for (char& c : file)
            if (c == '/' || c == '\\' || c == '\'' || c == ':') c = '_';
        std::string error;
        std::filesystem::create_directories(folder);
        if (!frame.WritePng(folder / (file + ".png"), error) ||
            !frame.WriteFullScreenPng(folder / (file + ", full screen.png"), 1280, 1024, error))
            m_report.Fail((folder / file).string(), error);
    }

    // ---- Which screens a player is using ---------------------------------------

    // The last picture that covers the whole window: what is drawn before it is set back.
    void FindSetBack() {
        const auto& entries = m_frame.Entries();
        const PixelBox screen{0, 0, DrawnFrame::Width, DrawnFrame::Height};
        const float whole = WholeWindowShare * DrawnFrame::Width * DrawnFrame::Height;
        for (std::size_t i = entries.size(); i-- > 0;) {
            if (m_passedOver.count(i) || static_cast<float>(entries[i].box.Width() * entries[i].box.Height()) < whole) continue;
            m_frame.Paint(m_scratch, screen, [&](std::size_t j) { return j == i; });
            if (static_cast<float>(m_scratch.CoveredPixels(screen)) < whole) continue;
            m_setBack = i;
            return;
        }
    }

    // The screens that take input now; the root scene's notices stand over them all.
    void FindScreensInUse() {
        m_inUse.insert(Core::CDevice::Instance().GetRootScene().Get());
        for (const auto& screen : Core::UI::CScreenManager::Instance().GetScreens()) {
            if (!screen->IsEnabled() || screen->IsClosing() || !ShownInTree(*screen) || !screen->GetScene()) continue;
            m_inUse.insert(screen->GetScene().Get());
            m_screens.push_back(screen);
        }
    }

    // Drawn on a screen in use, and not set back.
    bool InUse(std::size_t entry) const {
        return entry >= m_setBack && m_inUse.count(m_frame.Entries()[entry].scene.Get()) != 0;
    }

    // The frame to judge what covers the entry by.
    const DrawnFrame& Over(std::size_t entry) const {
        return m_frame.Entries()[entry].scene == Core::CDevice::Instance().GetRootScene() ? m_whole : m_underNotices;
    }

    // ---- Texts ------------------------------------------------------------------

    static Core::CLabel* LabelOf(Core::CDrawableBase& drawable) {
        if (!dynamic_cast<Core::CSprite*>(&drawable)) return nullptr;
        const THolder<Core::CContainer> line = drawable.GetParent();
        const THolder<Core::CContainer> glyphs = line ? line->GetParent() : nullptr;
        auto* label = glyphs ? dynamic_cast<Core::CLabel*>(glyphs->GetParent().Get()) : nullptr;
        return label && label->GetGlyphContainer().Get() == glyphs.Get() ? label : nullptr;
    }

    void FindTexts() {
        const auto& entries = m_frame.Entries();
        std::map<Core::CLabel*, std::size_t> index;
        std::map<Core::CLabel*, std::map<const CComponent*, std::size_t>> lineIndex;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Core::CLabel* label = LabelOf(*entries[i].drawable);
            if (!label || entries[i].box.Empty() || m_passedOver.count(i)) continue;
            auto [at, added] = index.emplace(label, m_texts.size());
            if (added) {
                m_texts.emplace_back();
                m_texts.back().label = label;
            }
            Text& text = m_texts[at->second];
            text.glyphs.push_back(i);
            text.box = Join(text.box, entries[i].box);
            const CComponent* line = entries[i].drawable->GetParent().Get();
            auto [lineAt, newLine] = lineIndex[label].emplace(line, text.lines.size());
            if (newLine) text.lines.emplace_back();
            text.lines[lineAt->second].push_back(i);
        }
        for (Text& text : m_texts) {
            float alpha = 0;
            for (std::size_t g : text.glyphs) alpha = std::max(alpha, entries[g].drawable->GetWorldAlpha());
            text.ink = InkOf(text.glyphs, text.box, &text.fill);
            text.mustRead = alpha >= 0.5f && InUse(text.glyphs.front()) && text.ink.count > 0 && HasWords(*text.label);
        }
    }

    // A text of letters or digits; a leader of dots between a list's
    // columns is read as a line, not as words.
    static bool HasWords(const Core::CLabel& label) {
        const std::wstring text = label.GetText();
        return std::any_of(text.begin(), text.end(), [](wchar_t c) { return std::iswalnum(c) != 0; });
    }

    // The ink of the glyphs painted alone, and their letters' fill when asked.
    Mask InkOf(const std::vector<std::size_t>& glyphs, const PixelBox& box, Mask* fill = nullptr) {
        const std::set<std::size_t> mine(glyphs.begin(), glyphs.end());
        m_frame.Paint(m_scratch, box, [&](std::size_t i) { return mine.count(i) != 0; });
        Mask ink = MaskOf(m_scratch, box, InkAlpha);
        if (fill) *fill = FillOf(ink, m_scratch);
        return ink;
    }

    std::string Name(const Text& text) const { return "the text \"" + Narrow(text.label->GetText()) + "\""; }

    // The box where the entry's calls reach, cut by the clipping it is drawn with.
    Core::Rect ClippedReach(std::size_t i) const {
        const RecordedFrame::Entry& entry = m_frame.Entries()[i];
        const Platform::DrawCall& clip = entry.calls.front();
        Core::Rect r = entry.reach;
        if (clip.width > 0 && clip.height > 0) {
            r = Core::Rect(std::max(r.minX, static_cast<float>(clip.x)), std::max(r.minY, static_cast<float>(clip.y)),
                           std::min(r.maxX, static_cast<float>(clip.x + clip.width)),
                           std::min(r.maxY, static_cast<float>(clip.y + clip.height)));
        }
        return r;
    }

    static bool InScrollingLayer(const CComponent& node) {
        for (THolder<Core::CContainer> parent = node.GetParent(); parent; parent = parent->GetParent())
            if (dynamic_cast<CScrollableMapParent*>(parent.Get())) return true;
        return false;
    }

    void CheckText(const Text& text) {
        CheckInWindow(text);
        // What lies beneath the text (for its contrast), then the text drawn
        // on it (for what covers it afterwards).
        const std::size_t first = text.glyphs.front(), last = text.glyphs.back();
        m_frame.Paint(m_ground, text.box, [&](std::size_t i) { return i < first && !m_passedOver.count(i); });
        m_scratch.Copy(m_ground, text.box);
        m_frame.PaintOver(m_scratch, text.box, [&](std::size_t i) { return i >= first && i <= last && !m_passedOver.count(i); });
        const float covered = CheckUncovered(text);
        CheckSize(text);
        if (covered <= CoveredShare) {
            CheckContrast(text);
            CheckLettersApart(text);
            CheckOnItsGround(text);
        }
    }

    void CheckInWindow(const Text& text) {
        if (InScrollingLayer(*text.label)) return;  // a scroll brings it in
        float out = 0;
        for (std::size_t g : text.glyphs) {
            const Core::Rect r = ClippedReach(g);
            if (r.IsEmpty()) continue;
            out = std::max({out, -r.minX, -r.minY, r.maxX - Platform::ScreenWidth, r.maxY - Platform::ScreenHeight});
        }
        if (out > GlyphSlack) Fail(Name(text) + " runs off the window (by " + Pixels(out - GlyphSlack) + ")");
    }

    // The share of the text's ink that pictures drawn after it change (the
    // text as drawn is in the scratch frame); the picture that changes the
    // most of it is named.
    float CheckUncovered(const Text& text) {
        const std::size_t last = text.glyphs.back();
        const DrawnFrame& over = Over(last);
        int changed = 0;
        text.ink.ForEach([&](int x, int y) {
            if (Differs(m_scratch.At(x, y), over.At(x, y))) ++changed;
        });
        const float share = static_cast<float>(changed) / static_cast<float>(text.ink.count);
        if (share > CoveredShare) {
            const std::size_t by = CovererOf(last, text.ink);
            if (!UnderItsOwnTip(last, by))
                Fail(Name(text) + " is covered by " + Described(by) + " (" + Percent(share) + " of its ink)");
        }
        return share;
    }

    // The entry drawn after `after` that paints over most of the mask; the
    // count of entries when none does.
    std::size_t CovererOf(std::size_t after, const Mask& mask) {
        const auto& entries = m_frame.Entries();
        std::size_t best = entries.size();
        int most = 0;
        const bool notices = &Over(after) == &m_underNotices;
        for (std::size_t i = after + 1; i < entries.size(); ++i) {
            if (m_passedOver.count(i) || Meet(entries[i].box, mask.box).Empty() ||
                (notices && entries[i].scene == Core::CDevice::Instance().GetRootScene()))
                continue;
            m_frame.Paint(m_scratch, mask.box, [&](std::size_t j) { return j == i; });
            int over = 0;
            mask.ForEach([&](int x, int y) {
                if (Channel(m_scratch.At(x, y), 24) >= ShownAlpha) ++over;
            });
            if (over > most) most = over, best = i;
        }
        return best;
    }

    std::string Coverer(std::size_t after, const Mask& mask) { return Described(CovererOf(after, mask)); }
    std::string Described(std::size_t entry) {
        return entry == m_frame.Entries().size() ? "what is drawn after it" : Describe(entry);
    }

    // The statistics screen's tutorial tips lie where their layout places
    // them, beside their arrow, over the board; the board waits under them
    // (its Send button disabled) until the tip is closed, and the state
    // without the tip judges it. Elsewhere a tip over what a player must
    // read is a fault.
    bool UnderItsOwnTip(std::size_t covered, std::size_t by) const {
        const auto& entries = m_frame.Entries();
        if (by >= entries.size()) return false;
        CComponent* tip = nullptr;
        for (CComponent* node = entries[by].drawable.Get(); node && !tip; node = node->GetParent().Get())
            if (dynamic_cast<Anims::CtutorialScrollAnim*>(node) || dynamic_cast<Anims::CtutorialArrowAnim*>(node)) tip = node;
        if (!tip) return false;
        for (CComponent* node = tip->GetParent().Get(); node; node = node->GetParent().Get())
            if (dynamic_cast<CLevelStatsScreen*>(node)) return IsUnder(*entries[covered].drawable, *node);
        return false;
    }

    std::string Describe(std::size_t i) const {
        const CComponent& drawable = *m_frame.Entries()[i].drawable;
        if (Core::CLabel* label = LabelOf(const_cast<Core::CDrawableBase&>(*m_frame.Entries()[i].drawable)))
            return "the text \"" + Narrow(label->GetText()) + "\"";
        std::string what;
        if (const auto* sprite = dynamic_cast<const Core::CSprite*>(&drawable)) {
            const auto found = m_paths.find(sprite->GetTexture().Get());
            if (found != m_paths.end()) what = found->second;
        }
        // The scene class it belongs to, past the framework's plain containers.
        for (THolder<Core::CContainer> parent = drawable.GetParent(); parent; parent = parent->GetParent()) {
            const std::string name = NodeName(*parent);
            if (name.rfind("Core::", 0) == 0) continue;
            return (what.empty() ? "a drawing" : what) + " of " + name;
        }
        return what.empty() ? NodeName(drawable) : what;
    }

    // The height of the tall strokes: the fill of each of its capitals,
    // digits and tall lower-case letters, the median of them.
    void CheckSize(const Text& text) {
        if (SmallByItsScene(*text.label)) return;
        std::vector<Core::CSprite*> glyphs;
        std::map<const Core::CSprite*, std::size_t> entryOf;
        for (std::size_t g : text.glyphs)
            if (auto* sprite = dynamic_cast<Core::CSprite*>(m_frame.Entries()[g].drawable.Get())) {
                glyphs.push_back(sprite);
                entryOf[sprite] = g;
            }
        const int height = TallStrokeHeight(*text.label, glyphs, m_scratch, [&](Core::CSprite& glyph, DrawnFrame& frame) {
            const std::size_t entry = entryOf.at(&glyph);
            const PixelBox box = m_frame.Entries()[entry].box;
            m_frame.Paint(frame, box, [&](std::size_t i) { return i == entry; });
            return box;
        });
        if (height >= 0 && height < ReadableCapHeight)
            Fail(Name(text) + " is drawn " + std::to_string(height) + " px high, below the readable " +
                 std::to_string(ReadableCapHeight) + " px");
    }

    // The letters against what lies beneath them: their fill and, as a
    // narrow border counts as the letter, their rim; each by the median of
    // its pixels' contrast ratios, the better of the two. A text at rest on
    // its panel is read at leisure: its letters themselves must also be
    // told from their ground (DistinctFill), as a pale letter on a pale
    // panel reads as its thin rim alone. A text in motion (a pop-up, a
    // caption on its way, a mark that bobs) is carried by its rim over
    // whatever it passes. Light letters on a panel made to carry texts
    // stand out by their own fill (ReadableFillContrast): there a dark rim
    // alone shows an outline; dark letters are as dark as their rims. The
    // letters are read in the frame their cover is judged in: a notice
    // passing over them is not their ink.
    void CheckContrast(const Text& text) {
        if (text.fill.count == 0) return;
        const DrawnFrame& drawn = Over(text.glyphs.back());
        std::vector<float> fill, rim;
        float lighter = 0;  // the fill's pixels lighter than their ground, less those darker
        text.ink.ForEach([&](int x, int y) {
            const float letter = ShownLuminance(drawn.At(x, y)), ground = ShownLuminance(m_ground.At(x, y));
            (text.fill.At(x, y) ? fill : rim).push_back(ContrastRatio(letter, ground));
            if (text.fill.At(x, y)) lighter += letter > ground ? 1 : -1;
        });
        const auto median = [](std::vector<float>& ratios) {
            if (ratios.empty()) return 0.0f;
            std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
            return ratios[ratios.size() / 2];
        };
        const float fillRatio = median(fill), rimRatio = median(rim);
        const float ratio = std::max(fillRatio, rimRatio);
        // A mark its scene draws small on purpose is told by its colour:
        // its thin strokes need only show apart from their ground.
        const float needed = SmallByItsScene(*text.label) ? DistinctFill : ReadableContrast;
        char value[64];
        if (ratio < needed) {
            std::snprintf(value, sizeof value, "a contrast of %.1f, below %.1f", ratio, needed);
            Fail(Name(text) + " stands out from what lies beneath it by " + value);
        } else if (fillRatio < DistinctFill && !Animated(*text.label, true)) {
            std::snprintf(value, sizeof value, "a contrast of %.1f, below %.1f", fillRatio, DistinctFill);
            Fail("the letters of " + Name(text) + " are told from what lies beneath them by " + value +
                 ": only their rim reads");
        } else if (fillRatio < ReadableFillContrast && lighter > 0 && !Animated(*text.label, true) &&
                   PanelUnder(text) < m_frame.Entries().size()) {
            std::snprintf(value, sizeof value, "a contrast of %.1f, below %.1f", fillRatio, ReadableFillContrast);
            Fail(Name(text) + " reads by its letters' rims only: their fill stands out from " +
                 Describe(PanelUnder(text)) + " by " + value);
        }
    }

    // Neighbouring letters of a line whose fills touch read as one letter
    // ("cl" as "d", "rn" as "m"). A letter's fill is the part of the line's
    // fill as an eye sees it (a light grey between rims, where the rim of
    // the next letter blends thin, is part of it) that its glyph draws
    // last. Judged in the game's plane, which full screen only enlarges.
    void CheckLettersApart(const Text& text) {
        const auto& entries = m_frame.Entries();
        for (const std::vector<std::size_t>& line : text.lines) {
            if (line.size() < 2) continue;
            PixelBox box;
            for (std::size_t g : line) box = Join(box, entries[g].box);
            const std::set<std::size_t> mine(line.begin(), line.end());
            m_frame.Paint(m_scratch, box, [&](std::size_t i) { return mine.count(i) != 0; });
            const Mask fill = SeenFillOf(MaskOf(m_scratch, box, InkAlpha), m_scratch);
            if (fill.count == 0) continue;
            std::vector<int> owner(static_cast<std::size_t>(box.Width()) * box.Height(), -1);
            const auto at = [&](int x, int y) -> int& {
                return owner[static_cast<std::size_t>(y - box.top) * box.Width() + (x - box.left)];
            };
            for (std::size_t k = 0; k < line.size(); ++k) {
                const PixelBox own = Meet(entries[line[k]].box, box);
                if (own.Empty()) continue;
                m_frame.Paint(m_glyph, own, [&](std::size_t i) { return i == line[k]; });
                for (int y = own.top; y < own.bottom; ++y)
                    for (int x = own.left; x < own.right; ++x)
                        if (Channel(m_glyph.At(x, y), 24) >= InkAlpha && fill.At(x, y)) at(x, y) = static_cast<int>(k);
            }
            std::vector<int> touches(line.size(), 0);  // between each letter and the next
            for (int y = box.top; y < box.bottom; ++y)
                for (int x = box.left; x < box.right; ++x) {
                    const int k = at(x, y);
                    if (k < 0) continue;
                    for (const auto& [nx, ny] : {std::pair{x + 1, y}, std::pair{x, y + 1}}) {
                        if (nx >= box.right || ny >= box.bottom) continue;
                        const int j = at(nx, ny);
                        if (j >= 0 && std::abs(j - k) == 1) ++touches[static_cast<std::size_t>(std::min(j, k))];
                    }
                }
            for (std::size_t k = 0; k + 1 < line.size(); ++k)
                if (touches[k] >= LetterTouches) {
                    Fail("the letters \"" + LettersOf(*text.label, {line[k], line[k + 1]}) + "\" of " + Name(text) +
                         " run together");
                    return;
                }
        }
    }

    std::string LettersOf(Core::CLabel& label, std::initializer_list<std::size_t> glyphs) const {
        std::wstring letters;
        for (std::size_t g : glyphs) {
            const auto* sprite = dynamic_cast<const Core::CSprite*>(m_frame.Entries()[g].drawable.Get());
            const wchar_t c = sprite ? GlyphCharacter(label, *sprite) : 0;
            letters += c ? c : L'?';
        }
        return Narrow(letters);
    }

    // The picture a text lies on: the last drawn before it under most of
    // its ink, when it is a panel (of one colour but for its rim or
    // border, made to carry texts); the count of entries when the text lies
    // on pictures of many colours (a room, a board), where its letters'
    // rims carry it.
    std::size_t PanelUnder(const Text& text) {
        const auto& entries = m_frame.Entries();
        if (const auto known = m_panelUnder.find(text.label); known != m_panelUnder.end()) return known->second;
        std::size_t& panel = m_panelUnder[text.label];
        panel = entries.size();
        const PixelBox ink = text.ink.box;
        const float whole = WholeWindowShare * DrawnFrame::Width * DrawnFrame::Height;
        for (std::size_t i = text.glyphs.front(); i-- > 0;) {
            if (m_passedOver.count(i) || LabelOf(*entries[i].drawable) || Meet(entries[i].box, ink).Empty() ||
                !dynamic_cast<Core::CSprite*>(entries[i].drawable.Get()))
                continue;
            if (static_cast<float>(entries[i].box.Width()) * static_cast<float>(entries[i].box.Height()) >= whole) break;
            m_frame.Paint(m_glyph, ink, [&](std::size_t j) { return j == i; });
            int under = 0;
            text.ink.ForEach([&](int x, int y) { under += Channel(m_glyph.At(x, y), 24) >= ShownAlpha ? 1 : 0; });
            if (static_cast<float>(under) < GroundShare * static_cast<float>(text.ink.count)) continue;
            // The panel as the text's ground shows it, not tinted by a
            // picture drawn over it (a glow, a shade).
            const std::optional<std::uint32_t> colour = PanelColour(i);
            int seen = 0;
            if (colour)
                text.ink.ForEach([&](int x, int y) { seen += Differs(m_ground.At(x, y), *colour) ? 0 : 1; });
            if (static_cast<float>(seen) >= GroundShare * static_cast<float>(text.ink.count)) panel = i;
            break;
        }
        return panel;
    }

    // The colour of the entry's picture when it is a panel: this share of
    // its shown pixels of one colour.
    std::optional<std::uint32_t> PanelColour(std::size_t entry) {
        if (const auto known = m_panelColour.find(entry); known != m_panelColour.end()) return known->second;
        const PixelBox box = m_frame.Entries()[entry].box;
        m_frame.Paint(m_glyph, box, [&](std::size_t j) { return j == entry; });
        std::map<std::uint32_t, int> counts;
        int shown = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                if (const std::uint32_t p = m_glyph.At(x, y); Channel(p, 24) >= ShownAlpha) ++shown, ++counts[p];
        std::optional<std::uint32_t> colour;
        if (!counts.empty()) {
            const auto most = std::max_element(counts.begin(), counts.end(),
                                               [](const auto& a, const auto& b) { return a.second < b.second; });
            int alike = 0;
            for (const auto& [c, n] : counts) alike += Differs(c, most->first) ? 0 : n;
            if (static_cast<float>(alike) >= FlatGroundShare * static_cast<float>(shown)) colour = most->first;
        }
        return m_panelColour[entry] = colour;
    }

    // The box of the text's ink that shows on a ground of that colour: a
    // dark rim on a dark panel is not seen, the letters within it are.
    PixelBox SeenInk(const Text& text, std::uint32_t ground) const {
        const DrawnFrame& drawn = Over(text.glyphs.back());
        PixelBox seen;
        text.ink.ForEach([&](int x, int y) {
            if (Differs(drawn.At(x, y), ground)) seen = Join(seen, {x, y, x + 1, y + 1});
        });
        return seen;
    }

    // A text on a panel keeps a margin of the panel's own colour round the
    // ink it shows there: a row or a column next to that ink, or through
    // it, that lies off the panel or in another colour (its rim, a border,
    // a band) is an edge the text sits on.
    void CheckOnItsGround(const Text& text) {
        const std::size_t panel = PanelUnder(text);
        if (panel >= m_frame.Entries().size()) return;
        const std::uint32_t colour = *PanelColour(panel);
        const PixelBox ink = SeenInk(text, colour);
        if (ink.Empty()) return;
        const PixelBox ring = Meet({ink.left - GroundMargin, ink.top - GroundMargin, ink.right + GroundMargin,
                                    ink.bottom + GroundMargin},
                                   {0, 0, DrawnFrame::Width, DrawnFrame::Height});
        m_frame.Paint(m_glyph, ring, [&](std::size_t j) { return j == panel; });
        const auto away = [&](int x, int y) {
            const std::uint32_t p = m_glyph.At(x, y);
            return Channel(p, 24) < ShownAlpha || Differs(p, colour);
        };
        // Rows across the ink's width, then columns down its height.
        for (const bool rows : {true, false}) {
            const int lineFrom = rows ? ring.top : ring.left, lineTo = rows ? ring.bottom : ring.right;
            const int from = rows ? ink.left : ink.top, to = rows ? ink.right : ink.bottom;
            const int middle = rows ? ink.top + ink.bottom : ink.left + ink.right;
            for (int line = lineFrom; line < lineTo; ++line) {
                int off = 0;
                for (int k = from; k < to; ++k) off += (rows ? away(k, line) : away(line, k)) ? 1 : 0;
                if (static_cast<float>(off) >= EdgeLineShare * static_cast<float>(to - from)) {
                    const char* side = rows ? (2 * line < middle ? "top" : "bottom") : (2 * line < middle ? "left" : "right");
                    Fail(Name(text) + " sits on the " + side + " edge or border of " + Describe(panel));
                    return;
                }
            }
        }
    }

    // A text of an animation playing its timeline once through (a pop-up,
    // a caption on its way) or, with `looping`, over and over (a mark that
    // bobs). A control playing its looks is at rest.
    static bool Animated(const CComponent& node, bool looping) {
        for (THolder<Core::CContainer> parent = node.GetParent(); parent; parent = parent->GetParent())
            if (auto* animation = dynamic_cast<Core::CAnimation*>(parent.Get());
                animation && animation->IsPlaying() && (looping || animation->GetLoopCount() == 0) &&
                !dynamic_cast<Core::UI::CControlBase*>(animation))
                return true;
        return false;
    }

    // No text drawn over another, nor a line of a text touching its next.
    void CheckTextsApart() {
        for (std::size_t a = 0; a < m_texts.size(); ++a) {
            const Text& first = m_texts[a];
            if (!first.mustRead) continue;
            for (std::size_t b = 0; b < m_texts.size(); ++b) {
                const Text& second = m_texts[b];
                // A notice over every screen passes in a few seconds: what it lies over waits.
                if (b == a || (second.mustRead && b < a) || Meet(first.box, second.box).Empty() ||
                    InNotice(first) != InNotice(second))
                    continue;
                if (IsShadow(first, second) || Overlap(first.ink, second.ink) < OverlapPixels ||
                    ShownOverlap(first, second) < OverlapPixels)
                    continue;
                Fail(Name(first) + " and " + Name(second) + " are drawn over each other");
            }
            for (std::size_t line = 0; line + 1 < first.lines.size(); ++line) {
                const Mask upper = LineInk(first.lines[line]), lower = LineInk(first.lines[line + 1]);
                if (Touch(upper, lower)) Fail("the lines of " + Name(first) + " touch each other");
            }
        }
    }

    // The pixels where both texts' ink falls and the one drawn first still
    // shows when the other is drawn: a picture between them (a button's
    // face, a scroll) hides the lower text there, and no one sees the two
    // together.
    int ShownOverlap(const Text& a, const Text& b) {
        const bool aFirst = a.glyphs.front() < b.glyphs.front();
        const Text& under = aFirst ? a : b;
        const std::size_t over = (aFirst ? b : a).glyphs.front();
        const PixelBox both = Meet(a.ink.box, b.ink.box);
        if (both.Empty()) return 0;
        const std::set<std::size_t> mine(under.glyphs.begin(), under.glyphs.end());
        m_frame.Paint(m_scratch, both, [&](std::size_t i) { return (i < over || mine.count(i)) && !m_passedOver.count(i); });
        m_frame.Paint(m_ground, both, [&](std::size_t i) { return i < over && !mine.count(i) && !m_passedOver.count(i); });
        int count = 0;
        for (int y = both.top; y < both.bottom; ++y)
            for (int x = both.left; x < both.right; ++x)
                if (a.ink.At(x, y) && b.ink.At(x, y) && Differs(m_scratch.At(x, y), m_ground.At(x, y))) ++count;
        return count;
    }

    bool InNotice(const Text& text) const {
        return m_frame.Entries()[text.glyphs.front()].scene == Core::CDevice::Instance().GetRootScene();
    }

    Mask LineInk(const std::vector<std::size_t>& glyphs) {
        PixelBox box;
        for (std::size_t g : glyphs) box = Join(box, m_frame.Entries()[g].box);
        return InkOf(glyphs, box);
    }

    static bool IsShadow(const Text& a, const Text& b) {
        return a.label->GetText() == b.label->GetText() && std::abs(a.box.left - b.box.left) <= ShadowReach &&
               std::abs(a.box.top - b.box.top) <= ShadowReach;
    }

    // ---- Controls, icons, hidden objects ---------------------------------------------

    static bool OfControl(const CComponent& node) {
        for (THolder<Core::CContainer> parent = node.GetParent(); parent; parent = parent->GetParent())
            if (dynamic_cast<Core::UI::CButton*>(parent.Get())) return true;
        return false;
    }

    // The entries drawn under the node on a screen in use.
    Shown PartOf(CComponent& node, std::string name) const {
        Shown part;
        part.name = std::move(name);
        const auto& entries = m_frame.Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (m_passedOver.count(i) || entries[i].box.Empty() || !IsUnder(*entries[i].drawable, node)) continue;
            part.entries.push_back(i);
            part.box = Join(part.box, entries[i].box);
        }
        return part;
    }

    // The share of the part's own pixels (within `within`) that pictures
    // drawn after it change; the mask of its own pixels comes back too.
    float HiddenShareOf(const Shown& part, const PixelBox& within, Mask& own) {
        const std::set<std::size_t> mine(part.entries.begin(), part.entries.end());
        m_frame.Paint(m_scratch, within, [&](std::size_t i) { return mine.count(i) != 0; });
        own = MaskOf(m_scratch, within, ShownAlpha);
        if (own.count == 0) return 0;
        const std::size_t last = part.entries.back();
        m_frame.Paint(m_scratch, within, [&](std::size_t i) { return i <= last && !m_passedOver.count(i); });
        const DrawnFrame& over = Over(last);
        int changed = 0;
        own.ForEach([&](int x, int y) {
            if (Differs(m_scratch.At(x, y), over.At(x, y))) ++changed;
        });
        return static_cast<float>(changed) / static_cast<float>(own.count);
    }

    void CheckControlsAndIcons() {
        const float largest = LargestControlShare * Platform::ScreenWidth * Platform::ScreenHeight;
        for (const auto& screen : m_screens) {
            std::vector<Core::UI::CButton*> buttons;
            Collect(*screen, buttons);
            // Enabled or not: a disabled control still shows what it is.
            for (Core::UI::CButton* button : buttons) {
                if (!ShownInTree(*button) || button->GetWorldAlpha() < 0.5f) continue;
                const Shown part = PartOf(*button, NodeName(*button));
                // One on a map that scrolls is brought out from under the frame by a scroll.
                if (part.entries.empty() || !InUse(part.entries.back()) || InScrollingLayer(*button) ||
                    part.box.Width() * part.box.Height() > largest)
                    continue;
                Mask own;
                const float hidden = HiddenShareOf(part, part.box, own);
                if (own.count == 0) continue;
                if (hidden > HiddenShare) {
                    const std::size_t by = CovererOf(part.entries.back(), own);
                    if (!UnderItsOwnTip(part.entries.back(), by))
                        Fail("the control " + part.name + " is hidden under " + Described(by) + " (" + Percent(hidden) +
                             " of it)");
                    continue;
                }
                // A caption its look shows reads as words.
                if (ShowsAWordlessCaption(*button)) {
                    Fail("the control " + part.name + " does not show its caption");
                    continue;
                }
                // Its caption is a text of its own, or a text of no control
                // drawn on or beside it (the telegraph's along its rays).
                const float reach = static_cast<float>(std::max(part.box.Width(), part.box.Height()));
                const PixelBox near{part.box.left - static_cast<int>(reach), part.box.top - static_cast<int>(reach),
                                    part.box.right + static_cast<int>(reach), part.box.bottom + static_cast<int>(reach)};
                const bool captioned = std::any_of(m_texts.begin(), m_texts.end(), [&](const Text& text) {
                    return text.mustRead && (IsUnder(*text.label, *button) ||
                                             (!OfControl(*text.label) && !Meet(text.box, near).Empty()));
                });
                m_frame.Paint(m_scratch, part.box, [&](std::size_t i) {
                    return std::find(part.entries.begin(), part.entries.end(), i) != part.entries.end();
                });
                if (!captioned && !m_scratch.ShowsMoreThanOneColour(part.box))
                    Fail("the control " + part.name + " is one flat colour: it shows no caption and no symbol");
                CheckCaptionOnFace(*button, part);
            }
        }
        // Icons: the pictures that stand for something.
        const auto& entries = m_frame.Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            auto* sprite = dynamic_cast<Core::CSprite*>(entries[i].drawable.Get());
            if (!sprite || !InUse(i) || m_passedOver.count(i) || entries[i].box.Empty() || sprite->GetWorldAlpha() < 0.5f)
                continue;
            const auto found = m_paths.find(sprite->GetTexture().Get());
            if (found == m_paths.end() || !StandsForSomething(found->second)) continue;
            Shown part;
            part.name = found->second;
            part.entries = {i};
            part.box = entries[i].box;
            Mask own;
            const float hidden = HiddenShareOf(part, part.box, own);
            if (own.count == 0) continue;
            if (hidden <= HiddenShare) continue;
            const std::size_t by = CovererOf(i, own);
            if (!UnderItsOwnTip(i, by))
                Fail("the icon " + part.name + " is hidden under " + Described(by) + " (" + Percent(hidden) + " of it)");
        }
    }

    // A control's own caption (its one text) lies on its face, the first picture of its own
    // drawn under the caption's middle (its fill, beneath its glow and its
    // outline); a caption its scene centres on the face (vertical alignment
    // to the middle) stands in the middle of it from top to bottom.
    void CheckCaptionOnFace(Core::UI::CButton& button, const Shown& part) {
        const auto& entries = m_frame.Entries();
        PixelBox caption;
        std::size_t first = entries.size();
        std::string words;
        bool centred = true;
        int texts = 0;
        for (const Text& text : m_texts) {
            if (!text.mustRead || !IsUnder(*text.label, button)) continue;
            ++texts;
            caption = Join(caption, text.ink.box);
            first = std::min(first, text.glyphs.front());
            words += (words.empty() ? "" : " ") + Narrow(text.label->GetText());
            centred = centred && text.label->GetVerticalAlignment() == Core::CLabel::AlignMiddle;
        }
        // A control that shows several texts (the market's row of an item,
        // its price and its news) is a panel, not a captioned button.
        if (caption.Empty() || texts > 1) return;
        const int cx = (caption.left + caption.right) / 2, cy = (caption.top + caption.bottom) / 2;
        PixelBox face;
        std::size_t faceEntry = entries.size();
        for (std::size_t i : part.entries) {
            const PixelBox& b = entries[i].box;
            if (i >= first || LabelOf(*entries[i].drawable) || !dynamic_cast<Core::CSprite*>(entries[i].drawable.Get()) ||
                cx < b.left || cx >= b.right || cy < b.top || cy >= b.bottom)
                continue;
            m_frame.Paint(m_glyph, b, [&](std::size_t j) { return j == i; });
            face = m_glyph.CoveredBounds(b);
            faceEntry = i;
            if (!face.Empty()) break;
        }
        if (face.Empty() || face.Height() > PlateHeights * caption.Height()) return;
        // What of the caption shows on its face: a dark rim on a dark fill is not seen.
        if (const std::optional<std::uint32_t> colour = PanelColour(faceEntry)) {
            PixelBox seen;
            for (const Text& text : m_texts)
                if (text.mustRead && IsUnder(*text.label, button)) seen = Join(seen, SeenInk(text, *colour));
            if (!seen.Empty()) caption = seen;
        }
        const std::string name = "the caption \"" + words + "\" of the control " + part.name;
        const std::pair<int, const char*> over[] = {{face.top - caption.top, "top"},
                                                     {caption.bottom - face.bottom, "bottom"},
                                                     {face.left - caption.left, "left"},
                                                     {caption.right - face.right, "right"}};
        for (const auto& [by, side] : over)
            if (by > 0) {
                Fail(name + " runs off its face at its " + side + " (by " + std::to_string(by) + " px)");
                return;
            }
        // Where its scene centres it on the face, it stands in its middle.
        if (!centred) return;
        const int above = caption.top - face.top, below = face.bottom - caption.bottom;
        if (std::abs(above - below) > std::max(CaptionSlack, face.Height() / 4))
            Fail(name + " stands at the " + (above < below ? "top" : "bottom") + " of its face (" + std::to_string(above) +
                 " px of it above the caption, " + std::to_string(below) + " px below)");
    }

    // A caption that belongs to a picture (a photo of the outro with its
    // captions: a scene of one picture and its labels, no control) lies
    // within that picture.
    void CheckCaptionsOnPictures() {
        const auto& entries = m_frame.Entries();
        for (const Text& text : m_texts) {
            if (!text.mustRead) continue;
            const THolder<Core::CContainer> owner = text.label->GetParent();
            if (!owner || !dynamic_cast<Core::CAnimation*>(owner.Get()) || dynamic_cast<Core::UI::CControlBase*>(owner.Get()) ||
                OfControl(*owner))
                continue;
            Core::CSprite* picture = nullptr;
            int pictures = 0;
            for (const auto& child : owner->GetChildren())
                if (auto* sprite = dynamic_cast<Core::CSprite*>(child.Get())) ++pictures, picture = sprite;
            if (pictures != 1) continue;
            PixelBox shown;
            for (std::size_t i = 0; i < entries.size(); ++i)
                if (entries[i].drawable.Get() == picture && !m_passedOver.count(i)) {
                    m_frame.Paint(m_glyph, entries[i].box, [&](std::size_t j) { return j == i; });
                    shown = m_glyph.CoveredBounds(entries[i].box);
                }
            const PixelBox ink = text.ink.box;
            // A picture smaller than its text is a sign beside it (a coin by a price).
            if (shown.Width() < ink.Width() || shown.Height() < ink.Height()) continue;
            if (ink.left < shown.left || ink.top < shown.top || ink.right > shown.right || ink.bottom > shown.bottom) {
                const auto found = m_paths.find(picture->GetTexture().Get());
                Fail(Name(text) + " lies off its picture " + (found != m_paths.end() ? found->second : NodeName(*picture)));
            }
        }
    }

    // The alpha the label's own keys give it at its animation's progress (its
    // alpha now when no keys pose it). The keys are played on the label and
    // its pose put back.
    static float KeyedAlpha(Core::CLabel& label) {
        for (THolder<Core::CContainer> at = label.GetParent(); at; at = at->GetParent()) {
            auto* animation = dynamic_cast<Core::CAnimation*>(at.Get());
            if (!animation) continue;
            for (const auto& animator : animation->GetAnimators()) {
                auto* keys = dynamic_cast<Core::CKeyAnimator*>(animator.Get());
                if (!keys || keys->GetTarget().Get() != static_cast<Core::CTransformParent*>(&label)) continue;
                const Core::Vector2 position = label.GetPosition(), scale = label.GetScale();
                const float angle = label.GetAngle(), alpha = label.GetAlpha();
                keys->Update(std::clamp(animation->GetProgress(), 0.0f, 1.0f));
                const float keyed = label.GetAlpha();
                label.SetTransform(position, scale, angle, alpha);
                return keyed;
            }
        }
        return label.GetAlpha();
    }

    // The control's look shows labels of its own (a caption, a count) and
    // none of them is drawn as a text of words: the caption is blank. A
    // caption with words that its own keys show at the control's pose but
    // that is faded out of sight all the same is as blank to the player (a
    // button's face with nothing on it); one its look fades (a room's name
    // on the rooms map at rest) is none.
    bool ShowsAWordlessCaption(Core::UI::CButton& button) {
        std::vector<Core::CLabel*> labels;
        Collect(button, labels);
        bool shown = false, faded = false;
        const auto& entries = m_frame.Entries();
        const auto moving = [&](const Core::CLabel& label) {
            return std::any_of(m_passedOver.begin(), m_passedOver.end(),
                               [&](std::size_t i) { return IsUnder(*entries[i].drawable, label); });
        };
        for (Core::CLabel* label : labels) {
            if (label->GetWorldAlpha() < 0.5f) {
                const THolder<Core::CContainer> parent = label->GetParent();
                const float shownAlpha = (parent ? parent->GetWorldAlpha() : 1.0f) * KeyedAlpha(*label);
                faded = faded || (!label->GetText().empty() && ShownInTree(*label) && shownAlpha >= 0.5f);
                continue;
            }
            // One in motion is judged at rest.
            if (moving(*label)) return false;
            shown = true;
            if (std::any_of(m_texts.begin(), m_texts.end(),
                            [&](const Text& text) { return text.label == label && text.mustRead; }))
                return false;
        }
        if (shown) return true;
        return faded && std::none_of(labels.begin(), labels.end(), [&](Core::CLabel* label) { return moving(*label); });
    }

    // A text of no control lies on no captioned control's face in part:
    // half on a button and half off it, a player reads it as part of the
    // button, beside the button's own caption. (A text wholly on a large
    // control is a label on its backdrop, as the money counter on the
    // market stall; one on a control without a caption is that control's
    // caption, as the telegraph's; a face hidden under a picture between
    // them is no ground of the text.)
    void CheckTextsOnControls() {
        std::vector<Shown> faces;
        for (const auto& screen : m_screens) {
            std::vector<Core::UI::CButton*> buttons;
            Collect(*screen, buttons);
            for (Core::UI::CButton* button : buttons) {
                if (!button->IsEnabled() || !ShownInTree(*button) || button->GetWorldAlpha() < 0.5f) continue;
                const bool captioned = std::any_of(m_texts.begin(), m_texts.end(), [&](const Text& text) {
                    return text.mustRead && IsUnder(*text.label, *button);
                });
                Shown part = PartOf(*button, NodeName(*button));
                if (captioned && !part.entries.empty() && InUse(part.entries.back())) faces.push_back(std::move(part));
            }
        }
        for (const Text& text : m_texts) {
            if (!text.mustRead || OfControl(*text.label) || Animated(*text.label, false)) continue;
            const std::size_t first = text.glyphs.front();
            for (const Shown& face : faces) {
                if (Meet(text.ink.box, face.box).Empty()) continue;
                const std::set<std::size_t> own(face.entries.begin(), face.entries.end());
                // What lies beneath the text, with the face and without it.
                m_frame.Paint(m_ground, text.ink.box, [&](std::size_t i) { return i < first && !m_passedOver.count(i); });
                m_frame.Paint(m_scratch, text.ink.box,
                              [&](std::size_t i) { return i < first && !m_passedOver.count(i) && !own.count(i); });
                int on = 0;
                text.ink.ForEach([&](int x, int y) {
                    if (Differs(m_ground.At(x, y), m_scratch.At(x, y))) ++on;
                });
                if (on >= OverlapPixels && text.ink.count - on >= OverlapPixels)
                    Fail(Name(text) + " lies in part on the control " + face.name + " (" + std::to_string(on) +
                         " px of its ink)");
            }
        }
    }

    // A catalog open on the mansion's map: the map has glided it into view
    // for the player to pick a design, and nothing drawn over it (the
    // screen's frame, its controls) hides any of it.
    void CheckOpenCatalogs() {
        const auto& entries = m_frame.Entries();
        for (const auto& screen : m_screens) {
            std::vector<CUpgradePanel*> panels;
            Collect(*screen, panels);
            for (CUpgradePanel* panel : panels) {
                if (!panel->IsEnabled() || !ShownInTree(*panel)) continue;  // opening or closing
                const Shown part =
                    PartOf(*panel, "the catalog \"" + Narrow(panel->GetTitleLabel()->GetText()) + "\"");
                if (part.entries.empty() || !InUse(part.entries.back())) continue;
                const std::set<std::size_t> mine(part.entries.begin(), part.entries.end());
                m_frame.Paint(m_scratch, part.box, [&](std::size_t i) { return mine.count(i) != 0; });
                const Mask own = MaskOf(m_scratch, part.box, ShownAlpha);
                if (own.count == 0) continue;
                // Whatever is drawn after it, alike in colour or not.
                const std::size_t last = part.entries.back();
                const bool notices = &Over(last) == &m_underNotices;
                m_frame.Paint(m_scratch, part.box, [&](std::size_t i) {
                    return i > last && !m_passedOver.count(i) &&
                           !(notices && entries[i].scene == Core::CDevice::Instance().GetRootScene());
                });
                int hidden = 0;
                own.ForEach([&](int x, int y) {
                    if (Channel(m_scratch.At(x, y), 24) >= ShownAlpha) ++hidden;
                });
                const float share = static_cast<float>(hidden) / static_cast<float>(own.count);
                if (share > CatalogHiddenShare)
                    Fail(part.name + " lies in part under " + Described(CovererOf(last, own)) + " (" + Percent(share) +
                         " of it)");
            }
        }
    }

    // A quest's details raise their pop-ups over the button pressed: the
    // reward over the hand-in button, the word of acceptance over Accept.
    // Each rises from there, so its text stands in that button's column,
    // between the button's foot and the height it rises to.
    void CheckQuestPopUps() {
        for (const auto& screen : m_screens) {
            std::vector<Anims::CQuestListInfoAnim*> boxes;
            Collect(*screen, boxes);
            for (Anims::CQuestListInfoAnim* box : boxes) {
                const Core::Rect buttons[] = {box->GetPart7()->GetBounds(), box->GetPart4()->GetBounds()};
                for (const auto& child : box->GetChildren()) {
                    auto* popup = dynamic_cast<Anims::CEndLevelBonusAnim*>(child.Get());
                    if (!popup) continue;
                    const Text* shown = nullptr;
                    for (const Text& text : m_texts)
                        if (text.mustRead && text.label == popup->GetLabel().Get()) shown = &text;
                    if (!shown) continue;
                    const float x = (shown->box.left + shown->box.right) / 2.0f;
                    const bool over = std::any_of(std::begin(buttons), std::end(buttons), [&](const Core::Rect& b) {
                        return !b.IsEmpty() && x >= b.minX && x <= b.maxX && shown->box.bottom <= b.maxY &&
                               shown->box.top >= b.minY - PopUpReach;
                    });
                    if (!over) Fail(Name(*shown) + " rises from no button of its quest's details");
                }
            }
        }
    }

    // The name painted across the middle of each hidden object shown: no
    // picture drawn after the object covers it.
    void CheckHiddenObjects() {
        const float largest = LargestControlShare * Platform::ScreenWidth * Platform::ScreenHeight;
        for (const auto& screen : m_screens) {
            std::vector<CISpyGameObject*> objects;
            Collect(*screen, objects);
            for (CISpyGameObject* object : objects) {
                if (!ShownInTree(*object) || object->GetWorldAlpha() < 0.5f) continue;
                // An object without a name has none painted on it: the
                // rainbow fish, which swims in and out under the frame.
                if (object->GetObjectName().empty()) continue;
                const Shown part = PartOf(*object, "the hidden object " + object->GetObjectName());
                // The level's picture is an object too, behind the others.
                if (part.entries.empty() || !InUse(part.entries.back()) || part.box.Width() * part.box.Height() > largest)
                    continue;
                const int middle = (part.box.top + part.box.bottom) / 2;
                const int half = static_cast<int>(std::ceil(part.box.Height() * ObjectNameBand / 2));
                const PixelBox band = Meet(part.box, {part.box.left, middle - half, part.box.right, middle + half});
                if (band.Empty()) continue;
                Mask own;
                const float covered = HiddenShareOf(part, band, own);
                if (own.count > 0 && covered > CoveredShare)
                    Fail("the name on " + part.name + " is covered by " + Coverer(part.entries.back(), own) + " (" +
                         Percent(covered) + " of it)");
            }
        }
    }

    // On the rooms map in use, each room the player has opened shows its
    // name where its look shows it (under the mouse, or lit as the room of
    // the next level), inside the room's frame; at rest its dark double
    // covers it and its name is hidden.
    void CheckOpenRooms() {
        const auto& entries = m_frame.Entries();
        for (const auto& screen : m_screens) {
            auto* map = dynamic_cast<CMapScreen*>(screen.Get());
            const bool inFront = map && std::any_of(entries.begin() + static_cast<std::ptrdiff_t>(m_setBack), entries.end(),
                                                    [&](const RecordedFrame::Entry& e) { return e.scene == map->GetScene(); });
            if (!inFront) continue;
            const std::vector<std::string>& opened = CProfileManager::Instance().GetCurrentPlayer().OpenedRooms;
            std::set<std::string> rooms;
            for (const std::string& scene : opened) rooms.insert(CProfileManager::RoomOf(scene));
            // The room the map is opening shows its open look once its padlock has fallen.
            if (!map->IsPlayReady() && !opened.empty()) rooms.erase(CProfileManager::RoomOf(opened.back()));
            for (const std::string& room : rooms) {
                const THolder<CRoomButtonBase> button = map->FindRoomButton(room);
                if (!button || InMotion(*button) || !ShowsItsName(*button)) continue;  // fading: judged at rest
                const auto label = Core::HolderDynamicCast<Core::CLabel>(button->GetNameLabel());
                const Text* name = nullptr;
                for (const Text& text : m_texts)
                    if (label && text.label == label.Get()) name = &text;
                const std::string said = Narrow(Core::GetText(Platform::Utf8ToWide(room), L"Rooms"));
                if (!name || !name->mustRead || ShareShown(*name) < NameShownShare) {
                    Fail("the open room " + room + " does not show its name \"" + said + "\"");
                    continue;
                }
                const PixelBox frame = FrameOf(*button, *label), ink = InkBounds(name->ink);
                const int out = std::max({frame.left - ink.left, frame.top - ink.top, ink.right - frame.right,
                                          ink.bottom - frame.bottom});
                if (!frame.Empty() && out > 0)
                    Fail("the name \"" + said + "\" of the open room " + room + " runs past its frame (by " +
                         std::to_string(out) + " px)");
            }
        }
    }

    // A room's look shows its name under the mouse and lit as the next
    // level's room; its idle look hides it.
    static bool ShowsItsName(const CRoomButtonBase& button) {
        return (button.IsMouseOver() && button.IsEnabled()) || button.GetProgress() == CMapScreen::LitProgress;
    }

    // The room's frame as drawn: the largest picture of the button, which
    // its picture and dark double lie within.
    PixelBox FrameOf(const CRoomButtonBase& button, const CComponent& name) const {
        PixelBox frame;
        for (const RecordedFrame::Entry& entry : m_frame.Entries())
            if (IsUnder(*entry.drawable, button) && !IsUnder(*entry.drawable, name) &&
                entry.box.Width() * entry.box.Height() > frame.Width() * frame.Height())
                frame = entry.box;
        return frame;
    }

    // Whether something drawn under the node is passed over as in motion.
    bool InMotion(const CComponent& node) const {
        const auto& entries = m_frame.Entries();
        return std::any_of(m_passedOver.begin(), m_passedOver.end(),
                           [&](std::size_t i) { return IsUnder(*entries[i].drawable, node); });
    }

    // The share of the text's letters whose pixels the text changes in the
    // frame: their fill, where it can be told, as a dark rim vanishes on a
    // dark ground and a thin letter's rim is most of its ink.
    float ShareShown(const Text& text) {
        const std::set<std::size_t> mine(text.glyphs.begin(), text.glyphs.end());
        m_frame.Paint(m_scratch, text.box, [&](std::size_t i) { return !mine.count(i) && !m_passedOver.count(i); });
        const Mask& letters = text.fill.count > 0 ? text.fill : text.ink;
        int shown = 0;
        letters.ForEach([&](int x, int y) {
            if (Differs(m_scratch.At(x, y), m_whole.At(x, y))) ++shown;
        });
        return letters.count == 0 ? 0 : static_cast<float>(shown) / static_cast<float>(letters.count);
    }

    template <class T>
    static void Collect(CComponent& node, std::vector<T*>& found) {
        if (!node.IsVisible()) return;
        if (auto* t = dynamic_cast<T*>(&node)) found.push_back(t);
        if (auto* container = dynamic_cast<Core::CContainer*>(&node))
            for (const auto& child : container->GetChildren()) Collect(*child, found);
    }

    CheckReport& m_report;
    std::string m_state;
    RecordedFrame m_frame;
    // The whole frame, and the frame without the notices over every screen
    // (a trophy won), which stay a few seconds: what they cover is not hidden.
    DrawnFrame m_whole, m_underNotices, m_scratch, m_ground, m_glyph;
    // The mouse cursor and what the options pass over.
    std::set<std::size_t> m_passedOver;
    std::size_t m_setBack = 0;
    std::set<const Core::CScene*> m_inUse;
    std::vector<THolder<Core::UI::CScreenBase>> m_screens;
    std::vector<Text> m_texts;
    std::map<const Core::CTextureResource*, std::string> m_paths;
    std::set<std::string> m_said;
    // The panel under each text (PanelUnder) and the colour of each panel (PanelColour).
    std::map<const Core::CLabel*, std::size_t> m_panelUnder;
    std::map<std::size_t, std::optional<std::uint32_t>> m_panelColour;
};

}  // namespace

void SurveyDrawnRoadState(CheckReport& report, Platform::HeadlessEngine& engine, const std::string& state,
                          const RoadSurveyOptions& options) {
    RoadSurveyor(report, engine, state).Survey(options);
}

}  // namespace ContentMaker
