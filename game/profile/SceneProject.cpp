// The scene project: the stages of the game and the scenes of each stage.
#include "core/Xml/XmlDocument.h"
#include "game/profile/ProfileManager.h"
#include "platform/ContentReport.h"

bool CProfileManager::LoadSceneProject() {
    if (!m_stages.empty()) return true;
    // Read whole before anything is kept, so a bad file leaves no half list.
    std::vector<CStage> stages;
    try {
        Core::Xml::CDocument document = Core::Xml::CDocument::Load(SceneProjectFile);
        Core::Xml::CElement stagesElement = document.Root("RootDocument").FirstChild("Stages");
        for (Core::Xml::CElement stageElement : stagesElement.Children()) {
            CStage& stage = stages.emplace_back();
            for (Core::Xml::CElement scene : stageElement.FirstChild("Scenes").Children()) {
                const std::string name = scene.Text();
                if (name.empty()) throw scene.Error("a scene element has no name");
                stage.insert(name);
            }
        }
    } catch (const Core::Xml::CXmlException& error) {
        // The game cannot start without it: the start-up error shows the line.
        m_contentError = Platform::ContentFileLine(error.File(), error.Reason());
        return false;
    }
    m_stages = std::move(stages);
    return true;
}
