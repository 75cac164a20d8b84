#pragma once
// The recycling list and grid of the screens: placed on a scroll view, it keeps the position
// of every item and lends template objects only to the items that overlap the view; objects
// scrolled out go back to a pool and are reused. The screen fills a lent object through the
// fill callback, which gets the object and the item's 1-based index; objects are named with
// the 0-based index.
//
// Calling order: set m_Direction, m_Row, m_Spacing, CellPrefabName (or m_CellGameObject);
// Init(fill callback); optionally InitScrollToIdx, RegisterShowListFinish, ScrollMoveListener;
// ShowList(count), again whenever the data changes. A ShowList before set-up has finished is
// remembered (the last count) and runs when the template has arrived.
//
// The template, the pool and the lending are UILoopScrollViewSingle's.

#include "ui/list/UILoopScrollViewSingle.h"

namespace Orvik
{

// An empty marker that item templates may carry.
class LoopItem final : public Platform::Clonable<LoopItem>
{
};

class UILoopScrollView : public Platform::Clonable<UILoopScrollView, UILoopScrollViewSingle>
{
public:
    using UILoopScrollViewSingle::ShowList;

    void ShowList(int count) override;
    void MoveToIndex(int index, AnimType align, float duration, Platform::Ease ease, float delay) override;
    float GetIndexPos(int index, AnimType align) const;
    float GetCurMovePos(AnimType align) const;
    void Disable();
    void Enable();

    float CellWidth() const { return m_CellObjectWidth; }
    float CellHeight() const { return m_CellObjectHeight; }

protected:
    const char* ListName() const override { return "UILoopScrollView"; }
    bool IsOutRange(int index, Platform::Vector3 pos) const override;
};

} // namespace Orvik
