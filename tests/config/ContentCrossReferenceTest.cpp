// The shipped tables agree with each other and with the dictionaries: ids named in one
// table exist in the other, and every localisation key a table names is in "Default".
#include "config/Constant.h"
#include "config/datatable/DataRowRegistry.h"
#include "config/datatable/DataTablePreload.h"
#include "config/datatable/rows/DRActivity.h"
#include "config/datatable/rows/DRBuffaward.h"
#include "config/datatable/rows/DRCondition.h"
#include "config/datatable/rows/DRConditionlist.h"
#include "config/datatable/rows/DRDrama.h"
#include "config/datatable/rows/DRFurnituregroup.h"
#include "config/datatable/rows/DRGiftreward.h"
#include "config/datatable/rows/DRGoods.h"
#include "config/datatable/rows/DRIslandpass.h"
#include "config/datatable/rows/DRItem.h"
#include "config/datatable/rows/DRLevelactivityrewards.h"
#include "config/datatable/rows/DRLevellimit.h"
#include "config/datatable/rows/DRMapskin.h"
#include "config/datatable/rows/DRMinigame.h"
#include "config/datatable/rows/DRRewardvideo.h"
#include "config/datatable/rows/DRRole.h"
#include "config/datatable/rows/DRRoleaction.h"
#include "config/datatable/rows/DRRoomunlock.h"
#include "config/datatable/rows/DRSailingmatch.h"
#include "config/datatable/rows/DRSign.h"
#include "config/datatable/rows/DRStory.h"
#include "config/datatable/rows/DRSystem.h"
#include "config/datatable/rows/DRTask.h"
#include "config/datatable/rows/DRUniversalresource.h"
#include "platform/engine/Folders.h"
#include "platform/framework/DataTableComponent.h"

#include <gtest/gtest.h>
#include <set>

using namespace Orvik;

// The suite shares one loaded store and one dictionary text across its tests, built before the
// first test and freed after the last. The tests only read them, and a new test has to do the
// same, since a change to either would be seen by the tests that run after it.
class ContentCrossReferenceTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_Store = new Platform::DataTableComponent();
        s_Store->SetAssetRoots({ORVIK_GENERATED_CONTENT_DIR, ORVIK_CONTENT_DIR});
        DataTablePreload::LoadAllDataTables(*s_Store, nullptr);
        // LoadAllDataTables only starts the loads. They complete in this update, and without it
        // the tables would still hold no rows when the first test looks.
        s_Store->Update();
        std::string xml;
        // Only the English dictionary is read, so a key missing from another language goes
        // unnoticed here.
        Platform::ReadWholeFile(std::string(ORVIK_GENERATED_CONTENT_DIR) +
                                    "/Assets/GameMain/Localization/English/Dictionaries/Default.xml",
                                xml);
        s_Dictionary = new std::string(std::move(xml));
    }
    static void TearDownTestSuite()
    {
        delete s_Store;
        delete s_Dictionary;
    }
    // A missing table is recorded as a failure and then treated as empty, so the caller's loop
    // runs zero times instead of following a null pointer. A table that exists but has no rows
    // passes without a word. The row pointers belong to the table and last only as long as the
    // store.
    template <typename T> static std::vector<const T*> Rows()
    {
        auto* table = s_Store->GetDataTable<T>();
        EXPECT_NE(table, nullptr) << T::TypeName;
        return table ? table->GetAllDataRows() : std::vector<const T*>();
    }
    // An absent table answers false like an absent id, so a reference into a table that was not
    // loaded fails at the row that makes it.
    template <typename T> static bool Has(int id)
    {
        auto* table = s_Store->GetDataTable<T>();
        return table && table->HasDataRow(id);
    }
    // Searches the raw XML text rather than parsing it. The closing quote is part of the search,
    // so Task.Name.10 is not found merely because Task.Name.101 exists. The attribute must be
    // written exactly as Key="..." with double quotes and no blanks around the equals sign.
    static bool HasKey(const std::string& key)
    {
        return s_Dictionary->find("Key=\"" + key + "\"") != std::string::npos;
    }
    // An unset list means that the row names no items, which is allowed. The where text goes into
    // the failure message, because an item id alone does not tell which table named it.
    static void ExpectItems(const SingleArrayItemInfoRefList& list, const char* where)
    {
        if (!list) return;
        for (const auto& item : *list)
            EXPECT_TRUE(Has<DRItem>(item.itemId)) << where << " names item " << item.itemId;
    }

    static inline Platform::DataTableComponent* s_Store = nullptr;
    static inline std::string* s_Dictionary = nullptr;
};

