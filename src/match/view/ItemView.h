#pragma once
// The view of one board cell: one view controller per drawing layer (the occupant, a
// chain, a cover, a portal copy), the cell's masks and water, and the single entry
// through which commands and rules reach the views of a cell. It draws nothing itself.
//
// What the board logic reads (GetBaseController / GetOtherLayerController: the kind of
// collector and its target position) is answered from the cell's model state, exactly as
// the headless view does, so a level plays frame for frame the same drawn or not.
//
// Index: [structure, ItemView.cpp] [motions, ItemViewMotions.cpp] [dispatch, ItemViewDispatch.cpp]

#include "match/model/Int2.h"
#include "match/model/presentation/IBoardView.h"
#include "match/view/ViewController.h"
#include "platform/core/Lifetime.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/engine/Tween.h"

#include <map>
#include <memory>
#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Orvik::Match
{

class BoardData;
class BoardView;
class BlockerDonutView;

class ItemView final : public IItemView
{
public:
    static constexpr int SortingOrderMaskRange = 3;

    ItemView(BoardView& board, int index);
    ~ItemView() override;

    // [structure]
    void InitContainer(Platform::SceneObject* root);
    void InitItem(const ItemData& itemData) override { InitItem(itemData, nullptr); }
    void InitItem(const ItemData& itemData, BoardContext* context);
    void InitBoard(const BoardData& boardData, BoardContext& context);
    IViewController* GetBaseController() override;
    IViewController* GetOtherLayerController(ViewLayer layer) override;
    // The drawn controllers (null when the layer is empty).
    ViewController* GetLayer(ViewLayer layer) const;
    Platform::SceneObject* GetBaseView() const;
    Platform::SceneObject* GetTransform() const { return GetBaseView(); }
    void InitMergeExploder(const ItemData& piece) override;
    void RefreshExploder(const ItemData& piece, bool play) override;
    void RefreshBlockerView() override;
    void RefreshBlockerView(const ItemData& item, bool isPlay);
    void CleanItemView() override;
    void RemoveViewMap();
    void TransferBaseView(std::unique_ptr<ViewController> controller);
    void TransferBaseView(ItemView& target);
    void ExchangeBaseView(ItemView& target);
    std::unique_ptr<ViewController> TakeBaseController();
    void SetBaseViewIntoMask() override;
    void SetBaseViewOutMask() override;
    void CreatePortalEnterItem(const ItemData& itemData) override;
    void UpdatePortalMaskPos(int row, int col, float offsetX, float offsetY) override;
    void CleanPortalExitItem() override;
    void ChangeViewLayer(int layerId) override;
    const Int2& Coord() const { return coord; }
    int Index() const { return IndexOf(coord.x, coord.y); }

    // [motions]
    void ResetPos() override;
    void UpdatePos(int row, int col, float offsetX, float offsetY) override;
    void UpdateAnimationPos(const Vector3& position);
    void MovePos(int cellIndex, float aniTime) override;
    void RefreshMovePos(int currentIndex, int newIndex, float aniTime) override;
    void PlayBounceEffect() override;
    void StopBounceEffect() override;
    void SetOrder(int order) override;
    void PlaySwapTopAnim(const Vector3& start, const Vector3& end, float t) override;
    void PlaySwapBotAnim(const Vector3& start, const Vector3& end, float t) override;
    void PlaySwapFailedBounce(int direction, float animTime) override;
    void PlaySwapFailedBounce(Int2 direction, float animTime);
    void PlayLinearSquareSwapTop(Int2 direction, Int2 targetCoord);
    void PlayLinearSquareSwapBot(Int2 direction);
    void PlayMagnetMagnetSwapTop(Int2 direction, Int2 targetCoord);
    void PlayMagnetMagnetSwapBot(Int2 direction);
    void PlaySquareSquareSwapTop(Int2 direction, Int2 targetCoord);
    void CreatSquareSquareView(const Vector3& position);
    void TipsItemAction(int tipsDir) override;
    void StopTipsAction() override;
    void SetItemLight(const ItemData& piece, int loopCount) override;
    void DelItemLight(const ItemData& piece) override;
    void PlayBaseDestroy(float animTime, Constant::BoardColorType color, bool chessChangeScale) override;
    void PlayExploderDestroy() override;
    void PlayCollectDestroy(bool isPlayCollectAnim, Constant::BoardColorType color, int frame);
    void Hide() override;
    void Show();
    void CreateBombAnim(const ItemData& piece) override;
    void PlayExploderMerge(Constant::ExploderType type) override;
    void PlayMergeAnim(float x, float y, float z, float animTime, Constant::BoardColorType colorType) override;
    Platform::SceneObject* CreateMergeChess(Platform::SceneObject* transform, Constant::BoardColorType colorType);
    void PlayMagnetEffect() override;
    void StopMagnetEffect() override;
    void PlayMagnetSelectEffect(Constant::BoardColorType colorType) override;
    void CloseMagnetSelectEffect(const Vector3& position) override;
    void PlaySandEffect(int originLevel) override;
    void PlayGrassEffect() override;
    void PlayActivityCollect(Constant::BoardColorType colorType, int num) override;
    void PlayRankChessCollect(Constant::LevelTargetType targetType, int num) override;
    void PlayLimitActivityChessCollect(Constant::LevelTargetType targetType, int num) override;
    Vector3 GetEndPos(Constant::BoardColorType color) override;
    // Every particle system under object, in order: layer "Effect", order + its position.
    static void SetParticleProperty(Platform::SceneObject* object, int order);
    bool IsBouncing() const { return bounceEffect.IsValid(); }
    bool IsHinting() const { return tipsEffect.IsValid(); }

    // [dispatch]
    void PlayBlockerDestroy(int originLevel, int matchCount, int currentTargetNum, BoardContext* board,
                            IBoardCommand* command) override;
    void PlayTopBlockerDestroy(int originLevel, int matchCount, BoardContext* board) override;
    void PlayBlackBagDestroy(int blood) override;
    void PLayTopClickAnim(BoardContext& context);
    void ClickMiddleUpperAnim(BoardContext& context);
    void PlayMultiTileClickAnim(const ItemData& item, BoardContext& context);
    void PlaySingleClickAnim(const ItemData& item, BoardContext& context);
    void PlayJamClickAnim(const ItemData& item, BoardContext& context);
    void PlayBottomClickAnim(BoardContext& context);
    void PlayDonutAnim(ViewController& donutView, BoardContext& context);
    void PlayGrassClickAnim();
    // One tap on this cell, in the order the tap handling asks the layers.
    void PlayTapAnim(BoardContext& context) override;
    void PlayHitAnim(BoardContext& board) override;
    void PlayMoveToCoordAnim(const Int2& coord) override;
    void PlayPlateDisappear() override;
    void ShowPlateSplash() override;
    void StopClickAnim() override;
    void StopUseAnim() override;
    void PlayBlockerIdleAnim() override;
    void RefreshState(int originLevel, int currentLevel) override;
    void PlayCollectAnim(BoardContext& board, int index, Constant::BoardColorType color) override;
    // The chain's destroy command: the chain plays its hit; its entry goes with its last level.
    void PlayChainDestroy(int originLevel, int matchCount);

private:
    Vector3 Centre() const;
    bool BaseViewOrLog(Platform::SceneObject*& out) const;
    void BuildCellMask();
    void BuildWater(BoardContext& context);
    void NameBaseObject();
    std::unique_ptr<ViewController> MakeItemController(const ItemData& itemData, BoardContext* context) const;

    BoardView& m_Board; // owns this view
    Int2 coord;
    std::map<ViewLayer, std::unique_ptr<ViewController>> viewCtrlMap;
    Platform::Tween bounceEffect;
    Platform::SceneObjectId viewRoot;
    Platform::Tween tipsEffect;
    std::vector<Platform::SceneObject*> ChangeLayerObjList;
    std::unique_ptr<IViewController> m_LogicController;           // valid until the next query of this view
    std::vector<std::unique_ptr<ViewController>> m_RetiredCovers; // hit covers still animating
    Platform::Lifetime m_Lifetime;                                // delayed steps check it before touching the cell
};

} // namespace Orvik::Match
