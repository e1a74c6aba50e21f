/*
 * Turns board clicks into find events and plays what follows each find. OnClick hit-tests the
 * scene for the top clickable object and, by its kind, sends a wrong-click, item, hint, fairy,
 * diamond or catalog event to the board. BE_ItemClicked comes back through OnEvent, and
 * OnItemFound answers it with a sound, bubbles, a fade and the removal of the item's shadow. A
 * found hint swells and flies away in the same manner. Both sequences end by calling back into
 * this rule, which sends the collected event and detaches the object. Bubble emitters live in
 * m_bubbles, are advanced by Update and are released by OnDetach.
 */
#include "ispy/strategies/CollectItemStrategy.h"

#include <algorithm>

#include "core/actions/ExecuteAction.h"
#include "core/particles/PlayParticle2Action.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/DoNothingStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/paths/PathConstants.h"
#include "core/render/Sprite.h"
#include "core/sound/GameSound.h"
#include "core/sound/SoundActions.h"
#include "core/tree/Delegate.h"
#include "game/profile/ProfileManager.h"
#include "game/trophies/Trophies.h"
#include "ispy/BoardEvent.h"
#include "ispy/ISpyBoard.h"
#include "ispy/ObjectKinds.h"
#include "ispy/RemoveGameObjectAction.h"
#include "ispy/SpriteShapedParticles.h"
#include "core/render/FirstChildSprite.h"

namespace ISpy {

namespace {

// Decoded with the level, not at the first find.
constexpr const char* FindSounds[] = {"Item_found", "Fairy_found", "Diamond_found", "Wand_found"};

}  // namespace

std::vector<int> CCollectItemStrategy::GetEvents() { return {BE_BoardClicked, BE_ItemClicked, BE_FindRandomItem}; }

bool CCollectItemStrategy::Init() {
    // From level start, clickable objects are hit only where their picture is opaque, not across
    // their whole bounds.
    SetPixelHitTest(Kinds::Clickable);
    for (const char* sound : FindSounds) Core::CGameSound::Instance().Preload(sound);
    return true;
}

void CCollectItemStrategy::OnEvent(int code, const CBoardValueData& value) {
    switch (code) {
    case BE_BoardClicked:
        OnClick(value.point);
        break;
    case BE_ItemClicked:
        // An item event without an object is ignored; each one with an object counts toward the
        // collection trophy.
        if (!value.object) break;
        OnItemFound(value.object);
        CTrophies::Instance().Increment(Trophy::ObjectCollected);
        break;
    case BE_FindRandomItem:
        OnRandomFind();
        break;
    default:
        break;
    }
}

void CCollectItemStrategy::Update(float dt) {
    // The emitters are advanced here, not by the board, and stay in the list until OnDetach.
    for (const auto& bubbles : m_bubbles) bubbles->Update(dt);
}

void CCollectItemStrategy::OnDetach() { m_bubbles.clear(); }

void CCollectItemStrategy::Send(int code, const ObjectHolder& object) {
    GetBoard()->SendEvent(code, CBoardValueData(object));
}

void CCollectItemStrategy::OnClick(const Core::Vector2& point) {
    CISpyBoard* board = GetBoard();
    const auto& scene = board->GetScene();
    // Without a scene every click becomes a wrong click with a null object.
    ObjectHolder clicked = scene ? scene->FindTopObjectAt(point, Kinds::Clickable) : ObjectHolder();
    if (!clicked) {
        Send(BE_WrongClick, clicked);
    } else if (clicked->HasAttribute(Kinds::Item)) {
        // The found flag: set while no shown card wants the item, or once it is found.
        Send(clicked->IsFound() ? BE_FoundItemClicked : BE_ItemClicked, clicked);
    } else if (clicked->HasAttribute(Kinds::Hint)) {
        OnHintFound(clicked);
    } else if (clicked->HasAttribute(Kinds::FairyHint)) {
        Core::PlaySoundOnce("Fairy_found");
        Send(BE_FairyFound, clicked);
        // The fairy hint is only removed, with no fade or DetachObject, unlike items and hints.
        scene->RemoveObject(clicked);
    } else if (clicked->HasAttribute(Kinds::Diamond)) {
        // The tutorial compares the player's progress with the last diamond's.
        CPlayerProfile& player = CProfileManager::Instance().GetCurrentPlayer();
        // The stamp is the count of regular levels completed, taken at the moment of the click.
        player.LastDiamondLevel = player.RegularLevelsCompleted;
        Core::PlaySoundOnce("Diamond_found");
        Send(BE_DiamondFound, clicked);
        board->RunAction(Core::CPlayParticle2Action::Create(clicked, "diamondsFound", Core::Vector2(0, 0), 0, 2.5f));
        scene->RemoveObject(clicked);
    } else if (clicked->HasAttribute(Kinds::Effect)) {
        // A decoration: neither a find nor a wrong click.
    } else if (clicked->HasAttribute(Kinds::Catalog)) {
        // The found flag makes a repeated click on the same page do nothing, so BE_CatalogFound
        // goes out at most once per page.
        if (!clicked->IsFound()) {
            clicked->SetFound(true);
            Send(BE_CatalogFound, clicked);
        }
    } else {
        // Any other clickable kind is a wrong click that carries its object, so the penalty rule
        // counts it.
        Send(BE_WrongClick, clicked);
    }
}

void CCollectItemStrategy::OnItemFound(const ObjectHolder& item) {
    Core::PlaySoundOnce("Item_found");
    // Marked found before any action runs, so OnClick reports a further hit on it as
    // BE_FoundItemClicked.
    item->SetFound(true);
    item->SetLayer(FoundLayer);
    SpawnBubbles(item);

    // Out of the clickable list in this frame, then faded, then gone.
    auto remove = MakeRemoveGameObjectAction(GetBoard(), item);
    auto fade = Core::CreateFadeAction(item, ItemFadeSeconds, Core::MakeLineStrategy(1.0f, 0.0f), true);
    // The fade starts only after the removal step. BE_ItemCollected goes out when the fade ends,
    // ItemFadeSeconds later.
    remove->AddNext(fade);
    fade->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CCollectItemStrategy::OnItemFlownAway), item));
    GetBoard()->RunAction(remove);

    RemoveShadow(item);
}

