#pragma once
// One in-level booster button of the HUD: owned count, plus sign or lock; a tap arms the
// booster, opens the buy panel or only reports a guided use; a purchase from the buy panel
// arms the bought booster at once.

#include "level/panels/hud/GamePropItemRules.h"
#include "platform/framework/EventComponent.h"
#include "ui/generated/UIBinders.h"

namespace Orvik
{
namespace Match
{
class BoardContext;
}

namespace Level
{

class GamePropItem final : public GameMain::UGUI::GamePropItemPrefab
{
public:
    void Init() override;
    void Release() override;
    // Set-up from an item row: the booster's id and icon.
    void InitUI(Match::BoardContext* context, int itemId, const std::string& icon, int index);
    void RefreshView();
    void OnClick();
    // A guided start hides the badge and the plus sign.
    void HideBadge();

    int ItemType = 0;
    PropButtonState C2selectedIndex = PropButtonState::Owned;

private:
    void ShowState(int count);
    void BuySuccessCallBack(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnUsePropComplete(Platform::EventSender sender, const Platform::EventArgsBase& e);

    Match::BoardContext* context = nullptr;
};

} // namespace Level
} // namespace Orvik
