/*
 * Runs the bonus show as a state machine stepped on each update. Start waits for
 * CanBoomExploderByBonus, Boom sets off specials while the board systems settle the results,
 * WaitComplete holds for a fixed count, and Complete caps the coins and fires PassLevel. While
 * needCheckMatching is set, an update settles the board before it looks at the state, and a
 * settled board with bonusExploderList empty moves the show on to WaitComplete. A pointer press
 * takes the Skip branch, which adds up coins without detonating anything. IsBonusState is set on
 * entry and cleared in Complete, so the pass is not reported twice.
 */
#include "match/session/period/BonusPeriod.h"

#include "match/commands/DestroySystem.h"
#include "match/commands/ExplodingSystem.h"
#include "match/model/events/LevelEvents.h"
#include "match/model/events/MatchEvents.h"
#include "match/model/events/MatchGameEventArgs.h"
#include "match/model/rules/FallingSystem.h"
#include "match/model/rules/ItemTempStableSystem.h"
#include "match/model/rules/MatchSystem.h"
#include "match/session/LevelHelperBridge.h"
#include "match/session/SessionSeams.h"
#include "match/session/operation/SessionPointer.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Orvik::Match
{
namespace
{
constexpr int TagFire = 1;
using Constant::ExploderType;
using Reward = Constant::PassLeveLRewardType;

// Row and Column share one reward, and a type not listed is worth 0, so callers can add the result
// without checking the type.
int CoinsOf(ExploderType type)
{
    switch (type)
    {
    case ExploderType::Plane:
        return Constant::GetRewardCoinNum(Reward::PlaneExploder);
    case ExploderType::Row:
    case ExploderType::Column:
        return Constant::GetRewardCoinNum(Reward::RowColExploder);
    case ExploderType::Square:
        return Constant::GetRewardCoinNum(Reward::SquareExploder);
    case ExploderType::Magnet:
        return Constant::GetRewardCoinNum(Reward::MagnetExploder);
    default:
        return 0;
    }
}
} // namespace

void BonusPeriod::OnEnter(PeriodFsm&)
{
    Platform::Log::Info("Bonus Period OnEnter");
    // Subscribed before the animation event goes out, so a BonusFire raised in answer to it finds
    // the handler.
    Subscribe(TagFire, &BonusPeriod::OnBonusFire, BonusFireEventArgs::EventId);
    bonusState = BonusType::Start;
    if (!context.IsBonusState)
    {
        Fire(&context, PlayBonusAnimationEventArgs::Create());
        context.IsBonusState = true;
    }
}

void BonusPeriod::OnLeave(PeriodFsm&, bool)
{
    Unsubscribe(TagFire, BonusFireEventArgs::EventId);
}

void BonusPeriod::OnBonusFire(const void*, const BoardEventArgs&)
{
    if (fireCmd) return; // one conversion per level
    fireCmd = s.commands.BonusFireCommand();
    // With a command, this handler leaves CanBoomExploderByBonus alone and Start keeps waiting for
    // it; without one, the flag must be set here or Start would never end.
    if (fireCmd)
        context.AddMatchOtherCommand(fireCmd);
    else
        context.CanBoomExploderByBonus = true; // nothing converts the moves: go on without
}

void BonusPeriod::Detonate(int index)
{
    // Cells in matchExploderList were listed on an earlier update and the board has settled since,
    // so the item is fetched again and may be null.
    if (ItemData* item = context.GetItem(index)) item->AddStatus(ItemStatusType::None);
    ExplodingSystem::TryExplodeItem(context, index, nullptr, nullptr, 1, 0, -1);
}

void BonusPeriod::RebuildLists()
{
    bonusExploderList.clear();
    matchExploderList.clear();
    for (int i = 0; i < BoardCellCount; ++i)
    {
        if (!context.IsTileEnable(i)) continue;
        const ItemData* item = context.GetItem(i);
        if (!item->HasComponent<Exploder>()) continue;
        const ItemStatusType st = item->GetStatus();
        // Specials already going off or being destroyed stay out, otherwise each rebuild would
        // detonate them again.
        if (st == ItemStatusType::BeExploding || st == ItemStatusType::WaitExploding || st == ItemStatusType::Destroy)
            continue;
        if (bonusState != BonusType::Skip) bonusState = BonusType::Boom;
        // HasDelay turns true with the first detonation. With specials at 4, 9 and 20, cell 4 goes
        // first on its own; the rebuild then puts 9 and 20 in matchExploderList, and the next Boom
        // update sets off both together.
        auto& list = HasDelay ? matchExploderList : bonusExploderList;
        if (std::find(list.begin(), list.end(), i) == list.end()) list.push_back(i);
    }
    std::sort(bonusExploderList.begin(), bonusExploderList.end());
}

void BonusPeriod::SkipByCount()
{
    // Each unspent move is paid as one randomly drawn line or square special, as if it had been
    // converted; specials already on the board are added below.
    for (int n = 0; n < context.NumStep; ++n)
    {
        static constexpr ExploderType kinds[] = {ExploderType::Column, ExploderType::Row, ExploderType::Square};
        context.BonusRewardCoinNum += CoinsOf(kinds[context.Random(3)]);
    }
    for (int i = 0; i < BoardCellCount; ++i)
    {
        if (!context.IsTileEnable(i)) continue;
        if (const Exploder* e = context.GetItem(i)->GetComponent<Exploder>())
            context.BonusRewardCoinNum += CoinsOf(e->Value);
    }
}

void BonusPeriod::OnUpdate(PeriodFsm&, float, float)
{
    if (needCheckMatching)
    {
        // Each result gets its own variable because joining the calls with || would stop at the
        // first true and leave the later systems without their pass.
        const bool e = ExplodingSystem::Update(context);
        const bool m = MatchSystem::Update(context);
        const bool d = DestroySystem::Update(context);
        const bool fc = FallingSystem::Check(context);
        ItemTempStableSystem::CheckElasticItem(context);
        const bool t = ItemTempStableSystem::CheckFallenItems(context);
        const bool fr = FallingSystem::Run(context);
        // Only the cell protection is per pass here; the colour protection stays for the show.
        context.BlockProtect.Clear();
        isFallingStablePreFrame = false;
        isFallingStable = !(e || m || d || fc || t || fr);
        needCheckMatching = !isFallingStable;
    }
    // Acts once per settling: the loop above clears the PreFrame flag on each pass, and it is set
    // again here.
    if (isFallingStable && !isFallingStablePreFrame)
    {
        isFallingStablePreFrame = true;
        if (bonusExploderList.empty()) bonusState = BonusType::WaitComplete;
    }

    if (s.pointer.down && !context.IsSkipBonus)
    {
        context.IsSkipBonus = true;
        Fire(&context, SkipBonusAnimationEventArgs::Create());
        bonusState = BonusType::Skip;
        // Stops the settling passes, so they cannot replace Skip with WaitComplete.
        needCheckMatching = false;
        if (fireCmd) context.RemoveMatchOtherCommand(fireCmd);
    }

    switch (bonusState)
    {
    case BonusType::Start:
        s.helper.SetStartBonusTime();
        if (context.CanBoomExploderByBonus && !context.IsSkipBonus) bonusState = BonusType::Boom;
        break;
    case BonusType::Boom:
        // time advances only while bonusExploderList has entries, so the first detonation comes
        // when it reaches 5, not on the update that fills the list.
        if (time > 0 && time % 5 == 0)
        {
            if (idx < bonusExploderList.size())
            {
                const int cell = bonusExploderList[idx];
                Detonate(cell);
                HasDelay = true;
                bonusExploderList.erase(bonusExploderList.begin() + static_cast<std::ptrdiff_t>(idx));
                ++idx;
            }
            else
            {
                bonusExploderList.clear();
                ++idx;
            }
        }
        if (!bonusExploderList.empty()) ++time;
        for (int cell : matchExploderList)
            Detonate(cell);
        matchExploderList.clear();
        // Rebuilt after the detonations, so specials just set off are judged by their new status.
        if (context.CanBoomExploderByBonus && !context.IsSkipBonus) RebuildLists();
        needCheckMatching = true;
        break;
    case BonusType::WaitComplete:
        // The test reads the counter before lowering it: starting from 60, sixty updates fail and
        // the 61st moves on.
        if (waitCounter-- == 0) bonusState = BonusType::Complete;
        break;
    case BonusType::Complete:
        // The state stays Complete afterwards; the cleared flag makes later updates stop here.
        if (!context.IsBonusState) break;
        if (context.NumStep < 1) context.ClearStep();
        context.IsBonusState = false;
        context.BonusRewardCoinNum = Constant::CapWonLevelCoins(context.Difficulty, context.BonusRewardCoinNum);
        s.helper.SetBonusCoinAndTask(context.BonusRewardCoinNum, s.helper.GetPassLevelStar());
        Fire(&context,
             MatchGameEventArgs::Create(static_cast<int>(MatchGameEventArgs::OperationType::PassLevel), -1, -1));
        break;
    case BonusType::Skip:
        SkipByCount();
        bonusState = BonusType::Complete;
        s.helper.BonusIsContinue(true);
        break;
    }
}

} // namespace Orvik::Match
