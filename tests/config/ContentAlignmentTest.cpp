// The shipped tables keep the shared id registry: the fixed item, goods and event ids, the
// furniture with fixed behaviour, the wheel layout, and every text key a table names is in
// every "Default" dictionary (and none of them in the built-in one).
#include "config/datatable/DataTableExtension.h"
#include "config/datatable/DataTablePreload.h"
#include "config/datatable/rows/DRActivity.h"
#include "config/datatable/rows/DRChapter.h"
#include "config/datatable/rows/DREventendlesstreasure.h"
#include "config/datatable/rows/DREventendlesstreasureassets.h"
#include "config/datatable/rows/DRFurnituregroup.h"
#include "config/datatable/rows/DRGiftreward.h"
#include "config/datatable/rows/DRGoods.h"
#include "config/datatable/rows/DRHeads.h"
#include "config/datatable/rows/DRIslandleaguereward.h"
#include "config/datatable/rows/DRIslandpass.h"
#include "config/datatable/rows/DRItem.h"
#include "config/datatable/rows/DRLevelactivity.h"
#include "config/datatable/rows/DRLevelactivityrewards.h"
#include "config/datatable/rows/DRLoadingtips.h"
#include "config/datatable/rows/DRMultilingual.h"
#include "config/datatable/rows/DRMusic.h"
#include "config/datatable/rows/DRNamestyle.h"
#include "config/datatable/rows/DRPhoto.h"
#include "config/datatable/rows/DRRole.h"
#include "config/datatable/rows/DRRoleaction.h"
#include "config/datatable/rows/DRRoletaskinfo.h"
#include "config/datatable/rows/DRSailingmatch.h"
#include "config/datatable/rows/DRTask.h"
#include "config/datatable/rows/DRWeekleaderboardrewards.h"
#include "config/datatable/rows/DRWheelreward.h"
#include "config/datatable/rows/DRWheelspin.h"
#include "platform/engine/Folders.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/Language.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>

using namespace Orvik;

