// The seam tables declared as X-lists hold nothing but their listed slots, so a slot added
// beside the list (and so missing from the start-up audit) does not compile; each lists its
// slots once, under its own name.
#include "hud/menu/MenuPresenter.h"
#include "level/minigame/MiniGameScreenSeams.h"
#include "level/panels/LevelPanelServices.h"
#include "level/panels/start/CrabModel.h"
#include "level/result/FailPanelSeams.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/sign/SignManager.h"
#include "localserver/TableServerWorld.h"
#include "match/session/level/LevelConfigModel.h"
#include "platform/core/SeamAudit.h"
#include "player/PlayerSeams.h"
#include "player/login/LoginServices.h"
#include "town/TownScene.h"
#include "town/entity/EntityWorld.h"
#include "town/map/TownEntity.h"
#include "ui/ViewHelp.h"
#include "ui/widgets/CommonGetRewardPanelPresenter.h"

#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace
{
// Seam tables are checked twice, once while compiling and once at run time. The size check counts
// the names in SeamSlotNames and compares the table's size with that many std::function objects,
// so three names need exactly the size of three. The run-time test builds empty tables, has
// SeamList write out their slots and checks what each entry says of itself.
template <class T> constexpr bool OnlyItsSlots()
{
    // Only data held in the object counts: a plain flag beside the slots breaks the equality too,
    // while static members and ordinary methods add no size and pass.
    return sizeof(T) == std::size(T::SeamSlotNames) * sizeof(std::function<void()>);
}

// Nothing finds the tables by itself, so a new one needs its own line here.
static_assert(OnlyItsSlots<Orvik::Hud::MenuHooks>());
static_assert(OnlyItsSlots<Orvik::LevelConfigServices>());
static_assert(OnlyItsSlots<Orvik::Town::TownSceneHooks>());
static_assert(OnlyItsSlots<Orvik::GetRewardSeams>());
static_assert(OnlyItsSlots<Orvik::ViewHelpSeams>());
static_assert(OnlyItsSlots<Orvik::Level::CrabModel::Hooks>());
static_assert(OnlyItsSlots<Orvik::LocalServer::LifeBagHooks>());
static_assert(OnlyItsSlots<Orvik::Level::GiftPackPurchaseStore>());
static_assert(OnlyItsSlots<Orvik::Level::LevelPanelServices>());
static_assert(OnlyItsSlots<Orvik::Town::TownSeams>());
static_assert(OnlyItsSlots<Orvik::Town::TownEntityFactory>());
static_assert(OnlyItsSlots<Orvik::EntityWorld>());
static_assert(OnlyItsSlots<Orvik::LoginConfigHooks>());
static_assert(OnlyItsSlots<Orvik::SignSeams>());

// The table is a fresh temporary with no slot assigned, which is why the test can expect every
// entry to be unfilled.
template <class T> std::vector<Platform::SeamSlot> Listed()
{
    std::vector<Platform::SeamSlot> out;
    T{}.SeamList(out);
    return out;
}

TEST(SeamTablesTest, EachTableListsEachOfItsSlotsOnceUnderItsName)
{
    // Each text must equal the table name that SeamList writes, so a nested type keeps its outer
    // class but not its namespace.
    const std::vector<std::pair<const char*, std::vector<Platform::SeamSlot>>> tables = {
        {"MenuHooks", Listed<Orvik::Hud::MenuHooks>()},
        {"LevelConfigServices", Listed<Orvik::LevelConfigServices>()},
        {"FailPanelSeams", Listed<Orvik::Level::FailPanelSeams>()},
        {"CrabModel::Hooks", Listed<Orvik::Level::CrabModel::Hooks>()},
        {"TownSceneHooks", Listed<Orvik::Town::TownSceneHooks>()},
        {"LoginServices", Listed<Orvik::LoginServices>()},
    };
    for (const auto& [name, slots] : tables)
    {
        // With no entries the loop below would check nothing and pass.
        ASSERT_FALSE(slots.empty()) << name;
        std::set<std::string> seen;
        for (const Platform::SeamSlot& slot : slots)
        {
            EXPECT_EQ(slot.table, name);
            EXPECT_FALSE(slot.filled) << name << "." << slot.slot << " of an empty table";
            // insert gives false in second when the name is already in the set.
            EXPECT_TRUE(seen.insert(slot.slot).second) << name << "." << slot.slot << " listed twice";
            EXPECT_NE(slot.declaredAt.find("src/"), std::string::npos) << slot.declaredAt;
        }
    }
}
} // namespace
