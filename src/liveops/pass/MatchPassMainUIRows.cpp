// The pass screen's reward track: one vertical recycling list of the header, the 31 reward
// rows and the bank row. Every row shows what the player last saw (the level of the key count
// last seen), so the level-up can move it on; rows scrolled in later are drawn as they stand.

#include "config/datatable/rows/DRIslandpass.h"
#include "config/datatable/rows/DRUniversalresource.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "hud/mail/HudPanelHelp.h"
#include "liveops/pass/MatchPassMainUIPresenter.h"
#include "liveops/pass/MatchPassModel.h"
#include "liveops/pass/MatchPassTrack.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/framework/DataTableComponent.h"
#include "player/UserInfoModel.h"
#include "player/widgets/IdentityWidgets.h"
#include "quest/guide/GuideMgr.h"
#include "ui/ViewHelp.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/list/UILoopScrollViewEX.h"
#include "ui/widgets/ItemCommon.h"

#include <algorithm>

namespace Orvik
{
using namespace HudPanels;
using GameMain::UGUI::MatchBigPrefab;
using GameMain::UGUI::MatchSmallPrefab;
using GameMain::UGUI::MatchTopPrefab;

namespace
{
constexpr int32_t BankCap = 5000; // the bank's figure reads "amount/5000"

// Gives the template name for a cell kind, or null for an unknown kind, in which case the cell
// gets no binder.
const char* TemplateOf(int32_t kind)
{
    switch (static_cast<UguiIPrefabName>(kind))
    {
    case UguiIPrefabName::MatchTop:
        return "MatchTop";
    case UguiIPrefabName::MatchSmall:
        return "MatchSmall";
    case UguiIPrefabName::MatchBig:
        return "MatchBig";
    default:
        return nullptr;
    }
}

constexpr int32_t TimedItem = 2001;  // shown by its duration under a clock
constexpr int32_t CoinReward = 1001; // shown by its bare amount
constexpr float TwoRewardScale = 1.3f;

void ShowNode(Platform::Component* c, bool on)
{
    if (c != nullptr && c->Object() != nullptr) c->Object()->SetActive(on);
}

// Overwrites both scale and local position, so anything that adjusts the icon's scale further has
// to run after it. The up value lifts the icon to leave space below it.
void PlaceIcon(Platform::Component* icon, float scale, float up)
{
    if (icon == nullptr || icon->Object() == nullptr) return;
    icon->Object()->SetLocalScale({scale, scale, 1.0f});
    icon->Object()->SetLocalPosition({0.0f, up, 0.0f});
}

// The dedicated picture a level may have instead of its reward's own icon: the Universalresource
// row named by the level's resource id. A missing table, row or picture gives the empty path.
std::string LevelPicture(int o, bool free)
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* levels = store != nullptr ? store->GetDataTable<DRIslandpass>() : nullptr;
    if (levels == nullptr) return {};
    int32_t resid = 0;
    // Rows of cycle 0 alone are considered, and the table counts levels from 1, so track row 0
    // looks for level 1. If several rows matched, the last one would win.
    for (const DRIslandpass* r : levels->GetAllDataRows())
        if (r->Cycle_id() == 0 && r->Level() == o + 1) resid = free ? r->Free_resid() : r->Vip_resid();
    // An id of 0 means the level names no picture of its own. That is a normal case and stays
    // silent, unlike an id whose picture cannot be found, which is logged below.
    if (resid == 0) return {};
    const auto* pictures = store->GetDataTable<DRUniversalresource>();
    const DRUniversalresource* row = pictures != nullptr ? pictures->GetDataRow(resid) : nullptr;
    if (row == nullptr || row->Picresource().empty())
    {
        Platform::Log::Warning("MatchPassMainUI: level {0} names picture {1}, which has no Universalresource row",
                               o + 1, resid);
        return {};
    }
    return AssetUtility::GetItemSpriteAsset(row->Picresource());
}

// Fills by scaling the node's height. The clamp keeps the bar inside its frame when the value runs
// past the ends, for example 1.2 becomes 1.
void SetFill(Platform::Component* fill, float value)
{
    if (fill != nullptr && fill->Object() != nullptr)
        fill->Object()->SetLocalScale({1.0f, std::clamp(value, 0.0f, 1.0f), 1.0f});
}
} // namespace

