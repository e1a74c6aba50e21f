// The credits roll their names and the captions over them as two texts, in
// two fonts, at their own speeds and sizes. Over the sample content, drawn
// at every half second of a pass, each caption stands just above its own
// names, from the first block to the last, a block's names one a line, and
// the farewell after them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DrawnFrame.h"
#include "DrawnScene.h"
#include "SurveyDevice.h"
#include "anims/menus/Credits.h"
#include "core/anim/PlayingAnimations.h"
#include "core/fonts/Label.h"
#include "core/render/ClipRect.h"
#include "core/tree/Container.h"
#include "core/tree/Scene.h"
#include "platform/ScreenSize.h"
#include "support/TestSupport.h"

namespace {

using ContentMaker::DrawnFrame;
using ContentMaker::PixelBox;

constexpr float PassSeconds = 50;

std::vector<Core::CLabel*> Labels(Core::CContainer& screen) {
    std::vector<Core::CLabel*> labels;
    for (const auto& child : screen.GetChildren())
        if (auto* label = dynamic_cast<Core::CLabel*>(child.Get())) labels.push_back(label);
    return labels;
}

// The label's lines that carry text, top first: its font lays out one line
// container per line of the text.
std::vector<Core::CComponent*> TextLines(Core::CLabel& label) {
    std::vector<std::wstring> texts(1);
    for (wchar_t c : label.GetText()) {
        if (c == L'\n') texts.emplace_back();
        else texts.back() += c;
    }
    std::vector<Core::CComponent*> lines;
    for (const auto& glyphs : label.GetChildren()) {
        auto* block = dynamic_cast<Core::CContainer*>(glyphs.Get());
        if (!block) continue;
        const auto& containers = block->GetChildren();
        for (std::size_t i = 0; i < containers.size() && i < texts.size(); ++i)
            if (texts[i].find_first_not_of(L' ') != std::wstring::npos) lines.push_back(containers[i].Get());
    }
    return lines;
}

struct Ink {
    PixelBox box;
    // Drawn whole on the screen, not cut by its edge.
    bool whole = false;
};

Ink InkOf(Platform::HeadlessEngine& engine, Core::CComponent& line, DrawnFrame& frame) {
    const PixelBox screen{0, 0, DrawnFrame::Width, DrawnFrame::Height};
    ContentMaker::PaintNode(engine, line, frame, screen);
    const PixelBox box = frame.CoveredBounds(screen);
    return {box, !box.Empty() && box.top > 0 && box.bottom < DrawnFrame::Height};
}

TEST(CreditsRollTest, EachCaptionStaysJustAboveItsOwnNamesThroughThePass) {
    ContentMaker::SurveyDevice device(TestSupport::ContentDir());
    Platform::HeadlessEngine& engine = device.Engine();
    Core::THolder<Core::CScene> scene = Core::CScene::Create();
    Core::THolder<Core::CContainer> holder = Core::CContainer::Create();
    holder->SetScene(scene);
    Core::THolder<Anims::CCreditsScreen> screen = Anims::CCreditsScreen::Create();
    holder->AddChild(Core::THolder<Core::CComponent>(screen));
    screen->SetPosition(Platform::ScreenCentreX, Platform::ScreenCentreY);
    // The band's clipping aside, so that every line is measured whole.
    for (const auto& child : screen->GetChildren())
        if (dynamic_cast<Core::CClipRect*>(child.Get())) child->SetVisible(false);

    const std::vector<Core::CLabel*> labels = Labels(*screen);
    ASSERT_EQ(labels.size(), 2u);
    const std::vector<Core::CComponent*> names = TextLines(*labels[0]);
    const std::vector<Core::CComponent*> captions = TextLines(*labels[1]);
    ASSERT_FALSE(names.empty());
    ASSERT_GE(captions.size(), 2u);

    // Each line as drawn, whole on the screen, top first.
    struct Line {
        PixelBox box;
        bool caption;
        std::size_t index;  // among its text's lines
    };
    DrawnFrame frame;
    std::vector<std::string> faults;
    auto fault = [&](const Line& line, float second, const std::string& what) {
        const std::string text = (line.caption ? "caption " : "names ") + std::to_string(line.index) + " at " +
                                 std::to_string(second) + " s: " + what;
        if (faults.size() < 10) faults.push_back(text);
    };
    int pairsSeen = 0;
    for (float second = 0; second <= PassSeconds; second += 0.5f) {
        screen->SetProgress(second / PassSeconds);
        std::vector<Line> lines;
        for (std::size_t k = 0; k < captions.size(); ++k)
            if (const Ink ink = InkOf(engine, *captions[k], frame); ink.whole) lines.push_back({ink.box, true, k});
        for (std::size_t k = 0; k < names.size(); ++k)
            if (const Ink ink = InkOf(engine, *names[k], frame); ink.whole) lines.push_back({ink.box, false, k});
        std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.box.top < b.box.top; });
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            const Line& upper = lines[i];
            const Line& lower = lines[i + 1];
            const int gap = lower.box.top - upper.box.bottom;
            const bool farewell = upper.caption && upper.index + 1 == captions.size();
            if (upper.caption && !farewell) {
                // A caption's own names come right below it, centred under it.
                if (lower.caption) fault(upper, second, "stands over the next caption, not over names");
                if (gap < 3) fault(upper, second, "runs into its names");
                if (gap > 24) fault(upper, second, "drifts off its names, " + std::to_string(gap) + " pixels above them");
                const int middle = (upper.box.left + upper.box.right) / 2;
                if (middle <= lower.box.left || middle >= lower.box.right) fault(upper, second, "stands beside its names");
                ++pairsSeen;
            } else if (!upper.caption && !lower.caption && (gap < 2 || gap > 14)) {
                fault(lower, second, "stands apart from the names above it");  // a block's names, one a line
            } else if (!upper.caption && lower.caption && gap < 40) {
                fault(lower, second, "crowds the names of the block above it");
            }
        }
    }
    for (const std::string& text : faults) ADD_FAILURE() << text;
    // Every block crosses the screen during the pass.
    EXPECT_GE(pairsSeen, static_cast<int>(captions.size() - 1) * 10);

    holder->Destroy();
    Core::PlayingAnimations::Clear();
}

}  // namespace
