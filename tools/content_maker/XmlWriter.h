#pragma once
// A small writer of indented UTF-8 XML documents: elements with attributes
// in the order given, leaves with or without text.

#include <string>
#include <utility>
#include <vector>

namespace ContentMaker {

using XmlAttributes = std::vector<std::pair<std::string, std::string>>;

class XmlWriter {
public:
    XmlWriter();
    // Opens an element that children go into, up to the matching Close.
    XmlWriter& Open(const std::string& name, const XmlAttributes& attributes = {});
    XmlWriter& Close();
    // An element without children: empty, or holding the text.
    XmlWriter& Leaf(const std::string& name, const XmlAttributes& attributes = {}, const std::string& text = "");
    // The document; every element must be closed.
    std::string Text() const;

private:
    void StartTag(const std::string& name, const XmlAttributes& attributes);

    std::string m_text;
    std::vector<std::string> m_open;
};

// Text with &, <, > and quotes escaped.
std::string EscapeXml(const std::string& text);

}  // namespace ContentMaker