TEST_F(ContentCrossReferenceTest, ItemsNamedByRewardsExist)
{
    for (auto* g : Rows<DRGoods>())
        ExpectItems(g->Item(), "Goods");
    for (auto* g : Rows<DRGiftreward>())
        ExpectItems(g->Reward(), "Giftreward");
    for (auto* r : Rows<DRRewardvideo>())
        ExpectItems(r->ClaimItem(), "Rewardvideo");
    for (auto* t : Rows<DRTask>())
        ExpectItems(t->Item(), "Task");
    for (auto* s : Rows<DRSign>())
        ExpectItems(s->Rewards(), "Sign");
    for (auto* p : Rows<DRIslandpass>())
    {
        ExpectItems(p->Free_reward(), "Islandpass");
        ExpectItems(p->Vip_reward(), "Islandpass");
    }
    for (auto* m : Rows<DRMinigame>())
        ExpectItems(m->Reward(), "Minigame");
    for (auto* l : Rows<DRLevelactivityrewards>())
        ExpectItems(l->Reward(), "Levelactivityrewards");
    for (auto* s : Rows<DRSailingmatch>())
        ExpectItems(s->Rewards(), "Sailingmatch");
    // These awards are held to a fixed range instead of the item table: 3011 to 3014 pass, and
    // 3015 fails even if such an item exists. An award with a new id needs this range widened.
    for (auto* b : Rows<DRBuffaward>())
        for (const auto& id : *b->Item())
            EXPECT_TRUE(id.itemId >= 3011 && id.itemId <= 3014);
    // Here the row's own id is the item id, so there is no separate item column to follow.
    for (auto* l : Rows<DRLevellimit>())
        EXPECT_TRUE(Has<DRItem>(l->Id()));
}

TEST_F(ContentCrossReferenceTest, GoodsMatchTheGoodsMap)
{
    // The map in code and the table must agree in both parts: the goods row exists, and the first
    // item it sells is the map's key. Further items in the row are not compared.
    for (const auto& [itemId, goodsId] : Constant::GoodsDic())
    {
        auto* table = s_Store->GetDataTable<DRGoods>();
        const DRGoods* row = table->GetDataRow(goodsId);
        // This has to be an ASSERT because the next lines dereference the row. It also ends the
        // test at the first missing row, leaving later entries unchecked.
        ASSERT_NE(row, nullptr) << goodsId;
        EXPECT_EQ((*row->Item())[0].itemId, itemId);
        EXPECT_EQ(row->Type(), 0) << "a booster row must not be a continue offer";
    }
    EXPECT_GT(s_Store->GetDataTable<DRGoods>()->GetDataRow(EnergyConstant::BUY_FULLID)->Coin(), 0);
    // Finds a row by predicate rather than by id, so each type from 1 to 5 needs at least one row.
    // Two rows of the same type would still pass.
    for (int type = 1; type <= 5; ++type)
        EXPECT_NE(s_Store->GetDataTable<DRGoods>()->GetDataRow([type](const DRGoods& g) { return g.Type() == type; }),
                  nullptr)
            << "continue offer " << type;
}

