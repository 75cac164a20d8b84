#pragma once
// Floating markers of collected live-event items at a board cell (an icon, a plus sign
// and a count that rise and fade out, removed after 3 s of level time), and the count a
// collecting blocker shows on itself.

#include "match/model/presentation/Vector3.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/engine/Tween.h"

#include <string>

namespace Platform
{
class SceneObject;
}

namespace Orvik::Match
{

class ActivityItem
{
public:
    static constexpr float startDoScaleTime = 0.167f;
    static constexpr float DoMoveTime = 1.0f;
    static constexpr float DoFadeTime = 0.366f;
    static constexpr float IntervalTime = 0.634f;
    static constexpr float SettledScale = 0.6f; // the marker shrinks to this as it lands

    explicit ActivityItem(Platform::SceneObject* parent);
    virtual ~ActivityItem() = default;

    void InitNum(int num);
    // name: the picture by its folder ("ActivityItem/Red", "TargetItem/icon_red").
    virtual void InitSprite(const std::string& name);
    // The icon shows this sprite path instead (after InitSprite made the icon).
    virtual void InitSpriteAsset(const std::string& spritePath);
    virtual void Init(const std::string& sprite, int num);
    // With a sprite path: the copy scales to 1; nothing removes the marker.
    virtual void InitWithSpriteAsset(const std::string& spritePath, int num);
    virtual void SetPosition(const Vector3& startPos);

    Platform::SceneObject* Container() const;

protected:
    void Rename(const char* name);

private:
    Platform::SceneObjectId numText, numOutline, plus, plusOutline, sr, obj, container;
    std::string spritePath;
    Platform::Tween sequence;
};

class RankItem final : public ActivityItem
{
public:
    explicit RankItem(Platform::SceneObject* parent) : ActivityItem(parent) { Rename("RankItem"); }
};

class LimitActivityItem final : public ActivityItem
{
public:
    explicit LimitActivityItem(Platform::SceneObject* parent) : ActivityItem(parent) { Rename("LimitActivityItem"); }
};

class CollectBlockerNum
{
public:
    CollectBlockerNum(Platform::SceneObject* parent, int num);
    void InitNum(int num) { RefreshNum(num); }
    void RefreshNum(int num);
    void SetPosition(const Vector3& pos);
    void SetVisible(bool value);
    Vector3 GetPosition() const;
    void SetSortingLayer(int layer);
    void SetSortingOrder(int order);
    // Both texts: anchored position (x, y), local scale, local rotation.
    void SetAnchoredPosition(const Vector3& pos);
    void SetScale(const Vector3& scale);
    void SetEulerAngles(const Vector3& eulerAngles);
    // Both texts turned by `turn` degrees about z within the holder (undoing the holder's own
    // turn keeps them upright), the shadow still cast down and to the right on the screen.
    void Upright(float turn);
    // The holder's component of type T, added when it has none.
    template <class T> T* AddComponent()
    {
        Platform::SceneObject* holder = Holder();
        return holder ? holder->GetOrAddComponent<T>() : nullptr;
    }

private:
    Platform::SceneObject* Holder() const;
    Platform::SceneObjectId parent, numText, numShadow;
};

} // namespace Orvik::Match
