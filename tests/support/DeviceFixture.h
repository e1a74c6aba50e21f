#pragma once
// A device over a headless engine, whose log takes the content reports, with
// a content root for the test (the test fixtures unless the fixture names
// another folder).

#include <gtest/gtest.h>

#include <filesystem>

#include "core/render/Device.h"
#include "platform/ContentReport.h"
#include "platform/DebugSink.h"
#include "platform/HeadlessEngine.h"
#include "support/TestSupport.h"

namespace TestSupport {

class DeviceTest : public ::testing::Test {
protected:
    explicit DeviceTest(const std::filesystem::path& contentRoot = FixturesDir()) : root(contentRoot) {}

    void SetUp() override {
        Core::CDevice::ResetForTests();
        Core::CDevice::Instance().Init(&engine);
        // As at a start: content reports reach this engine's log too.
        Platform::SetContentReportLog(&engine);
    }
    void TearDown() override {
        Platform::SetContentReportLog(nullptr);
        Core::CDevice::ResetForTests();
    }

    Core::CDevice& Device() { return Core::CDevice::Instance(); }

    Platform::HeadlessEngine engine;
    ContentRootScope root;
    Platform::DebugCapture debug;
};

// The temporary folder is a base of its own so that it is made before the
// device fixture, which takes it as content root.
struct TempDirHolder {
    TempDir dir;
};

// A device test whose content root is a fresh temporary folder, `dir`.
class TempRootDeviceTest : protected TempDirHolder, public DeviceTest {
protected:
    TempRootDeviceTest() : DeviceTest(dir.Path()) {}
};

}  // namespace TestSupport
