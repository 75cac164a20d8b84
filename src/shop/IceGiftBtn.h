#pragma once
// The town's ice-gift button (right column): the one-time offer of shop id 114 with the time
// left of its window. Hidden once bought, outside the window and under review; it hides itself
// when the window ends or the offer is bought, and a click opens IceBagsPanel. Hosted by the
// town screen, which calls Init when its view is built and Release when it closes.

#include "frame/timer/CoreCoroutines.h"
#include "hud/town/TownHudHooks.h"
#include "platform/framework/EventComponent.h"

#include <cstdint>
#include <memory>

namespace Orvik
{
class ViewHelp;
namespace GameMain::UGUI
{
class IceGiftBtnPrefab;
}

class IceGiftBtn final : public Hud::TownHostedButton
{
public:
    IceGiftBtn();
    ~IceGiftBtn() override;

    void Init(Platform::SceneObject* node) override;
    void Release() override;

    void IceGiftBtnClick();
    void CloseIceGift(Platform::EventSender sender, const Platform::EventArgsBase& e);

    bool IsShown() const;
    int64_t WindowEndMs() const { return _addSeconds; }

private:
    void InitUI();
    void InitEvent();
    void SetIceGiftAnim();
    void StopTimer();

    Platform::SceneObject* m_Node = nullptr;
    GameMain::UGUI::IceGiftBtnPrefab* m_Binder = nullptr; // borrowed from the town view until Release
    std::unique_ptr<ViewHelp> UIHelp;                     // owns the subscription and the timer
    float _iceCountDownTime = 0.0f;                       // seconds left
    RoutineHandle _iceWaitTimes = 0;                      // the one-second repeating timer
    int64_t _addSeconds = 0;                              // the end of the window, Unix ms
};

// Registers the button with the town screen's hosted buttons.
void RegisterIceGiftBtn();
} // namespace Orvik
