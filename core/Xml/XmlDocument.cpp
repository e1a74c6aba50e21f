/*
 * Loads an XML file through the platform path resolver and reader, parses it with tinyxml2, and
 * hands out views of its root element. A failed parse becomes one CXmlException whose reason
 * carries the parser's line, a column recovered from the raw bytes, a phrase for the error code
 * and, when the parser's message names one, the element. The file name lives on the heap so every
 * view can point at it for its own errors.
 */
#include <tinyxml2.h>

#include "core/Xml/XmlDocument.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/ContentFile.h"
#include "platform/PathResolver.h"

namespace Core::Xml {

namespace {

using tinyxml2::XMLError;

// Turns the parser's error code into the phrase after the colon; any code not listed reads "cannot
// read the document".
std::string Describe(XMLError error) {
    switch (error) {
        case tinyxml2::XML_ERROR_PARSING_ELEMENT: return "cannot read an element";
        case tinyxml2::XML_ERROR_PARSING_ATTRIBUTE: return "cannot read an attribute";
        case tinyxml2::XML_ERROR_PARSING_TEXT: return "cannot read the text of an element";
        case tinyxml2::XML_ERROR_PARSING_CDATA: return "cannot read a CDATA section";
        case tinyxml2::XML_ERROR_PARSING_COMMENT: return "cannot read a comment";
        case tinyxml2::XML_ERROR_PARSING_DECLARATION: return "cannot read a declaration";
        case tinyxml2::XML_ERROR_PARSING_UNKNOWN: return "cannot read a markup declaration";
        case tinyxml2::XML_ERROR_EMPTY_DOCUMENT: return "the document is empty";
        case tinyxml2::XML_ERROR_MISMATCHED_ELEMENT: return "an element is not closed by its own end tag";
        case tinyxml2::XML_ELEMENT_DEPTH_EXCEEDED: return "elements are nested too deep";
        default: return "cannot read the document";
    }
}

// The element an error names ("... XMLElement name=Layer"), if any.
std::string ElementNamed(const char* errorText) {
    // A null error text is read as empty and gives no element. The last marker wins, and the name
    // ends at the first space, tab or line break, so "XMLElement name=Layer more" gives "Layer".
    const std::string text = errorText ? errorText : "";
    const std::string marker = "XMLElement name=";
    const std::size_t at = text.rfind(marker);
    if (at == std::string::npos) return {};
    std::string name = text.substr(at + marker.size());
    const std::size_t end = name.find_first_of(" \t\r\n");
    return end == std::string::npos ? name : name.substr(0, end);
}

// The parser reports the line of an error only. The column given is where
// the element it names starts on that line, else the line's first
// character that is not a space; 0 when the line is not in the text.
int ErrorColumn(const std::vector<std::uint8_t>& bytes, int line, const std::string& element) {
    if (line < 1) return 0;
    std::size_t start = 0;
    // Skips line - 1 line breaks to reach the first byte of the wanted line; running out of bytes
    // first means the line is not in the text.
    for (int l = 1; l < line; ++l) {
        while (start < bytes.size() && bytes[start] != '\n') ++start;
        if (start >= bytes.size()) return 0;
        ++start;
    }
    std::size_t end = start;
    while (end < bytes.size() && bytes[end] != '\n') ++end;
    const std::string text(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                           bytes.begin() + static_cast<std::ptrdiff_t>(end));
    if (!element.empty()) {
        // A match counts only when followed by a space, tab, carriage return, '/', '>' or the
        // line's end, so "<LayerGroup" is passed over when looking for "Layer". Columns are
        // 1-based: in "  <Layer id=1>" the match sits at index 2, giving column 3.
        for (std::size_t at = text.find('<' + element); at != std::string::npos;
             at = text.find('<' + element, at + 1)) {
            const std::size_t after = at + 1 + element.size();
            if (after >= text.size() || text.find_first_of(" \t\r/>", after) == after) return static_cast<int>(at) + 1;
        }
    }
    const std::size_t first = text.find_first_not_of(" \t\r");
    return first == std::string::npos ? 1 : static_cast<int>(first) + 1;
}

}  // namespace

// Entities are left to the wrapper (XmlCharacterData.h), so that text and
// attributes read as they always have; whitespace is kept for the same reason.
CDocument::CDocument()
    : m_document(std::make_unique<tinyxml2::XMLDocument>(false, tinyxml2::PRESERVE_WHITESPACE)),
      m_file(std::make_unique<std::string>()) {}
// Defaulted here, where tinyxml2::XMLDocument is a complete type, because the unique_ptr's deleter
// needs it.
CDocument::CDocument(CDocument&&) noexcept = default;
CDocument& CDocument::operator=(CDocument&&) noexcept = default;
CDocument::~CDocument() = default;

CDocument CDocument::Load(const std::string& path) {
    CDocument doc;
    *doc.m_file = path;
    auto resolved = Platform::FindPath(path);
    std::error_code ec;
    // The error_code overload keeps a filesystem failure from throwing; it is reported as a
    // missing file.
    if (!resolved || !std::filesystem::is_regular_file(*resolved, ec)) throw CXmlException(path, "the file is missing");
    std::vector<std::uint8_t> bytes;
    std::string readError;
    if (!Platform::ReadWholeFile(*resolved, bytes, readError)) throw CXmlException(path, readError);
    // Text documents are UTF-8; attribute values come back as UTF-8 bytes.
    const char* text = bytes.empty() ? "" : reinterpret_cast<const char*>(bytes.data());
    // The length is passed, so the bytes need no terminating zero; an empty vector may return a
    // null data(), hence the literal above.
    const XMLError result = doc.m_document->Parse(text, bytes.size());
    if (result != tinyxml2::XML_SUCCESS) {
        const int line = doc.m_document->ErrorLineNum();
        const std::string element = ElementNamed(doc.m_document->ErrorStr());
        // The column is found in the same bytes the parser read, so line and column refer to the
        // file as stored.
        std::string reason = "malformed XML at line " + std::to_string(line) + ", column " +
                             std::to_string(ErrorColumn(bytes, line, element)) + ": " + Describe(result);
        if (!element.empty()) reason += " (element '" + element + "')";
        throw CXmlException(path, reason);
    }
    return doc;
}

CElement CDocument::Root() const {
    const tinyxml2::XMLElement* root = m_document->RootElement();
    // The view borrows the heap string behind m_file, whose address stays the same when the
    // document is moved.
    if (!root) throw CXmlException(*m_file, "no root element");
    return CElement(root, m_file.get());
}

CElement CDocument::Root(const std::string& name) const {
    CElement root = Root();
    // Thrown through the root's Error, so the message also carries the root's line.
    if (root.Name() != name) throw root.Error("root element is '" + root.Name() + "', expected '" + name + "'");
    return root;
}

}  // namespace Core::Xml