namespace
{
// The languages whose dictionaries are compared with the English one; each name is also a folder
// name in the path that Dictionary builds.
const char* const kLanguages[] = {"ChineseSimplified",
                                  "ChineseTraditional",
                                  "English",
                                  "French",
                                  "German",
                                  "Italian",
                                  "Korean",
                                  "PortuguesePortugal",
                                  "Russian",
                                  "Spanish"};

// Collects the Key attributes by pattern, without parsing the XML, so escaped characters stay as
// they are written. A repeated key counts once. The result of the read is not passed on; a file
// with no keys gives an empty set.
std::set<std::string> KeysOf(const std::string& path)
{
    std::string xml;
    Platform::ReadWholeFile(path, xml);
    std::set<std::string> keys;
    // The re delimiter is needed because the pattern contains a closing parenthesis followed by a
    // quote, which would end a plain raw string. Being static, the expression is compiled once.
    static const std::regex key(R"re(Key="([^"]*)")re");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), key); it != std::sregex_iterator(); ++it)
        keys.insert((*it)[1].str());
    return keys;
}

// Dictionaries are taken from the generated content, not from the directory that holds the source
// tables.
std::string Dictionary(const char* language)
{
    return std::string(ORVIK_GENERATED_CONTENT_DIR) + "/Assets/GameMain/Localization/" + language +
           "/Dictionaries/Default.xml";
}
} // namespace

class ContentAlignmentTest : public ::testing::Test
{
protected:
    // Loads the tables and the English keys once for the whole suite, since the tests only read
    // them. The asset roots are set before loading, and Update runs before any test asks for a
    // table.
    static void SetUpTestSuite()
    {
        s_Store = new Platform::DataTableComponent();
        s_Store->SetAssetRoots({ORVIK_GENERATED_CONTENT_DIR, ORVIK_CONTENT_DIR});
        DataTablePreload::LoadAllDataTables(*s_Store, nullptr);
        s_Store->Update();
        s_Keys = new std::set<std::string>(KeysOf(Dictionary("English")));
    }
    // Row pointers handed out by the helpers belong to the store's tables, so none may be kept
    // beyond the suite.
    static void TearDownTestSuite()
    {
        delete s_Store;
        delete s_Keys;
    }
    // A table that was not loaded is recorded as a failure here, and the empty list lets the
    // caller's loop end without a crash.
    template <typename T> static std::vector<const T*> Rows()
    {
        auto* table = s_Store->GetDataTable<T>();
        EXPECT_NE(table, nullptr) << T::TypeName;
        return table ? table->GetAllDataRows() : std::vector<const T*>();
    }
    // Null means either no such table or no such row, so callers test the result before they read
    // from it.
    template <typename T> static const T* Row(int id)
    {
        auto* table = s_Store->GetDataTable<T>();
        return table ? table->GetDataRow(id) : nullptr;
    }
    // A missing list is allowed and means that the row grants nothing. Only the item ids are
    // checked, not the amounts.
    static void ExpectItems(const SingleArrayItemInfoRefList& list, const std::string& where)
    {
        if (!list) return;
        for (const auto& item : *list)
            EXPECT_NE(Row<DRItem>(item.itemId), nullptr) << where << " names item " << item.itemId;
    }
    // An empty key means that the row has no text. Looking in English alone is enough, because
    // another test requires every listed language to have the same keys.
    static void ExpectKey(const std::string& key, const char* where)
    {
        if (key.empty()) return;
        EXPECT_TRUE(s_Keys->count(key)) << where << " names the text key \"" << key << "\"";
    }

    static inline Platform::DataTableComponent* s_Store = nullptr;
    static inline std::set<std::string>* s_Keys = nullptr;
};

TEST_F(ContentAlignmentTest, RegistryItemsExistWithTheirKinds)
{
    for (int id : {1001, 1002, 1003, 1004, 1005})
        EXPECT_NE(Row<DRItem>(id), nullptr) << id;
    for (int id = 2001; id <= 2006; ++id)
    {
        const DRItem* item = Row<DRItem>(id);
        // ASSERT leaves the test on a missing row, which keeps the next line from reading through
        // null.
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->Type(), 2) << "timed buff " << id;
    }
    for (int id = 3001; id <= 3014; ++id)
    {
        const DRItem* item = Row<DRItem>(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->Type(), 1) << "booster or prop " << id;
    }
    for (int id : {5001, 6001, 7001, 8001, 8002})
        EXPECT_NE(Row<DRItem>(id), nullptr) << id;
    // Ties a booster to its timed buff, for example 3001 to 2002. The numbers do not line up from
    // the start of both ranges, so the pairs are written out.
    const std::map<int, int> binds = {{3001, 2002}, {3002, 2003}, {3003, 2004}};
    // The rows are read without a null check because the loop over 3001 to 3014 has already
    // asserted that they exist.
    for (const auto& [prop, buff] : binds)
        EXPECT_EQ(Row<DRItem>(prop)->Bind(), buff) << prop;
}

TEST_F(ContentAlignmentTest, RewardsOfEveryTableNameExistingItems)
{
    // The same check runs over each reward column; the text passed along says which table a bad id
    // came from.
    for (auto* c : Rows<DRChapter>())
        ExpectItems(c->Reward(), "Chapter " + std::to_string(c->Id()));
    for (auto* r : Rows<DRIslandleaguereward>())
        ExpectItems(r->Round_reward(), "Islandleaguereward");
    for (auto* r : Rows<DRWeekleaderboardrewards>())
        ExpectItems(r->Rewards(), "Weekleaderboardrewards");
    for (auto* e : Rows<DREventendlesstreasure>())
        ExpectItems(e->ChestContent(), "Eventendlesstreasure");
    for (auto* w : Rows<DRWheelreward>())
    {
        // One part is a paid offer's shop id, or -1 on a random slot; two or three parts an item.
        for (int tier = 1; tier <= 3; ++tier)
        {
            const std::string& text = w->GetTier(tier);
            // The number of commas tells the forms apart: no comma is one part, one or two commas
            // are two or three parts.
            const size_t commas = static_cast<size_t>(std::count(text.begin(), text.end(), ','));
            if (w->Type() == 0) EXPECT_GE(commas, 1u) << "Wheelreward " << w->Id();
            if (w->Type() != 0) EXPECT_EQ(commas, 0u) << "Wheelreward " << w->Id();
            // A slot of type 1 must hold exactly "-1"; for the other types without an item, one
            // part of any text is accepted here.
            if (w->Type() == 1) EXPECT_EQ(text, "-1") << "Wheelreward " << w->Id();
            // Only the item form is parsed. A shop id or -1 is not an item id and would be looked
            // up in the wrong table.
            if (commas > 0)
                ExpectItems(DataTableExtension::ParseSingleArrayItemInfoRef(text),
                            "Wheelreward " + std::to_string(w->Id()));
        }
        // A paid slot must also say what is given when the player abandons the offer; for other
        // slots that reward is optional.
        if (w->Type() == 2) EXPECT_TRUE(w->AbandonReward().has_value()) << "paid slot " << w->Id();
        ExpectItems(w->AbandonReward(), "Wheelreward abandon");
    }
}

TEST_F(ContentAlignmentTest, NameStylesAndTheVipPassHoldTheNameStyleItems)
{
    std::set<int> styles;
    for (auto* n : Rows<DRNamestyle>())
        styles.insert(n->ItemId());
    // Comparing whole sets refuses both a missing name style item and an additional one.
    EXPECT_EQ(styles, (std::set<int>{5001, 6001, 7001}));
    // Gathers the items of all pass rows first, so a style item may stand in any row that has a
    // VIP reward.
    std::set<int> vip;
    for (auto* p : Rows<DRIslandpass>())
        if (p->Vip_reward())
            for (const auto& item : *p->Vip_reward())
                vip.insert(item.itemId);
    for (int id : styles)
        EXPECT_TRUE(vip.count(id)) << "the VIP pass grants " << id;
}

TEST_F(ContentAlignmentTest, GoodsContinueOffersAndActivityIds)
{
    for (int id = 11021; id <= 11025; ++id)
    {
        const DRGoods* g = Row<DRGoods>(id);
        ASSERT_NE(g, nullptr) << id;
        // The last digits give the type: 11021 must be type 1 and 11025 type 5.
        EXPECT_EQ(g->Type(), id - 11020) << id;
    }
    // All other goods must have type 0, so that a non-zero type marks one of the five offers
    // above.
    for (auto* g : Rows<DRGoods>())
        if (g->Id() < 11021 || g->Id() > 11025) EXPECT_EQ(g->Type(), 0) << g->Id();
    // Activity rows 1..9 with the event kind each id is wired to.
    const std::map<int, int> kinds = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 7}};
    // Two ids can share a kind, as 1 and 2 do. Further activity rows would not fail here; only
    // these nine are fixed.
    for (const auto& [id, type] : kinds)
    {
        const DRActivity* a = Row<DRActivity>(id);
        ASSERT_NE(a, nullptr) << id;
        EXPECT_EQ(a->Type(), type) << "activity " << id;
    }
    // This table uses its own row id as the activity id. The first loop asserts that every
    // activity exists, so the second can read them without a check.
    for (auto* l : Rows<DRLevelactivity>())
        ASSERT_NE(Row<DRActivity>(l->Id()), nullptr) << l->Id();
    for (auto* l : Rows<DRLevelactivity>())
        EXPECT_EQ(Row<DRActivity>(l->Id())->Type(), 1) << l->Id();
    // Here the activity is named in a column of its own, so several reward rows can belong to one
    // activity.
    for (auto* r : Rows<DRLevelactivityrewards>())
    {
        const DRActivity* a = Row<DRActivity>(r->Activity_id());
        ASSERT_NE(a, nullptr) << r->Id();
        EXPECT_EQ(a->Type(), 1) << r->Id();
    }
    // Rows of the endless treasure must point to an activity of type 2; the table of its assets
    // below follows the same rule.
    for (auto* e : Rows<DREventendlesstreasure>())
    {
        const DRActivity* a = Row<DRActivity>(e->ActivityId());
        ASSERT_NE(a, nullptr) << e->Id();
        EXPECT_EQ(a->Type(), 2) << e->Id();
    }
    for (auto* e : Rows<DREventendlesstreasureassets>())
    {
        const DRActivity* a = Row<DRActivity>(e->ActivityID());
        ASSERT_NE(a, nullptr) << e->Id();
        EXPECT_EQ(a->Type(), 2) << e->Id();
    }
}

