/*
 * Turns short asset names into full paths under "Assets/GameMain/". Apart from the few builders
 * that forward to another one, each getter hands Build two lists: the pieces to join in order, and
 * the names that must pass IsSafeAssetName first. One refused name makes the whole result an empty
 * string, so callers have to expect an empty path. The only state is the current language name,
 * which GetDictionaryAsset reads on each call. The returned strings double as cache keys, so
 * changing a folder or an extension here also changes the key.
 */
#include "frame/asset/AssetUtility.h"

#include "platform/core/Log.h"

#include <initializer_list>

namespace Orvik
{
namespace
{
// Shared by the whole process and read without a lock. English applies until
// SetCurrentLanguageName is called.
std::string g_LanguageName = "English";

// Joins prefix + name + suffix after checking every name piece; empty on a refusal.
std::string Build(std::initializer_list<std::string_view> pieces, std::initializer_list<std::string_view> names)
{
    // All names are checked before anything is joined, so a refusal never yields a partial path.
    // Literal folders and extensions are not in this list; a builder that takes a new outside
    // piece has to add it to both lists.
    for (std::string_view n : names)
    {
        if (!AssetUtility::IsSafeAssetName(n))
        {
            Platform::Log::Error("Asset name '{0}' leaves the asset folders and is refused", n);
            return {};
        }
    }
    std::string out;
    for (std::string_view p : pieces)
        out += p;
    return out;
}

// Returns only the extension without its dot, because the callers put "." in front. Both results
// view string literals, so they outlive the call.
std::string_view TextOrBytes(bool fromBytes, std::string_view text)
{
    return fromBytes ? "bytes" : text;
}
} // namespace

bool AssetUtility::IsSafeAssetName(std::string_view name)
{
    if (name.empty()) return true; // an empty name forms a path that names no file
    if (name.front() == '/') return false;
    // Catches a drive prefix such as "C:", which is only looked for at the second character; a
    // colon further on is allowed.
    if (name.size() >= 2 && name[1] == ':') return false;
    for (char c : name)
    {
        // The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8 names, would
        // compare as negative and be refused as control characters.
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    }
    // No ".." piece anywhere.
    size_t start = 0;
    // Walks the pieces between slashes. For "a/../b" the pieces are "a" and then "..", which is
    // refused, while "a..b" is one piece and passes. With "a/" the last start equals the size,
    // which is still a valid position and gives an empty piece.
    while (start <= name.size())
    {
        size_t slash = name.find('/', start);
        // The last piece has no slash after it, so it ends at the end of the name; start then
        // becomes size + 1 and the loop stops.
        if (slash == std::string_view::npos) slash = name.size();
        if (name.substr(start, slash - start) == "..") return false;
        start = slash + 1;
    }
    return true;
}

bool AssetUtility::IsConfinedAssetPath(std::string_view path)
{
    // The empty string needs its own test because IsSafeAssetName accepts it, while here it is
    // what a builder returns after a refusal.
    return !path.empty() && IsSafeAssetName(path);
}

void AssetUtility::SetCurrentLanguageName(std::string name)
{
    // The name is stored unchecked. GetDictionaryAsset checks it on each call, so a refused
    // language name makes every dictionary path empty until another one is set.
    g_LanguageName = std::move(name);
}
const std::string& AssetUtility::CurrentLanguageName()
{
    // A reference to the live value: it shows later language changes, so copy it to remember the
    // earlier language.
    return g_LanguageName;
}

std::string AssetUtility::GetConfigAsset(std::string_view n, bool b)
{
    return Build({"Assets/GameMain/Configs/", n, ".", TextOrBytes(b, "txt")}, {n});
}
std::string AssetUtility::GetLevelTextConfigAsset(std::string_view n, bool b)
{
    return GetConfigAsset(n, b);
}
std::string AssetUtility::GetGuidePath(std::string_view n)
{
    // Adds no extension, so the name has to bring its own if the target needs one.
    return Build({"Assets/GameMain/Configs/Guide/", n}, {n});
}
std::string AssetUtility::GetJsonConfigAsset(std::string_view n)
{
    return Build({"Assets/GameMain/Configs/", n, ".json"}, {n});
}
std::string AssetUtility::GetDataTableAsset(std::string_view n, bool b)
{
    return Build({"Assets/GameMain/DataTables/", n, ".", TextOrBytes(b, "txt")}, {n});
}
std::string AssetUtility::GetDictionaryAsset(std::string_view n, bool b)
{
    const std::string& lang = g_LanguageName;
    // The language is part of the path, so the same name gives a different key after a language
    // change. With "English", name "Main" and b false the result is
    // "Assets/GameMain/Localization/English/Dictionaries/Main.xml".
    return Build({"Assets/GameMain/Localization/", lang, "/Dictionaries/", n, ".", TextOrBytes(b, "xml")}, {lang, n});
}
std::string AssetUtility::GetFontAsset(std::string_view n)
{
    return Build({"Assets/GameMain/Fonts/", n, ".ttf"}, {n});
}
std::string AssetUtility::GetFontAssetFile(std::string_view n)
{
    return Build({"Assets/GameMain/Fonts/", n, ".asset"}, {n});
}
std::string AssetUtility::GetSceneAsset(std::string_view n)
{
    return Build({"Assets/GameMain/Scenes/", n, SceneExtension}, {n});
}
std::string AssetUtility::GetMusicAsset(std::string_view n)
{
    return Build({"Assets/GameMain/Music/", n, ".ogg"}, {n});
}
std::string AssetUtility::GetSoundAsset(std::string_view n)
{
    return Build({"Assets/GameMain/Sounds/", n, ".ogg"}, {n});
}
std::string AssetUtility::GetSoundMatchAsset(std::string_view n)
{
    return Build({"Assets/GameMain/MatchRuntime/Sounds/", n, ".ogg"}, {n});
}
std::string AssetUtility::GetUISoundAsset(std::string_view n)
{
    // UI sounds are .wav, unlike the other sound and music builders, which use .ogg.
    return Build({"Assets/GameMain/UI/UISounds/", n, ".wav"}, {n});
}
std::string AssetUtility::GetEffectAsset(std::string_view n)
{
    return Build({"Assets/GameMain/Prefabs/", n, TemplateExtension}, {n});
}
std::string AssetUtility::GetPrefabAsset(std::string_view n)
{
    return GetEffectAsset(n);
}
std::string AssetUtility::GetPrefabAsset(std::string_view n, std::string_view folder)
{
    // Here the name comes first and the folder second, the reverse of the two-argument
    // GetParticleAsset. Both are string views, so the compiler does not notice swapped arguments.
    return Build({"Assets/GameMain/Prefabs/", folder, "/", n, TemplateExtension}, {folder, n});
}
std::string AssetUtility::GetUIObjAsset(std::string_view n)
{
    return Build({"Assets/GameMain/Prefabs/UI/", n, TemplateExtension}, {n});
}
std::string AssetUtility::GetParticleAsset(std::string_view n)
{
    return Build({"Assets/GameMain/Particle/", n, TemplateExtension}, {n});
}
std::string AssetUtility::GetParticleAsset(std::string_view folder, std::string_view n)
{
    // Folder first, then name: "Fire" and "Spark" give
    // "Assets/GameMain/Particle/Fire/Prefabs/Spark.prefab". The one-argument form looks directly
    // under Particle, without the Prefabs level.
    return Build({"Assets/GameMain/Particle/", folder, "/Prefabs/", n, TemplateExtension}, {folder, n});
}
std::string AssetUtility::GetPrefabsParticleAsset(std::string_view n)
{
    return Build({"Assets/GameMain/Particle/Task/Particle/", n, TemplateExtension}, {n});
}
std::string AssetUtility::GetUIFormAsset(std::string_view n)
{
    return Build({"Assets/GameMain/UI/UIForms/", n, TemplateExtension}, {n});
}
std::string AssetUtility::GetSriptsObjAsset(std::string_view n)
{
    return Build({"Assets/GameMain/ScriptsObj/", n, ".asset"}, {n});
}
std::string AssetUtility::GetAnimatorController(std::string_view n)
{
    return Build({"Assets/GameMain/UI/Animation/", n, AnimationControllerExtension}, {n});
}
std::string AssetUtility::GetUGUISpriteAtlas(std::string_view n)
{
    // Appends "Atlas" to the name, so "Common" becomes "CommonAtlas.spriteatlas"; passing
    // "CommonAtlas" would double the word. GetMatchRuntimeAtlas adds no such suffix.
    return Build({"Assets/GameMain/UI/UguiAtlas/", n, "Atlas", AtlasExtension}, {n});
}
std::string AssetUtility::GetUGUISprite(std::string_view n)
{
    return Build({"Assets/GameMain/UI/UguiSprite/", n, ".png"}, {n});
}
std::string AssetUtility::GetSpriteAsset(std::string_view n)
{
    return Build({"Assets/GameMain/Sprites/", n, ".png"}, {n});
}
std::string AssetUtility::GetSpriteFileAsset(std::string_view n, std::string_view file)
{
    // The second argument is the folder under Sprites, not a file name.
    return Build({"Assets/GameMain/Sprites/", file, "/", n, ".png"}, {file, n});
}
std::string AssetUtility::GetItemSpriteAsset(std::string_view n)
{
    return Build({"Assets/GameMain/Sprites/Item/", n, ".png"}, {n});
}
std::string AssetUtility::GetRoleSpriteAsset(std::string_view n)
{
    return Build({"Assets/GameMain/Sprites/TileMap/", n, ".png"}, {n});
}
std::string AssetUtility::GetTileAsset(std::string_view n)
{
    return Build({"Assets/GameMain/Sprites/tile/", n, ".png"}, {n});
}
std::string AssetUtility::GetPushOffSpriteAsset(std::string_view n)
{
    return Build({"Assets/GameMain/Sprites/PushOffBg/", n, ".png"}, {n});
}
std::string AssetUtility::GetOtherSpriteAsset(std::string_view n)
{
    return Build({"Assets/GameMain/Sprites/Other/", n, ".png"}, {n});
}
std::string AssetUtility::GetAnimController(std::string_view n)
{
    // A different folder from GetAnimatorController, which looks under UI/Animation; the same name
    // gives two distinct keys.
    return Build({"Assets/GameMain/Animation/", n, AnimationControllerExtension}, {n});
}
std::string AssetUtility::GetMatchSpriteAsset(std::string_view n)
{
    return Build({"Assets/GameMain/MatchRuntime/Sprites/", n, ".png"}, {n});
}
std::string AssetUtility::GetMatchRuntimeSprite(std::string_view n)
{
    return GetMatchSpriteAsset(n);
}
std::string AssetUtility::GetMatchTargetSpriteAsset(std::string_view n)
{
    return Build({"Assets/GameMain/MatchRuntime/Sprites/TargetItem/", n, ".png"}, {n});
}
std::string AssetUtility::GetMatchRuntimeAtlas(std::string_view n)
{
    return Build({"Assets/GameMain/MatchRuntime/", n, AtlasExtension}, {n});
}
std::string AssetUtility::GetMatchRuntimePrefab(std::string_view n)
{
    return Build({"Assets/GameMain/MatchRuntime/Prefabs/", n, TemplateExtension}, {n});
}
std::string AssetUtility::GetMatchRuntimeParticle(std::string_view n)
{
    return Build({"Assets/GameMain/MatchRuntime/Particle/", n, TemplateExtension}, {n});
}
std::string AssetUtility::GetMatchRuntimeAnimation(std::string_view n)
{
    return Build({"Assets/GameMain/MatchRuntime/Animation/", n, AnimationControllerExtension}, {n});
}
std::string AssetUtility::GetMatchBgSpriteAsset(std::string_view n)
{
    // The name sits in the middle of the file name: "3" gives "chapter3bg.png".
    return Build({"Assets/GameMain/VBBranch/Town/Sprites/chapter", n, "bg.png"}, {n});
}
std::string AssetUtility::GetDramaDataAsset(std::string_view n)
{
    return Build({"Assets/GameMain/DramaData/", n, ".bytes"}, {n});
}
std::string AssetUtility::GetMapConfigAsset(std::string_view n)
{
    return Build({"Assets/GameMain/Map/Config/", n, ".bytes"}, {n});
}
std::string AssetUtility::GetMapJsonConfigAsset(std::string_view n)
{
    return Build({"Assets/GameMain/Map/Config/", n, ".json"}, {n});
}
std::string AssetUtility::GetNpcPrefab(std::string_view n)
{
    return Build({"Assets/GameMain/Map/Model/Prefab/", n, TemplateExtension}, {n});
}
std::string AssetUtility::GetPhotoSpriteAsset(std::string_view n)
{
    return Build({"Assets/GameMain/Map/Photo/Spine/", n, ".png"}, {n});
}
std::string AssetUtility::GetPhotoPrefab(std::string_view n)
{
    return Build({"Assets/GameMain/Map/Photo/", n, TemplateExtension}, {n});
}
std::string AssetUtility::GetSceneEffectPrefab(std::string_view n)
{
    return Build({"Assets/GameMain/Map/Effect/Prefab/", n, TemplateExtension}, {n});
}
std::string AssetUtility::GetEffectPrefab(std::string_view n)
{
    return GetSceneEffectPrefab(n);
}
std::string AssetUtility::GetFurniturePrefab(std::string_view n)
{
    return Build({"Assets/GameMain/Map/Furniture/Prefab/", n, TemplateExtension}, {n});
}
std::string AssetUtility::GetTileMapAsset(std::string_view n)
{
    // Resolves to the furniture folder; the prefabs under TipMap come from GetTileMapPrefab.
    return GetFurniturePrefab(n);
}
std::string AssetUtility::GetMapDecorationPrefab(std::string_view n)
{
    return Build({"Assets/GameMain/Map/Furniture/DecorationPrefab/", n, TemplateExtension}, {n});
}
std::string AssetUtility::GetMapFurniturePrefab(std::string_view n)
{
    // The folder is the part of the name before its first underscore: "chair_01" gives
    // "chair/chair_01.prefab". Without an underscore find returns npos and the whole name is used,
    // so "chair" gives "chair/chair.prefab".
    const std::string_view folder = n.substr(0, n.find('_'));
    return Build({"Assets/GameMain/Map/Furniture/FurniturePrefab/", folder, "/", n, TemplateExtension}, {n});
}
std::string AssetUtility::GetPreMapPrefab(std::string_view n)
{
    return Build({"Assets/GameMain/Map/Furniture/PreloadMap/", n, TemplateExtension}, {n});
}
std::string AssetUtility::GetTileMapPrefab(std::string_view n)
{
    return Build({"Assets/GameMain/Map/TipMap/Prefab/", n, TemplateExtension}, {n});
}
std::string AssetUtility::GetTileMapTileTexture(std::string_view n)
{
    return Build({"Assets/GameMain/Map/TipMap/Texture/", n, ".png"}, {n});
}
std::string AssetUtility::GetOrvIcon(std::string_view n)
{
    return Build({"Assets/GameMain/Map/Icon/", n, ".png"}, {n});
}
std::string AssetUtility::GetOrvFurnitureIcon(std::string_view n)
{
    return Build({"Assets/GameMain/Map/FurnitureIcon/", n, ".png"}, {n});
}
std::string AssetUtility::GetOrvDialogPic(std::string_view n)
{
    return Build({"Assets/GameMain/Map/DialogPic/", n, ".png"}, {n});
}
std::string AssetUtility::GetQwUIPrefab(std::string_view n)
{
    return Build({"Assets/GameMain/UI/Drama/", n, TemplateExtension}, {n});
}
std::string AssetUtility::GetQwUISound(std::string_view n)
{
    return Build({"Assets/GameMain/Map/Audio/", n, ".ogg"}, {n});
}

} // namespace Orvik
