// Sound, effect and event behaviours: a sound plays once per firing and leaves no source
// object, an effect is made once however often Init runs and its stop removes every
// instance, a sprite change does not hold the play, a chat bubble that comes after its action
// is dropped, and a gift without a photo row lets the play go on.

#include "cutscene/behaviour/EventBehaviors.h"

#include "cutscene/behaviour/BehaviourFixture.h"
#include "cutscene/ui/ChatDlgUI.h"
#include "cutscene/ui/DramaScreens.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "support/LogCapture.h"
#include "ui/layout/UILayoutLibrary.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Testing
{
namespace
{
using namespace Drama;
using Orvik::eCinemaRunState;

class EventBehaviorsTest : public BehaviourFixture
{
protected:
    void SetUp() override
    {
        BehaviourFixture::SetUp();
        Orvik::UILayoutLibrary::Instance().SetReader(
            [](const std::string& path) -> std::optional<std::string>
            {
                std::ifstream in(std::filesystem::path(ORVIK_CONTENT_DIR) / path, std::ios::binary);
                if (!in) return std::nullopt;
                std::ostringstream s;
                s << in.rdbuf();
                return s.str();
            });
        Orvik::DramaScreens::Instance().Install(false);
        Runner().SeteCinemaRunState(eCinemaRunState::Loop);
    }
    void TearDown() override
    {
        Orvik::DramaScreens::Instance().Uninstall();
        BehaviourFixture::TearDown();
    }
};

TEST_F(EventBehaviorsTest, SoundsPlayOncePerFiringAndLeaveNoSource)
{
    PlaySoundEffectEventData record;
    record.audioClip = "furniture_born";
    for (int i = 0; i < 2; ++i)
    {
        PlaySoundEffectEventBehavior b;
        b.Init(record);
        b.Trigger();
        EXPECT_TRUE(b.Played());
    }
    EXPECT_EQ(sounds, (std::vector<std::string>{"furniture_born", "furniture_born"}));
    EXPECT_EQ(engine->Find("Audio_SoundEffect"), nullptr);
    PlaySoundEffectEventData silent; // no clip: nothing
    PlaySoundEffectEventBehavior none;
    none.Init(silent);
    none.Trigger();
    EXPECT_FALSE(none.Played());
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(EventBehaviorsTest, AnEffectIsMadeOnceAndItsStopRemovesEveryInstance)
{
    ParticleEffectPlayEventData play;
    play.EffectName = "fx_born";
    play.EffectOffsetV3 = {1.0f, 2.0f, 0.0f};
    ParticleEffectPlayEventBehavior first;
    first.Init(play); // at its fire time
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_FALSE(engine->Resolve(effects[0])->ActiveSelf()); // hidden until it fires
    first.Trigger();
    EXPECT_TRUE(engine->Resolve(effects[0])->ActiveSelf());
    first.Init(play); // again before a speed-up and a skip
    first.Init(play);
    EXPECT_EQ(effects.size(), 1u);
    ParticleEffectPlayEventBehavior second; // another action of the same effect
    second.Init(play);
    second.Trigger();
    ASSERT_EQ(effects.size(), 2u);

    ParticleEffectStopEventData stop;
    stop.EffectName = "fx_born";
    ParticleEffectStopEventBehavior s;
    s.Init(stop);
    s.Trigger();
    EXPECT_FALSE(engine->Resolve(effects[1])->ActiveSelf());
    s.End();
    Frame();
    EXPECT_EQ(engine->Resolve(effects[0]), nullptr);
    EXPECT_EQ(engine->Resolve(effects[1]), nullptr);
}

TEST_F(EventBehaviorsTest, ASpriteChangeWithNothingToPickDoesNotHoldThePlay)
{
    struct Case
    {
        const char* name;
        const char* item;
        const char* log;
    };
    const Case cases[] = {{.name = "four fields", .item = "a|b|3|lamp", .log = "EntityGameObject is null,lamp"},
                          {.name = "malformed", .item = "lamp", .log = "FindMapItemById id error,lamp"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture logs;
        SpriteChangeEventData record;
        record.MapItemName = c.item;
        SpriteChangeEventBehavior b;
        b.Init(record);
        b.Trigger();
        EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::Loop);
        EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, c.log));
    }
}

TEST_F(EventBehaviorsTest, AGiftWithoutAPhotoRowLetsThePlayGoOn)
{
    LogCapture logs;
    GiveItemEventData record;
    record.ItemId = 424242;
    GiveItemEventBehavior b;
    b.Init(record);
    b.Trigger();
    EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::Loop);
    EXPECT_FALSE(Orvik::DramaScreens::Instance().HasPicture());
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "no photo row"));
}

