/*
 * Turns rows of the role action table into timed commands that animate a character and put a chat
 * bubble over it. CaleActionBase picks the action, Trigger reads the row and queues commands, and
 * ActionBase::Tick runs them side by side, calling End on a finished one before dropping it. The
 * animator is looked up by object id and bubbles arrive through a callback, so a command can
 * outlive the first and be outlived by the second. An action with no queued command counts as
 * over.
 */
#include "town/npc/Actions.h"

#include "config/TextSplit.h"
#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRRoleaction.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace Orvik
{
namespace
{
// Reads the number at the start of the text: "1.5s" gives 1.5, while "abc" converts nothing,
// leaves end at the start and gives 0.
float ToFloat(const std::string& text)
{
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    return end != text.c_str() ? v : 0.0f;
}

std::string Lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

int Random(int lo, int hi)
{
    const NpcWorld& world = NpcWorld::Current();
    return SEAM(world, random).Or(lo, lo, hi);
}
} // namespace

// When the id has no row, the fields stay as they were. Exactly one name makes the animation
// single, which selects a different timing path in ActionAnimationCmd::Tick.
bool ActionAnimationData::Build(int actionId, const char* logName)
{
    const DRRoleaction* row = DataTableUtility::GetDRRoleactionById(actionId);
    if (row == nullptr)
    {
        Platform::Log::Error("{0} DRRoleaction is not find , id {1}", logName, actionId);
        return false;
    }
    strAnimationName = SplitConfigText(row->ActionParam1(), '|');
    bSingleAnimaion = strAnimationName.size() == 1;
    const std::vector<std::string> time = SplitConfigText(row->ActionParam2(), '|');
    if (time.size() == 2)
    {
        // A float from the first to the second, drawn in hundredths.
        const float lo = ToFloat(time[0]);
        const float hi = ToFloat(time[1]);
        // For "2|3.5" this gives 150 steps, so a draw of 75 means 2.75 seconds. A reversed range
        // such as "3|2" is clamped to 0 steps and yields its first value.
        const int steps = std::max(0, static_cast<int>((hi - lo) * 100.0f));
        fAnimationTime = lo + static_cast<float>(Random(0, steps)) / 100.0f;
    }
    else
        fAnimationTime = ToFloat(time.empty() ? std::string() : time[0]);
    bAnimationLoop.clear();
    for (const std::string& flag : SplitConfigText(row->ActionParam3(), '|'))
        bAnimationLoop.push_back(Lower(flag) == "true");
    return true;
}

bool ActionChatData::Build(int actionId)
{
    // Checked before the base Build, so a missing row is logged under this type's name and the
    // base result needs no test.
    if (DataTableUtility::GetDRRoleactionById(actionId) == nullptr)
    {
        Platform::Log::Error("ActionChatData DRRoleaction is not find , id {0}", actionId);
        return false;
    }
    ActionAnimationData::Build(actionId, "ActionChatData");
    const DRRoleaction* row = DataTableUtility::GetDRRoleactionById(actionId);
    strDialogText = row->ActionParam4();
    fDialogShowTime = ToFloat(row->ActionParam5());
    return true;
}

// Animation command.

Platform::Animator* ActionAnimationCmd::Anim() const
{
    // Resolved from the stored id on each call, because a kept pointer could dangle once the
    // character is destroyed in mid-animation.
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* o = engine != nullptr ? engine->Resolve(_animatorObject) : nullptr;
    return o != nullptr ? o->GetComponent<Platform::Animator>() : nullptr;
}

void ActionAnimationCmd::Play(const std::string& name)
{
    const NpcWorld& world = NpcWorld::Current();
    SEAM(world, animatorPlay)(Anim(), _nRoleConfigId, name);
}

void ActionAnimationCmd::Initial(ActionCmdAnimationData data, Platform::Animator* animator, int roleId)
{
    _data = std::move(data);
    _animatorObject = animator != nullptr ? animator->Object()->Id() : Platform::SceneObjectId{};
    _nRoleConfigId = roleId;
    // An earlier single animation may have frozen this animator at speed 0 (see Tick), and the new
    // clip would stand still.
    if (animator != nullptr) animator->SetSpeed(1.0f);
    _nAnimationIndex = 0;
    _fAnimationRunningTime = 0.0f;
    _bRunning = true;
    if (!_data.strAnimationName.empty()) Play(_data.strAnimationName.front());
}

void ActionAnimationCmd::Advance()
{
    ++_nAnimationIndex;
    if (_nAnimationIndex < static_cast<int>(_data.strAnimationName.size()))
    {
        Play(_data.strAnimationName[size_t(_nAnimationIndex)]);
        return;
    }
    _bRunning = false;
    if (Platform::Animator* animator = Anim()) animator->SetSpeed(1.0f);
    Play(Animation_Idle);
}

// A single animation runs for fAnimationTime seconds. In a sequence only the second clip is timed
// and the others play to 95 percent: with "a|b|c" and 3 seconds, a plays nearly through, b lasts 3
// seconds, c plays nearly through, then idle follows.
void ActionAnimationCmd::Tick(float dt)
{
    Platform::Animator* animator = Anim();
    if (animator == nullptr || !_bRunning || _data.strAnimationName.empty()) return;
    if (_data.bSingleAnimaion)
    {
        _fAnimationRunningTime += dt;
        const auto& state = animator->CurrentState();
        // At 90 percent a looping clip restarts from 0; one without a true flag freezes in its
        // pose until the time is up.
        if (state.IsName(_data.strAnimationName.front()) && state.normalizedTime >= 0.9f)
        {
            const bool loop = !_data.bAnimationLoop.empty() && _data.bAnimationLoop.front();
            if (loop)
                animator->Play(state.name, 0, 0.0f);
            else
                animator->SetSpeed(0.0f);
        }
        if (_fAnimationRunningTime >= _data.fAnimationTime)
        {
            // Speed comes first: after a frozen clip it is still 0 and idle would not move.
            animator->SetSpeed(1.0f);
            Play(Animation_Idle);
            _bRunning = false;
        }
        return;
    }
    if (_nAnimationIndex == 1)
    {
        _fAnimationRunningTime += dt;
        if (_fAnimationRunningTime >= _data.fAnimationTime) Advance();
        return;
    }
    const auto& state = animator->CurrentState();
    // Until the animator has switched clips, the old state's progress may already exceed 0.95;
    // without the name test the sequence would skip a clip.
    if (_nAnimationIndex < static_cast<int>(_data.strAnimationName.size()) &&
        state.IsName(_data.strAnimationName[size_t(_nAnimationIndex)]) && state.normalizedTime >= 0.95f)
        Advance();
}

void ActionAnimationCmd::Break()
{
    if (Platform::Animator* animator = Anim()) animator->SetSpeed(1.0f);
}

void ActionAnimationCmd::End()
{
    if (Platform::Animator* animator = Anim()) animator->SetSpeed(1.0f);
}

// Chat command.

ActionChatCmd::ActionChatCmd() : _alive(std::make_shared<ActionChatCmd*>(this)) {}

// The shared cell is nulled first, so a bubble delivered during destruction finds no command and
// is hidden by the callback.
ActionChatCmd::~ActionChatCmd()
{
    *_alive = nullptr;
    if (_chatDialogUI) _chatDialogUI->Hide(true);
}

void ActionChatCmd::Initial(ActionCmdChatData data, int roleId, ModelPosition modelPosition)
{
    _data = std::move(data);
    _nRoleConfigId = roleId;
    _modelPosition = std::move(modelPosition);
    _bRunning = true;
    _fRunningTime = 0.0f;
    // With a show time of 1.5 the bubble is requested at 1.5 seconds and the command ends at 3.5,
    // so slow loading shortens the bubble's stay.
    _fEndTime = _data.fDialogShowTime + 2.0f;
    _process = eChatProcess::Initial;
}

// With roofs hidden any character may show a bubble; otherwise it needs a known position that is
// not under a roof.
bool ActionChatCmd::BubbleMayShow() const
{
    const NpcWorld& world = NpcWorld::Current();
    if (SEAM(world, getRoofHideState).Or(false)) return true;
    const std::optional<Platform::Vector3> at = _modelPosition ? _modelPosition() : std::nullopt;
    if (!at) return false;
    return !(SEAM(world, calePointInRoof).Or(false, *at));
}

void ActionChatCmd::Tick(float dt)
{
    if (!_bRunning) return;
    _fRunningTime += dt;
    if (_fRunningTime >= _data.fDialogShowTime && !_bLoadChatDialog)
    {
        _process = eChatProcess::Loop;
        const NpcWorld& world = NpcWorld::Current();
        if (BubbleMayShow() && SEAM(world, getChatDlg).Ready())
        {
            // The callback may run after this command is deleted, so it captures a weak reference
            // to the cell instead of this.
            std::weak_ptr<ActionChatCmd*> alive = _alive;
            world.getChatDlg(
                [alive](std::unique_ptr<IChatBubble> bubble)
                {
                    auto self = alive.lock();
                    if (!self || *self == nullptr)
                    {
                        // The command is gone: the bubble goes with it.
                        if (bubble) bubble->Hide(true);
                        return;
                    }
                    (*self)->OnBubble(std::move(bubble));
                });
        }
        // Set even when no bubble was requested: the check is made once, so a character under a
        // roof at that moment gets no bubble later in this action.
        _bLoadChatDialog = true;
    }
    if (_chatDialogUI) _chatDialogUI->FollowPos(0.1f);
    if (_fRunningTime >= _fEndTime)
    {
        if (_chatDialogUI) _chatDialogUI->Hide(true);
        _chatDialogUI.reset();
        _bRunning = false;
    }
}

void ActionChatCmd::OnBubble(std::unique_ptr<IChatBubble> bubble)
{
    if (!bubble) return;
    if (_process == eChatProcess::Destroy)
    {
        bubble->Hide(true);
        return;
    }
    const NpcWorld& world = NpcWorld::Current();
    const std::string text = SEAM(world, languageValue).Or(_data.strDialogText, _data.strDialogText);
    if (_modelPosition && _modelPosition())
    {
        bubble->SetData(_nRoleConfigId, text);
        bubble->Show();
        _chatDialogUI = std::move(bubble);
        return;
    }
    bubble->Hide(true);
}

// ActionChat::Break calls End right after this, and the second pass finds no bubble to hide.
// Destroy stays set so that OnBubble turns away a late one.
void ActionChatCmd::Break()
{
    if (_chatDialogUI) _chatDialogUI->Hide(true);
    _chatDialogUI.reset();
    _process = eChatProcess::Destroy;
}

void ActionChatCmd::End()
{
    Break();
}

// Actions.

void ActionBase::Trigger(int roleId, int actionId, Platform::SceneObject* rotate, ActionChatCmd::ModelPosition)
{
    if (rotate == nullptr)
    {
        Platform::Log::Error("ActionAnimation.Trigger FindActorRotateGo null, role id {0}", roleId);
        return;
    }
    ActionAnimationData data;
    if (!data.Build(actionId, "ActionAnimationData")) return;
    ActionCmdAnimationData cmdData{data.strAnimationName, data.bSingleAnimaion, data.fAnimationTime,
                                   data.bAnimationLoop};
    auto cmd = std::make_unique<ActionAnimationCmd>();
    cmd->Initial(std::move(cmdData), rotate->GetComponent<Platform::Animator>(), roleId);
    _actionCmdBases.push_back(std::move(cmd));
}

// Time-out is tested before the tick, so a command that finishes now is ended and removed on the
// next call. After an erase i stays, as the next command has moved into that slot.
void ActionBase::Tick(float dt)
{
    for (size_t i = 0; i < _actionCmdBases.size();)
    {
        if (_actionCmdBases[i]->IsTimeOut())
        {
            _actionCmdBases[i]->End();
            _actionCmdBases.erase(_actionCmdBases.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        _actionCmdBases[i]->Tick(dt);
        ++i;
    }
}

bool ActionBase::HasChat() const
{
    for (const auto& cmd : _actionCmdBases)
        if (dynamic_cast<const ActionChatCmd*>(cmd.get()) != nullptr) return true;
    return false;
}

// The base queues the animation first. The Build below draws a random duration again, but only the
// text and show time are used, so the animation keeps its own draw.
void ActionChat::Trigger(int roleId, int actionId, Platform::SceneObject* rotate,
                         ActionChatCmd::ModelPosition modelPosition)
{
    ActionBase::Trigger(roleId, actionId, rotate, modelPosition);
    if (rotate == nullptr) return;
    ActionChatData data;
    if (!data.Build(actionId)) return;
    auto cmd = std::make_unique<ActionChatCmd>();
    cmd->Initial({data.strDialogText, data.fDialogShowTime}, roleId, std::move(modelPosition));
    _actionCmdBases.push_back(std::move(cmd));
}

// The base Break is empty, so a plain animation action plays on. This one stops its commands and
// empties the list, which makes IsTimeOut true at once.
void ActionChat::Break()
{
    for (auto& cmd : _actionCmdBases)
    {
        cmd->Break();
        cmd->End();
    }
    _actionCmdBases.clear();
}

std::unique_ptr<ActionBase> CaleActionBase(int actionType)
{
    switch (actionType)
    {
    case 1:
        return std::make_unique<ActionAnimation>();
    case 2:
        return std::make_unique<ActionChat>();
    case 3:
        return std::make_unique<ActionSayHello>();
    default:
        return nullptr;
    }
}

} // namespace Orvik
