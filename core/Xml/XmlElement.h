#pragma once
// A borrowed view of one element of a loaded document: child iteration,
// first child by name, typed attributes and text. A view lives no longer
// than its CDocument. Lookups that must succeed throw CXmlException naming
// the file, the element's line and what is missing or wrong.

#include <optional>
#include <string>

#include "core/Xml/XmlException.h"

namespace tinyxml2 {
class XMLElement;
}

namespace Core::Xml {

class CChildRange;

class CElement {
public:
    CElement() = default;

    bool IsValid() const { return m_element != nullptr; }
    explicit operator bool() const { return IsValid(); }

    std::string Name() const;
    int Line() const;
    // The element's text, "" when it has none.
    std::string Text() const;

    // The first child element of that name; throws when there is none.
    CElement FirstChild(const std::string& name) const;
    // The first child element whatever its name; throws when there is none.
    CElement FirstChild() const;
    // The same, or an invalid element when there is none.
    CElement FindFirstChild(const std::string& name) const;

    bool HasAttribute(const std::string& name) const;
    // The raw value, or nothing when the attribute is absent.
    std::optional<std::string> FindAttribute(const std::string& name) const;
    // The value as T (std::string, int, unsigned, float, double, bool); throws
    // when the attribute is absent or its value is not a T.
    template <typename T>
    T Attribute(const std::string& name) const;
    // As Attribute, but the fallback when the attribute is absent.
    template <typename T>
    T AttributeOr(const std::string& name, const T& fallback) const {
        return HasAttribute(name) ? Attribute<T>(name) : fallback;
    }

    // Child elements in document order, all of them or those of one name:
    // for (CElement child : element.Children("texts")) ...
    CChildRange Children() const;
    CChildRange Children(const std::string& name) const;

    // The error every failing lookup throws, for callers that check more.
    CXmlException Error(const std::string& reason) const;

private:
    friend class CDocument;
    friend class CChildIterator;
    CElement(const tinyxml2::XMLElement* element, const std::string* file) : m_element(element), m_file(file) {}
    const std::string& File() const;
    std::string RawAttribute(const std::string& name) const;  // throws when absent

    const tinyxml2::XMLElement* m_element = nullptr;
    const std::string* m_file = nullptr;
};

class CChildIterator {
public:
    CElement operator*() const { return CElement(m_element, m_file); }
    CChildIterator& operator++();
    bool operator==(const CChildIterator& other) const { return m_element == other.m_element; }
    bool operator!=(const CChildIterator& other) const { return m_element != other.m_element; }

private:
    friend class CElement;
    const tinyxml2::XMLElement* m_element = nullptr;
    const std::string* m_file = nullptr;
    std::string m_name;  // empty: every child
};

class CChildRange {
public:
    CChildIterator begin() const { return m_begin; }
    CChildIterator end() const { return CChildIterator(); }

private:
    friend class CElement;
    CChildIterator m_begin;
};

template <> std::string CElement::Attribute<std::string>(const std::string& name) const;
template <> int CElement::Attribute<int>(const std::string& name) const;
template <> unsigned CElement::Attribute<unsigned>(const std::string& name) const;
template <> float CElement::Attribute<float>(const std::string& name) const;
template <> double CElement::Attribute<double>(const std::string& name) const;
template <> bool CElement::Attribute<bool>(const std::string& name) const;

}  // namespace Core::Xml
