// The drawn-picture survey of the screens of the road: control looks,
// pictures that stand for something, upgrade stages, labels.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <map>
#include <set>

#include "DrawnScene.h"
#include "DrawnSurvey.h"
#include "DrawnText.h"
#include "LegibleText.h"
#include "ScreenSurvey.h"
#include "SelfCheck.h"
#include "SurveyDevice.h"
#include "anims/gamehud/GameScreen.h"
#include "anims/hud/BonusPopups.h"
#include "anims/hud/RewardWindow.h"
#include "anims/map/MapScreen.h"
#include "anims/hud/TutorialPictures.h"
#include "anims/hud/TutorialScroll.h"
#include "anims/panels/MainScreen.h"
#include "core/anim/PlayingAnimations.h"
#include "core/fonts/FontBase.h"
#include "core/fonts/Label.h"
#include "core/render/ClipRect.h"
#include "core/render/Sprite.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "core/tree/Container.h"
#include "core/UI/Button.h"
#include "core/UI/CheckBox.h"
#include "hub/ScrollableMapParent.h"
#include "platform/ScreenSize.h"
#include "registry/ResourceFolders.h"
#include "registry/TextureCatalogue.h"

namespace ContentMaker {

namespace {

using Core::CComponent;
using Core::THolder;

constexpr float SmallFrame = 1.0f / 60;
// The long first frames a slow machine or a stall gives.
constexpr float LongFrames[] = {0.45f, 0.9f};
// Long enough for every look of a control to settle.
constexpr float SettleSeconds = 1.0f;
// Controls larger than this share of the screen are panels and hit boxes.
constexpr float LargestControlShare = 0.25f;
// A caption shows when this many of its box's pixels change with it.
constexpr float CaptionInkShare = 0.02f;
constexpr int CaptionInkPixels = 6;
// Looks that differ in more than this share of their pixels are different looks.
constexpr float OtherLookShare = 0.03f;

std::string ScreenFile(const std::string& screen) { return "the " + screen + " screen"; }

// What a picture shows inside its frame: a box drawn with an outline and
// nothing in it is still one flat colour there.
PixelBox Inside(const PixelBox& box) {
    const int dx = box.Width() / 5, dy = box.Height() / 5;
    return {box.left + dx, box.top + dy, box.right - dx, box.bottom - dy};
}

// ---- Building and stepping ------------------------------------------------

// A screen built on its own scene at the window's centre, as the survey stands every screen.
struct BuiltScreen {
    THolder<Core::CScene> scene;
    THolder<Core::CContainer> holder;
    THolder<CComponent> root;

