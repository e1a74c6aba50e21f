#pragma once
// CAttributeTemplate<T>: an ordered set of attribute keys (a game object's
// kinds, such as "GameObject"). An object carries an attribute when its key
// is in the set; each key is held at most once.

#include <set>

namespace Core {

template <typename T>
class CAttributeTemplate {
public:
    using Set = std::set<T>;

    void AddAttribute(const T& key) { m_attributes.insert(key); }
    bool HasAttribute(const T& key) const { return m_attributes.count(key) != 0; }
    void SetAttributes(const Set& keys) { m_attributes = keys; }
    const Set& GetAttributes() const { return m_attributes; }

protected:
    Set m_attributes;
};

}  // namespace Core
