#pragma once
// A gtest fixture that builds the framework components without an engine, installs the
// ones a test asks for into the Framework registry (and the own components it needs), and
// uninstalls everything in TearDown. Frames are stepped by hand: Pump runs the framework's
// module update and the timers, with the real clock moving 1/60 s per frame.

#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "platform/framework/FrameworkRoot.h"
#include "support/LogCapture.h"
#include "support/frame/FrameStepper.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace Testing
{
class FrameworkFixture : public ::testing::Test
{
protected:
    // Which slots to fill; every framework component by default.
    struct Parts
    {
        bool builtin = true;
        bool playerSetting = true;
    };
    virtual Parts WantedParts() const { return {}; }

    void SetUp() override;
    void TearDown() override;

    // One frame: the clock, the framework's module update (events first), then the timers.
    void Pump(int frames = 1);

    Platform::FrameworkRoot& Root() { return *m_Root; }
    Orvik::PlayerSettingComponent& PlayerSetting() { return m_PlayerSetting; }
    const std::filesystem::path& DataFolder() const { return m_DataFolder; }
    FrameStepper& Frames() { return *m_Frames; }
    LogCapture& Logs() { return *m_Log; }

private:
    std::unique_ptr<LogCapture> m_Log;
    std::unique_ptr<FrameStepper> m_Frames;
    std::unique_ptr<Platform::FrameworkRoot> m_Root;
    Orvik::PlayerSettingComponent m_PlayerSetting;
    std::filesystem::path m_DataFolder;
};
} // namespace Testing
