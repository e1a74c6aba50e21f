/*
 * Implements the element view: each CElement pairs a tinyxml2 element with a pointer to its
 * document's file name, and every failing lookup builds its exception through Error, so all
 * messages share one form. Attribute values pass through DecodeAttributeValue and text through
 * CondenseText, and typed attributes are parsed from the decoded string. Child iteration walks
 * sibling elements and filters by name only when one is given.
 */
#include <tinyxml2.h>

#include "core/Xml/XmlElement.h"

#include <sstream>

#include "core/Xml/XmlCharacterData.h"

namespace Core::Xml {

namespace {

// File returns this by reference for views with no document, so it must outlive every call.
const std::string kNoFile = "(no document)";

const tinyxml2::XMLElement* NextSibling(const tinyxml2::XMLElement* element, const std::string& name) {
    return name.empty() ? element->NextSiblingElement() : element->NextSiblingElement(name.c_str());
}

// Reads a number as a standard input stream does: leading spaces skipped,
// the longest number taken; nothing readable is an error.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    // Trailing characters are ignored, so "12abc" reads as 12 and "1.9" read as an int gives 1. An
    // empty string, "abc" or an int beyond range sets failbit and fails.
    std::istringstream stream(text);
    stream >> out;
    return !stream.fail();
}

}  // namespace

const std::string& CElement::File() const { return m_file ? *m_file : kNoFile; }

std::string CElement::Name() const { return m_element ? m_element->Name() : std::string(); }

int CElement::Line() const { return m_element ? m_element->GetLineNum() : 0; }

std::string CElement::Text() const {
    if (!m_element) return {};
    // The first child that is not blank text decides: its text when it is
    // text (a CDATA section as written), else there is none.
    for (const tinyxml2::XMLNode* node = m_element->FirstChild(); node; node = node->NextSibling()) {
        // Comments and child elements are not text, so "<a><!--x-->hi</a>" gives "". Runs that are
        // blank after decoding are skipped, so text holding only "&#32;" counts as blank, while
        // "<a>\n  Hello   world\n</a>" gives "Hello world".
        const tinyxml2::XMLText* text = node->ToText();
        if (!text) return {};
        // CDATA comes back raw: it is neither condensed nor decoded.
        if (text->CData()) return text->Value();
        std::string condensed = CondenseText(text->Value());
        if (!IsBlankText(condensed)) return condensed;
    }
    return {};
}

CXmlException CElement::Error(const std::string& reason) const {
    if (!m_element) return CXmlException(File(), reason);
    return CXmlException(File(), "line " + std::to_string(Line()) + ", element '" + Name() + "': " + reason);
}

CElement CElement::FindFirstChild(const std::string& name) const {
    if (!m_element) return {};
    const tinyxml2::XMLElement* child = m_element->FirstChildElement(name.c_str());
    return child ? CElement(child, m_file) : CElement();
}

CElement CElement::FirstChild(const std::string& name) const {
    // An invalid view throws with the file name only, since Error has no line to give.
    if (!m_element) throw Error("no element to look for '" + name + "' in");
    CElement child = FindFirstChild(name);
    if (!child) throw Error("missing child element '" + name + "'");
    return child;
}

CElement CElement::FirstChild() const {
    if (!m_element) throw Error("no element to look for a child element in");
    const tinyxml2::XMLElement* child = m_element->FirstChildElement();
    if (!child) throw Error("missing child element");
    return CElement(child, m_file);
}

bool CElement::HasAttribute(const std::string& name) const {
    // An attribute with an empty value still counts as present.
    return m_element && m_element->Attribute(name.c_str()) != nullptr;
}

std::optional<std::string> CElement::FindAttribute(const std::string& name) const {
    if (!m_element) return std::nullopt;
    const char* value = m_element->Attribute(name.c_str());
    if (!value) return std::nullopt;
    return DecodeAttributeValue(value);
}

// The value is already entity-decoded by FindAttribute, and every typed Attribute parses it from
// here.
std::string CElement::RawAttribute(const std::string& name) const {
    auto value = FindAttribute(name);
    if (!value) throw Error("missing attribute '" + name + "'");
    return *value;
}

template <>
std::string CElement::Attribute<std::string>(const std::string& name) const {
    return RawAttribute(name);
}

template <>
int CElement::Attribute<int>(const std::string& name) const {
    std::string raw = RawAttribute(name);
    int value = 0;
    if (!ParseNumber(raw, value)) throw Error("attribute '" + name + "' is not a whole number: '" + raw + "'");
    return value;
}

template <>
unsigned CElement::Attribute<unsigned>(const std::string& name) const {
    std::string raw = RawAttribute(name);
    // Read as long long so that a leading minus is caught and does not wrap: "-1" and "4294967296"
    // both throw, while 0 to 4294967295 pass.
    long long value = 0;
    if (!ParseNumber(raw, value) || value < 0 || value > 0xFFFFFFFFLL)
        throw Error("attribute '" + name + "' is not an unsigned number: '" + raw + "'");
    return static_cast<unsigned>(value);
}

template <>
float CElement::Attribute<float>(const std::string& name) const {
    std::string raw = RawAttribute(name);
    float value = 0;
    if (!ParseNumber(raw, value)) throw Error("attribute '" + name + "' is not a number: '" + raw + "'");
    return value;
}

template <>
double CElement::Attribute<double>(const std::string& name) const {
    std::string raw = RawAttribute(name);
    double value = 0;
    if (!ParseNumber(raw, value)) throw Error("attribute '" + name + "' is not a number: '" + raw + "'");
    return value;
}

template <>
bool CElement::Attribute<bool>(const std::string& name) const {
    std::string raw = RawAttribute(name);
    // Only these six exact spellings are accepted; "TRUE", "yes" or " true" throw.
    if (raw == "true" || raw == "True" || raw == "1") return true;
    if (raw == "false" || raw == "False" || raw == "0") return false;
    throw Error("attribute '" + name + "' is not true or false: '" + raw + "'");
}

CChildIterator& CChildIterator::operator++() {
    // An iterator already at the end stays there.
    if (m_element) m_element = NextSibling(m_element, m_name);
    return *this;
}

CChildRange CElement::Children() const { return Children(std::string()); }

CChildRange CElement::Children(const std::string& name) const {
    // On an invalid element the range stays default, so begin equals end and a loop over it runs
    // zero times.
    CChildRange range;
    if (m_element) {
        range.m_begin.m_element =
            name.empty() ? m_element->FirstChildElement() : m_element->FirstChildElement(name.c_str());
        range.m_begin.m_file = m_file;
        range.m_begin.m_name = name;
    }
    return range;
}

}  // namespace Core::Xml
