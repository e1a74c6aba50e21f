/*
 * Writes level, scene and data files into a temporary root under their game paths, turning
 * backslashed game paths into relative forward-slash paths. Every write or removal clears the path
 * cache so that the resolver sees the change. Construction copies two fixture pictures into
 * Scenes/Test for scenes to reference.
 */
#include "support/LevelFiles.h"

#include <filesystem>

#include "core/text/StringUtils.h"
#include "platform/PathResolver.h"

namespace TestSupport {

namespace {

// to_string gives six decimals. Trailing zeros and then a bare point are dropped: 1.5 becomes
// "1.500000" and then "1.5", and 2 becomes "2.000000", then "2." and then "2".
std::string Number(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

LevelFiles::LevelFiles(const TempDir& root) : m_root(root) {
    const auto folder = root.Path() / "Scenes" / "Test";
    std::filesystem::create_directories(folder);
    // Overwriting lets a second LevelFiles on the same root succeed.
    for (const char* picture : {"solid.png", "holed.png"})
        std::filesystem::copy_file(FixturesDir() / "scenes" / "level" / picture, folder / picture,
                                   std::filesystem::copy_options::overwrite_existing);
    Platform::ClearPathCache();
}

std::string LevelFiles::Relative(const std::string& gamePath) {
    // For example, ".\\Scenes\\Test\\a.xml" becomes "Scenes/Test/a.xml".
    return Core::ReplaceAll(Core::ReplaceAll(gamePath, ".\\", ""), "\\", "/");
}

void LevelFiles::Write(const std::string& gamePath, const std::string& content) const {
    m_root.Write(Relative(gamePath), content);
    Platform::ClearPathCache();
}

void LevelFiles::Remove(const std::string& gamePath) const {
    std::filesystem::remove(m_root.Path() / Relative(gamePath));
    Platform::ClearPathCache();
}

void LevelFiles::WriteScene(const std::vector<LevelLayer>& layers) const {
    // The scene is always named Test_1, and every layer gets a fillOpacity of 1.
    std::string xml = "<SceneDocument><scene name=\"Test_1\"><layers>";
    for (const LevelLayer& l : layers)
        xml += "<layer name=\"" + l.name + "\" layer=\"" + std::to_string(l.layer) + "\" posX=\"" + Number(l.x) +
               "\" posY=\"" + Number(l.y) + "\" opacity=\"" + Number(l.opacity) + "\" fillOpacity=\"1\" layerwidth=\"" + Number(l.width) +
               "\" layerheight=\"" + Number(l.height) + "\" filename=\"" + l.file + "\"/>";
    Write(SceneFile, xml + "</layers></scene></SceneDocument>");
}

void LevelFiles::WriteData(const std::vector<LevelObject>& objects, const std::string& rootAttributes,
                           const std::string& more) const {
    // The space before the root attributes is added only when there are attributes, so an empty
    // string gives a bare <Data>.
    std::string xml = "<Data" + (rootAttributes.empty() ? "" : " " + rootAttributes) + "><Objects>";
    for (const LevelObject& o : objects) {
        xml += "<O Name=\"" + o.name + "\"><K>";
        for (const std::string& kind : o.kinds) xml += "<A Name=\"" + kind + "\"/>";
        xml += "</K></O>";
    }
    Write(DataFile, xml + "</Objects>" + more + "</Data>");
}

void LevelFiles::WriteLevel(const std::string& rootAttributes) const {
    // The level time is fixed at 600 and the time bonus at 0; only the root attributes vary.
    Write(LevelFile, "<Level " + rootAttributes + "><LevelTime>600</LevelTime><TimeBonus>0</TimeBonus></Level>");
}

}  // namespace TestSupport