// Sets up the list in a fixed order: cell kinds, layout settings, bind callback, start position,
// finish callback, and ShowList last. When a needed node is missing it returns with m_List still
// null, which Init and LaidOutCell test for.
void MatchPassMainUIPresenter::InitLoopScrollEx()
{
    if (uiView == nullptr || uiView->LoopScrollEx == nullptr || uiView->content == nullptr) return;
    Platform::SceneObject* view = uiView->LoopScrollEx->Object();
    auto* scroll = view->GetOrAddComponent<Platform::ScrollRect>();
    scroll->SetContent(uiView->content->Object()->Id());
    m_List = view->GetOrAddComponent<UILoopScrollViewEX>();
    // The component may already sit on the node, so the old entries are cleared; otherwise a
    // second setup would append another whole track.
    m_List->m_PrefabList.clear();
    // The order of these entries defines the cell numbers: the header is cell 0, reward row o is
    // cell o + 1, and the bank row follows the last reward row. BindCell and LaidOutCell depend on
    // it.
    m_List->AddLoopItem(static_cast<int32_t>(UguiIPrefabName::MatchTop));
    for (int i = 0; i < MatchPassTrack::TrackRows; ++i)
        m_List->AddLoopItem(static_cast<int32_t>(UguiIPrefabName::MatchSmall));
    m_List->AddLoopItem(static_cast<int32_t>(UguiIPrefabName::MatchBig));
    m_List->m_Spacing = 0.0f;
    m_List->m_Direction = e_Direction::Vertical;
    m_List->m_IsShowArrow = false;
    // Copies of a template carry no binder; each gets its own once.
    m_List->m_CellInit = [](Platform::SceneObject* cell, int32_t kind)
    {
        const char* name = TemplateOf(kind);
        // A recycled cell already has its binder, so the test avoids attaching a second one.
        if (cell != nullptr && name != nullptr && cell->GetComponent<PrefabBase>() == nullptr)
            TemplateRegistry::Instance().Attach(*cell, name);
    };
    std::weak_ptr<bool> alive = m_Alive;
    m_List->Init(
        [this, alive](Platform::SceneObject* cell, int32_t kind, int index)
        {
            if (!alive.expired()) BindCell(cell, kind, index);
        });
    // The level last seen, not the current one, picks the opening position, so the track starts
    // where the level-up animation begins.
    const int level = _matchPassModel != nullptr ? _matchPassModel->GetBattleLastProgress(0) : 0;
    // A running tutorial opens the track at row 0, with no tips.
    const bool guide = GuideMgr::Instance().IsGuide();
    if (guide && uiView->TipPanel != nullptr) Show(uiView->TipPanel, false);
    m_List->InitScrollToIdx(guide ? MatchPassTrack::HeaderCell + 1 : MatchPassTrack::OpeningCell(level));
    // Registered before ShowList so the first layout cannot be missed. The list may report again
    // later; m_ListShown lets OnListShown run once per opening, and it is set first so that it
    // already holds inside that call.
    m_List->RegisterShowListFinish(
        [this, alive]
        {
            if (alive.expired() || m_ListShown) return;
            m_ListShown = true;
            OnListShown();
        });
    m_List->ShowList();
}

// Takes the track's cell numbers, counted from 0 at the header. The index passed to BindCell is
// one higher. Callers must handle null, since a row out of sight has no cell.
Platform::SceneObject* MatchPassMainUIPresenter::LaidOutCell(int cell) const
{
    return m_List != nullptr ? m_List->GetItemByIndex(cell) : nullptr;
}

// The null test on the model here covers BindTop, BindRow and BindBank, which use it without a
// test of their own.
void MatchPassMainUIPresenter::BindCell(Platform::SceneObject* cell, int32_t /*kind*/, int index)
{
    if (cell == nullptr || _matchPassModel == nullptr) return;
    // Two shifts lead from list index to reward row: index 5 becomes cell 4, which is row 3. The
    // header takes cell 0, hence the second minus one.
    const int at = index - 1; // the list counts from 1
    if (at == MatchPassTrack::HeaderCell)
    {
        if (auto* top = cell->GetComponent<MatchTopPrefab>()) BindTop(*top);
    }
    else if (at == MatchPassTrack::BankCell)
    {
        if (auto* bank = cell->GetComponent<MatchBigPrefab>()) BindBank(*bank);
    }
    else if (auto* row = cell->GetComponent<MatchSmallPrefab>())
        BindRow(*row, at - 1);
}