TEST_F(ContentAlignmentTest, TasksNamedByProfilesPhotosAndHeadsExist)
{
    for (auto* r : Rows<DRRoletaskinfo>())
        EXPECT_NE(Row<DRTask>(r->TaskId()), nullptr) << r->Id();
    for (auto* p : Rows<DRPhoto>())
        EXPECT_NE(Row<DRTask>(p->TaskId()), nullptr) << p->Id();
    // Unlock is text, and empty means that no task is named. Anything else must start with a
    // number, since std::stoi throws otherwise and the test fails.
    for (auto* h : Rows<DRHeads>())
        if (!h->Unlock().empty()) EXPECT_NE(Row<DRTask>(std::stoi(h->Unlock())), nullptr) << h->Id();
    for (auto* t : Rows<DRTask>())
    {
        // Only tasks of type 1 have to cost something.
        if (t->TaskType() != 1) continue;
        bool cost = false;
        // One item from 1001 to 1003 is enough, whatever else the list holds. A task without a
        // list keeps cost false and fails.
        if (t->Item())
            for (const auto& item : *t->Item())
                cost |= item.itemId >= 1001 && item.itemId <= 1003;
        EXPECT_TRUE(cost) << "task " << t->Id() << " has a cost";
    }
}

TEST_F(ContentAlignmentTest, FurnitureWithFixedBehaviourKeepsItsRole)
{
    // All seven groups must exist; asserting that first lets the lines below read four of them
    // directly.
    for (int id : {9, 68, 124, 515, 516, 517, 519})
        ASSERT_NE(Row<DRFurnituregroup>(id), nullptr) << id;
    EXPECT_EQ(Row<DRFurnituregroup>(124)->RoomEffectType(), 6);
    // Group 516 must not share the effect type of 124; any other value is accepted.
    EXPECT_NE(Row<DRFurnituregroup>(516)->RoomEffectType(), 6);
    EXPECT_EQ(Row<DRFurnituregroup>(515)->RoomEffectType(), 5);
    EXPECT_EQ(Row<DRFurnituregroup>(519)->RoomEffectType(), 5);
}

