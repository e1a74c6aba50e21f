/*
 * Shows the level buttons of one mini-game, flying out from the control's origin to fixed places
 * on an arc and fading in. The button of each level is chosen from the player's stored results: a
 * level lost or skipped gets its skip button, a level won or never played gets its win button, and
 * a level never played is disabled. A click stores the level's Tag as the chosen level and closes
 * the control. A click outside clears the choice and closes it unless it lands on the game button.
 * Closing restores the held game button and fires the closed event, once per game button.
 */
#include "minigames/MinigamesNumbersControl.h"

#include "core/paths/DoLineStrategy.h"
#include "core/paths/DoNothingStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "game/profile/ProfileManager.h"
#include "registry/ResourceFolders.h"

namespace {

using Core::THolder;
using Core::Vector2;

}  // namespace

// Level i flies to entry i: eight points about 90 units from the origin, from (-90, 0) through
// negative y to (90, 0).
const std::array<Vector2, CMinigamesNumbersControl::LevelCount> CMinigamesNumbersControl::LevelPositions = {
    Vector2(-90, 0), Vector2(-82, -40), Vector2(-57, -71), Vector2(-21, -88),
    Vector2(20, -88), Vector2(56, -71),  Vector2(81, -40),  Vector2(90, 0),
};

THolder<CMinigamesNumbersControl> CMinigamesNumbersControl::Create() {
    return THolder<CMinigamesNumbersControl>(new CMinigamesNumbersControl());
}

void CMinigamesNumbersControl::Init() { Core::UI::CControlBase::Init(); }

void CMinigamesNumbersControl::Update(const float& dt) {
    Core::UI::CControlBase::Update(dt);
    // The action worker is updated alongside the control so that the fly-in actions run.
    Core::CActionWorker::Update(dt);
}

THolder<CMinigamesNumbersControl::LevelButton> CMinigamesNumbersControl::CreateLevelButton(const std::string& name) {
    // The registry is filled before the lookup; a name it lacks gives no factory and so no button.
    Anims::PuzzlesScreenVec::EnsureFilled();
    const THolder<Core::IContainerR> factory = Anims::PuzzlesScreenVec::Get(name);
    if (!factory) return nullptr;
    // A factory whose product is not a LevelButton gives null here as well.
    return Core::HolderDynamicCast<LevelButton>(factory->Create());
}

void CMinigamesNumbersControl::ShowLevels(int32_t gameIndex) {
    m_gameIndex = gameIndex;
    CProfileManager& store = CProfileManager::Instance();
    const auto& results = store.GetCurrentPlayer().LevelResults;
    const std::string game = store.FindMiniGameByIndex(gameIndex).Name;
    for (int level = 0; level < LevelCount; ++level) {
        const int number = level + 1;
        // For game "x" at level index 2 these are "x_3", "MinigameWinLevel3Btn" and
        // "MinigameSkipLevel3Btn".
        const std::string resultName = Core::Format(std::string("{0}_{1}"), game, number);
        const std::string winName = Core::Format(std::string("MinigameWinLevel{0}Btn"), number);
        const std::string skipName = Core::Format(std::string("MinigameSkipLevel{0}Btn"), number);
        const auto found = results.find(resultName);
        const THolder<LevelButton> button = CreateLevelButton(found != results.end() && !found->second.Won ? skipName : winName);
        // The folder registers all sixteen names; a missing one leaves its place empty.
        if (!button) continue;
        // A level with no stored result is still shown, but cannot be clicked.
        if (found == results.end()) button->SetEnabled(false);
        button->SetAlpha(0);
        // The 0-based level, read back as the chosen level on click.
        button->Tag = level;
        button->MuteSounds();
        // The flight starts at alpha 0 and goes from the origin to the level's place while alpha
        // rises from 0 to 1 over FlySeconds.
        RunAction(Core::CFlyAction::Create(button, FlySeconds,
                                           Core::MakeLineStrategy(Vector2(0, 0), LevelPositions[static_cast<size_t>(level)]),
                                           Core::MakeDoNothingStrategy<Vector2>(), Core::MakeDoNothingStrategy<float>(),
                                           Core::MakeLineStrategy(0.0f, 1.0f), true));
        button->GetClickEvent().Add(Core::MakeDelegate(this, &CMinigamesNumbersControl::OnLevelButtonClicked));
        AddControl(button);
        AddChild(button);
    }
    Core::PlaySound("Minilevels ", false, 0.0f);
    SetLayer(Layer);
}

void CMinigamesNumbersControl::OnLevelButtonClicked(Control sender, const Vector2&, Core::Input::Key) {
    OnLevelButtonClick(std::move(sender));
}

void CMinigamesNumbersControl::OnLevelButtonClick(Control button) {
    const THolder<LevelButton> level = Core::HolderDynamicCast<LevelButton>(button);
    if (!level) return;
    m_chosenLevel = level->Tag;
    // Disabled first, so no second click lands while the control closes.
    SetEnabled(false);
    Close();
}

void CMinigamesNumbersControl::Close() {
    // Without a held game button this does nothing, so a second Close fires no second closed
    // event.
    if (!m_gameButton) return;
    const Control button = m_gameButton;
    button->SetEnabled(true);
    button->Stop();
    button->SetProgress(0);
    m_gameButton = nullptr;
    FireClosed();
}

void CMinigamesNumbersControl::FireClosed() { m_closedEvent.Invoke(Control(this)); }

void CMinigamesNumbersControl::OnMouseDownOutside(const Vector2& mouse, Core::Input::Key key) {
    Core::UI::CControlBase::OnMouseDownOutside(mouse, key);
    // Every click outside clears the choice, so a close caused by it reports -1.
    m_chosenLevel = -1;
    if (m_gameButton && !m_gameButton->HitTest(mouse)) Close();
}

void CMinigamesNumbersControl::OnDestroy() {
    // The game button and the listeners are dropped, and the queued actions are cleared, before
    // the base control is destroyed.
    m_gameButton = nullptr;
    m_closedEvent.Clear();
    Core::CActionWorker::Clear();
    Core::UI::CControlBase::OnDestroy();
}
