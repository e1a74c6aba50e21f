#pragma once
// The layer list of an exported picture scene: one record per layer image,
// with its name, drawing layer, top-left position and size.
//
//   <scene name="Room">
//     <layers>
//       <layer name="vase" layer="3" posX="10" posY="20" opacity="1"
//              fillOpacity="1" layerwidth="41" layerheight="40" filename="vase.png"/>

#include <string>
#include <vector>

#include "core/Xml/XmlElement.h"

namespace Core::Xml {

struct CSceneLayer {
    CSceneLayer() = default;
    // Every attribute is required; an error names the layer.
    explicit CSceneLayer(const CElement& element);

    std::string name;
    std::string fileName;  // relative to the scene file's folder
    int layer = 0;
    float posX = 0;
    float posY = 0;
    float opacity = 1;  // zero or not zero: the hit-test rule of its pictures
    float layerWidth = 0;
    float layerHeight = 0;
};

struct CSceneDescription {
    std::string name;
    std::vector<CSceneLayer> layers;  // in document order
};

// The scene element: its "name" and, below its first child element, the layers.
CSceneDescription ReadSceneDescription(const CElement& sceneElement);

}  // namespace Core::Xml
