/*
 * Reads a web link from the URL file and hands it to SDL_OpenURL, but only when it is an http or
 * https link. ReadUrlFileLink loads the XML file and takes the text of the root's first child,
 * trimmed of blanks; IsWebLink checks the scheme and the characters; OpenLinkFromUrlFile chains
 * the two, logging each refusal or failure and returning false.
 */
#include "app/shell/UrlLink.h"

#include <cctype>

#include <SDL.h>

#include "app/Application.h"
#include "core/Xml/XmlDocument.h"
#include "core/Xml/XmlElement.h"
#include "core/Xml/XmlException.h"
#include "platform/ContentReport.h"
#include "platform/DebugSink.h"

namespace {

bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool ReadUrlFileLink(std::string& link) {
    try {
        const Core::Xml::CDocument document = Core::Xml::CDocument::Load(UrlFile);
        link = document.Root().FirstChild().Text();
        // Line breaks around the link are layout, not part of it.
        const size_t first = link.find_first_not_of(" \t\r\n");
        link = first == std::string::npos ? std::string() : link.substr(first, link.find_last_not_of(" \t\r\n") - first + 1);
        return true;
    } catch (const Core::Xml::CXmlException& error) {
        // Only CXmlException is caught here; any other exception leaves the function.
        Platform::ReportContentFile(error.File(), error.Reason() + "; the web link is not opened");
        return false;
    }
}

bool IsWebLink(const std::string& text) {
    // Nothing else: a link from a file must never start a program or open a local file.
    for (const char* scheme : {"http://", "https://"}) {
        if (StartsWithIgnoringCase(text, scheme) && text.size() > std::string(scheme).size()) {
            for (unsigned char c : text)
                if (c < 0x21 || c == 0x7F) return false;  // no blanks or control characters inside a link
            return true;
        }
    }
    return false;
}

bool OpenLinkFromUrlFile() {
    std::string link;
    if (!ReadUrlFileLink(link)) return false;
    if (!IsWebLink(link)) {
        Platform::DebugOutput(std::string("The web link of '") + UrlFile + "' is not an http or https link; it is not opened.\n");
        return false;
    }
    // SDL_OpenURL returns 0 on success; any other value is logged with SDL_GetError.
    if (SDL_OpenURL(link.c_str()) != 0) {
        Platform::DebugOutput("The web link '" + link + "' cannot be opened: " + SDL_GetError() + "\n");
        return false;
    }
    return true;
}
