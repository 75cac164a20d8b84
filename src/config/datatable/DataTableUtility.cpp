/*
 * Answers questions about the loaded tables by running conditions over their rows. Table, All,
 * Where and First fetch the store on each call and turn a missing store or table into null or an
 * empty result, so the public methods mostly add just the condition. Three replaceable functions
 * supply the chapter split, the top level and random numbers, each with a fallback while unset.
 * Beyond plain lookups, some methods join stories to tasks, draw a weighted greeting or load a
 * story's script.
 */
#include "config/datatable/DataTableUtility.h"

#include "config/datatable/rows/DRAxis.h"
#include "config/datatable/rows/DRChapter.h"
#include "config/datatable/rows/DRFurnituregroup.h"
#include "config/datatable/rows/DRItem.h"
#include "config/datatable/rows/DRLabelname.h"
#include "config/datatable/rows/DRLoading.h"
#include "config/datatable/rows/DRLoadingresgroup.h"
#include "config/datatable/rows/DRLocalnotification.h"
#include "config/datatable/rows/DRMapskin.h"
#include "config/datatable/rows/DRRole.h"
#include "config/datatable/rows/DRRoleaction.h"
#include "config/datatable/rows/DRRolereloading.h"
#include "config/datatable/rows/DRRoomunlock.h"
#include "config/datatable/rows/DRRotation.h"
#include "config/datatable/rows/DRStory.h"
#include "config/datatable/rows/DRSystem.h"
#include "config/datatable/rows/DRTask.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/ResourceComponent.h"

namespace Orvik
{
namespace
{
// A function-local static is built on first use, so a setter works even during static
// initialisation. The returned reference lets setters and lookups share one slot.
std::function<int()>& ChapterSplit()
{
    static std::function<int()> f;
    return f;
}
std::function<int()>& TopLevel()
{
    static std::function<int()> f;
    return f;
}
std::function<int(int)>& RandomInt()
{
    static std::function<int(int)> f;
    return f;
}

// Null means either no store or no loaded table. The store is not kept between calls, so a table
// loaded later is found without any reset.
template <typename T> const Platform::DataTable<T>* Table()
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    return store ? store->GetDataTable<T>() : nullptr;
}

template <typename T> std::vector<const T*> All()
{
    const auto* table = Table<T>();
    return table ? table->GetAllDataRows() : std::vector<const T*>();
}

template <typename T, typename F> std::vector<const T*> Where(F condition)
{
    const auto* table = Table<T>();
    return table ? table->GetDataRows(condition) : std::vector<const T*>();
}

// Conditions may capture the caller's arguments by reference, as the name lookups do, because the
// scan ends before this returns.
template <typename T, typename F> const T* First(F condition)
{
    const auto* table = Table<T>();
    return table ? table->GetDataRow(std::function<bool(const T&)>(condition)) : nullptr;
}

// If an id occurs twice, the first matching row wins.
template <typename T> const T* FirstById(int id)
{
    return First<T>([id](const T& row) { return row.Id() == id; });
}

// Reads the slots when called, so it also reports providers set after registration.
void ListProviders(std::vector<Platform::SeamSlot>& out)
{
    out.push_back({"DataTableUtility", "chapterSplit", static_cast<bool>(ChapterSplit())});
    out.push_back({"DataTableUtility", "topLevel", static_cast<bool>(TopLevel())});
    out.push_back({"DataTableUtility", "random", static_cast<bool>(RandomInt())});
}
} // namespace

void DataTableUtility::SetChapterSplitProvider(std::function<int()> provider)
{
    ChapterSplit() = std::move(provider);
    Platform::SeamAudit::Register("DataTableUtility", &ListProviders);
}
void DataTableUtility::SetTopLevelProvider(std::function<int()> provider)
{
    TopLevel() = std::move(provider);
    Platform::SeamAudit::Register("DataTableUtility", &ListProviders);
}
void DataTableUtility::SetRandomProvider(std::function<int(int)> provider)
{
    RandomInt() = std::move(provider);
    Platform::SeamAudit::Register("DataTableUtility", &ListProviders);
}

std::vector<const DRTask*> DataTableUtility::GetChapterTaskByChapterId(int chapterid)
{
    return Where<DRTask>([chapterid](const DRTask& t) { return t.ChapterID() == chapterid; });
}

std::vector<int> DataTableUtility::GetChapterTaskByChapterIdAndSplit(int chapterId, int splitId)
{
    std::vector<int> ids;
    for (const DRTask* t : All<DRTask>())
        if (t->ChapterID() == chapterId && t->SplitTask() == splitId) ids.push_back(t->Id());
    return ids;
}

const DRTask* DataTableUtility::GetTaskConfigById(int id)
{
    return FirstById<DRTask>(id);
}

