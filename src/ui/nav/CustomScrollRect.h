#pragma once
// A scroll view that can snap page by page (at most one page per drag) and, nested in another
// CustomScrollRect that scrolls the other way, hands drags across its own direction to it:
// the direction is decided once per drag, from the travel when the drag begins.

#include "platform/engine/ui/ScrollRect.h"

#include <functional>
#include <vector>

namespace Orvik
{

class CustomScrollRect : public Platform::Clonable<CustomScrollRect, Platform::ScrollRect>
{
public:
    enum class Direction : int32_t
    {
        Horizontal = 0,
        Vertical = 1,
    };

    int ItemCount = 1; // pages; left at pages - 1 by the set-up
    bool ParentSingleCheck = false;
    float m_SlideSpeed = 3.0f;
    float ItemOffset = 20.0f;

    void RegisterCallBack(std::function<void(int, Platform::SceneObject*)> action) { m_Action = std::move(action); }
    void SetItemSize();
    // The creation set-up (runs at the first frame; callable earlier once the tree is built).
    void Setup();

    void OnBeginDrag(const Platform::PointerEventData& data) override;
    void OnDrag(const Platform::PointerEventData& data) override;
    void OnEndDrag(const Platform::PointerEventData& data) override;
    void OnScroll(const Platform::PointerEventData& data) override;

    int NowIndex() const { return m_NowIndex; }
    float TargetPos() const { return m_TargetPos; }
    const std::vector<float>& ListPageValue() const { return m_ListPageValue; }
    CustomScrollRect* ParentView() const { return m_Parent; }

protected:
    void Start() override { Setup(); }
    void Update() override;

private:
    bool HandsToParent() const;
    float Position() const;

    CustomScrollRect* m_Parent = nullptr; // an ancestor's component; found at set-up
    CustomScrollRect* m_Scroll = nullptr; // normally this one
    std::function<void(int, Platform::SceneObject*)> m_Action;
    Direction m_Direction = Direction::Horizontal;
    Direction m_BeginDragDirection = Direction::Horizontal;
    bool m_IsDrag = false;
    float m_TargetPos = 0.0f;
    int m_NowIndex = 0;
    int m_OldIndex = -1;
    std::vector<float> m_ListPageValue;
    bool m_SetUp = false;
};

} // namespace Orvik
