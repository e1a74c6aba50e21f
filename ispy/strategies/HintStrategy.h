#pragma once
// CHintStrategy: the rule behind the hint button. The hint has a charge
// from 0 to 100, and only a full charge can be spent. The button (through
// BE_HintRequested) starts a choice: the hint cursor for a player who uses
// the game's own cursor, a light pulsing over the cards, BE_Code31 to the
// cards. The item chosen on a card (BE_Code15) is then shown by a ring of
// stars closing in on it while its picture glows; the charge drops to 0 and
// refills over a time that grows by 50 s with every hint of the level. Any
// other click during the choice ends it and keeps the charge. A level won
// without a hint pays the no-hints bonus with a coin flying from the button
// to the money counter, and feeds trophy 11.

#include <string>
#include <vector>

#include "anims/gamehud/CommandButtons.h"
#include "anims/gamehud/Gauges.h"
#include "anims/panels/MainScreenButtons.h"
#include "core/actions/ActionBase.h"
#include "core/tree/Component.h"
#include "core/tree/Holder.h"
#include "game/objects/ISpyGameObject.h"
#include "ispy/BoardStrategyBase.h"

namespace ISpy {

class CHintStrategy : public CBoardStrategyBase {
public:
    using ObjectHolder = Core::THolder<CISpyGameObject>;

    enum HintState : int { Idle = 0, Choosing = 2 };

    static constexpr float FullCharge = 100.0f;
    static constexpr float RechargeStepSeconds = 50.0f;  // added to the refill time by every hint
    static constexpr int NoHintsLevelsForTrophy = 3;
    static constexpr float LevelsSinceHintForTrophy = 3.0f;
    static constexpr const char* LastLevelHintUsed = "LastLevelHintUsed";
    static constexpr int StarsLayer = 500;
    static constexpr int BonusLayer = 2600;
    static constexpr float StarsSeconds = 1.5f;
    static constexpr float StarsDoneSeconds = 1.6f;  // until BE_Code24
    static constexpr float GlowSeconds = 1.0f;       // each way
    static constexpr float LightFadeSeconds = 0.5f;
    static constexpr float CoinSeconds = 1.5f;
    static constexpr float BonusWaitSeconds = 1.0f;

    CHintStrategy(Core::THolder<Anims::CHintButtonClass> button, Core::THolder<Anims::CChooseItemLightAnim> light,
                  Core::THolder<Anims::CMoneyAnim> money);

    std::vector<int> GetEvents() override;
    void OnEvent(int code, const CBoardValueData& value) override;
    // Ends a choice still running.
    void OnDetach() override;
    // Refills the charge while idle.
    void Update(float dt) override;
    bool Init() override;

    void SetState(int state);
    // The gauge shows the missing charge; the caption is dimmed until full.
    void UpdateButtonLook();
    void StartChoice();
    void EndChoice();
    void ShowHintStars(const ObjectHolder& object);
    void ShowNoHintsBonus(int bonus);

    int GetState() const { return m_state; }
    float GetCharge() const { return m_charge; }
    float GetRechargeTime() const { return m_rechargeTime; }
    bool IsHintUsed() const { return m_hintUsed; }
    bool IsTestMode() const { return m_testMode; }

private:
    void OnHintRequested();
    void OnItemChosen(const ObjectHolder& object);
    void EndChoiceWithoutHint();
    void OnLevelWon();
    void Glow(const ObjectHolder& object);

    int m_state = Idle;
    Core::THolder<Anims::CHintButtonClass> m_button;
    bool m_testMode = false;
    float m_charge = FullCharge;
    Core::THolder<Anims::CChooseItemLightAnim> m_light;
    bool m_hintCursorSet = false;
    bool m_hintUsed = false;
    Core::THolder<Anims::CMoneyAnim> m_money;
    Core::THolder<Core::CActionBase> m_lightFade;
    float m_rechargeTime = 0;
    // The cursor shown for the running choice, put away only while still shown.
    Core::THolder<Core::CComponent> m_hintCursor;
};

}  // namespace ISpy
