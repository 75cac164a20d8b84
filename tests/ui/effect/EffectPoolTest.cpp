/*
 * Tests the pool that renders one shared instance of an effect into a texture for several images,
 * and the helpers that draw on it. A fake loader keeps each request until the test delivers it, so
 * the state during a load can be checked step by step. Each DequeueEffect adds a user and each
 * EnqueueEffect takes one away, and the instance goes with the last. The pool is a process-wide
 * object, so the fixture empties it after each test. The later tests cover the fading letters and
 * the reward cells.
 */
#include "ui/effect/EffectPool.h"

#include "../UiTestEngine.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RichText.h"
#include "ui/ViewHelp.h"
#include "ui/effect/CommonEffectTool.h"

#include <functional>
#include <string>
#include <vector>

using namespace Orvik;
using Platform::SceneObject;

namespace
{
class EffectPoolTest : public Testing::UiWidgetTest
{
protected:
    void SetUp() override
    {
        UiWidgetTest::SetUp();
        // Nothing is answered here: the url and the callback are only stored, which lets a test
        // act while the load is still open.
        EffectPool::SetEffectLoader(
            [this](const std::string& url, std::function<void(SceneObject*)> done)
            {
                loads.push_back(url);
                pending.push_back(std::move(done));
            });
    }
    void TearDown() override
    {
        // Emptied before the base class takes the engine down, since the pool holds objects that
        // belong to it. The loader is reset as well because it captures this fixture.
        EffectPool::Instance().Clear();
        EffectPool::SetEffectLoader(nullptr);
        UiWidgetTest::TearDown();
    }
    SceneObject* RawImage(Platform::Vector2 size)
    {
        Platform::RectTransform* r = Element("Raw", nullptr, size);
        r->Object()->AddComponent<Platform::RawImage>();
        return r->Object();
    }
    // Plays the end of load i by handing over a fresh object. The callback stays in the list, so
    // later requests keep their indexes.
    void Arrive(size_t i) { pending.at(i)(engine->CreateObject("Stars")); }

    EffectPool& pool = EffectPool::Instance();
    std::vector<std::string> loads;
    std::vector<std::function<void(SceneObject*)>> pending;
};

TEST_F(EffectPoolTest, RequestsWhileLoadingShareOneLoadAndTheLastReleaseDestroys)
{
    std::vector<int> order;
    SceneObject* a = RawImage({200, 200});
    SceneObject* b = RawImage({300, 300});
    // Two users ask before anything has arrived. Only the first starts a load; the second joins
    // the waiting list and is served after it.
    pool.DequeueEffect(
        a, "Stars", [&](UI3DEffect&) { order.push_back(1); }, 1.0f, 100, 15);
    pool.DequeueEffect(
        b, "Stars", [&](UI3DEffect&) { order.push_back(2); }, 1.0f, 100, 15);
    EXPECT_EQ(loads.size(), 1u);
    Arrive(0);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(pool.Count("Stars"), 2);
    UI3DEffect* rendering = pool.Rendering("Stars");
    ASSERT_NE(rendering, nullptr);
    // The shared texture is made once, so the 300 wide image shows the one of width 200.
    EXPECT_EQ(rendering->Texture()->width, 200) << "the first image's size is kept";
    EXPECT_EQ(b->GetComponent<Platform::RawImage>()->Texture(), rendering->Texture());
    EXPECT_EQ(rendering->CameraObject()->Name(), "UIEffectCamera");
    EXPECT_EQ(rendering->EffectObject()->Layer(), 15) << "the second form applies its layer";
    // Two users hold the effect, so the first release leaves it rendering and only the second
    // destroys it.
    pool.EnqueueEffect("Stars");
    EXPECT_NE(pool.Rendering("Stars"), nullptr);
    pool.EnqueueEffect("Stars");
    EXPECT_EQ(pool.Rendering("Stars"), nullptr);
    EXPECT_EQ(pool.Count("Stars"), 0);
}

TEST_F(EffectPoolTest, AScreenHelperGivesBackEveryEffectItTookOnRelease)
{
    SceneObject* a = RawImage({200, 200});
    // Takes one use outside the helper, so the test can tell the helper's uses from someone
    // else's.
    pool.DequeueEffect(a, "Stars", nullptr, 1.0f, 100, 15); // another screen's user
    Arrive(0);
    ViewHelp help;
    int served = 0;
    help.CreateEffect(
        a, "Stars", [&](UI3DEffect&) { ++served; }, 1.0f, 100, 15);
    help.CreateEffect(
        a, "Stars", [&](UI3DEffect&) { ++served; }, 1.0f, 100, 15);
    EXPECT_EQ(served, 2);
    // One entry is kept per use, not per url, so the same effect taken twice is given back twice.
    EXPECT_EQ(help.EffectUrls().size(), 2u);
    EXPECT_EQ(pool.Count("Stars"), 3);
    help.Release();
    // 3 - 2 = 1: the helper gives back its own two and the other user's effect goes on rendering.
    EXPECT_EQ(pool.Count("Stars"), 1) << "back to where it was";
    EXPECT_NE(pool.Rendering("Stars"), nullptr);
    help.Release();
    EXPECT_EQ(pool.Count("Stars"), 1) << "a second release returns nothing";
}

TEST_F(EffectPoolTest, FirstFormOfSetEffectRendersOnLayer30)
{
    UI3DEffect effect;
    SceneObject* instance = engine->CreateObject("Glow");
    SceneObject* raw = RawImage({64, 32});
    // This overload is given 15 but puts the instance on layer 30; the overload with the layer as
    // its last argument uses the value it gets.
    effect.SetEffect(instance, 15, raw->GetComponent<Platform::RectTransform>(), 40, 2.0f);
    EXPECT_EQ(instance->Layer(), 30);
    EXPECT_EQ(instance->LocalScale(), (Platform::Vector3{2, 2, 2}));
    EXPECT_EQ(effect.Texture()->height, 32);
    effect.Destroy();
    // Destroy doesn't clear the texture, so an image that still shows it keeps something valid to
    // draw.
    EXPECT_NE(effect.Texture(), nullptr) << "the texture stays";
}

TEST_F(EffectPoolTest, APointWithoutARawImageTakesOneAndShowsTheEffect)
{
    // A layout's effect point is a plain node: the effect still shows there, with no error.
    UI3DEffect effect;
    SceneObject* instance = engine->CreateObject("Glow");
    Platform::RectTransform* point = Element("EffectPoint", nullptr, {48, 48});
    // The point has no RawImage yet; SetEffect adds one and sizes the texture from the 48 x 48
    // rect.
    effect.SetEffect(instance, point, 40, 1.0f, 15);
    const auto* raw = point->Object()->GetComponent<Platform::RawImage>();
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->Texture(), effect.Texture());
    ASSERT_NE(effect.Texture(), nullptr);
    EXPECT_EQ(effect.Texture()->width, 48);
    effect.Destroy();
}

