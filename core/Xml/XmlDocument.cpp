#define TIXML_USE_STL
#include <tinyxml.h>

#include "core/Xml/XmlDocument.h"

#include <cstdio>

#include "platform/PathResolver.h"

namespace Core::Xml {

CDocument::CDocument() : m_document(std::make_unique<TiXmlDocument>()), m_file(std::make_unique<std::string>()) {}
CDocument::CDocument(CDocument&&) noexcept = default;
CDocument& CDocument::operator=(CDocument&&) noexcept = default;
CDocument::~CDocument() = default;

CDocument CDocument::Load(const std::string& path) {
    CDocument doc;
    *doc.m_file = path;
    auto resolved = Platform::FindPath(path);
    if (!resolved || !std::filesystem::is_regular_file(*resolved)) throw CXmlException(path, "file not found");
    std::FILE* file = std::fopen(resolved->c_str(), "rb");
    if (!file) throw CXmlException(path, "cannot open the file");
    // Text documents are UTF-8; attribute values come back as UTF-8 bytes.
    bool loaded = doc.m_document->LoadFile(file, TIXML_ENCODING_UTF8);
    std::fclose(file);
    if (!loaded) {
        throw CXmlException(path, std::string("malformed XML at line ") + std::to_string(doc.m_document->ErrorRow()) +
                                      ", column " + std::to_string(doc.m_document->ErrorCol()) + ": " +
                                      doc.m_document->ErrorDesc());
    }
    return doc;
}

CElement CDocument::Root() const {
    const TiXmlElement* root = m_document->RootElement();
    if (!root) throw CXmlException(*m_file, "no root element");
    return CElement(root, m_file.get());
}

CElement CDocument::Root(const std::string& name) const {
    CElement root = Root();
    if (root.Name() != name) throw root.Error("root element is '" + root.Name() + "', expected '" + name + "'");
    return root;
}

}  // namespace Core::Xml
