#pragma once
// The keys of a won level flying into the town's pass button: one key image per key pops up
// beside the button and arcs into it, the button plays its key animation as each arrives,
// and once the last has landed the panel closes and tells the button to animate its slider.
// With the double-keys flag the keys come in two equal waves. The pop-up queue opens it;
// it closes itself.

#include "frame/timer/TimerMgr.h"
#include "platform/engine/SceneObjectId.h"
#include "ui/core/PresenterBase.h"

#include <memory>
#include <vector>

namespace Orvik
{
namespace GameMain::UGUI
{
class MatchPassAnim;
}

class MatchPassAnimPresenter final : public PresenterBase
{
public:
    static constexpr const char* ArriveState = "Ani_yaoshi_anniu_02";

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void SetMaskType(Defines::UIMaskType) override { PresenterBase::SetMaskType(Defines::UIMaskType::Lucency); }
    void OnClose() override;

    int KeysFlying() const { return _collectCount; }
    int KeysToArrive() const { return _count; }
    size_t KeysMade() const { return icons.size(); }

private:
    void FlyWave(int keys);
    void KeyArrives();
    void KeyLands(Platform::SceneObjectId key);

    GameMain::UGUI::MatchPassAnim* uiView = nullptr;
    std::vector<Platform::SceneObjectId> icons;
    Platform::SceneObjectId trans; // the town button's animated node; none without the town screen
    int _count = 0;
    int _collectCount = 0;
    RoutineHandle m_Timer = 0;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// The pop-up check: keys were earned since the count last shown.
void CheckMatchPassAniUI();
void RegisterMatchPassAnimPanel();
} // namespace Orvik
