#pragma once
// What a character's behaviour asks of the town around it: the map root's rooms, roster and
// roofs, the camera, the cutscene runner, the animator table and the chat bubble. The map
// root fills it when the town is entered; an empty member answers "nothing" (no point, not
// running, not visible) so a half-wired town never reports a step it did not take.

#include "platform/core/SeamAudit.h"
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

#define NPC_WORLD(X)                                                                                                   \
    X(cinemaRunning, bool())                                                                                           \
    X(firstEnterMap, bool())                                                                                           \
    X(clearFirstEnterMap, void())                                                                                      \
    X(haveWaittingNpc, bool())                                                                                         \
    X(destroyEntityNpc, void(int roleId))                                                                              \
    X(caleDestroyRoomPoint, Point*(float x, float y))                                                                  \
    X(randomDestroyRoomPoint, Point*())                                                                                \
    X(getPathPointByNpc, Point*(const DRRole& role))                                                                   \
    X(getBornPointByNpcId, Point*(int roleId))                                                                         \
    X(bornRoomId, int(int roleId))                                                                                     \
    X(releaseRoomPoint, void(int roomId, int pointId))                                                                 \
    X(calePointInRoof, bool(Platform::Vector3 world))                                                                  \
    X(getRoofHideState, bool())                                                                                        \
    X(isCameraVisible, bool(Platform::Vector3 world))                                                                  \
    /* A path request to the worker (from, to, role id, speed); false when nobody listens. */                          \
    X(findWay, bool(Platform::Vector3 from, Platform::Vector3 to, int roleId, float speed))                            \
    /* Sets the animator's "AnimationParam" from the animation table and plays the state. */                           \
    X(animatorPlay, void(Platform::Animator * animator, int roleId, const std::string& name))                          \
    /* A new bubble for the character, delivered later (or never). */                                                  \
    X(getChatDlg, void(std::function<void(std::unique_ptr<IChatBubble>)> onBubble))                                    \
    X(languageValue, std::string(const std::string& key))                                                              \
    /* A whole number from lo to hi inclusive. */                                                                      \
    X(random, int(int lo, int hi))

struct NpcWorld
{
    using Point = Town::LogicRoomPoint;
    SEAM_TABLE(NpcWorld, NPC_WORLD)

    static NpcWorld& Current();
    static void Set(NpcWorld world);
};

} // namespace Orvik
