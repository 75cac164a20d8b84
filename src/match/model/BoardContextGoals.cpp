// Steps, level goals and the magnet's colour.
#include "match/model/BlockerKindRules.h"
#include "match/model/BoardContext.h"
#include "match/model/events/MatchGameEventArgs.h"

namespace Orvik::Match
{

using Constant::BoardColorType;
using Constant::ItemType;
using Constant::LevelTargetType;

// Tracks the remaining steps and goal counts of a level and picks the colour a magnet goes for. A
// matched piece enters through ReduceTargetItem, which lowers its goal in levelTargetMap; a
// coloured base piece then goes on to DispenseChess, which offers it to a curtain or a collector.
// The counts from just before a colour match are kept in levelTargetMapTemp for JudgeTargetsCount.
// Completion is judged in two ways: HasReachAllTargets reads the counts, while IsCollectTarget
// scans the board for sand, double conch and grass.
void BoardContext::CostStep()
{
    NumStep -= 1;
    // Only a spent step advances these counters; AddStep and ClearStep change NumStep and leave
    // them alone.
    for (auto& counters : StepCountList)
        for (int& counter : counters)
            counter += 1;
    // The producer records cover one step only. They are emptied before the notice goes out, so
    // nothing counted in the last step carries over into the next.
    ProducerCounterMap.Clear();
    ResetProducerRuns();
    FireStepNotice();
    GuideFinish();
}

void BoardContext::AddStep(int step)
{
    NumStep += step;
    FireStepNotice();
}

void BoardContext::ClearStep()
{
    NumStep = 0;
    FireStepNotice();
}

// Returns -1 for a goal the level does not have, which keeps it apart from a goal that stands at
// 0.
int BoardContext::GetTargetsCount(LevelTargetType targetType) const
{
    const int* count = levelTargetMap.Find(targetType);
    return count ? *count : -1;
}

// False means that the flight counts the goal. ReduceTargetCount then still lowers the number but
// fires no UpdateTarget event.
bool BoardContext::IsCalculateTarget(LevelTargetType targetType)
{
    if (const BlockerKinds::Row* kind = BlockerKinds::OfGoal(targetType)) return !kind->rules->countedByFlight;
    switch (targetType)
    {
    case LevelTargetType::BaseRed:
    case LevelTargetType::BaseYellow:
    case LevelTargetType::BaseBlue:
    case LevelTargetType::BaseGreen:
    case LevelTargetType::BasePurple:
    case LevelTargetType::BaseBrown:
        return false; // counted by the flight that carries them
    default:
        return true;
    }
}

// A goal that is not in the level is passed over, so callers may report any piece without checking
// first.
void BoardContext::ReduceTargetCount(LevelTargetType targetType, int reduceCount)
{
    int* count = levelTargetMap.Find(targetType);
    if (count == nullptr) return;
    *count -= reduceCount; // not clamped: below 0 still reads as reached
    if (IsCalculateTarget(targetType) && m_Events != nullptr)
        m_Events->Fire(this, MatchGameEventArgs::Create(
                                 static_cast<int>(MatchGameEventArgs::OperationType::UpdateTarget), -1, -1));
}

void BoardContext::ReduceTargetItem(const ItemData& item, int matchCount)
{
    if (item.ItemType() == ItemType::Exploder)
    {
        if (const Exploder* exploder = item.GetComponent<Exploder>())
        {
            const int v = static_cast<int>(exploder->Value);
            // Special values 1 to 5 belong to goals 6 to 10, so value 2 lowers goal 7. A special
            // counts as one, whatever matchCount says.
            if (v >= 1 && v <= 5) ReduceTargetCount(static_cast<LevelTargetType>(v + 5), 1);
        }
        return;
    }
    if (item.ItemType() == ItemType::Base)
    {
        if (const Color* color = item.GetComponent<Color>())
        {
            const int c = static_cast<int>(color->Value);
            // Colour values start at 1 and their goals at 0, so colour 3 lowers goal 2. Values
            // outside 1 to 6 have no goal here.
            if (c >= 1 && c <= 6)
            {
                // The copy must be taken before the reduction. With 2 left and a match of 3, the
                // live count drops to -1 while JudgeTargetsCount still sees 2 and answers true.
                levelTargetMapTemp = levelTargetMap;
                ReduceTargetCount(static_cast<LevelTargetType>(c - 1), matchCount);
                DispenseChess(item, static_cast<LevelTargetType>(c - 1), color->Value, matchCount);
            }
        }
    }
}

// Gives the whole matchCount to one receiver, a curtain or a collector, and never splits it. If
// neither kind is present, or neither takes this colour, nothing happens.
void BoardContext::DispenseChess(const ItemData& item, LevelTargetType targetType, BoardColorType color, int matchCount)
{
    auto curtains = GetSortPriorityCurtain();
    auto collectors = GetSortSameBoardColorTypeDic();
    const bool hasCurtains = !curtains.IsEmpty();
    const bool hasCollectors = !collectors.IsEmpty();
    auto toCurtains = [&]() { ReduceCurtainTargetCount(item, targetType, matchCount, -1); };
    auto toCollectors = [&]() { ReduceCollectBlockerTargetCount(item, targetType, matchCount, -1); };

    if (hasCurtains && !hasCollectors) return toCurtains();
    if (!hasCurtains && hasCollectors) return toCollectors();
    if (!hasCurtains && !hasCollectors) return;

    const bool curtainWants = curtains.Contains(color);
    const bool collectorWants = collectors.Contains(color);
    if (curtainWants && !collectorWants) return toCurtains();
    if (!curtainWants && collectorWants) return toCollectors();
    if (!curtainWants && !collectorWants) return;

    // Both sides want the colour, so the two candidate cells are compared. In the names below k is
    // the collector and c the curtain; p is the priority and l the remaining blood.
    const auto [curtainCell, collectorCell] = GetCanBeCollectIndex(curtains, collectors, color);
    const auto [pk, pc] = GetPriority(collectorCell, curtainCell);
    const auto [lk, lc] = GetBlockBlood(collectorCell, curtainCell);
    if (pk > pc && lk >= 1) return toCollectors();
    if (pk < pc && lc >= 1) return toCurtains();
    // On equal priority the collector goes first if it has blood left and its floor is not a
    // block. Otherwise a curtain with blood takes the pieces, and failing that they go to the
    // collector after all.
    if (pk == pc)
    {
        const BoardData* collectorFloor = GetBoard(collectorCell);
        if (lk >= 1 && collectorFloor != nullptr && !collectorFloor->IsBlock()) return toCollectors();
        if (lc >= 1) return toCurtains();
        return toCollectors();
    }
    // Reached when the side with the higher priority has no blood left. With pk 3, pc 2, lk 0 and
    // lc 1 the curtain gets the pieces; with both at 0 neither does.
    if (lk != 0 && lc == 0) return toCollectors();
    if (lk == 0 && lc != 0) return toCurtains();
}

// Sand is done when the board shows no sand floor and no SandTown that still has its Blocker. The
// goal count is not consulted.
bool BoardContext::IsTargetCompleteSand()
{
    for (int i = 0; i < MaxTile; ++i)
    {
        if (IsTileDisable(i)) continue;
        if (boardMap[i].IsSand()) return false;
        if (itemMap[i].ItemType() == ItemType::SandTown && itemMap[i].HasComponent<Blocker>()) return false;
    }
    return true;
}

bool BoardContext::IsTargetCompleteDoubleConch()
{
    for (int i = 0; i < MaxTile; ++i)
    {
        if (IsTileDisable(i)) continue;
        const ItemData& item = itemMap[i];
        if (item.ItemType() == ItemType::WishBottle && item.HasComponent<Blocker>()) return false;
        if (item.ItemType() == ItemType::DoubleConch)
            if (const DCreateBlocker* d = item.GetComponent<DCreateBlocker>(); d && d->ItemLevel > 0) return false;
    }
    return true;
}

bool BoardContext::IsTargetCompleteGrass()
{
    for (int i = 0; i < MaxTile; ++i)
    {
        if (IsTileDisable(i)) continue;
        if (boardMap[i].IsGrass()) return false;
        const ItemData& item = itemMap[i];
        if (item.ItemType() == ItemType::Flower)
            if (const Match::Level* l = item.GetComponent<Match::Level>(); l && l->ItemLevel > 0) return false;
        // An open Flower count keeps the grass goal unfinished even when no grass and no flower
        // with a level is left on the board.
        if (GetTargetsCount(LevelTargetType::Flower) > 0) return false;
    }
    return true;
}

// Goals without a board scan answer true, so true does not prove that their count has run out.
bool BoardContext::IsCollectTarget(LevelTargetType targetType)
{
    switch (targetType)
    {
    case LevelTargetType::Sand:
        return IsTargetCompleteSand();
    case LevelTargetType::DoubleConch:
        return IsTargetCompleteDoubleConch();
    case LevelTargetType::Grass:
        return IsTargetCompleteGrass();
    default:
        return true;
    }
}

// A count of 0 or less is reached, which fits the unclamped subtraction in ReduceTargetCount. A
// level without goals also reads as reached.
bool BoardContext::HasReachAllTargets() const
{
    if (IsAutoComplete) return true;
    bool reached = true;
    levelTargetMap.ForEach(
        [&](const LevelTargetType&, const int& count)
        {
            if (count >= 1) reached = false;
        });
    return reached;
}

bool BoardContext::HasAddTargetNum(LevelTargetType type, const ItemData& item, const BoardData& board) const
{
    switch (type)
    {
    case LevelTargetType::Grass:
        return board.IsGrass();
    case LevelTargetType::DoubleConch:
    {
        const DCreateBlocker* d = item.GetComponent<DCreateBlocker>();
        return d != nullptr && d->ItemLevel > 0 && item.GetStatus() != ItemStatusType::Destroy;
    }
    case LevelTargetType::Sand:
        return board.IsSand();
    default:
        return Constant::GetTargetType(type) == item.ItemType();
    }
}

// Replaces the stored count with what stands on the board. A cell counts once however many layers
// it has: grass cells of levels 1, 2 and 2 give 3. A goal missing from the map is not added.
void BoardContext::CheckTargetCurrentNum(LevelTargetType type)
{
    int count = 0;
    for (int row = 0; row < MaxRow; ++row)
        for (int col = 0; col < MaxCol; ++col)
        {
            const int index = IndexOf(row, col);
            if (IsTileDisable(index)) continue;
            if (HasAddTargetNum(type, itemMap[index], boardMap[index])) ++count;
        }
    if (int* remaining = levelTargetMap.Find(type); remaining && *remaining != count) *remaining = count;
}

bool BoardContext::JudgeTargetsCount(LevelTargetType targetType) const
{
    const int* count = levelTargetMapTemp.Find(targetType);
    return count != nullptr && *count > 0;
}

// With a maximum of 10, a number of 4 leaves 6 and a number of 12 leaves 0, not -2.
int BoardContext::GetBlackBagFlyNum() const
{
    const int left = blackBagTargetMaxNum - BlackBagTargetNum;
    return left > 0 ? left : 0;
}

LevelTargetType BoardContext::ChangeBoardColTypeToLevelTargetType(BoardColorType value)
{
    const LevelTargetType* t = FindInOrderedMap(Constant::BaseColorToTargetTypeMap(), value);
    return t ? *t : LevelTargetType::None;
}

LevelTargetType BoardContext::ChangeExploderTypeToLevelTargetType(Constant::ExploderType value)
{
    const LevelTargetType* t = FindInOrderedMap(Constant::ExploderToTargetTypeMap(), value);
    return t ? *t : LevelTargetType::None;
}

// Colours already claimed by exploding magnets are left out, so two magnets in progress do not
// pick the same one. When all six are claimed the answer is Random.
BoardColorType BoardContext::GetMagnetTargetColor()
{
    std::vector<int> taken;
    for (const CommandPtr& command : explodingCommands)
        if (command && command->IsKind(CommandKind::ExplodingMagnetCommand))
            taken.push_back(command->MagnetTargetColor());
    OrderedDictionary<BoardColorType, int> counts;
    for (int c = 1; c <= 6; ++c)
        if (std::find(taken.begin(), taken.end(), c) == taken.end()) counts.Add(static_cast<BoardColorType>(c), 0);
    if (counts.IsEmpty()) return BoardColorType::Random;
    for (int i = 0; i < MaxTile; ++i)
    {
        if (IsTileDisable(i) || !CanBeExplodingByMagnet(i)) continue;
        // Find returns null for a claimed colour, so its pieces are skipped.
        if (const Color* color = itemMap[i].GetComponent<Color>())
            if (int* n = counts.Find(color->Value)) ++*n;
    }
    return GetMaxColor(counts);
}

BoardColorType BoardContext::GetMaxColor(const OrderedDictionary<BoardColorType, int>& dic)
{
    BoardColorType best = BoardColorType::Random;
    bool found = false;
    int bestCount = 0;
    dic.ForEach(
        [&](const BoardColorType& color, const int& count)
        {
            // The first entry is accepted even at 0, so a board without matching pieces still
            // yields a free colour. The strict comparison leaves a tie with the earlier entry in
            // map order.
            if (!found || count > bestCount)
            {
                best = color;
                bestCount = count;
                found = true;
            }
        });
    return best;
}

} // namespace Orvik::Match
