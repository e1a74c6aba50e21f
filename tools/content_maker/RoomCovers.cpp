/*
 * Finds, for each named room, the screen rectangles of the opaque pictures it draws at or above
 * the items' layer. Each room is built from its ImagesRooms factory into a scene of its own,
 * placed at the screen centre. The bounds of the sprites that qualify are widened by SwingReach
 * and kept under the room's name. A map from loaded textures to their catalogue paths lets
 * SeeThrough look up each sprite's picture rule.
 */
#include "RoomCovers.h"

#include <functional>

#include "PictureLooks.h"
#include "SurveyDevice.h"
#include "core/anim/PlayingAnimations.h"
#include "core/render/Sprite.h"
#include "core/tree/Container.h"
#include "core/tree/Scene.h"
#include "game/rooms/ImagesRooms.h"
#include "platform/ScreenSize.h"
#include "registry/TextureCatalogue.h"

namespace ContentMaker {

namespace {

// The hook swings 0.015 radians each way about its top, 382 pixels above
// its lowest point: some 6 pixels; a little more keeps the items' edges clear.
constexpr float SwingReach = 10;

// Pictures that light what lies beneath them rather than hide it.
bool SeeThrough(Core::CSprite& sprite, const std::map<const Core::CTextureResource*, std::string>& paths) {
    // A sprite below half of its world alpha counts as see-through, with no texture lookup.
    if (sprite.GetWorldAlpha() < 0.5f) return true;
    const auto found = paths.find(sprite.GetTexture().Get());
    if (found == paths.end()) return false;
    std::string path = found->second;
    for (char& c : path)
        if (c == '\\') c = '/';
    // ".\Images\x.png" becomes "Images/x.png", the form the rule lookup is given.
    if (path.rfind("./", 0) == 0) path.erase(0, 2);
    const PictureRule* rule = FindPictureRule(path);
    return rule && (rule->look == PictureLook::RoomLight || rule->look == PictureLook::SoftLight);
}

}  // namespace

std::map<std::string, std::vector<Core::Rect>> RoomCovers(const std::filesystem::path& root,
                                                          const std::vector<std::string>& rooms, int itemLayer) {
    SurveyDevice device(root);
    std::map<const Core::CTextureResource*, std::string> paths;
    for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries())
        if (*entry.holder) paths[entry.holder->Get()] = entry.path;
    std::map<std::string, std::vector<Core::Rect>> covers;
    for (const std::string& name : rooms) {
        const Core::THolder<Core::IContainerR> factory = ImagesRooms::Get(name);
        if (!factory) continue;
        auto scene = Core::CScene::Create();
        auto holder = Core::CContainer::Create();
        holder->SetScene(scene);
        Core::THolder<Core::CComponent> room = factory->Create();
        holder->AddChild(room);
        // Placed at the screen centre before bounds are read, so the rectangles are in screen
        // pixels.
        room->SetPosition(Platform::ScreenCentreX, Platform::ScreenCentreY);  // as on the level's screen
        for (const auto& drawable : scene->GetDrawables()) {
            auto* sprite = dynamic_cast<Core::CSprite*>(drawable.Get());
            if (!sprite || sprite->GetLayer() < itemLayer || SeeThrough(*sprite, paths)) continue;
            const Core::Rect b = sprite->GetBounds();
            // Grown by SwingReach to the sides and downward but not upward: x bounds 100..200
            // become 90..210.
            covers[name].push_back(Core::Rect(b.minX - SwingReach, b.minY, b.maxX + SwingReach, b.maxY + SwingReach));
        }
        holder->Destroy();
        // The room's tree is destroyed and the playing animations are cleared before the next room
        // is built.
        Core::PlayingAnimations::Clear();
    }
    return covers;
}

}  // namespace ContentMaker