TEST_F(EventBehaviorsTest, TheLoadingCurtainGoesByItselfAndASkipClosesIt)
{
    DramaLoadingEventData record;
    record.fBlackTime = 1.0f;
    record.strTipText = "Drama.Story_101.6";
    DramaLoadingEventBehavior b;
    b.Init(record);
    b.Trigger();
    EXPECT_TRUE(Orvik::DramaScreens::Instance().HasLoading());
    EXPECT_NE(engine->Find("DramaLoadingUI(Clone)"), nullptr);
    Frames(75); // the black time and a few frames more
    EXPECT_FALSE(Orvik::DramaScreens::Instance().HasLoading());
    EXPECT_EQ(engine->Find("DramaLoadingUI(Clone)"), nullptr);
    b.Trigger();
    EXPECT_TRUE(Orvik::DramaScreens::Instance().HasLoading());
    b.Jump();
    EXPECT_FALSE(Orvik::DramaScreens::Instance().HasLoading());
}

// The circle curtain closes on its point: once the circle is shut, the black round its square
// reaches in from all four sides to the point, so nothing of the scene shows.
TEST_F(EventBehaviorsTest, AClosedCircleCurtainLeavesNoSceneShowing)
{
    DramaLoadingEventData record;
    record.fBlackTime = 4.0f;
    record.LoadingShowType = 1;
    DramaLoadingEventBehavior b;
    b.Init(record);
    b.Trigger();
    Frames(120); // shut from 1.5 s to 2.5 s
    ASSERT_TRUE(Orvik::DramaScreens::Instance().HasLoading());
    Platform::SceneObject* circle = engine->Find("DramaLoadingUI(Clone)/BkImage");
    ASSERT_NE(circle, nullptr);
    ASSERT_EQ(circle->GetComponent<Platform::RectTransform>()->Size().x, 0.0f);
    const Platform::Vector3 at = circle->Position();
    auto corners = [&](const char* edge)
    {
        Platform::SceneObject* o = circle->Find(edge);
        EXPECT_NE(o, nullptr) << edge;
        return o != nullptr ? o->GetComponent<Platform::RectTransform>()->WorldCorners()
                            : std::array<Platform::Vector3, 4>{};
    };
    const float slack = 0.05f; // world units
    EXPECT_GE(corners("Left")[2].x, at.x - slack);
    EXPECT_LE(corners("Right")[0].x, at.x + slack);
    EXPECT_LE(corners("Top")[0].y, at.y + slack);
    EXPECT_GE(corners("Bottom")[1].y, at.y - slack);
    b.Jump();
}

TEST_F(EventBehaviorsTest, ALoadingCurtainOpenedLateInTheRunStillShowsItsTip)
{
    Frames(600); // the game has run ten seconds before the story starts
    DramaLoadingEventData record;
    record.fBlackTime = 1.0f;
    record.fTipDelayShowTime = 0.3f;
    record.fTipShowTime = 1.5f;
    record.strTipText = "Drama.Story_101.6";
    DramaLoadingEventBehavior b;
    b.Init(record);
    b.Trigger();
    Frames(45);
    EXPECT_TRUE(Orvik::DramaScreens::Instance().HasLoading());
    Platform::SceneObject* tip = engine->Find("DramaLoadingUI(Clone)/TipText");
    ASSERT_NE(tip, nullptr);
    EXPECT_GT(tip->GetComponent<Platform::TextLabel>()->GetColor().a, 0.5f);
    Frames(90); // past the curtain's whole time
    EXPECT_FALSE(Orvik::DramaScreens::Instance().HasLoading());
}

