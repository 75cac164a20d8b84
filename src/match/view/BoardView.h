#pragma once
// The board's drawing and its one conversion from cells to positions. Owns the 99 cell
// views and the static picture of the board (tile shapes, sand, grass, donut plates,
// louver frames, the lines between balloons); rebuilds a floor layer from the model when
// the rules change it. It has no per-frame work of its own: everything it does is called.
//
// Scene objects: the item root "Game" (scaled by the board scale), "GameBg" and
// "MaskRoot" belong to the level scene; they are made here when the scene has none.

#include "match/model/Int2.h"
#include "match/model/presentation/IBoardView.h"
#include "platform/engine/SceneObjectId.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Orvik::Match
{

class BoardContext;
class ItemView;
class BoardCommandView;

class BoardView : public IBoardView
{
public:
    struct TilePart
    {
        int FrameIndex = 0;
        int Rotation = 0;
    };

    explicit BoardView(BoardContext& context);
    ~BoardView() override;

    virtual void InitView();

    IItemView* GetView(int index) override;
    using IBoardView::GetView;
    ItemView* GetItemView(int index);
    ItemView* GetItemView(int row, int col) { return GetItemView(IndexOf(row, col)); }
    int ViewCount() const { return static_cast<int>(viewList.size()); }

    // Board-local positions (z = 0).
    using IBoardView::CalcViewPos;
    static Vector3 CalcViewPos(float row, float col);
    static Vector3 CalcViewPos(int index)
    {
        return CalcViewPos(static_cast<float>(RowOf(index)), static_cast<float>(ColOf(index)));
    }
    static Vector3 CalcViewPos(const Int2& coord)
    {
        return CalcViewPos(static_cast<float>(coord.x), static_cast<float>(coord.y));
    }
    Vector3 GetViewPos(int row, int col) const { return CalcViewPos(static_cast<float>(row), static_cast<float>(col)); }
    static Vector3 GetTilePos(int row, int col);
    static Vector3 CalcViewPosByProp(float row, float col);
    static Vector3 CalcViewPosNotViewOffset(int row, int col, bool isOffsetX, bool isOffsetY);
    static Vector3 Bezier2(const Vector3& start, const Vector3& control, const Vector3& end, float t);
    static Vector3 Bezier3(const Vector3& start, const Vector3& c1, const Vector3& c2, const Vector3& end, float t);

    Platform::SceneObject* RootParent() const;
    Platform::SceneObject* GrassParent() const;
    Platform::SceneObject* MaskRoot() const;
    void AddEffect(Platform::SceneObject* go);
    BoardContext& Context() { return context; }

    void ExchangeItemView(int index1, int index2) override;
    void TransferItemView(int srcIndex, int tarIndex) override;
    void UpdateSandView() override;
    void UpdateGrassView() override;
    void BuildSandView(BoardContext& board, int level, Platform::SceneObject* root, const std::vector<int>& changeList);
    void RefreshLouverView();
    void RefreshMetalLouverView();
    void ClearDonutRoot(int group) override;
    void PlayDonutPlateAnim(const Int2& coord, float speed, const std::string& stateName);
    void ChangeViewLayer(int layerId) override;
    void Destroy();
    // The drawn balloon lines: each line cell's (null when none or gone), and taking away every
    // line that joins a balloon of the cell.
    Platform::SceneObject* ButterflyLineAt(int cell) const;
    void DestroyButterflyLines(int balloonCell);

    // The corner code of grid corner (r, c) for a per-cell test ("1" where it holds).
    template <class Test> static std::string CornerCode(int r, int c, Test&& test)
    {
        std::string code;
        const int cells[4][2] = {{r - 1, c - 1}, {r - 1, c}, {r, c - 1}, {r, c}};
        for (const auto& cell : cells)
        {
            const bool inRange = cell[0] >= 0 && cell[0] <= 10 && cell[1] >= 0 && cell[1] <= 8;
            code.push_back(inRange && test(IndexOf(cell[0], cell[1])) ? '1' : '0');
        }
        return code;
    }
    static const std::map<std::string, TilePart>& TilePartShapeConfig();
    // The sand spread's delay table (-1: no delay given).
    static std::vector<int> SandDelays(const std::vector<int>& changeList);

protected:
    void AutoScale();
    void InitBg();
    void InitTileBg();
    void InitItemView();
    void InitSandView();
    void InitGrassView();
    void InitDonutView();
    void InitMetalLouverData();
    void InitMetalLouverView();
    void InitLouverData();
    void InitLouverView();
    void InitButterflyLineView();

private:
    struct FrameLists
    {
        std::vector<Platform::SceneObjectId> top, bottom, left, right;
    };
    void BuildSand(int level, Platform::SceneObject* root);
    void BuildFrames(bool metal);
    void BuildDonutGroup(int group, const std::vector<int>& cells, Platform::SceneObject* root);

    Platform::SceneObjectId viewRoot;
    Platform::SceneObjectId tileRoot;
    Platform::SceneObjectId sandRoot;
    Platform::SceneObjectId grassRoot;
    Platform::SceneObjectId bgRoot;
    BoardContext& context;
    std::vector<std::unique_ptr<ItemView>> viewList;
    std::map<int, Platform::SceneObjectId> donutRoot;
    Platform::SceneObjectId maskRoot;
    std::array<std::string, 5> tileBgFrameArray{"qipan0001", "qipan0002", "qipan0003", "qipan0004", "qipan0005"};
    std::array<std::string, 3> difficultyDir{"easy", "normal", "hard"};
    FrameLists metalLouver;
    FrameLists louver;
    struct ButterflyLineView
    {
        int cell = -1; // a line cell's; -1 for a balloon's end of a line
        Platform::SceneObjectId view;
        std::vector<std::pair<int, int>> groups;
    };
    std::vector<ButterflyLineView> butterflyLines;
    Platform::SceneObjectId butterflyLineRoot;
    std::unique_ptr<BoardCommandView> m_CommandView; // installed for the commands while the board is drawn
};

} // namespace Orvik::Match
