/*
 * Tests procedures and the state machines beneath them by having states write down each callback
 * and comparing the lists. It covers the order of init, enter, update, leave and destroy, changing
 * state by type or by class name, typed data slots through which states pass values on, and
 * machines that are created, updated and destroyed by name. The last test destroys a machine from
 * inside its own state's update.
 */
#include "platform/framework/ProcedureComponent.h"

#include "platform/framework/FsmComponent.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using namespace Platform;

// Set by the fixture to its own log. The callbacks write through it unchecked, so it has to be
// valid from Initialize until Shutdown has returned.
std::vector<std::string>* g_Log = nullptr;

// Logs each life cycle callback under the procedure's class name, for example
// "ProcedureFirst.enter". OnUpdate is left to the derived classes, because what they do there
// differs.
template <class Self> class Traced : public ProcedureBase
{
protected:
    std::string Label() const { return ClassName(); }
    void OnInit(ProcedureOwner&) override { g_Log->push_back(Label() + ".init"); }
    void OnEnter(ProcedureOwner&) override { g_Log->push_back(Label() + ".enter"); }
    void OnLeave(ProcedureOwner&, bool isShutdown) override
    {
        // Tells leaving because of a change of state apart from leaving because the whole
        // component shuts down.
        g_Log->push_back(Label() + (isShutdown ? ".leave(shutdown)" : ".leave"));
    }
    void OnDestroy(ProcedureOwner&) override { g_Log->push_back(Label() + ".destroy"); }
};

// Declared ahead because ProcedureFirst names it as the target of its change of state.
class ProcedureSecond;
class ProcedureFirst final : public Traced<ProcedureFirst>
{
protected:
    void OnUpdate(ProcedureOwner& owner, float, float) override
    {
        g_Log->push_back("ProcedureFirst.update");
        // Stored on the machine and not in the procedure, so the value outlives the change and
        // ProcedureSecond can read it. It is set before ChangeState because entering the next
        // state happens inside that call.
        owner.SetInt("NextSceneId", 3);
        ChangeState<ProcedureSecond>(owner);
    }
};
class ProcedureSecond final : public Traced<ProcedureSecond>
{
protected:
    void OnUpdate(ProcedureOwner& owner, float, float) override
    {
        g_Log->push_back("ProcedureSecond.update " + std::to_string(owner.GetInt("NextSceneId")));
    }
};

class ProcedureComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come before Initialize, since OnInit already writes to the log.
        g_Log = &log;
        std::vector<std::unique_ptr<ProcedureBase>> procedures;
        procedures.push_back(std::make_unique<ProcedureFirst>());
        procedures.push_back(std::make_unique<ProcedureSecond>());
        ASSERT_TRUE(procedure.Initialize(std::move(procedures)));
    }
    void TearDown() override
    {
        // Shutdown logs leave and destroy entries, so the pointer is cleared after it. In the test
        // that shuts down by itself this is a second call.
        procedure.Shutdown();
        g_Log = nullptr;
    }
    std::vector<std::string> log;
    ProcedureComponent procedure;
};

TEST_F(ProcedureComponentTest, ChangeLeavesAndEntersAtOnceAndUpdatesNextFrame)
{
    ASSERT_TRUE(procedure.StartProcedure<ProcedureFirst>());
    // Every procedure is initialised, in the order given, before the chosen one is entered.
    // ProcedureSecond is initialised although it is not started.
    EXPECT_EQ(log, (std::vector<std::string>{"ProcedureFirst.init", "ProcedureSecond.init", "ProcedureFirst.enter"}));
    log.clear();
    procedure.Update(1.0f / 60, 1.0f / 60);
    // Leave and enter both take place within this Update, but ProcedureSecond gets no update of
    // its own until the next one. Its entry would otherwise appear here as a fourth line.
    EXPECT_EQ(log,
              (std::vector<std::string>{"ProcedureFirst.update", "ProcedureFirst.leave", "ProcedureSecond.enter"}));
    EXPECT_TRUE(procedure.IsCurrent<ProcedureSecond>());
    log.clear();
    procedure.Update(1.0f / 60, 1.0f / 60);
    // The 3 was written by ProcedureFirst, which shows that slots survive a change of state.
    EXPECT_EQ(log, std::vector<std::string>{"ProcedureSecond.update 3"});
    log.clear();
    procedure.Shutdown();
    // Just the current procedure is left, with the shutdown flag set; after that both are
    // destroyed in the order they were registered.
    EXPECT_EQ(log, (std::vector<std::string>{"ProcedureSecond.leave(shutdown)", "ProcedureFirst.destroy",
                                             "ProcedureSecond.destroy"}));
}

