#pragma once
// The one place where asset paths are formed from short names. Caches are keyed by
// exactly these strings. Names come from hot-updatable data, so every name is checked:
// a name with "..", a leading "/", a backslash, a drive letter or a control character
// is refused with an error log and the builder returns an empty path, which no loader
// resolves.

#include <string>
#include <string_view>

namespace Orvik
{

class AssetUtility
{
public:
    // Extensions of the engine's own asset kinds.
    static constexpr std::string_view SceneExtension = ".scene";
    static constexpr std::string_view TemplateExtension = ".prefab";
    static constexpr std::string_view AnimationControllerExtension = ".controller";
    static constexpr std::string_view AtlasExtension = ".spriteatlas";

    // A name or relative path that stays under the asset root.
    static bool IsSafeAssetName(std::string_view name);
    // A full asset path: relative, no "..", no backslash, no drive letter, not empty.
    static bool IsConfinedAssetPath(std::string_view path);

    // The current language name used by GetDictionaryAsset (set by the launch procedure
    // from the localisation component whenever the language changes).
    static void SetCurrentLanguageName(std::string name);
    static const std::string& CurrentLanguageName();

    static std::string GetConfigAsset(std::string_view name, bool fromBytes);
    static std::string GetLevelTextConfigAsset(std::string_view name, bool fromBytes);
    static std::string GetGuidePath(std::string_view name);
    static std::string GetJsonConfigAsset(std::string_view name);
    static std::string GetDataTableAsset(std::string_view name, bool fromBytes);
    static std::string GetDictionaryAsset(std::string_view name, bool fromBytes);
    static std::string GetFontAsset(std::string_view name);
    static std::string GetFontAssetFile(std::string_view name);
    static std::string GetSceneAsset(std::string_view name);
    static std::string GetMusicAsset(std::string_view name);
    static std::string GetSoundAsset(std::string_view name);
    static std::string GetSoundMatchAsset(std::string_view name);
    static std::string GetUISoundAsset(std::string_view name);
    static std::string GetEffectAsset(std::string_view name);
    static std::string GetPrefabAsset(std::string_view name);
    static std::string GetPrefabAsset(std::string_view name, std::string_view folderName);
    static std::string GetUIObjAsset(std::string_view name);
    static std::string GetParticleAsset(std::string_view name);
    static std::string GetParticleAsset(std::string_view folderName, std::string_view name);
    static std::string GetPrefabsParticleAsset(std::string_view name);
    static std::string GetUIFormAsset(std::string_view name);
    static std::string GetSriptsObjAsset(std::string_view name);
    static std::string GetAnimatorController(std::string_view name);
    static std::string GetUGUISpriteAtlas(std::string_view name);
    static std::string GetUGUISprite(std::string_view name);
    static std::string GetSpriteAsset(std::string_view name);
    static std::string GetSpriteFileAsset(std::string_view name, std::string_view file);
    static std::string GetItemSpriteAsset(std::string_view name);
    static std::string GetRoleSpriteAsset(std::string_view name);
    static std::string GetTileAsset(std::string_view name);
    static std::string GetPushOffSpriteAsset(std::string_view name);
    static std::string GetOtherSpriteAsset(std::string_view name);
    static std::string GetAnimController(std::string_view name);
    static std::string GetMatchSpriteAsset(std::string_view name);
    static std::string GetMatchRuntimeSprite(std::string_view name);
    static std::string GetMatchTargetSpriteAsset(std::string_view name);
    static std::string GetMatchRuntimeAtlas(std::string_view name);
    static std::string GetMatchRuntimePrefab(std::string_view name);
    static std::string GetMatchRuntimeParticle(std::string_view name);
    static std::string GetMatchRuntimeAnimation(std::string_view name);
    static std::string GetMatchBgSpriteAsset(std::string_view name);
    static std::string GetDramaDataAsset(std::string_view name);
    static std::string GetMapConfigAsset(std::string_view name);
    static std::string GetMapJsonConfigAsset(std::string_view name);
    static std::string GetNpcPrefab(std::string_view name);
    static std::string GetPhotoSpriteAsset(std::string_view name);
    static std::string GetPhotoPrefab(std::string_view name);
    static std::string GetSceneEffectPrefab(std::string_view name);
    static std::string GetEffectPrefab(std::string_view name);
    static std::string GetFurniturePrefab(std::string_view name);
    static std::string GetTileMapAsset(std::string_view name);
    static std::string GetMapDecorationPrefab(std::string_view name);
    static std::string GetMapFurniturePrefab(std::string_view name);
    static std::string GetPreMapPrefab(std::string_view name);
    static std::string GetTileMapPrefab(std::string_view name);
    static std::string GetTileMapTileTexture(std::string_view name);
    static std::string GetOrvIcon(std::string_view name);
    static std::string GetOrvFurnitureIcon(std::string_view name);
    static std::string GetOrvDialogPic(std::string_view name);
    static std::string GetQwUIPrefab(std::string_view name);
    static std::string GetQwUISound(std::string_view name);
};

} // namespace Orvik
