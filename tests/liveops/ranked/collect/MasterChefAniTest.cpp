// The leaderboard's collect animation over the headless interface: the pieces pop at the
// button's start point, fly into its landing point and the gain is shown once; a doubled gain
// first reads half and then the full count.

#include "../../../ui/UIFixture.h"
#include "hud/HudPanels.h"
#include "hud/town/TownHudHooks.h"
#include "hud/town/TownMainUIPresenter.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/ranked/collect/RankedCollectAnims.h"
#include "liveops/ranked/leaderboard/MasterChefModel.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using Board = Constant::LevelTargetType;
// The model holds its collect type as another type, and ActivityHelper's temporary gains are keyed
// by this enum.
const Board Pieces = static_cast<Board>(MasterChefModel::CollectTargetType);

// Opens the town for its leaderboard button, whose planeStart and planePos mark the two ends of
// the flight. A test stores a gain with AddTemp, opens the animation panel, which takes that gain,
// and steps frames while it watches the piece move.
class MasterChefAniTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        // The doubling flag and the stored gain are static, so a value left by another test would
        // change the count shown here.
        ActivityHelper::IsDouble = false;
        ActivityHelper::RemoveTemp(Pieces);
        Hud::RegisterHudPanels();
        Ranked::RegisterRankedCollectPanels();
        Hud::TownHudHooks hooks;
        hooks.levelCount = [] { return 100; };
        Hud::TownHudHooks::Set(hooks);
        Open(UIName::TownMainUI, UIConfig::UILayer::UI, {}, std::any(false));
        auto* town = Framework::UGUI().GetUIPresenter<Hud::TownMainUIPresenter>(UIName::TownMainUI);
        // Stays null when the town or its view did not come up, so the tests that use the button
        // assert on it first.
        m_Button = town && town->View() ? town->View()->MasterChefBtn : nullptr;
    }
    void TearDown() override
    {
        ActivityHelper::IsDouble = false;
        ActivityHelper::RemoveTemp(Pieces);
        Hud::TownHudHooks::Set({});
        UIFixture::TearDown();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            Pump();
            Engine().RunFrames(1);
        }
    }
    GameMain::UGUI::MasterChefAni* View()
    {
        auto* p = Framework::UGUI().GetUIPresenter<PresenterBase>(UIName::MasterChefAni);
        // Null once the panel is closed, or when its view is of another type.
        return p ? dynamic_cast<GameMain::UGUI::MasterChefAni*>(p->BaseView) : nullptr;
    }
    bool Shown() { return Framework::UGUI().IsOpenView(UIName::MasterChefAni); }
    // The pieces' burst under `o`, when there is one.
    static Platform::ParticleSystem* BurstUnder(Platform::SceneObject* o)
    {
        // Children are matched by their whole name, slash included. One whose destruction is
        // already requested is passed over, as it may linger until the frame ends.
        if (o == nullptr) return nullptr;
        for (Platform::SceneObject* child : o->Children())
            if (child->Name() == "Effect_shouji_common/Effect_shouji_common" && !child->IsDestroyRequested())
                return child->GetComponent<Platform::ParticleSystem>();
        return nullptr;
    }
    // Frames until the panel closed (at most `seconds`); the frames it took.
    int RunToClose(float seconds)
    {
        // For 3 seconds this allows 180 frames. Reaching the limit also ends the loop, so callers
        // check Shown() afterwards; 0 means the panel was closed from the start.
        int n = 0;
        for (; n < static_cast<int>(seconds * 60.0f) && Shown(); ++n)
            Frames(1);
        return n;
    }

    GameMain::UGUI::MasterChefBtnPrefab* m_Button = nullptr;
};