void CCollectItemStrategy::OnItemFlownAway(ObjectHolder item) {
    Send(BE_ItemCollected, item);
    // The event is sent before the detach, so listeners still see the item in the scene.
    if (const auto& scene = GetBoard()->GetScene()) scene->DetachObject(item);
}

void CCollectItemStrategy::SpawnBubbles(const ObjectHolder& item) {
    Core::THolder<Core::CContainer> view = item->GetView();
    if (!view) return;
    // One emitter is made per child of the view. Children for which none is made, such as
    // non-sprites cast to null, are skipped.
    for (const auto& child : view->GetChildren()) {
        // 20 a second per 64 × 64 pixels of picture.
        auto bubbles = MakeSpriteShapedParticles("bubblesUp", -1, Core::HolderDynamicCast<Core::CSprite>(child), 20.0f);
        if (!bubbles) continue;
        bubbles->SetFollowEmitter(false);
        item->AddChild(bubbles);
        m_bubbles.push_back(bubbles);
    }
}

void CCollectItemStrategy::RemoveShadow(const ObjectHolder& item) {
    const auto& scene = GetBoard()->GetScene();
    if (!scene) return;
    // The shadow is matched by the name ShadowNameOf derives from the object's name. Only the
    // first match is removed, and having no shadow is fine.
    const std::string name = ShadowNameOf(item->GetObjectName());
    const auto shadows = scene->CollectObjectsWith(Kinds::Shadow);
    const auto shadow = std::find_if(shadows.begin(), shadows.end(),
                                     [&](const ObjectHolder& s) { return s->GetObjectName() == name; });
    if (shadow == shadows.end()) return;
    const ObjectHolder& s = *shadow;

    auto remove = MakeRemoveGameObjectAction(GetBoard(), s);
    // Shrinks to zero scale and fades from the item's current world alpha to 0, keeping position
    // and angle.
    remove->AddNext(Core::CFlyAction::Create(s, ShadowShrinkSeconds,
                                             Core::MakeLineStrategy(s->GetPosition(), s->GetPosition()),
                                             Core::MakeLineStrategy(s->GetScale(), Core::Vector2(0, 0)),
                                             Core::MakeLineStrategy(s->GetAngle(), s->GetAngle()),
                                             Core::MakeLineStrategy(item->GetWorldAlpha(), 0.0f), false));
    GetBoard()->RunAction(remove);
}

