#pragma once
// Sprite paths of items, coin piles, avatars, badges and pictures, and the Basic table's
// values. Names may come from the server or other players, so every builder accepts only
// names of 1 to 64 characters from [A-Za-z0-9_-]; any other name gives the empty path (and
// one warning), which loads nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{
namespace UIHelp
{
// The name pattern every path builder accepts.
bool IsSafeSpriteName(std::string_view name);

std::string GetItemImageUrlByName(std::string_view name);
// The Item table's icon of the id; a missing row gives the empty path and a warning.
std::string GetItemImageUrlById(int32_t itemId);
// coin1 for 1-500, coin2 for 501-2000, coin3 for 2001-10000, coin4 otherwise (0 and less too).
std::string GetGoldGearImageUrl(int64_t amount);
std::string GetGoldGearImageBlackUrl(int64_t amount);
std::string GetEndlessTreasureItemImageUrlByName(std::string_view name);
std::string GetEndlessTreasureItemUrlById(int32_t itemId);
std::string GetTaskIconImageUrlByName(std::string_view name);
std::string GetHeadImageUrlByName(std::string_view name);
std::string GetClubBadgeImageUrlByName(std::string_view name);
std::string GetRoleImageUrlByName(std::string_view name);
std::string GetSmallRoleImageUrlByName(std::string_view name);
std::string GetPhotoImageUrlByName(std::string_view name);
std::string GetDramaImageUrlByName(std::string_view name);
// The Value of the first Basic row whose Key equals the key; else the empty text.
std::string GetValueFromBasic(std::string_view key);

// Sorts a panel's particle effect just above the panel: gets the effect instance, the panel's
// root object and the base order. The default gives every renderer of the effect the sorting
// order of the root's canvas + baseOrder; the panel layer installs its depth carrier instead.
using EffectDepthHook =
    std::function<void(Platform::SceneObject* effect, Platform::SceneObject* viewRoot, int baseOrder)>;
void SetEffectDepthHook(EffectDepthHook hook);
// Loads the particle effect `name` (through the effect pool's loader) and places an instance
// under `wrapper`: scale `size`, local position 0, no rotation, on the "UI" layer when
// layerType is not 0 and on "Window" when it is, sorted above the panel; then the callback.
// The caller owns the instance. A wrapper gone before the arrival gets nothing (and the
// instance is destroyed).
void CreateEffect(Platform::SceneObject* viewRoot, Platform::SceneObject* wrapper, const std::string& name,
                  std::function<void(Platform::SceneObject*)> callBack, int baseOrder, float size, int layerType);
} // namespace UIHelp
} // namespace Orvik
