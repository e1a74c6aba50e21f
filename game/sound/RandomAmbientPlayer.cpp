#include "game/sound/RandomAmbientPlayer.h"

#include <algorithm>

#include "core/sound/GameSound.h"
#include "core/sound/SoundActions.h"
#include "core/text/StringUtils.h"
#include "platform/DebugSink.h"
#include "platform/Random.h"

namespace {

constexpr float kAmbientFadeIn = 0.1f;

std::string AmbientPath(const std::string& name) { return "Ambient\\" + name; }

}  // namespace

Core::THolder<CRandomAmbientPlayer> CRandomAmbientPlayer::Create(const std::vector<std::string>& names,
                                                                 float interval) {
    return Core::THolder<CRandomAmbientPlayer>(new CRandomAmbientPlayer(names, interval));
}

Core::THolder<CRandomAmbientPlayer> CRandomAmbientPlayer::Create(const std::string& names, float interval) {
    std::vector<std::string> list;
    if (!names.empty()) list = Core::Split(names, ";", -1);
    return Create(list, interval);
}

CRandomAmbientPlayer::CRandomAmbientPlayer(const std::vector<std::string>& names, float interval)
    : m_names(names), m_interval(interval), m_countdown(interval) {
    // Delays are drawn modulo the whole seconds of the interval, which must
    // not be 0; such data gets no random sounds rather than a crash.
    if (!m_names.empty() && !(interval >= 1.0f)) {
        Platform::DebugOutput("CRandomAmbientPlayer: delay " + std::to_string(interval) +
                              " is below one second; no random ambient sounds.\n");
        m_names.clear();
    }
    if (!m_names.empty()) ScheduleNext();
    // Decoded now, with the place they belong to, not when the first one plays.
    for (const std::string& name : m_names) Core::CGameSound::Instance().Preload(AmbientPath(name));
}

void CRandomAmbientPlayer::ScheduleNext() {
    const int whole = static_cast<int>(std::min(m_interval, 1.0e9f));
    m_countdown = static_cast<float>(Platform::Rand() % whole) + m_interval / 2;
}

void CRandomAmbientPlayer::Update(const float* dt) {
    m_countdown -= *dt;
    if (m_countdown > 0 || m_names.empty()) return;
    ScheduleNext();
    const std::string& name = m_names[static_cast<size_t>(Platform::Rand()) % m_names.size()];
    Core::PlayAmbient(AmbientPath(name), false, kAmbientFadeIn);
}
