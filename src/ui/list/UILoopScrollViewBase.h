#pragma once
// What the recycling lists (UILoopScrollView, UILoopScrollViewEX) share: the scroll view and
// its content, the arrows, the touch lock while a move runs, and the set-up steps that do not
// depend on how many templates there are or how long an item is.

#include "platform/core/Lifetime.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/engine/Tween.h"
#include "ui/list/LoopScrollGeometry.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform
{
class RectTransform;
class ScrollRect;
class SceneObject;
} // namespace Platform

namespace Orvik
{

class UILoopScrollViewBase : public Platform::Component
{
public:
    UILoopScrollViewBase() = default;
    // Copies carry the settings; state, callbacks and pool start afresh.
    UILoopScrollViewBase(const UILoopScrollViewBase& other);

    // Settings (before Init).
    Platform::SceneObjectId m_PointingFirstArrow;
    Platform::SceneObjectId m_PointingEndArrow;
    e_Direction m_Direction = e_Direction::Vertical;
    bool m_IsShowArrow = false;
    float m_Spacing = 0.0f;
    bool m_IsClearList = false;

    // Overridable operations.
    virtual void OnBeginDrag() {}
    virtual void OnEndDrag() {}
    virtual void OnDrag() {}
    virtual void ShowList(const std::string& /*text*/) {}
    virtual void ScrollRectListener(Platform::Vector2 normalizedPosition);
    virtual void OnClickCell() {}
    virtual void OnClickExpand() {}
    virtual void SetToPageIndex(int /*index*/) {}
    virtual void OnBeginDragHook() {}
    virtual void OnEndDragHook() {}

    // Lends and takes back objects as the view moves.
    virtual void UpdateCheck() = 0;
    float GetCurrentHeight() const;
    void OnDragListener(Platform::Vector2 normalizedPosition);
    void CheckAnchor(Platform::RectTransform& rect) const { LoopScrollGeometry::CheckAnchor(rect, m_Direction); }
    void InitScrollToIdx(int index) { _initIndex = index; }
    void RegisterShowListFinish(std::function<void()> callBack) { _showListFinishCallBack = std::move(callBack); }
    void ScrollMoveListener(std::function<void(Platform::Vector2)> callBack) { _moveAction = std::move(callBack); }
    void UpdateSize();

    bool IsSetUp() const { return m_isInited; }
    // Whether the widget takes touches now (off while a move runs).
    bool TouchReception() const { return m_TouchReception; }

protected:
    // Finds the scroll view and its content; logs under `listName` and answers false without one.
    bool FindContent(const char* listName);
    // A template that arrived from the loader goes under the content, anchored top left.
    static void AdoptTemplate(Platform::SceneObject& cell, Platform::SceneObject& content);
    // Readies a template for copying; answers its size, or false when it has no rect.
    bool PrepareTemplate(Platform::SceneObject& cell, Platform::Vector2& size) const;
    // The set-up after the templates are ready: content, scroll axes and listeners.
    void SetUpContent(Platform::SceneObject& content, bool dropOldListeners);
    // Gives the content its length along the direction (a sideways list jumps back to its start
    // when its item count changes).
    void ResizeContent(Platform::RectTransform& contentRect, float length, int count);
    Platform::RectTransform* ContentRect() const;
    Platform::Vector2 ContentPosition() const;
    Platform::Vector2 ViewSize() const;
    static void Place(Platform::SceneObject& cell, Platform::Vector3 pos, int index);
    void SetTouchReception(bool on);
    void TweenContent(int axis, float end, float duration, Platform::Ease ease, float delay,
                      std::function<void()> done);
    void UpdateArrows();
    // The end of every ShowList: the new count, the arrows and the finish callback.
    void FinishShowList(int count);
    // Takes the last live object off a pool stack, or null when none is left.
    Platform::SceneObject* PopPooled(std::vector<Platform::SceneObjectId>& stack) const;
    // A pooled or new object made ready to show under the content.
    static Platform::SceneObject* Lent(Platform::SceneObject& cell, Platform::SceneObject& content);
    // Back to before set-up: flags, listeners and callbacks still out.
    void ResetState();

    float m_PlaneWidth = 0.0f;
    float m_PlaneHeight = 0.0f;
    float m_ContentWidth = 0.0f;
    float m_ContentHeight = 0.0f;
    Platform::SceneObjectId m_Content;
    Platform::ScrollRect* m_ScrollRect = nullptr; // on this object; lives as long as it
    bool m_isInited = false;
    bool m_IsInited = false;
    int m_MaxCount = -1;
    int showCount = -1;
    int _initIndex = -1;
    std::function<void()> _showListFinishCallBack;
    std::function<void(Platform::Vector2)> _moveAction;
    bool m_TouchReception = true;
    Platform::Lifetime m_Lifetime;
};

} // namespace Orvik