TEST_F(ProcedureComponentTest, StartByClassNameAndRefuseUnknownName)
{
    Testing::LogCapture capture;
    // An unknown name logs one error and returns false. The component stays usable, as the
    // successful start afterwards shows.
    EXPECT_FALSE(procedure.StartProcedure("ProcedureMissing"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(procedure.StartProcedure("ProcedureSecond"));
    EXPECT_EQ(procedure.Machine()->CurrentStateName(), "ProcedureSecond");
}

TEST(FsmDataSlotTest, TypedSlotsSetGetHasRemove)
{
    struct Owner
    {
    } owner;
    // No states are given and the machine is not started; the slots work regardless.
    Fsm<Owner> fsm("slots", owner, {});
    fsm.SetInt("delay", 50);
    // Five billion does not fit in 32 bits, so a slot that narrowed the value would fail the
    // comparison below.
    fsm.SetInt64("UpdateResourceTotalCompressedLength", 5'000'000'000LL);
    fsm.SetString("NextPeriod", "BonusPeriod");
    fsm.SetBool("flag", true);
    EXPECT_EQ(fsm.GetInt("delay"), 50);
    EXPECT_EQ(fsm.GetInt64("UpdateResourceTotalCompressedLength"), 5'000'000'000LL);
    EXPECT_EQ(fsm.GetString("NextPeriod"), "BonusPeriod");
    EXPECT_TRUE(fsm.GetBool("flag"));
    EXPECT_EQ(fsm.GetInt("NextPeriod", -1), -1); // another kind reads as the default
    EXPECT_TRUE(fsm.HasData("delay"));
    EXPECT_TRUE(fsm.RemoveData("delay"));
    EXPECT_FALSE(fsm.HasData("delay"));
    // A removed slot reads like one that was never set: the default, which is 0 when the caller
    // gives none.
    EXPECT_EQ(fsm.GetInt("delay"), 0);
}

// Period-like states on an owner, changed by a class name held as text.
struct Board
{
    std::vector<std::string> entered;
};
class IdlePeriod final : public FsmState<Board>
{
protected:
    void OnEnter(Fsm<Board>& fsm) override { fsm.Owner().entered.push_back("IdlePeriod"); }
    void OnUpdate(Fsm<Board>& fsm, float, float) override
    {
        fsm.SetString("NextPeriod", "BonusPeriod");
        // The target is found by its class name at run time, so the text in the slot must match
        // the name of a state registered with this machine.
        ChangeState(fsm, fsm.GetString("NextPeriod"));
    }
};
class BonusPeriod final : public FsmState<Board>
{
protected:
    void OnEnter(Fsm<Board>& fsm) override { fsm.Owner().entered.push_back("BonusPeriod"); }
};

TEST(FsmComponentTest, MachinesByNameChangeByClassNameAndDestroyDuringUpdate)
{
    FsmComponent fsms;
    Board board;
    std::vector<std::unique_ptr<FsmState<Board>>> states;
    states.push_back(std::make_unique<IdlePeriod>());
    states.push_back(std::make_unique<BonusPeriod>());
    Fsm<Board>* fsm = fsms.CreateFsm("Period", board, std::move(states));
    ASSERT_NE(fsm, nullptr);
    {
        // The inner scope ends the capture right after the check. Creating a second machine under
        // a name in use returns null, logs one error and leaves the first machine in place.
        Testing::LogCapture capture;
        EXPECT_EQ(fsms.CreateFsm<Board>("Period", board, {}), nullptr);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    }
    ASSERT_TRUE(fsm->Start<IdlePeriod>());
    fsms.Update(0.0f, 0.0f);
    // Start enters IdlePeriod, and the single Update lets it switch to BonusPeriod, which is
    // entered at once.
    EXPECT_EQ(board.entered, (std::vector<std::string>{"IdlePeriod", "BonusPeriod"}));
    EXPECT_EQ(fsm->CurrentStateName(), "BonusPeriod");
    // The fsm pointer must not be used after this call. Here the machine goes between two updates;
    // EndingPeriod below covers destruction during one.
    EXPECT_TRUE(fsms.DestroyFsm("Period"));
    EXPECT_FALSE(fsms.HasFsm("Period"));
    EXPECT_EQ(fsms.Count(), 0);
}
} // namespace

namespace
{
struct Level
{
    Platform::FsmComponent* fsms = nullptr;
    // Set from inside OnUpdate, after the destroy call, when the machine already reports itself
    // destroyed and no longer running.
    bool leftOnShutdown = false;
};
class EndingPeriod final : public Platform::FsmState<Level>
{
protected:
    void OnUpdate(Platform::Fsm<Level>& fsm, float, float) override
    {
        Level& level = fsm.Owner();
        // Returns to a state whose machine has just been destroyed. The next line still reads fsm,
        // and level belongs to the test, so both accesses depend on the machine being kept until
        // the step ends.
        level.fsms->DestroyFsm(&fsm);
        // Still alive here: the machine keeps its states until this step returns.
        level.leftOnShutdown = fsm.IsDestroyed() && !fsm.IsRunning();
    }
};

TEST(FsmComponentTest, StateMayDestroyItsOwnMachineDuringItsStep)
{
    Platform::FsmComponent fsms;
    Level level{&fsms};
    std::vector<std::unique_ptr<Platform::FsmState<Level>>> states;
    states.push_back(std::make_unique<EndingPeriod>());
    fsms.CreateFsm("Level", level, std::move(states))->Start<EndingPeriod>();
    fsms.Update(0.0f, 0.0f);
    EXPECT_TRUE(level.leftOnShutdown);
    // By the end of that Update the machine has been dropped from the component and no longer
    // counts.
    EXPECT_EQ(fsms.Count(), 0);
}
} // namespace
