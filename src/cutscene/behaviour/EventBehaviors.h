/*
 * Declares one behaviour class for each kind of cutscene event, driven through a shared set of
 * calls such as Init, Trigger, End, Stop, Jump and Reverse. Classes that need data from the script
 * derive from RecordBehavior and read its record, while the rest derive from QuietBehavior. Where
 * skipping, stopping or reversing should leave the same result, those calls forward to one method,
 * so a change there affects them all.
 */
#pragma once
// Dialogue behaviours (the portrait dialogue and its stretch markers, the chat bubble, the
// loading curtain) and the rest of the catalogue: music, sound effects, particle effects,
// the given item's picture, the room brightening, the sprite change and the jump marker.

#include "cutscene/format/DialogActionData.h"
#include "cutscene/format/OtherActionData.h"
#include "cutscene/runner/BehaviorBase.h"
#include "platform/engine/SceneObjectId.h"

#include <memory>

namespace Drama
{
class ChatDlgUI;

class DialogTextEventBehavior final : public RecordBehavior<DialogTextEventData>
{
public:
    void Stop() override;
    void Reverse() override { Stop(); }
    void Trigger() override;
    void Jump() override;
    void OpenDialog();

private:
    std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
};

// Does nothing of its own when reached; the end marker does the closing work.
class DialogTextStartEventBehavior final : public QuietBehavior
{
};

// Closes the dialogue or, while a line is still being read, pauses the play until the screen is
// finished.
class DialogTextEndEventBehavior final : public QuietBehavior
{
public:
    void Trigger() override;
    void End() override;
    void Jump() override;
};

// Shows a bubble that arrives by callback and follows its actor until any of the ending calls
// hides it.
class ChatDlgActionBehavior final : public RecordBehavior<ChatDlgActionData>
{
public:
    void Trigger() override;
    void UpdateTime(float time, float deltaTime) override;
    void Stop() override { End(); }
    void End() override;
    void Jump() override { End(); }
    void ReverseEnd() override { End(); }
    // Null before the bubble has arrived and again after the action has ended.
    ChatDlgUI* Chat() const { return chat; }

private:
    ChatDlgUI* chat = nullptr;
    // Tells a late callback that its bubble is no longer wanted.
    bool m_Ended = false;
    // Sole owner of the token; callbacks hold weak references, which expire with the behaviour.
    std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
};

// Raises the curtain from its record; skipping or reversing takes it down.
class DramaLoadingEventBehavior final : public RecordBehavior<DramaLoadingEventData>
{
public:
    void Trigger() override;
    void Jump() override;
    void Reverse() override { Jump(); }
};

// Music start (no file can carry its clip) and stop.
class PlayBGMEventBehavior final : public QuietBehavior
{
};

class StopBGMEventBehavior final : public QuietBehavior
{
public:
    void Trigger() override;
};

class PlaySoundEffectEventBehavior final : public RecordBehavior<PlaySoundEffectEventData>
{
public:
    void Trigger() override;
    // False when the clip name was empty, the slot was unfilled or the sound service refused the
    // clip.
    bool Played() const { return m_Played; }

private:
    bool m_Played = false;
};

// Requests its effect at Init, ahead of time, so that Trigger usually only has to show it.
class ParticleEffectPlayEventBehavior final : public RecordBehavior<ParticleEffectPlayEventData>
{
public:
    void Init(BehaviorDataBase& data) override;
    void Stop() override;
    void Reverse() override { Stop(); }
    void Trigger() override;

private:
    Platform::SceneObjectId _effectGo;
    // Remembers a Trigger that came before the effect had loaded.
    bool _bTrigger = false;
    bool m_Requested = false;
    std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
};

// Works by effect name, so it also reaches instances that other behaviours created.
class ParticleEffectStopEventBehavior final : public RecordBehavior<ParticleEffectStopEventData>
{
public:
    void Trigger() override;
    void End() override;
    void Jump() override { End(); }
};

class GiveItemEventBehavior final : public RecordBehavior<GiveItemEventData>
{
public:
    void Stop() override;
    void Reverse() override { Stop(); }
    void Trigger() override;
    void Jump() override { Stop(); }
};

// Brightens a room type's furniture over time; skipping and reversing both leave it fully bright.
class RoomUnlockEventBehavior final : public RecordBehavior<RoomUnlockEventData>
{
public:
    void Trigger() override;
    void Jump() override;
    void Reverse() override { Jump(); }
};

class SpriteChangeEventBehavior final : public RecordBehavior<SpriteChangeEventData>
{
public:
    void Trigger() override;
};

class JumpEventBehavior final : public QuietBehavior
{
};

} // namespace Drama
