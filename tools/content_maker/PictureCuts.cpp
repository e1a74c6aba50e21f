#include "PictureCuts.h"

#include <algorithm>
#include <cmath>

namespace ContentMaker {

namespace {

bool Scrolls(const SurveyedDrawable& drawable) {
    return !(drawable.scrollMin == Core::Vector2{}) || !(drawable.scrollMax == Core::Vector2{});
}

// Looks whose alpha the game reads for its own ends are left as they are.
bool MayBeCut(const std::string& picture) {
    const PictureRule* rule = FindPictureRule(picture);
    if (!rule) return true;
    return rule->look == PictureLook::CornerPanel || rule->look == PictureLook::Frame || rule->look == PictureLook::Outline || rule->look == PictureLook::FrameWithBottomBand ||
           rule->look == PictureLook::MiniGameFrame || rule->look == PictureLook::HungPanel || rule->look == PictureLook::ClockTop ||
           rule->look == PictureLook::CutTextBack || rule->look == PictureLook::GaugePanel;
}

bool IsHungPanel(const std::string& picture) {
    const PictureRule* rule = FindPictureRule(picture);
    return rule && rule->look == PictureLook::HungPanel;
}

bool IsKnob(const std::string& picture) {
    const PictureRule* rule = FindPictureRule(picture);
    return rule && rule->look == PictureLook::Knob;
}

Core::Vector2 Middle(const Core::Rect& r) { return {(r.minX + r.maxX) / 2, (r.minY + r.maxY) / 2}; }

// The knob of the screen whose middle lies nearest the label's: the one the
// label names (the telegraph's captions lie beside their knobs).
std::size_t NearestKnob(const ScreenLayout& layout, const SurveyedTarget& label) {
    const Core::Vector2 m = Middle(label.bounds);
    std::size_t nearest = layout.drawables.size();
    float best = 0;
    for (std::size_t i = 0; i < layout.drawables.size(); ++i) {
        if (!IsKnob(layout.drawables[i].picture)) continue;
        const Core::Vector2 k = Middle(layout.drawables[i].bounds);
        const float d = (k.x - m.x) * (k.x - m.x) + (k.y - m.y) * (k.y - m.y);
        if (nearest == layout.drawables.size() || d < best) nearest = i, best = d;
    }
    return nearest;
}

// The part of `area` (screen pixels) that lies on the drawable, in its
// picture's pixels, grown by a pixel for the filtering at the edge.
bool ToPicturePixels(const SurveyedDrawable& drawable, const Core::Rect& area, PixelBox& box) {
    const Core::Rect& b = drawable.whole.IsEmpty() ? drawable.bounds : drawable.whole;
    if (!Core::Rect::Intersects(b, area) || b.GetWidth() <= 0 || b.GetHeight() <= 0) return false;
    const float sx = drawable.pictureWidth / b.GetWidth(), sy = drawable.pictureHeight / b.GetHeight();
    box.left = std::max(0, static_cast<int>(std::floor((std::max(area.minX, b.minX) - b.minX) * sx)) - 1);
    box.top = std::max(0, static_cast<int>(std::floor((std::max(area.minY, b.minY) - b.minY) * sy)) - 1);
    box.right = std::min(drawable.pictureWidth, static_cast<int>(std::ceil((std::min(area.maxX, b.maxX) - b.minX) * sx)) + 1);
    box.bottom = std::min(drawable.pictureHeight, static_cast<int>(std::ceil((std::min(area.maxY, b.maxY) - b.minY) * sy)) + 1);
    if (drawable.flipX) box = {drawable.pictureWidth - box.right, box.top, drawable.pictureWidth - box.left, box.bottom};
    if (drawable.flipY) box = {box.left, drawable.pictureHeight - box.bottom, box.right, drawable.pictureHeight - box.top};
    return box.left < box.right && box.top < box.bottom;
}

// Where `area`, which moves with `mover`, may lie over `drawable` as the
// player scrolls: the area stretched by every offset of the one against the
// other. Two that scroll alike move together (one layer scrolls a screen).
Core::Rect Swept(const Core::Rect& area, const SurveyedDrawable& mover, const SurveyedDrawable& drawable) {
    if (mover.scrollMin == drawable.scrollMin && mover.scrollMax == drawable.scrollMax) return area;
    return Core::Rect(area.minX + mover.scrollMin.x - drawable.scrollMax.x, area.minY + mover.scrollMin.y - drawable.scrollMax.y,
                      area.maxX + mover.scrollMax.x - drawable.scrollMin.x, area.maxY + mover.scrollMax.y - drawable.scrollMin.y);
}

// Where the picture hides what lies beneath it, on the screen: the whole
// rectangle of an opaque look drawn all but opaque, the bands of a frame;
// vignettes and water hide nothing.
std::vector<Core::Rect> HiddenAreas(const SurveyedDrawable& drawable) {
    if (drawable.picture.empty() || drawable.alpha < 0.9f) return {};
    const PictureRule* rule = FindPictureRule(drawable.picture);
    const PictureLook look = LookAfterSurvey(rule ? rule->look : PictureLook::Panel);
    const Core::Rect& b = drawable.whole.IsEmpty() ? drawable.bounds : drawable.whole;
    std::vector<Core::Rect> areas;
    switch (look) {
        case PictureLook::Frame:
        case PictureLook::Outline:
        case PictureLook::FrameWithBottomBand:
        case PictureLook::MiniGameFrame: {
            if (drawable.pictureWidth <= 0 || drawable.pictureHeight <= 0) return {};
            const PixelBox o = FrameOpening(look, drawable.pictureWidth, drawable.pictureHeight);
            const float sx = b.GetWidth() / drawable.pictureWidth, sy = b.GetHeight() / drawable.pictureHeight;
            const float left = b.minX + o.left * sx, right = b.minX + o.right * sx;
            const float top = b.minY + o.top * sy, bottom = b.minY + o.bottom * sy;
            areas = {Core::Rect(b.minX, b.minY, b.maxX, top), Core::Rect(b.minX, bottom, b.maxX, b.maxY),
                     Core::Rect(b.minX, top, left, bottom), Core::Rect(right, top, b.maxX, bottom)};
            break;
        }
        case PictureLook::Vignette:
        case PictureLook::Water:
        case PictureLook::Caustic: return {};
        default: areas = {b};
    }
    // What stands still hides only where it is drawn (its clip, the
    // screen); a scrolling picture anywhere it may come.
    if (!Scrolls(drawable))
        for (Core::Rect& area : areas)
            area = Core::Rect(std::max(area.minX, drawable.bounds.minX), std::max(area.minY, drawable.bounds.minY),
                              std::min(area.maxX, drawable.bounds.maxX), std::min(area.maxY, drawable.bounds.maxY));
    areas.erase(std::remove_if(areas.begin(), areas.end(), [](const Core::Rect& r) { return r.IsEmpty(); }), areas.end());
    return areas;
}

// The rows of a hung panel that an opaque picture drawn before it takes,
// when that picture (the board) ends within the panel's upper half and
// spans its middle column; 0 otherwise.
int HungRows(const SurveyedDrawable& panel, const SurveyedDrawable& board) {
    const Core::Rect& p = panel.bounds;
    const Core::Rect& b = board.bounds;
    const float cx = (p.minX + p.maxX) / 2, cy = (p.minY + p.maxY) / 2;
    if (board.picture.empty() || board.alpha < 0.9f || p.GetHeight() <= 0) return 0;
    if (cx < b.minX || cx > b.maxX || b.minY > p.minY || b.maxY <= p.minY || b.maxY >= cy) return 0;
    return static_cast<int>(std::ceil((b.maxY - p.minY) * panel.pictureHeight / p.GetHeight()));
}

// A frame's band cut over what lies beneath it is cut through its whole
// depth: a sliver of band left above or below a cut reads as debris along
// the screen's edge, not as a frame.
void CutThroughBands(const std::string& picture, int width, int height, std::vector<PixelBox>& clear) {
    const PictureRule* rule = FindPictureRule(picture);
    const PictureLook look = rule ? LookAfterSurvey(rule->look) : PictureLook::Panel;
    if ((look != PictureLook::Frame && look != PictureLook::Outline && look != PictureLook::MiniGameFrame) || width <= 0 ||
        height <= 0)
        return;
    const PixelBox o = FrameOpening(look, width, height);
    const PixelBox bands[] = {{0, 0, width, o.top}, {0, o.bottom, width, height}, {0, 0, o.left, height}, {o.right, 0, width, height}};
    const std::size_t cutsBefore = clear.size();
    for (std::size_t i = 0; i < cutsBefore; ++i) {
        const PixelBox c = clear[i];
        for (int band = 0; band < 4; ++band) {
            const PixelBox& b = bands[band];
            if (!c.Overlaps(b)) continue;
            if (band < 2) clear.push_back({std::max(c.left, b.left), b.top, std::min(c.right, b.right), b.bottom});
            else clear.push_back({b.left, std::max(c.top, b.top), b.right, std::min(c.bottom, b.bottom)});
        }
    }
    // Two cuts of one band a sliver apart (a gem beside its count) become
    // one: a post of band between them reads as debris too.
    constexpr int Sliver = 12;
    const std::size_t through = clear.size();
    for (std::size_t i = cutsBefore; i < through; ++i) {
        for (std::size_t j = cutsBefore; j < through; ++j) {
            const PixelBox a = clear[i], b = clear[j];
            const bool acrossRows = a.top == b.top && a.bottom == b.bottom && b.left > a.right && b.left - a.right < Sliver;
            const bool acrossColumns = a.left == b.left && a.right == b.right && b.top > a.bottom && b.top - a.bottom < Sliver;
            if (acrossRows) clear.push_back({a.right, a.top, b.left, a.bottom});
            if (acrossColumns) clear.push_back({a.left, a.bottom, a.right, b.top});
        }
    }
}

bool IsOutline(const std::string& picture) {
    const PictureRule* rule = FindPictureRule(picture);
    return rule && rule->look == PictureLook::Outline;
}

// Where the target shows before the picture is drawn: the pictures of its
// own drawn earlier. What it draws later lies over the picture and needs no
// hole: a check mark wider than its box reaches over the next box down.
Core::Rect DrawnBefore(const ScreenLayout& layout, const SurveyedTarget& target, std::size_t index) {
    Core::Rect area = Core::Rect::EmptyBounds();
    for (std::size_t own : target.drawables) {
        const Core::Rect& b = layout.drawables[own].bounds;
        if (own >= index || b.IsEmpty()) continue;
        area.Extend(b.minX, b.minY);
        area.Extend(b.maxX, b.maxY);
    }
    return area;
}

// An outline laid over no more than the rim of a control beneath it, a
// few pixels deep, hides none of that control's face: it is whole over it.
// A notch cut there would show on every button drawn with that outline
// (the in-game menu's buttons stand a row apart by their outlines' height
// less a pixel; the inventory's Exit reaches two pixels over its page's
// arrows).
bool OverTheRimOnly(const SurveyedDrawable& drawable, const SurveyedTarget& target, const Core::Rect& area) {
    constexpr float Rim = 3;
    if (!IsOutline(drawable.picture) || target.kind != SurveyedTarget::Kind::Control) return false;
    const Core::Rect& b = drawable.bounds;
    const float w = std::min(area.maxX, b.maxX) - std::max(area.minX, b.minX);
    const float h = std::min(area.maxY, b.maxY) - std::max(area.minY, b.minY);
    return std::min(w, h) <= Rim;
}

float Area(const Core::Rect& r) { return r.GetWidth() * r.GetHeight(); }

// The control the drawable is drawn for, if any.
const SurveyedTarget* OwnControl(const ScreenLayout& layout, std::size_t index) {
    for (const SurveyedTarget& target : layout.targets)
        if (target.kind == SurveyedTarget::Kind::Control &&
            std::find(target.drawables.begin(), target.drawables.end(), index) != target.drawables.end())
            return &target;
    return nullptr;
}

// A label's glyphs stand in boxes wider and taller than their letters: a
// picture drawn over the label, opaque as surveyed, that covers none of its
// letters' ink (an outline's band over the top margin of a caption beneath
// it) needs no hole, and a frame's band cut through for it would leave the
// frame without that side.
bool SparesTheInk(const SurveyedTarget& target, const SurveyedDrawable& drawable, std::size_t index) {
    return target.kind == SurveyedTarget::Kind::Label && drawable.alpha >= 0.5f &&
           std::find(target.coveredBy.begin(), target.coveredBy.end(), index) == target.coveredBy.end();
}

// A button standing on a larger control that is none (a corner panel or
// a strip that the scene makes a control to catch clicks) is drawn whole
// over it: that control is its backdrop, not something it may hide.
bool IsBackdrop(const SurveyedTarget& under, const SurveyedTarget* control) {
    return control && control->button && under.kind == SurveyedTarget::Kind::Control && !under.button &&
           Area(under.bounds) > Area(control->bounds);
}

// Whether the target moves apart from the drawable as the player scrolls:
// the mansion's map passes beneath its controls, which stay whole over it.
bool PassesBeneath(const ScreenLayout& layout, const SurveyedTarget& target, const SurveyedDrawable& drawable) {
    if (target.drawables.empty()) return false;
    const SurveyedDrawable& first = layout.drawables[target.drawables.front()];
    return !(first.scrollMin == drawable.scrollMin) || !(first.scrollMax == drawable.scrollMax);
}

}  // namespace

std::map<std::string, PictureCut> PictureCuts(const std::vector<ScreenLayout>& layouts) {
    std::map<std::string, PictureCut> cuts;
    std::map<std::string, std::pair<int, int>> sizes;
    for (const ScreenLayout& layout : layouts) {
        for (std::size_t index = 0; index < layout.drawables.size(); ++index) {
            const SurveyedDrawable& drawable = layout.drawables[index];
            if (drawable.picture.empty()) continue;
            sizes[drawable.picture] = {drawable.pictureWidth, drawable.pictureHeight};
            const bool mayBeCut = MayBeCut(drawable.picture);
            if (drawable.flipX || drawable.flipY) cuts[drawable.picture].mirrored = true;
            const SurveyedTarget* control = OwnControl(layout, index);
            for (const SurveyedTarget& target : layout.targets) {
                const auto& own = target.drawables;
                if (std::find(own.begin(), own.end(), index) != own.end()) continue;
                // Beneath: something of the target is drawn before the
                // picture (items are beneath the whole screen).
                const bool beneath = target.kind == SurveyedTarget::Kind::Item ||
                                     (!own.empty() && *std::min_element(own.begin(), own.end()) < index);
                // A target moves with its first picture (items stand still).
                const Core::Rect area = own.empty() ? target.bounds
                                                    : Swept(beneath ? DrawnBefore(layout, target, index) : target.bounds,
                                                            layout.drawables[own.front()], drawable);
                PixelBox box;
                if (!ToPicturePixels(drawable, area, box)) continue;
                if (beneath && mayBeCut && !drawable.overlay && !IsBackdrop(target, control) &&
                    !(control && PassesBeneath(layout, target, drawable)) && !SparesTheInk(target, drawable, index) &&
                    !OverTheRimOnly(drawable, target, area))
                    cuts[drawable.picture].clear.push_back(box);
                else if (!beneath && target.kind == SurveyedTarget::Kind::Label)
                    cuts[drawable.picture].captions.push_back(box);
                if (!beneath && target.kind == SurveyedTarget::Kind::Label && IsKnob(drawable.picture) &&
                    NearestKnob(layout, target) == index)
                    for (const std::size_t glyph : own) {
                        PixelBox g;
                        if (ToPicturePixels(drawable, layout.drawables[glyph].bounds, g))
                            cuts[drawable.picture].ownCaption.push_back(g);
                    }
            }
            // The panel starts below the lowest picture of the board it
            // hangs from, the frame round the board included: it covers
            // none of the board.
            if (IsHungPanel(drawable.picture)) {
                int rows = 0;
                for (std::size_t below = 0; below < index; ++below) rows = std::max(rows, HungRows(drawable, layout.drawables[below]));
                int& hung = cuts[drawable.picture].hungRows;
                hung = std::max(hung, rows);
            }
            for (std::size_t above = index + 1; above < layout.drawables.size(); ++above) {
                for (const Core::Rect& area : HiddenAreas(layout.drawables[above])) {
                    PixelBox box;
                    if (ToPicturePixels(drawable, Swept(area, layout.drawables[above], drawable), box))
                        cuts[drawable.picture].covered.push_back(box);
                }
            }
        }
    }
    for (auto& [picture, cut] : cuts) {
        CutThroughBands(picture, sizes[picture].first, sizes[picture].second, cut.clear);
        cut.surveyed = true;
    }
    return cuts;
}

}  // namespace ContentMaker
