#pragma once
// A horizontal pager on a scroll view: releasing a drag glides (0.25 s with the default
// smoothing) to the nearest page and switches on that page's dot. A single page sits at
// position 0.

#include "platform/engine/EventTrigger.h"
#include "platform/engine/SceneObjectId.h"

#include <functional>
#include <vector>

namespace Platform
{
class ScrollRect;
}

namespace Orvik
{

class PageView : public Platform::Clonable<PageView, Platform::EventTrigger>
{
public:
    float targethorizontal = 1.0f;
    bool isDrag = false;
    std::vector<float> posList;
    int currentPageIndex = -1;
    std::function<void(int)> OnPageChanged;
    bool stopMove = true;
    float smooting = 4.0f;
    float sensitivity = 0.0f;
    float startTime = 0.0f;
    float startDragHorizontal = 0.0f;
    Platform::SceneObjectId toggleList; // one page-dot toggle per child

    void pageTo(int index);
    void SetPageIndex(int index);
    void GetIndex(int index);
    // Recomputes the content size and the page positions.
    void Layout();

    void OnBeginDrag();
    void OnEndDrag();

protected:
    void Start() override { Layout(); }
    void Update() override;
    void OnNotify(Platform::EventTriggerType type, const Platform::PointerEventData& data) override;

private:
    Platform::ScrollRect* Rect() const;
};

} // namespace Orvik
