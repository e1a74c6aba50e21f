#pragma once
// Whether an Ogg file holds its whole stream. The decoder plays a file cut
// short as far as it goes without a word; walking the pages tells.

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// "" for a whole Ogg stream (pages end to end, the last marked as the end of
// the stream); else what is wrong with it, for the report.
std::string FindOggDamage(const std::vector<std::uint8_t>& bytes);

}  // namespace Platform
