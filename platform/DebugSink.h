#pragma once
// The one place diagnostics go: what the game would write to a debugger.
// Standard error by default; tests capture it.

#include <functional>
#include <string>
#include <vector>

namespace Platform {

using DebugSinkFn = std::function<void(const std::string&)>;

// Writes a diagnostic text as it stands (callers add their own "\n").
void DebugOutput(const std::string& text);

// Replaces the sink; an empty function restores standard error.
void SetDebugSink(DebugSinkFn sink);

// Collects every diagnostic while it lives (tests).
class DebugCapture {
public:
    DebugCapture();
    ~DebugCapture();
    DebugCapture(const DebugCapture&) = delete;
    DebugCapture& operator=(const DebugCapture&) = delete;

    const std::vector<std::string>& Messages() const { return m_messages; }
    std::string Joined() const;
    int Count(const std::string& fragment) const;
    void Clear() { m_messages.clear(); }

private:
    std::vector<std::string> m_messages;
    DebugSinkFn m_previous;
};

}  // namespace Platform