// HaveMatch and MatchPassText are opposites: the pass owner sees the first, other players the
// second. RefreshVipState flips the same pair without binding the cell again.
void MatchPassMainUIPresenter::BindTop(MatchTopPrefab& top)
{
    const bool vip = _matchPassModel->GetBattlePassIsVIP();
    SetText(top.FreeText, Localized("battle_pass_9"));
    SetText(top.MatchPassText, Localized("battle_pass_10"));
    Show(top.HaveMatch, vip);
    Show(top.MatchPassText, !vip);
    OnClick(top.MatchPassBtn, [this] { OpenBuyPanel(); });
}

// Draws row o from the level last seen. Cells are recycled, so whatever one row switches on must
// be reset or set again for the next. The sides are filled before ShowClaim is called, because it
// measures the nodes that are visible.
void MatchPassMainUIPresenter::BindRow(MatchSmallPrefab& r, int o)
{
    MatchPassModel& m = *_matchPassModel;
    const int seen = m.GetBattleLastProgress(0);
    const bool vip = m.GetBattlePassIsVIP();
    const bool acrossCycle = m.AcrossCycle();
    const MatchPassTrack::Row row = MatchPassTrack::RowAt(m, o, seen);
    SetText(r.claimlTex, Localized("Task.Botton.Claim"));
    SetText(r.claimrTex, Localized("Task.Botton.Claim"));
    // Both marker bars stand on the single row whose index equals the level last seen.
    Show(r.bar1, o == seen);
    Show(r.bar2, o == seen);
    SetText(r.Num, row.label);
    // Must come before the sides are filled, since FillSide switches nodes on but never hides
    // leftovers from the cell's previous row.
    ResetItem(r);
    FillSide({r.iconl, r.numl, r.timel, r.Clockl, r.wxl}, row.free.reward, LevelPicture(o, true));
    bool vipIcon = false;
    // Row 0 has no VIP reward to fill in, so its icon stays hidden. For other rows FillVip returns
    // false when a name style or badge takes the icon's place.
    if (o > 0) vipIcon = FillVip(r, row.vip.reward, LevelPicture(o, false));
    ShowNode(r.iconr, vipIcon);
    // A side of two rewards shows its first one larger.
    auto scaleSide = [](Platform::Component* icon, size_t count)
    {
        if (icon == nullptr || icon->Object() == nullptr) return;
        const float scale = count >= 2 ? TwoRewardScale : 1.0f;
        icon->Object()->SetLocalScale({scale, scale, 1.0f});
    };
    // Runs after the fill because it replaces the scale that PlaceIcon set there; the icon's
    // position is left alone. Row 0 keeps the scale it was filled with.
    if (o > 0)
    {
        scaleSide(r.iconl, row.free.reward.size());
        scaleSide(r.iconr, row.vip.reward.size());
    }
    // With a seen level of 5, rows 0 to 4 are reached, row 5 is in progress and row 6 onwards are
    // untouched.
    const bool reached = o < seen;
    // A reached row is full and a later one empty. The row in progress shows its share of keys, so
    // 3 of 10 gives 0.3. Negative keys count as 0, and the divisor is at least 1 to avoid dividing
    // by zero.
    SetFill(r.SliderFg, reached     ? 1.0f
                        : o == seen ? static_cast<float>(std::max<int64_t>(m.GetBattleCurNum(0), 0)) /
                                          static_cast<float>(std::max(m.GetBattleLevelNum(o, 0), 1))
                                    : 0.0f);
    // When the model reports AcrossCycle, neither Claim buttons nor claimed marks are shown on any
    // row.
    const bool running = !acrossCycle;
    ShowClaim(r, true, running && reached && row.free.claimable);
    // A reached reward that can no longer be received is taken as claimed.
    Show(r.Checkl, running && reached && !m.CanReceiveReward(o, true));
    ShowClaim(r, false, running && reached && o > 0 && row.vip.claimable);
    // Needs the pass as well: without the vip test, a player who does not own it would see a
    // claimed mark wherever CanReceiveReward answers false.
    Show(r.Checkr, running && reached && o > 0 && vip && !m.CanReceiveReward(o, false));
    Show(r.NumBg1, !reached);
    // The number explains how to reach a level, so it stops reacting once the row is reached.
    // TapNumber makes the same check again.
    if (r.NumBtn != nullptr) r.NumBtn->SetInteractable(!reached);
    // Row 0 gives its VIP side to the pass's own picture.
    Show(r.Num, o != 0);
    Show(r.Zero, o == 0);
    Show(r.Energy, o == 0);
    Show(r.Lock, o > 0 && !vip);
    // The handlers carry the row number, so they are set on each bind; after scrolling, the same
    // cell can stand for another row.
    OnClick(r.claiml, [this, o] { Claim(o, true); });
    OnClick(r.claimr, [this, o] { Claim(o, false); });
    OnClick(r.Left, [this, &r, o] { TapFree(r, o); });
    OnClick(r.NumBtn, [this, &r, o] { TapNumber(r, o); });
    OnClick(r.Right, [this, &r, o] { TapVip(r, o); });
}

