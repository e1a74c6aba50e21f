#pragma once
// Plays short ambient sounds of a location at random intervals, on top of
// its looping ambience: after each sound a new delay of a whole number of
// seconds below the interval, plus half the interval. The owner calls
// Update once per frame.

#include <string>
#include <vector>

#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"

class CRandomAmbientPlayer : public Core::CRefCount {
public:
    // The names are played as "Ambient\\" + name. An interval below one
    // second gives no sounds at all (delays are drawn modulo its whole
    // seconds).
    static Core::THolder<CRandomAmbientPlayer> Create(const std::vector<std::string>& names, float interval);
    // The names separated by ";"; the empty string is an empty list.
    static Core::THolder<CRandomAmbientPlayer> Create(const std::string& names, float interval);

    // At most one sound per call, however long the frame.
    void Update(const float* dt);

    float GetCountdown() const { return m_countdown; }
    bool IsSilent() const { return m_names.empty(); }

private:
    CRandomAmbientPlayer(const std::vector<std::string>& names, float interval);
    void ScheduleNext();

    std::vector<std::string> m_names;
    float m_interval;
    float m_countdown;
};
