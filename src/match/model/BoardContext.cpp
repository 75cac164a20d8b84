/*
 * Sets up the state of one level's board and ties it to the services around it. Construction reads
 * the level definition first, then empties the per-level state and wires each cell, and last hands
 * the host its idle hooks and the record. That order matters, because the later steps use the step
 * count and seed the first one settles. Events reach the board through tagged handlers, which one
 * flag tracks so that Destroy and the destructor remove them only when they are there.
 */
#include "match/model/BoardContext.h"

#include "match/model/events/CollectEvents.h"
#include "match/model/events/LevelEvents.h"
#include "match/model/events/MatchEvents.h"
#include "match/model/events/MatchGameEventArgs.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Orvik::Match
{

namespace
{
NullBoardHost s_NullHost;
IBoardCommandFactory s_NullCommands;
const BoardRuleHooks s_NoRules;

// Handler tags: a handler is the board plus one of these.
enum HandlerTag : int
{
    TagSetChessIsClick = 1,
    TagActivityCollect,
    TagRankCollect,
    TagRefreshCamera,
    TagGuideFinish,
    TagCleanItem,
    TagLimitActivityCollect,
    TagMiniGameAnimFinish,
};
} // namespace

// The definition is kept by address, as are its colours, tiles and producers, so it must outlive
// the board.
BoardContext::BoardContext(const LevelDetailDefinition& config, BoardServices services)
    : m_Config(&config), m_Events(services.events), m_Host(services.host ? services.host : &s_NullHost),
      m_Commands(services.commands ? services.commands : &s_NullCommands),
      m_Rules(services.rules ? services.rules : &s_NoRules), m_Input(services.input)
{
    // A fall a cell fits without regrowing the list mid-cascade (the falling rules queue
    // steps, not commands).
    fallingSteps.reserve(MaxTile);
    // The falling bookkeeping holds at most a cell's worth each: sized once, a cascade
    // allocates nothing for it.
    FallingStateMap.Reserve(MaxTile);
    FallingProducerBlockMap.Reserve(MaxTile);
    FallingItemIndex.reserve(MaxTile);
    // The check points only grow through a level; the first cascades fit without regrowing.
    MatchCheckPoints.reserve(MaxTile);
    // A match's destroy and flight commands, a few a piece.
    destroyCommands.reserve(MaxTile);
    matchOtherCommands.reserve(MaxTile);
    InitByConfig(config);
    InitData();
    InitBindAction();
    // Comes after InitByConfig, so the record gets the seed really in use and not a 0 from the
    // level.
    m_Host->InitRecord(config, seed);
}

BoardContext::~BoardContext()
{
    // A board dropped without Destroy must not leave handlers that name it.
    if (m_Subscribed && m_Events != nullptr) m_Events->UnsubscribeAll(this);
}

void BoardContext::InitByConfig(const LevelDetailDefinition& config)
{
    NumStep = config.numStep;
    OriginNumStep = config.numStep;
    Difficulty = config.difficulty;
    NumPrePropStep = config.numPrePropDelayStep;

    // A level asking for 8 colours gets 6. One asking for 0 gets as many as its colour list holds.
    NumColor = std::min(config.numColor, 6);
    PossibleColors = &config.colors;
    if (NumColor == 0) NumColor = static_cast<int>(config.colors.size());

    levelTargetMap.Clear();
    levelTargetMapTemp.Clear();
    BlockProtect.Clear();
    BlockProtectByCandleHolder.Clear();
    BlockProtectByExploder.Clear();
    FallingItemIndex.clear();
    FallingItemMarks.Clear();

    OpenBonusColor = config.OpenBonusColor;
    BonusColorNum = config.BonusColorNum;
    BlackBagTargetNum = 0;
    blackBagFlyGrid.clear();

    for (const LevelTargetDefinition& target : config.targets)
    {
        if (!levelTargetMap.Add(target.TargetType, target.num))
        {
            // The level names a goal twice: no board can be made from it.
            Platform::Log::Error("BoardContext: level lists goal type {0} twice; the board is not usable",
                                 static_cast<int>(target.TargetType));
            // Set-up still runs to its end after this, with no goals left in the map, so whoever
            // made the board has to look at the flag.
            m_Valid = false;
            levelTargetMap.Clear();
            blackBagTargetMaxNum = 0;
            break;
        }
        if (target.TargetType == Constant::LevelTargetType::BaseBrown) blackBagTargetMaxNum = target.num;
    }

    TileListDef = &config.tiles;
    ProducerListDef = &config.produce;

    // A fresh seed of 0 would be drawn afresh again by a replay of the record: the host's is
    // 1 or more, so the recorded seed is final.
    seed = config.seed >= 1 ? config.seed : std::max(1, m_Host->FreshLevelSeed());
    static uint64_t boardsSetUp = 0;
    m_BoardSerial = ++boardsSetUp;
    // Made only once the seed is final, since its draws follow from it. A level seed of 42 is used
    // as it stands; 0 or less takes the host's, raised to 1 if lower.
    randomFactory = std::make_unique<SeededRandom>(seed);
}

// Puts back what play changes. It needs InitByConfig to have run, and it binds the event handlers
// as its last step.
void BoardContext::InitData()
{
    WaterViewDic.Clear();
    swappingCommands.clear();
    destroyCommands.clear();
    fallingCommands.clear();
    // Clearing a vector keeps its capacity, so the room reserved in the constructor is still there
    // for the first cascade.
    fallingSteps.clear();
    explodingCommands.clear();
    usingPropCommands.clear();
    matchOtherCommands.clear();
    usePropsList.clear();
    MagnetItemList.Clear();
    ProducerCounterMap.Clear();
    UsePropId = Constant::PropType::None;
    IsRefresh = false;

    surfBoardItemList.Clear();
    sandTownItemList.Clear();
    candleHolderItemList.Clear();
    FishPoleItemList.Clear();
    JamItemList.Clear();
    JamMatchDic.Clear();
    JamExplodeList.Clear();
    OvenItemList.Clear();
    PlateMakerItemList.Clear();
    RandomAnimBlockList.clear();
    BlockProtectByColor.Clear();
    TargetMap.Clear();
    CurtainList.Clear();
    ShovelList.Clear();

    IsTriggerFuuu = 0;
    IsFuuu1 = false;
    FuuuList.clear();
    CandleHolderColorDic.Clear();
    ButterflyGroupDic.Clear();
    ButterflyGroupList.clear();
    DestroyedBalloonIndexList.clear();
    isTouchDisable = false;

    for (int index = 0; index < MaxTile; ++index)
    {
        coordIndexMap[index] = Int2(RowOf(index), ColOf(index));
        ItemData& item = itemMap[index];
        item.m_Coord = Int2(RowOf(index), ColOf(index));
        item.m_Events = m_Events;
        item.m_Masks = &ItemMasks;
        // The cell number is stored in one byte, so MaxTile must not grow past 256.
        item.m_MaskCell = static_cast<uint8_t>(index);
        item.m_MaskAt = ItemCellMasks::PositionsOf(index);
        item.m_Published = 0; // write the cell's bits afresh
        // The mask set, cell number and bit positions have to be in place before the state is
        // written through them.
        item.PublishState();
        item.NoteChangesIn(&MatchSnapshotKept.changed, index);
        boardMap[index].coord = Int2(RowOf(index), ColOf(index));
        boardMap[index].NoteChangesIn(&MatchSnapshotKept.boardChanged, index);
        StepCountList[index].clear();
        ProducerFallingItemList[index].clear();
    }

    // The producers' reused piece is made with the board, so no frame allocates it.
    if (m_ProducedPiece == nullptr) m_ProducedPiece = std::make_shared<ItemData>();

    // Every cell was just set afresh, so the kept snapshot is marked as a whole instead of cell by
    // cell.
    MatchSnapshotKept.whole = true;
    ClearMatchCheckPoints();
    FallingColumns.clear();
    FallingColumnAt.fill(nullptr);
    FallingColumnStarts.Clear();
    FallingColumnCoordMap.Clear();
    FallingStateMap.Clear();
    // These per-cell arrays go with FallingStateMap and are reset together with it. An empty slot
    // is -1, because 0 could be a real one.
    FallingStatePresent.fill(false);
    FallingStateFrom.fill(0);
    FallingStateSlot.fill(-1);
    FallingProducerBlockMap.Clear();
    FallingProducerBlocked.fill(false);
    ResetProducerRuns();
    producerRunReported[0] = producerRunReported[1] = false;

    IsBonusState = false;
    CanBoomExploderByBonus = false;
    IsSkipBonus = false;
    BonusRewardCoinNum = 0;
    IsClickChess = true;

    CreatBlockIndex.clear();
    DonutItemMap.Clear();
    PlateMouthPriority.Clear();
    isCreatFirst = false;
    // Copies the count InitByConfig has just read, so it must not run before it.
    AllStep = NumStep;
    IsUsingReplaceMap.Clear();
    RefreshBlockStateMap.Clear();
    SwapCoord.Clear();
    ButterflyLightBox.clear();
    isSwapThreeMatch = false;
    isTouchMagnet = false;

    // Without a bus nothing is bound and m_Subscribed stays as it was, so no removal is tried
    // later.
    if (m_Events == nullptr) return;
    // Each handler holds a bare pointer to the board, so it has to be unsubscribed before the
    // board goes away.
    auto bind = [this](int eventId, int tag, void (BoardContext::*handler)(const void*, const BoardEventArgs&))
    {
        m_Events->Subscribe(eventId, this, tag,
                            [this, handler](const void* sender, const BoardEventArgs& e)
                            { (this->*handler)(sender, e); });
    };
    bind(BoardOnlyDragEventArgs::EventId, TagSetChessIsClick, &BoardContext::SetChessIsClick);
    bind(ActivityCollectEventArgs::EventId, TagActivityCollect, &BoardContext::CheckCollectActivityTargetChess);
    bind(RankCollectEventArgs::EventId, TagRankCollect, &BoardContext::CheckCollectRankTargetChess);
    bind(RefreshBlockStateEventArgs::EventId, TagRefreshCamera, &BoardContext::RefreshCameraStatus);
    // The cast spells out the exact signature, which selects one function should GuideFinish be
    // overloaded.
    bind(GuideFinishEventArgs::EventId, TagGuideFinish,
         static_cast<void (BoardContext::*)(const void*, const BoardEventArgs&)>(&BoardContext::GuideFinish));
    bind(MatchCleanItemEventArgs::EventId, TagCleanItem, &BoardContext::CheckCleanItem);
    bind(LimitActivityCollectEventArgs::EventId, TagLimitActivityCollect,
         &BoardContext::CheckCollectLimitActivityTargetChess);
    // The help type is read once, here; a change later in the level does not add or drop this
    // handler.
    if (m_Host->GetLevelHelpType() == LevelHelperType::Cooking)
        bind(MiniGameAnimFinishEventArgs::EventId, TagMiniGameAnimFinish, &BoardContext::OnMiniGameAnimFinish);
    m_Subscribed = true;
}

void BoardContext::InitBindAction()
{
    // The hooks stay with the match utility after this board is gone: they check the token.
    BoardIdleHooks hooks;
    // The token is tested before the board is touched. Once the board is gone the count reads 0
    // and the other hooks do nothing.
    hooks.blockIdleCount = [this, alive = m_Lifetime.Token()]() { return alive.expired() ? 0 : GetIdleCount(); };
    hooks.plusCount = [this, alive = m_Lifetime.Token()]()
    {
        if (!alive.expired()) PlusAnimBlockCount();
    };
    hooks.minusCount = [this, alive = m_Lifetime.Token()]()
    {
        if (!alive.expired()) MinusAnimBlockCount();
    };
    hooks.butterflyIdle = [this, alive = m_Lifetime.Token()]()
    {
        if (!alive.expired()) RandomNextBlockerIdle();
    };
    m_Host->SetIdleHooks(std::move(hooks));
}

// Can be called more than once: lowering the flag keeps a second call, and the destructor, from
// unsubscribing again. The board's lists are left as they are.
void BoardContext::Destroy()
{
    if (m_Subscribed && m_Events != nullptr) m_Events->UnsubscribeAll(this);
    m_Subscribed = false;
    m_Host->ClearReplayDiagnostics();
}

int BoardContext::MaxIdleAnimCount() const
{
    // A fifth of the listed blocks, rounded down: 14 blocks give 2, 5 give 1, and 4 or fewer give
    // 0.
    return static_cast<int>(static_cast<float>(RandomAnimBlockList.size()) * 0.2f);
}

void BoardContext::SetChessIsClick(const void*, const BoardEventArgs& e)
{
    // The cast is unchecked and relies on this handler being bound to that one event id.
    IsClickChess = static_cast<const BoardOnlyDragEventArgs&>(e).IsDrag;
}

void BoardContext::OnMiniGameAnimFinish(const void*, const BoardEventArgs&)
{
    _miniGameAnimFinish = true;
}

void BoardContext::FireStepNotice()
{
    // With no bus the notice is dropped. The event carries its type and two -1 values, not the
    // step count; the board goes along as the sender.
    if (m_Events == nullptr) return;
    m_Events->Fire(this,
                   MatchGameEventArgs::Create(static_cast<int>(MatchGameEventArgs::OperationType::UpdateStep), -1, -1));
}

} // namespace Orvik::Match
