/*
 * Chooses the mini-game on offer by joining two lists: table rows, loaded on first need, and
 * status entries, merged from the login event and the local server's list. The first entry still
 * in the Default state that has a table row wins, so the order of the entries matters. A status
 * change is sent out through the sources and seen here once the local list is merged again.
 * Configure has to supply the sources first; a missing one counts as no data, and Initial starts
 * both lists afresh.
 */
#include "level/minigame/MiniGameModel.h"

#include "config/datatable/rows/DRMinigame.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "player/PlayerEvents.h"

#include <memory>

namespace Orvik
{

namespace
{
std::unique_ptr<MiniGameModel>& Slot()
{
    static std::unique_ptr<MiniGameModel> instance;
    return instance;
}
} // namespace

MiniGameRow MiniGameRow::FromRow(const DRMinigame& row)
{
    MiniGameRow out;
    out.Id = row.Id();
    out.Type = row.Type();
    out.ConditionId = row.ConditionId();
    out.Icon = row.Icon();
    out.Name = row.Name();
    // A row without rewards gets an empty list, for which CoinReward and FirstRewardNum both give
    // 0.
    out.Reward = row.Reward().value_or(std::vector<SingleArrayItemInfoRef>{});
    out.LevelId = row.LevelId();
    out.Test_type = row.Test_type();
    return out;
}

int MiniGameRow::CoinReward() const
{
    // Stops at the first match and does not add up: two 1001 entries of 50 and 20 give 50, not 70.
    for (const auto& item : Reward)
        if (item.itemId == 1001) return item.num;
    return 0;
}

int MiniGameRow::FirstRewardNum() const
{
    return Reward.empty() ? 0 : Reward.front().num;
}

MiniGameModel& MiniGameModel::Instance()
{
    auto& slot = Slot();
    // After DestroyInstance the next call makes a new model whose sources are empty, so it has to
    // be configured again.
    if (!slot) slot = std::make_unique<MiniGameModel>();
    return *slot;
}

void MiniGameModel::DestroyInstance()
{
    auto& slot = Slot();
    // Unsubscribes before the model is freed; otherwise the event pool would keep a handler that
    // points to a dead object.
    if (slot) slot->Clear();
    slot.reset();
}

void MiniGameModel::Initial()
{
    Initial(Framework::HasEvent());
}

void MiniGameModel::Initial(Platform::EventComponent* events)
{
    // A pool of an earlier framework (the game started again in one process) is gone with its
    // subscriptions: only the current one is left.
    if (m_Events != events) m_Events = nullptr;
    // When the pool is the same as before, this removes the old subscription, so a second Initial
    // does not have the login event handled twice.
    Clear();
    _miniGameCData.clear();
    _miniGameSData.clear();
    m_Events = events;
    if (m_Events) m_Events->Subscribe(MsgGetPlayerInfoEventArgs::EventId, this, &MiniGameModel::OnLoginGetMiniGameInfo);
}

void MiniGameModel::Clear()
{
    if (m_Events)
        m_Events->Unsubscribe(MsgGetPlayerInfoEventArgs::EventId, this, &MiniGameModel::OnLoginGetMiniGameInfo);
    m_Events = nullptr;
}

void MiniGameModel::OnLoginGetMiniGameInfo(Platform::EventSender, const Platform::EventArgsBase& e)
{
    MergeLoginList(static_cast<const MsgGetPlayerInfoEventArgs&>(e).MiniGameRefs);
}

void MiniGameModel::MergeLoginList(const std::optional<std::vector<std::optional<Communication::MiniGameRef>>>& list)
{
    if (!list)
    {
        Platform::Log::Debug("OnLoginGetMiniGameInfo data error .");
        return;
    }
    for (const auto& entry : *list)
        if (entry) Merge(*entry); // a nil entry in the answer carries nothing to merge
}

void MiniGameModel::Merge(const Communication::MiniGameRef& entry)
{
    // A known id is overwritten in place, which keeps its position and so its turn in
    // GetCurMiniGame.
    for (auto& known : _miniGameSData)
        if (known.Id == entry.Id)
        {
            known = entry;
            return;
        }
    _miniGameSData.push_back(entry);
}

void MiniGameModel::CreateMiniGameCData()
{
    // Rows are loaded once. The guard tests for an empty list, so a table that was not ready and
    // gave no rows is asked again on the next call.
    if (!_miniGameCData.empty() || !SEAM(m_Sources, tableRows).Ready()) return;
    for (auto& row : m_Sources.tableRows())
    {
        bool replaced = false;
        // For a repeated id the later row wins but keeps the earlier place: ids 1, 2, 1 give two
        // rows, the first with the content of the third.
        for (auto& known : _miniGameCData)
            if (known.Id == row.Id)
            {
                known = row;
                replaced = true;
                break;
            }
        if (!replaced) _miniGameCData.push_back(std::move(row));
    }
}

// The pointer leads into _miniGameCData and is valid only until that list changes, so the public
// getters return a copy.
const MiniGameRow* MiniGameModel::FindRow(int id) const
{
    for (const auto& row : _miniGameCData)
        if (row.Id == id) return &row;
    return nullptr;
}

std::optional<MiniGameRow> MiniGameModel::GetMiniDataByID(int id)
{
    CreateMiniGameCData();
    if (const MiniGameRow* row = FindRow(id)) return *row;
    return std::nullopt;
}

std::optional<MiniGameRow> MiniGameModel::GetMiniDataByLevelID(int levelId)
{
    CreateMiniGameCData();
    for (const auto& row : _miniGameCData)
        if (row.LevelId == levelId) return row;
    return std::nullopt;
}

std::optional<MiniGameRow> MiniGameModel::GetCurMiniGame()
{
    CreateMiniGameCData();
    // The developer flag offers the first table row whatever its status.
    if (cookModel && !_miniGameCData.empty()) return _miniGameCData.front();
    // The local list is read only while no status is known, so it does not overwrite what the
    // login gave.
    if (_miniGameSData.empty() && SEAM(m_Sources, localList).Ready())
        if (auto local = m_Sources.localList())
            for (const auto& entry : *local)
                Merge(entry);
    // With entries 1 Complete, 2 Default and 3 Default the answer is 2. If 2 has no table row it
    // is passed over and 3 is given.
    for (const auto& entry : _miniGameSData)
    {
        if (entry.Status != static_cast<int>(MiniGameState::Default)) continue;
        if (const MiniGameRow* row = FindRow(entry.Id)) return *row;
    }
    return std::nullopt;
}

bool MiniGameModel::GetMiniUnlockState(int id)
{
    CreateMiniGameCData();
    const MiniGameRow* row = FindRow(id);
    if (!row) return false;
    // Only a switch configured as false blocks the row; one without configuration leaves the
    // decision to the condition, which counts as not met when its source is missing.
    if (SEAM(m_Sources, abSwitch).Ready())
        if (auto value = m_Sources.abSwitch(row->Test_type); value && !*value) return false;
    return SEAM(m_Sources, checkCondition).Or(false, row->ConditionId);
}

void MiniGameModel::UnlockMiniGame()
{
    CreateMiniGameCData();
    // Ids are gathered first so that no request, whose answer may come back at once, runs while
    // the rows are being walked.
    std::vector<int> unlocked;
    for (const auto& row : _miniGameCData)
        if (GetMiniUnlockState(row.Id)) unlocked.push_back(row.Id);
    for (int id : unlocked)
        MiniGame(id, static_cast<int>(MiniGameState::Default), {}, nullptr);
}

void MiniGameModel::MiniGame(int id, int status, Communication::RecordArray<Communication::RewardRef> rewards,
                             std::function<void(bool)> callback)
{
    Communication::MiniGameRequestBean request;
    request.Id = id;
    request.Status = status;
    request.Rewards = std::move(rewards);
    if (!SEAM(m_Sources, send).Ready())
    {
        Platform::Log::Error("mini-game: no server to send the status of {0}", id);
        if (callback) callback(false);
        return;
    }
    m_Sources.send(
        request,
        [this, alive = std::weak_ptr<char>(m_Alive), callback]
        {
            // The token is tested before this is used, and the caller's callback is dropped with
            // the model. The failure handler uses only the callback, so it needs no test.
            if (alive.expired()) return;
            Platform::Log::Info("MiniGameProtocol Success");
            // Merged before the callback runs, so a caller that asks for the current mini-game
            // there already sees the new status.
            if (SEAM(m_Sources, localList).Ready())
                if (auto local = m_Sources.localList())
                    for (const auto& entry : *local)
                        Merge(entry);
            if (callback) callback(true);
        },
        [callback](int)
        {
            if (callback) callback(false);
        });
}

bool MiniGameModel::GetAbTestIsOpen() const
{
    if (!SEAM(m_Sources, abSwitch).Ready() || !SEAM(m_Sources, tableRows).Ready()) return false;
    // Reads the rows from the source because a const method cannot fill the cached list. The first
    // row with a configured switch decides alone: nullopt, false, true gives false.
    for (const auto& row : m_Sources.tableRows())
        if (auto value = m_Sources.abSwitch(row.Test_type)) return *value;
    return false;
}

} // namespace Orvik
