#pragma once
// The picture scene of a hidden-object level: one CISpyGameObject per layer.

#include "core/Xml/AnimFromXML2.h"
#include "game/objects/ISpyGameObject.h"

namespace ISpy {

using CLevelScene = Core::Xml::CAnimFromXML2<CISpyGameObject>;

}  // namespace ISpy

// Built once, in LevelScene.cpp.
extern template class Core::Xml::CAnimFromXML2<CISpyGameObject>;
