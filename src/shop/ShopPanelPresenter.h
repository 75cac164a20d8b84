#pragma once
// The shop screen: the catalogue's products in three templates, the coin counter, a waiting
// cover while a purchase runs. A purchase result counts only for the product this screen
// started; results of other purchases are left to their own screens.

#include "platform/framework/EventComponent.h"
#include "shop/ShopListRules.h"
#include "ui/core/PresenterBase.h"

#include <chrono>
#include <memory>
#include <vector>

namespace Platform
{
class SceneObject;
class ScrollRect;
} // namespace Platform

namespace Orvik
{
namespace GameMain::UGUI
{
class ShopPanel;
}

class ShopPanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    void BuyShop(int32_t shopId);
    void BuyOver(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void BackBtnClick();
    bool checkAdvertisementOpen() const;

    // What the list shows now (tests and the preview read it).
    const std::vector<ShopEntry>& Entries() const { return m_Entries; }
    Platform::ScrollRect* ListScroll() const { return m_Scroll; }
    bool IsShowAll() const { return isShowAll; }
    void ShowAll();
    int32_t NowBuyId() const { return nowBuyId; }
    bool IsBuying() const { return m_Buying; }

private:
    void BuildList();
    void InitScroll();
    void FillCoin(Platform::SceneObject& copy, const ShopConstantsHelp::ShopConstantData& product);
    void FillPack(Platform::SceneObject& copy, const ShopConstantsHelp::ShopConstantData& product,
                  const ShopEntry& entry);
    void AddIcon(Platform::SceneObject* list, int32_t itemId, const std::string& num, bool infinite);
    void ShowResult(int32_t code);

    GameMain::UGUI::ShopPanel* uiView = nullptr;
    std::vector<ShopConstantsHelp::ShopConstantData> allDataRows;
    std::vector<ShopEntry> m_Entries;
    Platform::ScrollRect* m_Scroll = nullptr; // on the list's view; owned by the view's object
    std::vector<Platform::SceneObject*> ItemList;
    bool isShowAll = false;
    std::chrono::steady_clock::time_point start;
    int32_t nowBuyId = 0;
    bool m_Buying = false;
    bool m_Covered = false; // from the first tap until its result is shown: no other purchase
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
} // namespace Orvik
