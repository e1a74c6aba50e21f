#pragma once
// A loaded XML document. Files are found through the path resolver, so
// game-style names (".\\Texts\\Url.xml", any letter case) work. A missing
// or malformed file throws CXmlException naming the file and the reason.

#include <memory>
#include <string>

#include "core/Xml/XmlElement.h"

namespace tinyxml2 {
class XMLDocument;
}

namespace Core::Xml {

class CDocument {
public:
    static CDocument Load(const std::string& path);

    CDocument(CDocument&&) noexcept;
    CDocument& operator=(CDocument&&) noexcept;
    ~CDocument();

    const std::string& File() const { return *m_file; }
    // The root element; throws when the document has none.
    CElement Root() const;
    // The root element, which must carry that name; throws otherwise.
    CElement Root(const std::string& name) const;

private:
    CDocument();

    std::unique_ptr<tinyxml2::XMLDocument> m_document;
    // Held apart so element views keep a stable pointer after a move.
    std::unique_ptr<std::string> m_file;
};

}  // namespace Core::Xml
