// The pass screen's reward tips: one box on the tip layer, the reward list or a text, with the
// pointer of its side and direction; it stays until the next press anywhere.

#include "frame/guide/GuideRunTime.h"
#include "hud/mail/HudPanelHelp.h"
#include "liveops/pass/MatchPassMainUIPresenter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "quest/guide/GuideMgr.h"
#include "ui/ViewHelp.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/widgets/ItemCommon.h"

#include <string>

namespace Orvik
{
using namespace HudPanels;
using Platform::SceneObject;
using Platform::Vector3;

namespace
{
// Canvas units per world unit of the tip offsets.
constexpr float WorldUnit = 100.0f;
// Paired with the presenter's pointer, this tag identifies the closing handler in the hub, so
// ShowTip and CloseTips must both use it for an unregister to match.
constexpr int CloseTipsTag = 0x7A55;
constexpr float TipCellScale = 0.875f;
// This id begins with 1, so neither digit branch of RefreshTipItem takes it; it has its own branch
// with a fixed sprite path instead of ItemImageUrl.
constexpr int32_t CoinItem = 1001;
constexpr const char* CoinSprite = "Assets/GameMain/Sprites/Item/Gold.png";

SceneObject* ObjectOf(Platform::Component* c)
{
    return c != nullptr ? c->Object() : nullptr;
}

// The first decimal digit of an item id.
int FirstDigit(int32_t id)
{
    // The sign is dropped first, then digits are cut from the right: 2005 goes 200, 20, 2. An id
    // of 0 gives 0.
    id = id < 0 ? -id : id;
    while (id >= 10)
        id /= 10;
    return id;
}

// Moves a box to a point of the tip layer given in world space, offset in canvas units.
void PlaceAt(SceneObject& box, SceneObject& layer, Vector3 point, Vector3 offset)
{
    // The offset is added in the layer's own space and the sum is turned back into world space, so
    // the layer's scale applies to the offset as well. The depth of the point is kept.
    const Vector3 local = layer.InverseTransformPoint(point);
    box.SetPosition(layer.TransformPoint({local.x + offset.x, local.y + offset.y, local.z}));
}
} // namespace

// Gives a localisation key, not text; ShowTip passes it through Localized. Claimed free and VIP
// rewards share one key, as do an unreached VIP level and the locked big box.
const char* MatchPassMainUIPresenter::TipText(TipType tipType)
{
    switch (tipType)
    {
    case TipType::FreeClaimed:
    case TipType::VipClaimed:
        return "battle_tips_1";
    case TipType::FreeNoClaim:
        return "battle_tips_2";
    case TipType::VipNoClaimAndNoAchieved:
    case TipType::BigBoxUnlock:
        return "battle_tips_4";
    case TipType::VipNoClaimAndAchieved:
        return "battle_tips_5";
    case TipType::SmallBarUnFill:
        return "battle_tips_3";
    default:
        return "";
    }
}

// Compares world heights strictly, so a point level with the centre counts as below it, and so
// does every point while the view or its centre is absent.
bool MatchPassMainUIPresenter::AboveCentre(Vector3 point) const
{
    SceneObject* centre = uiView != nullptr ? ObjectOf(uiView->Center) : nullptr;
    return centre != nullptr && point.y > centre->Position().y;
}

// The layer's active flag is the record of an open tip; ShowTip sets it and CloseTips clears it.
bool MatchPassMainUIPresenter::IsTipShown() const
{
    SceneObject* layer = uiView != nullptr ? ObjectOf(uiView->TipPanel) : nullptr;
    return layer != nullptr && layer->ActiveSelf();
}

// The guards run before the layer is switched on, so a call refused during a guide leaves the
// screen untouched. The reward list is used only when isBox is set, the tip type only when it is
// not.
void MatchPassMainUIPresenter::ShowTip(Vector3 point, const LocalServer::ItemCells& rewards, TipType tipType,
                                       bool isBox, bool isTop, bool isFree, GameMain::UGUI::MatchSmallPrefab* passItem)
{
    if (uiView == nullptr) return;
    GameMain::UGUI::MatchPassMainUI& v = *uiView;
    SceneObject* layer = ObjectOf(v.TipPanel);
    if (layer == nullptr) return;
    if (GuideMgr::Instance().IsGuide()) return;
    layer->SetActive(true);
    // Includes the null test on passItem, which is why the PlayLock calls below may read
    // passItem->Lock without testing it again.
    const bool vipLockShakes =
        !isFree && passItem != nullptr && _matchPassModel != nullptr && !_matchPassModel->GetBattlePassIsVIP();
    // Shows exactly one of four pointers and hides the rest, clearing what the previous tip left.
    // A free reward in the lower half has isFree set and isTop clear, so only bl stays on.
    auto pointers =
        [&](Platform::Component* tl, Platform::Component* bl, Platform::Component* tr, Platform::Component* br)
    {
        Show(tl, isFree && isTop);
        Show(bl, isFree && !isTop);
        Show(tr, !isFree && isTop);
        Show(br, !isFree && !isTop);
    };
    if (isBox)
    {
        Show(v.TipDes, false);
        Show(v.TipItem, true);
        SceneObject* box = ObjectOf(v.TipItem);
        SceneObject* list = ObjectOf(v.TipList);
        if (list != nullptr)
        {
            // Walks a copy of the child list, so destroying the children cannot upset the loop.
            // The old cells must go before new ones are added, or the rewards of two tips would
            // stand together.
            const std::vector<SceneObject*> old = list->Children();
            for (SceneObject* child : old)
                list->GetEngine().DestroyImmediate(child);
            SceneObject* add = ObjectOf(v.TipAdd);
            SceneObject* cell = ObjectOf(v.TipItemCell);
            for (size_t i = 0; i < rewards.size(); ++i)
            {
                // A separator goes before each reward but the first: three rewards give cell,
                // separator, cell, separator, cell.
                if (i > 0 && add != nullptr)
                {
                    SceneObject* sep = list->GetEngine().Instantiate(*add, list);
                    sep->SetActive(true);
                    sep->SetLocalScale(Vector3::One());
                }
                if (cell == nullptr) continue;
                SceneObject* copy = list->GetEngine().Instantiate(*cell, list);
                copy->SetActive(true);
                copy->SetLocalScale({TipCellScale, TipCellScale, 1.0f});
                RefreshTipItem(*copy, rewards[i]);
            }
        }
        pointers(v.TipItemTopl, v.TipItemBottoml, v.TipItemTopr, v.TipItemBottomr);
        if (vipLockShakes) PlayLock(passItem->Lock, "shake");
        if (box != nullptr)
        {
            if (auto* rect = box->GetComponent<Platform::RectTransform>())
            {
                // Free tips are held by the middle of their left edge, VIP tips by the middle of
                // their right edge. This is set before PlaceAt, so the box is moved with its final
                // pivot.
                const Platform::Vector2 side = isFree ? Platform::Vector2{0.0f, 0.5f} : Platform::Vector2{1.0f, 0.5f};
                rect->SetAnchorMin(side);
                rect->SetAnchorMax(side);
                rect->SetPivot(side);
            }
            // For a free reward in the upper half the offsets are -2.0 * 100 = -200 vertically and
            // -2.5 * 100 = -250 sideways; the lower half and the VIP side flip the signs.
            const float up = (isTop ? -2.0f : 2.0f) * WorldUnit;
            const float aside = (isFree ? -2.5f : 2.5f) * WorldUnit;
            PlaceAt(*box, *layer, point, {aside, up, 0.0f});
        }
    }
    else
    {
        Show(v.TipDes, true);
        Show(v.TipItem, false);
        Show(v.TipDesTipItem, false);
        if (const char* key = TipText(tipType); key[0] != '\0') SetText(v.TipDesTxt, Localized(key));
        // In the text form the lock shakes only for an unclaimed VIP reward, while the list form
        // shakes it for any VIP item of a player without VIP.
        const bool shakes = tipType == TipType::VipNoClaimAndNoAchieved || tipType == TipType::VipNoClaimAndAchieved;
        if (shakes && vipLockShakes) PlayLock(passItem->Lock, "shake");
        if (SceneObject* box = ObjectOf(v.TipDes))
            PlaceAt(*box, *layer, point, {0.0f, (isTop ? -2.5f : 2.5f) * WorldUnit, 0.0f});
        pointers(v.TipDesTopl, v.TipDesBottoml, v.TipDesTopr, v.TipDesBottomr);
    }
    // The press that opened the tip has gone by; the next one closes it.
    std::weak_ptr<bool> alive = m_Alive;
    Platform::Engine* engine = &layer->GetEngine();
    // Dropping the earlier registration first keeps one closing handler when a tip is opened while
    // another is still up.
    GuideRunTime::Hub().UnRegister(this, CloseTipsTag);
    GuideRunTime::Hub().Register(this, CloseTipsTag,
                                 [this, alive, engine]
                                 {
                                     // Must stay ahead of CloseTips: once the token has expired
                                     // the presenter is gone and this may not be touched.
                                     if (alive.expired()) return;
                                     if (engine->GetInput().PointerDown()) CloseTips();
                                 });
}

// The handler is removed even when the view is already gone, so it does not go on polling for
// presses.
void MatchPassMainUIPresenter::CloseTips()
{
    if (uiView != nullptr) Show(uiView->TipPanel, false);
    GuideRunTime::Hub().UnRegister(this, CloseTipsTag);
}

// The leading digit of the id picks the layout: 3 shows a count as "X5", 2 shows a duration made
// from seconds, and the coin shows a bare count. The label not in use is blanked each time.
void MatchPassMainUIPresenter::RefreshTipItem(SceneObject& cell, const SingleArrayItemInfoRef& reward)
{
    // The copied cell may already carry its binder; the template is attached only when the lookup
    // finds none.
    auto* item = dynamic_cast<GameMain::UGUI::TipItemPrefab*>(cell.GetComponent<PrefabBase>());
    if (item == nullptr)
        item = dynamic_cast<GameMain::UGUI::TipItemPrefab*>(TemplateRegistry::Instance().Attach(cell, "TipItem"));
    if (item == nullptr) return;
    const int digit = FirstDigit(reward.itemId);
    std::string icon;
    if (digit == 3)
    {
        icon = ItemCommon::ItemImageUrl(reward.itemId);
        SetText(item->GoldNum, "");
        SetText(item->Num, "X" + std::to_string(reward.num));
    }
    else if (digit == 2)
    {
        icon = ItemCommon::ItemImageUrl(reward.itemId);
        SetText(item->GoldNum, ViewHelp::GetTimeBySecondToHOrM(reward.second));
        SetText(item->Num, "");
    }
    else if (reward.itemId == CoinItem)
    {
        icon = CoinSprite;
        SetText(item->GoldNum, std::to_string(reward.num));
        SetText(item->Num, "");
    }
    if (!icon.empty() && item->Icon != nullptr && UIHelp != nullptr)
        UIHelp->LoadSprite(icon, item->Icon, nullptr, true);
}
} // namespace Orvik