TEST_F(EventBehaviorsTest, AChatBubbleFollowsItsActionAndALateOneIsDropped)
{
    MakeActor(6);
    ChatDlgActionData record;
    record.ActorConfigId = 6;
    record.DialogLangId = "Drama.Story_101.5";
    {
        ChatDlgActionBehavior b;
        b.Init(record);
        b.Trigger();
        ASSERT_NE(b.Chat(), nullptr);
        EXPECT_TRUE(b.Chat()->IsAlive());
        b.UpdateTime(0.1f, 0.1f);
        ChatDlgUI* bubble = b.Chat();
        b.End();
        Frames(40); // the hide takes half a second
        EXPECT_FALSE(bubble->IsAlive());
    }
    // A bubble arriving after the action ended: the screens hand it over late.
    struct LateScreens final : IDramaScreens
    {
        void OpenBgUI(const DramaLoadingEventData&) override {}
        void CloseBgUI() override {}
        void ShowDramaLoadingUI(const DramaLoadingEventData&) override {}
        void CloseDramaLoadingUI() override {}
        void OpenPictureUI(const GiveItemEventData&) override {}
        void ClosePictureUI() override {}
        void ShowNpcDialogUI(const DialogTextEventData&) override {}
        void HideNpcDialogUI() override {}
        void GetChatDlg(std::function<void(ChatDlgUI*)> callback) override { pending = std::move(callback); }
        std::function<void(ChatDlgUI*)> pending;
    } late;
    DramaHelper::Instance().SetScreens(&late);
    ChatDlgActionBehavior b;
    b.Init(record);
    b.Trigger();
    b.End();
    ChatDlgUI bubble(*engine, nullptr);
    ASSERT_TRUE(bubble.IsAlive());
    late.pending(&bubble);
    EXPECT_FALSE(bubble.IsAlive()); // dropped, not left on screen
    EXPECT_EQ(b.Chat(), nullptr);
    DramaHelper::Instance().SetScreens(&Orvik::DramaScreens::Instance());
}

// A bubble over a character near the screen's edge stays inside the safe area, its tail still
// pointing at the character.
TEST_F(EventBehaviorsTest, ABubbleNearTheScreensEdgeStaysInsideTheSafeArea)
{
    for (float x : {-4.4f, 0.0f, 4.4f})
    {
        SCOPED_TRACE(x);
        Platform::SceneObject* actor = MakeActor(6);
        actor->SetPosition({x, 0.0f, 0.0f});
        ChatDlgActionData record;
        record.ActorConfigId = 6;
        record.DialogLangId = "Drama.Story_101.5";
        ChatDlgActionBehavior b;
        b.Init(record);
        b.Trigger();
        ASSERT_NE(b.Chat(), nullptr);
        Platform::SceneObject* node = b.Chat()->Root()->Find("Node");
        ASSERT_NE(node, nullptr);
        auto* rect = node->GetComponent<Platform::RectTransform>();
        auto* parent = node->Parent()->GetComponent<Platform::RectTransform>();
        ASSERT_NE(rect, nullptr);
        ASSERT_NE(parent, nullptr);
        // the bubble's root on a screen canvas spanning the screen, as in the town
        parent->SetSizeDelta({640.0f, 1136.0f});
        if (node->Parent()->GetComponentInParent<Platform::Canvas>() == nullptr)
            node->Parent()->AddComponent<Platform::Canvas>();
        b.UpdateTime(0.1f, 0.1f);
        const float half = b.Chat()->BackgroundSize().x / 2, edge = parent->Size().x / 2;
        const float at = rect->AnchoredPosition().x;
        EXPECT_GE(at - half, -edge + ChatDlgUI::SafeMargin - 0.01f);
        EXPECT_LE(at + half, edge - ChatDlgUI::SafeMargin + 0.01f);
        const float tail = node->Find("horm")->LocalPosition().x;
        if (x < 0) EXPECT_LT(tail, 0.0f) << "the tail leans back toward the character";
        if (x > 0) EXPECT_GT(tail, 0.0f);
        if (x == 0) EXPECT_EQ(tail, 0.0f);
        b.End();
        Frames(40);
        engine->Destroy(actor);
        Frames(1);
    }
}