// Works in three steps: put the reward's holders back in their layout places, measure the area the
// visible nodes cover, then shrink and move the holders into the space above the button. Restoring
// first keeps repeated calls from shrinking the reward again and again.
void MatchPassMainUIPresenter::ShowClaim(MatchSmallPrefab& r, bool free, bool on)
{
    Platform::Component* claim = free ? static_cast<Platform::Component*>(r.claiml) : r.claimr;
    Platform::Component* tile = free ? static_cast<Platform::Component*>(r.Left) : r.Right;
    ShowNode(claim, on);
    if (claim == nullptr || tile == nullptr) return;
    Platform::SceneObject* side = tile->Object();
    const std::vector<Platform::Component*> nodes =
        free ? std::vector<Platform::Component*>{r.iconl, r.numl, r.timel, r.Clockl}
             : std::vector<Platform::Component*>{r.iconr, r.numr, r.timer, r.Clockr};
    // The holders of the nodes, the tile's own children; each back where the layout put it.
    std::vector<Platform::RectTransform*> holders;
    // Climbs from each node to its ancestor directly under the tile, because moving that one
    // carries its children along. Nodes can share a holder; the duplicate test keeps it from being
    // moved and scaled twice.
    for (Platform::Component* node : nodes)
    {
        Platform::SceneObject* o = node != nullptr ? node->Object() : nullptr;
        while (o != nullptr && o->Parent() != side)
            o = o->Parent();
        auto* rect = o != nullptr ? o->GetComponent<Platform::RectTransform>() : nullptr;
        if (rect == nullptr || std::find(holders.begin(), holders.end(), rect) != holders.end()) continue;
        holders.push_back(rect);
        // try_emplace stores a holder's place the first time its name is seen and afterwards
        // returns the stored one. The first call for a name must therefore come before that holder
        // has been shifted.
        const auto at = m_RewardPlaces.try_emplace(o->Name(), rect->AnchoredPosition(), o->LocalScale()).first;
        rect->SetAnchoredPosition(at->second.first);
        o->SetLocalScale(at->second.second);
    }
    // Without a button the restored layout is already the wanted result.
    if (!on) return;
    // The band the shown nodes cover, in the tile's space.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    // Hidden nodes are left out of the measurement, so a count or clock that is off does not make
    // the reward look taller than it is.
    for (Platform::Component* node : nodes)
    {
        if (node == nullptr || !node->Object()->ActiveInHierarchy()) continue;
        const auto* rect = node->Object()->GetComponent<Platform::RectTransform>();
        if (rect == nullptr) continue;
        for (const Platform::Vector3& corner : rect->WorldCorners())
        {
            // Corners are converted to the tile's space so that they can be compared with the
            // tile's own rect and the button's edge.
            const Platform::Vector3 p = side->InverseTransformPoint(corner);
            left = std::min(left, p.x), right = std::max(right, p.x);
            bottom = std::min(bottom, p.y), top = std::max(top, p.y);
        }
    }
    const auto* tileRect = side->GetComponent<Platform::RectTransform>();
    const auto* claimRect = claim->Object()->GetComponent<Platform::RectTransform>();
    // With no visible node, top stays below bottom and there is nothing to fit. The test also
    // keeps a zero height out of the division below.
    if (top <= bottom || tileRect == nullptr || claimRect == nullptr) return;
    // The free band runs from just above the button's upper edge to just below the tile's top. If
    // the two gaps leave no height, the reward stays in its layout place.
    const float roomBottom = side->InverseTransformPoint(claimRect->WorldCorners()[1]).y + ClaimGap;
    const float roomTop = tileRect->GetRect().y + tileRect->GetRect().height - TileInset;
    if (roomTop <= roomBottom) return;
    // Shrinks but never enlarges. A reward from y 10 to 110 in a band from 40 to 120 has height
    // 100 for a room of 80, so the scale is 0.8 and its middle moves from 60 to 80.
    const float scale = std::min(1.0f, (roomTop - roomBottom) / (top - bottom));
    const float middleX = (left + right) / 2, middleY = (bottom + top) / 2, toY = (roomBottom + roomTop) / 2;
    for (Platform::RectTransform* holder : holders)
    {
        Platform::SceneObject* o = holder->Object();
        const Platform::Vector3 at = o->LocalPosition();
        // Each holder keeps its relative place: distances from the reward's middle are scaled,
        // then the middle is moved to the band's centre. In the example above, a holder at y 100
        // lands at 80 + 0.8 * 40 = 112. Horizontally the middle stays where it was.
        const Platform::Vector2 want{middleX + scale * (at.x - middleX), toY + scale * (at.y - middleY)};
        const Platform::Vector2 anchored = holder->AnchoredPosition();
        // The shift is worked out in local positions and added to the anchored position, so it is
        // right whatever anchors the holder uses.
        holder->SetAnchoredPosition({anchored.x + want.x - at.x, anchored.y + want.y - at.y});
        const Platform::Vector3 s = o->LocalScale();
        o->SetLocalScale({s.x * scale, s.y * scale, s.z});
    }
}

