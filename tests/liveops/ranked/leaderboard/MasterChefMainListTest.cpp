// The leaderboard's main panel over the headless interface: ranks 4 to 50 in the recycling
// list, gift boxes on ranks 4 to 10 only, and the player's pinned row.

#include "../../../ui/UIFixture.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/UserInfoActivity.h"
#include "liveops/ranked/RankedRows.h"
#include "liveops/ranked/leaderboard/MasterChefModel.h"
#include "liveops/ranked/leaderboard/MasterChefScreens.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "player/UserInfoModel.h"
#include "ui/ViewHelp.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/list/UILoopScrollView.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
constexpr int64_t Own = 8000000000001;
constexpr int OpenId = 5;

template <class T> bool Shown(T* c)
{
    return c != nullptr && c->Object() != nullptr && c->Object()->ActiveSelf();
}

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
        UILoopScrollView::SetTemplateLoader([this](int32_t name, std::function<void(Platform::SceneObject*)> done)
                                            { help.LoadPrefab(static_cast<UguiIPrefabName>(name), std::move(done)); });
        MasterChefModel::Seams& s = MasterChefModel::CurrentSeams();
        s = {};
        s.openId = [] { return OpenId; };
        s.clientCycle = [](int) { return 1; };
        s.serverCycle = [](int) { return 1; };
        s.elapsedHours = [](int) { return 0.5f; };
        s.periodHours = [](int) { return 168; };
        s.endTimeMs = [](int) { return int64_t{4102444800000}; };
        s.storedBoard = [this] { return stored; };
        s.storeBoard = [this](const MasterChef::Board& b) { stored = b; };
        s.sendUpdate = [](const auto&, auto ok, auto) { ok(); };
        s.tables = []
        {
            MasterChefModel::Tables t;
            for (int i = 0; i < 49; ++i)
                t.bots.push_back({10 + i, 20 + i, 2, 6, 60 + i});
            for (int i = 0; i < 60; ++i)
                t.names.push_back("name" + std::to_string(i));
            return t;
        };
        s.nickName = [] { return std::string("me"); };
        s.seed = [] { return uint64_t{99}; };
        auto model = std::make_unique<MasterChefModel>();
        chef = model.get();
        ActivityMgr::Instance().InstallModel(std::move(model));
        chef->Initial(nullptr);
    }
    void TearDown() override
    {
        UILoopScrollView::SetTemplateLoader(nullptr);
        UIFixture::TearDown();
        MasterChefModel::CurrentSeams() = {};
    }
    MasterChefMainPresenter* OpenMain(int rank)
    {
        Open(UIName::MasterChefMain, UIConfig::UILayer::Panel, {}, rank);
        for (int i = 0; i < 4; ++i)
            Pump();
        return Framework::UGUI().GetUIPresenter<MasterChefMainPresenter>(UIName::MasterChefMain);
    }
    std::vector<GameMain::UGUI::ChefItemPrefab*> Cells(GameMain::UGUI::MasterChefMain* view)
    {
        std::vector<GameMain::UGUI::ChefItemPrefab*> out;
        for (Platform::SceneObject* child : view->content->Object()->Children())
            if (child->ActiveSelf())
                if (auto* item = child->GetComponent<GameMain::UGUI::ChefItemPrefab>()) out.push_back(item);
        return out;
    }

    ViewHelp help;
    std::optional<MasterChef::Board> stored;
    MasterChefModel* chef = nullptr;
};

TEST_F(MasterChefMainListTest, TheListShowsRanksFourToFiftyWithGiftsUpToTenAndPinsTheOwnRow)
{
    ASSERT_EQ(chef->GetMasterChefRobots().size(), 50u);
    const int rank = chef->GetPlayerRank();
    ASSERT_GT(rank, 12) << "the player starts low on a fresh board";
    MasterChefMainPresenter* panel = OpenMain(rank);
    ASSERT_NE(panel, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::MasterChefMain*>(panel->BaseView);
    UILoopScrollView* list = panel->List();
    ASSERT_TRUE(list != nullptr && list->IsShown());
    EXPECT_EQ(list->MaxCount(), 47);
    const auto cells = Cells(view);
    ASSERT_GE(cells.size(), 3u);
    EXPECT_EQ(cells[0]->index->Text(), "4");
    EXPECT_TRUE(Shown(cells[0]->GiftBtn));
    EXPECT_TRUE(Shown(cells[0]->baro));
    EXPECT_FALSE(Shown(cells[0]->bars));

    // Pinned: the player's rank and the score of that board row, a gift only up to rank 10.
    EXPECT_TRUE(panel->PinnedShown());
    EXPECT_EQ(view->ChefItemBottom->index->Text(), std::to_string(rank));
    EXPECT_EQ(view->ChefItemBottom->collect->Text(),
              std::to_string(chef->GetMasterChefRobots()[static_cast<size_t>(rank - 1)].Score));
    EXPECT_FALSE(Shown(view->ChefItemBottom->GiftBtn));

    // Scrolled to the player's row: the pinned row goes; a tap on it scrolls there.
    view->content->SetAnchoredPosition({0, (rank - 3) * list->CellHeight()});
    list->ScrollRectListener({0, 0});
    EXPECT_FALSE(panel->PinnedShown());
    bool ownInList = false;
    for (GameMain::UGUI::ChefItemPrefab* item : Cells(view))
        if (item->index->Text() == std::to_string(rank)) ownInList = Shown(item->bars) && Shown(item->selected);
    EXPECT_TRUE(ownInList);
    view->content->SetAnchoredPosition({0, 0});
    list->ScrollRectListener({0, 0});
    EXPECT_TRUE(panel->PinnedShown());
    panel->BottomClick();
    Engine().RunFrames(60);
    EXPECT_GT(view->content->AnchoredPosition().y, 0.0f);
    EXPECT_EQ(Ranked::PinnedRowWanted(*list, rank - 3), std::optional<bool>(false)) << "the player's row is in view";
    EXPECT_FALSE(panel->PinnedShown());
}

TEST_F(MasterChefMainListTest, GiftsStopAtRankTenAndAPodiumRankPinsNothing)
{
    MasterChefMainPresenter* panel = OpenMain(2);
    ASSERT_NE(panel, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::MasterChefMain*>(panel->BaseView);
    EXPECT_FALSE(panel->PinnedShown());
    UILoopScrollView* list = panel->List();
    view->content->SetAnchoredPosition({0, 5 * list->CellHeight()});
    list->ScrollRectListener({0, 0});
    EXPECT_FALSE(panel->PinnedShown());
    for (GameMain::UGUI::ChefItemPrefab* item : Cells(view))
    {
        const int r = std::stoi(item->index->Text());
        EXPECT_EQ(Shown(item->GiftBtn), r <= 10) << r;
    }
}
} // namespace
} // namespace Orvik
