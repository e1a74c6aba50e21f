/*
 * Formats the debug report that CResourceFolder<T>::At writes when a position lies past the
 * folder's end, including the folder's count.
 */
#include "registry/ResourceFolder.h"

#include <string>

#include "platform/DebugSink.h"

namespace Core {

void ReportFolderPosition(const char* folder, std::size_t position, std::size_t count) {
    Platform::DebugOutput("Resource folder " + std::string(folder) + ": no entry at position " +
                          std::to_string(position) + " (it holds " + std::to_string(count) + ")\n");
}

}  // namespace Core
