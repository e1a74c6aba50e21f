#pragma once
// The headless device, texture catalogue, fonts and texts of one survey over
// a content tree, read from that tree alone and put back as they were when
// it goes. Surveys build the game's screens on it and read back what they draw.

#include <filesystem>

#include "platform/HeadlessEngine.h"

namespace ContentMaker {

class SurveyDevice {
public:
    explicit SurveyDevice(const std::filesystem::path& root);
    ~SurveyDevice();
    SurveyDevice(const SurveyDevice&) = delete;
    SurveyDevice& operator=(const SurveyDevice&) = delete;

    Platform::HeadlessEngine& Engine() { return m_engine; }

private:
    Platform::HeadlessEngine m_engine;
    std::filesystem::path m_previousRoot;
};

}  // namespace ContentMaker
