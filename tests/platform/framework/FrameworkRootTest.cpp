/*
 * Checks the framework root without an engine: the order in which one Update steps its modules,
 * the game speed arithmetic of the base module, and the parsing of the resource mode option. For
 * the order test each module is given one piece of work that appends a label to a shared list, and
 * the list is compared after a single Update.
 */
#include "platform/framework/FrameworkRoot.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
using namespace Platform;

class PingEventArgs final : public EventArgsBase
{
public:
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    void Clear() override {}
};

// Points at the running test's local vector. It has to be set before the first Update, because the
// handlers write through it without a null check.
std::vector<std::string>* g_Order = nullptr;

class ProcedureWatch final : public ProcedureBase
{
protected:
    void OnUpdate(ProcedureOwner&, float, float) override { g_Order->push_back("procedure"); }
};

struct Machine
{
};
class WatchState final : public FsmState<Machine>
{
protected:
    void OnUpdate(Fsm<Machine>&, float, float) override { g_Order->push_back("fsm"); }
};

struct Watcher
{
    void OnPing(EventSender, const EventArgsBase&) { g_Order->push_back("event"); }
};

TEST(FrameworkRootTest, ModuleOrderIsEventsThenLoadsThenProcedureThenMachines)
{
    std::vector<std::string> order;
    g_Order = &order;
    // Both pointers are null, so no engine runs the root and the test calls Update itself.
    FrameworkRoot root(nullptr, nullptr);

    Machine machine;
    std::vector<std::unique_ptr<FsmState<Machine>>> states;
    states.push_back(std::make_unique<WatchState>());
    // The machine is created and started before the procedure, yet its label is expected last. The
    // order must come from the root's Update, not from the order of set-up.
    root.Fsm().CreateFsm("Period", machine, std::move(states))->Start<WatchState>();

    std::vector<std::unique_ptr<ProcedureBase>> procedures;
    procedures.push_back(std::make_unique<ProcedureWatch>());
    root.Procedure().Initialize(std::move(procedures));
    root.Procedure().StartProcedure<ProcedureWatch>();

    Watcher watcher;
    root.Event().Subscribe(PingEventArgs::EventId, &watcher, &Watcher::OnPing);
    // The event is queued and the load below is pending, so neither adds a label before Update.
    root.Event().Fire(nullptr, ReferencePool::Take<PingEventArgs>());
    LoadAssetCallbacks callbacks;
    callbacks.success = [](const std::string&, Asset*, float, UserData) { g_Order->push_back("asset"); };
    root.Resource().LoadAsset("Assets/GameMain/Sprites/a.png", callbacks);

    root.Update(1.0f / 60, 1.0f / 60);
    EXPECT_EQ(order, (std::vector<std::string>{"event", "asset", "procedure", "fsm"}));
    // The watcher is declared after the root and so destroyed first; its handler is removed while
    // both still exist.
    root.Event().Unsubscribe(PingEventArgs::EventId, &watcher, &Watcher::OnPing);
    root.Shutdown();
    g_Order = nullptr;
}

TEST(FrameworkRootTest, BaseGameSpeedPauseAndReset)
{
    BaseComponent base;
    base.SetGameSpeed(5.0f);
    // Pausing must remember the speed, so that resuming gives 5 again and not the normal speed.
    base.PauseGame();
    EXPECT_TRUE(base.IsGamePaused());
    base.ResumeGame();
    EXPECT_FLOAT_EQ(base.GameSpeed(), 5.0f);
    base.ResetNormalGameSpeed();
    EXPECT_TRUE(base.IsNormalGameSpeed());
}

TEST(FrameworkRootTest, ResourceModeOption)
{
    FrameworkSettings settings;
    EXPECT_TRUE(ParseResourceMode("editor", settings));
    EXPECT_TRUE(settings.editorResourceMode);
    // The same settings object is reused on purpose: "updatable" has to clear the editor flag that
    // the previous call set, besides choosing the mode.
    EXPECT_TRUE(ParseResourceMode("updatable", settings));
    EXPECT_FALSE(settings.editorResourceMode);
    EXPECT_EQ(settings.resourceMode, ResourceMode::Updatable);
    EXPECT_FALSE(ParseResourceMode("remote", settings));
}
} // namespace
