#pragma once
// A/B test assignment: the online assignment from the game server ("abTest"), or a local
// seeded draw when the server cannot be reached; the result is stored in the per-player
// settings, reported to analytics and handed to the server-value selection.
// Main thread only.

#include "config/abtest/AbTestData.h"
#include "config/constants/ConstantsMgr.h"
#include "frame/core/Singleton.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class HttpOperation;
}

namespace Orvik
{
class ABTestMgr final : public ModelSingle<ABTestMgr>
{
public:
    static constexpr int32_t NoRegion = INT32_MIN;

    void AbVersionInit(const ConstantsMgr::RoutineStarter& startRoutine);
    void AbVersionInit(Platform::Component& host); // the request routine runs on the host's object
    void AbVersionOfflineInit(const std::function<void()>& finish);
    void AbVersionCancelInit() { _isCanceled = true; }
    void InitConstants();
    void Clean() { constantDatas.clear(); }
    const AbTestFuncData* GetConfig(const std::string& key) const;

    // The request body of the online assignment from the saved lists.
    AbJson BuildRequest() const;

    std::optional<AbRegionData> abRegionData;
    int32_t _regionId = NoRegion;
    std::string _clientGroupList;
    std::string _clientAbTestList;
    std::string _groupList;
    std::string _abTestList;
    std::map<int16_t, std::string> GroupName;
    std::map<int16_t, std::string> AbTestName;
    std::map<int16_t, int16_t> AbTestIdToGroup;
    std::map<std::string, std::string> AbTestUseKeys; // constant key -> test id text
    std::vector<int32_t> onlineGroups;
    std::optional<std::vector<std::string>> curGroupNames;
    std::optional<std::vector<std::string>> curAbTests;
    std::vector<std::string> historyLists;
    bool _isCanceled = false;
    bool _isAbTestInitComplete = false;
    std::optional<std::string> CachedAbTestJson;
    std::map<std::string, AbTestFuncData> constantDatas;

private:
    void LoadConfig();
    void ReadSaved();
    void OnReply(const Platform::HttpOperation& op);
    void StoreLists(const std::vector<int32_t>& groups, const std::vector<int32_t>& tests, bool fromServer);
    bool IsKnownAssignment(const AbJsonToData& reply) const;

    uint64_t m_Request = 0; // a reply to an older attempt is dropped
};

std::vector<int32_t> SplitIdList(const std::string& text);
std::string JoinIdList(const std::vector<int32_t>& ids);
} // namespace Orvik
