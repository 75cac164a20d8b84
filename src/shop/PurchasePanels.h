#pragma once
// The small panels around a purchase: the confirmation after a success, the two failure
// panels, and the ice-bag offer (shop id 114, sold for a while after a level win).

#include "platform/framework/EventComponent.h"
#include "ui/core/PresenterBase.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Orvik
{
namespace GameMain::UGUI
{
class BuyGoldConfirmPanl;
class PayFailedPanel;
class PurchaseFailedPanel;
class IceBagsPanel;
} // namespace GameMain::UGUI

// Registers the shop screen and these panels with the panel manager.
void RegisterShopPanels();

class BuyGoldConfirmPanlPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

private:
    GameMain::UGUI::BuyGoldConfirmPanl* uiView = nullptr;
    bool m_PlayTownAnim = true; // user data false: the opener plays no reward animation
};

class PayFailedPanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    std::string title;
    std::string content;

private:
    GameMain::UGUI::PayFailedPanel* uiView = nullptr;
};

class PurchaseFailedPanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void OnClose() override;

private:
    GameMain::UGUI::PurchaseFailedPanel* uiView = nullptr;
};

class IceBagsPanelPresenter final : public PresenterBase
{
public:
    static constexpr int32_t IceBagShopId = 114;

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    void BuyBtnClick();
    void BuyOver(Platform::EventSender sender, const Platform::EventArgsBase& e);
    // The end of the offer's window in Unix ms; none while it is not open (not won yet,
    // the top level not past the condition, or over).
    static std::optional<int64_t> WindowEnd(int32_t activeCondition, const std::string& time,
                                            const std::string& passLevelText, int32_t topLevel, int64_t nowMs);

private:
    void SetTime();
    void Step();

    GameMain::UGUI::IceBagsPanel* uiView = nullptr;
    int64_t addSeconds = 0; // end of the window, Unix ms
    float CountDownTime = 0.0f;
    uint64_t waitTimes = 0;
    bool m_Buying = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
} // namespace Orvik

namespace Orvik
{
// The town's reward animation of the pending rewards after a purchase or a claimed video:
// PlayTownAnim runs the hook when one is set (tests), else fires PlayTownAnimEventArgs.
std::function<void()>& PlayTownAnimHook();
void PlayTownAnim();
} // namespace Orvik
