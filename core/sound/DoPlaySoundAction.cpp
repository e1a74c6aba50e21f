/*
 * Starts a play action on the sound system. Without waiting it finishes at once; a waiting one
 * checks each update whether the name still has a recorded channel.
 */
#include "core/sound/DoPlaySoundAction.h"

#include "core/sound/GameSound.h"
#include "core/sound/SoundActions.h"

namespace Core {

THolder<CDoPlaySoundAction> CDoPlaySoundAction::Create(int group, const std::string& name, bool loop,
                                                       float fadeInSeconds, bool wait) {
    THolder<CDoPlaySoundAction> action(new CDoPlaySoundAction);
    action->m_group = group;
    action->m_name = name;
    action->m_loop = loop;
    action->m_fadeIn = fadeInSeconds;
    action->m_wait = wait;
    return action;
}

void CDoPlaySoundAction::Start() {
    CGameSound::Instance().RunAction(CActionsPlaySound::Create(m_group, m_name, m_loop, m_fadeIn));
    if (!m_wait) SetFinished();
}

void CDoPlaySoundAction::Update(const float&) {
    // Ends when the name's channels are stopped through StopChannel, not when the sound falls
    // silent.
    if (!CGameSound::Instance().IsPlaying(m_name)) SetFinished();
}

}  // namespace Core
