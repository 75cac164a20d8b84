#pragma once
// The furniture skin operations that cutscenes and the town's skin feature share: whether
// skins are on, a furniture's skin rows, previewing a skin, undoing a preview and equipping
// one ("equipSkin"). The rest of the cutscene helper belongs to the cutscene layer.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{
class DRMapskin;

// What a story's picture-change action says about how a furniture drawn with pictures
// appears in a skin: born animation 1-3, or 7 for a grid reveal from a corner.
struct FurniturePictureChange
{
    int32_t commonAnimation = 0;
    int32_t bornDir = 0;
    float bornSpeed = 0.0f;
    int32_t width = 0;
    int32_t height = 0;
};

class DramaHelper
{
public:
    // Reads the picture-change action out of a cutscene script's bytes (the cutscene layer
    // installs it); none: the script has none or does not decode.
    using PictureChangeDecoder = std::function<std::optional<FurniturePictureChange>(const std::vector<uint8_t>&)>;
    static void SetPictureChangeDecoder(PictureChangeDecoder decoder);
    static bool HasPictureChangeDecoder();
    static bool HasFurnitureGoLookup();
    // Plays the appearance of a pictured furniture's Normal look in a skin (skin index from 0).
    static void PlayPictureSkin(int furnitureId, int skinIndex, Platform::SceneObject* normal,
                                const FurniturePictureChange& change);

    // The furniture's scene object on the map (the map root fills it); null when absent.
    static void SetFurnitureGoLookup(std::function<Platform::SceneObject*(int furnitureId)> lookup);
    static Platform::SceneObject* GetFurnitureGoById(int furnitureId);

    // -1 asks about the feature as a whole.
    static bool GetCanChange(int furnitureId);
    static const std::vector<const DRMapskin*>* GetDramaSkinData(int furnitureId);
    static void PreViewSkin(int furnitureId, int skinNumber, int skinId = 0);
    // The picture the furniture's Normal look wears for that skin number (its own where the art
    // has no picture for the skin); empty while the look has no picture.
    static std::string SkinPicture(int furnitureId, int skinNumber);
    static void RePreviewSkin(int furnitureId);
    // Sends the equip request; when it is answered, replays the Normal look in the skin and
    // publishes FurnitureSkinChangeSuccessEventArgs. A failed request changes nothing.
    static void SkinCheck(int furnitureId, int skinIndex, int skinId, bool playAnimation);
    static float CaleCameraDefaultSize();
    // The first descendant of that name, depth first, children in order.
    static Platform::SceneObject* FindChildByName(Platform::SceneObject* root, const char* name);
};

} // namespace Orvik
