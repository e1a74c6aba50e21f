/*
 * Reads a file below the content root and decodes it as an image. Each step that fails becomes a
 * non-fatal test failure naming the path and the error, and the image is returned either way.
 */
#include "support/ContentPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/ContentFile.h"
#include "support/TestSupport.h"

namespace TestSupport {

Platform::Image ReadContentPicture(const std::string& relative) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    Platform::Image image;
    EXPECT_TRUE(Platform::ReadWholeFile(ContentDir() / relative, bytes, error)) << relative << ": " << error;
    EXPECT_TRUE(Platform::DecodeImage(bytes, image, error)) << relative << ": " << error;
    return image;
}

}  // namespace TestSupport
