/*
 * Reads an exported scene's layer list from its XML elements into CSceneLayer records.
 */
#include "core/Xml/SceneLayer.h"

namespace Core::Xml {

CSceneLayer::CSceneLayer(const CElement& element) {
    // Read outside the try, so a missing name throws unchanged and every later error can name the
    // layer.
    name = element.Attribute<std::string>("name");
    try {
        layer = element.Attribute<int>("layer");
        posX = element.Attribute<float>("posX");
        posY = element.Attribute<float>("posY");
        opacity = element.Attribute<float>("opacity");
        // Its value plays no part, but an export without it is not one we know.
        element.Attribute<float>("fillOpacity");
        layerWidth = element.Attribute<float>("layerwidth");
        layerHeight = element.Attribute<float>("layerheight");
        fileName = element.Attribute<std::string>("filename");
    } catch (const CXmlException& e) {
        // Keeps the file of the first error and puts the layer's name before its reason.
        throw CXmlException(e.File(), "layer '" + name + "': " + e.Reason());
    }
}

CSceneDescription ReadSceneDescription(const CElement& sceneElement) {
    CSceneDescription description;
    description.name = sceneElement.Attribute<std::string>("name");
    // The first layer that fails throws out of the loop, so no partial description is returned.
    for (CElement layer : sceneElement.FirstChild().Children()) description.layers.emplace_back(layer);
    return description;
}

}  // namespace Core::Xml
