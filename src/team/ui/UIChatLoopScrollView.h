#pragma once
// A recycling scroll list whose rows may each have their own height (the team chat). The owner
// keeps one height per item in the height cache (AddHeight) and fills rows through the fill
// callback, which gets the row object and the 1-based item number; only rows that intersect
// the view exist, and rows that leave it go back to a last-in first-out pool.
//
// Rows are placed top-left anchored: item i sits at y = -GetIndexHeight(i). The content's
// vertical anchored position is the scroll offset (0 shows the first item at the top). The
// widget owns its pool and every row it made; the owner owns the data and the callbacks.
// Main thread only.

#include "ui/list/UILoopScrollViewSingle.h"

#include <functional>
#include <vector>

namespace Orvik
{
class UIChatLoopScrollView : public Platform::Clonable<UIChatLoopScrollView, UILoopScrollViewSingle>
{
public:
    // Movement modes of the scroll area.
    enum class MovementType : int32_t
    {
        Unrestricted = 0,
        Elastic = 1,
        Clamped = 2,
    };

    using UILoopScrollViewSingle::ShowList;
    void ShowList(int count) override;

    // The height cache, one entry per item in item order.
    void ClearHeight() { _heightList.clear(); }
    void AddHeight(float height) { _heightList.push_back(height); }
    void RemoveItemHeight(int index);
    float GetItemHeight(int index) const;
    float GetIndexHeight(int index) const; // the top of item index, from the content's top
    int HeightCount() const { return static_cast<int>(_heightList.size()); }

    CellInfo GetCellInfoByIdx(int index) const;
    void MoveToIndex(int index, AnimType align, float duration, Platform::Ease ease, float delay) override;
    void UpdateFinishAction(std::function<void()> callBack) { _updateActionCallback = std::move(callBack); }
    void SetMovementType(MovementType mode);
    MovementType GetMovementType() const { return m_Movement; }
    void IsEnableAnim(bool on);
    void DisposeAll() override;

    // The content's size along the list after the last show.
    float ContentHeight() const { return m_ContentHeight; }

protected:
    const char* ListName() const override { return "UIChatLoopScrollView"; }
    // Every row taken from the pool is set up again.
    bool InitsEveryLend() const override { return true; }
    bool IsOutRange(int index, Platform::Vector3 pos) const override;
    void PlaceCell(Platform::SceneObject& cell, Platform::Vector3 pos, int index) override;
    void OnCheckLent() override;

private:
    std::function<void()> _updateActionCallback;
    MovementType m_Movement = MovementType::Elastic;
    std::vector<float> _heightList;
};
} // namespace Orvik
