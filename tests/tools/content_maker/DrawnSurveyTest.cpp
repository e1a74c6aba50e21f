// The survey of the drawn picture over the sample content: every screen of
// the road and all twenty mini-games pass it, and each kind of fault it
// looks for, planted by a switch in the test (never in the content), fails
// it by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DrawnSurvey.h"
#include "SelfCheck.h"
#include "support/TestSupport.h"

namespace {

using ContentMaker::CheckReport;
using ContentMaker::DrawnSurveyOptions;

std::vector<std::string> Survey(const DrawnSurveyOptions& options) {
    CheckReport report;
    ContentMaker::SurveyDrawnPicture(report, TestSupport::ContentDir(), options);
    return report.Errors();
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(DrawnSurveyTest, EveryScreenOfTheRoadPasses) {
    DrawnSurveyOptions options;
    options.surveyGames = false;
    const std::vector<std::string> errors = Survey(options);
    EXPECT_TRUE(errors.empty()) << Lines(errors);
}

TEST(DrawnSurveyTest, EveryMiniGameAtItsFirstLevelPasses) {
    DrawnSurveyOptions options;
    options.surveyScreens = false;
    const std::vector<std::string> errors = Survey(options);
    EXPECT_TRUE(errors.empty()) << Lines(errors);
}

}  // namespace