TEST_F(MasterChefAniTest, ThePiecesFlyFromTheStartPointIntoTheButtonOnce)
{
    ASSERT_TRUE(m_Button != nullptr && m_Button->planeStart != nullptr && m_Button->planePos != nullptr);
    const Platform::Vector3 start = m_Button->planeStart->Object()->Position();
    const Platform::Vector3 land = m_Button->planePos->Object()->Position();
    // Stored before opening, because the panel reads its count as it opens and closes when there
    // is nothing it can show.
    ActivityHelper::AddTemp(Pieces, 5);
    Open(UIName::MasterChefAni, UIConfig::UILayer::Panel, {}, std::any(false));
    ASSERT_TRUE(Shown());
    GameMain::UGUI::MasterChefAni* v = View();
    ASSERT_TRUE(v != nullptr && v->MastePlane != nullptr && v->Num != nullptr);
    Platform::SceneObject* item = v->MastePlane->Object();
    EXPECT_NEAR(item->Position().x, start.x, 1e-3f);
    EXPECT_NEAR(item->Position().y, start.y, 1e-3f);
    EXPECT_EQ(v->Num->Text(), "X5");
    EXPECT_NEAR(v->UI->Object()->LocalScale().x, 0.6f, 1e-4f);
    // Part way the item is above the straight line: the curve is raised.
    Frames(15);
    ASSERT_TRUE(Shown());
    // The share of the way covered, measured along x. From (0, 0) to (100, 50), an item at x = 40
    // has t = 0.4 and the straight line stands at y = 20, so the item must be above 20.1.
    const float t = (item->Position().x - start.x) / (land.x - start.x);
    EXPECT_GT(item->Position().y, start.y + (land.y - start.y) * t + 0.1f);
    Platform::Vector3 last = item->Position();
    for (int i = 0; i < 120 && Shown(); ++i)
    {
        // Noted before the frame is stepped: that frame may close the panel, and the item goes
        // with it.
        last = item->Position();
        Frames(1);
    }
    EXPECT_FALSE(Shown()) << "closes when the path ends, about 0.93s in";
    // The samples stop a tenth short of the end; the landing puts the item on the point.
    EXPECT_GT(last.x, start.x + (land.x - start.x) * 0.85f);
    // The slack grows with the height of the path: for a difference of 200 it is 0.15 * 200 + 1 =
    // 31.
    EXPECT_NEAR(last.y, land.y, 0.15f * std::abs(land.y - start.y) + 1.0f);
    EXPECT_EQ(ActivityHelper::HaveTempNumByType(Pieces), 0) << "shown once";
}

// The pieces land on the town button with a burst round it, which outlives the closed panel.
TEST_F(MasterChefAniTest, ThePiecesLandWithABurstRoundTheTownButton)
{
    ASSERT_TRUE(m_Button != nullptr && m_Button->planePos != nullptr);
    m_Button->Object()->SetActive(true); // shown while the event runs
    ActivityHelper::AddTemp(Pieces, 5);
    Open(UIName::MasterChefAni, UIConfig::UILayer::Panel, {}, std::any(false));
    ASSERT_TRUE(Shown());
    RunToClose(3.0f);
    ASSERT_FALSE(Shown());
    Platform::ParticleSystem* burst = nullptr;
    // The burst may turn up a few frames after the panel has closed, so up to ten frames are
    // allowed for it.
    for (int frame = 0; frame < 10 && burst == nullptr; ++frame)
    {
        burst = BurstUnder(m_Button->planePos->Object());
        if (burst == nullptr) Frames(1);
    }
    ASSERT_NE(burst, nullptr) << "the landing bursts on the button";
    EXPECT_TRUE(burst->Object()->ActiveInHierarchy());
    ExpectEffectFits(*burst, DrawnSize(*m_Button->Object()));
    // The id is kept in place of the pointer, since the burst is expected to be destroyed during
    // the next 70 frames and Resolve then answers null.
    const Platform::SceneObjectId id = burst->Object()->Id();
    Frames(70);
    EXPECT_EQ(Engine().Resolve(id), nullptr) << "and goes by itself";
}

