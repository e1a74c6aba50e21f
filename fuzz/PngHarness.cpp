// PNG pictures: the PNG reader on its own.
#include "FuzzSupport.h"
#include "platform/Image.h"

VT_FUZZ_ENTRY {
    Platform::Image image;
    std::string error;
    Platform::DecodePng(Fuzz::AsBytes(data, size), image, error);
    return 0;
}
