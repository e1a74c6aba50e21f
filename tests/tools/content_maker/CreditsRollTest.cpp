// The credits roll their names and the captions over them as two texts, in
// two fonts, at their own speeds and sizes. Over the sample content, drawn
// at every half second of a pass, each caption stands just above its own
// names, from the first pair to the last; the farewell comes after them.
#include <gtest/gtest.h>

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
    // One caption over each line of names, and the farewell alone at the end.
    ASSERT_EQ(captions.size(), names.size() + 1);

    DrawnFrame frame;
    int pairsSeen = 0;
    std::vector<std::string> faults(captions.size());  // the first of each caption
    auto fault = [&](std::size_t k, float second, const std::string& what) {
        if (faults[k].empty()) faults[k] = "caption " + std::to_string(k) + " at " + std::to_string(second) + " s: " + what;
    };
    for (float second = 0; second <= PassSeconds; second += 0.5f) {
        screen->SetProgress(second / PassSeconds);
        for (std::size_t k = 0; k < names.size(); ++k) {
            const Ink caption = InkOf(engine, *captions[k], frame);
            const Ink own = InkOf(engine, *names[k], frame);
            if (!caption.whole || !own.whole) continue;
            ++pairsSeen;
            const int gap = own.box.top - caption.box.bottom;
            if (gap < 3) fault(k, second, "runs into its names");
            if (gap > 24) fault(k, second, "drifts off its names, " + std::to_string(gap) + " pixels above them");
            const int middle = (caption.box.left + caption.box.right) / 2;
            if (middle <= own.box.left || middle >= own.box.right) fault(k, second, "stands beside its names");
        }
        const Ink farewell = InkOf(engine, *captions.back(), frame);
        const Ink last = InkOf(engine, *names.back(), frame);
        if (farewell.whole && last.whole && farewell.box.top <= last.box.bottom + 24)
            fault(captions.size() - 1, second, "the farewell runs into the last names");
    }
    for (const std::string& text : faults) EXPECT_TRUE(text.empty()) << text;
    // Every pair crosses the screen during the pass.
    EXPECT_GE(pairsSeen, static_cast<int>(names.size()) * 10);

    holder->Destroy();
    Core::PlayingAnimations::Clear();
}

}  // namespace
