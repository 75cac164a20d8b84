#pragma once
// What a town character does between walks: an animation, an animation with a chat bubble,
// or a greeting (a chat drawn from all greeting rows). An action is a list of commands; it is
// over when every command has timed out.

#include "platform/engine/SceneObjectId.h"
#include "town/npc/NpcWorld.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class Animator;
}

namespace Orvik
{

struct ActionCmdAnimationData
{
    std::vector<std::string> strAnimationName;
    bool bSingleAnimaion = true;
    float fAnimationTime = 0.0f;
    std::vector<bool> bAnimationLoop;
};

struct ActionCmdChatData
{
    std::string strDialogText;
    float fDialogShowTime = 0.0f;
};

// Read from a Roleaction row: names "a|b", duration "t" or "lo|hi", loop flags, bubble key
// and delay, facing range.
struct ActionAnimationData
{
    std::vector<std::string> strAnimationName;
    bool bSingleAnimaion = true;
    float fAnimationTime = 0.0f;
    std::vector<bool> bAnimationLoop;
    bool Build(int actionId, const char* logName);
};

struct ActionChatData : ActionAnimationData
{
    std::string strDialogText;
    float fDialogShowTime = 0.0f;
    bool Build(int actionId);
};

class ActionCmdBase
{
public:
    virtual ~ActionCmdBase() = default;
    virtual void Tick(float dt) = 0;
    virtual bool IsTimeOut() const = 0;
    virtual void Break() = 0;
    virtual void End() = 0;
};

class ActionAnimationCmd final : public ActionCmdBase
{
public:
    void Initial(ActionCmdAnimationData data, Platform::Animator* animator, int roleId);
    void Tick(float dt) override;
    bool IsTimeOut() const override { return !_bRunning; }
    void Break() override;
    void End() override;

    static constexpr const char* Animation_Idle = "idle";

private:
    void Play(const std::string& name);
    void Advance();
    Platform::Animator* Anim() const;

    ActionCmdAnimationData _data;
    Platform::SceneObjectId _animatorObject;
    int _nRoleConfigId = 0;
    int _nAnimationIndex = 0;
    float _fAnimationRunningTime = 0.0f;
    bool _bRunning = false;
};

class ActionChatCmd final : public ActionCmdBase
{
public:
    enum class eChatProcess : int32_t
    {
        None = 0,
        Initial = 1,
        Loop = 2,
        Destroy = 3,
    };
    // modelPosition: where the character's plane stands now (none when it is gone).
    using ModelPosition = std::function<std::optional<Platform::Vector3>()>;
    ActionChatCmd();
    ~ActionChatCmd() override;
    void Initial(ActionCmdChatData data, int roleId, ModelPosition modelPosition);
    void Tick(float dt) override;
    bool IsTimeOut() const override { return !_bRunning; }
    void Break() override;
    void End() override;
    bool HasBubble() const { return _chatDialogUI != nullptr; }

private:
    bool BubbleMayShow() const;
    void OnBubble(std::unique_ptr<IChatBubble> bubble);

    ActionCmdChatData _data;
    int _nRoleConfigId = 0;
    bool _bRunning = false;
    float _fRunningTime = 0.0f;
    float _fEndTime = 0.0f;
    std::unique_ptr<IChatBubble> _chatDialogUI;
    bool _bLoadChatDialog = false;
    eChatProcess _process = eChatProcess::None;
    ModelPosition _modelPosition;
    std::shared_ptr<ActionChatCmd*> _alive; // a late bubble finds out whether the command still exists
};

class ActionBase
{
public:
    virtual ~ActionBase() = default;
    // rotate: the character's rotation object (null when missing); modelPosition as above.
    virtual void Trigger(int roleId, int actionId, Platform::SceneObject* rotate,
                         ActionChatCmd::ModelPosition modelPosition);
    void Tick(float dt);
    bool IsTimeOut() const { return _actionCmdBases.empty(); }
    virtual void Break() {}
    void End() {}
    bool HasChat() const;

protected:
    std::vector<std::unique_ptr<ActionCmdBase>> _actionCmdBases;
};

class ActionAnimation final : public ActionBase
{
};

class ActionChat : public ActionBase
{
public:
    void Trigger(int roleId, int actionId, Platform::SceneObject* rotate,
                 ActionChatCmd::ModelPosition modelPosition) override;
    void Break() override;
};

class ActionSayHello final : public ActionChat
{
};

// Type 1 animation, 2 chat, 3 greeting; null for any other type.
std::unique_ptr<ActionBase> CaleActionBase(int actionType);

} // namespace Orvik
