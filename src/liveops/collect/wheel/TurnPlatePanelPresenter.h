#pragma once
// The lucky wheel's panel and its paid offer. A spin is drawn and sent at the press; the disc
// swings back, turns five to seven times on the frame clock and stops on the drawn slot
// (SpinSeconds); only at the end of that turn, and only when the spin's answer arrived, does
// the reward panel show what was paid (a failed spin shows a tip and pays nothing). The
// pointer, lamps, slots, stage marks and spin button play the wheel animator's states. A reward is offered for doubling
// by video at the tier it was shown at. A paid slot opens the offer, which counts only the purchase result of its own
// product.

#include "config/datatable/SingleArrayItemRef.h"
#include "frame/timer/CoreCoroutines.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/engine/Tween.h"
#include "platform/framework/EventComponent.h"
#include "ui/core/PresenterBase.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class SceneObject;
}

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
    static constexpr float BottomY = -509.0f; // where the bottom area rests
    static constexpr float SpinSeconds = 3.767f;
    static constexpr float FastSeconds = 2.3f; // the lamps race until then
    static constexpr const char* AnimAsset = "Assets/GameMain/Prefabs/TurnPlate/TurnPlateAnim.prefab";

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;
    void MaskClick(Platform::SceneObject* clicked) override;

    void SpinClick();
    void Exit();
    bool Spinning() const { return m_Spinning; }
    // From a press until the reward panel closed, and while a slot refills.
    bool Busy() const { return m_Spinning || m_Refreshing > 0; }
    bool FastPhase() const { return m_Fast; }
    float DiscAngle() const { return m_Angle; }
    int DrawnSlot() const { return m_Index; }
    // The disc's resting angle after the last spin: 45 x slot - 360 + a small offset.
    float RestAngle() const { return m_Rotate; }
    float LightSpeed() const { return m_LightSpeed; }
    // The eased turn of the disc's main phase, 0 to 1.
    static float TurnCurve(float t);
    const std::string& ResultText() const { return m_Result; }
    // The copy of a random slot's icon that rises to the centre and casts the beams to its two
    // companions (none before a random slot was hit).
    Platform::SceneObject* RandomCopy() const;
    static constexpr const char* BeamEffect = "TurnPlate/Effect_Light_line/Effect_Light_line";
    static constexpr const char* BeamHitEffect = "TurnPlate/Effect_Light_line_fg/Effect_Light_line_fg";
    static constexpr const char* SliderEffect = "TurnPlate/Effect_TurnPlate_Slider/Effect_TurnPlate_Slider";
    static constexpr const char* SliderIconEffect = "TurnPlate/Effect_TurnPlate_SliderIcon/Effect_TurnPlate_SliderIcon";

private:
    void Fill();
    void FillSlot(int index);
    void FillButton();
    void StartSpin(int getType);
    void Stopped();
    void RefreshReward(int index);
    void PlayRandomRewardAnim();
    void DrawBeam(int companion);
    void ShowSlotView(int index, bool shown);
    // On a canvas an effect's parts are the panel's own pixels: scale 1 is the effect's own size
    // (some 600 across), so the glows round a slot or a mark are made at a small part of it.
    static constexpr float SlotGlowScale = 0.15f;
    static constexpr float MarkGlowScale = 0.07f;
    static constexpr float BeamScale = 0.36f; // from the doubled icon at the centre to a slot
    void Effect(Platform::SceneObject* anchor, const char* name, float scale, float lifetime,
                std::function<void(Platform::SceneObject*)> placed = {});
    void InitLights();
    void UpdateLight();
    void PlayLightAnim();
    void InitStageBar();
    void PlaySliderIconAnim(float v);
    void After(float seconds, std::function<void()> step);
    void OnPanelClosed(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void RefreshView(Platform::EventSender sender, const Platform::EventArgsBase& e);
    const std::vector<Platform::SceneObject*>& Lamps() const;

    GameMain::UGUI::TurnPlatePanel* uiView = nullptr;
    TurnPlateModel* m_Model = nullptr;
    bool m_Spinning = false;
    bool m_Fast = false;
    int m_Refreshing = 0;
    float m_Angle = 0.0f;
    float m_Rotate = 0.0f;
    float m_LightSpeed = 0.5f;
    float m_LightTime = 0.0f;
    int m_RandomGroup = 0;
    bool m_MarkPlayed[3] = {false, false, false};
    Platform::Tween m_Seq;
    Platform::Tween m_RandomSeq;
    Platform::SceneObjectId m_RandomCopy{};
    std::vector<RoutineHandle> m_Steps;
    int m_Index = 0;
    int m_Offset = 0;
    int m_LevelAtPress = 0;
    int m_Type = 0;
    std::vector<int> m_Companions;
    std::vector<int> m_CompanionLevels;
    std::optional<bool> m_Answer;
    std::optional<Platform::Color> m_SpinFace; // the spin button's own colour, given back after grey
    std::string m_Result;
    RoutineHandle m_Lights{};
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
    void PlaceGoods(const std::vector<SingleArrayItemInfoRef>& claim);
    void AddGood(Platform::SceneObject* parent, const SingleArrayItemInfoRef& cell);

    std::vector<SingleArrayItemInfoRef> _propList, _buffList;
    std::optional<SingleArrayItemInfoRef> _balanceItem;
    int32_t _buffTime = 0;

    GameMain::UGUI::TurnPlateShopPanel* uiView = nullptr;
    TurnPlateOffer m_Offer;
    int32_t m_ProductKey = 0;
    bool m_Waiting = false;
    bool m_Answered = false; // the result came; the screen answers a second later
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

void RegisterTurnPlatePanels();
} // namespace Orvik
