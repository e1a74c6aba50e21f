/*
 * The sound actions and the global functions that queue them on CGameSound. Each fade moves
 * linearly by remaining time through Progress. Trunc rounds toward zero, and a volume is sent only
 * when its truncated value changes, so a slow fade makes one call per whole step. Play actions
 * take their target from the group volume at construction. Stop actions snapshot the name's
 * channels at Start, and volume actions store through ApplyVolume.
 */
#include "core/sound/SoundActions.h"

#include "core/sound/GameSound.h"

namespace Core {
namespace {

// static_cast rounds toward zero: 37.9 gives 37.
int Trunc(float v) { return static_cast<int>(v); }

// Progress of a fade, 0 at its start and 1 at its end.
float Progress(float remaining, float fadeTime) { return 1.0f - remaining / fadeTime; }

}  // namespace

// Play actions

CActionsPlaySound::CActionsPlaySound(int group, const std::string& name, bool loop, float fadeInSeconds)
    : m_name(name), m_loop(loop), m_fadeTime(fadeInSeconds), m_fadeRemaining(fadeInSeconds) {
    // The target is the group volume when the action is made, not when it starts.
    m_targetVolume = m_currentVolume = static_cast<float>(CGameSound::Instance().GetGroupVolume(group));
    // A fade time of 0 means no fade, so the start is the target; otherwise the fade starts from
    // 0.
    m_startVolume = fadeInSeconds == 0.0f ? m_targetVolume : 0.0f;
}

THolder<CActionsPlaySound> CActionsPlaySound::Create(int group, const std::string& name, bool loop,
                                                     float fadeInSeconds) {
    return THolder<CActionsPlaySound>(new CActionsPlaySound(group, name, loop, fadeInSeconds));
}

THolder<CActionsPlayMusic> CActionsPlayMusic::Create(const std::string& name, bool loop, float fadeInSeconds) {
    // Music group here, so the target is the music volume; the Start override picks the channel
    // group.
    return THolder<CActionsPlayMusic>(new CActionsPlayMusic(CGameSound::MusicGroup, name, loop, fadeInSeconds));
}

THolder<CActionsPlayAmbient> CActionsPlayAmbient::Create(const std::string& name, bool loop, float fadeInSeconds) {
    return THolder<CActionsPlayAmbient>(
        new CActionsPlayAmbient(CGameSound::AmbientGroup, name, loop, fadeInSeconds));
}

void CActionsPlaySound::Begin(int channel) {
    m_channel = channel;
    // With a fade-in the channel stays at the sample's silent default until the first update.
    if (m_startVolume != 0.0f) CGameSound::Instance().SetChannelVolume(m_channel, Trunc(m_startVolume));
}

// Each Start calls its group's play function. A refused or failed start gives -1, which
// IsChannelStopped reports as stopped, so the action finishes on its first update.
void CActionsPlaySound::Start() { Begin(CGameSound::Instance().PlaySound(m_name, m_loop)); }
void CActionsPlayMusic::Start() { Begin(CGameSound::Instance().PlayMusic(m_name, m_loop)); }
void CActionsPlayAmbient::Start() { Begin(CGameSound::Instance().PlayAmbient(m_name, m_loop)); }

void CActionsPlaySound::Update(const float& dt) {
    CGameSound& sound = CGameSound::Instance();
    // While paused, neither the fade nor the end check moves on, so the fade time does not run
    // out.
    if (sound.IsPaused()) return;
    if (sound.IsChannelStopped(m_channel)) SetFinished();
    // 0 means no fade or a fade already finished.
    if (m_fadeRemaining == 0.0f) return;

    m_fadeRemaining -= dt;
    // The last step lands exactly on the target, whatever the truncation gave before.
    if (m_fadeRemaining <= 0.0f) {
        m_fadeRemaining = 0.0f;
        m_currentVolume = m_targetVolume;
        sound.SetChannelVolume(m_channel, Trunc(m_targetVolume));
        return;
    }
    // Start 0, target 80, fade 2 s, 1.5 s remaining: progress 0.25, v = 20.
    float v = m_startVolume + Progress(m_fadeRemaining, m_fadeTime) * (m_targetVolume - m_startVolume);
    if (Trunc(v) != Trunc(m_currentVolume)) sound.SetChannelVolume(m_channel, Trunc(v));
    m_currentVolume = v;
}

// Going through StopChannel also drops the channel from the name's record, so IsPlaying turns
// false.
void CActionsPlaySound::Stop() { CGameSound::Instance().StopChannel(m_name, m_channel); }

// Stop actions

CActionsStopSound::CActionsStopSound(const std::string& name, float fadeOutSeconds)
    : m_name(name), m_fadeTime(fadeOutSeconds), m_fadeRemaining(fadeOutSeconds) {}

THolder<CActionsStopSound> CActionsStopSound::Create(const std::string& name, float fadeOutSeconds) {
    return THolder<CActionsStopSound>(new CActionsStopSound(name, fadeOutSeconds));
}

THolder<CActionsStopMusic> CActionsStopMusic::Create(const std::string& name, float fadeOutSeconds) {
    return THolder<CActionsStopMusic>(new CActionsStopMusic(name, fadeOutSeconds));
}

THolder<CActionsStopAmbient> CActionsStopAmbient::Create(const std::string& name, float fadeOutSeconds) {
    return THolder<CActionsStopAmbient>(new CActionsStopAmbient(name, fadeOutSeconds));
}

void CActionsStopSound::Start() {
    CGameSound& sound = CGameSound::Instance();
    // A copy taken now: channels the name gains later are not faded by this action.
    m_channels = sound.GetChannels(m_name);
    // A name with no channels finishes at once, with nothing to fade.
    if (m_channels.empty()) {
        SetFinished();
        return;
    }
    for (int channel : m_channels) {
        // Read per channel, index-parallel to m_channels; a silent system reads 0 for each.
        int volume = sound.GetChannelVolume(channel);
        m_startVolumes.push_back(volume);
        m_appliedVolumes.push_back(static_cast<float>(volume));
    }
}

void CActionsStopSound::Update(const float& dt) {
    CGameSound& sound = CGameSound::Instance();
    // A fade time of 0 ends on the first update.
    m_fadeRemaining -= dt;
    size_t i = 0;
    for (int channel : m_channels) {
        // At the end every channel is set to the target and stopped in the same update, and
        // SetFinished is called once per channel.
        if (m_fadeRemaining <= 0.0f) {
            m_fadeRemaining = 0.0f;
            sound.SetChannelVolume(channel, Trunc(m_targetVolume));
            // Edits the sound system's list, not m_channels, so this loop's list is unchanged.
            sound.StopChannel(m_name, channel);
            SetFinished();
        } else {
            float s = static_cast<float>(m_startVolumes[i]);
            // Start 90, fade 1 s, 0.25 s remaining: progress 0.75, v = 22.5, so 22 is sent.
            float v = s + Progress(m_fadeRemaining, m_fadeTime) * (m_targetVolume - s);
            // The stored value is updated only when a call is sent, so each comparison is with the
            // last volume sent.
            if (Trunc(v) != Trunc(m_appliedVolumes[i])) {
                sound.SetChannelVolume(channel, Trunc(v));
                m_appliedVolumes[i] = v;
            }
        }
        ++i;
    }
}

// Volume actions

CActionsChangeSoundVolume::CActionsChangeSoundVolume(int group, float targetVolume, float seconds)
    : m_fadeTime(seconds), m_fadeRemaining(seconds), m_targetVolume(targetVolume), m_group(group) {}

THolder<CActionsChangeSoundVolume> CActionsChangeSoundVolume::Create(int group, float targetVolume, float seconds) {
    return THolder<CActionsChangeSoundVolume>(new CActionsChangeSoundVolume(group, targetVolume, seconds));
}

THolder<CActionsChangeMusicVolume> CActionsChangeMusicVolume::Create(float targetVolume, float seconds) {
    return THolder<CActionsChangeMusicVolume>(
        new CActionsChangeMusicVolume(CGameSound::MusicGroup, targetVolume, seconds));
}

THolder<CActionsChangeAmbientVolume> CActionsChangeAmbientVolume::Create(float targetVolume, float seconds) {
    return THolder<CActionsChangeAmbientVolume>(
        new CActionsChangeAmbientVolume(CGameSound::AmbientGroup, targetVolume, seconds));
}

void CActionsChangeSoundVolume::Start() {
    // Read at Start, not at construction as the play actions do.
    m_startVolume = m_currentVolume = static_cast<float>(CGameSound::Instance().GetGroupVolume(m_group));
}

void CActionsChangeSoundVolume::Update(const float& dt) {
    m_fadeRemaining -= dt;
    // A time of 0 jumps to the target on the first update.
    if (m_fadeRemaining <= 0.0f) {
        m_fadeRemaining = 0.0f;
        m_currentVolume = m_targetVolume;
        // The subclass picks the group; SetGroupVolume also passes the volume to the library.
        ApplyVolume(Trunc(m_targetVolume));
        SetFinished();
        return;
    }
    float v = m_startVolume + Progress(m_fadeRemaining, m_fadeTime) * (m_targetVolume - m_startVolume);
    if (Trunc(v) != Trunc(m_currentVolume)) ApplyVolume(Trunc(v));
    m_currentVolume = v;
}

// The effects form stores into the effects group; m_group only chooses the volume read at Start.
void CActionsChangeSoundVolume::ApplyVolume(int volume) { CGameSound::Instance().SetSoundVolume(volume); }
void CActionsChangeMusicVolume::ApplyVolume(int volume) { CGameSound::Instance().SetMusicVolume(volume); }
void CActionsChangeAmbientVolume::ApplyVolume(int volume) { CGameSound::Instance().SetAmbientVolume(volume); }

// Global functions

void PlaySoundOnce(const std::string& name) { PlaySound(name, false, 0); }

// Suppression is checked when called, so a sound requested while screens are built is dropped, not
// delayed.
void PlaySound(const std::string& name, bool loop, float fadeInSeconds) {
    CGameSound& sound = CGameSound::Instance();
    // The effects group here chooses both the target volume and the channel group.
    if (!sound.IsSuppressed())
        sound.RunAction(CActionsPlaySound::Create(CGameSound::SoundGroup, name, loop, fadeInSeconds));
}

void PlayMusic(const std::string& name, bool loop, float fadeInSeconds) {
    CGameSound& sound = CGameSound::Instance();
    if (!sound.IsSuppressed()) sound.RunAction(CActionsPlayMusic::Create(name, loop, fadeInSeconds));
}

void PlayAmbient(const std::string& name, bool loop, float fadeInSeconds) {
    CGameSound& sound = CGameSound::Instance();
    if (!sound.IsSuppressed()) sound.RunAction(CActionsPlayAmbient::Create(name, loop, fadeInSeconds));
}

void StopSound(const std::string& name, float fadeOutSeconds) {
    CGameSound& sound = CGameSound::Instance();
    if (!sound.IsSuppressed()) sound.RunAction(CActionsStopSound::Create(name, fadeOutSeconds));
}

void StopMusic(const std::string& name, float fadeOutSeconds) {
    CGameSound& sound = CGameSound::Instance();
    if (!sound.IsSuppressed()) sound.RunAction(CActionsStopMusic::Create(name, fadeOutSeconds));
}

void StopAmbient(const std::string& name, float fadeOutSeconds) {
    CGameSound& sound = CGameSound::Instance();
    if (!sound.IsSuppressed()) sound.RunAction(CActionsStopAmbient::Create(name, fadeOutSeconds));
}

// Volume changes run even while play and stop are suppressed.
void ChangeSoundVolume(float targetVolume, float seconds) {
    CGameSound::Instance().RunAction(CActionsChangeSoundVolume::Create(CGameSound::SoundGroup, targetVolume, seconds));
}

void ChangeMusicVolume(float targetVolume, float seconds) {
    CGameSound::Instance().RunAction(CActionsChangeMusicVolume::Create(targetVolume, seconds));
}

void ChangeAmbientVolume(float targetVolume, float seconds) {
    CGameSound::Instance().RunAction(CActionsChangeAmbientVolume::Create(targetVolume, seconds));
}

}  // namespace Core
