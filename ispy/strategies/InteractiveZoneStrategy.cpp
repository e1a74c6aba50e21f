/*
 * Keeps one of two sets of scene objects visible: those of the zone-on kind or those of the
 * zone-off kind. A click on the visible set or the board's on/off events swap them. Each swap runs
 * ShowZone for both kinds and then sends a mouse-move event, so OnMouseMove repeats its hover test
 * against the new visibility. OnMouseMove puts up a hand cursor while the pointer is over a zone
 * object the board accepts clicks on. RestoreCursor takes the hand down when the pointer leaves,
 * at level end or timeout, and on detach. m_handCursor is the state these share: ShowHandCursor
 * sets it and RestoreCursor empties it.
 */
#include "ispy/strategies/InteractiveZoneStrategy.h"

#include "anims/hud/Cursors.h"
#include "core/input/InputManager.h"
#include "core/render/Device.h"
#include "core/render/Sprite.h"
#include "game/profile/ProfileManager.h"
#include "ispy/BoardEvent.h"
#include "ispy/ISpyBoard.h"
#include "ispy/ObjectKinds.h"
#include "core/render/FirstChildSprite.h"

namespace ISpy {

namespace {

// Every cursor helper goes through this, and the result may be null, so each caller tests it
// first.
Platform::IEngine* Engine() { return Core::CDevice::CurrentEngine(); }

// A missing engine counts as not hidden, so OnMouseMove still shows the hand then.
bool SystemCursorHidden() {
    Platform::IEngine* engine = Engine();
    return engine && engine->GetState(Platform::BoolState::HideCursor);
}

// Without an engine the call does nothing.
void HideSystemCursor(bool hide) {
    if (Platform::IEngine* engine = Engine()) engine->SetState(Platform::BoolState::HideCursor, hide);
}

// Kinds that are never a switch of their own, even with a zone kind.
bool IsOtherKind(const CISpyGameObject& object) {
    // An object with any of these five kinds is excluded even when it also carries ZoneOn or
    // ZoneOff, so OnMouseMove shows no hand over it.
    for (const char* kind : {Kinds::Item, Kinds::Diamond, Kinds::Shadow, Kinds::Effect, Kinds::Catalog})
        if (object.HasAttribute(kind)) return true;
    return false;
}

}  // namespace

std::vector<int> CInteractiveZoneStrategy::GetEvents() {
    // BE_ItemClicked is subscribed, but OnEvent sends it to its default case, where it does
    // nothing.
    return {BE_MouseMove, BE_ItemClicked, BE_InteractiveOn, BE_InteractiveOff, BE_WrongClick, BE_LevelComplete, BE_TimeOut};
}

bool CInteractiveZoneStrategy::Init() {
    // SetInteractive also sends a mouse move, so the hover test runs once at start.
    SetInteractive(false);
    return true;
}

// Leaves no hand cursor behind once the rule is removed.
void CInteractiveZoneStrategy::OnDetach() { RestoreCursor(); }

void CInteractiveZoneStrategy::OnEvent(int code, const CBoardValueData& value) {
    switch (code) {
    case BE_LevelComplete:
    case BE_TimeOut:
        // Only the cursor changes at level end; the zone visibility stays as it is.
        RestoreCursor();
        break;
    case BE_WrongClick:
        OnWrongClick(value);
        break;
    case BE_InteractiveOff:
        SetInteractive(false);
        break;
    case BE_InteractiveOn:
        SetInteractive(true);
        break;
    case BE_MouseMove:
        OnMouseMove(value.point);
        break;
    default:
        break;
    }
}

// Shows or hides every scene object of the given kind; a board without a scene leaves it
// untouched.
void CInteractiveZoneStrategy::ShowZone(const char* kind, bool visible) {
    const auto& scene = GetBoard()->GetScene();
    if (!scene) return;
    for (const auto& object : scene->CollectObjectsWith(kind)) {
        const auto view = object->GetView();
        // A zone object without a picture has no hit mode to set.
        if (auto sprite = Core::FirstChildSprite(view))
            if (auto texture = sprite->GetTexture()) texture->SetHitMode(Core::CTextureResource::HitAlpha);
        // OnWrongClick tests this visibility for ZoneOff objects, so it decides whether a click on
        // the off set switches anything.
        object->SetVisible(visible);
    }
}

void CInteractiveZoneStrategy::SetInteractive(bool on) {
    // Both sets are updated before the hover test below runs.
    ShowZone(Kinds::ZoneOn, on);
    ShowZone(Kinds::ZoneOff, !on);
    // The hover test again at once, with the new visibility.
    GetBoard()->SendEvent(BE_MouseMove, CBoardValueData(Core::CInputManager::Instance().GetMousePos()));
}

void CInteractiveZoneStrategy::OnWrongClick(const CBoardValueData& value) {
    const auto object = value.object;  // held: the switch may drop the sender's last reference
    // A null object, an item or a shadow ends the handling without a switch.
    if (!object || object->HasAttribute(Kinds::Item) || object->HasAttribute(Kinds::Shadow)) return;
    // Only a visible off-zone switches on; an on-zone switches off whether or not it is visible.
    if (object->HasAttribute(Kinds::ZoneOff) && object->IsVisible()) {
        SetInteractive(true);
        // BE_Code37 carries no data, while BE_Code38 carries the clicked object.
        GetBoard()->SendEvent(BE_Code37, CBoardValueData());
    } else if (object->HasAttribute(Kinds::ZoneOn)) {
        SetInteractive(false);
        GetBoard()->SendEvent(BE_Code38, CBoardValueData(object));
    }
}

// Example: the pointer is over a visible ZoneOff object that the board's click filter accepts and
// that has none of the excluded kinds, so the hand shows; moving off it restores the cursor.
void CInteractiveZoneStrategy::OnMouseMove(const Core::Vector2& point) {
    CISpyBoard* board = GetBoard();
    const auto& scene = board->GetScene();
    // Only the topmost clickable object counts, so a zone covered by another clickable object
    // gives no hand.
    const auto hovered = scene ? scene->FindTopObjectAt(point, Kinds::Clickable) : Core::THolder<CISpyGameObject>();
    const bool overZone = hovered && (hovered->HasAttribute(Kinds::ZoneOff) || hovered->HasAttribute(Kinds::ZoneOn)) &&
                          board->FilterClick(point) && !IsOtherKind(*hovered);
    if (overZone) {
        // With a custom game cursor the hand shows; without one it shows only while the system
        // cursor is not already hidden.
        if (CProfileManager::Instance().GetCurrentPlayer().CustomCursor || !SystemCursorHidden()) ShowHandCursor();
    } else if (IsHandCursorShown()) {
        RestoreCursor();
    }
}

void CInteractiveZoneStrategy::ShowHandCursor() {
    // A second call while the hand is up does nothing, so at most one hand exists at a time.
    if (IsHandCursorShown()) return;
    m_handCursor = Anims::CHandCursor::Create();
    Core::CInputManager::Instance().SetCursor(m_handCursor);
    HideSystemCursor(true);
}

void CInteractiveZoneStrategy::RestoreCursor() {
    if (!IsHandCursorShown()) return;
    // The member is emptied first, so IsHandCursorShown is false for the rest of the call and for
    // any nested call.
    const auto hand = std::move(m_handCursor);
    m_handCursor = nullptr;
    Core::CInputManager& input = Core::CInputManager::Instance();
    // Another rule replaced the hand meanwhile: its cursor stays.
    if (input.GetCursor().Get() != hand.Get()) return;
    // The input manager lets go of the hand before it is destroyed.
    input.SetCursor(Core::THolder<Core::CComponent>());
    hand->Destroy();
    CProfileManager& profiles = CProfileManager::Instance();
    // With a custom cursor the profile installs it again; otherwise the system cursor that
    // ShowHandCursor hid is shown again.
    if (profiles.GetCurrentPlayer().CustomCursor)
        profiles.SetCustomCursor(true);
    else
        HideSystemCursor(false);
}

}  // namespace ISpy