// Clears both sides of a recycled cell back to bare icons. A new optional node in the row template
// has to be added here, or it may stay visible when the cell is bound to another row.
void MatchPassMainUIPresenter::ResetItem(MatchSmallPrefab& r)
{
    for (Platform::Component* c :
         {static_cast<Platform::Component*>(r.wxl), static_cast<Platform::Component*>(r.wxr),
          static_cast<Platform::Component*>(r.timel), static_cast<Platform::Component*>(r.timer),
          static_cast<Platform::Component*>(r.numl), static_cast<Platform::Component*>(r.numr),
          static_cast<Platform::Component*>(r.Clockl), static_cast<Platform::Component*>(r.Clockr),
          static_cast<Platform::Component*>(r.Zero), static_cast<Platform::Component*>(r.Energy),
          static_cast<Platform::Component*>(r.HeadFrameGB), static_cast<Platform::Component*>(r.NameStyleGB),
          static_cast<Platform::Component*>(r.BadgeGB)})
        ShowNode(c, false);
    PlaceIcon(r.iconl, 1.0f, 0.0f);
    PlaceIcon(r.iconr, 1.0f, 0.0f);
}

// Serves both sides, since the caller passes in the nodes. It expects ResetItem to have hidden
// count, time, clock and mark, and displays the first reward only.
void MatchPassMainUIPresenter::FillSide(const RewardNodes& n, const LocalServer::ItemCells& reward,
                                        const std::string& picture)
{
    auto icon = [this, &n](const std::string& url)
    {
        if (!url.empty() && n.icon != nullptr && UIHelp != nullptr) UIHelp->LoadSprite(url, n.icon, nullptr, false);
    };
    // A level's own picture takes precedence over the item's icon, and no amount or duration is
    // shown with it.
    if (!picture.empty())
    {
        icon(picture);
        SetText(n.num, "");
        PlaceIcon(n.icon, 1.0f, 0.0f);
        return;
    }
    if (reward.empty()) return; // a level without a reward here shows the template's picture
    const SingleArrayItemInfoRef& first = reward.front();
    icon(ItemCommon::ItemImageUrl(first.itemId));
    // The order of the tests matters. TimedItem is matched first and gets a clock but no mark;
    // CoinReward comes next, so its duration is ignored. Other items are split by whether they
    // have a duration.
    if (first.itemId == TimedItem)
    {
        ShowNode(n.time, true);
        ShowNode(n.clock, true);
        SetText(n.time, ViewHelp::GetTimeBySecondToHOrM(first.second));
        PlaceIcon(n.icon, 0.9f, 20.0f);
    }
    else if (first.itemId == CoinReward)
    {
        ShowNode(n.num, true);
        SetText(n.num, std::to_string(first.num));
        PlaceIcon(n.icon, 1.0f, 0.0f);
    }
    else if (first.second < 1)
    {
        ShowNode(n.num, true);
        SetText(n.num, "X" + std::to_string(first.num));
        PlaceIcon(n.icon, 1.0f, 0.0f);
    }
    else
    {
        // Any other item with a duration: the smaller, raised icon makes room for the clock line,
        // and the mark sets it apart from TimedItem.
        PlaceIcon(n.icon, 0.9f, 20.0f);
        ShowNode(n.time, true);
        ShowNode(n.clock, true);
        ShowNode(n.mark, true);
        SetText(n.time, ViewHelp::GetTimeBySecondToHOrM(first.second));
    }
}

