#pragma once
// A picture of the sample content tree, decoded; a test failure naming the
// file when it cannot be read or decoded.

#include <string>

#include "platform/Image.h"

namespace TestSupport {

// `relative`: a path below the content root, with forward slashes.
Platform::Image ReadContentPicture(const std::string& relative);

}  // namespace TestSupport
