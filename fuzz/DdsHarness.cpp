// DDS pictures: our own DDS reader.
#include "FuzzSupport.h"
#include "platform/Image.h"

VT_FUZZ_ENTRY {
    Platform::Image image;
    std::string error;
    Platform::DecodeDds(Fuzz::AsBytes(data, size), image, error);
    return 0;
}