// The return value tells BindRow whether to show the normal icon. A dedicated level picture skips
// the special holders, as does an empty reward list.
bool MatchPassMainUIPresenter::FillVip(MatchSmallPrefab& r, const LocalServer::ItemCells& reward,
                                       const std::string& picture)
{
    if (picture.empty() && !reward.empty())
    {
        // A head frame shows as its item's own picture, as other rewards do: a frame round the
        // player's head would read as some other picture in a cell this small.
        const int32_t item = reward.front().itemId;
        // The first reward's id decides the holder: 6000 to 6999 is a name style, drawn with the
        // player's own nickname, and 7000 to 7999 is a badge. Other ids fall through to the common
        // fill.
        if (item >= 6000 && item <= 6999)
        {
            ShowNode(r.NameStyleGB, true);
            if (auto* style = dynamic_cast<GameMain::UGUI::CommonNameStyle*>(r.CommonNameStyle))
                style->SetNameStyleData(UserInfoModel::Instance().NickName, NameWidth, item, 0);
            return false;
        }
        if (item >= 7000 && item <= 7999)
        {
            ShowNode(r.BadgeGB, true);
            if (auto* badge = dynamic_cast<GameMain::UGUI::CommonNameBadge*>(r.CommonNameBadge))
                badge->SetBadgeDataByItemId(item);
            return false;
        }
    }
    FillSide({r.iconr, r.numr, r.timer, r.Clockr, r.wxr}, reward, picture);
    return true;
}

// A tap on the VIP tile buys, claims or explains. Row 0 leads to the purchase panel, a single
// receivable reward is claimed at once, and the remaining cases open a tip.
void MatchPassMainUIPresenter::TapVip(MatchSmallPrefab& r, int o)
{
    if (_matchPassModel == nullptr) return;
    MatchPassModel& m = *_matchPassModel;
    if (o == 0)
    {
        OpenBuyPanel();
        return;
    }
    const MatchPassTrack::Row row = MatchPassTrack::RowAt(m, o, m.GetBattleLastProgress(0));
    const bool reached = o < m.GetBattleLastProgress(0);
    // With two or more rewards the tap opens the list of them instead, and claiming is left to the
    // button.
    if (row.vip.reward.size() <= 1 && reached && m.CanReceiveReward(o, false))
    {
        Claim(o, false);
        return;
    }
    // A locked reward: the lock shakes for a player without the pass.
    const bool checked = r.Checkr != nullptr && r.Checkr->Object() != nullptr && r.Checkr->Object()->ActiveSelf();
    // The claimed state is read from the visible mark, so the tip agrees with what the row shows.
    // An unreached level is tested first and wins over the mark.
    const TipType kind = !reached  ? TipType::VipNoClaimAndNoAchieved
                         : checked ? TipType::VipClaimed
                                   : TipType::VipNoClaimAndAchieved;
    // The row is passed along so that ShowTip can reach its lock.
    TapTip(r.Right, row.vip.reward, kind, false, &r);
}

// Mirrors TapVip without the purchase step. The tip has two kinds here: an unreached level and a
// reached but unclaimed one share FreeNoClaim. No row is passed, as the free side has no lock.
void MatchPassMainUIPresenter::TapFree(MatchSmallPrefab& r, int o)
{
    if (_matchPassModel == nullptr) return;
    MatchPassModel& m = *_matchPassModel;
    const MatchPassTrack::Row row = MatchPassTrack::RowAt(m, o, m.GetBattleLastProgress(0));
    const bool reached = o < m.GetBattleLastProgress(0);
    if (row.free.reward.size() <= 1 && reached && m.CanReceiveReward(o, true))
    {
        Claim(o, true);
        return;
    }
    const bool checked = r.Checkl != nullptr && r.Checkl->Object() != nullptr && r.Checkl->Object()->ActiveSelf();
    TapTip(r.Left, row.free.reward, checked ? TipType::FreeClaimed : TipType::FreeNoClaim, true, nullptr);
}

