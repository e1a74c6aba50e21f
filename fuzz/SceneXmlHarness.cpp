// Scene layer files: the input is the scene file, the object-data file and
// the cut log of the picture "pic.png", apart at zero bytes, loaded as a
// level loads them, objects and pictures included.
#include "FuzzSupport.h"
#include "core/Xml/AnimFromXML.h"
#include "core/Xml/XmlException.h"

VT_FUZZ_ENTRY {
    Fuzz::Prepare();
    const std::vector<std::string> parts = Fuzz::SplitAtZeros(data, size, 3);
    Fuzz::WriteContent("Scenes/Room/scene.xml", parts[0]);
    Fuzz::WriteContent("Scenes/Room/data.xml", parts[1]);
    Fuzz::WriteContent("Scenes/Room/pic_cut_log.xml", parts[2]);
    try {
        Core::THolder<Core::Xml::CAnimFromXML> scene =
            Core::Xml::LoadAnimFromXML("Scenes\\Room\\scene.xml", "Scenes\\Room\\data.xml");
        scene->Destroy();
    } catch (const Core::Xml::CXmlException&) {
    }
    return 0;
}
