/*
 * Routes diagnostics through one replaceable function held in a static, with standard error used
 * while it is empty. DebugCapture swaps in a collector and restores the previous sink when
 * destroyed.
 */
#include "platform/DebugSink.h"

#include <cstdio>

namespace Platform {
namespace {
DebugSinkFn& Sink() {
    static DebugSinkFn sink;
    return sink;
}
}  // namespace

void DebugOutput(const std::string& text) {
    if (Sink()) {
        Sink()(text);
    } else {
        std::fputs(text.c_str(), stderr);
    }
}

void SetDebugSink(DebugSinkFn sink) { Sink() = std::move(sink); }

DebugCapture::DebugCapture() : m_previous(Sink()) {
    // Captured text stays in the list and is not passed on to the previous sink.
    Sink() = [this](const std::string& text) { m_messages.push_back(text); };
}

DebugCapture::~DebugCapture() { Sink() = m_previous; }

std::string DebugCapture::Joined() const {
    std::string all;
    for (const auto& m : m_messages) all += m;
    return all;
}

int DebugCapture::Count(const std::string& fragment) const {
    // Counts the messages that contain the fragment, not the occurrences in them.
    int n = 0;
    for (const auto& m : m_messages)
        if (m.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace Platform
