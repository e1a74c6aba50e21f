/*
 * Holds the single explicit instantiation of the level scene template.
 */
#include "ispy/LevelScene.h"

template class Core::Xml::CAnimFromXML2<CISpyGameObject>;