    explicit BuiltScreen(const std::function<THolder<CComponent>()>& build,
                         const std::function<void(CComponent&)>& onScene = {}) {
        scene = Core::CScene::Create();
        holder = Core::CContainer::Create();
        holder->SetScene(scene);
        root = build();
        holder->AddChild(root);
        root->SetPosition(Platform::ScreenCentreX, Platform::ScreenCentreY);
        if (onScene) onScene(*root);
    }
    ~BuiltScreen() {
        holder->Destroy();
        Core::PlayingAnimations::Clear();
    }
    BuiltScreen(const BuiltScreen&) = delete;
    BuiltScreen& operator=(const BuiltScreen&) = delete;
};

void Step(CComponent& within, float seconds, float frame) {
    for (float done = 0; done + frame / 2 < seconds; done += frame) Core::UpdatePlayingAnimations(frame, &within);
}

template <class T>
void Collect(CComponent& node, std::vector<T*>& found) {
    if (!node.IsVisible()) return;
    if (auto* t = dynamic_cast<T*>(&node)) found.push_back(t);
    if (auto* container = dynamic_cast<Core::CContainer*>(&node))
        for (const auto& child : container->GetChildren()) Collect(*child, found);
}

// Buttons a player aims at: shown, drawing something, not a whole panel.
std::vector<Core::UI::CButton*> Buttons(CComponent& root) {
    std::vector<Core::UI::CButton*> all, kept;
    Collect(root, all);
    for (Core::UI::CButton* button : all) {
        if (!ShownInTree(*button)) continue;
        const Core::Rect b = DrawnBounds(*button);
        if (b.IsEmpty() || b.GetWidth() * b.GetHeight() > LargestControlShare * Platform::ScreenWidth * Platform::ScreenHeight)
            continue;
        kept.push_back(button);
    }
    return kept;
}

std::vector<Core::CLabel*> Captions(CComponent& control) {
    std::vector<Core::CLabel*> labels, kept;
    Collect(control, labels);
    for (Core::CLabel* label : labels)
        if (!label->GetText().empty()) kept.push_back(label);
    return kept;
}

// ---- Looks of controls ------------------------------------------------------

enum class Look { Normal, Hover, Pressed, Disabled, Unchecked, DisabledChecked, DisabledUnchecked };

const char* LookName(Look look) {
    switch (look) {
        case Look::Normal: return "normal";
        case Look::Hover: return "hover";
        case Look::Pressed: return "pressed";
        case Look::Disabled: return "disabled";
        case Look::Unchecked: return "unchecked";
        case Look::DisabledChecked: return "disabled, checked";
        case Look::DisabledUnchecked: return "disabled, unchecked";
    }
    return "";
}

std::vector<Look> LooksOf(Core::UI::CButton& button) {
    if (dynamic_cast<Core::UI::CCheckBox*>(&button))
        return {Look::Normal, Look::Unchecked, Look::DisabledChecked, Look::DisabledUnchecked};
    return {Look::Normal, Look::Hover, Look::Pressed, Look::Disabled};
}

// Puts the control back to its enabled pose, then starts the look's play
// as the framework starts it (a check box's checked flag first).
void StartLook(Core::UI::CButton& button, Look look) {
    auto* box = dynamic_cast<Core::UI::CCheckBox*>(&button);
    button.Stop();
    if (box) box->SetChecked(look != Look::Unchecked && look != Look::DisabledUnchecked);
    button.SetEnabled(true);
    switch (look) {
        case Look::Hover: button.AnimateHoverIn(); break;
        case Look::Pressed: button.AnimatePressIn(); break;
        case Look::Disabled:
        case Look::DisabledChecked:
        case Look::DisabledUnchecked: button.SetEnabled(false); break;
        default: break;
    }
}

class ScreenSurveyor {
public:
    ScreenSurveyor(CheckReport& report, Platform::HeadlessEngine& engine) : m_report(report), m_engine(engine) {}

    void Survey(const std::string& name, const std::function<THolder<CComponent>()>& build,
                const std::function<void(CComponent&)>& onScene, const DrawnSurveyOptions& options) {
        m_screen = name;
        m_onScene = onScene;
        const auto plantedBuild = [&] {
            THolder<CComponent> root = build();
            if (options.plantOnScreen) options.plantOnScreen(name, *root);
            return root;
        };
        CheckFirstLongFrames(plantedBuild);
        BuiltScreen screen(plantedBuild, m_onScene);
        Step(*screen.root, SettleSeconds, SmallFrame);
        if (!options.shots.empty()) {
            PaintScene(m_engine, *screen.scene, m_frame, {0, 0, DrawnFrame::Width, DrawnFrame::Height});
            WriteShot(m_report, m_frame, options.shots, m_screen);
        }
        CheckLabels(*screen.root);
        CheckEmblems(*screen.scene);
        m_plantOnLook = options.plantOnLook;
        for (Core::UI::CButton* button : Buttons(*screen.root)) CheckLooks(*button, *screen.root);
    }

private:
    void Fail(const std::string& what) { m_report.Fail(ScreenFile(m_screen), what); }

    // Every button's region painted after one long first frame against the
    // same time in small frames.
    void CheckFirstLongFrames(const std::function<THolder<CComponent>()>& build) {
        for (float longFrame : LongFrames) {
            BuiltScreen reference(build, m_onScene), slow(build, m_onScene);
            Step(*reference.root, longFrame, SmallFrame);
            Core::UpdatePlayingAnimations(longFrame, slow.root.Get());
            const std::vector<Core::UI::CButton*> expected = Buttons(*reference.root), seen = Buttons(*slow.root);
            for (std::size_t i = 0; i < expected.size() && i < seen.size(); ++i) {
                const PixelBox box = PixelBox::Of(DrawnBounds(*expected[i]));
                PaintNode(m_engine, *expected[i], m_frame, box);
                PaintNode(m_engine, *seen[i], m_other, box);
                if (ShareDiffering(m_frame, box, m_other, box) > OtherLookShare)
                    Fail(NodeName(*seen[i]) + " shows another look after a first frame of " + Seconds(longFrame) +
                         " than small frames give it");
            }
        }
    }

