#pragma once
// The content maker's last step: everything it wrote is read back, as far
// as possible by the game's own readers, from a content root. Each failure
// names its file. A family whose reader the game does not have yet is read
// through the generic XML layer by the rules its reader will follow.

#include <filesystem>
#include <string>
#include <vector>

namespace ContentMaker {

struct ScreenLayout;

// A picture the tree must hold at that size.
struct ExpectedPicture {
    std::string file;  // as the game names it
    int width = 0;
    int height = 0;
};

class CheckReport {
public:
    void Fail(const std::string& file, const std::string& what) { m_errors.push_back(file + ": " + what); }
    void Add(std::string error) { m_errors.push_back(std::move(error)); }
    void Expect(ExpectedPicture picture) { m_pictures.push_back(std::move(picture)); }
    const std::vector<std::string>& Errors() const { return m_errors; }
    const std::vector<ExpectedPicture>& Pictures() const { return m_pictures; }

private:
    std::vector<std::string> m_errors;
    std::vector<ExpectedPicture> m_pictures;
};

// Each family's check, run with the content root set to the tree. They
// add the pictures they find to the report; CheckPictures reads them all.
void CheckCataloguePictures(CheckReport& report);
void CheckScreenPictures(CheckReport& report);
void CheckTextDocuments(CheckReport& report);
void CheckStoryFiles(CheckReport& report);
void CheckLevels(CheckReport& report);
void CheckGameData(CheckReport& report);
void CheckFonts(CheckReport& report);
void CheckParticles(CheckReport& report);
void CheckSounds(CheckReport& report);
// Every screen of the road shows its enabled controls and the levels'
// hidden objects on top at their centres, and its labels inside their
// places, apart from each other.
void CheckReachability(CheckReport& report);
// Part of it: every label of the surveyed screen lies wholly inside the window.
void CheckLabelsInWindow(CheckReport& report, const ScreenLayout& layout);
// Every expected picture exists, decodes and has its size.
void CheckPictures(CheckReport& report, int threads);

// Runs every check on the tree; the errors, empty when all is well.
// Anything the game's readers report on the debug sink is an error too.
std::vector<std::string> CheckContentTree(const std::filesystem::path& root, int threads);

}  // namespace ContentMaker
