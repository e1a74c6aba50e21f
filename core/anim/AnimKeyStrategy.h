#pragma once
// Key-frame search and interpolation over a list of (time, key) pairs.
// Times are fractions of the animation's length, ascending, the last one
// 1.0; a cursor remembers where the last search ended so that a steadily
// moving progress costs constant time. The tag chooses the interpolation:
// Loki::Int2Type<0> is linear.

#include <cstddef>
#include <list>
#include <memory>
#include <utility>

#include <loki/TypeManip.h>

namespace Core {

template <typename Key, typename Tag, typename Base>
class CAnimKeyStrategy;

template <typename Key, typename Base>
class CAnimKeyStrategy<Key, Loki::Int2Type<0>, Base> : public Base {
public:
    struct Entry {
        float time = 0;
        Key key;
    };

    void SetKeys(const std::list<std::pair<float, Key>>& keys) {
        m_keys.reset();
        m_count = 0;
        m_cursor = None;
        if (keys.empty()) return;
        m_keys = std::make_unique<Entry[]>(keys.size());
        for (const auto& [time, key] : keys) {
            m_keys[m_count].time = time;
            m_keys[m_count].key = key;
            ++m_count;
        }
        m_cursor = 0;
    }

    bool Calculate(Key& out, const float& t) override {
        if (!m_keys) return false;
        if (m_cursor != None) {
            while (t < m_keys[m_cursor].time && m_cursor > 0) --m_cursor;
        } else {
            m_cursor = 0;
        }
        while (m_keys[m_cursor].time < 1.0f && HasNext() && t > m_keys[m_cursor + 1].time) ++m_cursor;
        if (m_keys[m_cursor].time < 1.0f && HasNext() && t == m_keys[m_cursor + 1].time) ++m_cursor;
        return Interpolate(out, t);
    }

    bool Interpolate(Key& out, const float& t) {
        // The last key (by time, or by position when a list ends early) pins
        // the pose; the next search starts from the first key again.
        if (m_keys[m_cursor].time >= 1.0f || !HasNext()) {
            const Key& last = m_keys[m_cursor].key;
            m_cursor = None;
            if (last != out) {
                out = last;
                return true;
            }
            return false;
        }
        const Entry& a = m_keys[m_cursor];
        const Entry& b = m_keys[m_cursor + 1];
        const float u = (t - a.time) / (b.time - a.time);
        out = a.key * (1.0f - u) + b.key * u;
        return true;
    }

    std::size_t KeyCount() const { return m_count; }

private:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    bool HasNext() const { return m_cursor + 1 < m_count; }

    std::unique_ptr<Entry[]> m_keys;
    std::size_t m_count = 0;
    std::size_t m_cursor = None;
};

}  // namespace Core
