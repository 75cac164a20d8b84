/*
 * Keeps one process-wide cache of decoded map records and fills it through the resource component.
 * The four getters share one template: a filled slot answers at once, an empty one starts a load
 * whose callback decodes the bytes, stores the record and then calls the caller back. A failure
 * ends as a line of text in the cache and the caller hears nothing, so code that waits has to look
 * at PendingLoads and Failures.
 */
#include "town/map/MapDefine.h"

#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/framework/ResourceComponent.h"
#include "town/map/MapFileCodec.h"

namespace Orvik::Town
{
namespace
{
// An empty optional means "not loaded yet" or "failed"; failures tells the two apart. pending
// counts the loads started whose success or failure callback has not run.
struct Cache
{
    std::optional<MapInfo> info;
    std::optional<MapGridInfo> grid;
    std::optional<MapRoomPointInfo> points;
    std::optional<AnimationInfo> animation;
    std::vector<std::string> failures;
    int pending = 0;
};
Cache& TheCache()
{
    static Cache cache;
    return cache;
}

// slot must belong to the static cache, because the load callback keeps a reference to it after
// this function has returned.
template <class T, class Decode>
void Get(std::optional<T>& slot, const std::string& path, Decode decode, std::function<void(const T&)> callback)
{
    if (slot)
    {
        if (callback) callback(*slot);
        return;
    }
    Platform::ResourceComponent* resource = Framework::HasResource();
    if (resource == nullptr)
    {
        TheCache().failures.push_back(path + ": no resource component");
        return;
    }
    // Counted before LoadAsset, so the callback's decrement always follows its increment.
    ++TheCache().pending;
    Platform::LoadAssetCallbacks callbacks;
    callbacks.success =
        [&slot, path, decode, callback](const std::string&, Platform::Asset* asset, float, Platform::UserData)
    {
        --TheCache().pending;
        if (asset == nullptr || !asset->HasFile())
        {
            Platform::Log::Error("Town map file {0} is missing", path);
            TheCache().failures.push_back(path + ": missing");
            return;
        }
        // The bytes are copied and decoded before the asset is unloaded, and the unload comes
        // before the error test so that a file that does not decode is released too.
        const std::string bytes(asset->Bytes().begin(), asset->Bytes().end());
        auto decoded = decode(bytes);
        Framework::Resource().UnloadAsset(asset);
        if (!decoded)
        {
            Platform::Log::Error("Town map file {0} does not read: {1}", path, decoded.error);
            TheCache().failures.push_back(path + ": " + decoded.error);
            return;
        }
        // Stored before the callback runs, so the callback can already reach the record through
        // the Cached functions.
        slot = std::move(*decoded.value);
        if (callback) callback(*slot);
    };
    callbacks.failure =
        [path](const std::string&, Platform::LoadResourceStatus, const std::string& message, Platform::UserData)
    {
        --TheCache().pending;
        TheCache().failures.push_back(path + ": " + message);
    };
    resource->LoadAsset(path, 0, Platform::AssetKind::Text, std::move(callbacks));
}
} // namespace

const std::map<int32_t, int32_t> MapDefine::FurnitureMutexMap = {{124, 516}};
const std::vector<int32_t> MapDefine::FurnitureRoofList = {519};

void MapDefine::GetMapInfo(std::function<void(const MapInfo&)> callback)
{
    Get(TheCache().info, AssetUtility::GetMapConfigAsset("MapInfo"), MapFileCodec::DecodeMapInfo, std::move(callback));
}
void MapDefine::GetMapGridInfo(std::function<void(const MapGridInfo&)> callback)
{
    Get(TheCache().grid, AssetUtility::GetMapConfigAsset("MapGrid"), MapFileCodec::DecodeMapGridInfo,
        std::move(callback));
}
void MapDefine::GetMapRoomPointInfo(std::function<void(const MapRoomPointInfo&)> callback)
{
    Get(TheCache().points, AssetUtility::GetMapConfigAsset("RoomPoint"), MapFileCodec::DecodeMapRoomPointInfo,
        std::move(callback));
}
void MapDefine::GetAnimationInfo(std::function<void(const AnimationInfo&)> callback)
{
    Get(TheCache().animation, AssetUtility::GetMapJsonConfigAsset("AnimationInfo"), MapFileCodec::DecodeAnimationInfo,
        std::move(callback));
}

// The pointer leads into the cache: do not hold it across SetRecords or Reset. Null means there is
// no record.
const MapInfo* MapDefine::CachedMapInfo()
{
    return TheCache().info ? &*TheCache().info : nullptr;
}
const MapGridInfo* MapDefine::CachedMapGridInfo()
{
    return TheCache().grid ? &*TheCache().grid : nullptr;
}
const MapRoomPointInfo* MapDefine::CachedMapRoomPointInfo()
{
    return TheCache().points ? &*TheCache().points : nullptr;
}
const std::vector<std::string>& MapDefine::Failures()
{
    return TheCache().failures;
}
int MapDefine::PendingLoads()
{
    return TheCache().pending;
}

// An empty argument clears its record. The animation record and the pending count stay as they
// are.
void MapDefine::SetRecords(std::optional<MapInfo> info, std::optional<MapGridInfo> grid,
                           std::optional<MapRoomPointInfo> points)
{
    TheCache().info = std::move(info);
    TheCache().grid = std::move(grid);
    TheCache().points = std::move(points);
    TheCache().failures.clear();
}

void MapDefine::Reset()
{
    TheCache() = Cache{};
}

} // namespace Orvik::Town
