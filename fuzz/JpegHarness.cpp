// JPEG pictures: the JPEG reader on its own.
#include "FuzzSupport.h"
#include "platform/Image.h"

VT_FUZZ_ENTRY {
    Platform::Image image;
    std::string error;
    Platform::DecodeJpeg(Fuzz::AsBytes(data, size), image, error);
    return 0;
}