void MatchPassMainUIPresenter::TapNumber(MatchSmallPrefab& r, int o)
{
    // A reached row needs no hint on how to fill it, so the tap is ignored there.
    if (_matchPassModel == nullptr || o < _matchPassModel->GetBattleLastProgress(0)) return;
    auto worldOf = [](Platform::Component* c)
    { return c != nullptr && c->Object() != nullptr ? c->Object()->Position() : Platform::Vector3{}; };
    const Platform::Vector3 bottom = worldOf(r.NumTipBottom), top = worldOf(r.NumTipTop);
    Platform::Vector3 point{};
    // Picks the anchor with room for the tip: the lower one when it is not above the centre line,
    // the upper one when both anchors are above it. The tip's direction is then taken from the
    // chosen point.
    if (r.NumTipBottom != nullptr && !AboveCentre(bottom))
        point = bottom;
    else if (r.NumTipTop != nullptr && AboveCentre(top) && AboveCentre(bottom))
        point = top;
    ShowTip(point, {}, TipType::SmallBarUnFill, false, AboveCentre(point), true, nullptr);
}

// Two or more rewards use the list form, fewer the text form. The anchor's height relative to the
// centre line decides which way the tip opens.
void MatchPassMainUIPresenter::TapTip(Platform::Component* anchor, const LocalServer::ItemCells& rewards,
                                      TipType tipType, bool isFree, MatchSmallPrefab* passItem)
{
    if (anchor == nullptr || anchor->Object() == nullptr) return;
    const Platform::Vector3 point = anchor->Object()->Position();
    ShowTip(point, rewards, tipType, rewards.size() >= 2, AboveCentre(point), isFree, passItem);
}

void MatchPassMainUIPresenter::PlayLock(Platform::Component* lock, const char* animation)
{
    if (lock == nullptr || lock->Object() == nullptr) return;
    Platform::SceneObject* node = lock->Object();
    auto* skeleton = node->GetOrAddComponent<Platform::SkeletonAnimation>();
    // The asset is set once; setting it again on each shake would be needless work on a skeleton
    // that already has it.
    if (skeleton->DataAsset() != LockAsset) skeleton->SetDataAsset(LockAsset);
    Platform::TrackEntry* entry = skeleton->SetAnimation(0, animation, false);
    if (entry == nullptr) return;
    entry->SetTimeScale(1.0f);
    // The view compares the characters, not the pointers. Other animations, such as "shake", leave
    // the lock visible, so they need no completion handler.
    if (std::string_view(animation) != "open") return;
    const Platform::SceneObjectId id = node->Id();
    Platform::Engine* engine = &node->GetEngine();
    // The animation can outlast the row's node, so the handler keeps its id and resolves it when
    // the animation ends.
    entry->Complete = [engine, id](Platform::TrackEntry&)
    {
        if (Platform::SceneObject* o = engine->Resolve(id)) o->SetActive(false);
    };
}

