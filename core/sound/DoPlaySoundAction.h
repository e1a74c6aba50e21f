#pragma once
// Plays a sound on the sound system as a step of a sequence: finishes at
// once, or, when told to wait, once the sound system plays that name no more.

#include <string>

#include "core/actions/ActionBase.h"
#include "core/tree/Holder.h"

namespace Core {

class CDoPlaySoundAction : public CActionBase {
public:
    // The group only chooses the starting volume; the sound plays as an effect.
    static THolder<CDoPlaySoundAction> Create(int group, const std::string& name, bool loop, float fadeInSeconds,
                                              bool wait);
    void Start() override;
    void Update(const float& dt) override;

private:
    CDoPlaySoundAction() = default;

    int m_group = 0;
    std::string m_name;
    bool m_loop = false;
    bool m_wait = false;
    float m_fadeIn = 0;
};

}  // namespace Core
