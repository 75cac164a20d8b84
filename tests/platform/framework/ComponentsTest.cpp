/*
 * These tests run the framework's sound, object pool, scene and interface components on their own,
 * without an engine. Requests return a positive serial number, or 0 when refused, and that number
 * is then used to query or stop what was started. Work that takes time advances only when a test
 * calls Update, so each test decides when a sound ends or a scene finishes loading.
 */
#include "platform/framework/EventComponent.h"
#include "platform/framework/ObjectPoolComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/framework/SceneEvents.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/UIComponent.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
using namespace Platform;

// The component is built with a null pointer, yet sounds are still tracked and counted. Looping
// keeps all three alive until they are stopped.
TEST(SoundComponentTest, GroupsPlayStopAndSilentPlayback)
{
    SoundComponent sound(nullptr);
    ASSERT_TRUE(sound.AddSoundGroup("Music"));
    ASSERT_TRUE(sound.AddSoundGroup("Sound"));
    EXPECT_FALSE(sound.HasSoundGroup("Voice"));
    sound.SetGroupMute("Sound", true);
    sound.SetGroupVolume("Music", 0.5f);
    EXPECT_TRUE(sound.GetSoundGroup("Sound")->Mute());
    EXPECT_FLOAT_EQ(sound.GetSoundGroup("Music")->Volume(), 0.5f);

    PlaySoundParams loop;
    loop.Loop = true;
    const int music = sound.PlaySound("Assets/GameMain/Music/bgm.ogg", "Music", 20, loop);
    const int a = sound.PlaySound("Assets/GameMain/Sounds/a.ogg", "Sound", 0, loop);
    const int b = sound.PlaySound("Assets/GameMain/Sounds/b.ogg", "Sound", 0, loop);
    EXPECT_GT(music, 0);
    EXPECT_NE(a, b);
    // The count includes the two sounds in the muted group: muting silences a sound but does not
    // stop it.
    EXPECT_EQ(sound.PlayingCount(), 3);
    sound.StopAllLoadedSounds("Sound");
    EXPECT_EQ(sound.PlayingCount(), 1);
    EXPECT_TRUE(sound.StopSound(music));
    // The serial number is spent after the first stop, so a second stop reports false.
    EXPECT_FALSE(sound.StopSound(music));

    // The capture starts just before the two bad requests, so its count covers them alone: an
    // unknown group and a path that climbs out with "..". Each returns 0 and logs one error.
    Testing::LogCapture capture;
    EXPECT_EQ(sound.PlaySound("Assets/GameMain/Sounds/a.ogg", "Voice"), 0);
    EXPECT_EQ(sound.PlaySound("../a.ogg", "Sound"), 0);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

TEST(SoundComponentTest, OneShotsAreForgottenAfterTheyEnd)
{
    SoundComponent sound(nullptr);
    sound.AddSoundGroup("UISound");
    // No loop is asked for, so the sound must drop out by itself within three updates of a
    // sixtieth of a second.
    const int click = sound.PlaySound("Assets/GameMain/UI/UISounds/click.wav", "UISound");
    EXPECT_TRUE(sound.IsPlaying(click));
    for (int frame = 0; frame < 3; ++frame)
        sound.Update(1.0f / 60, 1.0f / 60);
    EXPECT_FALSE(sound.IsPlaying(click));
    EXPECT_EQ(sound.PlayingCount(), 0);
}

class Item final : public ObjectBase
{
public:
    // The item comes from the reference pool and may have been used before, so target and log are
    // set afresh. The log must be in place before the item is registered, because the hooks write
    // through the pointer unchecked.
    static Pooled<Item> Create(int* target, std::vector<std::string>* log)
    {
        auto item = ReferencePool::Take<Item>();
        item->Initialize("effect", target);
        item->m_Log = log;
        return item;
    }
    void OnSpawn() override { m_Log->push_back("spawn"); }
    void OnUnspawn() override { m_Log->push_back("unspawn"); }
    void Release(bool) override { m_Log->push_back("release"); }
    // Drops the log pointer so that a recycled item cannot write to a vector from an earlier use.
    void Clear() override
    {
        ObjectBase::Clear();
        m_Log = nullptr;
    }

private:
    std::vector<std::string>* m_Log = nullptr;
};

TEST(ObjectPoolComponentTest, SingleSpawnPoolHandsOutRegistersAndReleases)
{
    ObjectPoolComponent pools(nullptr, nullptr);
    ObjectPool<Item>* pool = pools.CreateSingleSpawnObjectPool<Item>("Base_1", 1);
    ASSERT_NE(pool, nullptr);
    // The name is already taken, so the second request gets null whatever its capacity.
    EXPECT_EQ(pools.CreateSingleSpawnObjectPool<Item>("Base_1", 5), nullptr);
    std::vector<std::string> log;
    int first = 0, second = 0;
    EXPECT_EQ(pool->Spawn(), nullptr);
    // Registering with true counts as a spawn: the hook runs and the item is in use at once. That
    // explains the two "spawn" entries and why the next Spawn finds nothing free.
    pool->Register(Item::Create(&first, &log), true);
    pool->Register(Item::Create(&second, &log), true); // grows past the capacity
    EXPECT_EQ(pool->Count(), 2);
    EXPECT_EQ(pool->Spawn(), nullptr);
    EXPECT_TRUE(pool->Unspawn(&first));
    EXPECT_FALSE(pool->Unspawn(&first));
    // The pool already holds two items against a capacity of 1, yet the returned one was kept and
    // can be handed out again.
    Item* again = pool->Spawn();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Target(), &first);
    pool->Unspawn(&first);
    // Asks for both items to be released, but only the idle first one goes.
    pool->Release(pool->Count());
    EXPECT_EQ(pool->Count(), 1); // the item in use stays
    EXPECT_EQ(log, (std::vector<std::string>{"spawn", "spawn", "unspawn", "spawn", "unspawn", "release"}));
    // The log and both targets are declared after the pools and so are destroyed before them.
    // Shutting down here ends the pool while the remaining item's pointers are still valid.
    pools.Shutdown();
}

