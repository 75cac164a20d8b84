#pragma once
// The lucky wheel's panel and its paid offer. A spin is drawn and sent at the press; the disc
// turns on the frame clock for SpinSeconds and stops on the drawn slot; only then, and only
// when the spin's answer arrived, does the reward panel show what was paid (a failed spin
// shows a tip and pays nothing). A reward is offered for doubling by video at the tier it was
// shown at. A paid slot opens the offer, which counts only the purchase result of its own
// product.

#include "ui/core/PresenterBase.h"

#include "frame/timer/CoreCoroutines.h"
#include "platform/framework/EventComponent.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{
class TurnPlateModel;
namespace GameMain::UGUI
{
class TurnPlatePanel;
class TurnPlateShopPanel;
} // namespace GameMain::UGUI

class TurnPlatePanelPresenter final : public PresenterBase
{
public:
    static constexpr float SpinSeconds = 3.767f;

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;
    void MaskClick(Platform::SceneObject* clicked) override;

    void SpinClick();
    void Exit();
    bool Spinning() const { return m_Spinning; }
    float DiscAngle() const { return m_Angle; }
    const std::string& ResultText() const { return m_Result; }

private:
    void Fill();
    void FillSlot(int index);
    void FillButton();
    void StartSpin(int getType);
    void StepDisc();
    void Stopped();

    GameMain::UGUI::TurnPlatePanel* uiView = nullptr;
    TurnPlateModel* m_Model = nullptr;
    bool m_Spinning = false;
    float m_Angle = 0.0f;
    float m_From = 0.0f;
    float m_To = 0.0f;
    float m_Elapsed = 0.0f;
    int m_Index = 0;
    int m_LevelAtPress = 0;
    int m_Type = 0;
    std::vector<int> m_Companions;
    std::vector<int> m_CompanionLevels;
    std::optional<bool> m_Answer;
    std::string m_Result;
    RoutineHandle m_Disc{};
    RoutineHandle m_Clock{};
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// User data: the consolation coins and the shop id of the paid slot.
struct TurnPlateOffer
{
    int consolation = 0;
    int shopId = 0;
};

class TurnPlateShopPanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    void MaskClick(Platform::SceneObject* clicked) override;
    void BuyItem();
    void GiveUpBtnClick();
    // A purchase result (the product key and 0 paid, 1 failed, 2 cancelled).
    void BuyOver(int32_t productKey, int code);
    bool Waiting() const { return m_Waiting; }

private:
    void OnBuyShopItem(Platform::EventSender sender, const Platform::EventArgsBase& e);

    GameMain::UGUI::TurnPlateShopPanel* uiView = nullptr;
    TurnPlateOffer m_Offer;
    int32_t m_ProductKey = 0;
    bool m_Waiting = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

void RegisterTurnPlatePanels();
} // namespace Orvik
