// The leaderboard's main panel over the headless interface: ranks 4 to 50 in the recycling
// list, gift boxes on ranks 4 to 10 only, and the player's pinned row.

#include "../../../ui/UIFixture.h"
#include "frame/asset/AssetCaches.h"
#include "frame/asset/AssetUtility.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/UserInfoActivity.h"
#include "liveops/ranked/RankedRows.h"
#include "liveops/ranked/leaderboard/MasterChefBtn.h"
#include "liveops/ranked/leaderboard/MasterChefModel.h"
#include "liveops/ranked/leaderboard/MasterChefScreens.h"
#include "platform/engine/Button.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "player/UserInfoModel.h"
#include "ui/ViewHelp.h"
#include "ui/core/UIDepth.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/list/UILoopScrollView.h"

#include <deque>
#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
// Too large for 32 bits, so an id cut short on its way would no longer match the player.
constexpr int64_t Own = 8000000000001;
// The one event id shared by the activity info, the openId seam, the result flag and the town
// button's activity row.
constexpr int OpenId = 5;

template <class T> bool Shown(T* c)
{
    // Takes null, so an optional view field can be passed as it is. It reads the object's own
    // switch: a child switched on under a hidden parent still counts as shown.
    return c != nullptr && c->Object() != nullptr && c->Object()->ActiveSelf();
}

// A pointer that takes one step per frame: press, moves, release.
class StepPointer final : public Platform::IInputSource
{
public:
    enum Kind
    {
        Up,
        Down,
        Move,
    };
    // Queues the whole gesture at once. From y = 0 to y = 120 in 6 steps gives a press at 0, moves
    // at 20, 40 and so on to 120, and a release at 120: eight entries, so eight polls.
    void Drag(Platform::Vector2 from, Platform::Vector2 to, int steps = 6)
    {
        m_Steps.push_back({Down, from});
        for (int i = 1; i <= steps; ++i)
            m_Steps.push_back({Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps))});
        m_Steps.push_back({Up, to});
    }
    size_t Left() const { return m_Steps.size(); }
    void Poll(int64_t, int, Platform::Input& input) override
    {
        // With the queue empty nothing is fed, and the input keeps the state the release left.
        if (m_Steps.empty()) return;
        // Copied out of the queue, so both values stay valid after the pop on the next line.
        const auto [kind, at] = m_Steps.front();
        m_Steps.pop_front();
        if (kind == Move)
            input.FeedMouseMove(at);
        else
            input.FeedMouseButton(0, kind == Down, at);
    }

private:
    std::deque<std::pair<Kind, Platform::Vector2>> m_Steps;
};

