/*
 * Gives the player A/B groups and tests, either from the server or by a local draw, and keeps them
 * across sessions. Both paths load the configuration and the saved lists first, and both end in
 * StoreLists, which saves the result and reports it to analytics. Groups and tests travel as two
 * parallel lists joined with "_", where entry i of one belongs to entry i of the other.
 * InitConstants then passes the test list and the constant keys gathered by LoadConfig to
 * ServerValueControl, so it has to run after one of the two paths.
 */
#include "config/abtest/ABTestMgr.h"

#include "config/ConstantKeys.h"
#include "config/TextSplit.h"
#include "config/abtest/AbTestLocalVersion.h"
#include "config/constants/ConstantsEvents.h"
#include "config/constants/RemoteConfigEnvironment.h"
#include "config/constants/ServerValueControl.h"
#include "frame/analytics/Analytics.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "platform/core/Log.h"
#include "platform/framework/DataTableText.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/HttpOperation.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/WebRequestComponent.h"

#include <algorithm>

namespace Orvik
{
namespace
{
constexpr auto Split = SplitConfigText;
} // namespace

// Parts that do not parse as an integer are left out: "12_x_7" gives 12 and 7.
std::vector<int32_t> SplitIdList(const std::string& text)
{
    std::vector<int32_t> ids;
    // Splitting an empty text still yields one empty part, so the empty list is returned before
    // that.
    if (text.empty()) return ids;
    for (const auto& part : Split(text, '_'))
    {
        int32_t v = 0;
        if (Platform::ParseInt32Cell(part, v)) ids.push_back(v);
    }
    return ids;
}

// The reverse of SplitIdList: 3 and 5 give "3_5", and no ids give an empty text.
std::string JoinIdList(const std::vector<int32_t>& ids)
{
    std::string out;
    for (size_t i = 0; i < ids.size(); ++i)
        out += (i ? "_" : "") + std::to_string(ids[i]);
    return out;
}

void ABTestMgr::LoadConfig()
{
    std::vector<int32_t> online;
    std::optional<std::string> text;
    // A cached configuration wins over the packaged ABTest asset, which is read only when the
    // cache is missing or empty.
    if (CachedAbTestJson && !CachedAbTestJson->empty())
        text = CachedAbTestJson;
    else if (Platform::ResourceComponent* resources = Framework::HasResource())
    {
        std::string bytes;
        if (resources->Resolver().ReadBytes(AssetUtility::GetJsonConfigAsset("ABTest"), bytes)) text = bytes;
    }
    abRegionData = text ? AbRegionData::Parse(*text) : std::nullopt;
    if (text && !abRegionData) Platform::Log::Error("The A/B configuration is not valid; it is ignored.");
    // An early return leaves the name maps and onlineGroups from an earlier load as they were.
    if (!abRegionData) return;
    for (const auto& region : abRegionData->region)
    {
        for (const auto& group : region.group)
        {
            // This stands before the known-group check below because onlineGroups is rebuilt on
            // each load, while the maps are filled only once per group. A group listed in several
            // regions is added once.
            if (group.online == 0 && std::find(online.begin(), online.end(), group.id) == online.end())
                online.push_back(group.id);
            const auto groupId = static_cast<int16_t>(group.id);
            // The first definition of a group id wins. A repeat in another region, or a second
            // load, skips the group together with its tests.
            if (GroupName.count(groupId)) continue;
            GroupName[groupId] = group.name;
            for (const auto& test : group.ab_test)
            {
                const int16_t testId = test.GetId();
                AbTestName.emplace(testId, test.name);
                AbTestIdToGroup.emplace(testId, groupId);
                // Such tests keep their name and group entries above, but claim no constant keys.
                if (test.constant_key.empty() || (group.online == 1 && group.off_use != 0)) continue;
                // Empty parts from a text like "a,,b" are skipped, and a key named by two tests
                // stays with the first.
                for (const auto& key : Split(test.constant_key, ','))
                    if (!key.empty()) AbTestUseKeys.emplace(key, test.id);
            }
        }
    }
    onlineGroups = std::move(online);
}

void ABTestMgr::ReadSaved()
{
    PlayerSettingComponent* settings = Framework::HasPlayerSetting();
    // Without the settings component the fields keep the values they have in memory.
    if (settings == nullptr) return;
    _regionId = settings->GetInt(Constant::Setting::regionKey, NoRegion);
    _clientGroupList = settings->GetString(Constant::Setting::clientGroupKey, "");
    _groupList = settings->GetString(Constant::Setting::groupKey, "");
    _clientAbTestList = settings->GetString(Constant::Setting::clientAbTestVersionKey, "");
    _abTestList = settings->GetString(Constant::Setting::abTestVersionKey, "");
}

// Sends the client lists, which hold local draws that no server assignment has replaced yet;
// StoreLists clears them once the server has assigned its own.
AbJson ABTestMgr::BuildRequest() const
{
    const RemoteConfigEnvironment& env = RemoteConfigEnvironment::Current();
    AbJson body;
    body.uid = env.Uid();
    body.regionId = _regionId;
    body.appVersion = env.ProtocolVersionNum();
    body.groups = SplitIdList(_clientGroupList);
    body.abTestIds = SplitIdList(_clientAbTestList);
    body.area = env.Area();
    body.ct = std::to_string(env.AppPlatform());
    return body;
}

void ABTestMgr::AbVersionInit(const ConstantsMgr::RoutineStarter& startRoutine)
{
    Platform::Log::Info("AbTest Online init");
    // Each attempt clears the cancel flag; only replies to earlier attempts are dropped.
    _isCanceled = false;
    // The routine below captures this number. If a second attempt raises the counter from 1 to 2,
    // the reply to attempt 1 no longer matches and is dropped.
    const uint64_t request = ++m_Request;
    // LoadConfig and ReadSaved have to come before BuildRequest, which takes the region and both
    // lists from the fields that ReadSaved fills.
    LoadConfig();
    ReadSaved();
    const std::string body = BuildRequest().ToJson();
    const std::string url = RemoteConfigEnvironment::Current().ServerUrl() + "abTest";
    std::shared_ptr<Platform::HttpOperation> op;
    Platform::WebRequestComponent* web =
        RemoteConfigEnvironment::Current().IsTransportAllowed(url) ? Framework::HasWebRequest() : nullptr;
    if (web != nullptr)
        op = web->Post(url, std::vector<uint8_t>(body.begin(), body.end()), "application/json;charset=utf-8", 8.0f);
    // No request was made, because the transport is not allowed for this URL, there is no web
    // component, or Post gave no operation. The failure event is fired here since no reply will
    // come to do it.
    if (!op)
    {
        if (Platform::EventComponent* events = Framework::HasEvent())
            events->Fire(this, AbTestLoadFinishEventArgs::Create(false));
        return;
    }
    // The step counter makes this a two-stage routine: the first call waits for the operation, the
    // second handles the reply and ends. The lambda shares ownership of the operation but holds
    // this as a plain pointer, so the manager has to outlive the routine.
    startRoutine(
        [this, op, request, step = 0]() mutable -> Platform::Wait
        {
            if (step++ == 0) return Platform::Wait::Until([op] { return op->IsDone(); });
            if (!_isCanceled && request == m_Request) OnReply(*op);
            return Platform::Wait::Done();
        });
}

void ABTestMgr::AbVersionInit(Platform::Component& host)
{
    AbVersionInit([&host](Platform::RoutineStep step) { host.StartRoutine(std::move(step)); });
}

// Checks the reply in full before touching any field, so a failed one leaves the earlier
// assignment in place. Each way out fires the load-finish event with its result, if there is an
// event component.
void ABTestMgr::OnReply(const Platform::HttpOperation& op)
{
    Platform::EventComponent* events = Framework::HasEvent();
    if (!op.IsSuccess() || op.StatusCode() != 200)
    {
        // Without an error text the status is logged instead, for example "HTTP 500".
        Platform::Log::Info("{0}", op.Error().empty() ? "HTTP " + std::to_string(op.StatusCode()) : op.Error());
        if (events) events->Fire(this, AbTestLoadFinishEventArgs::Create(false));
        return;
    }
    // A reply of the wrong shape, or naming groups and tests the configuration does not
    // have, changes nothing and is reported as a failure so the login falls back at once.
    auto reply = AbJsonToData::Parse(op.Text());
    // The size check has to come before IsKnownAssignment, which reads abTestIds with the index of
    // groups.
    if (!reply || reply->groups.size() != reply->abTestIds.size() || !IsKnownAssignment(*reply))
    {
        Platform::Log::Error("The A/B assignment reply is not valid; it is ignored.");
        if (events) events->Fire(this, AbTestLoadFinishEventArgs::Create(false));
        return;
    }
    // The region and names are set before StoreLists because it saves and reports them, and it
    // derives names itself only when curGroupNames is empty.
    _regionId = reply->regionId;
    curGroupNames = reply->curGroupNames;
    curAbTests = reply->curAbTestNames;
    historyLists = reply->newAbTestName;
    StoreLists(reply->groups, reply->abTestIds, true);
    if (events) events->Fire(this, AbTestLoadFinishEventArgs::Create(true));
}

// Each group has to be in the configuration and each non-zero test has to belong to the group at
// the same position. Group 4 with test 12 passes only if AbTestIdToGroup maps 12 to 4.
bool ABTestMgr::IsKnownAssignment(const AbJsonToData& reply) const
{
    if (!abRegionData) return true; // nothing to check against; ids are already range-checked
    for (size_t i = 0; i < reply.groups.size(); ++i)
    {
        const auto group = static_cast<int16_t>(reply.groups[i]);
        if (GroupName.count(group) == 0) return false;
        if (reply.abTestIds[i] == 0) continue; // a group without a test
        auto it = AbTestIdToGroup.find(static_cast<int16_t>(reply.abTestIds[i]));
        if (it == AbTestIdToGroup.end() || it->second != group) return false;
    }
    return true;
}

void ABTestMgr::AbVersionOfflineInit(const std::function<void()>& finish)
{
    Platform::Log::Info("AbTest Offline init");
    LoadConfig();
    ReadSaved();
    // Taken from the saved list, so ReadSaved has to run first; the draw receives the groups the
    // player already has.
    const std::vector<int32_t> assigned = SplitIdList(_groupList);
    if (!abRegionData) return;
    const RemoteConfigEnvironment& env = RemoteConfigEnvironment::Current();
    auto result = AbTestLocalVersion::Draw(*abRegionData, _regionId, assigned, env.ProtocolVersionNum(),
                                           env.DeviceUniqueIdentifier(), AbTestLocalVersion::LoadLabels());
    _regionId = result.regionId;
    StoreLists(result.groups, result.abTestIds, false);
    Platform::Log::Info("Local A/B test value drawn, region {0}", _regionId);
    if (finish) finish();
}

// A server result replaces the lists, while a local draw is added to them. In both cases the
// fields are updated first, then saved, then reported.
void ABTestMgr::StoreLists(const std::vector<int32_t>& groups, const std::vector<int32_t>& tests, bool fromServer)
{
    const std::string groupText = JoinIdList(groups);
    const std::string testText = JoinIdList(tests);
    if (fromServer)
    {
        // A non-empty server list takes over and empties its client counterpart, so those local
        // draws are not sent again. An empty one leaves both as they were.
        if (!groupText.empty())
        {
            _groupList = groupText;
            _clientGroupList.clear();
        }
        if (!testText.empty())
        {
            _abTestList = testText;
            _clientAbTestList.clear();
        }
    }
    else
    {
        auto append = [](std::string& list, const std::string& text)
        {
            if (text.empty()) return;
            // Adds to the end with a separator only when needed: "3_5" and "8" give "3_5_8", and
            // an empty list becomes "8".
            list = list.empty() ? text : list + "_" + text;
        };
        append(_clientGroupList, groupText);
        append(_groupList, groupText);
        append(_abTestList, testText);
        append(_clientAbTestList, testText);
    }

    // Names that a server reply has already set are kept; otherwise they are worked out here from
    // the ids.
    if (!curGroupNames && !_groupList.empty() && !_abTestList.empty())
    {
        const auto groupIds = SplitIdList(_groupList);
        const auto testIds = SplitIdList(_abTestList);
        std::vector<std::string> names;
        std::vector<std::string> testNames;
        for (size_t i = 0; i < groupIds.size(); ++i)
        {
            // Only groups that the configuration marks with online 0 are named. Skipping by index
            // keeps groupIds[i] and testIds[i] paired.
            if (std::find(onlineGroups.begin(), onlineGroups.end(), groupIds[i]) == onlineGroups.end()) continue;
            if (i >= testIds.size()) continue;
            auto g = GroupName.find(static_cast<int16_t>(groupIds[i]));
            if (g != GroupName.end()) names.push_back(g->second);
            auto t = AbTestName.find(static_cast<int16_t>(testIds[i]));
            if (t != AbTestName.end()) testNames.push_back(t->second);
        }
        curGroupNames = names;
        curAbTests = testNames;
    }

    if (PlayerSettingComponent* settings = Framework::HasPlayerSetting())
    {
        settings->SetInt(Constant::Setting::regionKey, _regionId);
        settings->SetString(Constant::Setting::groupKey, _groupList);
        settings->SetString(Constant::Setting::abTestVersionKey, _abTestList);
        settings->SetString(Constant::Setting::clientAbTestVersionKey, _clientAbTestList);
        settings->SetString(Constant::Setting::clientGroupKey, _clientGroupList);
        settings->Save();
    }

    // The split returns at least one part even for an empty list, so front() is valid here.
    if (Split(_groupList, '_').front().empty()) Platform::Log::Info("This account has no A/B group");
    // The lists are already saved at this point, so an exception while reporting is logged and
    // does not undo the assignment.
    try
    {
        AnalyticsProperties set = {{"g_ab_test_area", _regionId}};
        if (curGroupNames) set["g_ab_test_name"] = *curGroupNames;
        if (curAbTests) set["g_ab_test_group"] = *curAbTests;
        Analytics::UserSet(set);
        if (!historyLists.empty()) Analytics::UserAppend({{"g_ab_test_group_history", historyLists}});
    }
    catch (const std::exception&)
    {
        Platform::Log::Error("The A/B tracking event failed");
    }
    Platform::Log::Info("A/B test done, its event sent");
}

void ABTestMgr::InitConstants()
{
    ServerValueControl::Instance().InitAbTestConst(_abTestList, AbTestUseKeys,
                                                   [this]
                                                   {
                                                       // The flag is set before the event is fired, so a
                                                       // listener that calls GetConfig does not trigger its
                                                       // not-ready error.
                                                       _isAbTestInitComplete = true;
                                                       if (Platform::EventComponent* events = Framework::HasEvent())
                                                           events->Fire(this, AbTestInitFinishEventArgs::Create());
                                                   });
}

const AbTestFuncData* ABTestMgr::GetConfig(const std::string& key) const
{
    // An early call is logged but still looked up. The result points into constantDatas and stays
    // owned by the manager; an unknown key gives null, which callers have to check.
    if (!_isAbTestInitComplete)
        Platform::Log::Error("ABTestMgr not init complete, key:{0} can not use, please update your code!", key);
    auto it = constantDatas.find(key);
    if (it == constantDatas.end())
    {
        Platform::Log::Warning("key {0} is not exist ", key);
        return nullptr;
    }
    return &it->second;
}
} // namespace Orvik
