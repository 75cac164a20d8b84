#pragma once
// The skin panel: slides up with one slot per skin of a furniture, makes the furniture's
// Normal look pulse, previews a skin as soon as its slot is chosen, and hands the choice to
// whoever opened it. The town's long press opens it with a close button; cutscenes without.

#include "platform/engine/SceneObjectId.h"
#include "platform/engine/Tween.h"
#include "ui/core/PresenterBase.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Orvik
{
namespace GameMain::UGUI
{
class FurnitureChangeUI;
}

class FurnitureChangeUIPresenter final : public PresenterBase
{
public:
    using CheckAction = std::function<void(int furnitureId, int skinIndex, int skinId)>;
    using PreviewAction = std::function<void(int furnitureId, int skinNumber, int skinId)>;
    using CloseAction = std::function<void(int furnitureId)>;

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void SetMaskType(Defines::UIMaskType type) override { PresenterBase::SetMaskType(type); }
    void OnClose() override;

    void Show(int furnitureId, CheckAction check, PreviewAction preView, CloseAction rePreView, int defaultSkin,
              bool closeShown);
    bool ChangeUI(int furnitureId, const std::function<void()>& action, int defaultSkin);
    void BtnCheckClick();
    void BtnCloseClick();
    // A slot's toggle turned on (a click on its picture).
    void SelectSlot(int index);

    int FurnitureId() const { return _furnitureId; }
    int SelectSkin() const { return _selectSkin; }
    int SkinId() const { return _skinId; }
    bool Closing() const { return _close; }
    bool CanChange() const { return _canChange; }
    const std::array<int, 3>& SelectTimes() const { return _selectTimes; }
    int VisibleSlots() const;
    bool SlotsBuilt() const { return !_toggles.empty(); }
    // The share of the screen's height the strip covers along its bottom edge (0 without one).
    float CoveredShare() const;

    static void Register();

private:
    void CreateChild();
    void BuildSlots(Platform::SceneObject* templateObject);
    void RefreshSlots();
    void SetToggle(int index, bool on);
    void Flash();
    void StopFlash();
    void SlideIn();
    void SlideOut();
    void TraceCancel(int closeType);

    GameMain::UGUI::FurnitureChangeUI* _view = nullptr;
    int _furnitureId = -1;
    int _defaultSkin = 0;
    int _selectSkin = 0;
    int _skinId = -1;
    std::vector<Platform::SceneObjectId> _toggles;
    int _onToggle = -1;
    CheckAction _checkAction;
    PreviewAction _preView;
    CloseAction _rePreView;
    std::vector<Platform::Tween> _flashList;
    bool _canChange = true;
    std::array<int, 3> _selectTimes{0, 0, 0};
    bool _close = false;
    bool _loadingSlots = false;
    std::optional<float> _restY; // the strip's laid-out height, read before its first slide
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Orvik