// Runs the real leaderboard model and panel against seams that live in the fixture: the stored
// board, the server's record and the answers to requests are plain members that a test can set or
// read. SetUp installs the model with ActivityMgr; a test then opens the panel through OpenMain
// with the rank it wants and works on the view's own buttons and list.
class MasterChefMainListTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        PlayerSetting().SetPlayerId(77);
        UserInfoModel::Instance().Uid = Own;
        UserInfoModel::Instance().NickName = "me";
        UserInfoActivity::Instance().updateActivityInfo<Communication::LeaderboardActivityDataRef>(OpenId, 1,
                                                                                                   std::nullopt);
        RegisterMasterChefPanels();
        // The list asks for its row templates through this static hook. The lambda holds the
        // fixture's ViewHelp through this, so TearDown has to clear it.
        UILoopScrollView::SetTemplateLoader([this](int32_t name, std::function<void(Platform::SceneObject*)> done)
                                            { help.LoadPrefab(static_cast<UguiIPrefabName>(name), std::move(done)); });
        MasterChefModel::Seams& s = MasterChefModel::CurrentSeams();
        s = {};
        s.openId = [] { return OpenId; };
        // Device and server report the same cycle, so the board is the current one; a test that
        // wants a finished cycle sets the main flag itself.
        s.clientCycle = [](int) { return 1; };
        s.serverCycle = [](int) { return 1; };
        s.elapsedHours = [](int) { return 0.5f; };
        s.periodHours = [](int) { return 168; };
        s.endTimeMs = [](int) { return int64_t{4102444800000}; };
        // Empty at first, so the model starts from a fresh board; what it stores through the next
        // seam is what it reads back from then on.
        s.storedBoard = [this] { return stored; };
        s.storeBoard = [this](const MasterChef::Board& b) { stored = b; };
        s.sendUpdate = [](const auto&, auto ok, auto) { ok(); };
        // Answers before the call returns, so a test sees the counter and the outcome as soon as
        // the request goes out. rewardFails is read at that moment and can be set at any time
        // before the claim.
        s.sendReward = [this](const auto&, auto ok, auto failed)
        {
            ++rewardRequests;
            if (rewardFails)
                failed(500);
            else
                ok();
        };
        s.serverRecord = [this](int) { return serverRecord; };
        // Fills the member that the tests check to learn whether the season was ended on the
        // device.
        s.setServerRecord = [this](int, const Communication::LeaderboardActivityDataRef& r) { serverRecord = r; };
        s.grant = [this](const Communication::RewardRef& r) { granted.push_back(r.ItemId); };
        s.tables = []
        {
            MasterChefModel::Tables t;
            // 49 rivals and the player make the board of 50 that the first test counts.
            for (int i = 0; i < 49; ++i)
                t.bots.push_back({10 + i, 20 + i, 2, 6, 60 + i});
            // More names than rivals, so the 49 of them need not run short.
            for (int i = 0; i < 60; ++i)
                t.names.push_back("name" + std::to_string(i));
            // Each reward is an item id, a count and a duration in seconds. The tests lean on the
            // lengths of these lists: three rewards for rank 1, five for rank 2, three for rank 4
            // and one for rank 5.
            t.rewards = {{1, {{1001, 100, 0}, {3004, 2, 0}, {2001, 0, 3600}}},
                         {2, {{1001, 80, 0}, {3001, 1, 0}, {3002, 1, 0}, {3003, 1, 0}, {3004, 1, 0}}},
                         {4, {{1001, 50, 0}, {3001, 1, 0}, {3002, 1, 0}}},
                         {5, {{1001, 20, 0}}}};
            return t;
        };
        s.nickName = [] { return std::string("me"); };
        // A fixed seed keeps the drawn board the same from run to run, which the check that the
        // player starts below rank 12 relies on.
        s.seed = [] { return uint64_t{99}; };
        auto model = std::make_unique<MasterChefModel>();
        // Taken before the move, as the unique_ptr is empty afterwards. ActivityMgr owns the
        // model; this pointer just looks at it.
        chef = model.get();
        ActivityMgr::Instance().InstallModel(std::move(model));
        chef->Initial(nullptr);
    }
    void TearDown() override
    {
        // Takes out the entry that CacheSelectEffect may have added, so that a later test does not
        // find the glow by accident.
        GameObjectCacheManager::Instance().RemoveGameObject(
            AssetUtility::GetParticleAsset(MasterChefMainPresenter::SelectParticle));
        UILoopScrollView::SetTemplateLoader(nullptr);
        UIFixture::TearDown();
        // Cleared last: the lambdas point into this fixture, which is still alive, so a closing
        // panel can use them while the base fixture shuts the interface down.
        MasterChefModel::CurrentSeams() = {};
    }
    // Opens the panel with the rank as its argument, which need not be the player's real place on
    // the board, and pumps four times for the pieces that load later. The answer may be null, so
    // most callers assert on it first.
    MasterChefMainPresenter* OpenMain(int rank)
    {
        Open(UIName::MasterChefMain, UIConfig::UILayer::Panel, {}, rank);
        for (int i = 0; i < 4; ++i)
            Pump();
        return Framework::UGUI().GetUIPresenter<MasterChefMainPresenter>(UIName::MasterChefMain);
    }
    std::vector<GameMain::UGUI::ChefItemPrefab*> Cells(GameMain::UGUI::MasterChefMain* view)
    {
        // The rows now in use, in child order. The list recycles its rows and leaves spare ones
        // inactive, so those are left out.
        std::vector<GameMain::UGUI::ChefItemPrefab*> out;
        for (Platform::SceneObject* child : view->content->Object()->Children())
            if (child->ActiveSelf())
                if (auto* item = child->GetComponent<GameMain::UGUI::ChefItemPrefab>()) out.push_back(item);
        return out;
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            Pump();
            Engine().RunFrames(1);
        }
    }

    // The screen pixel over an object of the panel's canvas.
    Platform::Vector2 ScreenOf(Platform::SceneObject* o)
    {
        const auto* canvas = o->GetComponentInParent<Platform::Canvas>();
        // Goes through the canvas's own space, whose origin is the middle of the screen. A local
        // point (100, -50) at scale 2 on a 1000 by 800 screen becomes (200 + 500, -100 + 400) =
        // (700, 300).
        const Platform::Vector3 local = canvas->Object()->InverseTransformPoint(o->Position());
        const float scale = canvas->ScaleFactor();
        const Platform::Vector2Int size = Engine().ScreenSize();
        return {local.x * scale + size.x * 0.5f, local.y * scale + size.y * 0.5f};
    }
    // Drags upwards by `pixels` from the object and answers how far the list's content moved.
    float DragUpFrom(Platform::SceneObject* from, GameMain::UGUI::MasterChefMain* view, float pixels)
    {
        auto pointer = std::make_unique<StepPointer>();
        // The engine takes ownership on the next line, so a plain pointer is kept to queue the
        // drag and to see when it has been played out.
        StepPointer* p = pointer.get();
        Engine().SetInputSource(std::move(pointer));
        const float before = view->content->AnchoredPosition().y;
        const Platform::Vector2 at = ScreenOf(from);
        p->Drag(at, {at.x, at.y + pixels});
        // Each frame polls one entry, so the loop ends once the release has been fed. The two
        // frames after it let the list react before it is measured.
        while (p->Left() > 0)
            Engine().RunFrames(1);
        Engine().RunFrames(2);
        return view->content->AnchoredPosition().y - before;
    }
    void CacheSelectEffect()
    {
        // Static because the cache is given its address, which has to stay valid beyond this call.
        static Platform::Asset effect("effect", Platform::AssetKind::Object, {}, {});
        GameObjectCacheManager::Instance().AddGameObject(
            AssetUtility::GetParticleAsset(MasterChefMainPresenter::SelectParticle), &effect);
    }

    ViewHelp help;
    int rewardRequests = 0;
    // Makes the sendReward seam answer with failure 500.
    bool rewardFails = false;
    std::optional<Communication::LeaderboardActivityDataRef> serverRecord;
    std::vector<int> granted;
    // What the model last stored, or nothing before its first save.
    std::optional<MasterChef::Board> stored;
    // Owned by ActivityMgr since SetUp; not to be deleted here.
    MasterChefModel* chef = nullptr;
};

