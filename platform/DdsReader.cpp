#include "platform/Image.h"

namespace Platform {

bool DecodeDds(const std::vector<std::uint8_t>&, Image&, std::string& error) {
    error = "DDS images are not readable yet";
    return false;
}

}  // namespace Platform
