/*
 * Lends out the points of a room and records which room a character appears in. A draw filters an
 * id list down to the Idle points, picks one and marks it Using until it is released. The
 * appearing and walking lists hold only ids into one shared map, so a point taken through either
 * list is taken for both.
 */
#include "town/map/Rooms.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Orvik::Town
{

void LogicRoom::AddLogicRoomPoint(const MapRoomPoint& point)
{
    const LogicRoomPoint logic{point.PointConfigId, point.PointPosX, point.PointPosY, eRoomPointState::Idle};
    // emplace leaves an existing entry untouched, and the early return keeps the id from entering
    // the two lists twice, which would double its chance in a draw.
    if (!m_RoomPointMap.emplace(point.PointConfigId, logic).second)
    {
        Platform::Log::Error("Room point {0} is listed twice in room {1}; the first one is kept", point.PointConfigId,
                             point.RoomId);
        return;
    }
    m_RoomBornPointArray.push_back(point.PointConfigId);
    m_RoomPathPointArray.push_back(point.PointConfigId);
}

std::vector<int32_t> LogicRoom::CaleLegalRoomPoint(const std::vector<int32_t>& ids) const
{
    std::vector<int32_t> free;
    for (int32_t id : ids)
    {
        // Ids the room does not know are skipped.
        const auto it = m_RoomPointMap.find(id);
        if (it != m_RoomPointMap.end() && it->second.PointState == eRoomPointState::Idle) free.push_back(id);
    }
    return free;
}

LogicRoomPoint* LogicRoom::RandomFreePoint(const std::vector<int32_t>& ids, const RoomPointRandom& random)
{
    std::vector<int32_t> free = CaleLegalRoomPoint(ids);
    while (!free.empty())
    {
        // Mended: the draw covers every free point, the last one of the list included.
        const int32_t count = static_cast<int32_t>(free.size());
        int32_t index = random ? random(count) : 0;
        // Guards the indexing below against a draw out of range: with 3 free points, 3 becomes 2
        // and -1 becomes 0. Without a random function the first free point is taken.
        index = std::clamp(index, 0, count - 1);
        LogicRoomPoint* point = FindPoint(free[size_t(index)]);
        if (point == nullptr || point->PointState != eRoomPointState::Idle)
        {
            free.erase(free.begin() + index);
            continue;
        }
        point->PointState = eRoomPointState::Using;
        return point;
    }
    return nullptr;
}

LogicRoomPoint* LogicRoom::CaleBornRoomPoint(const RoomPointRandom& random)
{
    return RandomFreePoint(m_RoomBornPointArray, random);
}

LogicRoomPoint* LogicRoom::CalePathRoomPoint(const RoomPointRandom& random)
{
    LogicRoomPoint* point = RandomFreePoint(m_RoomPathPointArray, random);
    // This also frees points handed out by CaleBornRoomPoint, whose holders are not told.
    if (point == nullptr) ReleaseAllRooomPoint(); // the next request finds the room free again
    return point;
}

void LogicRoom::ReleaseRoomPoint(int32_t pointId)
{
    if (LogicRoomPoint* point = FindPoint(pointId)) point->PointState = eRoomPointState::Idle;
}

void LogicRoom::ReleaseAllRooomPoint()
{
    for (auto& [id, point] : m_RoomPointMap)
        point.PointState = eRoomPointState::Idle;
}

std::vector<LogicRoomPoint*> LogicRoom::GetNotInCameraRoomPoints(const std::function<bool(float, float)>& isVisible)
{
    // The pointers lead into the map's own nodes and stay valid until Destroy. The points are not
    // marked Using; without a visibility test every Idle point is returned.
    std::vector<LogicRoomPoint*> points;
    for (auto& [id, point] : m_RoomPointMap)
    {
        if (point.PointState != eRoomPointState::Idle) continue;
        if (isVisible && isVisible(point.WorldX(), point.WorldY())) continue;
        points.push_back(&point);
    }
    return points;
}

void LogicRoom::Destroy()
{
    m_RoomPointMap.clear();
    m_RoomBornPointArray.clear();
    m_RoomPathPointArray.clear();
}

LogicRoomPoint* LogicRoom::FindPoint(int32_t pointId)
{
    const auto it = m_RoomPointMap.find(pointId);
    return it == m_RoomPointMap.end() ? nullptr : &it->second;
}

LogicNpc::LogicNpc(eNpcType type, int32_t roleId, int32_t roomId, bool downloadComplete, int32_t pickOutdoor)
    : m_ConfigId(roleId), m_Type(type), m_BornRoomId(roomId)
{
    // Replaces the room passed in: pickOutdoor 0 gives -3, 1 gives -2.
    if (type == eNpcType::Npc_Passerby && !downloadComplete) m_BornRoomId = (pickOutdoor != 0 ? 1 : 0) - 3;
}

int32_t LogicNpc::BornRoomId(bool downloadComplete)
{
    // The change is stored, so a later call with false still answers -1.
    if (downloadComplete && m_Type == eNpcType::Npc_Passerby) m_BornRoomId = -1;
    return m_BornRoomId;
}

} // namespace Orvik::Town
