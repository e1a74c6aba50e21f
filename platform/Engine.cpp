/*
 * Gives IEngine a printf-style Logf that formats into a 2048-byte buffer, cutting longer text, and
 * then calls Log.
 */
#include "platform/Engine.h"

#include <cstdarg>
#include <cstdio>

namespace Platform {

void IEngine::Logf(const char* format, ...) {
    char buffer[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    Log(buffer);
}

}  // namespace Platform
