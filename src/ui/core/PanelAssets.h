#pragma once
// What one opening of a panel loaded, a waiting or loading entry of the load queue, and a
// pending atlas release.

#include "ui/generated/UIName.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Orvik
{
struct PanelAssets
{
    UIName ComponentName = UIName::None;
    std::string Path;                                                // the panel's template
    std::map<UIName, std::vector<std::string>> AtlasSpritesAssetMap; // atlas owner -> sprite paths
    std::map<UIName, std::string> SpriteAtlasMap;                    // atlas owner -> atlas path
    std::vector<std::string> SpritesAssetsList;                      // single sprites, released with the panel
    std::vector<std::string> OtherSpritesAsset;                      // of a shared atlas, never released here
};

class AssetsLoadHelper;

struct LoadAssetsQueue
{
    LoadAssetsQueue(UIName uiName, std::function<void(const std::shared_ptr<PanelAssets>&)> callBack,
                    std::shared_ptr<PanelAssets> assets)
        : uiName(uiName), CallBack(std::move(callBack)), panelAssets(std::move(assets))
    {
    }
    Orvik::UIName uiName; // the panel
    std::function<void(const std::shared_ptr<PanelAssets>&)> CallBack;
    bool isLoading = false;
    std::shared_ptr<PanelAssets> panelAssets;
    std::shared_ptr<AssetsLoadHelper> loader; // the stage being loaded
};

struct DestroyPanelInfo
{
    std::function<void(const PanelAssets&)> DestroyCallBack;
    int DestroyTime = 0;
    std::shared_ptr<PanelAssets> PanelInfo;
    bool done = false;
};
} // namespace Orvik
