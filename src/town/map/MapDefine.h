#pragma once
// Loads each town map file once per process and keeps the decoded record. A file that is
// missing or does not decode logs one error and leaves its record empty: the town is not
// entered without all three (BigMapRoot::IsMapDataReady).

#include "town/map/MapData.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Orvik::Town
{

class MapDefine
{
public:
    // Fixed furniture rules: 124 shows nothing once 516's normal task is done; 519 is a roof
    // without a normal picture.
    static const std::map<int32_t, int32_t> FurnitureMutexMap;
    static const std::vector<int32_t> FurnitureRoofList;

    // The callback runs with the cached record at once, else after the load (in a later
    // frame); never when the file fails.
    static void GetMapInfo(std::function<void(const MapInfo&)> callback);
    static void GetMapGridInfo(std::function<void(const MapGridInfo&)> callback);
    static void GetMapRoomPointInfo(std::function<void(const MapRoomPointInfo&)> callback);
    static void GetAnimationInfo(std::function<void(const AnimationInfo&)> callback);

    static const MapInfo* CachedMapInfo();
    static const MapGridInfo* CachedMapGridInfo();
    static const MapRoomPointInfo* CachedMapRoomPointInfo();
    // The files whose load has ended without a record, with the reason.
    static const std::vector<std::string>& Failures();
    // Loads still under way.
    static int PendingLoads();

    // Tests and the developer tools put records in place directly.
    static void SetRecords(std::optional<MapInfo> info, std::optional<MapGridInfo> grid,
                           std::optional<MapRoomPointInfo> points);
    static void Reset();
};

} // namespace Orvik::Town
