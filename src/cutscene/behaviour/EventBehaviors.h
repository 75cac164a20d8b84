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

class DialogTextEventBehavior final : public BehaviorBase
{
public:
    void Init(BehaviorDataBase& data) override { _eventData = dynamic_cast<DialogTextEventData*>(&data); }
    void UpdateTime(float, float) override {}
    void Stop() override;
    void Reverse() override { Stop(); }
    void Trigger() override;
    void Jump() override;
    void OpenDialog();

private:
    DialogTextEventData* _eventData = nullptr;
    std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
};

class DialogTextStartEventBehavior final : public BehaviorBase
{
public:
    void Init(BehaviorDataBase&) override {}
    void UpdateTime(float, float) override {}
    void Stop() override {}
};

class DialogTextEndEventBehavior final : public BehaviorBase
{
public:
    void Init(BehaviorDataBase&) override {}
    void UpdateTime(float, float) override {}
    void Stop() override {}
    void Trigger() override;
    void End() override;
    void Jump() override;
};

class ChatDlgActionBehavior final : public BehaviorBase
{
public:
    void Init(BehaviorDataBase& data) override { _actionData = dynamic_cast<ChatDlgActionData*>(&data); }
    void Trigger() override;
    void UpdateTime(float time, float deltaTime) override;
    void Stop() override { End(); }
    void End() override;
    void Jump() override { End(); }
    void ReverseEnd() override { End(); }
    ChatDlgUI* Chat() const { return chat; }

private:
    ChatDlgActionData* _actionData = nullptr;
    ChatDlgUI* chat = nullptr;
    bool m_Ended = false;
    std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
};

class DramaLoadingEventBehavior final : public BehaviorBase
{
public:
    void Init(BehaviorDataBase& data) override { _eventData = dynamic_cast<DramaLoadingEventData*>(&data); }
    void UpdateTime(float, float) override {}
    void Stop() override {}
    void Trigger() override;
    void Jump() override;
    void Reverse() override { Jump(); }

private:
    DramaLoadingEventData* _eventData = nullptr;
};

// Music start (no file can carry its clip) and stop.
class PlayBGMEventBehavior final : public BehaviorBase
{
public:
    void Init(BehaviorDataBase&) override {}
    void UpdateTime(float, float) override {}
    void Stop() override {}
};

class StopBGMEventBehavior final : public BehaviorBase
{
public:
    void Init(BehaviorDataBase&) override {}
    void UpdateTime(float, float) override {}
    void Stop() override {}
    void Trigger() override;
};

class PlaySoundEffectEventBehavior final : public BehaviorBase
{
public:
    void Init(BehaviorDataBase& data) override { _eventData = dynamic_cast<PlaySoundEffectEventData*>(&data); }
    void UpdateTime(float, float) override {}
    void Stop() override {}
    void Trigger() override;
    bool Played() const { return m_Played; }

private:
    PlaySoundEffectEventData* _eventData = nullptr;
    bool m_Played = false;
};

class ParticleEffectPlayEventBehavior final : public BehaviorBase
{
public:
    void Init(BehaviorDataBase& data) override;
    void UpdateTime(float, float) override {}
    void Stop() override;
    void Reverse() override { Stop(); }
    void Trigger() override;

private:
    ParticleEffectPlayEventData* _eventData = nullptr;
    Platform::SceneObjectId _effectGo;
    bool _bTrigger = false;
    bool m_Requested = false;
    std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
};

class ParticleEffectStopEventBehavior final : public BehaviorBase
{
public:
    void Init(BehaviorDataBase& data) override;
    void UpdateTime(float, float) override {}
    void Stop() override {}
    void Trigger() override;
    void End() override;
    void Jump() override { End(); }

private:
    ParticleEffectStopEventData* _eventData = nullptr;
};

class GiveItemEventBehavior final : public BehaviorBase
{
public:
    void Init(BehaviorDataBase& data) override { _eventData = dynamic_cast<GiveItemEventData*>(&data); }
    void UpdateTime(float, float) override {}
    void Stop() override;
    void Reverse() override { Stop(); }
    void Trigger() override;
    void Jump() override { Stop(); }

private:
    GiveItemEventData* _eventData = nullptr;
};

class RoomUnlockEventBehavior final : public BehaviorBase
{
public:
    void Init(BehaviorDataBase& data) override { _eventData = dynamic_cast<RoomUnlockEventData*>(&data); }
    void UpdateTime(float, float) override {}
    void Stop() override {}
    void Trigger() override;
    void Jump() override;
    void Reverse() override { Jump(); }

private:
    RoomUnlockEventData* _eventData = nullptr;
};

class SpriteChangeEventBehavior final : public BehaviorBase
{
public:
    void Init(BehaviorDataBase& data) override { _eventData = dynamic_cast<SpriteChangeEventData*>(&data); }
    void UpdateTime(float, float) override {}
    void Stop() override {}
    void Trigger() override;

private:
    SpriteChangeEventData* _eventData = nullptr;
};

class JumpEventBehavior final : public BehaviorBase
{
public:
    void Init(BehaviorDataBase&) override {}
    void UpdateTime(float, float) override {}
    void Stop() override {}
};

} // namespace Drama