    static std::string Seconds(float s) {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f s", s);
        return text;
    }

    void CheckLooks(Core::UI::CButton& button, CComponent& root) {
        const std::string name = NodeName(button);
        // Its captions are the texts its normal look shows; a text that
        // fades in only on hover is a tip, not a caption.
        StartLook(button, Look::Normal);
        Step(button, SettleSeconds, SmallFrame);
        std::vector<Core::CLabel*> captions;
        for (Core::CLabel* label : Captions(button))
            if (label->GetWorldAlpha() >= 0.5f) captions.push_back(label);
        // A label of the button with a caption's words is that caption in
        // another colour (a disabled caption drawn grey): it shows the caption.
        std::vector<Core::CLabel*> captionsInEveryColour = captions;
        for (Core::CLabel* label : Captions(button))
            if (std::find(captions.begin(), captions.end(), label) == captions.end() &&
                std::any_of(captions.begin(), captions.end(),
                            [&](Core::CLabel* caption) { return caption->GetText() == label->GetText(); }))
                captionsInEveryColour.push_back(label);
        bool drawsSomething = false;
        std::vector<std::string> blank;
        for (Look look : LooksOf(button)) {
            StartLook(button, look);
            Step(button, SettleSeconds, SmallFrame);
            if (m_plantOnLook) m_plantOnLook(button, LookName(look));
            Core::Rect bounds = DrawnBounds(button);
            const PixelBox box = PixelBox::Of(bounds);
            PaintNode(m_engine, button, m_frame, box);
            const PixelBox settled = box;
            if (m_frame.CoveredPixels(box) > 0) drawsSomething = true;
            if (!captions.empty()) {
                // A look that draws nothing is the control gone (a quest's
                // Complete button vanishes while it is disabled): no caption
                // is missing from it. A look that shows the button without
                // its caption is the fault.
                const bool gone = m_frame.CoveredPixels(box) == 0;
                if (!gone && !KeepsItsCaptionOut(name, look) && !CaptionShown(button, captionsInEveryColour, box))
                    Fail(name + "'s " + LookName(look) + " look does not show its caption \"" +
                         Narrow(captions.front()->GetText()) + "\"");
            } else if (m_frame.CoveredPixels(box) == 0) {
                blank.push_back(LookName(look));
            } else if (!m_frame.ShowsMoreThanOneColour(box) && !CaptionedBeside(button, bounds, root)) {
                Fail(name + "'s " + LookName(look) + " look is one flat colour: it shows no symbol");
            }
            CheckLookAfterLongFrame(button, look, settled);
        }
        if (drawsSomething)
            for (const std::string& look : blank) Fail(name + "'s " + look + " look shows nothing");
        StartLook(button, Look::Normal);
    }

    // Looks that their scenes draw without the caption, on purpose: a
    // puzzle level tile's number fades out as its lock fades in, while the
    // level is locked; the first level's tile is never locked.
    static bool KeepsItsCaptionOut(const std::string& name, Look look) {
        return look == Look::Disabled && name.rfind("CMinigameWinLevel", 0) == 0 && name != "CMinigameWinLevel1Btn";
    }

    // A text of no control drawn beside the button (the telegraph's captions
    // along its rays) is its caption: the button itself may be a plain disc.
    static bool CaptionedBeside(Core::UI::CButton& button, const Core::Rect& bounds, CComponent& root) {
        const float reach = std::max(bounds.GetWidth(), bounds.GetHeight());
        const Core::Rect near(bounds.minX - reach, bounds.minY - reach, bounds.maxX + reach, bounds.maxY + reach);
        std::vector<Core::CLabel*> labels;
        Collect(root, labels);
        for (Core::CLabel* label : labels) {
            if (label->GetText().empty() || label->GetWorldAlpha() < 0.5f || IsUnder(*label, button)) continue;
            bool ofControl = false;
            for (THolder<Core::CContainer> parent = label->GetParent(); parent && !ofControl; parent = parent->GetParent())
                ofControl = dynamic_cast<Core::UI::CButton*>(parent.Get()) != nullptr;
            const Core::Rect text = DrawnBounds(*label);
            if (!ofControl && !text.IsEmpty() && Core::Rect::Intersects(text, near)) return true;
        }
        return false;
    }

