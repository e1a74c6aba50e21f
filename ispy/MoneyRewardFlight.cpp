/*
 * Plays a money reward's flight from a board point to the HUD's money counter. Both sparkle trails
 * and the coin run on the board's worker for MoneyRewardSeconds. The coin's flight heads a chain:
 * once the coin lands, the chain takes it off the overlay, hangs the stopped pop-up under the
 * money counter and then starts it.
 */
#include "ispy/MoneyRewardFlight.h"

#include <utility>

#include "anims/hud/BonusPopups.h"
#include "core/actions/ExecuteAction.h"
#include "core/actions/TreeActions.h"
#include "core/particles/FlyParticle2Action.h"
#include "core/paths/DoNothingStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/render/Sprite.h"
#include "core/tree/Delegate.h"
#include "ispy/ISpyBoard.h"
#include "ispy/NamedFlyPath.h"
#include "registry/TextureCatalogue.h"

namespace ISpy {

void FlyMoneyReward(CISpyBoard& board, const Core::Vector2& from, const Core::THolder<Anims::CMoneyAnim>& money,
                    const std::wstring& text) {
    Core::THolder<Core::CContainer> overlay = board.GetOverlay();
    // The target is copied once here, so the flights end where the counter stood when this was
    // called.
    const Core::Vector2 to = money->GetPosition();

    const std::pair<const char*, const char*> flights[] = {{"MoneyReward", "MoneyRewardClock"},
                                                           {"MoneyReward2", "MoneyRewardClock2"}};
    for (const auto& [effect, path] : flights)
        board.RunAction(Core::CFlyParticle2Action::Create(overlay, effect, MakeNamedFlyPath(path, from, to),
                                                          MoneyRewardLayer, MoneyRewardSeconds));

    auto coin = Core::CSprite::Create(Textures::TrophyScreen_Coin, 2, 0xFFFFFFFF);
    coin->SetTransform(33, 34, 20, 24, 0, 1);
    coin->SetLayer(MoneyRewardLayer);
    coin->SetPosition(from);
    overlay->AddChild(coin);

    auto popup = Anims::CEndLevelBonusAnim::Create();
    popup->SetPosition(0, -20);
    popup->SetLayer(MoneyRewardLayer);
    // The pop-up is built stopped so that it only plays once the coin arrives; destroy-on-stop
    // removes it after that one play.
    popup->SetPlaying(false);
    popup->SetDestroyOnStop(true);
    popup->GetLabel()->SetText(text);

    auto fly = Core::CFlyAction::Create(coin, MoneyRewardSeconds, MakeNamedFlyPath("MoneyRewardClock", from, to),
                                        Core::MakeDoNothingStrategy<Core::Vector2>(),
                                        Core::MakeDoNothingStrategy<float>(), Core::MakeDoNothingStrategy<float>(),
                                        false);
    // Held as a CAnimation so that the delegate binds CAnimation::Play on the pop-up.
    Core::THolder<Core::CAnimation> shown = popup;
    // The pop-up becomes a child of the money counter, so its (0, -20) position is taken from the
    // counter.
    fly->AddNext(Core::CRemoveComponentAction::Create(coin, overlay, true))
        ->AddNext(Core::CAddComponentAction::Create(popup, money))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(shown.Get(), &Core::CAnimation::Play)));
    board.RunAction(fly);
}

}  // namespace ISpy
