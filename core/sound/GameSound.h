#pragma once
// The one object through which the game plays sound. It loads each sound
// file once, starts sounds in a channel group (1 effects, 2 music,
// 3 ambient), remembers the channels started under each sound name so they
// can be faded or stopped later, keeps one volume per group and pauses
// everything. The sound actions run on it, so it is an action worker too.
//
// When the library cannot start (no audio device) the game runs silent:
// nothing reaches the library, plays return -1 and every channel reads
// stopped, so play actions end at once.

#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/actions/ActionWorker.h"
#include "core/tree/RefCount.h"
#include "platform/SoundLibrary.h"

namespace Core {

class CGameSound : public CRefCount, public CActionWorker {
public:
    enum Group { SoundGroup = 1, MusicGroup = 2, AmbientGroup = 3 };

    // Initialises the library; a failure leaves the system silent.
    explicit CGameSound(std::unique_ptr<Platform::ISoundLibrary> library);
    ~CGameSound() override;
    CGameSound(const CGameSound&) = delete;
    CGameSound& operator=(const CGameSound&) = delete;

    // The one object, over the SDL2_mixer library, made on first use.
    static CGameSound& Instance();
    // Tests: clears and drops the current object and makes a fresh one
    // over the given library.
    static void ResetInstance(std::unique_ptr<Platform::ISoundLibrary> library);

    void SetFolder(const std::string& folder) { m_folder = folder; }

    // The sample id of the name, loading it on first use; -1 when silent,
    // the library's negative code when the file cannot be loaded.
    int LoadSound(const std::string& name);
    // Loads (decodes) the sound now, so that its first play decodes
    // nothing; says nothing when it cannot, which its first play reports.
    void Preload(const std::string& name);

    // Starts the sound: its channel, or -1. A failed start is not recorded.
    int Play(const std::string& name, bool loop, int group);
    int PlaySound(const std::string& name, bool loop);
    // -1 without starting anything while the name still has a channel.
    int PlayMusic(const std::string& name, bool loop);
    int PlayAmbient(const std::string& name, bool loop);

    // Forgets the channel under the name and stops it. The sample stays
    // loaded: the next play of the name reads no file.
    void StopChannel(const std::string& name, int channel);
    std::list<int> GetChannels(const std::string& name);
    // Whether the name has a started channel not yet stopped through
    // StopChannel; not whether it is still heard.
    bool IsPlaying(const std::string& name);
    // True for an ended, stopped, failed or unknown channel, and when silent.
    bool IsChannelStopped(int channel);

    void SetChannelVolume(int channel, int volume);
    int GetChannelVolume(int channel);

    void SetSoundVolume(int volume) { SetGroupVolume(SoundGroup, volume); }
    void SetMusicVolume(int volume) { SetGroupVolume(MusicGroup, volume); }
    void SetAmbientVolume(int volume) { SetGroupVolume(AmbientGroup, volume); }
    // The volume last set; a group never set reads 0.
    int GetGroupVolume(int group) { return m_groupVolumes[group]; }

    void Pause(bool paused);
    // Stops every running sound action (and so their channels), then frees the library.
    void Shutdown();

    bool IsPaused() const { return m_paused; }
    bool IsInitialised() const { return m_initialised; }
    // Set while screens are being built: the global play and stop functions do nothing.
    bool IsSuppressed() const { return m_suppressed; }
    void SetSuppressed(bool suppressed) { m_suppressed = suppressed; }

    // Our volumes are the library's: 0 to 100.
    static int ToLibraryVolume(int volume) { return volume; }
    static int FromLibraryVolume(int volume) { return volume; }

private:
    void SetGroupVolume(int group, int volume);
    int Load(const std::string& name, bool reportFailure);

    std::unique_ptr<Platform::ISoundLibrary> m_library;
    bool m_paused = false;
    bool m_initialised = false;
    std::unordered_map<int, int> m_groupVolumes;
    std::string m_folder;
    std::unordered_map<std::string, std::list<int>> m_channelsByName;
    std::unordered_map<std::string, int> m_samplesByName;  // entries are never removed
    bool m_suppressed = false;
};

}  // namespace Core