// Patches the laid-out cells in place. Binding them again would hide the locks at once, because
// BindRow shows a lock just for players without the pass, and the "open" animation would not be
// seen.
void MatchPassMainUIPresenter::RefreshVipState()
{
    if (_matchPassModel == nullptr || m_List == nullptr) return;
    MatchPassModel& m = *_matchPassModel;
    const int seen = m.GetBattleLastProgress(0);
    if (Platform::SceneObject* cell = LaidOutCell(MatchPassTrack::HeaderCell))
        if (auto* top = cell->GetComponent<MatchTopPrefab>())
        {
            Show(top->HaveMatch, true);
            Show(top->MatchPassText, false);
        }
    for (int o = 0; o < MatchPassTrack::TrackRows; ++o)
    {
        PlaySound(UnlockSound); // the repeats of one frame sound once
        Platform::SceneObject* cell = LaidOutCell(o + 1);
        auto* r = cell != nullptr ? cell->GetComponent<MatchSmallPrefab>() : nullptr;
        if (r == nullptr) continue;
        // Unreached rows and a crossed cycle are skipped, matching the conditions BindRow uses.
        // Row 0 never gets a VIP Claim.
        if (o < seen && !m.AcrossCycle()) ShowClaim(*r, false, o > 0 && m.CanReceiveReward(o, false));
        // Locks that are already hidden are left alone, so they are not animated a second time.
        if (o > 0 && r->Lock != nullptr && r->Lock->Object() != nullptr && r->Lock->Object()->ActiveSelf())
            PlayLock(r->Lock, "open");
    }
    if (Platform::SceneObject* cell = LaidOutCell(MatchPassTrack::BankCell))
        if (auto* bank = cell->GetComponent<MatchBigPrefab>())
            if (bank->Lockb != nullptr && bank->Lockb->Object() != nullptr && bank->Lockb->Object()->ActiveSelf())
                PlayLock(bank->Lockb, "open");
    // The rest concerns a player standing exactly at FreeLevels, where the purchase turns the full
    // bar into the start of the bank. At other levels the header is not touched here.
    if (m.GetBattleProgress(0) != PassLevelRule::FreeLevels || uiView == nullptr) return;
    // The bar starts again from empty, with the text "0/" and the keys the level needs, and the
    // bank figure's node takes the place of the normal one.
    if (uiView->SliderProgress != nullptr && uiView->SliderProgress->Object() != nullptr)
        uiView->SliderProgress->Object()->SetLocalScale({0.0f, 1.0f, 1.0f});
    SetText(uiView->percentProgress, "0/" + std::to_string(m.GetBattleCurTotalNum(0)));
    Show(uiView->pare, false);
    Show(uiView->Money, true);
    if (Platform::SceneObject* cell = LaidOutCell(MatchPassTrack::BankCell))
        if (auto* bank = cell->GetComponent<MatchBigPrefab>())
        {
            Show(bank->vip, true);
            Show(bank->noVip, false);
        }
}

// Two different levels are read here: the slider appears according to the level last seen, so the
// animation can still reveal it, while the gold figure follows the current progress.
void MatchPassMainUIPresenter::BindBank(MatchBigPrefab& b)
{
    MatchPassModel& m = *_matchPassModel;
    const bool vip = m.GetBattlePassIsVIP();
    Show(b.SliderProgress, m.GetBattleLastProgress(0) > PassLevelRule::FreeLevels - 1);
    Show(b.Lockb, !vip);
    Show(b.vip, vip);
    Show(b.noVip, !vip);
    SetText(b.BigBoxTitle, Localized("battle_pass_14"));
    SetText(b.Description, Localized("battle_pass_12"));
    SetText(b.Description1, Localized("battle_pass_11"));
    // A pass owner gets no reaction. Other players see the lock shake and, if the tip anchor
    // exists, a hint that opens away from the nearer screen half.
    OnClick(b.BigBoxBtn,
            [this, &b]
            {
                if (_matchPassModel == nullptr || _matchPassModel->GetBattlePassIsVIP()) return;
                PlayLock(b.Lockb, "shake");
                if (b.BigBoxTip == nullptr || b.BigBoxTip->Object() == nullptr) return;
                const Platform::Vector3 point = b.BigBoxTip->Object()->Position();
                ShowTip(point, {}, TipType::BigBoxUnlock, false, AboveCentre(point), false, nullptr);
            });
    // The figure is written for pass owners from FreeLevels upwards; otherwise text and fill are
    // not touched.
    if (vip && m.GetBattleProgress(0) > PassLevelRule::FreeLevels - 1)
    {
        const int32_t gold = std::max(m.GetBattleGoldNum(0), 0);
        // The text shows the real amount and the bar is clamped: 1250 gold reads "1250/5000" with
        // a quarter of the bar, and 6000 reads "6000/5000" with a full one.
        SetText(b.percentProgress, std::to_string(gold) + "/" + std::to_string(BankCap));
        if (b.BankFill != nullptr && b.BankFill->Object() != nullptr)
            b.BankFill->Object()->SetLocalScale(
                {std::clamp(static_cast<float>(gold) / static_cast<float>(BankCap), 0.0f, 1.0f), 1.0f, 1.0f});
    }
}
} // namespace Orvik