const DRTask* DataTableUtility::FindTaskByMapId(int mapItemId)
{
    // The id is compared with the Furniture column of the task.
    return First<DRTask>([mapItemId](const DRTask& t) { return t.Furniture() == mapItemId; });
}

std::vector<const DRTask*> DataTableUtility::GetAllTaskData()
{
    return All<DRTask>();
}

// Without a split provider, split 0 is looked up. Null covers both a missing row and a row with an
// empty reward cell. Otherwise the pointer leads into the table's own row and is valid only as
// long as that row.
const SingleArrayItemInfoRefList* DataTableUtility::GetAwardByChapter(int chapter)
{
    const int split = ChapterSplit() ? ChapterSplit()() : 0;
    const DRChapter* row =
        First<DRChapter>([chapter, split](const DRChapter& c) { return c.Chapter() == chapter && c.Split() == split; });
    if (row == nullptr || !row->Reward()) return nullptr;
    return &row->Reward();
}

std::vector<const DRLabelname*> DataTableUtility::GetUserLabel()
{
    return All<DRLabelname>();
}
const DRItem* DataTableUtility::GetItemById(int id)
{
    return FirstById<DRItem>(id);
}
const DRRole* DataTableUtility::GetRoleById(int id)
{
    return FirstById<DRRole>(id);
}
const DRMapskin* DataTableUtility::GetMapSkinById(int id)
{
    return FirstById<DRMapskin>(id);
}

std::vector<const DRMapskin*> DataTableUtility::GetMapSkinsByMapId(int id)
{
    return Where<DRMapskin>([id](const DRMapskin& s) { return s.FurnitureID() == id; });
}

const DRStory* DataTableUtility::GetDRStoryById(int id)
{
    return FirstById<DRStory>(id);
}

// The level range is half open: with rows 1 to 10 and 10 to 20, level 10 belongs to the second.
// Without a provider the level counts as 0.
const DRLoading* DataTableUtility::GetCurLoadingConfig()
{
    const int top = TopLevel() ? TopLevel()() : 0;
    return First<DRLoading>([top](const DRLoading& l) { return l.BeginLevelId() <= top && top < l.EndLevelId(); });
}

const DRLoadingresgroup* DataTableUtility::GetLoadingresgroupConfig(const std::string& name)
{
    return First<DRLoadingresgroup>([&name](const DRLoadingresgroup& g) { return g.LoadingName() == name; });
}

const DRFurnituregroup* DataTableUtility::GetDRFurnitureById(int id)
{
    return FirstById<DRFurnituregroup>(id);
}

std::vector<const DRFurnituregroup*> DataTableUtility::GetDRFurnitureByRoomId(int id)
{
    return Where<DRFurnituregroup>([id](const DRFurnituregroup& f) { return f.RoomType() == id; });
}

std::vector<const DRFurnituregroup*> DataTableUtility::GetBreakDRFurniture()
{
    return All<DRFurnituregroup>();
}
std::vector<const DRRoomunlock*> DataTableUtility::GetUnlockRoom()
{
    return All<DRRoomunlock>();
}

int DataTableUtility::CaleTaskIdByStoryId(int storyid)
{
    const DRTask* t = First<DRTask>([storyid](const DRTask& task) { return task.StoryID() == storyid; });
    return t ? t->Id() : -1;
}

// Both outputs are reset first, so a piece that no story lists gives -1 twice. If stories 4 and 9
// both list the piece, and only 4 has a task, the result is still -1. Stopping at the first match
// would change that.
void DataTableUtility::CaleFurnitureLockTaskId(int nFurnitureId, int& nBreakTaskId, int& nNormalTaskId)
{
    nBreakTaskId = -1;
    nNormalTaskId = -1;
    // The last story in file order that lists the piece decides, even with no task (-1).
    for (const DRStory* story : All<DRStory>())
    {
        if (story->FurnitureDie())
            for (const auto& entry : *story->FurnitureDie())
                if (entry.itemId == nFurnitureId) nBreakTaskId = CaleTaskIdByStoryId(story->Id());
        if (story->FurnitureBorn())
            for (const auto& entry : *story->FurnitureBorn())
                if (entry.itemId == nFurnitureId) nNormalTaskId = CaleTaskIdByStoryId(story->Id());
    }
}

// A missing row gives 0, which callers can't tell from a stored ConditionID of 0.
int DataTableUtility::GetConditionSystemByEnum(int systemConditionEnum)
{
    const DRSystem* row = FirstById<DRSystem>(systemConditionEnum);
    return row ? row->ConditionID() : 0;
}

const DRAxis* DataTableUtility::GetDRAxisById(int id)
{
    return FirstById<DRAxis>(id);
}

const DRRolereloading* DataTableUtility::GetDRRolereloadingById(int id, const std::string& animation)
{
    return First<DRRolereloading>([id, &animation](const DRRolereloading& r)
                                  { return r.RoleId() == id && r.AnimationName() == animation; });
}

