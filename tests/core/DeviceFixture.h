#pragma once
// A device over a headless engine, with the test fixtures as content root.

#include <gtest/gtest.h>

#include "core/Device.h"
#include "platform/DebugSink.h"
#include "platform/HeadlessEngine.h"
#include "platform/PathResolver.h"
#include "support/TestSupport.h"

namespace CoreTest {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::ClearPathCache();
        Core::CDevice::ResetForTests();
        Core::CDevice::Instance().Init(&engine);
    }
    void TearDown() override { Core::CDevice::ResetForTests(); }

    Core::CDevice& Device() { return Core::CDevice::Instance(); }

    Platform::HeadlessEngine engine;
    TestSupport::ContentRootScope root{TestSupport::FixturesDir()};
    Platform::DebugCapture debug;
};

}  // namespace CoreTest
