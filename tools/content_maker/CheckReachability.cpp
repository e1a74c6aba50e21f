// The reachability check: every screen of the player's road, built on the
// tree, shows each enabled control and each hidden item of the levels on
// top at its centre, and writes every label inside its place without
// running into another, and inside the window. Each offence names the screen, what covers and
// what is covered.
#include <algorithm>

#include "Levels.h"
#include "ScreenSurvey.h"
#include "SelfCheck.h"
#include "ispy/LevelScene.h"
#include "platform/PathResolver.h"
#include "platform/ScreenSize.h"

namespace ContentMaker {

namespace {

// Labels are measured by their glyphs' quads, which reach past the ink by a
// pixel or two.
constexpr float LabelSlack = 3;

std::string ScreenFile(const ScreenLayout& layout) { return "the " + layout.screen + " screen"; }

std::string DrawableName(const ScreenLayout& layout, std::size_t index) {
    const SurveyedDrawable& drawable = layout.drawables[index];
    if (!drawable.picture.empty()) return drawable.picture;
    for (const SurveyedTarget& target : layout.targets)
        if (target.kind == SurveyedTarget::Kind::Label &&
            std::find(target.drawables.begin(), target.drawables.end(), index) != target.drawables.end())
            return "the label " + target.name;
    return "a drawing";
}

bool Holds(const SurveyedTarget& target, std::size_t drawable) {
    return std::find(target.drawables.begin(), target.drawables.end(), drawable) != target.drawables.end();
}

// Text that belongs to no control takes no click and reads over what lies
// beneath it (the telegraph's captions on its dial): it hides nothing.
bool IsFreeText(const ScreenLayout& layout, std::size_t drawable) {
    if (!layout.drawables[drawable].picture.empty()) return false;
    return std::none_of(layout.targets.begin(), layout.targets.end(), [&](const SurveyedTarget& target) {
        return target.kind == SurveyedTarget::Kind::Control && Holds(target, drawable);
    });
}

void CheckCentre(CheckReport& report, const ScreenLayout& layout, const SurveyedTarget& target) {
    std::vector<std::size_t> shown;
    for (std::size_t i : target.atCentre)
        if (Holds(target, i) || !IsFreeText(layout, i)) shown.push_back(i);
    if (shown.empty() || Holds(target, shown.back())) return;
    // Items lie beneath the whole screen; a control is covered where one of
    // its own drawings spans its centre beneath what shows there (its own
    // picture may be clear at the centre, over its caption).
    const float cx = (target.bounds.minX + target.bounds.maxX) / 2, cy = (target.bounds.minY + target.bounds.maxY) / 2;
    const bool covered = target.kind == SurveyedTarget::Kind::Item ||
                         std::any_of(target.drawables.begin(), target.drawables.end(), [&](std::size_t i) {
                             const Core::Rect& b = layout.drawables[i].bounds;
                             return i < shown.back() && b.minX <= cx && cx <= b.maxX && b.minY <= cy && cy <= b.maxY;
                         });
    if (covered) report.Fail(ScreenFile(layout), DrawableName(layout, shown.back()) + " covers " + target.name);
}

bool Inside(const Core::Rect& inner, const Core::Rect& outer) {
    return inner.minX >= outer.minX - LabelSlack && inner.maxX <= outer.maxX + LabelSlack &&
           inner.minY >= outer.minY - LabelSlack && inner.maxY <= outer.maxY + LabelSlack;
}

Core::Rect Shrunk(Core::Rect r) {
    r.minX += LabelSlack, r.maxX -= LabelSlack, r.minY += LabelSlack, r.maxY -= LabelSlack;
    return r;
}

// Whether a picture drawn later, still before `before`, lies over the
// whole of the picture (a tool tip's back over its button's mark).
bool HiddenBefore(const ScreenLayout& layout, std::size_t index, std::size_t before) {
    const Core::Rect& b = layout.drawables[index].bounds;
    for (std::size_t j = index + 1; j < before; ++j) {
        const SurveyedDrawable& over = layout.drawables[j];
        const Core::Rect& o = over.bounds;
        if (!over.picture.empty() && over.alpha >= 0.9f && o.minX <= b.minX && o.minY <= b.minY && o.maxX >= b.maxX &&
            o.maxY >= b.maxY)
            return true;
    }
    return false;
}

// A label's place: the smallest picture drawn before it under its centre
// that is the screen's own or its control's (not another control's) and
// not hidden by a later one, else the screen.
Core::Rect PlaceOf(const ScreenLayout& layout, const SurveyedTarget& label, std::string& name) {
    Core::Rect place(0, 0, Platform::ScreenWidth, Platform::ScreenHeight);
    name = "the screen";
    const std::size_t first = *std::min_element(label.drawables.begin(), label.drawables.end());
    const float cx = (label.bounds.minX + label.bounds.maxX) / 2, cy = (label.bounds.minY + label.bounds.maxY) / 2;
    for (std::size_t i = 0; i < first; ++i) {
        const SurveyedDrawable& drawable = layout.drawables[i];
        const Core::Rect& b = drawable.bounds;
        if (drawable.picture.empty() || cx < b.minX || cx > b.maxX || cy < b.minY || cy > b.maxY) continue;
        if (HiddenBefore(layout, i, first)) continue;
        const bool another = std::any_of(layout.targets.begin(), layout.targets.end(), [&](const SurveyedTarget& t) {
            return t.kind != SurveyedTarget::Kind::Label && Holds(t, i) && !Holds(t, first);
        });
        if (another) continue;
        if (b.GetWidth() * b.GetHeight() < place.GetWidth() * place.GetHeight()) place = b, name = drawable.picture;
    }
    return place;
}

// Whether some glyph of one label runs into a glyph of the other.
bool RunInto(const ScreenLayout& layout, const SurveyedTarget& a, const SurveyedTarget& b) {
    if (!Core::Rect::Intersects(Shrunk(a.bounds), Shrunk(b.bounds))) return false;
    for (std::size_t i : a.drawables)
        for (std::size_t j : b.drawables)
            if (Core::Rect::Intersects(Shrunk(layout.drawables[i].bounds), Shrunk(layout.drawables[j].bounds))) return true;
    return false;
}

void CheckLabels(CheckReport& report, const ScreenLayout& layout) {
    std::vector<const SurveyedTarget*> labels;
    for (const SurveyedTarget& target : layout.targets)
        if (target.kind == SurveyedTarget::Kind::Label) labels.push_back(&target);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const SurveyedTarget& label = *labels[i];
        std::string placeName;
        Core::Rect place = PlaceOf(layout, label, placeName);
        if (layout.scrolls) place.minY = label.bounds.minY, place.maxY = label.bounds.maxY;
        if (!Inside(label.bounds, place))
            report.Fail(ScreenFile(layout), "the label " + label.name + " runs out of its place, " + placeName);
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (RunInto(layout, label, *labels[j]))
                report.Fail(ScreenFile(layout), "the label " + label.name + " runs into the label " + labels[j]->name);
    }
}

}  // namespace