// Follows the scale and the count up to the last frame on which the panel is open, and judges the
// landing by those last values.
TEST_F(MasterChefAniTest, ThePieceShrinksOntoTheButtonsPictureAndDropsItsCountOnTheWay)
{
    ASSERT_TRUE(m_Button != nullptr && m_Button->planePos != nullptr);
    ActivityHelper::AddTemp(Pieces, 5);
    Open(UIName::MasterChefAni, UIConfig::UILayer::Panel, {}, std::any(false));
    ASSERT_TRUE(Shown());
    GameMain::UGUI::MasterChefAni* v = View();
    ASSERT_TRUE(v != nullptr && v->UI != nullptr && v->Icon != nullptr && v->Num != nullptr);
    const auto* mark = m_Button->planePos->Object()->GetComponent<Platform::RectTransform>();
    const auto* piece = v->Icon->Object()->GetComponent<Platform::RectTransform>();
    ASSERT_TRUE(mark != nullptr && piece != nullptr && piece->SizeDelta().x > 0.0f);
    // the button's picture, at the piece's size on landing
    const float landed = mark->SizeDelta().x / piece->SizeDelta().x;
    EXPECT_LT(landed, 0.6f) << "smaller than the piece as it pops";
    float scale = v->UI->Object()->LocalScale().x;
    std::string count = v->Num->Text();
    for (int i = 0; i < 120 && Shown(); ++i)
    {
        // Read ahead of each frame, so the values from just before the closing survive the view
        // they came from.
        scale = v->UI->Object()->LocalScale().x;
        count = v->Num->Text();
        Frames(1);
    }
    EXPECT_FALSE(Shown());
    EXPECT_NEAR(scale, landed, 0.05f) << "lands the size of the button's picture";
    EXPECT_EQ(count, "") << "the count went before it reached the button's labels";
}

// The doubled gain is staged in two steps, the count changing at 28/45 s and the flight starting
// at 8/9 s. The frame counts below are chosen to fall between those moments.
TEST_F(MasterChefAniTest, ADoubledGainReadsHalfThenTheFullCountBeforeTheFlight)
{
    ASSERT_TRUE(m_Button != nullptr && m_Button->planeStart != nullptr);
    const Platform::Vector3 start = m_Button->planeStart->Object()->Position();
    ActivityHelper::IsDouble = true;
    ActivityHelper::AddTemp(Pieces, 9);
    Open(UIName::MasterChefAni, UIConfig::UILayer::Panel, {}, std::any(false));
    GameMain::UGUI::MasterChefAni* v = View();
    ASSERT_TRUE(v != nullptr && v->DoubleImage != nullptr && v->DoubleNum != nullptr);
    Platform::SceneObject* item = v->MastePlane->Object();
    // Half of 9 in whole numbers is 4. The second reading is the stored 9, not twice the 4.
    EXPECT_EQ(v->Num->Text(), "X4");
    EXPECT_EQ(v->DoubleNum->Text(), "");
    EXPECT_TRUE(v->DoubleImage->Object()->ActiveSelf());
    // 42 frames at 60 a second are 0.70 s, past 28/45 = 0.62 s.
    Frames(42); // past 28/45
    EXPECT_FALSE(v->DoubleImage->Object()->ActiveSelf());
    EXPECT_EQ(v->DoubleNum->Text(), "X9");
    EXPECT_EQ(v->Num->Text(), "");
    // The doubling's burst stays round the count.
    Platform::ParticleSystem* burst = BurstUnder(v->DoubleNum->Object());
    ASSERT_NE(burst, nullptr);
    ExpectEffectFits(*burst, DrawnSize(*v->DoubleNum->Object()));
    // 50 frames in total, or 0.83 s, short of 8/9 = 0.89 s.
    Frames(8); // still before 8/9: the item waits at the start
    EXPECT_NEAR(item->Position().x, start.x, 1e-3f);
    EXPECT_NEAR(item->Position().y, start.y, 1e-3f);
    // A count above zero shows that the panel was still open here and closed during the run.
    EXPECT_GT(RunToClose(3.0f), 0);
    EXPECT_FALSE(Shown());
}

TEST_F(MasterChefAniTest, WithoutTheTownButtonThePanelClosesAndTheGainIsDropped)
{
    Framework::UGUI().CloseUI(UIName::TownMainUI);
    // Lets the closing finish, so that the panel opened next finds no town button to fly to.
    Settle();
    ActivityHelper::AddTemp(Pieces, 3);
    Open(UIName::MasterChefAni, UIConfig::UILayer::Panel, {}, std::any(false));
    Settle();
    EXPECT_FALSE(Shown());
    // The gain is used up even though nothing was shown, so it does not turn up at a later
    // opening.
    EXPECT_EQ(ActivityHelper::HaveTempNumByType(Pieces), 0);
}
} // namespace
} // namespace Orvik
