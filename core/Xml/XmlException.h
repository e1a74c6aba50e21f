#pragma once
// The one error of the XML helpers: it names the file and the reason, and
// what() reads "<file>: <reason>".

#include <stdexcept>
#include <string>

namespace Core::Xml {

class CXmlException : public std::runtime_error {
public:
    CXmlException(const std::string& file, const std::string& reason)
        : std::runtime_error(file + ": " + reason), m_file(file), m_reason(reason) {}

    const std::string& File() const { return m_file; }
    const std::string& Reason() const { return m_reason; }

private:
    std::string m_file;
    std::string m_reason;
};

}  // namespace Core::Xml
