/*
 * Checks that the preload procedure starts its loads, waits until each has succeeded, and only
 * then changes the scene. The fixture's hooks supply the table names and merely record each
 * requested load, so tests fire the success or failure events themselves and pump frames to
 * deliver them. The dictionary is really loaded from the content folder. A failed load leaves the
 * procedure waiting and records a reason in StartupFailure, which later decides the exit code of a
 * headless run.
 */
#include "frame/procedure/PreloadProcedure.h"

#include "frame/procedure/ChangeSceneProcedure.h"
#include "frame/procedure/StartupFailure.h"
#include "frame/procedure/StartupHooks.h"
#include "platform/framework/DataTableEvents.h"
#include "support/frame/FrameworkFixture.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Orvik
{
namespace
{
class PreloadProcedureTest : public Testing::FrameworkFixture
{
protected:
    std::vector<std::string> tables{"Item", "Level", "Music"};
    // Name and asset path of each requested table, in request order.
    std::vector<std::pair<std::string, std::string>> started;

    void SetUp() override
    {
        FrameworkFixture::SetUp();
        // The reason is shared by the whole process, so one left by another test would be read as
        // a failure here.
        StartupFailure::Clear();
        StartupHooks hooks;
        // The explicit return type matters: without it the lambda would return a copy of the list
        // and not the member itself.
        hooks.tableList = [this]() -> const std::vector<std::string>& { return tables; };
        hooks.loadDataTable = [this](const std::string& name, const std::string& asset, const void*)
        { started.emplace_back(name, asset); };
        StartupHooks::Install(std::move(hooks));
        std::vector<std::unique_ptr<Platform::ProcedureBase>> procedures;
        procedures.push_back(std::make_unique<ProcedurePreload>());
        procedures.push_back(std::make_unique<ProcedureChangeScene>());
        Root().Procedure().Initialize(std::move(procedures));
    }
    void TearDown() override
    {
        StartupHooks::Install({});
        StartupFailure::Clear();
        FrameworkFixture::TearDown();
    }
    ProcedurePreload* Preload() { return Root().Procedure().GetProcedure<ProcedurePreload>(); }
    bool InPreload() { return Root().Procedure().IsCurrent<ProcedurePreload>(); }
    // Queues the success event, so the procedure sees it at the next Pump. The asset path must be
    // the one requested: "Item" gives "Assets/GameMain/DataTables/Item.bytes".
    void TableLoaded(const std::string& name, const void* userData)
    {
        Root().Event().Fire(nullptr, Platform::LoadDataTableSuccessEventArgs::Create(
                                         "Assets/GameMain/DataTables/" + name + ".bytes", 0.0f, userData));
    }
};

TEST_F(PreloadProcedureTest, StartsEveryTableAndTheDictionaryInOrder)
{
    Root().Procedure().StartProcedure<ProcedurePreload>();
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started[0], (std::pair<std::string, std::string>{"Item", "Assets/GameMain/DataTables/Item.bytes"}));
    EXPECT_EQ(started[2].first, "Music");
    EXPECT_EQ(Preload()->LoadedFlags().size(), 4u) << "three tables and the default dictionary";
    EXPECT_EQ(Preload()->LoadedFlags().count("Assets/GameMain/Localization/English/Dictionaries/Default.xml"), 1u);
    EXPECT_EQ(ProcedurePreload::DataTablesIndex, "Assets/GameMain/Configs/TableConfig.txt");
}

TEST_F(PreloadProcedureTest, GoesOnOnceAfterTheLastLoadInAnyOrder)
{
    Root().Procedure().StartProcedure<ProcedurePreload>();
    // The procedure passes itself as user data and accepts only events that carry it back.
    const void* me = Preload();
    TableLoaded("Music", me);
    TableLoaded("Item", me);
    Pump(3); // the dictionary arrives from the content folder meanwhile
    EXPECT_TRUE(InPreload());
    TableLoaded("Level", this); // another user's load
    Pump(2);
    EXPECT_TRUE(InPreload()) << "a success for another user data sets no flag";
    TableLoaded("Level", me);
    Pump(1);
    EXPECT_TRUE(Root().Procedure().IsCurrent<ProcedureChangeScene>());
    // The next scene is handed over through the state machine's data, not through a call.
    EXPECT_EQ(Root().Procedure().Machine()->GetInt("NextSceneId"), 1);
    EXPECT_FALSE(StartupFailure::Reason());
    // Without a recorded reason the given code passes through unchanged, 0 as well as 2.
    EXPECT_EQ(StartupFailure::HeadlessExitCode(0, stderr), 0);
    EXPECT_EQ(StartupFailure::HeadlessExitCode(2, stderr), 2);
}

TEST_F(PreloadProcedureTest, AFailedTableKeepsTheGameInThePreload)
{
    Root().Procedure().StartProcedure<ProcedurePreload>();
    const void* me = Preload();
    TableLoaded("Item", me);
    TableLoaded("Music", me);
    // Item and Music have succeeded, so Level is the one table holding the preload back.
    Root().Event().Fire(nullptr, Platform::LoadDataTableFailureEventArgs::Create(
                                     "Assets/GameMain/DataTables/Level.bytes", "broken row 3", me));
    Pump(5);
    EXPECT_TRUE(InPreload());
    EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Error,
                                "Can not load data table 'Assets/GameMain/DataTables/Level.bytes' from "
                                "'Assets/GameMain/DataTables/Level.bytes' with error message 'broken row 3'."));
    // A run that ends now can tell why the start-up stopped.
    ASSERT_TRUE(StartupFailure::Reason());
    EXPECT_EQ(*StartupFailure::Reason(),
              "data table 'Assets/GameMain/DataTables/Level.bytes' did not load: broken row 3");
    std::FILE* err = std::tmpfile();
    // A recorded reason turns a code of 0 into 1 and is written to the given stream.
    EXPECT_EQ(StartupFailure::HeadlessExitCode(0, err), 1);
    // The stream was just written, so it has to be repositioned before it may be read.
    std::rewind(err);
    // Zero-filled, and one byte is held back from the read, so the text ends in a null for the
    // comparison.
    char text[256] = {};
    std::fread(text, 1, sizeof(text) - 1, err);
    std::fclose(err);
    EXPECT_STREQ(text, "orvik: the start-up stopped: data table 'Assets/GameMain/DataTables/Level.bytes' did not "
                       "load: broken row 3\n");
}

TEST_F(PreloadProcedureTest, WithoutATableListItNeverGoesOn)
{
    // Removes the hooks from SetUp, so the procedure finds no table list when it starts; ten
    // frames then show that it stays put.
    StartupHooks::Install({});
    Root().Procedure().StartProcedure<ProcedurePreload>();
    Pump(10);
    EXPECT_TRUE(InPreload());
    EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Error, "no data-table list"));
    EXPECT_TRUE(StartupFailure::Reason());
}
} // namespace
} // namespace Orvik
