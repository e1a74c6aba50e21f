/*
 * Builds shadow names: "ai_cup_2" gives "sh_cup_2", and "i_cup" gives "sh_cup".
 */
#include "ispy/ObjectKinds.h"

#include "core/text/StringUtils.h"

namespace ISpy {

std::string ShadowNameOf(const std::string& name) {
    return "sh_" + Core::ReplaceAll(Core::ReplaceAll(name, "ai_", ""), "i_", "");
}

}  // namespace ISpy
