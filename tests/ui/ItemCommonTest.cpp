/*
 * Exercises a reward cell loaded as a prefab, through its labels, its time badge and its lift
 * animation, and then two clock components that turn a pointer. Cell() loads through ViewHelp and
 * pumps until the callback has delivered the object. The lift tests put a particle effect in the
 * shared object cache before PlayUpAnim, which hangs it under the cell's Node. Frames are then run
 * by hand until the cell destroys itself, after which pointers into it must not be used.
 */
#include "ui/widgets/ItemCommon.h"

#include "frame/asset/AssetCaches.h"
#include "frame/asset/AssetUtility.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "ui/UIFixture.h"
#include "ui/ViewHelp.h"
#include "ui/core/UIDepth.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
class ItemCommonTest : public Testing::UIFixture
{
protected:
    ItemCommon* Cell()
    {
        ViewHelp help;
        Platform::SceneObject* made = nullptr;
        // The callback writes to a local variable, so Pump has to finish the load before this
        // function returns. The result is null if nothing was delivered or the object lacks the
        // class.
        help.LoadPrefab(UguiIPrefabName::ItemCommon, [&](Platform::SceneObject* o) { made = o; });
        Pump();
        return made != nullptr ? made->GetComponent<ItemCommon>() : nullptr;
    }
};

TEST_F(ItemCommonTest, RewardTextsFillTheirLabels)
{
    struct Case
    {
        std::string reward;
        bool outline;
        std::string gold, goldOutline, num, numOutline;
    };
    // A reward reads "id,count". For 1001 the bare count goes to the gold labels, and the flag
    // decides whether the outline one is filled. For 3005 the count gets an "x" and fills both Num
    // labels even with the flag off. A missing count, or an id or count that is no number, leaves
    // all four empty.
    const Case cases[] = {
        {.reward = "1001,20", .outline = true, .gold = "20", .goldOutline = "20", .num = "", .numOutline = ""},
        {.reward = "1001,20", .outline = false, .gold = "20", .goldOutline = "", .num = "", .numOutline = ""},
        {.reward = "3005,2", .outline = false, .gold = "", .goldOutline = "", .num = "x2", .numOutline = "x2"},
        {.reward = "3005", .outline = true, .gold = "", .goldOutline = "", .num = "", .numOutline = ""},
        {.reward = "1001,lots", .outline = true, .gold = "", .goldOutline = "", .num = "", .numOutline = ""},
        {.reward = "x,2", .outline = true, .gold = "", .goldOutline = "", .num = "", .numOutline = ""},
    };
    for (const Case& c : cases)
    {
        // A new cell for each case keeps texts of the previous reward out of the check.
        ItemCommon* cell = Cell();
        ASSERT_NE(cell, nullptr) << "the hand-written class is attached";
        cell->InitItem(c.reward, c.outline);
        EXPECT_EQ(cell->GoldNum->Text(), c.gold) << c.reward;
        EXPECT_EQ(cell->GoldNumOutLine->Text(), c.goldOutline) << c.reward;
        EXPECT_EQ(cell->Num->Text(), c.num) << c.reward;
        EXPECT_EQ(cell->NumOutLine->Text(), c.numOutline) << c.reward;
    }
}

TEST_F(ItemCommonTest, ATimedItemShowsItsBadge)
{
    ItemCommon* cell = Cell();
    EXPECT_FALSE(cell->Limit->Object()->ActiveSelf());
    // The badge is hidden until an item with a time is set; 5400 seconds is an hour and a half.
    cell->InitItem(2001, 1, 5400, false);
    EXPECT_TRUE(cell->Limit->Object()->ActiveSelf());
    // The expected text calls the same time helper, so this checks the symbol and offset round it,
    // not the helper's wording.
    EXPECT_EQ(cell->Time->Text(), "∞ <voffset=0.2em>" + ViewHelp::GetTimeBySecondToHOrM(5400) + "</voffset>");
}

