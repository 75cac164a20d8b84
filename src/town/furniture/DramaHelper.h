#pragma once
// The furniture skin operations that cutscenes and the town's skin feature share: whether
// skins are on, a furniture's skin rows, previewing a skin, undoing a preview and equipping
// one ("equipSkin"). The rest of the cutscene helper belongs to the cutscene layer.

#include <functional>
#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{
class DRMapskin;

class DramaHelper
{
public:
    // The furniture's scene object on the map (the map root fills it); null when absent.
    static void SetFurnitureGoLookup(std::function<Platform::SceneObject*(int furnitureId)> lookup);
    static Platform::SceneObject* GetFurnitureGoById(int furnitureId);

    // -1 asks about the feature as a whole.
    static bool GetCanChange(int furnitureId);
    static const std::vector<const DRMapskin*>* GetDramaSkinData(int furnitureId);
    static void PreViewSkin(int furnitureId, int skinNumber, int skinId = 0);
    static void RePreviewSkin(int furnitureId);
    // Sends the equip request; when it is answered, replays the Normal look in the skin and
    // publishes FurnitureSkinChangeSuccessEventArgs. A failed request changes nothing.
    static void SkinCheck(int furnitureId, int skinIndex, int skinId, bool playAnimation);
    static float CaleCameraDefaultSize();
    // The first descendant of that name, depth first, children in order.
    static Platform::SceneObject* FindChildByName(Platform::SceneObject* root, const char* name);
};

} // namespace Orvik