TEST_F(ContentAlignmentTest, EveryWheelHasEightTaggedSegments)
{
    auto spins = Rows<DRWheelspin>();
    // With no wheels the loop below would pass without checking anything.
    ASSERT_FALSE(spins.empty());
    for (auto* spin : spins)
    {
        int count = 0;
        // Tag is text, so the wheel's id is turned into text for the comparison; "01" would not
        // match wheel 1.
        for (auto* w : Rows<DRWheelreward>())
            if (w->Tag() == std::to_string(spin->Id())) ++count;
        EXPECT_EQ(count, 8) << "wheel " << spin->Id();
    }
    // The reward test reads tiers 1 to 3 of every row, so each row must have exactly three.
    for (auto* w : Rows<DRWheelreward>())
        EXPECT_EQ(w->TierCount(), 3);
}

TEST_F(ContentAlignmentTest, HeadNamesAreDistinct)
{
    auto heads = Rows<DRHeads>();
    ASSERT_GE(heads.size(), 2u);
    EXPECT_EQ(Row<DRHeads>(2)->Head(), "head2");
    // No name may occur inside another, which is stricter than being different: "head10" contains
    // "head1" and would fail. The double loop tries each pair in both orders, and the pointer
    // comparison skips a row against itself.
    for (auto* a : heads)
        for (auto* b : heads)
            if (a != b) EXPECT_EQ(a->Head().find(b->Head()), std::string::npos) << a->Head() << " holds " << b->Head();
}

