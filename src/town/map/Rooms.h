#pragma once
// Rooms of the town and their points, and the logic record of a character. Built from the
// "RoomPoint" file and the Role rows on every entry into the town; main thread only.
// Positions are hundredths of a world unit, as in the file.

#include "town/map/MapData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Orvik::Town
{

enum class eRoomPointState : int32_t
{
    Idle = 0,
    Using = 1,
    Error = 2,
};

struct LogicRoomPoint
{
    int32_t nPointId = 0; // the Axis id
    int32_t nPointPosX = 0;
    int32_t nPointPosY = 0;
    eRoomPointState PointState = eRoomPointState::Idle;

    float WorldX() const { return float(nPointPosX) / 100.0f; }
    float WorldY() const { return float(nPointPosY) / 100.0f; }
};

// Draws an index in [0, count); the room's choices go through it so tests can fix them.
using RoomPointRandom = std::function<int32_t(int32_t count)>;

class LogicRoom
{
public:
    // Adds the point to both the appearing and the walking list. The same id twice in a room
    // is a data error: logged, the first point kept.
    void AddLogicRoomPoint(const MapRoomPoint& point);
    std::vector<int32_t> CaleLegalRoomPoint(const std::vector<int32_t>& ids) const;
    // A free appearing point, now Using; none when all are taken.
    LogicRoomPoint* CaleBornRoomPoint(const RoomPointRandom& random);
    // A free walking point, now Using; when none is free every point is freed and this call
    // answers none.
    LogicRoomPoint* CalePathRoomPoint(const RoomPointRandom& random);
    void ReleaseRoomPoint(int32_t pointId);
    void ReleaseAllRooomPoint();
    // The free points whose world position the visibility test rejects, in id order.
    std::vector<LogicRoomPoint*> GetNotInCameraRoomPoints(const std::function<bool(float x, float y)>& isVisible);
    void Destroy();

    LogicRoomPoint* FindPoint(int32_t pointId);
    const std::map<int32_t, LogicRoomPoint>& Points() const { return m_RoomPointMap; }

private:
    LogicRoomPoint* RandomFreePoint(const std::vector<int32_t>& ids, const RoomPointRandom& random);

    std::map<int32_t, LogicRoomPoint> m_RoomPointMap;
    std::vector<int32_t> m_RoomBornPointArray;
    std::vector<int32_t> m_RoomPathPointArray;
};

enum class eNpcType : int32_t
{
    None = 0,
    Npc_Protagonist = 1, // the main character
    Npc_Support = 2,
    Npc_Passerby = 3,
    Npc_Other = 4,
};

class LogicNpc
{
public:
    // A passer-by made while the download is incomplete lives in room -3 or -2, drawn by
    // pickOutdoor (any value from [0, 2)).
    LogicNpc(eNpcType type, int32_t roleId, int32_t roomId, bool downloadComplete, int32_t pickOutdoor = 0);

    int32_t nConfigId() const { return m_ConfigId; }
    eNpcType NpcType() const { return m_Type; }
    // A passer-by once the download is complete belongs to room -1 (every outdoor point).
    int32_t BornRoomId(bool downloadComplete);

private:
    int32_t m_ConfigId = 0;
    eNpcType m_Type = eNpcType::None;
    int32_t m_BornRoomId = -1;
};

} // namespace Orvik::Town
