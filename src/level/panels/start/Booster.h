#pragma once
// One pre-level booster slot of the start panel: the widget over BoosterSlotModel, which
// decides its state and the level helpers' pre-level selection.

#include "level/panels/start/BoosterSlotModel.h"
#include "platform/framework/EventComponent.h"
#include "ui/generated/UIBinders.h"

#include <memory>
#include <vector>

namespace Platform
{
class RectTransform;
}

namespace Orvik::Level
{

class Booster final : public GameMain::UGUI::BoosterPrefab
{
public:
    void Init() override;
    void Release() override;

    // The host sets m_Unlock and m_IsInfinite, then shows the booster.
    void SetItemInfo(const PanelLevelLimit& limit);
    void RefreshView();
    // Taps on the unselected background, the selected background and the plus sign.
    void ClickContent();
    void ClickSelected();
    void OpenBugPanel();

    bool m_Unlock = true;
    bool m_IsInfinite = false;
    BoosterSlotModel* Model() { return m_Model.get(); }

private:
    void EnsureModel();
    void ShowModel();
    void SuccessClick(Platform::EventSender sender, const Platform::EventArgsBase& e);

    std::unique_ptr<BoosterSlotModel> m_Model;
    bool m_Bound = false;
    bool m_Ticking = false;
};

// The booster row of the start and try-again panels, one fill for both: builds count slots from
// the booster prefab under content, appending them to slots, then fills them.
void BuildBoosterSlots(Platform::RectTransform* content, int count, std::vector<Booster*>& slots);
// Rows 0 to 2 of the level-limit table and the plane, whose lock follows row 8; a short table
// hides the slots it has no row for.
void FillBoosterSlots(const std::vector<Booster*>& slots);

} // namespace Orvik::Level
