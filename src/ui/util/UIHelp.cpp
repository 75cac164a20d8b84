/*
 * Builds sprite paths, looks up table texts and places particle effects for the screens. A path
 * request passes through one shared function that checks the name and joins it with a fixed
 * folder; requests by item id first fetch the icon name from the Item row. Effects load
 * asynchronously: the request keeps object ids, and the arrival resolves them again before it
 * parents, layers and sorts the instance. The sorting step is a replaceable hook, kept in one
 * static shared by all callers.
 */
#include "ui/util/UIHelp.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRBasic.h"
#include "config/datatable/rows/DRItem.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/DataTableComponent.h"
#include "ui/effect/EffectPool.h"

#include <fmt/format.h>

namespace Orvik
{
namespace
{
// The folder comes from literals in this file, so just the name is checked. Under("Task", "a_1")
// gives Assets/GameMain/Sprites/Task/a_1.png; the file's existence is not tested here.
std::string Under(std::string_view folder, std::string_view name)
{
    if (!UIHelp::IsSafeSpriteName(name))
    {
        // The doubled braces are fmt's escape and print as {1,64}.
        Platform::Log::Warning("sprite name \"{}\" refused for {}: not [A-Za-z0-9_-]{{1,64}}", name, folder);
        return {};
    }
    return fmt::format("Assets/GameMain/Sprites/{}/{}.png", folder, name);
}

// The ranges join without gaps for whole numbers: 500 is coin1 and 501 is coin2. Changing one
// bound means changing its neighbour, or the amounts between them fall through to coin4.
const char* CoinGear(int64_t amount)
{
    if (amount >= 1 && amount <= 500) return "coin1";
    if (amount >= 501 && amount <= 2000) return "coin2";
    if (amount >= 2001 && amount <= 10000) return "coin3";
    return "coin4";
}

// An empty result means a missing row or a row with an empty icon; only the missing row is logged
// here.
std::string IconOf(int32_t itemId)
{
    const DRItem* row = DataTableUtility::GetItemById(itemId);
    if (row == nullptr)
    {
        Platform::Log::Warning("no Item row {}; its sprite path is empty", itemId);
        return {};
    }
    return row->Icon();
}
} // namespace

bool UIHelp::IsSafeSpriteName(std::string_view name)
{
    if (name.empty() || name.size() > 64) return false;
    // Explicit ASCII ranges keep the test independent of the locale. Dots and slashes fail, so an
    // accepted name stays a single path segment: "../x" is refused.
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

std::string UIHelp::GetItemImageUrlByName(std::string_view name)
{
    return Under("Item", name);
}

std::string UIHelp::GetItemImageUrlById(int32_t itemId)
{
    const std::string icon = IconOf(itemId);
    // Stopping at an empty icon keeps Under from logging a second warning for the same missing
    // row.
    return icon.empty() ? std::string() : GetItemImageUrlByName(icon);
}

std::string UIHelp::GetGoldGearImageUrl(int64_t amount)
{
    return Under("Item", CoinGear(amount));
}
std::string UIHelp::GetGoldGearImageBlackUrl(int64_t amount)
{
    // Same file names as the plain coin pictures, from another folder: 5000 gives
    // EndlessTreasureItem/coin3.png, so both folders need all four coin files.
    return Under("EndlessTreasureItem", CoinGear(amount));
}
std::string UIHelp::GetEndlessTreasureItemImageUrlByName(std::string_view name)
{
    return Under("EndlessTreasureItem", name);
}

std::string UIHelp::GetEndlessTreasureItemUrlById(int32_t itemId)
{
    const std::string icon = IconOf(itemId);
    return icon.empty() ? std::string() : GetEndlessTreasureItemImageUrlByName(icon);
}

std::string UIHelp::GetTaskIconImageUrlByName(std::string_view name)
{
    return Under("Task", name);
}
std::string UIHelp::GetHeadImageUrlByName(std::string_view name)
{
    return Under("Avatar", name);
}
std::string UIHelp::GetClubBadgeImageUrlByName(std::string_view name)
{
    return Under("ClubBadge", name);
}
std::string UIHelp::GetRoleImageUrlByName(std::string_view name)
{
    return Under("Role", name);
}
std::string UIHelp::GetSmallRoleImageUrlByName(std::string_view name)
{
    return Under("SmallRole", name);
}
std::string UIHelp::GetPhotoImageUrlByName(std::string_view name)
{
    return Under("Photo", name);
}
std::string UIHelp::GetDramaImageUrlByName(std::string_view name)
{
    return Under("Drama", name);
}

// Scans the rows in order on each call. A missing component, table or key and an empty value all
// look the same to the caller.
std::string UIHelp::GetValueFromBasic(std::string_view key)
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<DRBasic>() : nullptr;
    if (table == nullptr) return {};
    for (const DRBasic* row : table->GetAllDataRows())
        if (row->Key() == key) return row->Value();
    return {};
}

namespace
{
// A function-local static is built on first use, so a hook can be installed even during static
// initialisation. The reference lets the setter replace the stored hook.
UIHelp::EffectDepthHook& DepthHook()
{
    static UIHelp::EffectDepthHook hook;
    return hook;
}

// Without a root or canvas the base counts as 0. All renderers found get one common order, which
// replaces any differences between them: canvas order 100 with baseOrder 5 gives 105 to each.
void DefaultDepth(Platform::SceneObject* effect, Platform::SceneObject* viewRoot, int baseOrder)
{
    const Platform::Canvas* canvas = viewRoot ? viewRoot->GetComponentInParent<Platform::Canvas>() : nullptr;
    const int order = (canvas ? canvas->SortingOrder() : 0) + baseOrder;
    std::vector<Platform::Renderer*> renderers;
    effect->GetComponentsInChildren(renderers, true);
    for (Platform::Renderer* r : renderers)
        r->SetSortingOrder(order);
}
} // namespace

void UIHelp::SetEffectDepthHook(EffectDepthHook hook)
{
    // The hook is read when an effect arrives, so a change also applies to loads under way. An
    // empty hook brings the default back.
    DepthHook() = std::move(hook);
}

void UIHelp::CreateEffect(Platform::SceneObject* viewRoot, Platform::SceneObject* wrapper, const std::string& name,
                          std::function<void(Platform::SceneObject*)> callBack, int baseOrder, float size,
                          int layerType)
{
    if (wrapper == nullptr) return;
    Platform::Engine& engine = wrapper->GetEngine();
    // The ids, not the pointers, go into the callback, because the wrapper and the root may be
    // destroyed while the effect loads. The engine is captured by reference and must outlive the
    // load.
    const Platform::SceneObjectId wrapperId = wrapper->Id();
    const Platform::SceneObjectId rootId = viewRoot ? viewRoot->Id() : Platform::SceneObjectId{};
    EffectPool::LoadEffect(
        name,
        [&engine, wrapperId, rootId, callBack, baseOrder, size, layerType](Platform::SceneObject* effect)
        {
            // Without an instance nothing is placed and the callback does not run, so callers
            // cannot count on being called.
            if (effect == nullptr) return;
            Platform::SceneObject* parent = engine.Resolve(wrapperId);
            if (parent == nullptr)
            {
                // No one owns the instance yet, so it would stay behind if it were not destroyed
                // here.
                engine.Destroy(effect);
                return;
            }
            // Parenting comes before the local values, which are relative to the wrapper.
            effect->SetParent(parent, false);
            effect->SetLocalScale({size, size, size});
            effect->SetLocalPosition({0, 0, 0});
            effect->SetLocalRotation(Platform::Quaternion::Identity());
            const int layer = Platform::Layers::NameToLayer(layerType != 0 ? "UI" : "Window");
            // A negative result means the layer name is unknown; the effect then keeps the layers
            // it came with.
            if (layer >= 0) effect->SetLayerRecursively(layer);
            Platform::SceneObject* root = engine.Resolve(rootId);
            // The root may be gone by now even though the wrapper is alive, so a hook has to
            // accept a null viewRoot, as DefaultDepth does.
            if (DepthHook())
                DepthHook()(effect, root, baseOrder);
            else
                DefaultDepth(effect, root, baseOrder);
            // Runs last, so the callback sees the instance placed and sorted and may override any
            // of it.
            if (callBack) callBack(effect);
        });
}

} // namespace Orvik
