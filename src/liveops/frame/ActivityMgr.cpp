/*
 * Owns one model per live-event kind and drives them through a login. Models are installed first,
 * then Init loads the rows and hands over the cached records, and Clear ends the session so that
 * the next Init starts the models again. ClientRefresh collects the models that want values, sends
 * their ids and cycles, and pairs the answer with them by position. The rows sit in a file-wide
 * cache, read from the data table on first use, while ActivityHelper works on its own copy of
 * them.
 */
#include "liveops/frame/ActivityMgr.h"

#include "config/datatable/rows/DRActivity.h"
#include "frame/core/Framework.h"
#include "liveops/frame/ActivityEvents.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/LeastActivityModel.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/DataTableComponent.h"
#include "ui/generated/UIName.h"

namespace Orvik
{
namespace
{
// Unset means the table has not been read yet, which differs from a table that was read and had no
// row for this platform.
std::optional<std::vector<ActivityRow>> g_Activities;

// None while the table is not loaded yet, so an early call does not fix an empty list.
std::optional<std::vector<ActivityRow>> ReadTable()
{
    std::vector<ActivityRow> rows;
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<DRActivity>() : nullptr;
    if (!table) return std::nullopt;
    const std::string& platform = ActivitySeams::Current().platform;
    for (const DRActivity* r : table->GetAllDataRows())
    {
        if (!ActivityMgr::AppliesTo(r->Plat(), platform)) continue;
        ActivityRow row{r->Id(),     r->Switch(),     r->Active_condition(),
                        r->Type(),   r->Start_time(), r->Activity_time(),
                        r->Period(), r->Test_type(),  r->Plat()};
        // Rows enter the cache here or through SetDrActivities, and both prepare them first, since
        // the time queries rely on prepared rows.
        ActivityTime::Prepare(row);
        rows.push_back(std::move(row));
    }
    return rows;
}

int Ui(UIName name)
{
    return static_cast<int>(name);
}
} // namespace

const std::array<ActivityEnum, 7>& ActivityMgr::RegistryOrder()
{
    static const std::array<ActivityEnum, 7> order = {
        ActivityEnum::PushOff,      ActivityEnum::ContinuousBox, ActivityEnum::MatchPass,   ActivityEnum::MasterChef,
        ActivityEnum::OneHourMatch, ActivityEnum::TurnPlate,     ActivityEnum::SailingMatch};
    return order;
}

ActivityMgr::ActivityMgr()
{
    using E = ActivityEnum;
    // The order of the calls below is the order of every walk. It repeats RegistryOrder by hand,
    // so a change to one needs the same change in the other; note that it is not the numeric
    // order, as MatchPass (4) comes before MasterChef (3).
    auto add = [this](E kind, UIName ui, int activityId, int fixedId)
    { _activityModels.emplace_back(kind, std::make_unique<LeastActivityModel>(kind, Ui(ui), activityId, fixedId)); };
    add(E::PushOff, UIName::PushOffGiftPanel, 0, 0);
    add(E::ContinuousBox, UIName::ContinuePanel, 0, 0);
    add(E::MatchPass, UIName::MatchPassMainUI, 6, 0);
    add(E::MasterChef, UIName::MasterChefMain, 0, 0);
    add(E::OneHourMatch, UIName::OneHourMatchPanel, 0, 7);
    add(E::TurnPlate, UIName::TurnPlatePanel, 0, 0);
    add(E::SailingMatch, UIName::SailingRacePanel, 9, 9);
}

bool ActivityMgr::InstallModel(std::unique_ptr<ActivityBase> model)
{
    if (!model) return false;
    // Init has already called Initial on the slots, so a model arriving now would miss it. Clear
    // resets the flag, which makes installing possible again between two logins.
    if (IsInit)
    {
        Platform::Log::Error("live-event model {0} installed after login; ignored",
                             ActivityEnumName(model->GetActivityType()));
        return false;
    }
    for (auto& [kind, slot] : _activityModels)
        if (kind == model->GetActivityType())
        {
            // The model held so far is destroyed here, so a pointer got earlier from
            // GetActivityModelByType for this kind is no longer valid.
            slot = std::move(model);
            return true;
        }
    Platform::Log::Error("live-event kind {0} has no registry slot", static_cast<int>(model->GetActivityType()));
    return false;
}

ActivityBase* ActivityMgr::GetActivityModelByType(ActivityEnum type)
{
    for (auto& [kind, model] : _activityModels)
        if (kind == type) return model.get();
    return nullptr;
}

void ActivityMgr::Init()
{
    // Runs on every call, even a repeated one; the rest happens once until Clear.
    UserInfoActivity::Instance().Init();
    if (IsInit) return;
    ActivityHelper::InitData();
    // Set before the walk, so an InstallModel call made from inside Initial is refused and cannot
    // destroy the model that is running.
    IsInit = true;
    for (auto& [kind, model] : _activityModels)
        model->Initial(_cacheInitData ? &*_cacheInitData : nullptr);
}

void ActivityMgr::Clear()
{
    if (IsInit)
    {
        for (auto& [kind, model] : _activityModels)
            model->Clear();
        IsInit = false;
    }
    // The store goes with the player: the next login must not see this one's records.
    UserInfoActivity::Instance().Clear();
    // Requests still under way hold the old number, say 4 against 5 now, and their answers are
    // dropped. It is raised even when Init never ran.
    ++_loginGeneration;
    ActivityHelper::IsDouble = false;
}

void ActivityMgr::ClientRefresh()
{
    // The participants are fixed when the request is built, and the answer is paired with
    // exactly them: a model that joins or leaves meanwhile cannot shift the pairs.
    std::vector<ActivityBase*> asked;
    Communication::ClientRefreshRequestBean request;
    request.Activitys.emplace();
    for (auto& [kind, model] : _activityModels)
        if (model->IsNeedClientRefresh())
        {
            asked.push_back(model.get());
            Communication::ActivityDataRef ref;
            ref.ActivityId = model->GetActivityId();
            ref.Cycle = model->GetCycleById();
            request.Activitys->push_back(ref);
        }
    const ActivitySeams& seams = ActivitySeams::Current();
    // Shared by the offline branch and the answer handler; both give the models their values
    // first, so listeners find them in place.
    auto fireDone = []
    {
        if (Platform::EventComponent* events = Framework::HasEvent())
            events->Fire(nullptr, ClientRefreshEventArgs::Create());
    };
    // When the network is known to be down, the asked models get -1 for both values at once and
    // the done event still goes out. Without a reachability seam the request is simply tried.
    if (SEAM(seams, networkReachable).Ready() && !seams.networkReachable())
    {
        for (ActivityBase* model : asked)
            model->ClientRefresh(-1, -1);
        fireDone();
        return;
    }
    if (!SEAM(seams, clientRefresh).Ready())
    {
        Platform::Log::Warning("ClientRefreshFailed {0}", -1);
        return;
    }
    const int generation = _loginGeneration;
    seams.clientRefresh(
        request,
        [this, asked, generation, fireDone](const Communication::ClientRefreshResponseBean& answer)
        {
            Platform::Log::Warning("ClientRefreshSuccess ");
            // Must come before asked is touched: after a logout InstallModel may have replaced a
            // model, leaving its pointer in asked dangling, and the values belong to the previous
            // player anyway.
            if (generation != _loginGeneration)
            {
                Platform::Log::Warning("client refresh answered after a logout; dropped");
                return;
            }
            const size_t ranks = answer.Ranks ? answer.Ranks->size() : 0;
            const size_t data = answer.Data ? answer.Data->size() : 0;
            // Both lists must reach position i. With three models asked, three ranks and two data
            // values, the third model gets -1 and -1 and an error is logged; surplus values are
            // ignored.
            for (size_t i = 0; i < asked.size(); ++i)
            {
                if (i < ranks && i < data)
                    asked[i]->ClientRefresh((*answer.Ranks)[i], (*answer.Data)[i]);
                else
                {
                    Platform::Log::Error("client refresh answer has no pair {0} for {1}; it keeps no value", i,
                                         ActivityEnumName(asked[i]->GetActivityType()));
                    asked[i]->ClientRefresh(-1, -1);
                }
            }
            const ActivitySeams& s = ActivitySeams::Current();
            SEAM(s, lifeBag)(answer.LifeNum);
            fireDone();
        },
        [](int code) { Platform::Log::Warning("ClientRefreshFailed {0}", code); });
}

void ActivityMgr::EndLevelAddActivityData(Communication::RecordArray<Communication::ActivityDataRef>& activityDataRefs,
                                          int gameState)
{
    for (auto& [kind, model] : _activityModels)
        if (model->GetActivityOpen()) model->EndLevelAddData(activityDataRefs, gameState);
}

void ActivityMgr::EndLevelSuccess(int state)
{
    // Openness is asked model by model during the walk, so a closed event gets no call.
    for (auto& [kind, model] : _activityModels)
        if (model->GetActivityOpen()) model->EndLevelSuccess(state);
}

const std::vector<ActivityRow>& ActivityMgr::GetDrActivities()
{
    static const std::vector<ActivityRow> none;
    // If the table is still not loaded the cache stays unset and the next call tries again; until
    // then callers get the shared empty list.
    if (!g_Activities) g_Activities = ReadTable();
    return g_Activities ? *g_Activities : none;
}

void ActivityMgr::SetDrActivities(std::vector<ActivityRow> rows)
{
    // These rows skip the platform filter that ReadTable applies, so the caller passes just the
    // ones it wants.
    for (ActivityRow& row : rows)
        ActivityTime::Prepare(row);
    g_Activities = std::move(rows);
}

void ActivityMgr::ResetDrActivities()
{
    // ActivityHelper keeps answering from its copy until its InitData runs again.
    g_Activities.reset();
}
} // namespace Orvik
