// The league's three requests: join, refresh and claim.
#include "liveops/ranked/league/FullLevelModel.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"

namespace Orvik::FullLevel
{
using Communication::IslandLeagueDataRef;

// ---- requests

void FullLevelModel::IslandLeagueBeginRequest(std::function<void(bool)> done)
{
    // Joining needs a reachable network and a ready sender. Without either, done(false) runs
    // inside this call, before it returns, so the caller must have its own state set first.
    if (!Reachable() || !SEAM(CurrentSeams(), sendBegin).Ready())
    {
        if (done) done(false);
        return;
    }
    // The lambdas keep the generation of the moment of sending. If it has moved on when the answer
    // comes, the answer is dropped and done is not called.
    const int generation = m_Generation;
    CurrentSeams().sendBegin(
        [this, generation, done](const Communication::IslandLeagueBeginResponseBean& response)
        {
            if (generation != m_Generation) return;
            if (!response.Data || !response.Data->Ranks)
            {
                Platform::Log::Error("islandLeagueBegin answered without a league record; not joined");
                if (done) done(false);
                return;
            }
            SetIslandLeagueData(*response.Data);
            // StartTime goes into both anchors, server and local, before SynchronizeTime runs, so
            // the two begin a joined league from the same value.
            SetFullLevelServerTime(StartTime);
            SetFullLevelLocalTime(StartTime);
            SynchronizeTime();
            if (done) done(true);
        },
        [this, generation, done](int)
        {
            if (generation != m_Generation) return;
            if (done) done(false);
        });
}

// Apart from answers dropped by the generation check, done runs on success and on failure alike,
// so a caller can draw from the stored record. It may run before this method returns.
void FullLevelModel::IslandLeagueGetDataRequest(std::function<void()> done)
{
    const IslandLeagueDataRef* d = IslandLeagueData();
    if (d && d->State == 1)
    {
        if (done) done();
        return;
    }
    // Not joined: there is no league to ask about.
    if (!Reachable() || !SEAM(CurrentSeams(), sendGetData).Ready() || Id == -1)
    {
        SynchronizeTimeFail();
        if (done) done();
        return;
    }
    Communication::IslandLeagueGetDataRequestBean request;
    request.Id = Id;
    const int generation = m_Generation;
    CurrentSeams().sendGetData(
        request,
        [this, generation, done](const Communication::IslandLeagueGetDataResponseBean& response)
        {
            if (generation != m_Generation) return;
            // An answer without ranks does not overwrite the stored record, yet the time is still
            // synchronized and done still runs.
            if (response.Data && response.Data->Ranks)
                SetIslandLeagueData(*response.Data);
            else
                Platform::Log::Error("islandLeagueGetData answered without a league record; the stored one stays");
            SynchronizeTime();
            if (done) done();
        },
        [this, generation, done](int)
        {
            if (generation != m_Generation) return;
            if (done) done();
            SynchronizeTimeFail();
        });
}

// Here done runs only after a successful claim, with the rank from the answer. The offline path,
// the refusal and a failed request all end without it.
void FullLevelModel::FullLevelEndRequest(std::function<void(int)> done)
{
    if (!Reachable() || !SEAM(CurrentSeams(), sendEnd).Ready())
    {
        SynchronizeTimeFail();
        SEAM(CurrentSeams(), showTip)("General.Tip.Connection_Lost");
        SEAM(CurrentSeams(), closePanel)(FullLevelPanelUI);
        return;
    }
    const IslandLeagueDataRef* d = IslandLeagueData();
    // One claim per league: none while one is on its way, none once it is stored.
    if (m_Claiming || (d && d->State == 1))
    {
        Platform::Log::Warning("league claim refused: {0}", m_Claiming ? "one is on its way" : "already claimed");
        return;
    }
    // Set before sending, so an answer delivered inside sendEnd clears the flag last. Set
    // afterwards, it would stay true and block later claims.
    m_Claiming = true;
    Communication::IslandLeagueEndRequestBean request;
    request.Id = Id;
    request.Rank = Rank;
    const int generation = m_Generation;
    CurrentSeams().sendEnd(
        request,
        [this, generation, done](const Communication::IslandLeagueEndResponseBean& response)
        {
            // Checked before the flag is cleared, so a late answer from an earlier generation
            // cannot release a claim sent in the current one.
            if (generation != m_Generation) return;
            m_Claiming = false;
            if (_islandLeagueData && _islandLeagueData->State == 1) return; // paid already
            if (_islandLeagueData) _islandLeagueData->State = 1;
            StoreRecord(); // stored before anything is paid, so a restart cannot pay again
            // The rank in the answer replaces the one sent, and the rewards follow it: a claim
            // sent with rank 4 and answered with 3 pays the rewards of rank 3.
            Rank = response.Rank;
            Platform::Log::Info("Rank at the claim: {0}", Rank);
            OpenStartLevelState = LevelType::Finish;
            if (const std::optional<std::vector<LeagueReward>> rewards = GetRewardInfo(Rank))
                for (const LeagueReward& r : *rewards)
                    Grant(r.itemId, r.num);
            if (done) done(Rank);
            SynchronizeTime();
        },
        [this, generation](int)
        {
            if (generation != m_Generation) return;
            // Releasing the flag while State is untouched lets the player claim again after a
            // failure.
            m_Claiming = false;
            SynchronizeTimeFail();
        });
}

void FullLevelModel::Grant(int itemId, int count)
{
    SEAM(CurrentSeams(), grant)(itemId, count);
}

} // namespace Orvik::FullLevel