TEST_F(ContentAlignmentTest, LanguagePickerListsEachLanguageOnce)
{
    // The picker always ends with greyed Japanese and Korean entries, so no row may offer them.
    std::set<int> offered;
    for (auto* m : Rows<DRMultilingual>())
    {
        // insert reports false in its second part when the id is already in the set, which reveals
        // a second row for that language.
        EXPECT_TRUE(offered.insert(m->Muti_id()).second) << "language " << m->Muti_id() << " has two rows";
        // The ids in the table are the numeric values of Platform::Language, hence the cast.
        for (Platform::Language greyed : {Platform::Language::Japanese, Platform::Language::Korean})
            EXPECT_NE(m->Muti_id(), static_cast<int>(greyed)) << "row " << m->Id() << " repeats a greyed entry";
    }
    EXPECT_TRUE(offered.count(static_cast<int>(Platform::Language::English)));
}

TEST_F(ContentAlignmentTest, MusicRowsTheCodeNames)
{
    // Only the presence of these rows is fixed; their contents can change freely.
    for (int id : {1, 2, 3})
        EXPECT_NE(Row<DRMusic>(id), nullptr) << id;
}

TEST_F(ContentAlignmentTest, TextKeysNamedByTablesAreInTheDictionary)
{
    // From here each text column is passed to ExpectKey with its table's name, so a failure shows
    // both the key and where it was used. A new text column needs a line here to be covered.
    for (auto* c : Rows<DRChapter>())
        ExpectKey(c->NameKey(), "Chapter");
    for (auto* l : Rows<DRLevelactivity>())
    {
        ExpectKey(l->Title(), "Levelactivity");
        ExpectKey(l->Statement(), "Levelactivity");
        ExpectKey(l->Reward_statement(), "Levelactivity");
    }
    for (auto* g : Rows<DRGiftreward>())
    {
        ExpectKey(g->Title(), "Giftreward");
        ExpectKey(g->Description(), "Giftreward");
    }
    for (auto* t : Rows<DRLoadingtips>())
        ExpectKey(t->Key(), "Loadingtips");
    for (auto* r : Rows<DRRoletaskinfo>())
    {
        ExpectKey(r->Job(), "Roletaskinfo");
        ExpectKey(r->Profile(), "Roletaskinfo");
        ExpectKey(r->Lang(), "Roletaskinfo");
    }
    for (auto* p : Rows<DRPhoto>())
        ExpectKey(p->PhotoLang(), "Photo");
    for (auto* r : Rows<DRRole>())
        ExpectKey(r->Lang(), "Role");
    for (auto* m : Rows<DRMultilingual>())
        ExpectKey(m->Muti_key(), "Multilingual");
    for (auto* s : Rows<DRSailingmatch>())
    {
        ExpectKey(s->Description_language(), "Sailingmatch");
        ExpectKey(s->Title_language(), "Sailingmatch");
        ExpectKey(s->Match_tip_language(), "Sailingmatch");
        ExpectKey(s->Match_title_language(), "Sailingmatch");
    }
    for (auto* e : Rows<DREventendlesstreasureassets>())
        ExpectKey(e->Slogan(), "Eventendlesstreasureassets");
    // The fourth parameter is a text key only for action types 2 and 3; for other types it is not
    // checked as one.
    for (auto* a : Rows<DRRoleaction>())
        if (a->ActionType() == 2 || a->ActionType() == 3) ExpectKey(a->ActionParam4(), "Roleaction bubble");
}