// The tail is a picture of its own, hangs from the bubble's lower edge however many lines the
// text takes, and is mirrored for a speaker on the left.
TEST_F(EventBehaviorsTest, ABubblesTailHangsFromItsLowerEdgeOnTheSpeakersSide)
{
    MakeActor(6);
    struct Case
    {
        const char* text;
        bool left;
        bool wraps;
    } cases[] = {
        {.text = "Hi!", .left = false, .wraps = false},
        {.text = "Hi!", .left = true, .wraps = false},
        {.text = "We can mend the old bench together, and the fence by the garden after that one",
         .left = false,
         .wraps = true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        ChatDlgUI bubble(*engine, nullptr);
        ASSERT_TRUE(bubble.IsAlive());
        bubble.SetData("", 6, 0.0f, 0.0f, 0.0f, c.left, c.text);
        EXPECT_EQ(bubble.UsesWrappedText(), c.wraps);
        Platform::SceneObject* tail = bubble.Root()->Find("Node/horm");
        ASSERT_NE(tail, nullptr);
        auto* picture = tail->GetComponent<Platform::SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->Sprite().ends_with("ChatBubbleTail.png")) << picture->Sprite();
        const float height = tail->GetComponent<Platform::RectTransform>()->SizeDelta().y;
        const float top = tail->LocalPosition().y + height / 2;
        EXPECT_FLOAT_EQ(top, -bubble.BackgroundSize().y / 2 + ChatDlgUI::TailJoin);
        EXPECT_EQ(tail->LocalScale().x, c.left ? -1.0f : 1.0f);
    }
}

TEST(KeepBubbleInsideTest, MovesTheBubbleInsideAndItsTailBack)
{
    struct Case
    {
        Platform::Vector2 at;
        float tail;
        Platform::Vector2 center;
        float tailX;
    } cases[] = {
        {.at = {0, 0}, .tail = 0, .center = {0, 0}, .tailX = 0}, // inside: left as it is
        {.at = {-300, 0},
         .tail = 0,
         .center = {-133, 0},
         .tailX = -101}, // past the left edge: in by the margin, tail kept within
        {.at = {-200, 0},
         .tail = 10,
         .center = {-133, 0},
         .tailX = -57}, // the tail moves back by the shift from its own offset
        {.at = {250, 0}, .tail = 0, .center = {133, 0}, .tailX = 101}, // past the right edge
        {.at = {0, 500}, .tail = 0, .center = {0, 438}, .tailX = 0},   // past the top
        {.at = {0, -520}, .tail = 0, .center = {0, -438}, .tailX = 0}, // past the bottom
    };
    for (const Case& c : cases)
    {
        // a 250 x 100 bubble in a 540 x 1000 safe area centred on the origin
        const BubblePlace p = KeepBubbleInside(c.at, {250, 100}, {-270, -500}, {270, 500}, c.tail);
        EXPECT_FLOAT_EQ(p.center.x, c.center.x) << c.at.x << "," << c.at.y;
        EXPECT_FLOAT_EQ(p.center.y, c.center.y) << c.at.x << "," << c.at.y;
        EXPECT_FLOAT_EQ(p.tailX, c.tailX) << c.at.x << "," << c.at.y;
    }
    // A bubble wider than the area stands in its middle.
    EXPECT_FLOAT_EQ(KeepBubbleInside({-90, 0}, {600, 100}, {-270, -500}, {270, 500}, 0).center.x, 0.0f);
}
} // namespace
} // namespace Testing
