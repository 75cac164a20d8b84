// Condition and red-point queries over the shipped tables, as screens ask them every time
// they refresh: each must stay within 5 µs.
#include "config/datatable/DataRowRegistry.h"
#include "config/datatable/DataTablePreload.h"
#include "frame/condition/ConditionMgr.h"
#include "frame/core/Framework.h"
#include "net/protocol/records/PlayerRefs.h"
#include "platform/core/Log.h"
#include "platform/framework/DataTableComponent.h"
#include "player/UserInfoModel.h"
#include "quest/QuestServices.h"
#include "quest/tasks/TaskMgr.h"
#include "quest/tasks/TaskModel.h"

#include <benchmark/benchmark.h>

namespace
{
// Builds the whole fixture on the first call and hands back the same store on later ones, so the
// four benchmarks share one loaded set of tables and one player state. A change to the state here
// therefore shifts the figures of all four.
Platform::DataTableComponent& Store()
{
    // A function-local static runs its lambda once per process. The store is created with new and
    // not deleted here, so the pointer registered in Framework stays valid until the process
    // exits.
    static Platform::DataTableComponent* store = []
    {
        Platform::Log::SetLevel(Platform::LogLevel::Error);
        Orvik::RegisterDataRowClasses();
        auto* s = new Platform::DataTableComponent();
        s->SetAssetRoots({ORVIK_GENERATED_CONTENT_DIR, ORVIK_CONTENT_DIR});
        Orvik::DataTablePreload::LoadAllDataTables(*s, nullptr);
        s->Update();
        Orvik::BuiltinComponents parts;
        parts.DataTable = s;
        Orvik::Framework::InitBuiltinComponents(parts);
        Orvik::Quest::InstallQuestServices();
        Orvik::ConditionMgr::Instance().Init();
        // mid chapter 1: two tasks finished, one pending
        Orvik::Communication::ChapterRef chapter;
        // Task 101 reaches the model through TakeChapter, while 102 is appended to its two lists
        // by hand. BM_TaskCondition asks about that same 102, so the two ids have to change
        // together.
        chapter.ChapterId = 1;
        chapter.TaskStatus.emplace();
        chapter.TaskStatus->push_back(Orvik::Communication::StatusRef{101, 1});
        Orvik::TaskModel::Instance().TakeChapter(chapter);
        Orvik::TaskModel::Instance().m_TaskStatus.push_back(102);
        Orvik::TaskModel::Instance().Tasks.push_back(102);
        Orvik::UserInfoModel::Instance().TopLevel = 12;
        Orvik::UserInfoModel::Instance().TaskCoin = 40;
        return s;
    }();
    return *store;
}

void BM_ConditionList(benchmark::State& state)
{
    // Called ahead of the loop so that loading the tables, if this is the first benchmark to run,
    // stays out of the timing.
    Store();
    const int list = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Orvik::ConditionMgr::Instance().CheckTableDataCondition(list));
}
// a level list, a task list, all of two, any of two, two missing rows
BENCHMARK(BM_ConditionList)->Arg(3)->Arg(10)->Arg(50)->Arg(51)->Arg(19)->Unit(benchmark::kMicrosecond);

void BM_TaskCondition(benchmark::State& state)
{
    Store();
    // DoNotOptimize makes the compiler treat the result as used; otherwise a query whose answer is
    // ignored could be removed.
    for (auto _ : state)
        benchmark::DoNotOptimize(Orvik::ConditionMgr::Instance().CheckTask(102));
}
BENCHMARK(BM_TaskCondition)->Unit(benchmark::kMicrosecond);

void BM_TaskRedPointCount(benchmark::State& state)
{
    // Repeats the call because a benchmark filter may leave this as the only one that runs.
    Store();
    for (auto _ : state)
        benchmark::DoNotOptimize(Orvik::TaskMgr::TaskRedPointCount());
}
BENCHMARK(BM_TaskRedPointCount)->Unit(benchmark::kMicrosecond);

void BM_ChapterRewardRedPoint(benchmark::State& state)
{
    Store();
    // Nothing changes the player state between passes, so each pass puts the same question to the
    // same data.
    for (auto _ : state)
        benchmark::DoNotOptimize(Orvik::TaskMgr::GetRedChapterReward());
}
BENCHMARK(BM_ChapterRewardRedPoint)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