const DRRotation* DataTableUtility::GetDRRotationById(int id)
{
    return FirstById<DRRotation>(id);
}
const DRRoleaction* DataTableUtility::GetDRRoleactionById(int id)
{
    return FirstById<DRRoleaction>(id);
}
std::vector<const DRFurnituregroup*> DataTableUtility::GetAllFurnituregroups()
{
    return All<DRFurnituregroup>();
}

std::vector<const DRMapskin*> DataTableUtility::GetAllMapskins()
{
    return All<DRMapskin>();
}

// Draws one row of ActionType 3 with a chance proportional to its weight. Weights 2, 3 and 5 give
// the sum 10 and the ranges [0,2), [2,5) and [5,10), so a draw of 4 picks the second. The result
// is null when there are no such rows or all weights are 0.
const DRRoleaction* DataTableUtility::CaleSayHelloRoleaction()
{
    std::vector<const DRRoleaction*> greetings;
    int sum = 0;
    for (const DRRoleaction* a : All<DRRoleaction>())
        if (a->ActionType() == 3)
        {
            greetings.push_back(a);
            sum += a->ActionWeight();
        }
    // Without an installed generator the engine's own unseeded one draws.
    int r = 0;
    // The sum check keeps an empty range away from both generators. With neither a provider nor an
    // engine, r stays 0 and the first row with a positive weight is taken.
    if (sum > 0 && RandomInt())
        r = RandomInt()(sum);
    else if (sum > 0)
        if (Platform::Engine* engine = Platform::Engine::Current()) r = engine->Random().Range(0, sum);
    int bound = 0;
    for (const DRRoleaction* a : greetings)
    {
        // The ranges join without gaps, and a row of weight 0 has an empty one, so it is never
        // picked.
        if (bound <= r && r < bound + a->ActionWeight()) return a;
        bound += a->ActionWeight();
    }
    return nullptr;
}

std::optional<std::vector<const DRLocalnotification*>> DataTableUtility::GetAllLocalnotificationConfig()
{
    // Where would turn a missing table into an empty list, so the table is tested first to keep
    // the two cases apart.
    if (Table<DRLocalnotification>() == nullptr) return std::nullopt;
    return Where<DRLocalnotification>([](const DRLocalnotification& n) { return n.Platform() == 1; });
}

// Follows the name to a story, the story's id to a task, and the task to its ChapterID. A matching
// story without a task does not end the search, as a later story may carry the same ResID.
int DataTableUtility::CaleRoomIdByTask(const std::string& name)
{
    for (const DRStory* story : All<DRStory>())
    {
        if (story->ResID() != name) continue;
        for (const DRTask* task : All<DRTask>())
        {
            if (task->StoryID() != story->Id()) continue;
            // With repeated task ids, the ChapterID comes from the first row with that id, not
            // necessarily from task.
            if (const DRTask* again = GetTaskConfigById(task->Id())) return again->ChapterID();
        }
    }
    return -1;
}

std::optional<std::string> DataTableUtility::FindFurnitureBornResID(int furniture)
{
    std::optional<std::string> resId;
    for (const DRStory* story : All<DRStory>())
    {
        if (!story->FurnitureBorn()) continue;
        for (const auto& entry : *story->FurnitureBorn())
            if (entry.itemId == furniture)
            {
                resId = story->ResID();
                // Leaves only this story's list. The outer loop goes on, so a later story
                // overwrites the result, even with an empty ResID that then gives nullopt.
                break;
            }
    }
    if (!resId || resId->empty()) return std::nullopt;
    return resId;
}

void DataTableUtility::GetFurnitureCommonType(int furniture,
                                              std::function<void(int, const std::vector<uint8_t>&)> onScript)
{
    auto resId = FindFurnitureBornResID(furniture);
    Platform::ResourceComponent* resources = Framework::HasResource();
    // Ends quietly without calling onScript, so callers must not count on an answer.
    if (!resId || resources == nullptr) return;
    Platform::LoadAssetCallbacks callbacks;
    // The callback owns copies of what it needs, as it may run after this function has returned.
    callbacks.success = [furniture, onScript = std::move(onScript)](const std::string& assetName,
                                                                    Platform::Asset* asset, float, Platform::UserData)
    {
        // The bytes belong to the asset released just below, so onScript must copy whatever it
        // wants to keep.
        if (onScript) onScript(furniture, asset->Bytes());
        // The component is fetched again because the earlier pointer could be stale by the time
        // the load completes.
        if (Platform::ResourceComponent* res = Framework::HasResource()) res->UnloadAsset(assetName);
    };
    resources->LoadAsset(AssetUtility::GetDramaDataAsset(*resId), 0, Platform::AssetKind::Text, std::move(callbacks));
}
} // namespace Orvik
