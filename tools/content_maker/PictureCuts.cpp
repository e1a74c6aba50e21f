#include "PictureCuts.h"

#include <algorithm>
#include <cmath>

namespace ContentMaker {

namespace {

// Looks whose alpha the game reads for its own ends are left as they are.
bool MayBeCut(const std::string& picture) {
    const PictureRule* rule = FindPictureRule(picture);
    if (!rule) return true;
    return rule->look == PictureLook::Frame || rule->look == PictureLook::FrameWithBottomBand;
}

// The part of `area` (screen pixels) that lies on the drawable, in its
// picture's pixels, grown by a pixel for the filtering at the edge.
bool ToPicturePixels(const SurveyedDrawable& drawable, const Core::Rect& area, PixelBox& box) {
    const Core::Rect& b = drawable.bounds;
    if (!Core::Rect::Intersects(b, area) || b.GetWidth() <= 0 || b.GetHeight() <= 0) return false;
    const float sx = drawable.pictureWidth / b.GetWidth(), sy = drawable.pictureHeight / b.GetHeight();
    box.left = std::max(0, static_cast<int>(std::floor((std::max(area.minX, b.minX) - b.minX) * sx)) - 1);
    box.top = std::max(0, static_cast<int>(std::floor((std::max(area.minY, b.minY) - b.minY) * sy)) - 1);
    box.right = std::min(drawable.pictureWidth, static_cast<int>(std::ceil((std::min(area.maxX, b.maxX) - b.minX) * sx)) + 1);
    box.bottom = std::min(drawable.pictureHeight, static_cast<int>(std::ceil((std::min(area.maxY, b.maxY) - b.minY) * sy)) + 1);
    return box.left < box.right && box.top < box.bottom;
}

}  // namespace

std::map<std::string, PictureCut> PictureCuts(const std::vector<ScreenLayout>& layouts) {
    std::map<std::string, PictureCut> cuts;
    for (const ScreenLayout& layout : layouts) {
        for (std::size_t index = 0; index < layout.drawables.size(); ++index) {
            const SurveyedDrawable& drawable = layout.drawables[index];
            if (drawable.picture.empty() || !MayBeCut(drawable.picture)) continue;
            for (const SurveyedTarget& target : layout.targets) {
                const auto& own = target.drawables;
                if (std::find(own.begin(), own.end(), index) != own.end()) continue;
                // Beneath: something of the target is drawn before the
                // picture (items are beneath the whole screen).
                const bool beneath = target.kind == SurveyedTarget::Kind::Item ||
                                     (!own.empty() && *std::min_element(own.begin(), own.end()) < index);
                PixelBox box;
                if (!ToPicturePixels(drawable, target.bounds, box)) continue;
                if (beneath) cuts[drawable.picture].clear.push_back(box);
                else if (target.kind == SurveyedTarget::Kind::Label) cuts[drawable.picture].captions.push_back(box);
            }
        }
    }
    return cuts;
}

}  // namespace ContentMaker
