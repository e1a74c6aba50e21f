#pragma once
// The kinds of the level scene's objects: an object is of a kind when it
// carries the attribute of that name (its data file lists it), whatever the
// value. An object may carry several kinds.
//
// Items are named "i_" or "ai_" followed by the item's base name (and maybe
// further "_" pieces); an item's shadow is "sh_" followed by the item's name
// with every "ai_" and then every "i_" removed.

#include <string>

namespace ISpy::Kinds {

inline constexpr const char* Clickable = "ClickableObject";  // found by clicks and hovers
inline constexpr const char* Item = "GameObject";            // an item to find
inline constexpr const char* Hint = "HintObject";            // a wand: charges the hint
inline constexpr const char* FairyHint = "FairyHintObject";  // a fairy that finds an item
inline constexpr const char* Diamond = "DiamondObject";
inline constexpr const char* Effect = "EffectItem";          // a decoration: no find, no wrong click
inline constexpr const char* Catalog = "CatalogObject";      // a catalog page, collected once
inline constexpr const char* Shadow = "ShadowObject";        // goes when its item is found
inline constexpr const char* ZoneOn = "InteractiveON";        // a switchable zone, switched on
inline constexpr const char* ZoneOff = "InteractiveOFF";      // the same zone, switched off

}  // namespace ISpy::Kinds

namespace ISpy {

// The name of the shadow of the object named `name`.
std::string ShadowNameOf(const std::string& name);

}  // namespace ISpy