void CCollectItemStrategy::OnHintFound(const ObjectHolder& hint) {
    Core::PlaySoundOnce("Wand_found");
    Send(BE_HintFound, hint);
    hint->SetLayer(FoundLayer);
    CISpyBoard* board = GetBoard();
    // Both effects play on the scene at the hint's position, one layer below it.
    for (const char* effect : {"hintFound1", "hintFound"})
        board->RunAction(Core::CPlayParticle2Action::Create(board->GetScene(), effect, hint->GetPosition(),
                                                            hint->GetLayer() - 1, 0.5f));

    // Not clickable at once; swells for half a second, then spins once while
    // it shrinks and flies to its target point.
    auto remove = MakeRemoveGameObjectAction(board, hint);
    // Scale goes from the current value to 1.5 over HintSwellSeconds. The flight then goes from
    // 1.5 to 0.5 while turning once from 0 to 2π toward GetTargetPoint, with alpha untouched.
    auto swell = Core::CreateScaleAction(hint, HintSwellSeconds,
                                         Core::MakeLineStrategy(hint->GetScale(), Core::Vector2(1.5f, 1.5f)), true);
    auto flight = Core::CFlyAction::Create(hint, HintFlightSeconds,
                                           Core::MakeLineStrategy(hint->GetPosition(), hint->GetTargetPoint()),
                                           Core::MakeLineStrategy(Core::Vector2(1.5f, 1.5f), Core::Vector2(0.5f, 0.5f)),
                                           Core::MakeLineStrategy(0.0f, Core::kTwoPi),
                                           Core::MakeDoNothingStrategy<float>(), false);
    remove->AddNext(swell);
    swell->AddNext(flight);
    flight->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CCollectItemStrategy::OnHintFlownAway), hint));
    board->RunAction(remove);

    RemoveShadow(hint);
}

void CCollectItemStrategy::OnHintFlownAway(ObjectHolder hint) {
    // Detached before BE_HintCollected is sent, the reverse of the item order.
    if (const auto& scene = GetBoard()->GetScene()) scene->DetachObject(hint);
    Send(BE_HintCollected, hint);
}

void CCollectItemStrategy::OnRandomFind() {
    ObjectHolder item = GetBoard()->PickObject(false, true);
    // A missing or invisible pick sends nothing. A visible one is sent as BE_ItemClicked, the same
    // event a real click on an item sends.
    if (item && item->IsVisible()) Send(BE_ItemClicked, item);
}

void CCollectItemStrategy::SetPixelHitTest(const std::string& kind) {
    const auto& scene = GetBoard()->GetScene();
    if (!scene) return;
    for (const ObjectHolder& object : scene->CollectObjectsWith(kind)) {
        Core::THolder<Core::CContainer> view = object->GetView();
        auto sprite = Core::FirstChildSprite(view);  // null for an anchor, which has no picture
        // Objects whose sprite has no texture keep their default hit mode.
        if (sprite && sprite->GetTexture()) sprite->GetTexture()->SetHitMode(Core::CTextureResource::HitAlpha);
    }
}

}  // namespace ISpy
