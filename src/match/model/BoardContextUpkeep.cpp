// Event pieces, butterflies, idle animations, switching blockers off, the start of the
// pre-level props, cells being replaced and the last swap.
#include "match/model/BlockerKindRules.h"
#include "match/model/BoardContext.h"
#include "match/model/events/CollectEvents.h"
#include "match/model/events/MatchEvents.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"

#include <algorithm>

namespace Orvik::Match
{

using Constant::BoardColorType;
using Constant::ItemType;
using Constant::LevelTargetType;

// Answers 1 or -1 rather than a bool, so callers must compare with 1: a plain truth test would
// accept -1 as well. A piece in a chained cell does not count even if its colour is the event's.
int BoardContext::CheckActivityNeedChessType(const ItemData& item)
{
    const Color* color = item.GetComponent<Color>();
    if (color == nullptr) return -1;
    const BoardData& floor = boardMap[static_cast<size_t>(ConvertCoordToIndex(item.Coord()) % 99)];
    if (floor.HasChain()) return -1;
    if (ChangeBoardColTypeToLevelTargetType(color->Value) != ActivityTarget) return -1;
    return 1;
}

// Counts the given pieces whatever their status, unlike the overload that takes cell indices.
int BoardContext::CheckActivityNeedChessType(const std::vector<const ItemData*>& itemList)
{
    int count = 0;
    for (const ItemData* item : itemList)
        if (item != nullptr && CheckActivityNeedChessType(*item) == 1) ++count;
    return count;
}

int BoardContext::CheckActivityNeedChessType(const std::vector<int>& itemList)
{
    int count = 0;
    for (int index : itemList)
    {
        const ItemData* item = GetItem(index);
        if (item == nullptr) continue;
        const ItemStatusType s = item->GetStatus();
        // Only pieces in these states are counted; one in another state is skipped even when its
        // colour matches. A cell index listed twice is counted twice.
        const bool countable = s == ItemStatusType::None || s == ItemStatusType::Falling ||
                               s == ItemStatusType::TempStable || s == ItemStatusType::WaitFalling ||
                               s == ItemStatusType::WaitExploding || s == ItemStatusType::Destroy;
        if (countable && CheckActivityNeedChessType(*item) == 1) ++count;
    }
    return count;
}

// The timed event looks for magnets only, and uses the same 1 or -1 answer as the activity check.
int BoardContext::CheckLimitNeedChessType(const ItemData& item) const
{
    const Exploder* exploder = item.GetComponent<Exploder>();
    if (exploder == nullptr) return -1;
    return ChangeExploderTypeToLevelTargetType(exploder->Value) == LevelTargetType::ExploderMagnet ? 1 : -1;
}

int BoardContext::CheckRankNeedChessType(const ItemData& item) const
{
    const Exploder* exploder = item.GetComponent<Exploder>();
    // With no rank target set the answer is -1 for all exploders, so the comparison below is made
    // only against a real goal.
    if (exploder == nullptr || RankTarget == LevelTargetType::None) return -1;
    return ChangeExploderTypeToLevelTargetType(exploder->Value) == RankTarget ? 1 : -1;
}

int BoardContext::CheckRankNeedChessType(const OrderedSet<int>& itemList)
{
    int count = 0;
    itemList.ForEach(
        [&](const int& index)
        {
            if (const ItemData* item = GetItem(index); item && CheckRankNeedChessType(*item) == 1) ++count;
        });
    return count;
}

// The handler casts without checking, so it must be registered only for activity collect events.
// The host is credited before the view is looked up, which means the count is kept even when there
// is no view to animate.
void BoardContext::CheckCollectActivityTargetChess(const void*, const BoardEventArgs& e)
{
    const auto& event = static_cast<const ActivityCollectEventArgs&>(e);
    const LevelTargetType goal = ChangeBoardColTypeToLevelTargetType(event.colorType);
    if (ActivityTarget == LevelTargetType::None || goal != ActivityTarget) return;
    Platform::Log::Info("Pieces collected: {0}", event.num);
    m_Host->AddActivityChess(ActivityTarget, event.num);
    // The event may name another board, and the effect then plays on that board's view; without
    // one, this board is used.
    BoardContext* board = event.context != nullptr ? event.context : this;
    if (board->View != nullptr)
        if (IItemView* view = board->View->GetView(event.itemIndex))
            view->PlayActivityCollect(event.colorType, event.num);
}

void BoardContext::CheckCollectRankTargetChess(const void*, const BoardEventArgs& e)
{
    const auto& event = static_cast<const RankCollectEventArgs&>(e);
    const LevelTargetType goal = ChangeExploderTypeToLevelTargetType(event.exploderType);
    if (RankTarget == LevelTargetType::None || goal != RankTarget) return;
    Platform::Log::Info("Leaderboard pieces collected: {0}", event.num);
    m_Host->AddRankChess(RankTarget, event.num);
    if (View != nullptr)
        if (IItemView* view = View->GetView(event.itemIndex)) view->PlayRankChessCollect(RankTarget, event.num);
}

void BoardContext::CheckCollectLimitActivityTargetChess(const void*, const BoardEventArgs& e)
{
    const auto& event = static_cast<const LimitActivityCollectEventArgs&>(e);
    if (event.num < 1) return;
    Platform::Log::Info("Timed-event pieces collected: {0}", event.num);
    m_Host->AddLimitActivityChess(LevelTargetType::ExploderMagnet, event.num);
    // The host has already been credited under the magnet goal by now. A missing
    // LimitActivityTargetType only suppresses the effect on screen.
    if (LimitActivityTargetType == LevelTargetType::None) return;
    if (View != nullptr)
        if (IItemView* view = View->GetView(event.itemIndex))
            view->PlayLimitActivityChessCollect(LimitActivityTargetType, event.num);
}

// Turns the list of pairs into a lookup from each cell to its partners. Pairs (3,7) and (7,9) give
// 3 to {7}, 7 to {3,9} and 9 to {7}.
void BoardContext::SetButterflyGroupDic()
{
    if (ButterflyGroupList.empty()) return;
    auto fill = [this](int cell)
    {
        // Each cell's partners are gathered from the full list in one go, so a second visit has
        // nothing to add. It also means that entries from an earlier call are kept, not rebuilt.
        if (ButterflyGroupDic.Contains(cell)) return;
        std::vector<int> joined;
        for (const auto& [x, y] : ButterflyGroupList)
        {
            if (x == cell)
                joined.push_back(y);
            else if (y == cell)
                joined.push_back(x);
        }
        ButterflyGroupDic.Add(cell, std::move(joined));
    };
    for (auto it = ButterflyGroupList.rbegin(); it != ButterflyGroupList.rend(); ++it)
    {
        const auto pair = *it;
        fill(pair.first);
        fill(pair.second);
    }
}

// Moves each live light box one step along its own colour list, wrapping at the end: with red,
// blue, green, a box at green goes back to red. Blocked floors and boxes with no level left keep
// their colour.
void BoardContext::RefreshButterflyColor()
{
    for (int index : ButterflyLightBox)
    {
        if (!IsCoordInRange(index) || boardMap[index].IsBlock()) continue;
        ThreeMult3Blocker* box = itemMap[index].GetComponent<ThreeMult3Blocker>();
        if (box == nullptr || box->ItemLevel <= 0) continue;
        box->LastColor = box->CurrentColor;
        // This is the fallback for a current colour that is not in the list: the first entry is
        // taken, or the colour stays as it is when the list is empty.
        BoardColorType next = box->UseColorList.empty() ? box->CurrentColor : box->UseColorList.front();
        auto it = std::find(box->UseColorList.begin(), box->UseColorList.end(), box->CurrentColor);
        if (it != box->UseColorList.end())
        {
            ++it;
            next = (it == box->UseColorList.end()) ? box->UseColorList.front() : *it;
        }
        box->CurrentColor = next;
        if (View != nullptr)
            if (IItemView* view = View->GetView(index)) view->RefreshState(0, 0);
    }
}

// The count has to drop first, because RandomNextBlock refuses to start an animation while the
// count is at its maximum.
void BoardContext::MinusAnimBlockCount()
{
    --CrabIdleCount;
    RandomNextBlock();
}

void BoardContext::RandomNextBlock()
{
    if (CrabIdleCount >= MaxIdleAnimCount() || RandomAnimBlockList.empty()) return;
    const int r = m_Host->UnseededRange(0, static_cast<int>(RandomAnimBlockList.size()));
    // The index comes from the host, so it is checked before use instead of relying on the range
    // that was asked for.
    if (r < 0 || r >= static_cast<int>(RandomAnimBlockList.size()) || View == nullptr) return;
    if (IItemView* view = View->GetView(RandomAnimBlockList[static_cast<size_t>(r)])) view->PlayBlockerIdleAnim();
}

// Picks among the butterfly light boxes and, unlike RandomNextBlock, is not held back by
// CrabIdleCount.
void BoardContext::RandomNextBlockerIdle()
{
    if (ButterflyLightBox.empty()) return;
    const int r = m_Host->UnseededRange(0, static_cast<int>(ButterflyLightBox.size()));
    if (r < 0 || r >= static_cast<int>(ButterflyLightBox.size()) || View == nullptr) return;
    if (IItemView* view = View->GetView(ButterflyLightBox[static_cast<size_t>(r)])) view->PlayBlockerIdleAnim();
}

// An unknown holder and a colour the holder does not list both give 0, the same as a need that has
// been met.
int BoardContext::GetRemainColorByCandleHolder(int index, BoardColorType color) const
{
    const auto* needs = CandleHolderColorDic.Find(index);
    if (needs == nullptr) return 0;
    const int* left = needs->Find(color);
    return left ? *left : 0;
}

// Counts the group's cells that still hold a live blocker, so the number falls as donuts are
// cleared while the cell list stays unchanged.
int BoardContext::GetDonutGroupCount(int group)
{
    const std::vector<int>* cells = DonutItemMap.Find(group);
    if (cells == nullptr) return 0;
    int count = 0;
    for (int cell : *cells)
        if (const ItemData* item = GetItem(cell))
            if (const GroupBlocker* g = item->GetComponent<GroupBlocker>(); g && g->Level > 0) ++count;
    return count;
}

// A goal the level does not list gives 0, just like a finished one. Code that must tell them
// apart, such as RefreshCameraStatus, uses Find on the map directly.
int BoardContext::GetCurrentTargetNum(LevelTargetType targetType) const
{
    const int* count = levelTargetMap.Find(targetType);
    return count ? *count : 0;
}

void BoardContext::RefreshCameraStatus(const void*, const BoardEventArgs& e)
{
    const auto& event = static_cast<const RefreshBlockStateEventArgs&>(e);
    if (event.itemType == ItemType::MailBox)
    {
        if (!RefreshBlockStateMap.Contains(ItemType::MailBox)) RefreshIceBoxStatus();
    }
    else if (event.itemType == ItemType::Camera)
    {
        const int* left = levelTargetMap.Find(LevelTargetType::Camera);
        // Cameras are switched off only when the level lists the goal and its count has reached
        // zero. The entry in RefreshBlockStateMap makes this happen once, however many events
        // follow.
        if (left == nullptr || *left > 0 || RefreshBlockStateMap.Contains(ItemType::Camera)) return;
        AddDestroyCommand(m_Commands->RefreshCameraStateCommand());
        RefreshBlockStateMap.Set(ItemType::Camera, true);
    }
}

void BoardContext::RefreshIceBoxStatus()
{
    const int* left = levelTargetMap.Find(LevelTargetType::MailBox);
    // An unlisted mailbox goal is treated as finished here, in contrast to the camera branch,
    // which does nothing without a listed goal.
    if (left != nullptr && *left >= 1) return;
    // Recorded before the loop, so a mailbox event arriving while chains are being cleared would
    // find the entry and not start this again.
    RefreshBlockStateMap.Set(ItemType::MailBox, true);
    for (int i = 0; i < MaxTile; ++i)
    {
        MailBox* mailBox = itemMap[i].GetComponent<MailBox>();
        if (mailBox == nullptr || !mailBox->Enable) continue;
        if (View != nullptr)
            if (IItemView* view = View->GetView(i)) view->StopUseAnim();
        mailBox->SetStatus(false);
        SEAM(*m_Rules, ClearBlockerChain)(*this, i, false);
    }
}

void BoardContext::GuideFinish()
{
    // Does nothing while the guide is running, or once the props have been started by an earlier
    // call.
    if (isCreatFirst || m_Host->IsGuide()) return;
    const int props = m_Host->GetPropsDicCount();
    const int buffs = m_Host->GetFirstBuffNum();
    CommandPtr stop = m_Commands->StopOperationCommand("IdlePeriod");
    AddMatchOtherCommand(stop);
    // The stop command stays in place only if there is a prop or buff to hand out and the step
    // fits. With AllStep 25, NumStep 22 and NumPrePropStep 3, 25 - 22 = 3 matches; a
    // NumPrePropStep of 0 accepts any step. Otherwise the command is withdrawn again below.
    if ((props > 0 || buffs > 0) && (AllStep - NumStep == NumPrePropStep || NumPrePropStep == 0))
    {
        isCreatFirst = true;
        return;
    }
    if (stop) RemoveMatchOtherCommand(stop);
}

void BoardContext::AddReplaceIndex(int index, ItemType itemType)
{
    ItemData* item = GetItem(index);
    if (item == nullptr) return;
    IsUsingReplaceMap.Add(index, itemType); // the first type recorded stays
    // The piece takes the new type and is set to Destroy at once, while the map keeps the type
    // that CheckCleanItem will put back later.
    item->SetItemType(itemType);
    item->AddStatus(ItemStatusType::Destroy);
}

// Ends a replacement. Only recorded cells have their status set to None, and the record is removed
// even if the cell no longer yields a piece.
void BoardContext::RemoveReplaceIndex(int index)
{
    if (!IsUsingReplaceMap.Contains(index)) return;
    if (ItemData* item = GetItem(index)) item->AddStatus(ItemStatusType::None);
    IsUsingReplaceMap.Remove(index);
}

// When a cell under replacement is cleaned, its recorded type and the Destroy status are applied
// again, so the cleaning does not undo the replacement.
void BoardContext::CheckCleanItem(const void*, const BoardEventArgs& e)
{
    const auto& event = static_cast<const MatchCleanItemEventArgs&>(e);
    const ItemType* recorded = IsUsingReplaceMap.Find(event.Index);
    if (recorded == nullptr) return;
    if (ItemData* item = GetItem(event.Index))
    {
        item->SetItemType(*recorded);
        item->AddStatus(ItemStatusType::Destroy);
    }
}

bool BoardContext::CheckCanBeReplace(int duration, int index)
{
    const ItemData* item = GetItem(index);
    if (item == nullptr || item->GetStatus() != ItemStatusType::Destroy) return false;
    // Looks for a removal on this cell that is near enough to its end. The halving is integer
    // division: a duration of 5 gives 2, so a command with Duration 3 qualifies (3 - 1 = 2) and
    // one with Duration 4 does not.
    for (const CommandPtr& command : destroyCommands)
        if (command && command->itemIndex == index && command->Duration - 1 <= duration / 2 &&
            CheckCommandCanReplace(command.get()))
            return true;
    return false;
}

bool BoardContext::CheckCommandCanReplace(const IBoardCommand* cmd)
{
    if (cmd == nullptr) return false;
    // the plain removals, and each blocker kind's that its entry allows
    static const CommandKind plain[] = {CommandKind::ExploderDestroyCommand, CommandKind::MergeDestroyCommand,
                                        CommandKind::NormalDestroyCommand};
    // A blocker's own removal command qualifies only if its row sets destroyMayBeReplaced, so a
    // new blocker kind is controlled from the table rather than by extending the plain list.
    for (const BlockerKinds::Row& row : BlockerKinds::Rows())
        if (row.rules->destroyMayBeReplaced && cmd->IsKind(row.rules->destroy)) return true;
    for (CommandKind kind : plain)
        if (cmd->IsKind(kind)) return true;
    return false;
}

// Either coordinate may be null and is then left out, so a call can record two cells, one or none.
void BoardContext::SetSwapSuccessCoord(const Int2* coord1, const Int2* coord2)
{
    if (coord1 != nullptr) SwapCoord.Add(coord1);
    if (coord2 != nullptr) SwapCoord.Add(coord2);
}

void BoardContext::ChangeViewLayer(int index, int layerId)
{
    if (View == nullptr) return;
    IItemView* view = View->GetView(index);
    // Without a view for the piece the board view's layer is left alone too, so the two change
    // together or not at all.
    if (view == nullptr) return;
    view->ChangeViewLayer(layerId);
    View->ChangeViewLayer(layerId);
}

} // namespace Orvik::Match
