#pragma once
// The files of a test level picture, written into a content root: the scene
// file, the data file and the level file of "Test_1" in ".\Scenes\Test\",
// with the fixture pictures "solid.png" (8 × 8, opaque) and "holed.png"
// (8 × 8, opaque on its left half) beside them.

#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace TestSupport {

struct LevelLayer {
    std::string name;
    int layer = 1;
    float x = 0, y = 0, width = 8, height = 8;
    std::string file = "solid.png";
    float opacity = 1;  // 0: the whole rectangle hits
};

struct LevelObject {
    std::string name;
    std::vector<std::string> kinds;
};

class LevelFiles {
public:
    static constexpr const char* SceneFile = ".\\Scenes\\Test\\Test_1.xml";
    static constexpr const char* DataFile = ".\\Scenes\\Test\\Test_1(data).xml";
    static constexpr const char* LevelFile = ".\\Scenes\\Test\\Test_1_1.xml";
    static constexpr const char* SheetFile = ".\\Scenes\\Test\\sheetData.xml";

    explicit LevelFiles(const TempDir& root);

    void WriteScene(const std::vector<LevelLayer>& layers) const;
    // The objects, below the data root's first child; `more` follows them
    // inside the root (card lists and the like).
    void WriteData(const std::vector<LevelObject>& objects, const std::string& rootAttributes = "",
                   const std::string& more = "") const;
    void WriteLevel(const std::string& rootAttributes) const;
    // Any file, by its game path; the path cache is cleared after.
    void Write(const std::string& gamePath, const std::string& content) const;
    void Remove(const std::string& gamePath) const;

private:
    static std::string Relative(const std::string& gamePath);

    const TempDir& m_root;
};

}  // namespace TestSupport
