/*
 * Builds lists of asset paths, one function per kind of asset. Three of them pass short names
 * through the AssetUtility helper for their kind, while UICommonAtlas hands out its names
 * unchanged. Each list is a local static, filled on the first call and then shared by later
 * callers through a const reference.
 */
#include "config/ConstantAssets.h"

#include "frame/asset/AssetUtility.h"

namespace Orvik
{
namespace Constant
{

const std::vector<std::string>& ParticleCommonAssets()
{
    // The lambda is called on the spot, so its loop runs once, during the first call; C++ makes
    // other threads wait until the static is ready.
    static const std::vector<std::string> list = []
    {
        std::vector<std::string> out;
        for (const char* name :
             {"CoinTail/Effect_jinbi_tuowei", "CoinTail/Effect_jinbi_tuoweishouji", "StarTail/Effect_star_tuowei",
              "StarTail/Effect_star_tuoweishouji", "Task/Particle/Effect_hongdian_light",
              "Task/Particle/Effect_renwujiesuo_kuang",
              "Effect_hongdian_light_loop/Particle/Effect_hongdian_light_loop",
              "Effect_shouji_common/Effect_shouji_common", "Effect_Coin/Effect_Coin",
              "Effect_MasterChef_Partical/Effect_MasterChef", "Effect_TurnPlate_Btn/Effect_TurnPlate_Btn",
              "BattlePass/Effect_pass_boxlight_02/Effect_pass_boxlight_02"})
            out.push_back(AssetUtility::GetParticleAsset(name));
        return out;
    }();
    return list;
}

const std::vector<std::string>& PrefabCommonAssets()
{
    static const std::vector<std::string> list = []
    {
        std::vector<std::string> out;
        for (const char* name : {"UI/SceneLoading0", "UI/SceneLoading1", "UI/SceneLoading2", "UI/SceneLoadingTitle",
                                 "UI/SceneLoadingTitleOutLine"})
            out.push_back(AssetUtility::GetPrefabAsset(name));
        // These names carry no folder; "Guide" goes to the helper as a separate argument, whereas
        // the names above hold "UI/" in their text.
        for (const char* name : {"GuideMask", "GuideMaskUgui", "MaskItem", "GuideSpine", "GuideDlg"})
            out.push_back(AssetUtility::GetPrefabAsset(name, "Guide"));
        return out;
    }();
    return list;
}

const std::vector<std::string>& SpriteCommonAssets()
{
    static const std::vector<std::string> list = []
    {
        std::vector<std::string> out;
        for (int i = 1; i <= 5; ++i)
            out.push_back(AssetUtility::GetSpriteAsset("Loading/tip" + std::to_string(i)));
        for (int i = 1; i <= 4; ++i)
            out.push_back(AssetUtility::GetSpriteAsset("Loading/title" + std::to_string(i)));
        // The zeros are fixed text: i = 5 gives Guide/GuideTile0005, but i = 10 would give five
        // digits, GuideTile00010.
        for (int i = 1; i <= 5; ++i)
            out.push_back(AssetUtility::GetSpriteAsset("Guide/GuideTile000" + std::to_string(i)));
        std::vector<std::string> items = {"box_close", "box_open", "chest_close", "chest_open",
                                          "Gold",      "Gift",     "icon1",       "icon2"};
        // Continues after icon1 and icon2 above; icon3 and icon16 are in none of these item lists.
        for (int i = 4; i <= 15; ++i)
            items.push_back("icon" + std::to_string(i));
        for (const char* name : {"icon17", "icon23", "icon24", "icon_2001", "icon_2002", "icon_2003", "icon_2004",
                                 "giftbag1_close", "giftbag2_close", "giftbag3_close", "giftbag4_close"})
            items.push_back(name);
        // The 31 item names go through the item helper and follow the 14 sprites above, so the
        // list holds 45 paths.
        for (const auto& name : items)
            out.push_back(AssetUtility::GetItemSpriteAsset(name));
        return out;
    }();
    return list;
}

const std::vector<std::string>& UICommonAtlas()
{
    static const std::vector<std::string> list = {"CommonBtns", "CommonFrames", "CommonIcons"};
    return list;
}

} // namespace Constant
} // namespace Orvik
