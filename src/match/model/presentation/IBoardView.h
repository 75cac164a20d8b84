#pragma once
// What the board model and its commands call on the board's views. The drawn views
// (match/view) implement these; HeadlessBoardView implements them without drawing but
// keeps every answer the logic reads (positions, controllers), so a headless level
// plays exactly as a drawn one. Every operation that only shows something has an empty
// default body. Views never draw from the board's seeded generator on their own: where
// a view's choice changes the model it calls the board (see TakeCandleColor).

#include "config/Constant.h"
#include "match/model/Int2.h"
#include "match/model/presentation/IViewController.h"
#include "match/model/presentation/Vector3.h"

namespace Orvik::Match
{

class BoardContext;
class ItemData;
class IBoardCommand;

class IItemView
{
public:
    virtual ~IItemView() = default;

    virtual IViewController* GetBaseController() { return nullptr; }
    virtual IViewController* GetOtherLayerController(ViewLayer layer) { return nullptr; }

    virtual void ChangeViewLayer(int layerId) {}
    virtual void PlayActivityCollect(Constant::BoardColorType colorType, int num) {}
    virtual void PlayRankChessCollect(Constant::LevelTargetType targetType, int num) {}
    virtual void PlayLimitActivityChessCollect(Constant::LevelTargetType targetType, int num) {}
    virtual void PlayBlockerIdleAnim() {}
    virtual void RefreshExploder(const ItemData& piece, bool play) {}
    virtual void RefreshState(int originLevel, int currentLevel) {}
    virtual void StopUseAnim() {}
    // The player tapped this cell (pressed and released on it): the blocker, cover or
    // floor there plays its tap animation. Drawing only.
    virtual void PlayTapAnim(BoardContext& board) {}
    // A press turned into a swap: the cell's blocker stops its tap animation.
    virtual void StopClickAnim() {}

    // Pieces and blockers
    virtual void InitItem(const ItemData& itemData) {}
    virtual void CleanItemView() {}
    virtual void Hide() {}
    virtual void RefreshBlockerView() {}
    virtual void CreateBombAnim(const ItemData& piece) {}
    virtual void InitMergeExploder(const ItemData& piece) {}
    virtual void PlayExploderMerge(Constant::ExploderType type) {}
    virtual void PlayBaseDestroy(float animTime, Constant::BoardColorType color, bool chessChangeScale) {}
    virtual void PlayExploderDestroy() {}
    virtual void PlayBlockerDestroy(int originLevel, int matchCount, int currentTargetNum, BoardContext* board,
                                    IBoardCommand* command)
    {
    }
    virtual void PlayTopBlockerDestroy(int originLevel, int count, BoardContext* board) {}
    virtual void PlayBlackBagDestroy(int level) {}
    virtual void PlayHitAnim(BoardContext& board) {}
    virtual void PlayGrassEffect() {}
    virtual void PlaySandEffect(int level) {}
    virtual void PlayMoveToCoordAnim(const Int2& coord) {}
    // Plates on water: "plate_disappear" on the first child's skeleton, once, time scale 1;
    // and the two splash children shown with their skeletons at time scale 1.
    virtual void PlayPlateDisappear() {}
    virtual void ShowPlateSplash() {}
    // Candle holder: light one candle of `color` (Random: the board draws one, see
    // BoardContext::TakeCandleColor, which drawn and headless views both call).
    virtual void PlayCollectAnim(BoardContext& board, int index, Constant::BoardColorType color) {}

    // Movement
    virtual void MovePos(int cellIndex, float seconds) {}
    virtual void RefreshMovePos(int currentIndex, int newIndex, float seconds) {}
    virtual void UpdatePos(int row, int col, float offsetX, float offsetY) {}
    virtual void ResetPos() {}
    virtual void PlayBounceEffect() {}
    virtual void StopBounceEffect() {}
    virtual void SetOrder(int order) {}
    virtual void SetBaseViewIntoMask() {}
    virtual void SetBaseViewOutMask() {}
    virtual void CreatePortalEnterItem(const ItemData& itemData) {}
    virtual void UpdatePortalMaskPos(int row, int col, float offsetX, float offsetY) {}
    virtual void CleanPortalExitItem() {}

    // Swaps, hints, magnets, glow
    virtual void PlaySwapTopAnim(const Vector3& start, const Vector3& end, float t) {}
    virtual void PlaySwapBotAnim(const Vector3& start, const Vector3& end, float t) {}
    virtual void PlaySwapFailedBounce(int direction, float animTime) {}
    virtual void TipsItemAction(int tipsDir) {}
    virtual void StopTipsAction() {}
    virtual void PlayMagnetEffect() {}
    virtual void StopMagnetEffect() {}
    virtual void PlayMagnetSelectEffect(Constant::BoardColorType colorType) {}
    virtual void CloseMagnetSelectEffect(const Vector3& position) {}
    virtual void PlayMergeAnim(float x, float y, float z, float animTime, Constant::BoardColorType colorType) {}
    virtual void SetItemLight(const ItemData& piece, int loopCount) {}
    virtual void DelItemLight(const ItemData& piece) {}

    // Goal icon position of a colour (Red..Brown), world space.
    virtual Vector3 GetEndPos(Constant::BoardColorType color) { return {}; }
};

class IBoardView
{
public:
    virtual ~IBoardView() = default;

    // The item view of a cell; null when the index is negative or beyond the list.
    virtual IItemView* GetView(int index) = 0;
    IItemView* GetView(int row, int col) { return GetView(IndexOf(row, col)); }

    virtual void ChangeViewLayer(int layerId) {}
    virtual void ExchangeItemView(int index1, int index2) {}
    virtual void TransferItemView(int fromIndex, int toIndex) {}
    virtual void ClearDonutRoot(int group) {}
    virtual void UpdateGrassView() {}
    virtual void UpdateSandView() {}

    // Board-local centre of a cell: x = offsetX - 4 + col, y = offsetY + 5 - row.
    static Vector3 CalcViewPos(float row, float col, float offsetX, float offsetY)
    {
        return Vector3{offsetX - 4.0f + col, offsetY + 5.0f - row, 0.0f};
    }
};

} // namespace Orvik::Match
