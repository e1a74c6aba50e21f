#pragma once
// Every sound is played, faded and stopped by an action on the sound
// system's worker. Play actions start a sound, fade it in and end when the
// sound has ended; stop actions fade out every channel of a sound name and
// stop them; volume actions slide a whole channel group to a target. Each
// family has a class for effects, music and ambient sound.

#include <list>
#include <string>
#include <vector>

#include "core/actions/ActionBase.h"
#include "core/tree/Holder.h"

namespace Core {

class CActionsPlaySound : public CActionBase {
public:
    // The group only chooses whose volume becomes the target, read now;
    // the class chooses the channel group.
    static THolder<CActionsPlaySound> Create(int group, const std::string& name, bool loop, float fadeInSeconds);

    void Start() override;
    void Update(const float& dt) override;
    void Stop() override;

    int GetChannel() const { return m_channel; }

protected:
    CActionsPlaySound(int group, const std::string& name, bool loop, float fadeInSeconds);
    // Takes the started channel and gives it its first volume.
    void Begin(int channel);

    std::string m_name;
    bool m_loop;
    int m_channel = -1;
    float m_fadeTime;
    float m_fadeRemaining;
    float m_currentVolume;
    float m_startVolume;
    float m_targetVolume;
};

class CActionsPlayMusic : public CActionsPlaySound {
public:
    static THolder<CActionsPlayMusic> Create(const std::string& name, bool loop, float fadeInSeconds);
    void Start() override;

protected:
    using CActionsPlaySound::CActionsPlaySound;
};

class CActionsPlayAmbient : public CActionsPlaySound {
public:
    static THolder<CActionsPlayAmbient> Create(const std::string& name, bool loop, float fadeInSeconds);
    void Start() override;

protected:
    using CActionsPlaySound::CActionsPlaySound;
};

// Fades out the channels the name had when the action started. Cleared
// before its end, it leaves them playing at the volume reached.
class CActionsStopSound : public CActionBase {
public:
    static THolder<CActionsStopSound> Create(const std::string& name, float fadeOutSeconds);

    void Start() override;
    void Update(const float& dt) override;

protected:
    CActionsStopSound(const std::string& name, float fadeOutSeconds);

    std::string m_name;
    float m_fadeTime;
    float m_fadeRemaining;
    float m_targetVolume = 0.0f;
    std::list<int> m_channels;
    std::vector<int> m_startVolumes;
    std::vector<float> m_appliedVolumes;
};

// A channel is found by its sound name whatever its group, so these differ
// from the effect form in their class alone.
class CActionsStopMusic : public CActionsStopSound {
public:
    static THolder<CActionsStopMusic> Create(const std::string& name, float fadeOutSeconds);

protected:
    using CActionsStopSound::CActionsStopSound;
};

class CActionsStopAmbient : public CActionsStopSound {
public:
    static THolder<CActionsStopAmbient> Create(const std::string& name, float fadeOutSeconds);

protected:
    using CActionsStopSound::CActionsStopSound;
};

// Slides a group's volume from its value at Start to the target.
class CActionsChangeSoundVolume : public CActionBase {
public:
    static THolder<CActionsChangeSoundVolume> Create(int group, float targetVolume, float seconds);

    void Start() override;
    void Update(const float& dt) override;
    // Stores the volume of the class's own group.
    virtual void ApplyVolume(int volume);

protected:
    CActionsChangeSoundVolume(int group, float targetVolume, float seconds);

    float m_fadeTime;
    float m_fadeRemaining;
    float m_currentVolume = 0.0f;
    float m_startVolume = 0.0f;
    float m_targetVolume;
    int m_group;
};

class CActionsChangeMusicVolume : public CActionsChangeSoundVolume {
public:
    static THolder<CActionsChangeMusicVolume> Create(float targetVolume, float seconds);
    void ApplyVolume(int volume) override;

protected:
    using CActionsChangeSoundVolume::CActionsChangeSoundVolume;
};

class CActionsChangeAmbientVolume : public CActionsChangeSoundVolume {
public:
    static THolder<CActionsChangeAmbientVolume> Create(float targetVolume, float seconds);
    void ApplyVolume(int volume) override;

protected:
    using CActionsChangeSoundVolume::CActionsChangeSoundVolume;
};

// Each runs its action on the sound system at once, so sounds never wait
// for one another. Play and stop do nothing while sound is suppressed.
void PlaySound(const std::string& name, bool loop, float fadeInSeconds);
// A sound effect played once, at full volume from its start.
void PlaySoundOnce(const std::string& name);
void PlayMusic(const std::string& name, bool loop, float fadeInSeconds);
void PlayAmbient(const std::string& name, bool loop, float fadeInSeconds);
void StopSound(const std::string& name, float fadeOutSeconds);
void StopMusic(const std::string& name, float fadeOutSeconds);
void StopAmbient(const std::string& name, float fadeOutSeconds);
void ChangeSoundVolume(float targetVolume, float seconds);
void ChangeMusicVolume(float targetVolume, float seconds);
void ChangeAmbientVolume(float targetVolume, float seconds);

}  // namespace Core