void CheckLabelsInWindow(CheckReport& report, const ScreenLayout& layout) {
    const Core::Rect window(0, 0, Platform::ScreenWidth, Platform::ScreenHeight);
    for (const SurveyedTarget& label : layout.targets) {
        if (label.kind != SurveyedTarget::Kind::Label) continue;
        // Each glyph whole, the part beyond the window's edge included.
        Core::Rect text = Core::Rect::EmptyBounds();
        bool moves = false;
        for (std::size_t i : label.drawables) {
            const SurveyedDrawable& glyph = layout.drawables[i];
            if (!(glyph.scrollMin == Core::Vector2{}) || !(glyph.scrollMax == Core::Vector2{})) moves = true;
            const Core::Rect& r = glyph.whole.IsEmpty() ? glyph.bounds : glyph.whole;
            if (r.IsEmpty()) continue;
            text.Extend(r.minX, r.minY);
            text.Extend(r.maxX, r.maxY);
        }
        // A label on the mansion's map comes into view as the map scrolls.
        if (moves || text.IsEmpty()) continue;
        // The credits roll up through the window: only their sides count.
        if (layout.scrolls) text.minY = window.minY, text.maxY = window.maxY;
        if (!Inside(text, window)) report.Fail(ScreenFile(layout), "the label " + label.name + " runs off the window");
    }
}

namespace {

// The hidden objects of every level picture where its scene puts them.
std::vector<SurveyItem> LevelObjects(CheckReport& report) {
    std::vector<SurveyItem> items;
    for (const LevelPicture& picture : LevelPictures()) {
        try {
            auto scene = ISpy::CLevelScene::Load(picture.SceneFile(), picture.DataFile(), false, 1);
            for (const Core::Xml::CSceneLayer& layer : scene->GetDescription().layers) {
                if (layer.name == "background") continue;
                items.push_back({picture.SceneName() + " " + layer.name,
                                 Core::Rect(layer.posX, layer.posY, layer.posX + layer.layerWidth,
                                            layer.posY + layer.layerHeight)});
            }
            scene->Destroy();
        } catch (const std::exception& error) {
            report.Fail(picture.SceneFile(), std::string("cannot be read for the reachability check: ") + error.what());
        }
    }
    return items;
}

}  // namespace

void CheckReachability(CheckReport& report) {
    std::vector<std::string> errors;
    const auto layouts = SurveyScreens(Platform::GetContentRoot(), LevelObjects(report), errors);
    for (std::string& error : errors) report.Add(std::move(error));
    for (const ScreenLayout& layout : layouts) {
        for (const SurveyedTarget& target : layout.targets)
            if ((target.kind == SurveyedTarget::Kind::Control || target.kind == SurveyedTarget::Kind::Item) && target.enabled)
                CheckCentre(report, layout, target);
        CheckLabels(report, layout);
        CheckLabelsInWindow(report, layout);
    }
}

}  // namespace ContentMaker
