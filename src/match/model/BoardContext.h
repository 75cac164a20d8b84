#pragma once
// The state of the one match-3 board being played: 99 cells (a piece layer and a floor
// layer), goals and steps, colours, the one seeded generator, the six command lists,
// the registries of multi-cell pieces and the scratch state of the rule systems.
//
// Made by the level session from a decoded level; the session keeps it for the level
// and calls Destroy when the level ends. The members the game keeps class-wide are
// members of the instance here: with one board nothing changes, and a test can hold two.
// Everything runs on the main thread.
//
// Sections (one source file each):
//   set-up ................ BoardContext.cpp
//   cells and random ....... BoardContextCells.cpp
//   group registries ....... BoardContextGroups.cpp
//   command lists .......... BoardContextCommands.cpp
//   steps and goals ........ BoardContextGoals.cpp
//   near-miss report ....... BoardContextNearMiss.cpp
//   event pieces, upkeep ... BoardContextUpkeep.cpp
//   curtain and shovels .... BoardContextCollect.cpp
//   plane target map ....... BoardContextPlaneMap.cpp
//   plane target choice .... BoardContextPlaneChoice.cpp
//   continue gifts ......... BoardContextGifts.cpp

#include "config/Constant.h"
#include "match/model/BoardCommand.h"
#include "match/model/BoardData.h"
#include "match/model/BoardGeometry.h"
#include "match/model/BoardRuleHooks.h"
#include "match/model/FallingStep.h"
#include "match/model/IBoardCommandFactory.h"
#include "match/model/IBoardHost.h"
#include "match/model/Int2.h"
#include "match/model/ItemData.h"
#include "match/model/MatchSnapshot.h"
#include "match/model/OperationResult.h"
#include "match/model/OrderedDictionary.h"
#include "match/model/SeededRandom.h"
#include "match/model/components/BlockerComponents.h"
#include "match/model/components/FloorComponents.h"
#include "match/model/components/PieceComponents.h"
#include "match/model/events/BoardEventBus.h"
#include "match/model/level/LevelDetailDefinition.h"
#include "match/model/presentation/IBoardView.h"
#include "platform/core/Lifetime.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvik::Match
{

struct FallingColumn;                   // defined with the falling rules
enum class FallingSourceType : int32_t; // defined with the falling rules

using CommandList = std::vector<CommandPtr>;
using PlaneTargetPtr = std::shared_ptr<PlaneTarget>;
using CommandSet = OrderedSet<CommandPtr>;

// What the board needs from outside; every pointer is borrowed and must outlive the
// board (null: the neutral stand-in).
struct BoardServices
{
    BoardEventBus* events = nullptr;
    IBoardHost* host = nullptr;
    IBoardCommandFactory* commands = nullptr;
    const BoardRuleHooks* rules = nullptr;
    InputService* input = nullptr;
};

class BoardContext
{
public:
    static constexpr int MaxRow = BoardRows;
    static constexpr int MaxCol = BoardCols;
    static constexpr int MaxTile = BoardCellCount;

    // Builds the whole board state from one level. A level that names a goal type twice
    // is refused: IsValid() is then false and the board holds no goals (logged).
    explicit BoardContext(const LevelDetailDefinition& config, BoardServices services = {});
    ~BoardContext();
    BoardContext(const BoardContext&) = delete;
    BoardContext& operator=(const BoardContext&) = delete;

    bool IsValid() const { return m_Valid; }

    // ---- set-up and life cycle
    void Destroy();
    void SetView(IBoardView* view) { View = view; }
    void SetGameViewSettingState(bool flag) { GameSettingVisible = flag; }
    bool IsAnimFinish() const { return _miniGameAnimFinish; }
    BoardEventBus* Events() const { return m_Events; }
    IBoardHost& Host() const { return *m_Host; }
    IBoardCommandFactory& Commands() const { return *m_Commands; }
    const BoardRuleHooks& Rules() const { return *m_Rules; }
    int MaxIdleAnimCount() const;

    // ---- coordinates (class-wide in the game)
    static int ConvertCoordToIndex(int row, int col) { return IndexOf(row, col); }
    static int ConvertCoordToIndex(const Int2& coord) { return IndexOf(coord.x, coord.y); }
    const Int2* ConvertIndexToCoord(int index) const; // the board's own object; null out of range
    static bool IsCoordInRange(int index) { return static_cast<unsigned>(index) < unsigned{BoardCellCount}; }
    static bool IsCoordInRange(int row, int col) { return row >= 0 && row < BoardRows && col >= 0 && col < BoardCols; }
    std::optional<Int2> GetTouchCoord() const;
    static void SetViewOffset(float x, float y);
    static float GetViewOffsetX() { return offsetX; }
    static float GetViewOffsetY() { return offsetY; }

    // ---- cells
    ItemData* GetItem(int index) { return IsCoordInRange(index) ? &itemMap[static_cast<size_t>(index)] : nullptr; }
    // Row and column are checked one by one: a neighbour past the last column is none,
    // never the first cell of the next row.
    ItemData* GetItem(int row, int col) { return IsCoordInRange(row, col) ? GetItem(IndexOf(row, col)) : nullptr; }
    BoardData* GetBoard(int index) { return IsCoordInRange(index) ? &boardMap[static_cast<size_t>(index)] : nullptr; }
    BoardData* GetBoard(int row, int col) { return IsCoordInRange(row, col) ? GetBoard(IndexOf(row, col)) : nullptr; }
    BoardData* GetBoard(const Int2& coord) { return GetBoard(coord.x, coord.y); }

    // The only writer of disableTileIndexes (the tile tests read a per-cell copy of it).
    void SetDisableTiles(std::vector<int> tileIndexList);
    uint32_t DisableTilesWrites() const { return m_DisableTilesWrites; } // counts SetDisableTiles
    bool IsTileDisable(int index) const
    {
        return IsCoordInRange(index) ? m_DisabledCells[static_cast<size_t>(index)] : IsListedDisabled(index);
    }
    bool IsTileDisable(int row, int col) const { return IsTileDisable(IndexOf(row, col)); }
    bool IsTileDisable(const Int2& pos) const { return IsTileDisable(pos.y + pos.x * 9); }
    bool IsTileEnable(int index) const { return !IsTileDisable(index); }
    bool IsTileEnable(int row, int col) const { return !IsTileDisable(row, col); }
    bool IsTileEnable(const Int2& pos) const { return !IsTileDisable(pos); }

    // Capability checks: index must be 0..98 (callers test the range first).
    bool CanBeExploding(int index);
    bool CanBeRefresh(int index);
    bool CanBeExplodingByMagnet(int index);
    bool CanBeMatch(int index)
    {
        return IsCoordInRange(index) && itemMap[static_cast<size_t>(index)].CanBeMatch() &&
               boardMap[static_cast<size_t>(index)].CanBeMatch();
    }
    bool CanBeSwap(int index);
    bool CanBeSwapTarget(int index);
    bool IsBlock(int index);
#define ORVIK_CELL_CHECK(Name)                                                                                         \
    bool Name(int row, int col)                                                                                        \
    {                                                                                                                  \
        return Name(IndexOf(row, col));                                                                                \
    }                                                                                                                  \
    bool Name(const Int2& pos)                                                                                         \
    {                                                                                                                  \
        return Name(pos.y + pos.x * 9);                                                                                \
    }
    ORVIK_CELL_CHECK(CanBeExploding)
    ORVIK_CELL_CHECK(CanBeRefresh)
    ORVIK_CELL_CHECK(CanBeExplodingByMagnet)
    ORVIK_CELL_CHECK(CanBeMatch)
    ORVIK_CELL_CHECK(CanBeSwap)
    ORVIK_CELL_CHECK(CanBeSwapTarget)
    ORVIK_CELL_CHECK(IsBlock)
#undef ORVIK_CELL_CHECK

    // ---- colours and random
    void ChangeItemColor(int index, Constant::BoardColorType color);
    void SetAvailableColors(const std::vector<Constant::BoardColorType>& colorList)
    {
        availableColors = colorList;
    }
    std::vector<Constant::BoardColorType> GetAvailableColorsClone() const
    {
        return availableColors;
    }
    Constant::BoardColorType RandomColor();
    Constant::BoardColorType RandomColorByBonus();
    std::shared_ptr<ItemData> RandomProduceItem(int row, int col);
    // A producer whose drops always match again (one colour only, from its presets or a
    // one-colour level) would refill its column forever. Counted per producer since the
    // board last settled or a move was made: past ProducerRunLimit pieces it drops as a
    // plain producer (its presets set aside), past twice that nothing, so the board settles.
    static constexpr int ProducerRunLimit = 99;
    bool IsProducerRunStopped(int index);
    void ResetProducerRuns()
    {
        producerRuns.fill(0);
    }
    int Random(int max)
    {
        return randomFactory->Next(max);
    }
    int GetSeed() const
    {
        return seed;
    }
    // Counts the boards set up in this process, so a driver tells a new board (a retry on the
    // same game object) from the one before without watching for its end.
    uint64_t BoardSerial() const
    {
        return m_BoardSerial;
    }
    // Candle holder view: the colour a candle is lit with. Random draws one of the
    // colours the holder still needs (seeded) and lowers that need; a given colour is
    // returned unchanged. Drawn and headless views both call it.
    Constant::BoardColorType TakeCandleColor(int index, Constant::BoardColorType color);

    // ---- group registries
    void AddSurfBoradList(int index, std::vector<int> indexList);
    void AddSandTownList(int index, std::vector<int> indexList);
    void AddCandleHolderList(int index, std::vector<int> indexList);
    void AddOvenList(int index, std::vector<int> indexList);
    void AddPlateMakerList(int index, std::vector<int> indexList);
    void AddJamList(int index, std::vector<int> indexList);
    void RemoveSurfBoardList(int index)
    {
        surfBoardItemList.Remove(index);
    }
    void RemoveSandTownList(int index)
    {
        sandTownItemList.Remove(index);
    }
    void RemoveCandleHolderList(int index)
    {
        candleHolderItemList.Remove(index);
    }
    void RemoveOvenList(int index)
    {
        OvenItemList.Remove(index);
    }
    void RemovePlateMakerList(int index)
    {
        PlateMakerItemList.Remove(index);
    }
    void RemoveJamList(int index)
    {
        JamItemList.Remove(index);
    }
    int FindSurfBoardListKey(int index) const;
    int FindCandleHolderListKey(int index) const;
    int GetSandTownParentIndex(const ItemData& item) const;
    int GetOvenParentIndex(const ItemData& item) const;
    int GetPlateMakerParentIndex(const ItemData& item) const;
    int GetJameHeadIndex(int index) const;
    const Int2* GetBigBlockOriginCoord(int ItemIndex, Constant::ItemType itemType) const;
    const Int2* GetThreeMult3BlockParentCoord(int ItemIndex, Constant::ItemType itemType);

    void AddFishPoleList(int index, int itemIndex);
    int GetFishListFirstByKey(int index) const;
    int GetFishListEndByKey(int index) const;
    int GetFishListKeyByIndex(int index) const;
    bool CheckIndexIsFishListLastIndex(int index) const;
    void RemoveFishPoleList(int key, int index);

    void AddCurtainList(int key, int index)
    {
        CurtainList.GetOrAdd(key).push_back(index);
    }
    void RemoveCurtainList(int key)
    {
        CurtainList.Remove(key);
    }
    void AddShovelList(int key, int index)
    {
        ShovelList.Add(key, index);
    }
    void RemoveShovelList(int key)
    {
        ShovelList.Remove(key);
    }
    void AddDonutGroup(int group, int index)
    {
        DonutItemMap.GetOrAdd(group).push_back(index);
    }
    void RemoveDonutGroup(int group)
    {
        DonutItemMap.Remove(group);
    }
    void AddRandomAnimBlock(int index);
    void RemoveRandomAnimBlock(int index);

    bool AddJamExplodeList(const CommandPtr& commandBase, int itemIndex);
    bool AddMahchJamDic(int groupid, int index);
    bool AddMagnetDic(const CommandPtr& commandBase, int index);
    void ClearMagnetDic()
    {
        MagnetItemList.Clear();
    }
    void ClearMatchJam()
    {
        JamMatchDic.Clear();
    }

    // ---- command lists
    void AddSwappingCommand(CommandPtr command)
    {
        if (command) swappingCommands.push_back(std::move(command)); // a null command is never queued
    }
    void AddDestroyCommand(CommandPtr command)
    {
        if (command) destroyCommands.push_back(std::move(command)); // a null command is never queued
    }
    void AddFallingCommand(CommandPtr command)
    {
        if (command) fallingCommands.push_back(std::move(command)); // a null command is never queued
    }
    // A new step at the end of the falling list, written in place: one built elsewhere and
    // copied in would be read back while its fields are still being stored. `otherIndex` is
    // where the piece comes from (for a produced piece, the cell below it).
    void AddFallingStep(FallingStepKind kind, int itemIndex, int otherIndex, bool intoEnterPortal = false)
    {
        FallingStep& step = fallingSteps.emplace_back();
        step.kind = kind;
        step.itemIndex = itemIndex;
        step.otherIndex = otherIndex;
        step.intoEnterPortal = intoEnterPortal;
    }
    void AddExplodingCommand(CommandPtr command)
    {
        if (command) explodingCommands.push_back(std::move(command)); // a null command is never queued
    }
    void AddUsingPropCommand(CommandPtr command)
    {
        if (command) usingPropCommands.push_back(std::move(command)); // a null command is never queued
    }
    void AddMatchOtherCommand(CommandPtr command);
    void RemoveMatchOtherCommand(const CommandPtr& command);
    void RunSwappingCommand()
    {
        RunCommandList(swappingCommands);
    }
    int RunDestroyCommand()
    {
        return RunCommandList(destroyCommands);
    }
    int RunFallingCommand(); // the falling steps, then the list as RunCommandList without a reference count per step
    int RunExplodingCommand()
    {
        return RunCommandList(explodingCommands);
    }
    int RunUsingPropCommand()
    {
        return RunCommandList(usingPropCommands);
    }
    int RunMatchOtherCommand()
    {
        return RunCommandList(matchOtherCommands);
    }
    // Most lists are empty on most frames: those cost no call.
    int RunCommandList(CommandList& list)
    {
        return list.empty() ? 0 : RunCommands(list);
    }
    int CountDestroyCommand() const
    {
        return static_cast<int>(destroyCommands.size());
    }
    int CountFallingCommand() const
    {
        return static_cast<int>(fallingCommands.size() + fallingSteps.size());
    }
    int CountExplodingCommand() const
    {
        return static_cast<int>(explodingCommands.size());
    }
    int CountMatchOtherCommand() const
    {
        return static_cast<int>(matchOtherCommands.size());
    }
    CommandList& GetDestroyCommand()
    {
        return destroyCommands;
    }
    CommandList& GetExplodingCommands()
    {
        return explodingCommands;
    }
    CommandList& GetMatchOtherCommands()
    {
        return matchOtherCommands;
    }
    void AddMatchCheckPoint(int index)
    {
        MatchCheckPoints.push_back(index);
        if (static_cast<unsigned>(index) < static_cast<unsigned>(BoardCellCount))
            m_CheckPointCells[static_cast<size_t>(index) >> 6] |= uint64_t{1} << (index & 63);
        ++m_CheckPointCellsCount;
    }
    // Every cell in MatchCheckPoints as a bit (cells 0..127), or null where the list was
    // changed other than by AddMatchCheckPoint since the last reset.
    const uint64_t* MatchCheckPointCells() const
    {
        return m_CheckPointCellsCount == MatchCheckPoints.size() ? m_CheckPointCells.data() : nullptr;
    }
    void ClearMatchCheckPoints()
    {
        MatchCheckPoints.clear();
        m_CheckPointCells = {};
        m_CheckPointCellsCount = 0;
    }
    void SetBlockerStatusChange(int index)
    {
        isBlockChange = true;
    }
    void UpdateBlockerStatus();
    void SetOperationResult(std::optional<OperationResult> result)
    {
        operationResult = result;
    }
    const std::optional<OperationResult>& GetOperationResult() const
    {
        return operationResult;
    }
    void ClearOperationResult()
    {
        operationResult.reset();
    }

    // ---- steps and goals
    void CostStep();
    void AddStep(int step);
    void ClearStep();
    bool IsStepNotEnough() const
    {
        return NumStep < 1;
    }
    void CheckCanPutProps()
    {
        GuideFinish();
    }
    // Class-wide: the loading curtain and the level panels switch input off with no board at hand.
    static void TouchDisable()
    {
        isTouchDisable = true;
    }
    static void TouchEnable()
    {
        isTouchDisable = false;
    }
    OrderedDictionary<Constant::LevelTargetType, int>& GetTargets()
    {
        return levelTargetMap;
    }
    int GetTargetsCount(Constant::LevelTargetType targetType) const;
    bool ContainsTarget(Constant::LevelTargetType targetType) const
    {
        return levelTargetMap.Contains(targetType);
    }
    void ReduceTargetCount(Constant::LevelTargetType targetType, int reduceCount);
    void ReduceTargetItem(const ItemData& item, int matchCount);
    void DispenseChess(const ItemData& item, Constant::LevelTargetType targetType, Constant::BoardColorType color,
                       int matchCount);
    static bool IsCalculateTarget(Constant::LevelTargetType targetType);
    bool IsCollectTarget(Constant::LevelTargetType targetType);
    bool IsTargetCompleteSand();
    bool IsTargetCompleteDoubleConch();
    bool IsTargetCompleteGrass();
    bool HasReachAllTargets() const;
    void CheckTargetCurrentNum(Constant::LevelTargetType type);
    bool HasAddTargetNum(Constant::LevelTargetType type, const ItemData& item, const BoardData& board) const;
    bool JudgeTargetsCount(Constant::LevelTargetType targetType) const;
    int GetBlackBagFlyNum() const;
    static Constant::LevelTargetType ChangeBoardColTypeToLevelTargetType(Constant::BoardColorType value);
    static Constant::LevelTargetType ChangeExploderTypeToLevelTargetType(Constant::ExploderType value);
    Constant::BoardColorType GetMagnetTargetColor();
    static Constant::BoardColorType GetMaxColor(const OrderedDictionary<Constant::BoardColorType, int>& dic);
    void SetRefreshFailed()
    {
        isRefreshFailed = true;
    }
    bool IsRefreshFailed() const
    {
        return isRefreshFailed;
    }
    void SetGameIsFailed(bool flag)
    {
        isGameFailed = flag;
    }
    bool GetGameFailedState() const
    {
        return isGameFailed;
    }

    // ---- near-miss report
    std::vector<int> GetFuuuState();
    std::vector<int> CheckItemNumByFuuu(Constant::LevelTargetType targetType);
    int CheckItemLevelByFuuu(Constant::LevelTargetType targetType, int itemIndex);
    void GetAllButterFlyList();
    void GetButterflyList(int index, std::vector<int>& realList);
    static bool IsSpecialCountTypeTarget(Constant::LevelTargetType type);
    static int GetFuuuRealLevel(Constant::LevelTargetType targetType, int level);

    // ---- event pieces, butterflies, upkeep
    int CheckActivityNeedChessType(const ItemData& item);
    int CheckActivityNeedChessType(const std::vector<const ItemData*>& itemList);
    int CheckActivityNeedChessType(const std::vector<int>& itemList);
    int CheckLimitNeedChessType(const ItemData& item) const;
    int CheckRankNeedChessType(const ItemData& item) const;
    int CheckRankNeedChessType(const OrderedSet<int>& itemList);
    void CheckCollectActivityTargetChess(const void* sender, const BoardEventArgs& e);
    void CheckCollectRankTargetChess(const void* sender, const BoardEventArgs& e);
    void CheckCollectLimitActivityTargetChess(const void* sender, const BoardEventArgs& e);
    void SetChessIsClick(const void* sender, const BoardEventArgs& e);
    void OnMiniGameAnimFinish(const void* sender, const BoardEventArgs& e);
    void SetButterflyGroupDic();
    void RefreshButterflyColor();
    int GetIdleCount() const
    {
        return CrabIdleCount;
    }
    void PlusAnimBlockCount()
    {
        ++CrabIdleCount;
    }
    void MinusAnimBlockCount();
    void RandomNextBlock();
    void RandomNextBlockerIdle();
    int GetRemainColorByCandleHolder(int index, Constant::BoardColorType color) const;
    int GetDonutGroupCount(int group);
    int GetCurrentTargetNum(Constant::LevelTargetType targetType) const;
    bool IsTargetItem(Constant::LevelTargetType targetType) const
    {
        return ContainsTarget(targetType);
    }
    void RefreshCameraStatus(const void* sender, const BoardEventArgs& e);
    void RefreshIceBoxStatus();
    void GuideFinish(const void* sender, const BoardEventArgs& e)
    {
        GuideFinish();
    }
    void GuideFinish();
    bool IsReplaceIndex(int index) const
    {
        return IsUsingReplaceMap.Contains(index);
    }
    void AddReplaceIndex(int index, Constant::ItemType itemType);
    void RemoveReplaceIndex(int index);
    void CheckCleanItem(const void* sender, const BoardEventArgs& e);
    bool CheckCanBeReplace(int duration, int index);
    static bool CheckCommandCanReplace(const IBoardCommand* cmd);
    void SetSwapSuccessCoord(const Int2* coord1, const Int2* coord2);
    OrderedSet<const Int2*>& GetSwapCoord()
    {
        return SwapCoord;
    }
    void RemoveSwapCoord(const Int2* coord)
    {
        SwapCoord.Remove(coord);
    }
    void ChangeViewLayer(int index, int layerId);

    // ---- curtains and shovels
    OrderedDictionary<Constant::BoardColorType, std::vector<int>> GetSortPriorityCurtain();
    OrderedDictionary<Constant::BoardColorType, std::vector<int>> GetSortSameBoardColorTypeDic();
    void ReduceCurtainTargetCount(const ItemData& item, Constant::LevelTargetType targetType, int matchCount,
                                  int source);
    void ReduceCollectBlockerTargetCount(const ItemData& item, Constant::LevelTargetType targetType, int matchCount,
                                         int source);
    std::pair<int, int>
    GetCanBeCollectIndex(const OrderedDictionary<Constant::BoardColorType, std::vector<int>>& curtainTempList,
                         const OrderedDictionary<Constant::BoardColorType, std::vector<int>>& collectTempList,
                         Constant::BoardColorType color);
    std::pair<int, int> GetPriority(int collectFirstIndex, int curtainFirstIndex);
    std::pair<int, int> GetBlockBlood(int collectFirstIndex, int curtainFirstIndex);
    bool CheckBlockCanBeCollect(Constant::BoardColorType colorType);
    bool CheckChessFlyToBlocker(Constant::BoardColorType colorType);

    // ---- plane target map
    void UpdateTargetMap();
    bool CheckIsTargetItem(Constant::LevelTargetType targetType, int index, bool isAppoint);
    bool CheckIsPureBlocker(int index, bool isAppoint = false);
    std::vector<int> CheckTargetLevel(Constant::LevelTargetType type);
    void CheckPureBlocker();
    void CheckColorNumByCurtain();
    void CheckColorNumByCollectBlocker();
    void AddTargetMap(int itemIndex, std::vector<int>& list);
    void RemovePlaneTarget();
    void RemovePlaneTargetByPlate(int itemIndex);
    int GetPlaneTargetItemIndex(const PlaneTarget* target);
    int GetItemLevel(int index);
    int GetBoardLevel(int index);
    static Constant::LevelTargetType LevelTargetTypeByItemType(const ItemData& item);
    static Constant::LevelTargetType LevelTargetTypeByBoardType(const BoardData& board);
    bool CheckExploderIsTarget(Constant::ExploderType type) const;

    // ---- plane target choice
    int GetTargetItem(const CommandPtr& planeCommand, bool hasCheckAround, Constant::ExploderType exploderType);
    void TargetTryAgain(const CommandPtr& planeCommand, bool hasCheckAround, Constant::ExploderType exploderType);
    void RemovePlaneCommand(const CommandPtr& planeCmd);
    bool CheckHasTarget(const CommandPtr& planeCmd);
    int GetPlaneTargetItemIndex(const CommandPtr& pcb, bool hasCheckAround, Constant::ExploderType exploderType);
    void AddTargetPlane(const CommandPtr& plane);
    bool CheckTargetItemPriority(const CommandPtr& plane);
    PlaneTargetPtr GetAppointTarget(Constant::ExploderType kind);
    bool CompareTargetItem(int index);
    int CompareTargetItemLevel(int index, const std::vector<int>& list, std::vector<int>& helpList);
    static bool GetSpecialBlockerListLevel(int index, std::vector<int>& helpList);

    // ---- continue gifts
    void RebirthGiftCreat();
    void CreateGiftRebirth();

    // ================= state (names as the game gives them) =================
    static inline bool IsAutoComplete = false; // developer switch; carries over between levels
    static inline float offsetX = 0.0f;        // view offset, in cells
    static inline float offsetY = 0.0f;
    static inline bool IsGuideUseProp = false; // not reset by the set-up
    static inline bool isTouchDisable = false; // board input is ignored while set; cleared by the set-up

    int minRow = 0;
    int maxCol = 0;
    std::vector<Constant::BoardColorType> availableColors;
    std::vector<int> disableTileIndexes;
    std::array<ItemData, BoardCellCount> itemMap;
    std::array<BoardData, BoardCellCount> boardMap;
    std::array<Int2, BoardCellCount> coordIndexMap; // the one coordinate object per index
    std::unique_ptr<SeededRandom> randomFactory;
    int seed = 0;
    uint64_t m_BoardSerial = 0;
    CommandList swappingCommands;
    CommandList destroyCommands;
    CommandList fallingCommands;
    std::vector<FallingStep> fallingSteps; // the falling rules' own moves, stepped before fallingCommands
    CommandList explodingCommands;
    CommandList usingPropCommands;
    CommandList matchOtherCommands;
    std::optional<OperationResult> operationResult;
    bool isBlockChange = false;
    bool isGameFailed = false;
    bool isRefreshFailed = false;
    OrderedDictionary<Constant::LevelTargetType, int> levelTargetMap;
    OrderedDictionary<Constant::LevelTargetType, int> levelTargetMapTemp;
    OrderedDictionary<int, std::shared_ptr<FallingColumn>> FallingColumnCoordMap;
    std::vector<std::shared_ptr<FallingColumn>> FallingColumns;
    std::array<const FallingColumn*, BoardCellCount> FallingColumnAt{}; // a cell's column in FallingColumns, or null
    CellMask FallingColumnStarts; // the start cells of FallingColumns, by ItemCellMasks::ByColumn
    OrderedSet<int> FallingProducerBlockMap;
    std::array<bool, BoardCellCount> FallingProducerBlocked{}; // FallingProducerBlockMap by cell, written with it
    std::array<FallingSourceType, BoardCellCount> FallingSourceList{};
    // The cells of FallingSourceList each pass of the falling check acts on, written with
    // it: portal exits and up or producer sources by column (ItemCellMasks::ByColumn),
    // side sources by row from the bottom (ItemCellMasks::ByRowFromBottom).
    CellMask FallingPortalSources;
    CellMask FallingUpSources;
    CellMask FallingSideSources;
    // Kind and status masks of the 99 pieces, kept by the pieces (see ItemCellMasks).
    ItemCellMasks ItemMasks;
    // The match passes' snapshot, kept between them (MatchSystem::KeptSnapshot).
    KeptMatchSnapshot MatchSnapshotKept;
    OrderedDictionary<int, int> FallingStateMap;
    // FallingStateMap by cell, for the per-frame lookups (the map keeps the order); only
    // FallingSystem's bookkeeping writes either, and always both.
    std::array<bool, BoardCellCount> FallingStatePresent{};
    std::array<int, BoardCellCount> FallingStateFrom{};
    std::array<int, BoardCellCount> FallingStateSlot{}; // the map's slot of a present cell
    int tryAgainCount = 0;
    bool IsClickChess = true;
    bool isCanClickProp = false;
    std::vector<int> MatchCheckPoints;
    std::array<uint64_t, 2> m_CheckPointCells{}; // see MatchCheckPointCells
    size_t m_CheckPointCellsCount = 0;
    std::array<std::vector<int>, BoardCellCount> StepCountList;
    OrderedSet<int> ProducerCounterMap;
    std::array<std::vector<std::shared_ptr<ItemData>>, BoardCellCount> ProducerFallingItemList; // first in line first
    std::vector<int> usePropsList;
    Constant::LevelTargetType ActivityTarget = Constant::LevelTargetType::None;
    Constant::LevelTargetType RankTarget = Constant::LevelTargetType::None;
    Constant::LevelTargetType LimitActivityTargetType = Constant::LevelTargetType::None;
    bool IsBonusState = false;
    bool CanBoomExploderByBonus = false;
    int BonusRewardCoinNum = 0;
    bool IsSkipBonus = false;
    OrderedSet<int> BlockProtect;
    OrderedDictionary<int, std::vector<Constant::BoardColorType>> BlockProtectByColor;
    OrderedDictionary<int, std::vector<Constant::BoardColorType>> BlockProtectByCandleHolder;
    OrderedDictionary<int, CommandSet> BlockProtectByExploder;
    int BlackBagTargetNum = 0;
    std::vector<int> blackBagFlyGrid;
    int blackBagTargetMaxNum = 0;
    int IsTriggerFuuu = 0;
    bool IsFuuu1 = false;
    std::vector<int> FuuuList;
    std::vector<std::pair<int, int>> ButterflyGroupList;
    OrderedDictionary<int, std::vector<int>> ButterflyGroupDic;
    std::vector<int> DestroyedBalloonIndexList;
    std::vector<std::vector<int>> FuuuButterFlyGroupList;
    OrderedDictionary<int, OrderedDictionary<Constant::BoardColorType, int>> CandleHolderColorDic;
    int CrabIdleCount = 0;
    OrderedDictionary<int, std::vector<int>> surfBoardItemList;
    OrderedDictionary<int, std::vector<int>> sandTownItemList;
    OrderedDictionary<int, std::vector<int>> candleHolderItemList;
    OrderedDictionary<int, std::vector<int>> OvenItemList;
    OrderedDictionary<int, std::vector<int>> PlateMakerItemList;
    OrderedDictionary<int, std::vector<int>> FishPoleItemList;
    OrderedDictionary<int, std::vector<int>> JamItemList;
    std::vector<int> RandomAnimBlockList;
    OrderedDictionary<CommandPtr, OrderedSet<int>> MagnetItemList;
    OrderedDictionary<int, std::vector<int>> WaterViewDic;
    OrderedDictionary<int, std::vector<int>> DonutItemMap;
    OrderedDictionary<CommandPtr, OrderedSet<int>> JamExplodeList;
    OrderedDictionary<int, OrderedSet<int>> JamMatchDic;
    int NumColor = 0;
    int NumStep = 0;
    int OriginNumStep = 0;
    OrderedDictionary<int, std::vector<int>> CurtainList;
    OrderedDictionary<int, int> ShovelList;
    int NumPrePropStep = 0;
    const std::vector<LevelTileDefinition>* TileListDef = nullptr;         // the level's, not copied
    const std::vector<ProducerPresetDefintion>* ProducerListDef = nullptr; // the level's, not copied
    const std::vector<Constant::BoardColorType>* PossibleColors = nullptr; // the level's, not copied
    Constant::PropType prop = Constant::PropType::None;
    Constant::PropType UsePropId = Constant::PropType::None;
    bool IsRefresh = false;
    IBoardView* View = nullptr; // not owning; the session destroys the view before the board
    bool OpenBonusColor = false;
    int BonusColorNum = 0;
    std::vector<int> FallingItemIndex;
    // Cells ever added to FallingItemIndex since it was last cleared here: a cell not marked
    // is not in the list, so adding it needs no search (a marked one is searched as before).
    CellMask FallingItemMarks;
    bool GameSettingVisible = false;
    int Difficulty = 0;
    std::vector<int> CreatBlockIndex;
    OrderedDictionary<int, std::vector<int>> PlateMouthPriority;
    int AllStep = 0;
    bool isCreatFirst = false;
    OrderedDictionary<int, Constant::ItemType> IsUsingReplaceMap;
    OrderedDictionary<Constant::ItemType, bool> RefreshBlockStateMap;
    OrderedSet<const Int2*> SwapCoord; // identity of the board's coordinate objects
    std::vector<int> ButterflyLightBox;
    bool isSwapThreeMatch = false;
    bool isTouchMagnet = false;
    bool _miniGameAnimFinish = false;
    int _canCollectIndex = 0;
    Vector3 endPos;
    int ItemIndex = 0;
    OrderedDictionary<PlaneTargetPtr, CommandSet> TargetMap;
    std::vector<int> TileEnableIdxList;

private:
    int RunCommands(CommandList& list); // RunCommandList of a list that is not empty
    void InitByConfig(const LevelDetailDefinition& config);
    void InitData();
    void InitBindAction();
    void FireStepNotice();
    bool IsListedDisabled(int index) const;
    void AddGroup(OrderedDictionary<int, std::vector<int>>& registry, int index, std::vector<int> indexList,
                  const char* name);
    std::array<int, BoardCellCount> producerRuns{};
    bool producerRunReported[2] = {false, false}; // each guard logs once per level
    std::shared_ptr<ItemData> m_ProducedPiece;    // RandomProduceItem's plain piece, reused once its taker let go
    // Curtains and shovels take pieces the same way; the rule says where each differs.
    template <class Rule>
    void ReduceCollectTargets(const Rule& rule, const ItemData& item, Constant::LevelTargetType targetType,
                              int matchCount, int source);
    const LevelDetailDefinition* m_Config = nullptr; // the level's; outlives the board
    BoardEventBus* m_Events = nullptr;
    IBoardHost* m_Host = nullptr;
    IBoardCommandFactory* m_Commands = nullptr;
    const BoardRuleHooks* m_Rules = nullptr;
    InputService* m_Input = nullptr;
    bool m_Valid = true;
    bool m_Subscribed = false;
    std::array<bool, BoardCellCount> m_DisabledCells{}; // disableTileIndexes by cell, for constant-time tile tests
    uint32_t m_DisableTilesWrites = 0;
    Platform::Lifetime m_Lifetime; // the idle hooks outlive the board until the next one replaces them
};

} // namespace Orvik::Match