TEST_F(ItemCommonTest, TheLiftSortsAboveItsTargetAndEndsDestroyed)
{
    // Static because the shared cache receives its address and may still hold it when the test has
    // ended.
    static Platform::Asset effect("effect", Platform::AssetKind::Object, {}, {});
    GameObjectCacheManager::Instance().AddGameObject(
        AssetUtility::GetParticleAsset("Effect_shouji_common/Effect_shouji_common"), &effect);
    Platform::SceneObject* target = Engine().CreateObject("Target");
    target->AddComponent<UIDepth>()->order = 10;
    ItemCommon* cell = Cell();
    // The id is taken while the cell exists, since the pointer cannot be used to ask whether the
    // cell is gone.
    const Platform::SceneObjectId id = cell->Object()->Id();
    cell->PlayUpAnim(target);
    // The target sorts at 10, the lifted cell at 13 and its effect at 14, so the effect is drawn
    // over the cell and both over the target.
    EXPECT_EQ(cell->Object()->GetComponent<UIDepth>()->order, 13);
    Engine().RunFrames(2);
    Platform::SceneObject* fx = cell->Node->Object()->Find("Effect_shouji_common");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->GetComponent<UIDepth>()->order, 14);
    EXPECT_FALSE(fx->GetComponent<UIDepth>()->isUI);
    auto* group = cell->Node->Object()->GetComponent<Platform::CanvasGroup>();
    ASSERT_NE(group, nullptr) << "the node fades through one canvas group";
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    Engine().RunFrames(50); // the fade runs from 0.77 s to 0.97 s
    // After 52 frames in all the fade is under way; the wide bounds leave room for the easing and
    // the exact frame time.
    EXPECT_GT(group->Alpha(), 0.2f);
    EXPECT_LT(group->Alpha(), 0.8f);
    Engine().RunFrames(30);
    EXPECT_EQ(Engine().Resolve(id), nullptr) << "the cell destroys itself";
}

TEST_F(ItemCommonTest, TheLiftsBurstStaysRoundTheCell)
{
    static Platform::Asset effect("effect", Platform::AssetKind::Object, {}, {});
    GameObjectCacheManager::Instance().AddGameObject(
        AssetUtility::GetParticleAsset("Effect_shouji_common/Effect_shouji_common"), &effect);
    Platform::SceneObject* target = Engine().CreateObject("Target");
    target->AddComponent<UIDepth>()->order = 10;
    ItemCommon* cell = Cell();
    cell->PlayUpAnim(target);
    Engine().RunFrames(2);
    Platform::SceneObject* fx = cell->Node->Object()->Find("Effect_shouji_common");
    ASSERT_NE(fx, nullptr);
    // The burst is measured against the drawn size of the cell's Node, not that of the target.
    ExpectEffectFits(*fx->GetComponent<Platform::ParticleSystem>(), DrawnSize(*cell->Node->Object()));
}

TEST_F(ItemCommonTest, AClockBoundThroughInitNeverTurns)
{
    ViewHelp help;
    Platform::SceneObject* clock = nullptr;
    help.LoadPrefab(UguiIPrefabName::Clock, [&](Platform::SceneObject* o) { clock = o; });
    Pump();
    ASSERT_NE(clock, nullptr);
    auto* bound = clock->AddComponent<ClockAni>();
    // Init is called before any frame runs, and the pointer must then still stand at 0 after 70
    // frames.
    bound->Init();
    Platform::SceneObject* loose = Engine().Instantiate(*clock);
    auto* turning = loose->AddComponent<ClockAni>();
    Engine().RunFrames(70);
    EXPECT_NEAR(clock->Find("_Pointer")->LocalEulerAngles().z, 0.0f, 1e-3);
    // A nonzero tweenerCore shows that a tween was started on the clock that was given no Init
    // call.
    EXPECT_NE(turning->tweenerCore, 0u);
    EXPECT_GT(std::abs(loose->Find("_Pointer")->LocalEulerAngles().z), 1.0f) << "a clock placed without Init turns";
}

TEST_F(ItemCommonTest, ALooseClockPointerTurnsOnAndOn)
{
    Platform::SceneObject* clock = Engine().CreateObject("Clock");
    Platform::SceneObject* pointer = Engine().CreateObject("Pointer", clock);
    // The pointer is assigned by object id here, not found by name, and is set before the first
    // frame.
    clock->AddComponent<ClockAni2>()->Pointer = pointer->Id();
    Engine().RunFrames(70);
    // The first angle is kept for comparison, since a pointer that stopped after one turn would
    // still pass the check against zero.
    const float first = pointer->LocalEulerAngles().z;
    EXPECT_GT(std::abs(first), 1.0f);
    Engine().RunFrames(60);
    EXPECT_GT(std::abs(pointer->LocalEulerAngles().z - first), 1.0f) << "a second quarter turn";
}
} // namespace
} // namespace Orvik
