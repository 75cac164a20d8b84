#pragma once
// Lookups over the loaded tables. Every call scans its table in file order (the tables are
// small; nothing is indexed or cached) and hands out the table's own rows, read-only.
// A table that is not loaded answers like an empty one.

#include "config/datatable/SingleArrayItemRef.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{
class DRAxis;
class DRChapter;
class DRFurnituregroup;
class DRItem;
class DRLabelname;
class DRLoading;
class DRLoadingresgroup;
class DRLocalnotification;
class DRMapskin;
class DRRole;
class DRRoleaction;
class DRRolereloading;
class DRRoomunlock;
class DRRotation;
class DRStory;
class DRTask;

// The tabs of the task panel that the System table gates.
enum class SystemConditionEnum : int32_t
{
    Photo = 1,
    Drama = 2,
    Role = 3,
};

class DataTableUtility
{
public:
    // What the lookups need from the player layers above (set at start-up).
    static void SetChapterSplitProvider(std::function<int()> provider);
    static void SetTopLevelProvider(std::function<int()> provider);
    // The random integer in [0, maxExclusive) of the greeting draw (the game's generator).
    static void SetRandomProvider(std::function<int(int maxExclusive)> provider);

    static std::vector<const DRTask*> GetChapterTaskByChapterId(int chapterid);
    static std::vector<int> GetChapterTaskByChapterIdAndSplit(int chapterId, int splitId);
    static const DRTask* GetTaskConfigById(int id);
    static const DRTask* FindTaskByMapId(int mapItemId);
    static std::vector<const DRTask*> GetAllTaskData();
    static const SingleArrayItemInfoRefList* GetAwardByChapter(int chapter);
    static std::vector<const DRLabelname*> GetUserLabel();
    static const DRItem* GetItemById(int id);
    static const DRRole* GetRoleById(int id);
    static const DRMapskin* GetMapSkinById(int id);
    static std::vector<const DRMapskin*> GetMapSkinsByMapId(int id);
    static std::vector<const DRMapskin*> GetAllMapskins();
    static const DRStory* GetDRStoryById(int id);
    static const DRLoading* GetCurLoadingConfig();
    static const DRLoadingresgroup* GetLoadingresgroupConfig(const std::string& name);
    static const DRFurnituregroup* GetDRFurnitureById(int id);
    static std::vector<const DRFurnituregroup*> GetDRFurnitureByRoomId(int id);
    static std::vector<const DRFurnituregroup*> GetBreakDRFurniture();
    static std::vector<const DRRoomunlock*> GetUnlockRoom();
    static int CaleTaskIdByStoryId(int storyid);
    static void CaleFurnitureLockTaskId(int nFurnitureId, int& nBreakTaskId, int& nNormalTaskId);
    static int GetConditionSystemByEnum(int systemConditionEnum);
    static const DRAxis* GetDRAxisById(int id);
    static const DRRolereloading* GetDRRolereloadingById(int id, const std::string& animation);
    static const DRRotation* GetDRRotationById(int id);
    static const DRRoleaction* GetDRRoleactionById(int id);
    static std::vector<const DRFurnituregroup*> GetAllFurnituregroups();
    static const DRRoleaction* CaleSayHelloRoleaction();
    // Null when the table is not loaded.
    static std::optional<std::vector<const DRLocalnotification*>> GetAllLocalnotificationConfig();
    static int CaleRoomIdByTask(const std::string& name);
    // The ResID of the last story that makes the piece appear; nullopt when none (or empty).
    static std::optional<std::string> FindFurnitureBornResID(int furniture);
    // Loads that story's cutscene script and hands its bytes to onScript (called only on a
    // successful load); the cutscene layer reads the picture-change action from them. The
    // asset is released after the call.
    static void GetFurnitureCommonType(int furniture,
                                       std::function<void(int furniture, const std::vector<uint8_t>& script)> onScript);
};
} // namespace Orvik
