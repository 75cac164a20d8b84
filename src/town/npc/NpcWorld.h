#pragma once
// What a character's behaviour asks of the town around it: the map root's rooms, roster and
// roofs, the camera, the cutscene runner, the animator table and the chat bubble. The map
// root fills it when the town is entered; an empty member answers "nothing" (no point, not
// running, not visible) so a half-wired town never reports a step it did not take.

#include "platform/engine/Math.h"
#include "town/map/Rooms.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform
{
class Animator;
class SceneObject;
} // namespace Platform

namespace Orvik
{
class DRRole;

// A chat bubble over a character; destroyed with the object that owns it.
class IChatBubble
{
public:
    virtual ~IChatBubble() = default;
    virtual void SetData(int roleId, const std::string& text) = 0;
    virtual void Show() = 0;
    virtual void Hide(bool destroy) = 0;
    virtual void FollowPos(float off) = 0;
};

struct NpcWorld
{
    using Point = Town::LogicRoomPoint;

    std::function<bool()> cinemaRunning;
    std::function<bool()> firstEnterMap;
    std::function<void()> clearFirstEnterMap;
    std::function<bool()> haveWaittingNpc;
    std::function<void(int roleId)> destroyEntityNpc;
    std::function<Point*(float x, float y)> caleDestroyRoomPoint;
    std::function<Point*()> randomDestroyRoomPoint;
    std::function<Point*(const DRRole& role)> getPathPointByNpc;
    std::function<Point*(int roleId)> getBornPointByNpcId;
    std::function<int(int roleId)> bornRoomId;
    std::function<void(int roomId, int pointId)> releaseRoomPoint;
    std::function<bool(Platform::Vector3 world)> calePointInRoof;
    std::function<bool()> getRoofHideState;
    std::function<bool(Platform::Vector3 world)> isCameraVisible;
    // A path request to the worker (from, to, role id, speed); false when nobody listens.
    std::function<bool(Platform::Vector3 from, Platform::Vector3 to, int roleId, float speed)> findWay;
    // Sets the animator's "AnimationParam" from the animation table and plays the state.
    std::function<void(Platform::Animator* animator, int roleId, const std::string& name)> animatorPlay;
    // A new bubble for the character, delivered later (or never).
    std::function<void(std::function<void(std::unique_ptr<IChatBubble>)> onBubble)> getChatDlg;
    std::function<std::string(const std::string& key)> languageValue;
    // A whole number from lo to hi inclusive.
    std::function<int(int lo, int hi)> random;

    static NpcWorld& Current();
    static void Set(NpcWorld world);
};

} // namespace Orvik