// The casts rely on each handler being subscribed under the event id that matches its argument
// type.
struct SceneRecorder
{
    std::vector<std::string> log;
    void OnSuccess(EventSender, const EventArgsBase& e)
    {
        log.push_back("ok " + static_cast<const LoadSceneSuccessEventArgs&>(e).SceneAssetName);
    }
    void OnFailure(EventSender, const EventArgsBase& e)
    {
        log.push_back("fail " + static_cast<const LoadSceneFailureEventArgs&>(e).SceneAssetName);
    }
};

TEST(SceneComponentTest, LoadsInTheNextUpdateAndListsInOrder)
{
    EventComponent events;
    SceneComponent scenes(events, nullptr);
    SceneRecorder recorder;
    events.Subscribe(LoadSceneSuccessEventArgs::EventId, &recorder, &SceneRecorder::OnSuccess);
    events.Subscribe(LoadSceneFailureEventArgs::EventId, &recorder, &SceneRecorder::OnFailure);
    scenes.LoadScene("Assets/GameMain/Scenes/Menu.scene", 0, &recorder);
    EXPECT_TRUE(scenes.SceneIsLoading("Assets/GameMain/Scenes/Menu.scene"));
    // Two updates are needed, in this order: the first completes the load and raises the event,
    // the second delivers it to the recorder.
    scenes.Update(0, 0);
    events.Update(0, 0);
    EXPECT_EQ(recorder.log, std::vector<std::string>{"ok Assets/GameMain/Scenes/Menu.scene"});
    EXPECT_EQ(SceneComponent::SceneNameOf("Assets/GameMain/Scenes/Menu.scene"), "Menu");
    scenes.UnloadScene("Assets/GameMain/Scenes/Menu.scene");
    scenes.LoadScene("Assets/GameMain/Scenes/Town.scene");
    // One update settles both requests, leaving only Town in the list.
    scenes.Update(0, 0);
    EXPECT_EQ(scenes.GetLoadedSceneAssetNames(), std::vector<std::string>{"Assets/GameMain/Scenes/Town.scene"});
}

TEST(UIComponentTest, FormsOpenCloseByAssetAndSerial)
{
    UIComponent ui;
    // The group has to exist before a form can open in it; the last check shows that an unknown
    // group yields 0.
    ui.AddUIGroup("Default", 0);
    const int id = ui.OpenUIForm("Assets/GameMain/UI/UIForms/DialogForm.prefab", "Default");
    EXPECT_GT(id, 0);
    EXPECT_TRUE(ui.HasUIForm("Assets/GameMain/UI/UIForms/DialogForm.prefab"));
    EXPECT_EQ(ui.GetUIForm(id)->UIGroupName, "Default");
    EXPECT_TRUE(ui.CloseUIForm(id));
    EXPECT_FALSE(ui.HasUIForm(id));
    Testing::LogCapture capture;
    EXPECT_EQ(ui.OpenUIForm("x", "Missing"), 0);
}
} // namespace
