#pragma once
// The step action that darkens the screen: a dark sheet over the board with holes, either
// following chosen board cells (built from five corner pieces) or shaped holes placed by
// the script, and scene objects lifted onto the guide layer. The sheet is shared by the
// steps of a guide and taken down when the guide's last step is disposed.

#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"
#include "quest/guide/GuideData.h"
#include "quest/guide/GuideList.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{

class MaskGuideAction final : public IGuideAction
{
public:
    struct TilePart
    {
        int FrameIndex = 0; // into tileBgFrameArray
        int Rotation = 0;   // degrees about z
    };
    // One corner piece of the cell outline: at grid corner (row r, column c).
    struct TilePiece
    {
        std::string frame;
        int rotation = 0;
        int cornerRow = 0;
        int cornerCol = 0;
        std::string pattern;
    };

    explicit MaskGuideAction(const MaskGuideData& data) : _maskGuideData(data) {}
    ~MaskGuideAction() override { ClearUITop(); } // an aborted step leaves no follower behind
    void Do() override;
    void Finish() override;
    void Dispose() override;

    // The corner-piece table: pattern (up-left, up-right, down-left, down-right cut) -> piece.
    static const std::map<std::string, TilePart>& TilePartShapeConfig();
    static const char* const tileBgFrameArray[5];
    // The pieces that outline the cut cells (x column, y row; fractions cut off; cells off the
    // board cut nothing), corners walked row by row.
    static std::vector<TilePiece> TilePieces(const std::vector<GuideVector2>& cells);
    static int ConvertCoordToIndex(int row, int col) { return row * 9 + col; }

    // The dark sheet's size in board units (it covers any screen around the board).
    static constexpr float SheetWidth = 40.0f;
    static constexpr float SheetHeight = 60.0f;

    // A rectangle of the sheet's plane (centre and size, board units).
    struct HoleRect
    {
        float x = 0, y = 0, w = 0, h = 0;
    };
    // The dark pieces that cover the sheet outside the holes (the engine draws nothing
    // "outside" a sprite mask, so the darkness is drawn around the holes instead).
    static std::vector<HoleRect> DarknessOutside(const std::vector<HoleRect>& holes);

    // The shared dark sheet, when one exists.
    static Platform::SceneObject* MaskObject();
    // The shared UI layer's node that holds the copies of lifted UI objects, when it exists.
    static Platform::SceneObject* UguiParent();
    // The UI copies of this step, in the order they were made (copy, source).
    const std::vector<std::pair<Platform::SceneObjectId, Platform::SceneObjectId>>& UguiList() const
    {
        return _uguiList;
    }
    // Keeps each copy on its source and its texts in step with the source's (every frame).
    void OnUpdate();

private:
    void CreateMask();
    void CreateMaskUgui();
    void CreateMaskItem();
    void DrawDarknessAroundCells(Platform::SceneObject& parent, float offsetX, float offsetY);
    void DrawDarknessOutside(Platform::SceneObject& parent, const std::vector<HoleRect>& holes);
    static void AddDarkPiece(Platform::SceneObject& parent, float x, float y, float w, float h);
    void ShowTop();
    void ReShowTop();
    void UguiPrefabDo(Platform::SceneObject& copy, const Platform::SceneObject& source);
    void ClearUITop();

    MaskGuideData _maskGuideData;
    std::map<uint64_t, int> layMask; // object id -> render layer before lifting
    std::vector<uint64_t> m_Lifted;
    std::vector<std::pair<Platform::SceneObjectId, Platform::SceneObjectId>> _uguiList;
    Platform::Vector3 offest;
};

} // namespace Orvik
