/*
 * Shows a text of the "Minigames" document in both labels of a level-won pop-up hung on the core's
 * root, and runs a delegate once a queued wait ends.
 */
#include "minigames/MiniGameMessage.h"

#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/text/TextStore.h"

Core::THolder<Anims::CIspyWinAnim> ShowMiniGameMessage(CMiniGameCoreBase& core, const std::wstring& textId,
                                                       float seconds, Core::THolder<Core::IDelegate0<void>> then) {
    Core::THolder<Anims::CIspyWinAnim> message = Anims::CIspyWinAnim::Create();
    const std::wstring text = Core::GetText(textId, L"Minigames");
    message->GetCaptionLabel()->SetText(text);
    message->GetMessageLabel()->SetText(text);
    core.GetRoot()->AddChild(message);
    // The pop-up is left in place and handed back; only the delegate follows the seconds of
    // waiting.
    core.QueueAction(Core::CWaitAction::Create(seconds))->AddNext(Core::CreateExecuteAction(then));
    return message;
}