TEST_F(ContentAlignmentTest, EveryDictionaryCarriesTheSameKeysAndNoneOfTheBuiltIn)
{
    const auto english = KeysOf(Dictionary("English"));
    // If all files were unreadable, every set would be empty and equal; the minimum size rules
    // that out.
    ASSERT_GT(english.size(), 300u);
    // The sets must be equal, so a language fails for a key it lacks as well as for one that
    // English does not have.
    for (const char* language : kLanguages)
        EXPECT_EQ(KeysOf(Dictionary(language)), english) << language;
    // The built-in dictionary must share no key with the others, so each key has one source.
    for (const auto& key :
         KeysOf(std::string(ORVIK_GENERATED_CONTENT_DIR) + "/Assets/GameMain/Configs/BuiltinDictionary.xml"))
        EXPECT_FALSE(english.count(key)) << key;
}

TEST_F(ContentAlignmentTest, ChineseDictionaryIsTranslated)
{
    std::string xml;
    Platform::ReadWholeFile(Dictionary("ChineseSimplified"), xml);
    // Matches only entries with Value directly after Key and one space between them; the count at
    // the end notices if the files stop being written that way.
    static const std::regex entry(R"re(Key="([^"]*)" Value="([^"]*)")re");
    int count = 0;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), entry); it != std::sregex_iterator(); ++it, ++count)
    {
        const std::string key = (*it)[1].str();
        const std::string value = (*it)[2].str();
        if (key.rfind("Language.", 0) == 0) continue; // language names stay in their own language
        // Looks for any byte outside ASCII, which every Chinese character has in UTF-8. The cast
        // matters where char is signed: a byte of 0xE4 would be -28 there and fail the comparison.
        const bool hasChinese =
            std::any_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        EXPECT_TRUE(hasChinese) << key << " = " << value;
    }
    // Entries skipped above are counted too, because the increment is in the loop header and
    // continue still reaches it.
    EXPECT_GT(count, 300);
}

TEST_F(ContentAlignmentTest, EveryLanguageKeepsTheFormatPlaceholders)
{
    // Returns the placeholders of each key as a multiset, so a translation may reorder them but
    // not drop or repeat one: "{1} / {0}" matches "{0} of {1}", while "{0} {0}" does not match
    // "{0}".
    auto values = [](const char* language)
    {
        std::string xml;
        Platform::ReadWholeFile(Dictionary(language), xml);
        static const std::regex entry(R"re(Key="([^"]*)" Value="([^"]*)")re");
        std::map<std::string, std::multiset<std::string>> out;
        static const std::regex placeholder(R"(\{\d+\})");
        for (auto it = std::sregex_iterator(xml.begin(), xml.end(), entry); it != std::sregex_iterator(); ++it)
        {
            const std::string value = (*it)[2].str();
            // Creates the entry even for a value without placeholders, so a failed find below
            // means that the key itself is missing.
            auto& set = out[(*it)[1].str()];
            for (auto p = std::sregex_iterator(value.begin(), value.end(), placeholder); p != std::sregex_iterator();
                 ++p)
                set.insert(p->str());
        }
        return out;
    };
    const auto english = values("English");
    for (const char* language : kLanguages)
    {
        const auto other = values(language);
        for (const auto& [key, placeholders] : english)
        {
            auto it = other.find(key);
            // Stops the test before the iterator is read, since the end iterator must not be
            // dereferenced.
            ASSERT_NE(it, other.end()) << language << " " << key;
            EXPECT_EQ(it->second, placeholders) << language << " " << key;
        }
    }
}
