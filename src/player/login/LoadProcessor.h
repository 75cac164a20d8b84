#pragma once
// The level configuration after login: one step that fixes the player's level test group,
// loads the level files of that group and records the test groups for analytics. The
// start menu runs it once per successful login and changes scene when it has completed.

#include "frame/task/Processor.h"
#include "frame/task/Task.h"
#include "platform/framework/EventComponent.h"

#include <memory>

namespace Orvik
{
class LevelConfigTask final : public Task
{
public:
    int64_t TimeoutInMs() const override { return 10000; }
    // The level test group (local configuration name, else the "level" switch, else kept).
    static void InitLevelConfig();
    // The development option naming a local level configuration; empty: none.
    static inline std::string LocalLevelConfigName;

protected:
    void OnPrepare() override;
    void OnCleanup() override;
    void OnStart() override;

private:
    void OnLevelConfigReady(Platform::EventSender sender, const Platform::EventArgsBase& e);
};

class LoadProcessor final : public Processor
{
public:
    int64_t TimeoutInMs() const override { return 20000; }

protected:
    void OnInit() override;
    void OnCleanup() override {}
    void OnComplete(TaskResult, const std::string&) override {}

private:
    std::unique_ptr<LevelConfigTask> m_Task;
};
} // namespace Orvik
