#include "XmlWriter.h"

#include <stdexcept>

namespace ContentMaker {

std::string EscapeXml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\n': out += "&#10;"; break;
            default: out += c;
        }
    }
    return out;
}

XmlWriter::XmlWriter() : m_text("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n") {}

void XmlWriter::StartTag(const std::string& name, const XmlAttributes& attributes) {
    m_text.append(m_open.size() * 2, ' ');
    m_text += "<" + name;
    for (const auto& [key, value] : attributes) m_text += " " + key + "=\"" + EscapeXml(value) + "\"";
}

XmlWriter& XmlWriter::Open(const std::string& name, const XmlAttributes& attributes) {
    StartTag(name, attributes);
    m_text += ">\n";
    m_open.push_back(name);
    return *this;
}

XmlWriter& XmlWriter::Close() {
    if (m_open.empty()) throw std::logic_error("XmlWriter: nothing to close");
    std::string name = std::move(m_open.back());
    m_open.pop_back();
    m_text.append(m_open.size() * 2, ' ');
    m_text += "</" + name + ">\n";
    return *this;
}

XmlWriter& XmlWriter::Leaf(const std::string& name, const XmlAttributes& attributes, const std::string& text) {
    StartTag(name, attributes);
    m_text += text.empty() ? "/>\n" : ">" + EscapeXml(text) + "</" + name + ">\n";
    return *this;
}

std::string XmlWriter::Text() const {
    if (!m_open.empty()) throw std::logic_error("XmlWriter: <" + m_open.back() + "> is not closed");
    return m_text;
}

}  // namespace ContentMaker