TEST_F(EffectPoolTest, ReleasesWhileLoadingAreCountedAndAFailedLoadLetsTheNextOneTryAgain)
{
    SceneObject* a = RawImage({100, 100});
    pool.DequeueEffect(a, "Glow", nullptr, 1.0f, 200, 30);
    pool.DequeueEffect(a, "Glow", nullptr, 1.0f, 200, 30);
    // Both uses are given back before the load ends, so the count is back at zero while the
    // request is still open.
    pool.EnqueueEffect("Glow");
    pool.EnqueueEffect("Glow");
    // Counted before the object arrives, so an instance that was kept or leaked would show as one
    // more.
    const size_t before = engine->ObjectCount();
    Arrive(0);
    // A frame has to pass before the destroyed object leaves the count.
    engine->RunFrames(1);
    EXPECT_EQ(pool.Rendering("Glow"), nullptr) << "nobody holds it any more";
    EXPECT_EQ(engine->ObjectCount(), before);
    pool.DequeueEffect(a, "Glow", nullptr, 1.0f, 200, 30);
    ASSERT_EQ(loads.size(), 2u);
    // A null object stands for a failed load. It drops the waiting use, so the next request starts
    // a third load instead of waiting for one that is over.
    pending[1](nullptr);
    EXPECT_EQ(pool.Count("Glow"), 0);
    pool.DequeueEffect(a, "Glow", nullptr, 1.0f, 200, 30);
    EXPECT_EQ(loads.size(), 3u);
    // A release without a matching take must not push a count below zero.
    pool.EnqueueEffect("Never asked"); // ignored
}

