#pragma once
// The offer panel the shop opens when it is left: a rewarded video for the coins of offer
// row 2. A claimed video closes the panel without counting a refusal; the close button
// counts one ("advertisingPanel_click_close_Time"), so the shop stops offering it after five.

#include "ui/core/PresenterBase.h"

#include <memory>

namespace Orvik
{
class DRRewardvideo;
namespace GameMain::UGUI
{
class AdvertisingPanel;
}

class AdvertisingPanelPresenter final : public PresenterBase
{
public:
    static constexpr int32_t OfferId = 2;
    static constexpr const char* ShopOpenAdTimes = "shop_open_ad_times";
    static constexpr const char* ClickCloseTimes = "advertisingPanel_click_close_Time";

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void Close() override;
    void OnClose() override;
    void GetBtnClick();
    bool IsAddCloseNum() const { return isAddCloseNum; }

private:
    GameMain::UGUI::AdvertisingPanel* uiView = nullptr;
    const DRRewardvideo* drJilishiping = nullptr;
    bool isAddCloseNum = true;
    bool m_Showing = false; // a video is on its way; a second press waits for it
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// Registers the ad screens with the UI framework.
void RegisterAdPanels();
} // namespace Orvik
