#pragma once
// The live events' state inside the user part: one entry per activity row with its cycle
// number and its record as Base64 text of the record's MessagePack form, and one text for
// the leaderboard's users. These functions change memory only; the caller saves (the
// dispatcher after every message, ServerActivityStore for the client's own callers).

#include "frame/util/Base64Helper.h"
#include "localserver/ServerModel.h"
#include "net/protocol/records/ActivityRefs.h"

#include <functional>
#include <msgpack.hpp>
#include <stdexcept>
#include <type_traits>

namespace Orvik::LocalServer
{
class ServerWorld;
enum class ActivityEnum : int32_t;
struct ActivityRow;

struct ServerActivityDecodeError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

namespace ServerActivity
{
// Creates the list, or adds an entry for every activity row that has none.
void InitLocalServerActivities(ServerModel& model, const ServerWorld& world, int64_t nowMs);
int32_t GetServerCurCycleByID(const ServerModel& model, int32_t id); // 1 when there is none
ActivityInfoRef* getActById(ServerModel& model, int32_t id);

// Visits the user's entries of that kind whose cycle is not behind the table's, after moving
// them to the current cycle; an entry whose activity is closed loses its data instead.
void ForEachCurrentEntry(ServerUserInfo& user, const ServerWorld& world, ActivityEnum kind, int64_t nowMs,
                         const std::function<void(ActivityInfoRef&)>& visit);

// The servers' open test of an Activity row at now: switched on, a positive period, and now
// inside the window of the current cycle, both bounds exclusive. The window is the whole
// period for the battle pass (it stays open through its season end) and the active part for
// every other kind. Cycles are the whole-number rule of ActivityCycle.
bool IsRowOpen(const ActivityRow& row, int64_t nowMs);
int64_t CycleStartMs(const ActivityRow& row, int32_t cycle);
// The first open row of the kind in table order; 0 when none.
int32_t OpenRowId(const std::vector<ActivityRow>& rows, ActivityEnum kind, int64_t nowMs);
// Whole seconds from now to the end of the open battle pass's cycle; none when none is open.
std::optional<int64_t> PassSecondsLeft(const std::vector<ActivityRow>& rows, int64_t nowMs);

// The battle pass's levels, and its record before any progress.
inline constexpr int PassLevels = 81;
Communication::BattlePassRef FreshPass();

template <class T> std::string Encode(const T& record)
{
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, record);
    return Base64Helper::Encode(std::string_view(buffer.data(), buffer.size()));
}
// Throws ServerActivityDecodeError when the text is not Base64 or not a record of T.
template <class T> T Decode(const std::string& text)
{
    const std::optional<std::string> bytes = Base64Helper::Decode(text);
    if (!bytes) throw ServerActivityDecodeError("event data is not Base64");
    try
    {
        msgpack::object_handle handle = msgpack::unpack(bytes->data(), bytes->size());
        T record;
        handle.get().convert(record);
        return record;
    }
    catch (const std::exception& e)
    {
        throw ServerActivityDecodeError(std::string("event data does not read: ") + e.what());
    }
}

// The first entry's record; none when there is no entry or no data.
template <class T> std::optional<T> GetDataById(ServerModel& model, int32_t id)
{
    const ActivityInfoRef* entry = getActById(model, id);
    if (entry == nullptr || !entry->Data) return std::nullopt;
    return Decode<T>(*entry->Data);
}
// Into every entry with that id; an id without an entry changes nothing.
template <class T> void SetDataById(ServerModel& model, int32_t id, const T& record)
{
    if (!model.ServerUserInfoValue || !model.ServerUserInfoValue->Activities) return;
    const std::string text = Encode(record);
    for (ActivityInfoRef& entry : *model.ServerUserInfoValue->Activities)
        if (entry.Id == id) entry.Data = text;
}
// Sets cycle and data of the entries with that id, appending one when there is none.
void setActById(ServerModel& model, int32_t id, int32_t cycle, std::optional<std::string> data);
template <class T>
requires(!std::is_same_v<T, std::nullopt_t> &&
         !std::is_same_v<T, std::optional<std::string>>) void setActById(ServerModel& model, int32_t id, int32_t cycle,
                                                                         const T& record)
{
    setActById(model, id, cycle, std::optional<std::string>(Encode(record)));
}

template <class T> std::optional<T> GetLeaderBoardData(const ServerModel& model)
{
    if (!model.ServerUserInfoValue || !model.ServerUserInfoValue->LeaderBoards ||
        model.ServerUserInfoValue->LeaderBoards->empty())
        return std::nullopt;
    return Decode<T>(*model.ServerUserInfoValue->LeaderBoards);
}
template <class T> void SetLeaderBoardData(ServerModel& model, const T& list)
{
    if (model.ServerUserInfoValue) model.ServerUserInfoValue->LeaderBoards = Encode(list);
}
} // namespace ServerActivity
} // namespace Orvik::LocalServer
