// Transition rules: the rule list as "gamedata.bin" stores it, then every
// rule applied and matched against its trigger for the current player.
#include "FuzzSupport.h"
#include "app/Application.h"
#include "core/io/DataInputStream.h"
#include "core/UI/Button.h"
#include "game/data/GameData.h"

VT_FUZZ_ENTRY {
    Fuzz::Prepare();
    CGameData::Instance() = CGameData();
    Fuzz::WriteContent("rules.bin", Fuzz::AsString(data, size));
    InStream in = Core::CDataInputStream::Create();
    if (!in->Open(L"rules.bin")) return 0;
    std::vector<CTransitionInfo>& rules = CGameData::Instance().Transitions;
    RecordIo::ReadList(in, rules);
    if (in->IsDamaged()) return 0;
    Application& application = Application::Instance();
    application.ResetForTests();
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const CTransitionInfo rule = rules[i];
        application.ApplyTransition(nullptr, rule);
        application.ProcessTransitions(nullptr, &rule.Trigger);
    }
    return 0;
}