TEST_F(EffectPoolTest, ShinyLettersStartOneAfterAnother)
{
    auto* text = engine->CreateObject("Title")->AddComponent<Platform::RichText>();
    text->SetRichText("ABCDE");
    CommonEffectTool::PlayTextShiny(text);
    engine->RunFrames(48); // 0.8 s: the last letter is just starting
    // Each letter has four vertices, so index 0 belongs to A, 8 to C and 16 to E. This is a
    // reference, so it also shows the colours after the clear below.
    const auto& colors = text->MeshInfo(0).colors;
    EXPECT_LT(colors[0].a, 1.0f);
    EXPECT_GT(colors[16].a, 0.97f);
    CommonEffectTool::clearTextShiny(text);
    // Several frames pass after the clear, so a fade that was still running would lower the alpha
    // again.
    engine->RunFrames(5);
    EXPECT_EQ(colors[0].a, 1.0f);
    CommonEffectTool::PlayTextShinyName(text);
    engine->RunFrames(3);
    EXPECT_LT(text->MeshInfo(0).colors[16].a, 1.0f) << "the last letter starts at once";
    EXPECT_EQ(text->MeshInfo(0).colors[8].a, 1.0f) << "the middle one waits 0.2 s";
}
} // namespace

#include "config/datatable/SingleArrayItemRef.h"

namespace
{
class RewardCellTest : public Testing::UiWidgetTest
{
protected:
    // Builds the child names a reward cell is expected to have; the labels and the icon are later
    // found by these names.
    SceneObject* Cell()
    {
        SceneObject* cell = engine->CreateObject("Cell");
        for (const char* name : {"BgFront", "BgLater", "Limit", "Time"})
            engine->CreateObject(name, cell)->AddComponent<Platform::TextLabel>();
        engine->CreateObject("Num", cell)->AddComponent<Platform::TextLabel>();
        engine->CreateObject("Icon", cell)->AddComponent<Platform::SpriteRenderer>();
        return cell;
    }
    static std::string Text(SceneObject* cell, const char* child)
    {
        return cell->FindDeep(child)->GetComponent<Platform::TextLabel>()->Text();
    }
    // The first member turns seconds into text, here whole minutes: 1800 / 60 gives \"30m\".
    CommonEffectTool::RewardCellHelp help{[](int64_t s) { return std::to_string(s / 60) + "m"; }, nullptr};
};

TEST_F(RewardCellTest, CellsShowCoinsBuffsAndItemsByTheirKind)
{
    struct Case
    {
        int32_t itemId, num, second;
        bool limitShown, numShown;
        Platform::TextAlignment alignment;
        const char* numText;
        const char* sprite;
    };
    // A timed reward writes its duration into Num and ignores num. For 2005 the label is hidden
    // yet still gets \"10m\". The coin shows its plain amount, 2500, centred, and the ordinary
    // item gets an X before its number, right aligned.
    const Case cases[] = {
        {.itemId = 2001,
         .num = 1,
         .second = 1800,
         .limitShown = false,
         .numShown = true,
         .alignment = Platform::TextAlignment::Center,
         .numText = "30m",
         .sprite = "Assets/GameMain/Sprites/Item/.png"},
        {.itemId = 2005,
         .num = 1,
         .second = 600,
         .limitShown = true,
         .numShown = false,
         .alignment = Platform::TextAlignment::Right,
         .numText = "10m",
         .sprite = "Assets/GameMain/Sprites/Item/.png"},
        {.itemId = 1001,
         .num = 2500,
         .second = 0,
         .limitShown = false,
         .numShown = true,
         .alignment = Platform::TextAlignment::Center,
         .numText = "2500",
         .sprite = "Assets/GameMain/Sprites/Item/coin3.png"},
        {.itemId = 3004,
         .num = 2,
         .second = 0,
         .limitShown = false,
         .numShown = true,
         .alignment = Platform::TextAlignment::Right,
         .numText = "X2",
         .sprite = "Assets/GameMain/Sprites/Item/.png"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.itemId);
        // A new cell for each case, so no state or text is carried over from the one before.
        SceneObject* cell = Cell();
        SingleArrayItemInfoRef reward;
        reward.itemId = c.itemId;
        reward.num = c.num;
        reward.second = c.second;
        CommonEffectTool::SetRewardItemUI(cell, reward, help);
        // The cell takes the item id as its object name, so code that searches by name has to do
        // so with the id.
        EXPECT_EQ(cell->Name(), std::to_string(c.itemId));
        EXPECT_EQ(cell->FindDeep("Limit")->ActiveSelf(), c.limitShown);
        EXPECT_EQ(cell->FindDeep("Num")->ActiveSelf(), c.numShown);
        EXPECT_EQ(cell->FindDeep("Num")->GetComponent<Platform::TextLabel>()->Alignment(), c.alignment);
        EXPECT_EQ(Text(cell, "Num"), c.numText);
        EXPECT_EQ(cell->FindDeep("Icon")->GetComponent<Platform::SpriteRenderer>()->Sprite(), c.sprite);
    }
}
} // namespace