TEST_F(ContentCrossReferenceTest, ConditionsStoriesTasksAndFurnitureExist)
{
    for (auto* a : Rows<DRActivity>())
        EXPECT_TRUE(Has<DRConditionlist>(a->Active_condition())) << a->Id();
    for (auto* g : Rows<DRGiftreward>())
        EXPECT_TRUE(Has<DRConditionlist>(g->Active_condition()));
    for (auto* m : Rows<DRMinigame>())
        EXPECT_TRUE(Has<DRConditionlist>(m->ConditionId()));
    for (auto* s : Rows<DRSystem>())
        EXPECT_TRUE(Has<DRConditionlist>(s->ConditionID()));
    // These ids are written out here rather than read from a table, so a list that goes missing is
    // caught even when no row refers to it.
    for (int fixed : {22, 28, 29, 35, 36, 37, 39, 44})
        EXPECT_TRUE(Has<DRConditionlist>(fixed)) << fixed;
    // The pairs use the general item type, but the first number in each, itemId, is a condition
    // list id here.
    for (auto* r : Rows<DRRewardvideo>())
        for (const auto& c : *r->LevelCondition())
            EXPECT_TRUE(Has<DRConditionlist>(c.itemId));
    // Lists 19, 35 and 36 may hold numbers that are not rows of the condition table, so their
    // entries are passed over. Lists 35 and 36 must still exist themselves, as the fixed ids above
    // require.
    for (auto* l : Rows<DRConditionlist>())
        if (l->Id() != 19 && l->Id() != 35 && l->Id() != 36)
            for (const auto& c : *l->ConditionList())
                EXPECT_TRUE(Has<DRCondition>(c.itemId)) << l->Id();
    for (auto* t : Rows<DRTask>())
    {
        // Story 0 stands for no story and is not looked up.
        if (t->StoryID() != 0) EXPECT_TRUE(Has<DRStory>(t->StoryID())) << t->Id();
        if (t->PreposeTaskList())
            for (const auto& p : *t->PreposeTaskList())
                EXPECT_TRUE(Has<DRTask>(p.itemId)) << t->Id();
        // Zero and negative values both mean no condition, so a task with -1 passes without a
        // lookup.
        if (t->ConditionId() > 0) EXPECT_TRUE(Has<DRConditionlist>(t->ConditionId())) << t->Id();
        EXPECT_TRUE(HasKey(t->Name())) << t->Name();
    }
    for (auto* d : Rows<DRDrama>())
        EXPECT_TRUE(Has<DRStory>(d->StoryID()));
    for (auto* s : Rows<DRStory>())
    {
        // Takes the addresses of the two optional lists to run one check over both. The first
        // dereference tests whether the list is set, and the double one reaches its elements.
        for (const auto* list : {&s->FurnitureDie(), &s->FurnitureBorn()})
            if (*list)
                for (const auto& f : **list)
                    EXPECT_TRUE(Has<DRFurnituregroup>(f.itemId)) << s->Id();
    }
    for (auto* m : Rows<DRMapskin>())
        EXPECT_TRUE(Has<DRFurnituregroup>(m->FurnitureID()));
    for (auto* f : Rows<DRFurnituregroup>())
        EXPECT_TRUE(Has<DRRoomunlock>(f->RoomType())) << f->Id();
    // A room open from the start needs no task, so its UnlockTaskId is ignored. Any other room
    // must name a real task, and 0 is no exception.
    for (auto* r : Rows<DRRoomunlock>())
        if (!r->DefaultUnlock()) EXPECT_TRUE(Has<DRTask>(r->UnlockTaskId()));
    for (auto* r : Rows<DRRole>())
    {
        if (r->ActionArray())
            for (const auto& a : *r->ActionArray())
                EXPECT_TRUE(Has<DRRoleaction>(a.itemId)) << r->Id();
        // TaskId counts only when TaskSystemStatus is not 0. With status 0 it may hold a number
        // that matches no task.
        if (r->TaskSystemStatus() != 0) EXPECT_TRUE(Has<DRTask>(r->TaskId())) << r->Id();
    }
    // A resource id of 0 means none, both here and in the level activity rewards below.
    for (auto* p : Rows<DRIslandpass>())
        for (int id : {p->Free_resid(), p->Vip_resid()})
            if (id != 0) EXPECT_TRUE(Has<DRUniversalresource>(id));
    for (auto* l : Rows<DRLevelactivityrewards>())
        if (l->Resourceid() != 0) EXPECT_TRUE(Has<DRUniversalresource>(l->Resourceid()));
    // Unlike the two checks above, this one has no exemption for 0, so each row must name an
    // existing resource.
    for (auto* s : Rows<DRSailingmatch>())
        EXPECT_TRUE(Has<DRUniversalresource>(s->Reward_type()));
}

TEST_F(ContentCrossReferenceTest, ItemTextsAreInTheDictionary)
{
    // Starting from 0 requires the first id to be positive. The comparison is strict, so 1001
    // followed by 1001 fails just as 1002 followed by 1001 does.
    int previous = 0;
    for (auto* item : Rows<DRItem>())
    {
        EXPECT_GT(item->Id(), previous) << "items stand in ascending id order";
        previous = item->Id();
        EXPECT_TRUE(HasKey(item->Title())) << item->Title();
        EXPECT_TRUE(HasKey(item->Description())) << item->Description();
    }
}