// Walks one opening through both states of the pinned row: shown while the player's row is out of
// sight, gone once the list has been scrolled there, back at the top, and gone again after a tap
// on it.
TEST_F(MasterChefMainListTest, TheListShowsRanksFourToFiftyWithGiftsUpToTenAndPinsTheOwnRow)
{
    ASSERT_EQ(chef->GetMasterChefRobots().size(), 50u);
    const int rank = chef->GetPlayerRank();
    // The checks below need a rank beyond the gifts, which stop at 10, and beyond the rows seen at
    // the top of the list.
    ASSERT_GT(rank, 12) << "the player starts low on a fresh board";
    MasterChefMainPresenter* panel = OpenMain(rank);
    ASSERT_NE(panel, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::MasterChefMain*>(panel->BaseView);
    UILoopScrollView* list = panel->List();
    ASSERT_TRUE(list != nullptr && list->IsShown());
    // Ranks 4 to 50 make 47 rows; the first three stand on the podium.
    EXPECT_EQ(list->MaxCount(), 47);
    const auto cells = Cells(view);
    ASSERT_GE(cells.size(), 3u);
    // The first active row is rank 4, so a row's place in the list, counted from 1, is its rank
    // less 3.
    EXPECT_EQ(cells[0]->index->Text(), "4");
    EXPECT_TRUE(Shown(cells[0]->GiftBtn));
    // An ordinary row shows baro and the player's own row shows bars, which is how the own row is
    // told apart further down.
    EXPECT_TRUE(Shown(cells[0]->baro));
    EXPECT_FALSE(Shown(cells[0]->bars));

    // Pinned: the player's rank and the score of that board row, a gift only up to rank 10.
    EXPECT_TRUE(panel->PinnedShown());
    EXPECT_EQ(view->ChefItemBottom->index->Text(), std::to_string(rank));
    // Ranks count from 1 and the board from 0, so rank 13 would be read from index 12.
    EXPECT_EQ(view->ChefItemBottom->collect->Text(),
              std::to_string(chef->GetMasterChefRobots()[static_cast<size_t>(rank - 1)].Score));
    EXPECT_FALSE(Shown(view->ChefItemBottom->GiftBtn));

    // Scrolled to the player's row: the pinned row goes; a tap on it scrolls there.
    view->content->SetAnchoredPosition({0, (rank - 3) * list->CellHeight()});
    // The position was set directly and not by a drag, so the listener is called by hand to
    // refresh the rows and the pinned row.
    list->ScrollRectListener({0, 0});
    EXPECT_FALSE(panel->PinnedShown());
    bool ownInList = false;
    // The rows are reused as the list scrolls, so the player's row is found by its text and not by
    // its index.
    for (GameMain::UGUI::ChefItemPrefab* item : Cells(view))
        if (item->index->Text() == std::to_string(rank)) ownInList = Shown(item->bars) && Shown(item->selected);
    EXPECT_TRUE(ownInList);
    view->content->SetAnchoredPosition({0, 0});
    list->ScrollRectListener({0, 0});
    EXPECT_TRUE(panel->PinnedShown());
    // The tap starts a scroll that takes time; the 60 frames let it arrive before the position is
    // read.
    panel->BottomClick();
    Engine().RunFrames(60);
    EXPECT_GT(view->content->AnchoredPosition().y, 0.0f);
    // The answer is an optional, and an empty one would not equal false: the list must have
    // decided that the row is in view.
    EXPECT_EQ(Ranked::PinnedRowWanted(*list, rank - 3), std::optional<bool>(false)) << "the player's row is in view";
    EXPECT_FALSE(panel->PinnedShown());
}

// Covers the two limits in rank: gifts end after 10, and a player on the podium has no row to pin,
// wherever the list stands.
TEST_F(MasterChefMainListTest, GiftsStopAtRankTenAndAPodiumRankPinsNothing)
{
    MasterChefMainPresenter* panel = OpenMain(2);
    ASSERT_NE(panel, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::MasterChefMain*>(panel->BaseView);
    EXPECT_FALSE(panel->PinnedShown());
    UILoopScrollView* list = panel->List();
    // Five rows up puts rank 9 at the top of the list, so the rows after it cross the limit
    // between 10 and 11.
    view->content->SetAnchoredPosition({0, 5 * list->CellHeight()});
    list->ScrollRectListener({0, 0});
    EXPECT_FALSE(panel->PinnedShown());
    for (GameMain::UGUI::ChefItemPrefab* item : Cells(view))
    {
        const int r = std::stoi(item->index->Text());
        EXPECT_EQ(Shown(item->GiftBtn), r <= 10) << r;
    }
}
// At opening the player sees their rank: on the podium, as a whole row of the list, or in the
// pinned row when their row lies past the list's whole rows, whatever number of rows it shows.
TEST_F(MasterChefMainListTest, EveryRankFromOneToTwelveIsSeenAtOpening)
{
    for (int rank = 1; rank <= 12; ++rank)
    {
        MasterChefMainPresenter* panel = OpenMain(rank);
        ASSERT_NE(panel, nullptr) << rank;
        auto* view = dynamic_cast<GameMain::UGUI::MasterChefMain*>(panel->BaseView);
        UILoopScrollView* list = panel->List();
        ASSERT_TRUE(list != nullptr && list->IsShown()) << rank;
        const float viewHeight = view->ChefItemLoop->SizeDelta().y;
        ASSERT_GT(list->CellHeight(), 0.0f);
        const bool podium = rank <= 3;
        // A row counts when its lower edge is inside the list. With rows of 100 and a list 460
        // high, rank 7 ends at (7 - 3) * 100 = 400 and is whole, while rank 8 ends at 500 and has
        // to be pinned. The half unit absorbs rounding.
        const bool wholeRowInView = !podium && (rank - 3) * list->CellHeight() <= viewHeight + 0.5f;
        EXPECT_EQ(panel->PinnedShown(), !podium && !wholeRowInView) << rank;
        if (panel->PinnedShown()) EXPECT_EQ(view->ChefItemBottom->index->Text(), std::to_string(rank)) << rank;
        EXPECT_TRUE(podium || wholeRowInView || panel->PinnedShown()) << rank << " is seen nowhere";
        // Each rank needs an opening of its own, because the rank is handed over as the panel
        // opens.
        Framework::UGUI().CloseUI(UIName::MasterChefMain);
        Settle();
    }
}

// A single tip is shared by the gifts, so ShownTip() is compared after each press: the same gift
// toggles it, a different one moves it and the closing button hides it.
TEST_F(MasterChefMainListTest, APodiumGiftTogglesItsTipAndAnotherGiftMovesTheSingleTip)
{
    MasterChefMainPresenter* panel = OpenMain(20);
    ASSERT_NE(panel, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::MasterChefMain*>(panel->BaseView);
    ASSERT_TRUE(view->GiftBtn1 && view->GiftBtn2 && view->TipItem1 && view->TipItem2 && view->TipList1 &&
                view->TipList2 && view->CloseTip);
    view->GiftBtn1->Press();
    ASSERT_EQ(panel->ShownTip(), view->TipItem1->Object());
    // Rank 1 has three rewards in the table of SetUp, and the tip gets one entry for each.
    ASSERT_EQ(view->TipList1->Object()->ChildCount(), 3);
    ASSERT_NE(view->TipList1->Object()->Children()[0]->GetComponent<GameMain::UGUI::TipItemPrefab>(), nullptr);
    auto entry = [](Platform::RectTransform* list, int i)
    { return list->Object()->Children()[static_cast<size_t>(i)]->GetComponent<GameMain::UGUI::TipItemPrefab>(); };
    EXPECT_EQ(view->TipList1->Object()->Children()[0]->Name(), "1001");
    EXPECT_EQ(entry(view->TipList1, 0)->GoldNum->Text(), "100"); // coins: the count
    EXPECT_EQ(entry(view->TipList1, 1)->Num->Text(), "X2");      // an item: "X" and the count
    EXPECT_EQ(entry(view->TipList1, 1)->GoldNum->Text(), "");
    EXPECT_NE(entry(view->TipList1, 2)->GoldNum->Text(), ""); // a timed buff: its duration
    EXPECT_EQ(entry(view->TipList1, 2)->Num->Text(), "");
    // One line for the three rewards of rank 1; the five of rank 2 below take two.
    EXPECT_EQ(view->TipList1->Object()->GetComponent<Platform::GridLayoutGroup>()->constraintCount, 1);
    view->GiftBtn1->Press(); // the same gift again: hidden
    EXPECT_EQ(panel->ShownTip(), nullptr);
    EXPECT_FALSE(Shown(view->TipItem1));
    view->GiftBtn1->Press();
    view->GiftBtn2->Press(); // another gift: the one tip moves
    EXPECT_FALSE(Shown(view->TipItem1));
    EXPECT_EQ(panel->ShownTip(), view->TipItem2->Object());
    EXPECT_EQ(view->TipList2->Object()->GetComponent<Platform::GridLayoutGroup>()->constraintCount, 2);
    view->CloseTip->Press();
    EXPECT_EQ(panel->ShownTip(), nullptr);
}

// The rows share one tip panel and its entries. Going from rank 4 with three rewards to rank 5
// with one shows whether the surplus entries are put away.
TEST_F(MasterChefMainListTest, ARowTipShowsOnlyItsOwnRewardsAndSitsBelowAGiftInTheUpperHalf)
{
    MasterChefMainPresenter* panel = OpenMain(20);
    ASSERT_NE(panel, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::MasterChefMain*>(panel->BaseView);
    auto shownEntries = [&]
    {
        int n = 0;
        // Counts the active children, since entries left from a longer list may stay in place,
        // switched off.
        for (Platform::SceneObject* c : view->TipList->Object()->Children())
            n += c->ActiveSelf() ? 1 : 0;
        return n;
    };
    const float centerY = view->Center->Object()->Position().y;
    // Called directly so that the gift's height can be chosen: 100 above the centre is the upper
    // half, 100 below it the lower.
    panel->OnClickGiftBtn(4, {0, centerY + 100, 0});
    ASSERT_EQ(panel->ShownTip(), view->TipPanel->Object());
    EXPECT_EQ(shownEntries(), 3);
    EXPECT_TRUE(Shown(view->TipItemTop));
    EXPECT_FALSE(Shown(view->TipItemBottom));
    // With the centre at 0 the gift is at 100 and the tip at 98.5, just below it. In the lower
    // half the same 1.5 is added, which gives -98.5.
    EXPECT_NEAR(view->Tip->Object()->Position().y, centerY + 100 - 1.5f, 1e-3f);
    panel->OnClickGiftBtn(5, {0, centerY - 100, 0}); // fewer rewards after more
    EXPECT_EQ(panel->ShownTip(), view->TipPanel->Object());
    EXPECT_EQ(shownEntries(), 1);
    EXPECT_FALSE(Shown(view->TipItemTop));
    EXPECT_TRUE(Shown(view->TipItemBottom));
    EXPECT_NEAR(view->Tip->Object()->Position().y, centerY - 100 + 1.5f, 1e-3f);
    panel->OnClickGiftBtn(5, {0, centerY - 100, 0}); // the same gift again: hidden
    EXPECT_EQ(panel->ShownTip(), nullptr);
    // A row's own gift button opens the tip of its rank.
    for (GameMain::UGUI::ChefItemPrefab* item : Cells(view))
        if (item->index->Text() == "4") item->GiftBtn->Press();
    EXPECT_EQ(panel->ShownTip(), view->TipPanel->Object());
    EXPECT_EQ(panel->lastIndex, 4);
}
// Follows a claim to its end in order: the row scrolls up, the request goes out, the box flies and
// opens, the rewards are laid out, and the tap on MaskBtn ends the season and closes the panel.
TEST_F(MasterChefMainListTest, AClaimOpensTheRewardBoxAndTheCollectTapEndsTheSeasonOnce)
{
    // Set before the opening, because the panel chooses between the usual bar and the result bar
    // as it opens.
    chef->SetMainFlag(OpenId, true); // the cycle is over: the result bar
    MasterChefMainPresenter* panel = OpenMain(4);
    ASSERT_NE(panel, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::MasterChefMain*>(panel->BaseView);
    ASSERT_TRUE(Shown(view->ClaimBtn));
    view->ClaimBtn->Press();
    view->ClaimBtn->Press(); // once per opening
    EXPECT_EQ(rewardRequests, 0) << "the player's row scrolls to the top first";
    // Time for the scroll, after which the request goes out. Its answer comes within the call, so
    // the box can be looked for straight away.
    Frames(40);
    EXPECT_EQ(rewardRequests, 1);
    Platform::SceneObject* box = panel->RewardBox();
    ASSERT_NE(box, nullptr);
    auto* front = box->FindDeep("Front")->GetComponent<Platform::SkeletonAnimation>();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->Skin(), "0"); // ranks from 4: the wooden box
    // The collect button stays hidden until the rewards are out, so a tap during the flight cannot
    // end the season early.
    EXPECT_FALSE(Shown(view->MaskBtn));
    Frames(60 * 6); // flight, bounce, opening and the rewards laid out
    EXPECT_TRUE(Shown(view->MaskBtn));
    // The opening's burst stays round the box.
    Platform::SceneObject* burst = box->FindDeep("Effect_baoxiang_open");
    ASSERT_NE(burst, nullptr);
    ExpectEffectFits(*burst->GetComponent<Platform::ParticleSystem>(), DrawnSize(*box));
    // The three rewards of rank 4. The panel hands out ids, so each is resolved to an object
    // before it is used.
    ASSERT_EQ(panel->RewardObjects().size(), 3u);
    Platform::SceneObject* first = Engine().Resolve(panel->RewardObjects()[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "1001");
    Platform::SceneObject* slot = view->UIObj->FindDeep("_pos31");
    EXPECT_NEAR(first->Position().x, slot->Position().x, 0.5f);
    EXPECT_NEAR(first->Position().y, slot->Position().y, 0.5f);
    // Laying out the rewards does not end the season; up to the tap the panel stays open and the
    // record is unwritten.
    EXPECT_FALSE(panel->SeasonEnded());
    EXPECT_TRUE(Framework::UGUI().IsOpenView(UIName::MasterChefMain));

    view->MaskBtn->Press();
    Frames(60);
    Settle();
    EXPECT_FALSE(Framework::UGUI().IsOpenView(UIName::MasterChefMain));
    ASSERT_TRUE(serverRecord.has_value());
    EXPECT_EQ(serverRecord->Reward, 1); // the season ended on the device
    // Collecting sends no second request.
    EXPECT_EQ(rewardRequests, 1);
}

// A refused request must leave the season open: no box, no server record and the panel still up.
// The claim is not offered again within the same opening, so a second press sends nothing.
TEST_F(MasterChefMainListTest, AFailedClaimShowsNoBoxAndIsSpentForThisOpening)
{
    chef->SetMainFlag(OpenId, true);
    rewardFails = true;
    MasterChefMainPresenter* panel = OpenMain(2);
    ASSERT_NE(panel, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::MasterChefMain*>(panel->BaseView);
    view->ClaimBtn->Press(); // a podium rank: no scroll
    // Counted without running a frame, which shows that a podium rank sends its request within the
    // press itself.
    EXPECT_EQ(rewardRequests, 1);
    Frames(60);
    EXPECT_EQ(panel->RewardBox(), nullptr);
    EXPECT_FALSE(panel->canClickClaim);
    view->ClaimBtn->Press();
    EXPECT_EQ(rewardRequests, 1);
    EXPECT_TRUE(Framework::UGUI().IsOpenView(UIName::MasterChefMain));
    EXPECT_FALSE(serverRecord.has_value());
}

// Once the claim has succeeded the season must end even if the player never taps to collect, so
// closing the panel has to write the record in place of the tap.
TEST_F(MasterChefMainListTest, ClosingBeforeTheCollectTapStillEndsTheClaimedSeason)
{
    chef->SetMainFlag(OpenId, true);
    MasterChefMainPresenter* panel = OpenMain(1);
    ASSERT_NE(panel, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::MasterChefMain*>(panel->BaseView);
    view->ClaimBtn->Press();
    // Long enough for the box to exist but not for the rewards to be laid out, so the panel closes
    // in the middle of the flight.
    Frames(10);
    ASSERT_NE(panel->RewardBox(), nullptr);
    // First place has a skin of its own, "1", where rank 4 gets "0" in the test of the whole
    // claim.
    EXPECT_EQ(panel->RewardBox()->FindDeep("Back")->GetComponent<Platform::SkeletonAnimation>()->Skin(), "1");
    // Kept as an id, since the box itself is expected to be gone by the time it is looked up.
    const Platform::SceneObjectId box = panel->RewardBox()->Id();
    Framework::UGUI().CloseUI(UIName::MasterChefMain);
    Settle();
    Frames(2);
    ASSERT_TRUE(serverRecord.has_value());
    EXPECT_EQ(serverRecord->Reward, 1);
    EXPECT_EQ(Engine().Resolve(box), nullptr) << "the box goes with the opening";
}

// Opens the panel on and off the podium and checks three things together: the frame of the place,
// the glow's parent and size, and its drawing order.
TEST_F(MasterChefMainListTest, TheGlowSitsUnderThePlayersPodiumPlaceOnly)
{
    // Has to come before the openings, as the panel takes the glow from this cache.
    CacheSelectEffect();
    struct Case
    {
        int rank;
        int place; // 0: no podium place
    };
    for (const Case c : {Case{.rank = 1, .place = 1}, Case{.rank = 3, .place = 3}, Case{.rank = 4, .place = 0},
                         Case{.rank = 30, .place = 0}})
    {
        MasterChefMainPresenter* panel = OpenMain(c.rank);
        ASSERT_NE(panel, nullptr);
        auto* view = dynamic_cast<GameMain::UGUI::MasterChefMain*>(panel->BaseView);
        // Both arrays are in podium order, so place p is found at index p - 1.
        Platform::SpriteRenderer* frames[] = {view->xz1, view->xz2, view->xz3};
        Platform::SpriteRenderer* icons[] = {view->icon1, view->icon2, view->icon3};
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(Shown(frames[i - 1]), i == c.place) << c.rank;
        Platform::SceneObject* glow = panel->SelectEffect();
        // The glow exists for every rank tried here; off the podium it is merely switched off.
        ASSERT_NE(glow, nullptr) << c.rank;
        EXPECT_EQ(glow->ActiveSelf(), c.place != 0) << c.rank;
        if (c.place != 0)
        {
            EXPECT_EQ(glow->Parent(), icons[c.place - 1]->Object());
            ExpectEffectFits(*glow->GetComponent<Platform::ParticleSystem>(), DrawnSize(*icons[c.place - 1]->Object()));
            const auto* root = view->UIObj->GetComponent<UIDepth>();
            // One step above the panel's own order, so the glow is drawn over its background. A
            // root without a UIDepth counts as 0.
            EXPECT_EQ(glow->GetComponent<UIDepth>()->order, (root ? root->order : 0) + 1);
            EXPECT_FALSE(glow->GetComponent<UIDepth>()->isUI);
            EXPECT_EQ(glow->Layer(), Platform::Layers::NameToLayer("Window"));
        }
        const Platform::SceneObjectId id = glow->Id();
        Framework::UGUI().CloseUI(UIName::MasterChefMain);
        Settle();
        Frames(2);
        EXPECT_EQ(Engine().Resolve(id), nullptr) << "the glow goes with the opening";
    }
}

// Two rules of the box's flight: the glow is put out when the claim starts, and the box travels
// 100 further along z than the marker it lands on, with x unchanged.
TEST_F(MasterChefMainListTest, TheBoxFliesWithoutTheGlowAndLandsOneHundredForward)
{
    CacheSelectEffect();
    // The claim button belongs to the finished cycle, so the flag comes before the opening.
    chef->SetMainFlag(OpenId, true);
    MasterChefMainPresenter* panel = OpenMain(2);
    ASSERT_NE(panel, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::MasterChefMain*>(panel->BaseView);
    ASSERT_NE(panel->SelectEffect(), nullptr);
    EXPECT_TRUE(panel->SelectEffect()->ActiveSelf());
    const Platform::Vector3 landing = view->rewardBoxPos->Object()->Position();
    EXPECT_NEAR(panel->BoxLandingPos().z, landing.z + 100.0f, 1e-3f);
    EXPECT_NEAR(panel->BoxLandingPos().x, landing.x, 1e-3f);
    view->ClaimBtn->Press();
    Frames(2);
    EXPECT_FALSE(panel->SelectEffect()->ActiveSelf());
    // The position is read after the bounce, because during it the box is still moving up and
    // down.
    Frames(150); // the flight and the bounce
    ASSERT_NE(panel->RewardBox(), nullptr);
    // The resting height is 0.15 under the marker and not on it, so the expected value carries
    // that offset.
    EXPECT_NEAR(panel->RewardBox()->Position().y, landing.y - 0.15f, 1e-2f) << "the bounce ends just below";
    EXPECT_NEAR(panel->RewardBox()->Position().x, landing.x, 1e-2f) << "the flight ends on the landing point";
}

// Measures the list once without the result bar, then twice with it and once more without, to show
// that the lift is worked out from the laid-out edge at each opening.
TEST_F(MasterChefMainListTest, TheResultBarLiftsTheListsLowerEdgeAndTheLiftDoesNotPileUp)
{
    MasterChefMainPresenter* panel = OpenMain(20);
    ASSERT_NE(panel, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::MasterChefMain*>(panel->BaseView);
    const float laidOut = Ranked::OffsetMinY(*view->ChefItemLoop);
    // The upper edge is the lower edge plus the height. With a lower edge of 200 and a height of
    // 900 it is 1100; with the bar the lower edge becomes 364, so the height must shrink to 736.
    const float top = laidOut + view->ChefItemLoop->SizeDelta().y;
    Framework::UGUI().CloseUI(UIName::MasterChefMain);
    Settle();
    chef->SetMainFlag(OpenId, true);
    // The second round is the one that matters: a lift added to the edge as last left would read
    // 328 here and not 164.
    for (int opening = 0; opening < 2; ++opening)
    {
        panel = OpenMain(20);
        view = dynamic_cast<GameMain::UGUI::MasterChefMain*>(panel->BaseView);
        ASSERT_TRUE(Shown(view->Bottom));
        EXPECT_NEAR(Ranked::OffsetMinY(*view->ChefItemLoop), laidOut + 164.0f, 1e-3f) << opening;
        EXPECT_NEAR(Ranked::OffsetMinY(*view->ChefItemLoop) + view->ChefItemLoop->SizeDelta().y, top, 1e-3f)
            << "the upper edge stays";
        Framework::UGUI().CloseUI(UIName::MasterChefMain);
        Settle();
    }
    // Without the flag the edge has to come back to where it was first laid out.
    chef->SetMainFlag(OpenId, false);
    panel = OpenMain(20);
    view = dynamic_cast<GameMain::UGUI::MasterChefMain*>(panel->BaseView);
    EXPECT_NEAR(Ranked::OffsetMinY(*view->ChefItemLoop), laidOut, 1e-3f);
}

// The gift button passes a drag on to the list while the event runs and keeps it to itself once
// the result bar is up. The row's body serves as the comparison, since it moves the list in both
// cases.
TEST_F(MasterChefMainListTest, ADragFromARowGiftMovesTheListOnlyWhileTheResultBarIsAway)
{
    struct Case
    {
        bool finished;
        bool moves;
    };
    for (const Case c : {Case{.finished = false, .moves = true}, Case{.finished = true, .moves = false}})
    {
        // Set for each case before its opening, including back to false, as the model outlives the
        // panel.
        chef->SetMainFlag(OpenId, c.finished);
        MasterChefMainPresenter* panel = OpenMain(30);
        ASSERT_NE(panel, nullptr);
        auto* view = dynamic_cast<GameMain::UGUI::MasterChefMain*>(panel->BaseView);
        Engine().RunFrames(40); // the rows slide in
        GameMain::UGUI::ChefItemPrefab* row = nullptr;
        // Rank 5 is within the ranks that have a gift, and near enough to the top to be in view.
        for (GameMain::UGUI::ChefItemPrefab* item : Cells(view))
            if (item->index->Text() == "5") row = item;
        ASSERT_NE(row, nullptr);
        // Each drag starts from the top of the list, so there is room to move and the two
        // distances do not depend on each other.
        view->content->SetAnchoredPosition({0, 0});
        // The drag is 120 screen pixels, while the answer is in canvas units and may lose the
        // first few to the drag threshold; 50 therefore marks a clear movement and not an exact
        // distance.
        const float moved = DragUpFrom(row->GiftBtn->Object(), view, 120.0f);
        if (c.moves)
            EXPECT_GT(moved, 50.0f);
        else
            EXPECT_NEAR(moved, 0.0f, 1e-3f);
        EXPECT_EQ(panel->ShownTip(), nullptr) << "a drag is no tap";
        // From the row's body the list always moves.
        view->content->SetAnchoredPosition({0, 0});
        Platform::SceneObject* body = row->moveBg->Object();
        EXPECT_GT(DragUpFrom(body, view, 120.0f), 50.0f) << c.finished;
        Framework::UGUI().CloseUI(UIName::MasterChefMain);
        Settle();
    }
}

// Off until mended: since one tap reaches only the topmost element, a drag begun on the pinned
// row no longer reaches the list behind it, which stays where it was.
TEST_F(MasterChefMainListTest, ADragFromThePinnedRowClosesTheTipAndMovesTheListOnce)
{
    MasterChefMainPresenter* panel = OpenMain(40);
    ASSERT_NE(panel, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::MasterChefMain*>(panel->BaseView);
    Engine().RunFrames(60);
    ASSERT_TRUE(panel->PinnedShown());
    view->GiftBtn1->Press();
    ASSERT_NE(panel->ShownTip(), nullptr);
    const float scale = view->ChefItemLoop->Object()->GetComponentInParent<Platform::Canvas>()->ScaleFactor();
    const float moved = DragUpFrom(view->ChefItemBottom->moveBg->Object(), view, 120.0f);
    EXPECT_EQ(panel->ShownTip(), nullptr);
    EXPECT_NEAR(moved, 120.0f / scale, 2.0f) << "the list follows the pointer, not twice over";
    EXPECT_TRUE(panel->PinnedCatchesInput()) << "the row takes taps again once the drag ended";
    EXPECT_TRUE(view->ChefItemBottom->moveBg->Interactable());
}

// Drives the town button on its own prefab, without the town panel: first a button that has not
// been seen for this event, then a second one on the same node.
TEST_F(MasterChefMainListTest, TheTownButtonShowsTitleRankTimeAndTheFirstSightRedPointAndOpensTheBoard)
{
    UserInfoModel::Instance().TopLevel = 40;
    ActivityRow row; // the event's row, open all week
    row.Id = OpenId;
    row.Switch = 1;
    row.Type = static_cast<int32_t>(ActivityEnum::MasterChef);
    row.Start_time = "2024-01-01 00:00:00";
    // Activity_time and Period are both 604800 seconds, so the event stays open for the whole of
    // its period.
    row.Activity_time = 7 * 86400;
    row.Period = 7 * 86400;
    ActivitySeams seams;
    seams.condition = [](int) { return true; };
    // The condition is installed first and InitData runs last, so the rows are in place and judged
    // open when the activity data is built.
    ActivitySeams::Install(std::move(seams));
    ActivityTime::Prepare(row);
    ActivityMgr::SetDrActivities({row});
    ActivityHelper::InitData();
    // A guard whose destructor takes the static rows and seams back. A failed ASSERT returns from
    // the test at once, and plain calls at the end would then be skipped.
    struct Rows
    {
        ~Rows()
        {
            ActivityMgr::ResetDrActivities();
            ActivitySeams::Reset();
        }
    } rows;
    Platform::SceneObject* node = nullptr;
    // The prefab may arrive during a later pump, so the callback stores it in node and the loop
    // waits up to four pumps for it.
    help.LoadPrefab(UguiIPrefabName::MasterChefBtn, [&](Platform::SceneObject* o) { node = o; });
    for (int i = 0; i < 4 && node == nullptr; ++i)
        Pump();
    ASSERT_NE(node, nullptr);
    auto* face = node->GetComponent<GameMain::UGUI::MasterChefBtnPrefab>();
    ASSERT_TRUE(face && face->MasterChef && face->MasterChefNum && face->MasterChefTime && face->RankTitle &&
                face->MasterChefPoint && face->planeStart && face->planePos);
    {
        // Lives in a scope of its own, so it is released and destroyed before the second button
        // takes over the same node.
        MasterChefBtn button;
        button.Init(node);
        EXPECT_EQ(face->MasterChefNum->Text(), std::to_string(chef->GetPlayerRank()));
        EXPECT_FALSE(face->MasterChefTime->Text().empty());
        EXPECT_FALSE(face->RankTitle->Text().empty());
        EXPECT_TRUE(Shown(face->MasterChefPoint)) << "the first sight of this event";
        // One press does two things: it opens the board and marks the event as seen, which puts
        // the red point out.
        face->MasterChef->Press();
        Settle();
        EXPECT_TRUE(Framework::UGUI().IsOpenView(UIName::MasterChefMain));
        EXPECT_FALSE(Shown(face->MasterChefPoint));
        button.Release();
    }
    // A new object on purpose: the red point can stay away only if the sighting was remembered
    // outside the first button.
    MasterChefBtn again;
    again.Init(node);
    EXPECT_FALSE(Shown(face->MasterChefPoint)) << "seen before";
    again.Release();
}
} // namespace
} // namespace Orvik