    // Each look's play, given one long frame, ends in that look.
    void CheckLookAfterLongFrame(Core::UI::CButton& button, Look look, const PixelBox& box) {
        for (float longFrame : LongFrames) {
            StartLook(button, look);
            Step(button, longFrame, SmallFrame);
            PaintNode(m_engine, button, m_frame, box);
            StartLook(button, look);
            Core::UpdatePlayingAnimations(longFrame, &button);
            PaintNode(m_engine, button, m_other, box);
            if (ShareDiffering(m_frame, box, m_other, box) > OtherLookShare)
                Fail(NodeName(button) + " is not in its " + LookName(look) + " look after one frame of " +
                     Seconds(longFrame) + ": its play ran into another look");
        }
    }

    bool CaptionShown(Core::UI::CButton& button, const std::vector<Core::CLabel*>& captions, const PixelBox& box) {
        m_engine.ClearCalls();
        PaintScene(m_engine, *button.GetScene(), m_other, box, [&](Core::CDrawableBase& drawable) {
            if (!IsUnder(drawable, button)) return false;
            return std::none_of(captions.begin(), captions.end(), [&](Core::CLabel* l) { return IsUnder(drawable, *l); });
        });
        for (Core::CLabel* caption : captions) {
            const PixelBox ink = PixelBox::Of(DrawnBounds(*caption));
            if (ink.Empty()) continue;
            const int area = ink.Width() * ink.Height();
            const float share = ShareDiffering(m_frame, ink, m_other, ink);
            if (share * static_cast<float>(area) >= CaptionInkPixels && share >= CaptionInkShare) return true;
        }
        return false;
    }

    // ---- Labels -------------------------------------------------------------

    void CheckLabels(CComponent& root) {
        std::vector<Core::CLabel*> labels;
        Collect(root, labels);
        const Core::Rect window(0, 0, Platform::ScreenWidth, Platform::ScreenHeight);
        for (Core::CLabel* label : labels) {
            if (label->GetText().empty() || !ShownInTree(*label) || label->GetWorldAlpha() < 0.5f) continue;
            const Core::Rect text = DrawnBounds(*label);
            if (text.IsEmpty() || InScrollingLayer(*label)) continue;
            const std::string name = "the label \"" + Narrow(label->GetText()) + "\"";
            constexpr float Slack = 3;
            if (!m_scrolls && (text.minX < -Slack || text.minY < -Slack || text.maxX > window.maxX + Slack ||
                               text.maxY > window.maxY + Slack))
                Fail(name + " runs off the window");
            if (SmallByItsScene(*label)) continue;
            std::vector<Core::CSprite*> glyphs;
            Collect(*label, glyphs);
            const int height = TallStrokeHeight(*label, glyphs, m_other, [&](Core::CSprite& glyph, DrawnFrame& frame) {
                const PixelBox box = PixelBox::Of(glyph.GetBounds());
                PaintNode(m_engine, glyph, frame, box);
                return box;
            });
            if (height >= 0 && height < ReadableCapHeight)
                Fail(name + " is drawn " + std::to_string(height) + " px high, below the readable " +
                     std::to_string(ReadableCapHeight) + " px");
        }
    }

    static bool InScrollingLayer(CComponent& node) {
        for (THolder<Core::CContainer> parent = node.GetParent(); parent; parent = parent->GetParent())
            if (dynamic_cast<CScrollableMapParent*>(parent.Get())) return true;
        return false;
    }

    // ---- Pictures that stand for something ------------------------------------

