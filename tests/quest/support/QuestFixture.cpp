/*
 * Builds the quest test environment on top of the framework fixture and takes it down again. SetUp
 * loads shipped tables, installs the quest services and puts recording lambdas behind the finish
 * and chapter-reward requests. Both lambdas store the request and then hand its callbacks to one
 * shared answer function, steered by answerCode and holdAnswers. Login feeds a chapter snapshot
 * into the task model, so it has to come after SetUp.
 */
#include "quest/support/QuestFixture.h"

#include "config/datatable/DataRowRegistry.h"
#include "config/datatable/DataTableUtility.h"
#include "frame/condition/ConditionMgr.h"
#include "platform/core/BuildPaths.h"
#include "platform/engine/Folders.h"
#include "platform/framework/DataTableComponent.h"
#include "player/UserInfoModel.h"
#include "quest/QuestServices.h"
#include "quest/conditions/DramaPlayingConditionBase.h"
#include "quest/tasks/TaskMgr.h"
#include "quest/tasks/TaskModel.h"
#include "quest/tasks/TaskSeams.h"
#include "town/map/TownEntity.h"

namespace Testing
{
void QuestFixture::SetUp()
{
    FrameworkFixture::SetUp();
    // Must come before the tables load: LoadShippedTable names each row class by text, so "Task"
    // becomes "Orvik.DRTask".
    Orvik::RegisterDataRowClasses();
    for (const char* name : {"Task", "Chapter", "Condition", "Conditionlist", "Story", "Drama", "Photo", "Roletaskinfo",
                             "Heads", "System"})
        LoadShippedTable(name);
    PlayerSetting().SetPlayerId(4242);
    Orvik::Quest::InstallQuestServices();
    Orvik::ConditionMgr::Instance().Init();
    Orvik::TaskSeams seams;
    auto answer = [this](std::function<void()> done, std::function<void(int)> failed)
    {
        // answerCode is read when run executes, not when the request is sent, so a held answer
        // follows the code set at the time the test runs it.
        std::function<void()> run = [this, done, failed]
        {
            if (answerCode == 0)
                done();
            else
                failed(answerCode);
        };
        if (holdAnswers)
            heldAnswers.push_back(run);
        else
            run();
    };
    seams.sendFinish =
        [this, answer](const Orvik::Communication::FinishTaskRequestBean& request, auto done, auto failed)
    {
        finishRequests.push_back(request);
        answer(done, failed);
    };
    seams.sendChapterReward =
        [this, answer](const Orvik::Communication::ChapterRewardRequestBean& request, auto done, auto failed)
    {
        chapterRequests.push_back(request);
        answer(done, failed);
    };
    Orvik::TaskSeams::Install(std::move(seams));
    Orvik::TaskModel::Instance().Initial();
    // canClick is static and outlives a test, so each one starts with the latch closed.
    Orvik::TaskMgr::canClick = false;
}

void QuestFixture::TearDown()
{
    Orvik::TaskModel::Instance().Clear();
    // The installed lambdas capture this fixture, so they are replaced before it goes away.
    Orvik::TaskSeams::Install({});
    Orvik::Quest::UninstallQuestServices();
    Orvik::Town::TownSeams::Install({});
    Orvik::DataTableUtility::SetChapterSplitProvider(nullptr);
    Orvik::ConditionMgr::DestroyInstance();
    Orvik::TaskModel::DestroyInstance();
    Orvik::UserInfoModel::DestroyInstance();
    FrameworkFixture::TearDown();
}

void QuestFixture::LoadShippedTable(const std::string& name)
{
    std::string text;
    // A failed ASSERT leaves just this function; SetUp still goes on to the next table.
    ASSERT_TRUE(
        Platform::ReadWholeFile(std::string(Platform::BuildPaths::ContentDir()) + "/tables/" + name + ".txt", text))
        << name;
    std::string error;
    auto* table = Root().DataTable().CreateDataTable("Orvik.DR" + name);
    ASSERT_NE(table, nullptr) << name;
    ASSERT_TRUE(Root().DataTable().ParseData(table, name + ".txt", text, error)) << name << ": " << error;
}

void QuestFixture::Login(int chapter, int split, const std::vector<int>& finished, int status)
{
    Orvik::Communication::ChapterRef ref;
    ref.ChapterId = chapter;
    ref.Split = split;
    ref.Status = status;
    // Makes the list present even when no id is finished, so the model gets an empty list and not
    // a missing one.
    ref.TaskStatus.emplace();
    for (int id : finished)
        ref.TaskStatus->push_back(Orvik::Communication::StatusRef{id, 1});
    Orvik::TaskModel::Instance().TakeChapter(ref);
}
} // namespace Testing