    void CheckEmblems(Core::CScene& scene) {
        const auto paths = CataloguePaths();
        struct Emblem {
            std::string picture;
            Core::CSprite* sprite;
            PixelBox box;
        };
        std::vector<Emblem> emblems;
        for (const auto& drawable : scene.GetDrawables()) {
            auto* sprite = dynamic_cast<Core::CSprite*>(drawable.Get());
            if (!sprite || !ShownInTree(*sprite) || sprite->GetWorldAlpha() < 0.5f || InScrollingLayer(*sprite)) continue;
            const auto found = paths.find(sprite->GetTexture().Get());
            if (found == paths.end() || !StandsForSomething(found->second)) continue;
            const PixelBox box = PixelBox::Of(sprite->GetBounds());
            if (box.Empty()) continue;
            PaintNode(m_engine, *sprite, m_frame, box);
            if (m_frame.CoveredPixels(box) == 0 || !m_frame.ShowsMoreThanOneColour(Inside(box)))
                Fail(found->second + " is drawn as one flat colour");
            emblems.push_back({found->second, sprite, box});
        }
        // Neighbours: different pictures drawn the same size must look different.
        for (std::size_t i = 0; i < emblems.size(); ++i)
            for (std::size_t j = i + 1; j < emblems.size(); ++j) {
                const Emblem& a = emblems[i];
                const Emblem& b = emblems[j];
                if (a.picture == b.picture || a.box.Width() != b.box.Width() || a.box.Height() != b.box.Height()) continue;
                PaintNode(m_engine, *a.sprite, m_frame, a.box);
                PaintNode(m_engine, *b.sprite, m_other, b.box);
                if (ShareDiffering(m_frame, a.box, m_other, b.box) <= OtherLookShare)
                    Fail(a.picture + " and " + b.picture + " are drawn alike");
            }
    }

    CheckReport& m_report;
    Platform::HeadlessEngine& m_engine;
    std::string m_screen;
    std::function<void(CComponent&)> m_onScene;
    bool m_scrolls = false;
    std::function<void(CComponent&, const std::string&)> m_plantOnLook;
    DrawnFrame m_frame, m_other;

public:
    void SetScrolls(bool scrolls) { m_scrolls = scrolls; }
};

// ---- Extra screens: pictures only the drawn survey looks at ----------------------

THolder<CComponent> BuildTipWith(THolder<CComponent> icon) {
    THolder<Anims::CtutorialScrollAnim> tip = Anims::CtutorialScrollAnim::Create();
    tip->GetTextLabel()->SetWrapWidth(300);
    tip->GetTextLabel()->SetText(L"A tip's text beside its picture");
    tip->GetIconPlace()->AddChild(icon);
    return tip;
}

// The reward window showing one of its lines, as the reward screen shows it.
THolder<CComponent> BuildRewardWindow(int line) {
    THolder<Anims::CRewardWindow> window = Anims::CRewardWindow::Create();
    window->GetCaptionLabel()->SetText(L"Reward");
    const std::vector<THolder<CComponent>> shown =
        line == 0 ? std::vector<THolder<CComponent>>{window->GetItemIcon(), window->GetItemRewardLabel(),
                                                      window->GetItemNameLabel()}
        : line == 1 ? std::vector<THolder<CComponent>>{window->GetMoneyIcon(), window->GetMoneyLabel()}
                    : std::vector<THolder<CComponent>>{window->GetGemsPicture(), window->GetGemsLabel()};
    for (const THolder<CComponent>& part : shown) part->SetAlpha(1);
    return window;
}

// A rising pop-up held at its fullest pose, carrying the text the game writes into it.
template <class PopUp>
THolder<CComponent> BuildPopUp(const std::wstring& text, float fullest) {
    THolder<PopUp> popup = PopUp::Create();
    popup->SetPlaying(false);
    popup->GetLabel()->SetText(text);
    popup->SetProgress(fullest);
    return popup;
}

std::vector<SurveyScreenRecipe> DrawnOnlyScreens() {
    return {
        {"skill bonus pop-up",
         [] { return BuildPopUp<Anims::CbonusAnim>(Core::Format(Core::GetText(L"SkillBonus", L"UI"), 40), 0.4f); }},
        {"chain bonus pop-up",
         [] { return BuildPopUp<Anims::CbonusAnim>(Core::Format(Core::GetText(L"ChainBonus", L"UI"), 120), 0.4f); }},
        {"quest complete pop-up",
         [] {
             return BuildPopUp<Anims::CEndLevelBonusAnim>(Core::Format(Core::GetText(L"QuestCompetePopUp", L"UI"), 1000),
                                                          0.5f);
         }},
        {"new room pop-up",
         [] { return BuildPopUp<Anims::CNewRoomUnlockedAnim>(Core::GetText(L"NewRoomUnlocked", L"UI"), 0.5f); }},
        {"tip with the gems", [] { return BuildTipWith(THolder<CComponent>(Anims::CGemIcon::Create())); }},
        {"tip with the rainbow fish", [] { return BuildTipWith(THolder<CComponent>(Anims::CRainbowFishIcon::Create())); }},
        {"tip with the clock", [] { return BuildTipWith(THolder<CComponent>(Anims::CTimerIcon::Create())); }},
        {"reward window, an item", [] { return BuildRewardWindow(0); }},
        {"reward window, money", [] { return BuildRewardWindow(1); }},
        {"reward window, gems", [] { return BuildRewardWindow(2); }},
    };
}

bool Wanted(const std::vector<std::string>& only, const std::string& name) {
    return only.empty() || std::find(only.begin(), only.end(), name) != only.end();
}

// ---- Upgrade stages -----------------------------------------------------------------

// The stage pictures of each upgrade item by stage: "BuildingDoor" -> {1: factory, ...}.
std::map<std::string, std::map<int, THolder<Core::IContainerR>>> StagesByItem() {
    std::map<std::string, std::map<int, THolder<Core::IContainerR>>> items;
    Anims::UpdateAnims::EnsureFilled();
    for (const auto& [name, factory] : Anims::UpdateAnims::s_containerMap) {
        if (!factory || name.empty() || !std::isdigit(static_cast<unsigned char>(name.back()))) continue;
        std::size_t digits = name.size();
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
        items[name.substr(0, digits)][std::atoi(name.c_str() + digits)] = factory;
    }
    return items;
}

// The bounds of the item's pictures, each on its own.
std::vector<Core::Rect> PartsOf(CComponent& item) {
    std::vector<Core::Rect> parts;
    const Core::THolder<Core::CScene> scene = item.GetScene();
    if (!scene) return parts;
    for (const auto& drawable : scene->GetDrawables()) {
        if (dynamic_cast<Core::CClipRect*>(drawable.Get()) || !IsUnder(*drawable, item)) continue;
        const Core::Rect b = drawable->GetBounds();
        if (!b.IsEmpty()) parts.push_back(b);
    }
    return parts;
}

// What of the item's pictures lies in the window.
Core::Rect ShownBounds(CComponent& item) {
    Core::Rect shown = Core::Rect::EmptyBounds();
    const Core::Rect window(0, 0, Platform::ScreenWidth, Platform::ScreenHeight);
    for (const Core::Rect& b : PartsOf(item)) {
        if (!Core::Rect::Intersects(b, window)) continue;
        shown.Extend(b.minX, b.minY);
        shown.Extend(b.maxX, b.maxY);
    }
    return shown;
}

// The mansion with one stage of one item on its map, the map scrolled
// (within its limits) to bring the stage, or one of its pictures, to the
// window's middle; `stage` is what of the item the window then shows.
struct MansionAtStage {
    BuiltScreen screen;
    Core::Rect stage;
    Core::Vector2 mapAt;
    std::size_t parts = 0;

    // `at`: where the map stands instead (another stage's place); `part`:
    // the picture of the item to look at, all of them when empty.
    MansionAtStage(const THolder<Core::IContainerR>& factory, std::optional<Core::Vector2> at,
                   std::optional<std::size_t> part = std::nullopt)
        : screen([] {
              THolder<Anims::CMainScreen> mansion = Anims::CMainScreen::Create();
              mansion->AddChild(THolder<CComponent>(Anims::CMainScreenUILayer::Create()));
              return mansion;
          }) {
        auto mansion = Core::HolderDynamicCast<Anims::CMainScreen>(screen.root);
        THolder<Anims::CMainScreenMapLayer> map = mansion->GetMapLayer();
        THolder<CComponent> item(factory->Create());
        map->AddChild(item);
        const std::vector<Core::Rect> pictures = PartsOf(*item);
        parts = pictures.size();
        mapAt = map->GetPosition();
        if (at) {
            map->SetPosition(at->x, at->y);
            mapAt = *at;
            stage = ShownBounds(*item);
            return;
        }
        Core::Rect target = part && *part < pictures.size() ? pictures[*part] : DrawnBounds(*item);
        stage = target;
        if (target.IsEmpty()) return;
        auto* layer = dynamic_cast<CScrollableMapParent*>(map.Get());
        if (!layer) return;
        const Core::Vector2 origin = map->GetPosition();
        const float lx = std::fabs(layer->GetLimitX()), ly = std::fabs(layer->GetLimitY());
        const float dx = std::clamp(Platform::ScreenCentreX - (target.minX + target.maxX) / 2 + origin.x, -lx, lx);
        const float dy = std::clamp(Platform::ScreenCentreY - (target.minY + target.maxY) / 2 + origin.y, -ly, ly);
        map->SetPosition(dx, dy);
        mapAt = {dx, dy};
        stage = ShownBounds(*item);
    }
};

// Whether the two stages differ on the mansion framed on the first one
// (on one of its pictures when `part` is given).
bool StagesDiffer(Platform::HeadlessEngine& engine, const THolder<Core::IContainerR>& first,
                  const THolder<Core::IContainerR>& second, std::optional<std::size_t> part, const std::string& screen,
                  const DrawnSurveyOptions& options, std::size_t* parts) {
    MansionAtStage a(first, std::nullopt, part);
    if (options.plantOnScreen) options.plantOnScreen(screen, *a.screen.root);
    if (parts) *parts = a.parts;
    std::optional<MansionAtStage> b;
    b.emplace(second, a.mapAt);
    if (options.plantOnScreen) options.plantOnScreen(screen, *b->screen.root);
    Core::Rect both = a.stage;
    if (!b->stage.IsEmpty()) both.Extend(b->stage.minX, b->stage.minY), both.Extend(b->stage.maxX, b->stage.maxY);
    const PixelBox box = PixelBox::Of(both);
    if (box.Empty()) return false;
    DrawnFrame before, after;
    PaintScene(engine, *a.screen.scene, before, box);
    PaintScene(engine, *b->screen.scene, after, box);
    return ShareDiffering(before, box, after, box) > 0.01f;
}

// Two stages are told apart when the window shows them different framed on
// the whole item, or, for an item drawn in pictures far apart over the map
// (the benches, the fences), on one of its pictures.
void CheckUpgradeStages(CheckReport& report, Platform::HeadlessEngine& engine, const DrawnSurveyOptions& options) {
    for (const auto& [item, stages] : StagesByItem()) {
        const std::string screen = "mansion, " + item;
        if (!Wanted(options.screens, screen)) continue;
        for (auto it = stages.begin(); std::next(it) != stages.end(); ++it) {
            const auto next = std::next(it);
            std::size_t parts = 0;
            bool differ = StagesDiffer(engine, it->second, next->second, std::nullopt, screen, options, &parts);
            for (std::size_t part = 0; !differ && parts > 1 && part < parts; ++part)
                differ = StagesDiffer(engine, it->second, next->second, part, screen, options, nullptr);
            if (!differ)
                report.Fail(ScreenFile("mansion"), "the stages " + std::to_string(it->first) + " and " +
                                                        std::to_string(next->first) + " of " + item +
                                                        " are drawn alike where shown");
        }
    }
}

}  // namespace

void SurveyDrawnScreens(CheckReport& report, const std::filesystem::path& root, const DrawnSurveyOptions& options) {
    SurveyDevice device(root);
    ScreenSurveyor surveyor(report, device.Engine());
    std::vector<SurveyScreenRecipe> recipes = SurveyScreenRecipes();
    for (SurveyScreenRecipe& extra : DrawnOnlyScreens()) recipes.push_back(std::move(extra));
    for (const SurveyScreenRecipe& recipe : recipes) {
        if (!Wanted(options.screens, recipe.name)) continue;
        try {
            surveyor.SetScrolls(recipe.scrolls);
            surveyor.Survey(recipe.name, recipe.build, recipe.onScene, options);
        } catch (const std::exception& error) {
            report.Fail(ScreenFile(recipe.name), std::string("cannot be built: ") + error.what());
        }
    }
    try {
        CheckUpgradeStages(report, device.Engine(), options);
    } catch (const std::exception& error) {
        report.Fail(ScreenFile("mansion"), std::string("cannot be built with its upgrade stages: ") + error.what());
    }
}

void SurveyDrawnPicture(CheckReport& report, const std::filesystem::path& root, const DrawnSurveyOptions& options) {
    if (options.surveyScreens) SurveyDrawnScreens(report, root, options);
    if (options.surveyGames) SurveyDrawnMiniGames(report, root, options);
}

}  // namespace ContentMaker
